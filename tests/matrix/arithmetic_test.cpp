// Sum, difference and products of whole matrices, and the flags of their results.
#include <functional>

#include "MaticeTest.h"

namespace velorin::test {
namespace {

// Common fractions and decimals mix in one matrix: 1/2 + 1/3 stays the fraction 5/6, while 2,5 +
// -1 reads back as the decimal 1,5.
TEST(Arithmetic, SumAndDifference)
{
    TVelorin A = Matice({{"1", "1/2"}, {"i", "2,5"}});
    TVelorin B = Matice({{"2", "1/3"}, {"1-i", "-1"}});
    EXPECT_EQ(TextyMatice(Secti(A, B)), (Texty{{"3", "5/6"}, {"1", "1,5"}}));
    EXPECT_EQ(TextyMatice(Odecti(A, B)), (Texty{{"-1", "1/6"}, {"-1+i2", "3,5"}}));
    // Both operations must leave their operands alone, so A still reads as it was built.
    EXPECT_EQ(TextyMatice(A), (Texty{{"1", "1/2"}, {"i", "2,5"}}));
}

TEST(Arithmetic, SizesMustFit)
{
    const TVelorin A23 = TVelorin::Create(2, 3, "");
    const TVelorin A32 = TVelorin::Create(3, 2, "");
    const TVelorin A33 = TVelorin::Create(3, 3, "");
    // 2 x 3 and 3 x 2 hold six cells each, so comparing cell counts would not be enough.
    OcekavejChybu<ERuzneRozmery>([&] { Secti(A23, A32); }, "Nelze sčítat, velorin mají různé rozměry");
    // Here the rows agree and only the columns differ, so both dimensions have to be compared.
    OcekavejChybu<ERuzneRozmery>([&] { Secti(A33, A32); }, "Nelze sčítat, velorin mají různé rozměry");
    OcekavejChybu<ERuzneRozmery>([&] { Odecti(A23, A32); }, "Nelze odečítat, velorin mají různé rozměry");
    // The inner sizes disagree: 3 columns on the left against 2 rows on the right.
    OcekavejChybu<ESpatneRozmery>([&] { Vynasob(A23, A23); }, "Špatné rozměry velorin pro násobení");
}

TEST(Arithmetic, Product)
{
    // One row times one column: 2·5 + 3·7 = 31.
    EXPECT_EQ(TextyMatice(Vynasob(Matice({{"2", "3"}}), Matice({{"5"}, {"7"}}))), (Texty{{"31"}}));
    TVelorin A = Matice({{"1", "i"}, {"2", "3"}});
    TVelorin B = Matice({{"1+i", "0"}, {"1", "1/2"}});
    // The top left cell is 1·(1+i) + i·1 = 1+i2, and the one below it 2·(1+i) + 3·1 = 5+i2.
    EXPECT_EQ(TextyMatice(Vynasob(A, B)), (Texty{{"1+i2", "i1/2"}, {"5+i2", "3/2"}}));
    // No columns: the zero matrix of the outer size.
    EXPECT_EQ(TextyMatice(Vynasob(TVelorin::Create(2, 0, ""), TVelorin::Create(0, 1, ""))), (Texty{{"0"}, {"0"}}));
}

TEST(Arithmetic, ConstantOppositeAndTranspose)
{
    TVelorin A = Matice({{"1", "-1/2", "2,5"}, {"i", "0", "3-i"}});
    // The constant reaches both parts of a complex cell: (3-i)·1/2 = 3/2-i1/2. The decimal 2,5
    // stays a decimal, 1,25.
    EXPECT_EQ(TextyMatice(VynasobK(A, TKomplexniZlomek::CreateText("1/2"))),
              (Texty{{"1/2", "-1/4", "1,25"}, {"i1/2", "0", "3/2-i1/2"}}));
    // Zero must give a plain "0" in decimal and complex cells too, with no leftover imaginary
    // part.
    EXPECT_EQ(TextyMatice(VynasobK(A, TKomplexniZlomek::CreateInt(0))), (Texty{{"0", "0", "0"}, {"0", "0", "0"}}));
    EXPECT_EQ(TextyMatice(Opacna(A)), (Texty{{"-1", "1/2", "-2,5"}, {"-i", "0", "-3+i"}}));
    EXPECT_EQ(TextyMatice(Transponovana(A)), (Texty{{"1", "i"}, {"-1/2", "0"}, {"2,5", "3-i"}}));
}

TEST(Arithmetic, ConjugateTransposeAndTrace)
{
    const TVelorin A = Matice({{"1", "-1/2+i2", "2,5"}, {"i", "0", "3-i"}, {"-i1/3", "7", "2 1/2"}});
    // The cell "2 1/2" reads back as "5/2" because TextyMatice turns the separate whole part off.
    EXPECT_EQ(TextyMatice(KonjugovanaTransponovana(A)),
              (Texty{{"1", "-i", "i1/3"}, {"-1/2-i2", "0", "7"}, {"2,5", "3+i", "5/2"}}));
    // Conjugated twice, as it was; a real matrix is its transpose.
    EXPECT_EQ(TextyMatice(KonjugovanaTransponovana(KonjugovanaTransponovana(A))), TextyMatice(A));
    const TVelorin R = Matice({{"1", "2"}, {"-3", "4"}, {"5", "6"}});
    EXPECT_EQ(TextyMatice(KonjugovanaTransponovana(R)), TextyMatice(Transponovana(R)));

    // The diagonal is 1, 0 and 2 1/2, which add up to 7/2; the complex cells beside it must not
    // count.
    EXPECT_EQ(Stopa(A).NaText(), "7/2");
    EXPECT_EQ(Stopa(Matice({{"i", "1"}, {"2", "1/2-i3"}})).NaText(), "1/2-i2");
    // An empty matrix is square, and its empty sum is 0 rather than an error.
    EXPECT_EQ(Stopa(TVelorin::Create(0, 0, "")).NaText(), "0");
    try {
        Stopa(R);
        FAIL() << "a 3 x 2 matrix has no trace";
    } catch (const ENelze& e) {
        EXPECT_STREQ(e.what(), ZpravaStopaJenCtvercova);
    }
}

// One row of the table: nazev becomes the test's suffix, op makes the result from the source, and
// nepresna is the inexact mark expected on it.
struct Priznaky {
    const char* nazev;
    std::function<TVelorin(const TVelorin&)> op;
    bool nepresna;
};

class ResultFlags : public ::testing::TestWithParam<Priznaky> {};

// The source is a marked system; no result is a system, and only the copies keep the mark.
TEST_P(ResultFlags, FollowHowTheResultIsMade)
{
    TVelorin S = Matice({{"1", "2", "3"}, {"4", "5", "6"}});
    S.NastavSoustavu(true);
    // The cells are whole numbers and the mark is set by hand, so a marked result can only have
    // taken it from the source, not from its own arithmetic.
    S.Nepresna = true;
    TVelorin R = GetParam().op(S);
    EXPECT_EQ(R.Nepresna, GetParam().nepresna);
    EXPECT_FALSE(R.JeSoustava);
    // The source is named "A" by default, so an empty name shows that it was not carried over.
    EXPECT_EQ(R.Nazev, "");
}

// Each operation must accept the 2 x 3 source, hence the product with its own transpose, 3 x 2.
// The names may hold only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ResultFlags,
    ::testing::Values(Priznaky{"Secti", [](const TVelorin& S) { return Secti(S, S); }, false},
                      Priznaky{"Odecti", [](const TVelorin& S) { return Odecti(S, S); }, false},
                      Priznaky{"Vynasob", [](const TVelorin& S) { return Vynasob(S, Transponovana(S)); }, false},
                      Priznaky{"Transponovana", [](const TVelorin& S) { return Transponovana(S); }, false},
                      Priznaky{"VynasobK", [](const TVelorin& S) { return VynasobK(S, TKomplexniZlomek::CreateInt(3)); }, true},
                      Priznaky{"Opacna", [](const TVelorin& S) { return Opacna(S); }, true}),
    [](const auto& info) { return std::string(info.param.nazev); });

} // namespace
} // namespace velorin::test
