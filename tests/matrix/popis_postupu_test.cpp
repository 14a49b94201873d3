// Steps in the textbook notation, their reasons and their effect on the determinant.
#include "MaticeTest.h"
#include "matrix/PopisPostupu.h"

namespace velorin::test {
namespace {

TKomplexniZlomek K(const char* t) { return TKomplexniZlomek::CreateText(t); }

// The multiplier as a cell text: the table is built before any test runs, the number reader only then.
struct PripadKroku {
    // One step and the texts expected for it. Rows are numbered from 1, as they are printed;
    // `zdroj` is 0 where the step touches a single row, as in scaling, dividing and removing.
    const char* nazev;
    TKrok::TDruh druh;
    int32_t radek, zdroj;
    const char* k;
    bool celaCast;  // OddelitCelouCast
    const char* zapis;
    const char* ucinek;
};

// GoogleTest finds this overload through the namespace of the type and names the case in its
// messages instead of dumping the bytes of the struct.
void PrintTo(const PripadKroku& p, std::ostream* os) { *os << p.nazev; }

class StepText : public ::testing::TestWithParam<PripadKroku> {};

TEST_P(StepText, NotationAndDeterminantEffect)
{
    const PripadKroku& p = GetParam();
    const TKrok krok{p.druh, p.radek, p.zdroj, K(p.k), 1};
    // The switch is global and decides whether 3/2 is printed as 3/2 or 1+1/2. It is set back to
    // true at the end, the value the other tests here also leave behind; the checks between do not
    // stop the test when they fail, so that line is reached.
    OddelitCelouCast = p.celaCast;
    EXPECT_EQ(ZapisKroku(krok), p.zapis);
    EXPECT_EQ(UcinekNaDeterminant(krok), p.ucinek);
    OddelitCelouCast = true;
}

// The sign of the multiplier moves into the operator, so -3/2 prints as a subtraction of 3/2. A
// multiplier of two terms is bracketed: 1+1/2 or 1-i2, but not i2. A swap names the lower row
// first, though the case stores 3 and 1. Division is written as multiplication by the reciprocal:
// -2/3 becomes −3/2, and 1+i becomes 1/(1+i) = (1-i)/2 = 1/2-i1/2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StepText,
    ::testing::Values(
        PripadKroku{"SubtractFraction", TKrok::Pricteni, 2, 1, "-3/2", false, "ř₂ := ř₂ − 3/2·ř₁", "det se nemění"},
        PripadKroku{"AddWhole", TKrok::Pricteni, 1, 3, "4", false, "ř₁ := ř₁ + 4·ř₃", "det se nemění"},
        PripadKroku{"AddOnce", TKrok::Pricteni, 12, 10, "1", false, "ř₁₂ := ř₁₂ + ř₁₀", "det se nemění"},
        PripadKroku{"SubtractOnce", TKrok::Pricteni, 3, 2, "-1", false, "ř₃ := ř₃ − ř₂", "det se nemění"},
        PripadKroku{"MixedNumberInParentheses", TKrok::Pricteni, 2, 1, "-3/2", true, "ř₂ := ř₂ − (1+1/2)·ř₁",
                    "det se nemění"},
        PripadKroku{"ComplexInParentheses", TKrok::Pricteni, 2, 1, "1-i2", false, "ř₂ := ř₂ + (1-i2)·ř₁",
                    "det se nemění"},
        PripadKroku{"NegativeImaginary", TKrok::Pricteni, 2, 1, "-i2", false, "ř₂ := ř₂ − i2·ř₁", "det se nemění"},
        PripadKroku{"Decimal", TKrok::Pricteni, 2, 1, "-0,25", false, "ř₂ := ř₂ − 0,25·ř₁", "det se nemění"},
        PripadKroku{"Swap", TKrok::Prohozeni, 3, 1, "0", false, "ř₁ ↔ ř₃", "det · (−1)"},
        PripadKroku{"ScaleWhole", TKrok::Nasobeni, 2, 0, "6", false, "ř₂ := ř₂ · 6", "det · 6"},
        PripadKroku{"ScaleNegative", TKrok::Nasobeni, 2, 0, "-2", false, "ř₂ := ř₂ · (−2)", "det · (−2)"},
        PripadKroku{"PivotToOne", TKrok::Deleni, 2, 0, "4", false, "ř₂ := ř₂ · 1/4", "det · 1/4"},
        PripadKroku{"DivideNegativeFraction", TKrok::Deleni, 1, 0, "-2/3", false, "ř₁ := ř₁ · (−3/2)",
                    "det · (−3/2)"},
        PripadKroku{"DivideComplex", TKrok::Deleni, 1, 0, "1+i", false, "ř₁ := ř₁ · (1/2-i1/2)",
                    "det · (1/2-i1/2)"},
        PripadKroku{"RemoveZeroRow", TKrok::Odebrani, 3, 0, "0", false, "vynecháme ř₃", "det = 0"}),
    [](const auto& i) { return std::string(i.param.nazev); });

TEST(StepReason, FromTheStepAndTheStepsBefore)
{
    TPostup p;
    p.ZacniPruchod(TPruchod::Horni);  // as every elimination begins
    p.push_back({TKrok::Prohozeni, 1, 2, {}, 1});
    p.push_back({TKrok::Prohozeni, 1, 3, {}, 1});  // a run of swaps into the same pivot row
    // The row changed lies below its source row, hence "pod pivotem"; the last step changes row 1
    // from row 2, hence "nad pivotem".
    p.push_back({TKrok::Pricteni, 2, 1, K("-2"), 1});
    p.push_back({TKrok::Nasobeni, 2, 0, K("3")});
    p.push_back({TKrok::Deleni, 2, 0, K("5"), 2});
    p.push_back({TKrok::Odebrani, 3});
    p.push_back({TKrok::Prohozeni, 2, 3, {}, 2});  // a new column: the pivot is 0 again
    p.push_back({TKrok::Pricteni, 1, 2, K("1/2"), 2});
    // One reason for each step pushed above, in the same order; a step added there needs its text
    // here, or the loop reads past the end.
    const char* const ocekavane[] = {
        "prohazujeme, pivot je 0",
        "prohazujeme dál, pivotem bude poslední nenulový prvek",
        "nulujeme prvek pod pivotem",
        "převádíme řádek na celá čísla",
        "pivot na jedničku",
        "odstraňujeme nulový řádek",
        "prohazujeme, pivot je 0",
        "nulujeme prvek nad pivotem",
    };
    for (size_t i = 0; i < p.size(); ++i)
        EXPECT_EQ(DuvodKroku(p, i), ocekavane[i]) << "step " << i;

    // A log no elimination began holds the user's own row operations.
    TPostup vlastni;
    // The same addition as in the log above, but with no pass begun it gets no pivot reason.
    vlastni.push_back({TKrok::Pricteni, 2, 1, K("-2")});
    EXPECT_EQ(DuvodKroku(vlastni, 0), "vlastní úprava");
}

// A hand-run upper form with a swap, a whole-number scaling and a pivot made 1: the determinant read off
// the log is the engine's.
TEST(StepDeterminant, ProductOfTheDiagonalOverTheFactors)
{
    // The steps below give (1 2 2), (0 1 1/2), (0 0 2): after the swap row 1 is doubled, row 3
    // becomes (0 -2 1), row 2 is halved and its double is added to row 3. The diagonal product 2
    // over the factors -1 is -2.
    const TVelorin A = Matice({{"0", "2", "1"}, {"1/2", "1", "1"}, {"1", "0", "3"}});
    TPostup p;
    p.push_back({TKrok::Prohozeni, 1, 2, {}, 1});
    p.push_back({TKrok::Nasobeni, 1, 0, K("2")});
    p.push_back({TKrok::Pricteni, 3, 1, K("-1"), 1});
    p.push_back({TKrok::Deleni, 2, 0, K("2"), 2});
    p.push_back({TKrok::Pricteni, 3, 2, K("2"), 2});
    const TVelorin U = Prehraj(A, p, p.size());
    TKomplexniZlomek D;
    int32_t h = 0;
    DeterminantAHodnost(A, D, h);

    const auto d = DeterminantPostupu(3, U, p);
    // A fatal check, because the value is dereferenced right after it.
    ASSERT_TRUE(d.has_value());
    OddelitCelouCast = false;
    EXPECT_EQ(d->Determinant.NaText(), D.NaText());
    EXPECT_EQ(d->Nasobek.NaText(), "-1");  // −1 · 2 · 1/2
    EXPECT_EQ(TextDeterminantu(*d, "B"), "det B = součin diagonály / součin činitelů úprav = 2 / (−1) = −2");

    // `U` is not replayed again and still has the diagonal product 2: the removal in the log alone
    // makes the determinant 0.
    p.push_back({TKrok::Odebrani, 3});
    const auto nula = DeterminantPostupu(3, U, p);
    ASSERT_TRUE(nula.has_value());
    EXPECT_EQ(TextDeterminantu(*nula, "B"), "det B = 0, úpravy daly nulový řádek");
    // A size of 0 gives no value at all, rather than a determinant.
    EXPECT_FALSE(DeterminantPostupu(0, U, p).has_value());
    OddelitCelouCast = true;
}

// The quotient of the two products is one fraction: a divisor that is a fraction itself is bracketed,
// and a product of 1 says so alone.
TEST(StepDeterminant, QuotientIsOneFraction)
{
    const auto text = [](const char* soucin, const char* nasobek) {
        // The quotient is computed here from the two products, so the expected texts test the
        // formatting and the division together.
        TDeterminantPostupu d{K(soucin), K(nasobek), K(soucin).Deleno(K(nasobek))};
        return TextDeterminantu(d, "B");
    };
    OddelitCelouCast = false;
    // Without the brackets, 1 / 1/1818182646 could be read as two divisions in a row.
    EXPECT_EQ(text("1", "1/1818182646"), "det B = součin diagonály / součin činitelů úprav = 1 / (1/1818182646) = 1818182646");
    EXPECT_EQ(text("1", "7"), "det B = součin diagonály / součin činitelů úprav = 1 / 7 = 1/7");
    EXPECT_EQ(text("-15/2", "1"), "det B = součin diagonály = −15/2");
    EXPECT_EQ(text("2", "-3/2"), "det B = součin diagonály / součin činitelů úprav = 2 / (−3/2) = −4/3");
    OddelitCelouCast = true;
    // With whole parts split off, the divisor 3/2 prints as 1+1/2 and needs its brackets for the
    // sum; the quotient 4/3 ends the line as 1+1/3, without them.
    EXPECT_EQ(text("2", "3/2"), "det B = součin diagonály / součin činitelů úprav = 2 / (1+1/2) = 1+1/3");
    TDeterminantPostupu d{K("1"), K("2"), K("1/2")};
    // An empty matrix name leaves a bare "det" with no stray space before the equals sign.
    EXPECT_EQ(TextDeterminantu(d, ""), "det = součin diagonály / součin činitelů úprav = 1 / 2 = 1/2");
}

} // namespace
} // namespace velorin::test
