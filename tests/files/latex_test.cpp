// Values and blocks in LaTeX: every form a part takes (whole, improper and mixed fractions, decimals,
// reals of any magnitude, big values), the coefficient before the unit with either symbol, the bar of a
// system and of [A | I]; no output ends in a newline. The compile is in the interop tests.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "files/Bloky.h"
#include "files/Latex.h"
#include "matrix/NastaveniVypoctu.h"
#include "numbers/Cisla.h"

using namespace velorin;
using velorin::test::Blok;
using velorin::test::Cislo;
using velorin::test::Realne;

namespace {

// One row of the table below: the settings to apply, a maker of the value and the LaTeX expected.
// The settings stand before the maker because the test applies them first and only then calls it.
struct PripadCisla {
    const char* nazev;
    bool celaCast;  // OddelitCelouCast
    bool presne;    // PresneBezOmezeni, for the big values
    // The symbol applies to reading as well as writing, so the rows with 'j' also spell their
    // input with j, as in "3-j2".
    char znak;
    // Made when the test runs: the readers and the store of big values follow the settings.
    std::function<TKomplexniZlomek()> hodnota;
    // Held as a C++ literal, so each backslash of the LaTeX is doubled here.
    const char* latex;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PripadCisla. Without it a failed case would be printed as the raw bytes of the struct.
void PrintTo(const PripadCisla& p, std::ostream* os) { *os << p.nazev; }

class LatexCisla : public ::testing::TestWithParam<PripadCisla> {
protected:
    // Runs after a failed case too. Both settings are globals, and a row with improper fractions
    // or with 'j' would otherwise change what the following tests read and write.
    void TearDown() override
    {
        OddelitCelouCast = true;
        ImaginarniZnak = 'i';
    }
};

TEST_P(LatexCisla, AsMathematiciansWriteIt)
{
    const PripadCisla& p = GetParam();
    OddelitCelouCast = p.celaCast;
    // A named local, so it stays in scope while the value is made and while it is converted below;
    // a temporary would end with this statement.
    const TBehSNastavenim cisla(TNastaveniVypoctu{.PresneBezOmezeni = p.presne});
    ImaginarniZnak = p.znak;
    // Called only here, after all three settings are in place.
    const TKomplexniZlomek z = p.hodnota();
    EXPECT_EQ(CisloNaLatex(z), p.latex) << "grid text " << z.NaText();
}

// The lambda keeps only the pointer, so the argument has to outlive it. The string literals in the
// table do.
auto T(const char* text) { return [text] { return Cislo(text); }; }
auto R(long double re, long double im = 0) { return [re, im] { return Realne(re, im); }; }
// An exact real part and a real imaginary one.
auto RI(const char* re, long double im)
{
    // The two parts are built apart because no single text of the table gives this mix: the real
    // part is read from text, the imaginary one comes from a floating-point number.
    return [re, im] { return TKomplexniZlomek::CreateParts(TZlomek::CreateText(re, true), TZlomek::CreateReal(im)); };
}

// The same value appears under both whole-part settings: 5/3 is \frac{5}{3} when improper, and
// 1\tfrac{2}{3} when the whole 1 is split from the rest 2/3. The big row works alike: 7 ×
// 17636684144620811271 leaves 4, hence \tfrac{4}{7}. The braces in {,} stop TeX from adding the
// space it puts after a comma in math. Case names become test names, so each must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Formy, LatexCisla,
    ::testing::Values(
        PripadCisla{"Zero", true, false, 'i', T("0"), "0"},
        PripadCisla{"Whole", true, false, 'i', T("-7"), "-7"},
        PripadCisla{"Improper", false, false, 'i', T("5/3"), "\\frac{5}{3}"},
        PripadCisla{"NegativeImproper", false, false, 'i', T("-5/3"), "-\\frac{5}{3}"},
        PripadCisla{"Mixed", true, false, 'i', T("5/3"), "1\\tfrac{2}{3}"},
        PripadCisla{"NegativeMixed", true, false, 'i', T("-5/3"), "-1\\tfrac{2}{3}"},
        PripadCisla{"ProperWithWholePartApart", true, false, 'i', T("-1/3"), "-\\frac{1}{3}"},
        PripadCisla{"CoefficientBeforeTheUnit", false, false, 'i', T("-3/2-i4"), "-\\frac{3}{2}-4i"},
        PripadCisla{"FractionBeforeTheUnit", false, false, 'i', T("i(4+1/2)"), "\\frac{9}{2}i"},
        PripadCisla{"MixedBeforeTheUnit", true, false, 'i', T("i(4+1/2)"), "4\\tfrac{1}{2}i"},
        PripadCisla{"NegativeImaginary", true, false, 'i', T("-i2"), "-2i"},
        PripadCisla{"UnitAlone", true, false, 'i', T("i"), "i"},
        PripadCisla{"MinusUnitAlone", true, false, 'i', T("-i"), "-i"},
        PripadCisla{"PlusUnit", true, false, 'i', T("3+i"), "3+i"},
        PripadCisla{"MinusUnit", false, false, 'i', T("1/2-i"), "\\frac{1}{2}-i"},
        PripadCisla{"OtherSymbol", true, false, 'j', T("3-j2"), "3-2j"},
        PripadCisla{"OtherSymbolAlone", true, false, 'j', T("-j"), "-j"},
        PripadCisla{"Decimal", true, false, 'i', T("-3,25"), "-3{,}25"},
        PripadCisla{"DecimalImaginary", true, false, 'i', T("3+i2,5"), "3+2{,}5i"},
        PripadCisla{"RealFixed", true, false, 'i', R(-0.5L), "-0{,}5"},
        PripadCisla{"RealPowerOfTen", true, false, 'i', R(1e-5L), "10^{-5}"},
        PripadCisla{"RealSmall", true, false, 'i', R(-1.5e-7L), "-1{,}5\\cdot 10^{-7}"},
        PripadCisla{"RealLarge", true, false, 'i', R(123456789012345678.0L), "1{,}23456789012346\\cdot 10^{17}"},
        PripadCisla{"RealImaginaryPowerSetOff", true, false, 'i', RI("0", 2.5e-20L), "2{,}5\\cdot 10^{-20}\\,i"},
        // The grid writes "3+i-0,5": a real part's sign is its value's.
        PripadCisla{"RealNegativeImaginary", true, false, 'i', RI("3", -0.5L), "3-0{,}5i"},
        PripadCisla{"RealOneImaginary", true, false, 'i', RI("3", 1.0L), "3+i"},
        PripadCisla{"Infinite", true, false, 'i', R(-INFINITY), "-\\infty"},
        PripadCisla{"BigWhole", true, true, 'i', T("-123456789012345678901"), "-123456789012345678901"},
        PripadCisla{"BigImproper", false, true, 'i', T("123456789012345678901/7"), "\\frac{123456789012345678901}{7}"},
        PripadCisla{"BigMixed", true, true, 'i', T("123456789012345678901/7"), "17636684144620811271\\tfrac{4}{7}"},
        PripadCisla{"BigImaginary", false, true, 'i', T("1-i(123456789012345678901/7)"),
                    "1-\\frac{123456789012345678901}{7}i"},
        PripadCisla{"BigDecimal", true, true, 'i', T("-123456789012345678901,5"), "-123456789012345678901{,}5"}),
    [](const auto& i) { return std::string(i.param.nazev); });

// The tests of this fixture change OddelitCelouCast and do not put it back themselves.
class LatexMatice : public velorin::testy::NastaveniCisel {};

TEST_F(LatexMatice, BarsAndNoTrailingNewline)
{
    OddelitCelouCast = false;
    // The cells cover a fraction, a complex value, zero and the unit alone, so one block shows
    // that cells go through the same forms as single values.
    const TVelorin A = Blok({{Cislo("5/3"), Cislo("-3/2-i4")}, {Cislo("0"), Cislo("i")}});
    EXPECT_EQ(MaticeNaLatex(A), "\\begin{pmatrix}\n\\frac{5}{3} & -\\frac{3}{2}-4i \\\\\n0 & i\n\\end{pmatrix}");
    // [A | I]: the bar after the first two columns.
    TVelorin AI = SeJednotkovou(A);
    // The second argument counts the columns before the bar: 2 of 4 gives cc|cc.
    EXPECT_EQ(MaticeNaLatex(AI, 2), "\\left(\\begin{array}{cc|cc}\n\\frac{5}{3} & -\\frac{3}{2}-4i & 1 & 0 \\\\\n"
                                    "0 & i & 0 & 1\n\\end{array}\\right)");
    TVelorin S = Blok({{Cislo("1"), Cislo("2"), Cislo("3")}, {Cislo("4"), Cislo("5"), Cislo("6")}});
    // With the system flag set and no second argument, the bar falls before the last column: three
    // columns give cc|c.
    S.NastavSoustavu(true);
    EXPECT_EQ(MaticeNaLatex(S), "\\left(\\begin{array}{cc|c}\n1 & 2 & 3 \\\\\n4 & 5 & 6\n\\end{array}\\right)");
    // A bar at either edge is no bar.
    EXPECT_EQ(MaticeNaLatex(S, 3).substr(0, 16), "\\begin{pmatrix}\n");
    // The matrix environments of amsmath take ten columns by default, so the eleventh forces an
    // array, here with no bar in its column list.
    const TVelorin siroka = TVelorin::Create(1, 11, "W");
    EXPECT_EQ(MaticeNaLatex(siroka), "\\left(\\begin{array}{ccccccccccc}\n0 & 0 & 0 & 0 & 0 & 0 & 0 & 0 & 0 & 0 & 0\n"
                                     "\\end{array}\\right)");
    // No rows still give a complete environment.
    EXPECT_EQ(MaticeNaLatex(TVelorin::Create(0, 0, "E")), "\\begin{pmatrix}\n\\end{pmatrix}");
}

TEST_F(LatexMatice, TextModeEscapes)
{
    // A bare \^ or \~ would put an accent on the next character, hence the empty braces. The
    // backslashes that the escapes bring in are not escaped again.
    EXPECT_EQ(LatexText("50 % & $x_1$ {a} #2 ^~\\"), "50 \\% \\& \\$x\\_1\\$ \\{a\\} \\#2 \\^{}\\~{}\\textbackslash{}");
    // In Unicode the tilde of R̃ is a combining mark after the letter, while LaTeX wants the
    // accent command before it, so the pair turns round into \~{R}. Each subscript digit gets its
    // own command, and ř passes through unchanged.
    EXPECT_EQ(LatexText("Δ₁₂ = 4, ‖v₁‖ = √2, Aᴴ, R̃ (A = V·R̃), „U“ ∩ V, ř₂ − ř₁ → ř₂"),
              "\\ensuremath{\\Delta}\\textsubscript{1}\\textsubscript{2} = 4, \\ensuremath{\\|}v\\textsubscript{1}\\ensuremath{\\|} = "
              "\\ensuremath{\\surd}2, A\\textsuperscript{H}, \\~{R} (A = V\\ensuremath{\\cdot}\\~{R}), ,,U“ \\ensuremath{\\cap} V, "
              "ř\\textsubscript{2} \\ensuremath{-} ř\\textsubscript{1} \\ensuremath{\\to} ř\\textsubscript{2}");
}

} // namespace
