// Rank and determinant (never raising) and the inverse.
#include <cmath>

#include "MaticeTest.h"

namespace velorin::test {
namespace {

// Feeds a table of matrices through DeterminantAHodnost, comparing the determinant as text and the
// rank as a number, then tests Inverzni on its own. The two report trouble differently: an
// elimination that fails shows in DeterminantAHodnost as zeros in both output arguments, while
// Inverzni raises ENelze, with one message for a singular matrix and another for a matrix that is
// not square.
struct Pripad {
    const char* nazev;
    Texty matice;
    const char* determinant;
    int32_t hodnost;
};

class RankAndDeterminant : public ::testing::TestWithParam<Pripad> {};

TEST_P(RankAndDeterminant, FromTheUpperForm)
{
    // No table row expects 7 or -1, so an output left unwritten fails the test.
    TKomplexniZlomek D = TKomplexniZlomek::CreateInt(7);
    int32_t h = -1;
    DeterminantAHodnost(Matice(GetParam().matice), D, h);
    // This global flag decides how a fraction is written: while it is on, 3/2 comes out as 1+1/2.
    // It has to be off before NaText runs.
    OddelitCelouCast = false;
    EXPECT_EQ(D.NaText(), GetParam().determinant);
    EXPECT_EQ(h, GetParam().hodnost);
}

// Each swap turns the sign. OneSwapOf3 has the diagonal 3, 2, 4 after one swap, giving -24;
// RotationIsTwoSwaps takes two, so 4 · 1 · 11/2 stays positive at 22. The rows that are not square
// expect determinant 0 but still a counted rank.
INSTANTIATE_TEST_SUITE_P(
    Elimination, RankAndDeterminant,
    ::testing::Values(
        Pripad{"OneSwap", {{"0", "1"}, {"1", "0"}}, "-1", 2},
        Pripad{"OneSwapOf3", {{"0", "2", "1"}, {"3", "0", "0"}, {"0", "0", "4"}}, "-24", 3},
        Pripad{"RotationIsTwoSwaps", {{"0", "1", "2"}, {"1", "0", "3"}, {"4", "5", "0"}}, "22", 3},
        Pripad{"Singular", {{"1", "2"}, {"2", "4"}}, "0", 1},
        Pripad{"Fractions", {{"1/2", "1/3"}, {"1/4", "1/5"}}, "1/60", 2},
        Pripad{"Complex", {{"i", "1"}, {"1", "i"}}, "-2", 2},
        Pripad{"ComplexSingular", {{"1+i", "2"}, {"1", "1-i"}}, "0", 1},
        Pripad{"Decimal", {{"0,5", "1"}, {"1", "4"}}, "1", 2},
        Pripad{"WideFullRank", {{"1", "2", "3"}, {"2", "4", "5"}}, "0", 2},
        Pripad{"WideOneRow", {{"0", "0", "1"}, {"0", "0", "2"}}, "0", 1},
        // The upper form ends with 3 rows (its next step would start in column 4), two of them dependent:
        // the rank counts them once.
        Pripad{"ThreeBySix", {{"0", "0", "0", "1", "0", "0"}, {"0", "0", "0", "0", "1", "0"}, {"0", "0", "0", "0", "2", "0"}}, "0", 2},
        Pripad{"SquareLeftDependent", {{"0", "0", "1", "0"}, {"0", "0", "0", "1"}, {"0", "0", "0", "1"}, {"0", "0", "0", "0"}}, "0", 2},
        Pripad{"WideLeftIndependent", {{"0", "1", "0", "0"}, {"0", "0", "1", "0"}, {"0", "0", "0", "1"}}, "0", 3},
        Pripad{"Tall", {{"1", "2"}, {"3", "4"}, {"5", "6"}}, "0", 2},
        Pripad{"AllZero", {{"0", "0"}, {"0", "0"}}, "0", 0}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST(Elimination, DeterminantNeverRaises)
{
    // The elimination overflows (2^12000 / 2^-6000): rank and determinant stay 0.
    TVelorin A = TVelorin::Create(2, 2, "");
    // Clearing row 2 takes the factor -2^18000, beyond the 80-bit long double range (just under
    // 2^16384), though each cell fits on its own.
    A.Prvky[0] = {Realne(std::ldexp(1.0L, -6000)), TKomplexniZlomek::CreateInt(1)};
    A.Prvky[1] = {Realne(std::ldexp(1.0L, 12000)), TKomplexniZlomek::CreateInt(1)};
    TKomplexniZlomek D = TKomplexniZlomek::CreateInt(5);
    int32_t h = 5;
    EXPECT_NO_THROW(DeterminantAHodnost(A, D, h));
    EXPECT_TRUE(D.JeNula());
    EXPECT_EQ(h, 0);
}

TEST(Elimination, Inverse)
{
    EXPECT_EQ(TextyMatice(Inverzni(Matice({{"2", "0"}, {"0", "4"}}))), (Texty{{"1/2", "0"}, {"0", "1/4"}}));
    EXPECT_EQ(TextyMatice(Inverzni(Matice({{"0", "1"}, {"1", "0"}}))), (Texty{{"0", "1"}, {"1", "0"}}));
    EXPECT_EQ(TextyMatice(Inverzni(Matice({{"1", "i"}, {"0", "2"}}))), (Texty{{"1", "-i1/2"}, {"0", "1/2"}}));
    EXPECT_EQ(TextyMatice(Inverzni(Matice({{"1", "2", "3"}, {"0", "1", "4"}, {"5", "6", "0"}}))),
              (Texty{{"-24", "18", "5"}, {"20", "-15", "-4"}, {"-5", "4", "1"}}));
}

TEST(Elimination, InverseIsNeverMarkedNorASystem)
{
    TVelorin A = TVelorin::Create(1, 1, "");
    A.Prvky[0][0] = Realne(0.7L);  // its pivot is forced to 1
    // The mark could come from the input as well as from the forced pivot; the inverse must carry
    // neither.
    A.Nepresna = true;
    TVelorin I = Inverzni(A);
    EXPECT_FALSE(I.Nepresna);
    EXPECT_FALSE(I.JeSoustava);
    EXPECT_EQ(I.PocetRadku, 1);
    EXPECT_EQ(I.PocetSloupcu, 1);
}

TEST(Elimination, InverseFailures)
{
    const char* const neexistuje = "Inverzní velorin neexistuje";
    OcekavejChybu<ENelze>([] { Inverzni(Matice({{"1", "2"}, {"2", "4"}})); }, neexistuje);
    OcekavejChybu<ENelze>([] { Inverzni(Matice({{"0", "0"}, {"0", "0"}})); }, neexistuje);
    // Row 3 is the sum of rows 1 and 2, so the dependence shows only in the second elimination
    // step.
    OcekavejChybu<ENelze>([] { Inverzni(Matice({{"1", "2", "3"}, {"4", "5", "6"}, {"5", "7", "9"}})); }, neexistuje);
    OcekavejChybu<ENelze>([] { Inverzni(Matice({{"1", "2", "3"}, {"4", "5", "6"}})); }, ZpravaJenCtvercova);
}

} // namespace
} // namespace velorin::test
