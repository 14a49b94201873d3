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

#include "identita/Skupiny.h"

namespace velorin::identita {
namespace {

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
