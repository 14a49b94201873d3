// The semicolon-separated text file: one line per row, no header, no quoting.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/io/Kodovani.h"
#include "files/io/NovySoubor.h"
#include "files/PoleStredniku.h"
#include "files/PresnyText.h"
#include "files/Soubory.h"
#include "matrix/Velikost.h"

namespace velorin {
namespace {

TVelorin Nacti(const std::string& path, std::string name)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        throw std::runtime_error("cannot open");
    // Read in one piece of the file's size: a string that grows as it reads would need half as much again.
    std::string bajty;
    std::error_code ec;
    if (const auto velikost = std::filesystem::file_size(path, ec); !ec)
        bajty.reserve(static_cast<size_t>(velikost));
    bajty.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (f.bad())
        throw std::runtime_error("cannot read");

    // The size first, by a scan that makes nothing: one row a line, as wide as the widest line (shorter
    // lines and empty ones leave zeros). A matrix too large for memory is refused before it is made.
    int64_t radku = 0;
    int64_t sloupcu = 0;
    Radky(bajty, [&](std::string_view radek) {
        ++radku;
        int64_t poli = 0;
        PoleStredniku(radek, [&](std::string_view) { ++poli; });
        sloupcu = std::max(sloupcu, poli);
    });
    OverVelikost(radku, sloupcu);

    TVelorin M = TVelorin::Create(static_cast<int32_t>(radku), static_cast<int32_t>(sloupcu), std::move(name));
    auto radek = M.Prvky.begin();
    Radky(bajty, [&](std::string_view text) {
        auto bunka = radek->begin();
        PoleStredniku(text, [&](std::string_view pole) { *bunka++ = TKomplexniZlomek::CreateText(Cp1250NaUtf8(pole)); });
        ++radek;
    });
    return M;
}

void Uloz(const TVelorin& M, const std::string& path, TZapisTextu zapis)
{
    TNovySoubor f(path);
    std::string radek;
    for (int32_t r = 0; r < M.PocetRadku; ++r) {
        radek.clear();
        for (int32_t c = 0; c < M.PocetSloupcu; ++c) {
            if (c > 0)
                radek += ';';
            const TKomplexniZlomek& bunka = M.Prvky[r][c];
            radek += zapis == TZapisTextu::Presne ? PresnyText(bunka) : bunka.NaTextProSoubor();
        }
        radek += "\r\n";
        f.Zapis(Utf8NaCp1250(radek));
    }
    f.Dokonci();
}

} // namespace

TVelorin NactiText(const std::string& path, std::string name)
{
    return PriCteni([&] { return Nacti(path, std::move(name)); });
}

bool DesetinneZachova(const TVelorin& M)
{
    for (const TRadekVelorin& radek : M.Prvky)
        for (const TKomplexniZlomek& bunka : radek)
            if (!DesetinnyZachova(bunka))
                return false;
    return true;
}

void UlozText(const TVelorin& M, const std::string& path)
{
    PriZapisu([&] { Uloz(M, path, TZapisTextu::Desetinne); });
}

void UlozTextPresne(const TVelorin& M, const std::string& path)
{
    PriZapisu([&] { Uloz(M, path, TZapisTextu::Presne); });
}

} // namespace velorin
