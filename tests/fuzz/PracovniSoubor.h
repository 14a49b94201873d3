#pragma once
// A scratch folder of this fuzzing process, for the readers and writers that work on paths.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fuzz {

inline const std::filesystem::path& Slozka()
{
    static const std::filesystem::path slozka = [] {
        auto p = std::filesystem::temp_directory_path() / ("velorin-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return slozka;
}

inline std::string Zapis(const char* jmeno, const uint8_t* data, size_t size)
{
    const auto p = (Slozka() / jmeno).string();
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    return p;
}

inline std::string Precti(const std::string& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace fuzz
