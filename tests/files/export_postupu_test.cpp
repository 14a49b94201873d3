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
    OddelitCelouCast = false;
    const std::string t = ExportujPostup(f.A, f.p, {"Postup", CelyPostup(f.p), 0, "A"}, TFormatPostupu::Text);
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
    const TZadaniExportu z{"Postup <A>", {2}, 0, "A"};
    const std::string h = ExportujPostup(f.A, f.p, z, TFormatPostupu::Html);
    EXPECT_NE(h.find("<title>Postup &lt;A&gt;</title>"), std::string::npos);
    EXPECT_NE(h.find("<b>Krok 2:</b> ř₂ := ř₂ · (−2)"), std::string::npos);
    EXPECT_NE(h.find("<table class=\"soustava\">"), std::string::npos);
    EXPECT_NE(h.find(">8</td>"), std::string::npos);
    EXPECT_EQ(h.find("Krok 1"), std::string::npos);
    EXPECT_EQ(h.find("Výchozí"), std::string::npos);

    const std::string l = ExportujPostup(f.A, f.p, {"Postup", {0, 1}, 0, "A"}, TFormatPostupu::Latex);
    EXPECT_NE(l.find("\\documentclass"), std::string::npos);
    EXPECT_NE(l.find("$\\check{r}_{2} := \\check{r}_{2} - \\frac{3}{2}\\cdot\\check{r}_{1}$ (nulujeme prvek pod pivotem)"),
              std::string::npos);
    EXPECT_NE(l.find("\\begin{array}{cc|c}\n2 & 1 & 3 \\\\\n3 & 1 & \\frac{1}{2}\n"), std::string::npos);
    EXPECT_NE(l.find("-\\frac{1}{2} & -4"), std::string::npos);
    EXPECT_EQ(l.find("Krok 2"), std::string::npos);
    EXPECT_TRUE(l.ends_with("\\end{document}"));
    OddelitCelouCast = true;
}

TEST(StepExport, SquareMatrixFollowsTheDeterminant)
{
    const TVelorin A = velorin::test::Matice({{"0", "2"}, {"3", "1"}});
    TPostup p;
    p.ZacniPruchod(TPruchod::Horni);
    p.push_back({TKrok::Prohozeni, 1, 2, {}, 1});
    p.push_back({TKrok::Deleni, 1, 0, K("3"), 1});
    OddelitCelouCast = false;
    const std::string t = ExportujPostup(A, p, {"Postup", CelyPostup(p), 2, "B"}, TFormatPostupu::Text);
    EXPECT_NE(t.find("Krok 1: ř₁ ↔ ř₂ (prohazujeme, pivot je 0; det · (−1))"), std::string::npos);
    EXPECT_NE(t.find("Krok 2: ř₁ := ř₁ · 1/3 (pivot na jedničku; det · 1/3)"), std::string::npos);
    EXPECT_NE(t.find("det B = součin diagonály / součin činitelů úprav = 2 / (−1/3) = −6\n"), std::string::npos);
    const std::string l = ExportujPostup(A, p, {"Postup", CelyPostup(p), 2, "B"}, TFormatPostupu::Latex);
    EXPECT_NE(l.find("$\\text{det} \\cdot \\left(-1\\right)$"), std::string::npos);
    EXPECT_NE(l.find("$\\text{det B} = \\frac{\\text{součin diagonály}}{\\text{součin činitelů úprav}} = "
                     "\\frac{2}{-\\frac{1}{3}} = -6$"),
              std::string::npos)
        << l;
    OddelitCelouCast = true;
}

// An elimination's scaling by 1 and adding of 0 times a row are in its log but in no export: the steps
// left are numbered 1, 2, … and the last matrix written is the result.
TEST(StepExport, HiddenStepsLeftOut)
{
    const TVelorin A = velorin::test::Matice({{"2", "1"}, {"0", "1"}});
    TPostup p;
    const TVelorin U = HorniTrojuhelnikova(A, true, false, false, {}, &p);
    ASSERT_EQ(p.size(), 3u);  // ř₂ + 0·ř₁, ř₁ · 1/2, ř₂ · 1
    ASSERT_EQ(p.PocetViditelnych(), 1u);
    OddelitCelouCast = false;
    const std::string t = ExportujPostup(A, p, {"Postup", CelyPostup(p), 2, "A"}, TFormatPostupu::Text);
    EXPECT_EQ(t, "Postup\n\n"
                 "Výchozí velorin:\n"
                 "  2  1\n"
                 "  0  1\n\n"
                 "Krok 1: ř₁ := ř₁ · 1/2 (pivot na jedničku; det · 1/2)\n"
                 "  1  1/2\n"
                 "  0    1\n\n"
                 "det A = součin diagonály / součin činitelů úprav = 1 / (1/2) = 2\n");
    EXPECT_EQ(U.Prvky[0][1].NaText(), "1/2");
    for (const TFormatPostupu f : {TFormatPostupu::Html, TFormatPostupu::Latex}) {
        const std::string e = ExportujPostup(A, p, {"Postup", CelyPostup(p), 2, "A"}, f);
        EXPECT_NE(e.find("Krok 1"), std::string::npos);
        EXPECT_EQ(e.find("Krok 2"), std::string::npos) << e;
    }
    OddelitCelouCast = true;
}

// A step written with the whole working is the step written alone: the walk through consecutive rows
// finds the steps and the matrices a search for each row finds.
TEST(StepExport, WholeWorkingIsItsRows)
{
    const TVelorin A = velorin::test::Matice({{"0", "2", "1", "0"}, {"1", "1", "0", "2"}, {"2", "0", "3", "1"}, {"1", "0", "0", "1"}});
    TPostup p;
    DolniTrojuhelnikova(HorniTrojuhelnikova(A, true, false, false, {}, &p), false, false, false, {}, &p);
    ASSERT_LT(p.PocetViditelnych() + 3, p.size());
    const std::string cely = ExportujPostup(A, p, {"P", CelyPostup(p), 4, "A"}, TFormatPostupu::Text);
    for (size_t r = 1; r <= p.PocetViditelnych(); ++r) {
        const std::string jeden = ExportujPostup(A, p, {"P", {r}, 4, "A"}, TFormatPostupu::Text).substr(3);
        EXPECT_NE(cely.find(r < p.PocetViditelnych() ? jeden : jeden.substr(0, jeden.find("det A"))), std::string::npos)
            << r << "\n" << jeden;
    }
}

// [A | I] of the inverse has the bar before I in every format; so has a system, by its mark.
TEST(StepExport, BarBeforeTheRightHandSide)
{
    const TVelorin A = velorin::test::Matice({{"2", "1"}, {"1", "1"}});
    TPostup p;
    Inverzni(A, {}, &p);
    const TVelorin AI = SeJednotkovou(A);
    const TZadaniExportu z{"Inverzní velorin", {0}, 2, "A", 2};
    const std::string t = ExportujPostup(AI, p, z, TFormatPostupu::Text);
    EXPECT_NE(t.find("  2  1 | 1  0\n  1  1 | 0  1\n"), std::string::npos) << t;
    const std::string h = ExportujPostup(AI, p, z, TFormatPostupu::Html);
    EXPECT_NE(h.find("table.soustava td:nth-child(3) { border-left: 1px solid; }"), std::string::npos) << h;
    EXPECT_NE(h.find("<table class=\"soustava\">"), std::string::npos) << h;
    const std::string l = ExportujPostup(AI, p, z, TFormatPostupu::Latex);
    EXPECT_NE(l.find("\\[\n\\left(\\begin{array}{cc|cc}\n2 & 1 & 1 & 0 \\\\\n1 & 1 & 0 & 1\n\\end{array}\\right)\n\\]"),
              std::string::npos)
        << l;
    // Without the bar asked for, [A | I] is a plain matrix; a system keeps its own.
    EXPECT_NE(ExportujPostup(AI, p, {"Inverzní velorin", {0}, 0, "A"}, TFormatPostupu::Latex).find("\\begin{pmatrix}"),
              std::string::npos);
    const Fixture f;
    EXPECT_NE(ExportujPostup(f.A, f.p, {"Postup", {0}, 0, "A"}, TFormatPostupu::Latex).find("{cc|c}"), std::string::npos);
}

} // namespace

// A log over Z_7: the steps and the determinant say the field, in LaTeX as \mathbb{Z}_{7}.
TEST(StepExport, KrokyNadZpRikajiTeleso)
{
    TVelorin A = velorin::test::Matice({{"2", "1"}, {"2", "3"}});
    A.Modul = 7;
    TPostup p;
    p.Modul = 7;
    p.ZacniPruchod(TPruchod::Redukce);
    p.push_back({TKrok::Deleni, 1, 0, K("2"), 1});
    p.push_back({TKrok::Pricteni, 2, 1, K("5"), 1});
    const TZadaniExportu z{"Postup", CelyPostup(p), 2, "A"};
    const std::string t = ExportujPostup(A, p, z, TFormatPostupu::Text);
    EXPECT_NE(t.find("Krok 1: ř₁ := ř₁ · 4 (1/2 = 4 v ℤ₇) (pivot na jedničku; det · 4)\n  1  4\n  2  3\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Krok 2: ř₂ := ř₂ + 5·ř₁ (−2 = 5 v ℤ₇)"), std::string::npos) << t;
    EXPECT_NE(t.find("  1  4\n  0  2\n"), std::string::npos) << t;
    const std::string l = ExportujPostup(A, p, z, TFormatPostupu::Latex);
    EXPECT_NE(l.find("\\cdot 4 \\left(\\frac{1}{2} = 4 \\text{v} \\mathbb{Z}_{7}\\right)"), std::string::npos) << l;
}
