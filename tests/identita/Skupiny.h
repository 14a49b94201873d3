/*
 * Turns a group's name and a case number into both a generator seed and a key into the fixture's
 * hashes, so each case can be rerun alone and compared with its pinned hash.
 */
#pragma once
// The seeded groups of cases whose records the fixture pins, and the fixture's reader.
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "identita/Pripady.h"

namespace velorin::identita {

struct Skupina {
    const char* nazev;
    int pripadu;
    void (*pripad)(Nahoda&, Zaznam&);
};

// A name must hold no whitespace, since the reader splits on it; renaming a group changes its
// seeds and keys, reordering groups does not.
inline const Skupina Skupiny[] = {
    {"zlomky", 3000, Zlomky},
    {"komplexni", 2000, Komplexni},
    {"matice", 1500, [](Nahoda& n, Zaznam& z) { Matice(n, z, 4); }},
    {"stredni", 300, [](Nahoda& n, Zaznam& z) { Matice(n, z, 7); }},
    {"vetsi", 60, VetsiMatice},
    {"realne", 600, RealneMatice},
    {"presne", 800, PresneMatice},
    {"reseni", 400, Reseni},
};

inline uint64_t Seminko(const std::string& skupina, int pripad)
{
    uint64_t h = 0x84222325cbf29ce4ULL;
    for (unsigned char c : skupina)
        h = (h ^ c) * 0x100000001b3ULL;
    // The multiplier is odd, so two case numbers of one group never share a seed.
    return h ^ (static_cast<uint64_t>(pripad) * 0x9E3779B97F4A7C15ULL);
}

inline std::string Klic(const char* skupina, int pripad) { return std::string(skupina) + ' ' + std::to_string(pripad); }

// A file that cannot be opened gives an empty map, which callers must check; a repeated key keeps
// its last hash.
inline std::map<std::string, uint64_t> NactiOtisky()
{
    std::ifstream f(VELORIN_IDENTITA);
    std::map<std::string, uint64_t> otisky;
    std::string skupina, otisk;
    int pripad;
    while (f >> skupina >> pripad >> otisk)
        otisky[Klic(skupina.c_str(), pripad)] = std::stoull(otisk, nullptr, 16);
    return otisky;
}

} // namespace velorin::identita
