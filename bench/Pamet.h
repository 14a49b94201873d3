#pragma once
// Resident memory of this process as Linux reports it, for benchmarks that show what an operation needs.
#include <fstream>
#include <string>

namespace velorin::bench {

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"), or -1.
inline long StatusKb(const char* pole)
{
    std::ifstream f("/proc/self/status");
    std::string radek;
    while (std::getline(f, radek))
        if (radek.rfind(pole, 0) == 0)
            return std::stol(radek.substr(std::string(pole).size()));
    return -1;
}

// Resets the peak resident size (VmHWM) to what is resident now, so that the next reading of the peak
// is the peak of what runs in between; returns the resident size in KiB.
inline long NulujSpicku()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKb("VmRSS:");
}

inline long SpickaKb() { return StatusKb("VmHWM:"); }

} // namespace velorin::bench
