// The written solution set and null space: the classification, the formula, which unknown is which
// parameter, and the columns with the cell texts of the settings of the moment.
#include <random>

#include "MaticeTest.h"
#include "matrix/PopisReseni.h"

namespace velorin::test {
namespace {

// The expected texts of one written column: its heading, the parameter it is multiplied by and one
// cell text per unknown. The particular solution x₀ stands alone in the formula, so its koeficient
// is empty, while a basis vector such as v₂ carries t₂.
struct Sloupec {
    std::string nazev;
    std::string koeficient;
    std::vector<std::string> hodnoty;
};

// A whole expected description, compared field by field by Porovnej. A contradictory system leaves
// everything but druh empty. A null space holding only the zero vector still has the formula "x =
// 0", but no unknowns and no columns.
struct Popis {
    std::string druh;
    std::string vzorec;
    std::string parametry;
    std::vector<std::string> nezname;
    std::vector<Sloupec> sloupce;
};

// Checks a description against the expected texts. The text fields use EXPECT, so one run reports
// every field that differs. The ASSERT on the column count leaves only this function, not the test
// that called it.
void Porovnej(const TPopisReseni& p, const Popis& o)
{
    EXPECT_EQ(p.Druh, o.druh);
    EXPECT_EQ(p.Vzorec, o.vzorec);
    EXPECT_EQ(p.Parametry, o.parametry);
    EXPECT_EQ(p.Nezname, o.nezname);
    // The loop below indexes p.Sloupce by the expected count, so a shorter list has to stop here
    // before it is read past its end.
    ASSERT_EQ(p.Sloupce.size(), o.sloupce.size());
    for (size_t j = 0; j < o.sloupce.size(); ++j) {
        EXPECT_EQ(p.Sloupce[j].Nazev, o.sloupce[j].nazev) << "column " << j;
        EXPECT_EQ(p.Sloupce[j].Koeficient, o.sloupce[j].koeficient) << "column " << j;
        EXPECT_EQ(p.Sloupce[j].Hodnoty, o.sloupce[j].hodnoty) << "column " << j;
    }
}

struct PripadSoustavy {
    const char* nazev;
    Texty soustava;
    bool nepresna;  // the source marked inexact
    Popis popis;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const PripadSoustavy& p, std::ostream* os) { *os << p.nazev; }

// Serves only the TEST_P cases, which run as Systems/WrittenSolution. The plain
// TEST(WrittenSolution, ...) cases further down derive from ::testing::Test and take no parameter.
class WrittenSolution : public ::testing::TestWithParam<PripadSoustavy> {};

TEST_P(WrittenSolution, ReadsAsATextbookWritesIt)
{
    const PripadSoustavy& p = GetParam();
    // The cell texts depend on this global setting when PopisReseni runs, so it is fixed first.
    // The expected texts are plain fractions such as -2/3, with no whole part split off.
    OddelitCelouCast = false;
    TVelorin S = Matice(p.soustava);
    // Has to be set before solving: the mark changes the wording of a contradiction from
    // "předchozím" to "ostatním".
    S.Nepresna = p.nepresna;
    Porovnej(PopisReseni(ResitSoustavu(S)), p.popis);
}

// TwoParameters worked through: the third equation is the sum of the first two, which leaves x₁ +
// 2x₂ + x₄ = 4 and x₃ + 2x₄ = 3. The pivots are x₁ and x₃, so x₂ and x₄ are free. Both at 0 give
// x₀ = (4, 0, 3, 0). Against a zero right side, x₂ = 1 gives v₁ = (-2, 1, 0, 0) and x₄ = 1 gives
// v₂ = (-1, 0, -2, 1). In Contradiction the first two equations force x₁ + x₂ = 3, so equation 3,
// which asks for 4, is named.
INSTANTIATE_TEST_SUITE_P(
    Systems, WrittenSolution,
    ::testing::Values(
        PripadSoustavy{"Unique", {{"2", "1", "5"}, {"1", "3", "10"}}, false,
                       {"h(A) = 2, h(A|b) = 2: jediné řešení", "x = x₀", "", {"x₁", "x₂"}, {{"x₀", "", {"1", "3"}}}}},
        PripadSoustavy{"TwoParameters",
                       {{"1", "2", "0", "1", "4"}, {"0", "0", "1", "2", "3"}, {"1", "2", "1", "3", "7"}}, false,
                       {"h(A) = 2, h(A|b) = 2: nekonečně mnoho řešení, 2 parametry", "x = x₀ + t₁·v₁ + t₂·v₂",
                        "Volné neznámé: x₂ = t₁, x₄ = t₂", {"x₁", "x₂", "x₃", "x₄"},
                        {{"x₀", "", {"4", "0", "3", "0"}},
                         {"v₁", "t₁", {"-2", "1", "0", "0"}},
                         {"v₂", "t₂", {"-1", "0", "-2", "1"}}}}},
        PripadSoustavy{"OneParameter", {{"1/2", "1/3", "1"}}, false,
                       {"h(A) = 1, h(A|b) = 1: nekonečně mnoho řešení, 1 parametr", "x = x₀ + t₁·v₁",
                        "Volné neznámé: x₂ = t₁", {"x₁", "x₂"}, {{"x₀", "", {"2", "0"}}, {"v₁", "t₁", {"-2/3", "1"}}}}},
        // Ten parameters: subscripts of two digits, and the genitive plural.
        PripadSoustavy{"TenParameters", {{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "2"}}, false,
                       {"h(A) = 1, h(A|b) = 1: nekonečně mnoho řešení, 10 parametrů",
                        "x = x₀ + t₁·v₁ + t₂·v₂ + t₃·v₃ + t₄·v₄ + t₅·v₅ + t₆·v₆ + t₇·v₇ + t₈·v₈ + t₉·v₉ + t₁₀·v₁₀",
                        "Volné neznámé: x₂ = t₁, x₃ = t₂, x₄ = t₃, x₅ = t₄, x₆ = t₅, x₇ = t₆, x₈ = t₇, x₉ = t₈, "
                        "x₁₀ = t₉, x₁₁ = t₁₀",
                        {"x₁", "x₂", "x₃", "x₄", "x₅", "x₆", "x₇", "x₈", "x₉", "x₁₀", "x₁₁"},
                        {{"x₀", "", {"2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
                         {"v₁", "t₁", {"0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
                         {"v₂", "t₂", {"0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0"}},
                         {"v₃", "t₃", {"0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0"}},
                         {"v₄", "t₄", {"0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0"}},
                         {"v₅", "t₅", {"0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0"}},
                         {"v₆", "t₆", {"0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0"}},
                         {"v₇", "t₇", {"0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0"}},
                         {"v₈", "t₈", {"0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0"}},
                         {"v₉", "t₉", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0"}},
                         {"v₁₀", "t₁₀", {"-1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}}}}},
        PripadSoustavy{"Contradiction", {{"1", "0", "1"}, {"0", "1", "2"}, {"1", "1", "4"}}, false,
                       {"h(A) = 2, h(A|b) = 3: soustava nemá řešení, rovnice 3 odporuje předchozím", "", "", {}, {}}},
        PripadSoustavy{"FirstEquationImpossible", {{"0", "0", "5"}, {"1", "1", "1"}}, false,
                       {"h(A) = 1, h(A|b) = 2: soustava nemá řešení, rovnice 1 sama nemá řešení", "", "", {}, {}}},
        // Inexact pivots follow the moduli: the named equation contradicts the others, not those before it.
        PripadSoustavy{"InexactContradiction", {{"1", "1", "2"}, {"1", "1", "3"}}, true,
                       {"h(A) = 1, h(A|b) = 2: soustava nemá řešení, rovnice 2 odporuje ostatním", "", "", {}, {}}}),
    [](const auto& info) { return std::string(info.param.nazev); });

// Solves once and describes the same result twice, which shows that the texts are made in
// PopisReseni and not stored with the solution.
TEST(WrittenSolution, CellsFollowTheSettingsOfTheMoment)
{
    // The "i" in the source is read before the imaginary sign is changed below. The system has the
    // single solution x₁ = i, x₂ = 3/2, hence one column.
    const TReseni v = ResitSoustavu(Matice({{"1", "0", "i"}, {"0", "1", "3/2"}}));
    const char znak = ImaginarniZnak;
    ImaginarniZnak = 'j';
    OddelitCelouCast = true;
    const TPopisReseni sOddelenim = PopisReseni(v);
    OddelitCelouCast = false;
    const TPopisReseni bezOddeleni = PopisReseni(v);
    // Put back before the assertions, because a failing ASSERT_EQ returns at once and would leave
    // 'j' set for later tests.
    ImaginarniZnak = znak;
    ASSERT_EQ(sOddelenim.Sloupce.size(), 1u);
    EXPECT_EQ(sOddelenim.Sloupce[0].Hodnoty, (std::vector<std::string>{"j", "1+1/2"}));
    EXPECT_EQ(bezOddeleni.Sloupce[0].Hodnoty, (std::vector<std::string>{"j", "3/2"}));
}

struct PripadJadra {
    const char* nazev;
    Texty matice;
    Popis popis;
};

void PrintTo(const PripadJadra& p, std::ostream* os) { *os << p.nazev; }

class WrittenNullSpace : public ::testing::TestWithParam<PripadJadra> {};

TEST_P(WrittenNullSpace, ReadsAsATextbookWritesIt)
{
    // PopisJadra receives just the basis, so the rank and the free unknowns must come from its
    // shape and cells: three unknowns with one basis vector mean h(A) = 3 - 1 = 2.
    OddelitCelouCast = false;
    Porovnej(PopisJadra(Jadro(Matice(GetParam().matice))), GetParam().popis);
}

// In FreeUnknownInTheMiddle the equations are x₁ = -3x₂ and x₃ = 0, so the basis vector is (-3, 1,
// 0). Its last non-zero row is the second, which names x₂; the first non-zero row would wrongly
// name x₁.
INSTANTIATE_TEST_SUITE_P(
    Matrices, WrittenNullSpace,
    ::testing::Values(
        PripadJadra{"Singular", {{"1", "2"}, {"2", "4"}},
                    {"h(A) = 1: jádro má dimenzi 1", "x = t₁·v₁", "Volné neznámé: x₂ = t₁", {"x₁", "x₂"},
                     {{"v₁", "t₁", {"-2", "1"}}}}},
        PripadJadra{"Regular", {{"1", "2"}, {"3", "4"}},
                    {"h(A) = 2: jádro obsahuje jen nulový vektor", "x = 0", "", {}, {}}},
        // The free unknown is the last non-zero row of its column, not the first.
        PripadJadra{"FreeUnknownInTheMiddle", {{"1", "3", "0"}, {"0", "0", "1"}},
                    {"h(A) = 2: jádro má dimenzi 1", "x = t₁·v₁", "Volné neznámé: x₂ = t₁", {"x₁", "x₂", "x₃"},
                     {{"v₁", "t₁", {"-3", "1", "0"}}}}},
        PripadJadra{"FirstUnknownFree", {{"0", "1"}},
                    {"h(A) = 1: jádro má dimenzi 1", "x = t₁·v₁", "Volné neznámé: x₁ = t₁", {"x₁", "x₂"},
                     {{"v₁", "t₁", {"1", "0"}}}}},
        PripadJadra{"Zero", {{"0", "0", "0"}},
                    {"h(A) = 0: jádro má dimenzi 3", "x = t₁·v₁ + t₂·v₂ + t₃·v₃",
                     "Volné neznámé: x₁ = t₁, x₂ = t₂, x₃ = t₃", {"x₁", "x₂", "x₃"},
                     {{"v₁", "t₁", {"1", "0", "0"}}, {"v₂", "t₂", {"0", "1", "0"}}, {"v₃", "t₃", {"0", "0", "1"}}}}}),
    [](const auto& info) { return std::string(info.param.nazev); });

// The free unknowns read off the basis alone are those the reduction of the system A x = 0 names.
TEST(WrittenNullSpace, FreeUnknownsAgreeWithTheSolutionOfTheZeroSystem)
{
    std::mt19937 nahoda(16);
    // Such a narrow range makes zero and dependent rows frequent, so many tries have free
    // unknowns.
    std::uniform_int_distribution<int> hodnota(-1, 1);
    for (int pokus = 0; pokus < 300; ++pokus) {
        const int32_t m = 1 + pokus % 4;
        // The row count cycles through 1 to 4 and the column count moves on after every four
        // tries, so 20 tries cover each shape once and 300 cover it 15 times. Try 7 is 4 x 2.
        const int32_t n = 1 + (pokus / 4) % 5;
        TVelorin A = TVelorin::Create(m, n, "");
        // One column wider than A, for the right-hand side. The loops never write that column, so
        // the test relies on Create filling it with zeros.
        TVelorin S = TVelorin::Create(m, n + 1, "");
        for (int32_t r = 0; r < m; ++r)
            for (int32_t c = 0; c < n; ++c)
                A.Prvky[r][c] = S.Prvky[r][c] = TKomplexniZlomek::CreateInt(hodnota(nahoda));
        const TPopisReseni jadro = PopisJadra(Jadro(A));
        const TPopisReseni soustava = PopisReseni(ResitSoustavu(S));
        EXPECT_EQ(jadro.Parametry, soustava.Parametry) << "try " << pokus;
        // A zero system always has a solution, so its description holds x₀ in addition to one
        // column per basis vector. With no free unknowns that is 0 + 1 = 1.
        EXPECT_EQ(jadro.Sloupce.size() + 1, soustava.Sloupce.size()) << "try " << pokus;
    }
}

// The same 2 x 3 cells give two answers: marked as a system they lose the right-hand side,
// otherwise they stay whole. The shape alone therefore does not decide in MaticeJadra.
TEST(WrittenNullSpace, OfASystemItsCoefficients)
{
    OddelitCelouCast = false;
    TVelorin S = Soustava({{"1", "2", "3"}, {"2", "4", "6"}});
    S.Nepresna = true;
    const TVelorin A = MaticeJadra(S);
    EXPECT_EQ(TextyMatice(A), (Texty{{"1", "2"}, {"2", "4"}}));
    // The inexact mark must pass to the coefficient matrix, or the null space would be computed as
    // if the source were exact.
    EXPECT_TRUE(A.Nepresna);
    // The same cells unmarked are a plain 2 x 3 matrix, taken whole.
    EXPECT_EQ(TextyMatice(MaticeJadra(Matice({{"1", "2", "3"}, {"2", "4", "6"}}))), (Texty{{"1", "2", "3"}, {"2", "4", "6"}}));
}

TEST(WrittenSolution, WhatCountsAsASystem)
{
    // With no explicit mark, one column more than there are rows makes a system; 3 x 5 and 3 x 3
    // do not qualify.
    EXPECT_TRUE(JeSoustavou(TVelorin::Create(3, 4, "")));
    EXPECT_FALSE(JeSoustavou(TVelorin::Create(3, 5, "")));
    EXPECT_FALSE(JeSoustavou(TVelorin::Create(3, 3, "")));
    // A system keeps its mark through row edits: a 3 x 5 one made from a 4 x 5 one.
    TVelorin S = TVelorin::Create(4, 5, "");
    // The mark is what carries the last check: after the row is removed the matrix is 3 x 5, a
    // shape refused above when unmarked.
    S.NastavSoustavu(true);
    S.OdeberRadek(0);
    EXPECT_TRUE(JeSoustavou(S));
}

} // namespace
} // namespace velorin::test
