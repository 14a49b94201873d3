// A worked answer as text, HTML (with and without the window's links) and LaTeX.
#include <gtest/gtest.h>

#include <memory>

#include "files/ExportZpravy.h"

using namespace velorin;

namespace {

// The first row sets the width, so the list must not be empty and no later row may be longer than
// the first.
TVelorin Matice(std::initializer_list<std::initializer_list<int>> radky, std::string nazev)
{
    TVelorin M = TVelorin::Create(int32_t(radky.size()), int32_t(radky.begin()->size()), std::move(nazev));
    int32_t r = 0;
    for (const auto& radek : radky) {
        int32_t s = 0;
        for (int x : radek)
            M.Prvky[r][s++] = TKomplexniZlomek::CreateInt(x);
        ++r;
    }
    return M;
}

// Shared by all the tests here: one matrix has neither formula nor log, the other has both, so
// each export shows both cases.
TZprava Vzor()
{
    TZprava z;
    z.PridejNadpis("Vlastní čísla & vektory");
    z.PridejOdstavec("p(λ) = λ² − 1\nkořeny < 2", "$p(\\lambda) = \\lambda^2 - 1$");
    z.PridejVelorin("P", Matice({{1, -10}, {0, 1}}, "P"));
    z.PridejVelorin("J = P⁻¹·A·P", Matice({{1}}, "J"), "$J = P^{-1}AP$");
    // Must directly follow the J matrix, since back() is the part added last; an empty log is
    // enough to get the steps link.
    z.Casti.back().Postup = std::make_shared<TPostup>();
    return z;
}

TEST(ExportZpravy, TextKladeCastiPodSebeAMaticeZarovnava)
{
    // Columns are right-aligned to their widest cell: -10 takes three characters, so the 1 below
    // it gets two more spaces of padding.
    EXPECT_EQ(ExportujZpravu(Vzor(), "Spektrum – A", TFormatPostupu::Text),
              "Spektrum – A\n\nVlastní čísla & vektory\n\np(λ) = λ² − 1\nkořeny < 2\n\nP:\n  1  -10\n  0    1\n"
              "\nJ = P⁻¹·A·P:\n  1\n");
}

TEST(ExportZpravy, HtmlEscapujeAOdkazyJenProOkno)
{
    const std::string bez = ExportujZpravu(Vzor(), "A & B", TFormatPostupu::Html);
    EXPECT_NE(bez.find("<title>A &amp; B</title>"), std::string::npos);
    EXPECT_NE(bez.find("<h2>Vlastní čísla &amp; vektory</h2>"), std::string::npos);
    EXPECT_NE(bez.find("<p>p(λ) = λ² − 1<br>kořeny &lt; 2</p>"), std::string::npos);
    EXPECT_EQ(bez.find("otevrit:"), std::string::npos);

    const std::string s = ExportujZpravu(Vzor(), "A", TFormatPostupu::Html, true);
    // Every matrix opens; only the one with a log shows its steps.
    EXPECT_NE(s.find("href=\"otevrit:0\""), std::string::npos);
    // Links count matrices, not parts: J is the fourth thing added but the second matrix, hence 1.
    EXPECT_NE(s.find("href=\"otevrit:1\""), std::string::npos);
    EXPECT_EQ(s.find("href=\"postup:0\""), std::string::npos);
    EXPECT_NE(s.find("href=\"postup:1\""), std::string::npos);
}

TEST(ExportZpravy, LatexBereVzorceATextEscapuje)
{
    // An unescaped % would start a LaTeX comment and swallow the closing brace of the heading.
    const std::string t = ExportujZpravu(Vzor(), "50 % z A", TFormatPostupu::Latex);
    EXPECT_NE(t.find("\\section*{50 \\% z A}"), std::string::npos);
    EXPECT_NE(t.find("\\subsection*{Vlastní čísla \\& vektory}"), std::string::npos);
    EXPECT_NE(t.find("\\noindent $p(\\lambda) = \\lambda^2 - 1$\n"), std::string::npos);
    // P was added without a formula, so its name is set in bold; J's formula replaces its name.
    EXPECT_NE(t.find("\\noindent \\textbf{P}\n\\[\n\\begin{pmatrix}"), std::string::npos);
    EXPECT_NE(t.find("\\noindent $J = P^{-1}AP$\n\\["), std::string::npos);
    EXPECT_TRUE(t.ends_with("\\end{document}"));
}

} // namespace
