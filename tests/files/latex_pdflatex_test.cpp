// The LaTeX of random blocks compiles: every kind of cell, both whole-part settings, two symbols,
// systems and matrices wider than pmatrix takes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "files/Nastroje.h"
#include "files/PomocneSoubory.h"
#include "files/Schranka.h"
#include "matrix/Nahodne.h"

using namespace velorin;
using velorin::test::MaNastroj;
using velorin::test::Spust;
using velorin::test::TDocasnaSlozka;
using velorin::test::ZapisSoubor;

namespace {

// A random block: a fill of a random kind, some cells negated, some made reals of any magnitude, and
// now and then the inverse of the block (fractions with long denominators).
TVelorin NahodnyBlok(std::mt19937& nahoda, int poradi)
{
    std::uniform_int_distribution<int> velikost(1, 12);
    const bool soustava = poradi % 4 == 0;
    const int radku = velikost(nahoda);
    TVelorin M = TVelorin::Create(radku, soustava ? radku + 1 : velikost(nahoda), "M");
    const auto druh = static_cast<TDruhNahody>(nahoda() % 4);
    const uint32_t rozsah = 1 + nahoda() % 1000;
    if (soustava) {
        VyplnSoustavu(M, nahoda, rozsah, druh);
        M.NastavSoustavu(true);
        return M;
    }
    VyplnNahodne(M, nahoda, rozsah, druh);
    if (M.PocetRadku == M.PocetSloupcu && poradi % 5 == 1) {
        try {
            M = Inverzni(M);
        } catch (const Exception&) {
            // a singular block stays as it was
        }
    }
    std::uniform_real_distribution<double> exponent(-30, 30);
    for (auto& radek : M.Prvky)
        for (auto& bunka : radek) {
            const unsigned los = nahoda() % 8;
            if (los == 0)
                bunka = bunka.Opacny();
            else if (los == 1)
                bunka.Re = TZlomek::CreateReal((nahoda() % 2 ? -1.0L : 1.0L) * std::pow(10.0L, exponent(nahoda)));
        }
    return M;
}

} // namespace

TEST(LatexPdflatex, HundredRandomBlocksCompile)
{
    if (!MaNastroj("pdflatex"))
        GTEST_SKIP() << "pdflatex is not installed";
    std::mt19937 nahoda(18);
    std::string dokument = "\\documentclass{article}\n\\usepackage{amsmath}\n\\begin{document}\n";
    for (int i = 0; i < 100; ++i) {
        OddelitCelouCast = i % 2 == 0;
        ImaginarniZnak = i % 3 == 0 ? 'j' : 'i';
        dokument += "% block " + std::to_string(i) + "\n\\[\n" + MaticeNaLatex(NahodnyBlok(nahoda, i)) + "\\]\n";
    }
    OddelitCelouCast = true;
    ImaginarniZnak = 'i';
    dokument += "\\end{document}\n";

    TDocasnaSlozka d;
    ZapisSoubor(d / "bloky.tex", dokument);
    EXPECT_TRUE(Spust(d.Cesta.string(), "pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape bloky.tex",
                      d / "pdflatex.log", 120))
        << dokument.substr(0, 2000);
    EXPECT_TRUE(std::filesystem::exists(d / "bloky.pdf"));
}
