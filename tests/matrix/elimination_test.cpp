// The upper and lower triangular forms: pivot search, options, forced values, failures and progress.
#include <cmath>
#include <vector>

#include "MaticeTest.h"

namespace velorin::test {
namespace {

const char* const Nelze = "Nelze dokončit Gaussovu eliminaci, nastala chyba";

TEST(Elimination, PivotSearchRotatesTheRowsBetween)
{
    // Column 0 is (0, 5, 0, 7): rows 1 and then 3 are swapped into row 0, so the order becomes
    // old rows 3, 0, 2, 1 after two swaps.
    TVelorin A = Matice({{"0", "1", "0", "0"}, {"5", "0", "0", "0"}, {"0", "0", "1", "0"}, {"7", "0", "0", "1"}});
    TVelorin U = HorniTrojuhelnikova(A, false, false, false);
    EXPECT_EQ(TextyMatice(U), (Texty{{"7", "0", "0", "1"}, {"0", "1", "0", "0"}, {"0", "0", "1", "0"}, {"0", "0", "0", "-5/7"}}));
    EXPECT_FALSE(U.ZmenaZnamenka);
    EXPECT_FALSE(U.Nepresna);

    TVelorin B = Matice({{"0", "2", "1"}, {"3", "0", "0"}, {"0", "0", "4"}});
    EXPECT_TRUE(HorniTrojuhelnikova(B, false, false, false).ZmenaZnamenka);
}

TEST(Elimination, UpperFormOfASystemMayFindItsPivotInTheRightHandSide)
{
    TVelorin S = Matice({{"1", "1", "2"}, {"1", "1", "3"}});
    S.NastavSoustavu(true);
    TVelorin U = HorniTrojuhelnikova(S, false, false, false);
    EXPECT_EQ(TextyMatice(U), (Texty{{"1", "1", "2"}, {"0", "0", "1"}}));
    EXPECT_FALSE(U.JeSoustava);
}

TEST(Elimination, UpperFormRemovesZeroRowsAndNeverStartsPastTheRowCount)
{
    EXPECT_EQ(TextyMatice(HorniTrojuhelnikova(Matice({{"1", "2"}, {"2", "4"}, {"3", "6"}}), false, false, false)),
              (Texty{{"1", "2"}}));
    // After the pivot in column 3 the next step would start in column 4 of a 3-row matrix: it ends there.
    const Texty sest{{"0", "0", "0", "1", "0", "0"}, {"0", "0", "0", "0", "1", "0"}, {"0", "0", "0", "0", "2", "0"}};
    EXPECT_EQ(TextyMatice(HorniTrojuhelnikova(Matice(sest), false, false, false)), sest);
}

TEST(Elimination, WholeNumbersScaleThePivotRowAfterItWasUsed)
{
    TVelorin A = Matice({{"1/2", "1/3", "1"}, {"1", "1", "1"}});
    EXPECT_EQ(TextyMatice(HorniTrojuhelnikova(A, false, true, false)), (Texty{{"3", "2", "6"}, {"0", "1", "-3"}}));
    EXPECT_EQ(TextyMatice(HorniTrojuhelnikova(A, false, false, false)), (Texty{{"1/2", "1/3", "1"}, {"0", "1/3", "-1"}}));
    // With both options the division comes last and decides the row.
    EXPECT_EQ(TextyMatice(HorniTrojuhelnikova(A, true, true, false)), (Texty{{"1", "2/3", "2"}, {"0", "1", "-3"}}));
    // A row whose common multiple does not fit in 64 bits stays unscaled; the elimination goes on.
    const Texty velke{{"1/9999999999", "1/10000000000"}};
    EXPECT_EQ(TextyMatice(HorniTrojuhelnikova(Matice(velke), false, true, false)), velke);
}

TEST(Elimination, RowsWithAZeroInThePivotColumnAreRebuiltToo)
{
    // Row 1 gets row 0 times 0 added: its exact 1/3 meets the real 0,5 * 0 and becomes a real.
    TVelorin A = TVelorin::Create(2, 2, "");
    A.Prvky[0] = {TKomplexniZlomek::CreateInt(1), Realne(0.5L)};
    A.Prvky[1] = {TKomplexniZlomek::CreateInt(0), TKomplexniZlomek::CreateText("1/3")};
    TVelorin U = HorniTrojuhelnikova(A, false, false, false);
    EXPECT_EQ(U.Prvky[1][1].DejTyp(), TypZlomku::Realny);
    EXPECT_EQ(U.Prvky[1][1].Re.Hodnota, 1.0L / 3);
    EXPECT_FALSE(U.Nepresna);
}

TEST(Elimination, OnesOnTheDiagonal)
{
    TVelorin A = Matice({{"2", "4", "1"}, {"1", "3", "i"}});
    TVelorin U = HorniTrojuhelnikova(A, true, false, false);
    EXPECT_EQ(TextyMatice(U), (Texty{{"1", "2", "1/2"}, {"0", "1", "-1/2+i"}}));
    EXPECT_FALSE(U.Nepresna);
}

TEST(Elimination, ForcedValuesAreExactAndMarkTheResult)
{
    // 0,1 and 0,5 as reals: 0,5 + 0,1 * -(0,5 / 0,1) leaves a rounding residue, which the upper form
    // replaces by an exact zero and marks.
    TVelorin A = TVelorin::Create(2, 2, "");
    A.Prvky[0] = {Realne(0.1L), TKomplexniZlomek::CreateInt(1)};
    A.Prvky[1] = {Realne(0.5L), TKomplexniZlomek::CreateInt(2)};
    TVelorin U = HorniTrojuhelnikova(A, false, false, false);
    EXPECT_TRUE(U.Nepresna);
    EXPECT_EQ(U.Prvky[1][0].DejTyp(), TypZlomku::Cely);
    EXPECT_TRUE(U.Prvky[1][0].JeNula());

    // The lower form forces the zero as well, but does not mark it.
    TVelorin B = TVelorin::Create(2, 2, "");
    B.Prvky[0] = {TKomplexniZlomek::CreateInt(2), Realne(0.5L)};
    B.Prvky[1] = {TKomplexniZlomek::CreateInt(1), Realne(0.1L)};
    TVelorin L = DolniTrojuhelnikova(B, false, false, false);
    EXPECT_FALSE(L.Nepresna);
    EXPECT_EQ(L.Prvky[0][1].DejTyp(), TypZlomku::Cely);
    EXPECT_TRUE(L.Prvky[0][1].JeNula());

    // 0,7 * (1 / 0,7) is not exactly 1 in 80 bits: the pivot is forced to an exact 1, in both forms.
    TVelorin C = TVelorin::Create(1, 2, "");
    C.Prvky[0] = {Realne(0.7L), TKomplexniZlomek::CreateInt(1)};
    for (const TVelorin& R : {HorniTrojuhelnikova(C, true, false, false), DolniTrojuhelnikova(C, true, false, false)}) {
        EXPECT_TRUE(R.Nepresna);
        EXPECT_EQ(R.Prvky[0][0].DejTyp(), TypZlomku::Cely);
        EXPECT_TRUE(R.Prvky[0][0].JeJedna());
    }
    // 0,5 divides exactly: the pivot is the real 1 and nothing is marked.
    C.Prvky[0][0] = Realne(0.5L);
    TVelorin D = HorniTrojuhelnikova(C, true, false, false);
    EXPECT_FALSE(D.Nepresna);
    EXPECT_EQ(D.Prvky[0][0].DejTyp(), TypZlomku::Realny);
}

TEST(Elimination, LowerForm)
{
    // The pivot search goes upwards: rows 1 and then 0 are swapped into the bottom row.
    TVelorin A = Matice({{"2", "1", "1"}, {"1", "3", "2"}, {"1", "0", "0"}});
    EXPECT_EQ(TextyMatice(DolniTrojuhelnikova(A, false, false, false)),
              (Texty{{"1", "0", "0"}, {"-3", "1", "0"}, {"2", "1", "1"}}));
    TVelorin L = DolniTrojuhelnikova(Matice({{"1", "2"}, {"3", "4"}}), true, false, false);
    EXPECT_EQ(TextyMatice(L), (Texty{{"1", "0"}, {"3/4", "1"}}));
    EXPECT_FALSE(L.ZmenaZnamenka);
}

TEST(Elimination, NoRowsGiveACopy)
{
    TVelorin A = TVelorin::Create(0, 3, "A");
    A.Nepresna = true;
    for (const TVelorin& R : {HorniTrojuhelnikova(A, true, true, false), DolniTrojuhelnikova(A, true, true, false)}) {
        EXPECT_EQ(R.PocetRadku, 0);
        EXPECT_EQ(R.PocetSloupcu, 3);
        EXPECT_TRUE(R.Nepresna);
        EXPECT_EQ(R.Nazev, "");
    }
}

// Each case fails at some step: without Castecne the routine raises, with it the work done so far is returned.
struct Selhani {
    const char* nazev;
    bool horni;
    Texty vstup;
    Texty castecne;
};

class FailedStep : public ::testing::TestWithParam<Selhani> {};

TEST_P(FailedStep, RaisesOrReturnsThePartialResult)
{
    const Selhani& p = GetParam();
    const TVelorin A = Matice(p.vstup);
    const auto forma = [&](bool castecne) {
        return p.horni ? HorniTrojuhelnikova(A, false, false, castecne) : DolniTrojuhelnikova(A, false, false, castecne);
    };
    OcekavejChybu<EGaussNelze>([&] { forma(false); }, Nelze);
    EXPECT_EQ(TextyMatice(forma(true)), p.castecne);
}

INSTANTIATE_TEST_SUITE_P(
    Elimination, FailedStep,
    ::testing::Values(
        Selhani{"UpperAllZero", true, {{"0", "0"}, {"0", "0"}}, {{"0", "0"}, {"0", "0"}}},
        // More rows than columns: the first step of the lower form reads past the last column.
        Selhani{"LowerTallMatrix", false, {{"1", "2"}, {"3", "4"}, {"5", "6"}}, {{"1", "2"}, {"3", "4"}, {"5", "6"}}},
        // The first step clears and removes both rows above; the next pivot row is gone.
        Selhani{"LowerRowsRemoved", false, {{"0", "0", "1"}, {"0", "0", "2"}, {"0", "0", "3"}}, {{"0", "0", "3"}}},
        // The bottom row is zero and no row above helps: the search runs past the last column.
        Selhani{"LowerSearchPastLastColumn", false, {{"1", "0"}, {"0", "0"}}, {{"1", "0"}, {"0", "0"}}}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST(Elimination, FailingArithmeticKeepsTheRowsAlreadyRebuilt)
{
    // Powers of two keep every real operation exact. Row 1 is rebuilt against the tiny pivot; row 2 needs
    // 2^12000 / 2^-6000, which overflows.
    const long double maly = std::ldexp(1.0L, -6000);
    const long double velky = std::ldexp(1.0L, 12000);
    TVelorin A = TVelorin::Create(3, 2, "");
    A.Prvky[0] = {Realne(maly), TKomplexniZlomek::CreateInt(1)};
    A.Prvky[1] = {Realne(maly), TKomplexniZlomek::CreateInt(2)};
    A.Prvky[2] = {Realne(velky), TKomplexniZlomek::CreateInt(1)};
    OcekavejChybu<EGaussNelze>([&] { HorniTrojuhelnikova(A, false, false, false); }, Nelze);
    TVelorin P = HorniTrojuhelnikova(A, false, false, true);
    ASSERT_EQ(P.PocetRadku, 3);
    EXPECT_TRUE(P.Prvky[1][0].JeNula());
    EXPECT_EQ(P.Prvky[1][1].Re.Hodnota, 1.0L);
    EXPECT_EQ(P.Prvky[2][0].Re.Hodnota, velky);
    EXPECT_EQ(P.Prvky[2][1].Re.Hodnota, 1.0L);
}

TEST(Elimination, ProgressIsReportedBeforeEveryStep)
{
    const TVelorin A = Matice({{"2", "1", "0"}, {"1", "2", "1"}, {"0", "1", "2"}});
    std::vector<int> horni, dolni;
    HorniTrojuhelnikova(A, false, false, false, [&](int v) { horni.push_back(v); });
    DolniTrojuhelnikova(A, false, false, false, [&](int v) { dolni.push_back(v); });
    // The upper form reports once more for the step that finds it is done.
    EXPECT_EQ(horni, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(dolni, (std::vector<int>{0, 1, 2}));
}

} // namespace
} // namespace velorin::test
