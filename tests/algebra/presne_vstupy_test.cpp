/*
 * Checks that a matrix with a real number in any cell is found and refused by position, while
 * fractions and decimals read from text count as exact.
 */
#include <gtest/gtest.h>

#include "algebra/PresneVstupy.h"

namespace velorin {
namespace {

// The tested cell is the last one of a matrix of ones, so a search that stops early would miss it.
TVelorin Dve(TKomplexniZlomek b)
{
    TVelorin A = TVelorin::Create(2, 3, "A");
    for (auto& radek : A.Prvky)
        for (auto& x : radek) x = TKomplexniZlomek::CreateInt(1);
    A.Prvky[1][2] = b;
    return A;
}

TEST(PresneVstupy, RealnaCastKdekoliVBunceJiOznaci)
{
    EXPECT_FALSE(PrvniNepresnaBunka(Dve(TKomplexniZlomek::CreateText("1/3"))).has_value());
    EXPECT_FALSE(PrvniNepresnaBunka(Dve(TKomplexniZlomek::CreateText("0,25"))).has_value());
    const TZlomek realna = TZlomek::CreateReal(0.1L);
    // The real number sits once in the real part and once in the imaginary part.
    for (const TKomplexniZlomek& b : {TKomplexniZlomek::CreateParts(realna, TZlomek::CreateInt(true, 0)),
                                      TKomplexniZlomek::CreateParts(TZlomek::CreateInt(true, 1), realna)}) {
        const auto kde = PrvniNepresnaBunka(Dve(b));
        ASSERT_TRUE(kde.has_value());
        // The position is zero-based; the message below counts from one, so {1, 2} reads as row 2,
        // column 3.
        EXPECT_EQ(*kde, (TBunka{1, 2}));
        try {
            OverPresnouVelorin(Dve(b));
            ADD_FAILURE() << "a real cell passed";
        } catch (const ENelze& e) {
            EXPECT_STREQ(e.what(), "Tento výpočet potřebuje přesné hodnoty: buňka v řádku 2, sloupci 3 je reálné číslo.");
        }
    }
}

} // namespace
} // namespace velorin
