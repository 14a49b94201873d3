// The verdicts of the check on a matrix reduced by hand: upper (row echelon) form, identity (reduced)
// form with zero rows kept, and equality with the program's reduced form of the original.
#include <gtest/gtest.h>

#include "MaticeTest.h"
#include "NazevRadku.h"
#include "matrix/KontrolaTvaru.h"
#include "numbers/RozpocetVelkych.h"

namespace velorin::test {
namespace {

// One row of the table: `matice` is the matrix put to the check, `puvodni` the one whose reduced
// form it is compared with, then the three verdicts expected. In each row of the table the
// verdicts are nested: a true `jakoRedukce` comes with a true `jednotkovy`, and that with a true
// `horni`.
struct Pripad {
    std::string nazev;
    Texty matice;
    Texty puvodni;
    bool horni, jednotkovy, jakoRedukce;
};

class KontrolaTest : public ::testing::TestWithParam<Pripad> {};

TEST_P(KontrolaTest, Verdicts)
{
    const Pripad& p = GetParam();
    const TKontrolaTvaru k = ZkontrolujTvar(Matice(p.matice), Matice(p.puvodni));
    EXPECT_EQ(k.Horni, p.horni);
    EXPECT_EQ(k.Jednotkovy, p.jednotkovy);
    EXPECT_EQ(k.JakoRedukce, p.jakoRedukce);
    // The table holds only cells written as whole or complex whole numbers, so no row may report
    // rounding.
    EXPECT_FALSE(k.Nepresna);
}

// Worked rows: in "wide, pivot skips a column" the original (1 2 3), (2 4 7) gives (0 0 1) after
// subtracting twice row 1, then (1 2 0) after clearing the 3 above. In "reduced but not of this
// original" row 2 is twice row 1, so the true reduction is (1 2), (0 0), not the identity. In
// "reduced but a row lost" the determinant is -2, so the reduction is the identity and has no zero
// row.
INSTANTIATE_TEST_SUITE_P(
    KontrolaTvaru, KontrolaTest,
    ::testing::Values(
        Pripad{"upper not reduced", {{"1", "2", "3"}, {"0", "4", "5"}}, {{"1", "2", "3"}, {"0", "4", "5"}}, true, false, false},
        Pripad{"ones but not cleared above", {{"1", "2"}, {"0", "1"}}, {{"1", "2"}, {"0", "1"}}, true, false, false},
        Pripad{"cleared but pivot 2", {{"2", "0"}, {"0", "1"}}, {{"2", "0"}, {"0", "1"}}, true, false, false},
        Pripad{"reduced from the original", {{"1", "0"}, {"0", "1"}}, {{"2", "4"}, {"1", "3"}}, true, true, true},
        Pripad{"neither", {{"0", "1"}, {"1", "0"}}, {{"0", "1"}, {"1", "0"}}, false, false, false},
        Pripad{"zero row before a non-zero one", {{"1", "2"}, {"0", "0"}, {"0", "1"}},
               {{"1", "2"}, {"0", "0"}, {"0", "1"}}, false, false, false},
        Pripad{"singular, zero row last", {{"1", "2"}, {"0", "0"}}, {{"1", "2"}, {"2", "4"}}, true, true, true},
        Pripad{"wide, pivot skips a column", {{"1", "2", "0"}, {"0", "0", "1"}}, {{"1", "2", "3"}, {"2", "4", "7"}},
               true, true, true},
        Pripad{"reduced but not of this original", {{"1", "0"}, {"0", "1"}}, {{"1", "2"}, {"2", "4"}}, true, true, false},
        Pripad{"reduced but a row lost", {{"1", "0"}, {"0", "0"}}, {{"1", "2"}, {"3", "4"}}, true, true, false},
        Pripad{"complex upper", {{"i", "2"}, {"0", "3+i2"}}, {{"i", "2"}, {"1", "3"}}, true, false, false},
        Pripad{"complex reduced", {{"1", "0", "1-i"}, {"0", "1", "i"}}, {{"i", "2", "1+i3"}, {"1", "3", "1+i2"}},
               true, true, true},
        Pripad{"zero matrix", {{"0", "0"}, {"0", "0"}}, {{"0", "0"}, {"0", "0"}}, true, true, true},
        Pripad{"no rows", {}, {}, true, true, true}),
    [](const auto& info) { return NazevRadku(info.index, info.param.nazev); });

TEST(KontrolaTvaru, Sentences)
{
    // The determinant is 2, so the reduced form of this original is the identity, which the first
    // sentence confirms.
    const TVelorin puvodni = Matice({{"2", "4"}, {"1", "3"}});
    EXPECT_EQ(PopisKontroly(ZkontrolujTvar(Matice({{"1", "0"}, {"0", "1"}}), puvodni)),
              "Velorin je v jednotkovém (redukovaném schodovitém) tvaru. Je shodná s redukovaným tvarem původní velorin.");
    // Upper form only: the first pivot is 2 and the 4 above the second pivot is not cleared.
    EXPECT_EQ(PopisKontroly(ZkontrolujTvar(Matice({{"2", "4"}, {"0", "1"}}), puvodni)),
              "Velorin je v horním trojúhelníkovém (schodovitém) tvaru, ale ještě ne v jednotkovém. Od redukovaného "
              "tvaru původní velorin se liší.");
    // The original against itself fails even the upper form, because of the 1 below the pivot 2.
    EXPECT_EQ(PopisKontroly(ZkontrolujTvar(puvodni, puvodni)),
              "Velorin není v horním trojúhelníkovém (schodovitém) tvaru. Od redukovaného tvaru původní velorin se liší.");
}

TEST(KontrolaTvaru, RealsAreNamedAsAReasonForADifference)
{
    TVelorin M = Matice({{"1", "0"}, {"0", "1"}});
    // A tiny real above the second pivot still counts as non-zero: the upper form holds, since the
    // cell lies above the diagonal, but the reduced form and the equality do not.
    M.Prvky[0][1] = Realne(1e-30L);
    const TKontrolaTvaru k = ZkontrolujTvar(M, Matice({{"2", "4"}, {"1", "3"}}));
    EXPECT_TRUE(k.Horni);
    EXPECT_FALSE(k.Jednotkovy);
    EXPECT_FALSE(k.JakoRedukce);
    EXPECT_TRUE(k.Nepresna);
    // Only the phrase about rounded reals is looked for, so the rest of the sentence may change
    // without breaking this test.
    EXPECT_NE(PopisKontroly(k).find("zaokrouhlenými reálnými čísly"), std::string::npos);
}

TEST(KontrolaTvaru, AReductionThatOverflowsLeavesTheFormSaid)
{
    TVelorin puvodni = Matice({{"1", "0"}, {"0", "1"}});
    // 1e4000 fits an 80-bit real, but clearing the cell below the pivot 1 needs 1e4000 * 1e4000 =
    // 1e8000, which does not. The form is judged on the cells alone, so its verdict survives the
    // overflow.
    puvodni.Prvky[0][1] = Realne(1e4000L);
    puvodni.Prvky[1][0] = Realne(1e4000L);
    const TKontrolaTvaru k = ZkontrolujTvar(puvodni, puvodni);
    EXPECT_FALSE(k.Horni);
    EXPECT_FALSE(k.JakoRedukce);
    EXPECT_EQ(PopisKontroly(k), "Velorin není v horním trojúhelníkovém (schodovitém) tvaru. Redukovaný tvar původní "
                                "velorin spočítat nelze (Floating point overflow).");
}

// A comparison refused for size says so; it is no verdict that the matrices differ.
TEST(KontrolaTvaru, AComparisonRefusedForSizeIsNoDifference)
{
    constexpr TNastaveniVypoctu presne{.PresneBezOmezeni = true};
    const double mez = vnitrni::MezBitu;
    TVelorin M = Matice({{"1", "0"}, {"0", "1"}});
    {
        const TBehSNastavenim cisla(presne);
        // 20 001 digits are about 66 000 bits. The number has to be read while the exact setting
        // is in force and before the limit drops to 1000 bits below.
        M.Prvky[0][1] = TKomplexniZlomek::CreateText("1" + std::string(20000, '7'));
    }
    vnitrni::MezBitu = 1000;
    const TKontrolaTvaru k = ZkontrolujTvar(M, Matice({{"1", "0"}, {"0", "1"}}), presne);
    // The limit is shared by the whole program, so it goes back to its saved value before the
    // results are judged.
    vnitrni::MezBitu = mez;
    EXPECT_TRUE(k.Horni);
    EXPECT_FALSE(k.JakoRedukce);
    // `JakoRedukce` is false here as well, so only this text tells a refused comparison from a
    // real difference.
    EXPECT_EQ(k.ChybaRedukce, "Číslo této velikosti se nevejde do paměti počítače");
}

} // namespace
} // namespace velorin::test
