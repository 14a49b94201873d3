// The log written out: the whole of a small system's log as plain text, and what HTML and LaTeX make of
// the same steps (the compile of the LaTeX is in the interop tests).
#include <gtest/gtest.h>

#include "files/ExportPostupu.h"
#include "matrix/Matice.h"

using namespace velorin;
using velorin::test::Soustava;

namespace {

TKomplexniZlomek K(const char* t) { return TKomplexniZlomek::CreateText(t); }

// The log is written by hand, and the exporter has to work out the matrices. Row 2 goes from 3, 1,
// 1/2 to 0, -1/2, -4 after subtracting 3/2 of row 1 (1/2 - 9/2 = -4), and multiplying by -2 makes
// it 0, 1, 8.
struct Fixture {
    TVelorin A = Soustava({{"2", "1", "3"}, {"3", "1", "1/2"}});
    TPostup p;
    Fixture()
    {
        p.ZacniPruchod(TPruchod::Horni);  // as an elimination's log begins
        p.push_back({TKrok::Pricteni, 2, 1, K("-3/2"), 1});
        p.push_back({TKrok::Nasobeni, 2, 0, K("-2")});
    }
};

TEST(StepExport, WholeLogAsPlainText)
{
    const Fixture f;
    // A global setting on which the expected texts depend: with it off, the factor appears as 3/2.
    // It is put back to true at the end because other tests share it.
    OddelitCelouCast = false;
    const std::string t = ExportujPostup(f.A, f.p, {"Postup", CelyPostup(f.p), 0}, TFormatPostupu::Text);
    EXPECT_EQ(t, "Postup\n\n"
                 "Výchozí velorin:\n"
                 "  2  1 |   3\n"
                 "  3  1 | 1/2\n\n"
                 "Krok 1: ř₂ := ř₂ − 3/2·ř₁ (nulujeme prvek pod pivotem)\n"
                 "  2     1 |  3\n"
                 "  0  -1/2 | -4\n\n"
                 "Krok 2: ř₂ := ř₂ · (−2) (převádíme řádek na celá čísla)\n"
                 "  2  1 | 3\n"
                 "  0  1 | 8\n\n");
    OddelitCelouCast = true;
}

TEST(StepExport, SelectedStepsInHtmlAndLatex)
{
    const Fixture f;
    OddelitCelouCast = false;
    // Number 0 stands for the starting matrix and 1 for the first step. Step 1 is not selected
    // here but must still be applied: the 8 expected below is -4 * (-2), with -4 coming from step
    // 1.
    const TZadaniExportu z{"Postup <A>", {2}, 0};
    const std::string h = ExportujPostup(f.A, f.p, z, TFormatPostupu::Html);
    EXPECT_NE(h.find("<title>Postup &lt;A&gt;</title>"), std::string::npos);
    EXPECT_NE(h.find("<b>Krok 2:</b> ř₂ := ř₂ · (−2)"), std::string::npos);
    EXPECT_NE(h.find("<table class=\"soustava\">"), std::string::npos);
    EXPECT_NE(h.find(">8</td>"), std::string::npos);
    EXPECT_EQ(h.find("Krok 1"), std::string::npos);
    EXPECT_EQ(h.find("Výchozí"), std::string::npos);

    const std::string l = ExportujPostup(f.A, f.p, {"Postup", {0, 1}, 0}, TFormatPostupu::Latex);
    EXPECT_NE(l.find("\\documentclass"), std::string::npos);
    EXPECT_NE(l.find("$\\check{r}_{2} := \\check{r}_{2} - \\frac{3}{2}\\cdot\\check{r}_{1}$ (nulujeme prvek pod pivotem)"),
              std::string::npos);
    EXPECT_NE(l.find("\\begin{array}{cc|c}\n2 & 1 & 3 \\\\\n3 & 1 & \\frac{1}{2}\n"), std::string::npos);
    EXPECT_NE(l.find("-\\frac{1}{2} & -4"), std::string::npos);
    EXPECT_EQ(l.find("Krok 2"), std::string::npos);
    EXPECT_NE(l.find("\\end{document}"), std::string::npos);
    OddelitCelouCast = true;
}

// The swap gives rows 3, 1 and 0, 2 with the factor -1; dividing row 1 by 3 leaves 1, 1/3 and adds
// the factor 1/3. The diagonal product is 1 * 2 = 2, the factors make -1/3, and 2 / (-1/3) = -6,
// which agrees with 0 * 1 - 2 * 3.
TEST(StepExport, SquareMatrixFollowsTheDeterminant)
{
    const TVelorin A = velorin::test::Matice({{"0", "2"}, {"3", "1"}});
    TPostup p;
    p.ZacniPruchod(TPruchod::Horni);
    p.push_back({TKrok::Prohozeni, 1, 2, {}, 1});
    p.push_back({TKrok::Deleni, 1, 0, K("3"), 1});
    OddelitCelouCast = false;
    const std::string t = ExportujPostup(A, p, {"Postup", CelyPostup(p), 2}, TFormatPostupu::Text);
    EXPECT_NE(t.find("Krok 1: ř₁ ↔ ř₂ (prohazujeme, pivot je 0; det · (−1))"), std::string::npos);
    EXPECT_NE(t.find("Krok 2: ř₁ := ř₁ · 1/3 (pivot na jedničku; det · 1/3)"), std::string::npos);
    EXPECT_NE(t.find("det A = součin diagonály / součin činitelů úprav = 2 / (−1/3) = −6\n"), std::string::npos);
    const std::string l = ExportujPostup(A, p, {"Postup", CelyPostup(p), 2}, TFormatPostupu::Latex);
    EXPECT_NE(l.find("$\\text{det} \\cdot (-1)$"), std::string::npos);
    OddelitCelouCast = true;
}

} // namespace
