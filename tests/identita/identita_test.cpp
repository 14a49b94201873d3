// The engine's results, pinned bit for bit: the fixture holds a hash of the record of every seeded case
// (every field, kind and 80-bit value, every error with its class and message, every progress value of the
// eliminations and the partial results). Faster code must reproduce them exactly.
//
//   VELORIN_IDENTITA_ZAPIS=1       writes the fixture anew from the engine as it is (only on purpose)
//   VELORIN_IDENTITA_VYPIS=<file>  writes the full records, to compare two engines line by line
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "identita/Pripady.h"

namespace velorin::identita {
namespace {

struct Skupina {
    const char* nazev;
    int pripadu;
    void (*pripad)(Nahoda&, Zaznam&);
};

const Skupina Skupiny[] = {
    {"zlomky", 3000, Zlomky},
    {"komplexni", 2000, Komplexni},
    {"matice", 1500, [](Nahoda& n, Zaznam& z) { Matice(n, z, 4); }},
    {"stredni", 300, [](Nahoda& n, Zaznam& z) { Matice(n, z, 7); }},
    {"vetsi", 60, VetsiMatice},
    {"realne", 600, RealneMatice},
    {"presne", 800, PresneMatice},
    {"reseni", 400, Reseni},
};

uint64_t Seminko(const std::string& skupina, int pripad)
{
    uint64_t h = 0x84222325cbf29ce4ULL;
    for (unsigned char c : skupina)
        h = (h ^ c) * 0x100000001b3ULL;
    return h ^ (static_cast<uint64_t>(pripad) * 0x9E3779B97F4A7C15ULL);
}

std::string Klic(const char* skupina, int pripad) { return std::string(skupina) + ' ' + std::to_string(pripad); }

std::map<std::string, uint64_t> NactiOtisky()
{
    std::ifstream f(VELORIN_IDENTITA);
    std::map<std::string, uint64_t> otisky;
    std::string skupina, otisk;
    int pripad;
    while (f >> skupina >> pripad >> otisk)
        otisky[Klic(skupina.c_str(), pripad)] = std::stoull(otisk, nullptr, 16);
    return otisky;
}

TEST(Identita, EveryCaseGivesTheRecordedResultBitForBit)
{
    const bool zapis = std::getenv("VELORIN_IDENTITA_ZAPIS") != nullptr;
    const char* vypis = std::getenv("VELORIN_IDENTITA_VYPIS");
    const std::map<std::string, uint64_t> otisky = zapis ? std::map<std::string, uint64_t>{} : NactiOtisky();
    if (!zapis) {
        ASSERT_FALSE(otisky.empty()) << "fixture missing: " << VELORIN_IDENTITA;
    }
    std::ostringstream novy, plny;
    int rozdilnych = 0;
    for (const Skupina& s : Skupiny) {
        for (int i = 0; i < s.pripadu; ++i) {
            Nahoda n(Seminko(s.nazev, i));
            Zaznam z;
            s.pripad(n, z);
            const uint64_t otisk = z.Otisk();
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016" PRIx64, otisk);
            novy << s.nazev << ' ' << i << ' ' << hex << '\n';
            if (vypis)
                plny << "== " << s.nazev << ' ' << i << z.text << '\n';
            if (zapis)
                continue;
            const auto it = otisky.find(Klic(s.nazev, i));
            if (it == otisky.end() || it->second != otisk) {
                if (++rozdilnych <= 3)
                    ADD_FAILURE() << "case " << s.nazev << ' ' << i << " differs; its record now:" << z.text;
            }
        }
    }
    EXPECT_EQ(rozdilnych, 0);
    if (!zapis) {
        size_t pripadu = 0;
        for (const Skupina& s : Skupiny)
            pripadu += static_cast<size_t>(s.pripadu);
        EXPECT_EQ(otisky.size(), pripadu) << "the fixture was written for other cases";
    }
    if (vypis)
        std::ofstream(vypis) << plny.str();
    if (zapis)
        std::ofstream(VELORIN_IDENTITA) << novy.str();
}

} // namespace
} // namespace velorin::identita
