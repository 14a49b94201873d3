// The eliminations give the same results on any number of threads: the pinned cases with every step spread
// however small, and larger eliminations (exact values that end in reals, complex and mixed cells, every
// option) with most of their steps spread against the same on one thread.
#include <gtest/gtest.h>

#include <cstring>

#include "identita/Skupiny.h"
#include "matrix/Vlakna.h"

namespace velorin::identita {
namespace {

const int kPocty[] = {2, 4, 8};

// The count and the bound as they were before the test.
struct TObnovaVlaken {
    int puvodni = PocetVlaken();
    ~TObnovaVlaken()
    {
        NastavPocetVlaken(puvodni);
        NastavMezSoubehu(-1);
    }
};

TEST(Vlakna, PinnedCasesHoldWithEveryStepSpread)
{
    const TObnovaVlaken obnova;
    const std::map<std::string, uint64_t> otisky = NactiOtisky();
    ASSERT_FALSE(otisky.empty()) << "fixture missing: " << VELORIN_IDENTITA;
    NastavMezSoubehu(0);
    for (const int vlaken : kPocty) {
        NastavPocetVlaken(vlaken);
        int rozdilnych = 0;
        for (const Skupina& s : Skupiny) {
            // The groups of single numbers run no elimination.
            if (!std::strcmp(s.nazev, "zlomky") || !std::strcmp(s.nazev, "komplexni"))
                continue;
            for (int i = 0; i < s.pripadu; ++i) {
                Nahoda n(Seminko(s.nazev, i));
                Zaznam z;
                s.pripad(n, z);
                const auto it = otisky.find(Klic(s.nazev, i));
                if ((it == otisky.end() || it->second != z.Otisk()) && ++rozdilnych <= 3)
                    ADD_FAILURE() << vlaken << " threads: case " << s.nazev << ' ' << i << " differs:" << z.text;
            }
        }
        EXPECT_EQ(rozdilnych, 0) << vlaken << " threads";
    }
}

TEST(Vlakna, LargeEliminationsAgreeWithOneThread)
{
    const TObnovaVlaken obnova;
    struct Pripad {
        int32_t radku, sloupcu;
        Naplneni naplneni;
    };
    const Pripad pripady[] = {{70, 71, Naplneni::Cela}, {50, 50, Naplneni::Komplexni}, {60, 61, Naplneni::Smisena}};
    NastavMezSoubehu(1000);
    for (const Pripad& p : pripady) {
        Nahoda n(static_cast<uint64_t>(p.radku) * 7919 + static_cast<uint64_t>(p.naplneni));
        const TVelorin A = NahodnaMatice(n, p.radku, p.sloupcu, p.naplneni);
        NastavPocetVlaken(1);
        Zaznam jednoVlakno;
        Eliminace(jednoVlakno, A);
        for (const int vlaken : kPocty) {
            NastavPocetVlaken(vlaken);
            Zaznam z;
            Eliminace(z, A);
            EXPECT_TRUE(z.text == jednoVlakno.text) << p.radku << " x " << p.sloupcu << ", " << vlaken << " threads";
        }
    }
}

// The lower form of a matrix no longer needed is made in its own memory, cell by cell the same.
TEST(Vlakna, LowerFormInTheSourcesMemoryIsTheSame)
{
    const TObnovaVlaken obnova;
    NastavMezSoubehu(0);
    for (const Naplneni naplneni : {Naplneni::Cela, Naplneni::Komplexni, Naplneni::Smisena}) {
        Nahoda n(static_cast<uint64_t>(naplneni) + 31);
        const TVelorin A = NahodnaMatice(n, 40, 41, naplneni);
        for (const int vlaken : {1, 4}) {
            NastavPocetVlaken(vlaken);
            const TVelorin H = HorniTrojuhelnikova(A, true, false, true);
            Zaznam kopie, naMiste;
            kopie.Zkus("Dolni", [&] { kopie.Matice(DolniTrojuhelnikova(H, false, false, true)); });
            naMiste.Zkus("Dolni", [&] {
                naMiste.Matice(DolniTrojuhelnikova(TVelorin::CreateCopy(H, "H"), false, false, true));
            });
            EXPECT_TRUE(kopie.text == naMiste.text) << static_cast<int>(naplneni) << ", " << vlaken << " threads";
        }
    }
}

} // namespace
} // namespace velorin::identita
