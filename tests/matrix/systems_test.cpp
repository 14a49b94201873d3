// Solving systems of linear equations by the identity form: the upper form with ones on the diagonal,
// then the lower form without options, as the one-matrix dialog combines them.
#include <random>

#include "MaticeTest.h"

namespace velorin::test {
namespace {

// Checks that reducing an augmented matrix, coefficients with the right-hand sides as last column,
// leaves the identity on the left and the solution on the right. The table cases compare the whole
// result as texts with hand-written answers and first mark the matrix as a system. The random
// cases start from a chosen solution, compute the right-hand sides from it and expect the
// reduction to recover it, without marking the matrix.
struct Soustava {
    const char* nazev;
    Texty soustava;
    Texty reseni;
};

class IdentityForm : public ::testing::TestWithParam<Soustava> {};

TEST_P(IdentityForm, ShowsTheSolutionInTheLastColumn)
{
    TVelorin S = Matice(GetParam().soustava);
    S.NastavSoustavu(true);
    ASSERT_TRUE(S.JeSoustava);
    TVelorin R = JednotkovyTvar(S);
    EXPECT_EQ(TextyMatice(R), GetParam().reseni);
    EXPECT_FALSE(R.Nepresna);
}

// In PivotSwap the zero in the top left corner cannot serve as a pivot, so the rows must trade
// places; its answer 1, 2 fits both rows: 0+2=2 and 1+2=3.
INSTANTIATE_TEST_SUITE_P(
    Systems, IdentityForm,
    ::testing::Values(
        Soustava{"Small", {{"2", "1", "5"}, {"1", "3", "10"}}, {{"1", "0", "1"}, {"0", "1", "3"}}},
        Soustava{"PivotSwap", {{"0", "1", "2"}, {"1", "1", "3"}}, {{"1", "0", "1"}, {"0", "1", "2"}}},
        Soustava{"WholeNumbers",
                 {{"2", "1", "-1", "-3"}, {"-3", "-1", "2", "5"}, {"-2", "1", "2", "2"}},
                 {{"1", "0", "0", "1"}, {"0", "1", "0", "-2"}, {"0", "0", "1", "3"}}},
        Soustava{"Fractions", {{"1/2", "1/3", "1/6"}, {"1/4", "-1", "2/3"}}, {{"1", "0", "2/3"}, {"0", "1", "-1/2"}}},
        Soustava{"Complex", {{"1+i", "2", "1-i"}, {"i", "1-i", "-1-i2"}}, {{"1", "0", "i"}, {"0", "1", "1-i"}}},
        Soustava{"Decimals", {{"0,5", "0", "1,5"}, {"0", "2,5", "5"}}, {{"1", "0", "3"}, {"0", "1", "2"}}}),
    [](const auto& info) { return std::string(info.param.nazev); });

// Random 5 x 6 systems with entries -9..9 and a hidden whole-number solution.
TEST(Systems, RandomSystemsWithAHiddenSolution)
{
    std::mt19937 gen(20240611);
    std::uniform_int_distribution<int> cislo(-9, 9);
    const int n = 5;
    int vyreseno = 0;
    for (int pokus = 0; pokus < 40; ++pokus) {
        TVelorin S = TVelorin::Create(n, n + 1, "");
        int64_t x[n];
        for (int64_t& xi : x)
            xi = cislo(gen);
        for (int r = 0; r < n; ++r) {
            // Each right-hand side is built from the hidden solution, so the system is consistent;
            // it stays within 5*9*9 = 405 either way.
            int64_t b = 0;
            for (int c = 0; c < n; ++c) {
                const int a = cislo(gen);
                S.Prvky[r][c] = TKomplexniZlomek::CreateInt(a);
                b += a * x[c];
            }
            S.Prvky[r][n] = TKomplexniZlomek::CreateInts(b, 0);
        }
        TKomplexniZlomek D;
        int32_t h;
        DeterminantAHodnost(S, D, h);
        if (D.JeNula())
            continue;  // only regular coefficient parts have one solution
        ++vyreseno;
        TVelorin R = JednotkovyTvar(S);
        ASSERT_EQ(R.PocetRadku, n);
        EXPECT_FALSE(R.Nepresna);
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c)
                EXPECT_EQ(R.Prvky[r][c].NaText(), r == c ? "1" : "0");
            EXPECT_EQ(R.Prvky[r][n].NaText(), std::to_string(x[r])) << "system " << pokus << ", row " << r;
        }
    }
    // Singular draws are skipped, so this demands at least 31 solved systems of 40, lest the test
    // pass having checked almost nothing.
    EXPECT_GT(vyreseno, 30);
}

} // namespace
} // namespace velorin::test
