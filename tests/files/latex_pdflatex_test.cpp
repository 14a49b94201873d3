// The LaTeX of random blocks compiles, pasted inside \[ … \] as it is: every kind of cell, both
// whole-part settings, two symbols, systems and matrices wider than pmatrix takes. So do the workings of
// random eliminations: every form, [A | I] of the inverse, systems, the determinant line; and the
// spectrum's worked answers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "algebra/Cramer.h"
#include "algebra/Doplnky.h"
#include "algebra/MaticovaRovnice.h"
#include "algebra/PopisRozvoje.h"
#include "algebra/ZpravaSpektra.h"
#include "files/ExportPostupu.h"
#include "files/ExportZpravy.h"
#include "files/Nastroje.h"
#include "files/PomocneSoubory.h"
#include "files/Schranka.h"
#include "matrix/Matice.h"
#include "matrix/Nahodne.h"

using namespace velorin;
using velorin::test::MaNastroj;
using velorin::test::Spust;
using velorin::test::TDocasnaSlozka;
using velorin::test::ZapisSoubor;

namespace {

// A random block: a fill of a random kind, some cells negated, some made reals of any magnitude, and
// now and then the inverse of the block (fractions with long denominators).
TVelorin NahodnyBlok(std::mt19937& nahoda, int poradi, int nejvic = 12, bool ctvercovy = false)
{
    std::uniform_int_distribution<int> velikost(1, nejvic);
    const bool soustava = !ctvercovy && poradi % 4 == 0;
    const int radku = velikost(nahoda);
    TVelorin M = TVelorin::Create(radku, soustava ? radku + 1 : ctvercovy ? radku : velikost(nahoda), "M");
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

// Compiles `dokument` in a folder of its own.
::testing::AssertionResult Preloz(const std::string& dokument)
{
    TDocasnaSlozka d;
    ZapisSoubor(d / "dokument.tex", dokument);
    auto vysledek = Spust(d.Cesta.string(), "pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape dokument.tex",
                          d / "pdflatex.log", 120);
    if (vysledek && !std::filesystem::exists(d / "dokument.pdf"))
        return ::testing::AssertionFailure() << "no PDF";
    return vysledek;
}

// The working of a random elimination on a random block, as the step window exports it; counts the
// systems and the inverses among them.
std::string NahodnyPostup(std::mt19937& nahoda, int poradi, int& soustav, int& inverznich)
{
    const int operace = poradi % 5;
    const TVelorin A = NahodnyBlok(nahoda, poradi, 5, operace == 4);
    TPostup p;
    TZadaniExportu z{"Postup " + std::to_string(poradi), {}, 0, A.Nazev};
    const bool jednicky = nahoda() % 2, cela = !jednicky && nahoda() % 2;
    TVelorin zdroj = A;
    soustav += A.JeSoustava;
    if (operace == 4) {
        ++inverznich;
        // [A | I], the bar before I.
        try {
            Inverzni(A, {}, &p);
        } catch (const Exception&) {
        }
        zdroj = SeJednotkovou(A);
        z.PredCarou = A.PocetRadku;
    } else {
        TVelorin U = operace == 1 ? DolniTrojuhelnikova(A, jednicky, cela, true, {}, &p)
                                  : HorniTrojuhelnikova(A, jednicky, cela, true, {}, &p);
        if (operace >= 2)
            DolniTrojuhelnikova(U, operace == 2, cela, true, {}, &p);
    }
    if (A.PocetRadku == A.PocetSloupcu && !A.JeSoustava)
        z.Determinant = A.PocetRadku;
    z.Radky = CelyPostup(p);
    // Now and then the selected steps only.
    if (poradi % 7 == 3 && z.Radky.size() > 2)
        z.Radky.erase(z.Radky.begin(), z.Radky.begin() + 2);
    return ExportujPostup(zdroj, p, z, TFormatPostupu::Latex);
}

} // namespace

TEST(LatexPdflatex, HundredRandomLogsCompile)
{
    if (!MaNastroj("pdflatex"))
        GTEST_SKIP() << "pdflatex is not installed";
    std::mt19937 nahoda(27);
    // One document: each working's preamble once, its body after the others'.
    std::string preambule, telo;
    int soustav = 0, inverznich = 0;
    for (int i = 0; i < 100; ++i) {
        OddelitCelouCast = i % 2 == 0;
        ImaginarniZnak = i % 3 == 0 ? 'j' : 'i';
        const std::string tex = NahodnyPostup(nahoda, i, soustav, inverznich);
        // [A | I] with its bar, and no bar at either edge.
        if (i % 5 == 4)
            EXPECT_NE(tex.find("c|c"), std::string::npos) << i;
        EXPECT_TRUE(tex.find("{|") == std::string::npos && tex.find("|}") == std::string::npos) << i;
        ASSERT_TRUE(tex.ends_with("\\end{document}")) << i;
        const size_t zacatek = tex.find("\\begin{document}\n");
        ASSERT_NE(zacatek, std::string::npos);
        if (preambule.empty())
            preambule = tex.substr(0, zacatek);
        ASSERT_EQ(tex.substr(0, zacatek), preambule) << i;
        telo += "% working " + std::to_string(i) + "\n" + tex.substr(zacatek + 17, tex.size() - zacatek - 17 - 14) + "\n";
    }
    OddelitCelouCast = true;
    ImaginarniZnak = 'i';
    EXPECT_GE(soustav, 15);
    EXPECT_EQ(inverznich, 20);
    const std::string dokument = preambule + "\\begin{document}\n" + telo + "\\end{document}\n";
    EXPECT_TRUE(Preloz(dokument)) << dokument.substr(0, 3000);
}

TEST(LatexPdflatex, HundredRandomBlocksCompile)
{
    if (!MaNastroj("pdflatex"))
        GTEST_SKIP() << "pdflatex is not installed";
    std::mt19937 nahoda(18);
    std::string dokument = "\\documentclass{article}\n\\usepackage{amsmath}\n\\begin{document}\n";
    for (int i = 0; i < 100; ++i) {
        OddelitCelouCast = i % 2 == 0;
        ImaginarniZnak = i % 3 == 0 ? 'j' : 'i';
        dokument += "% block " + std::to_string(i) + "\n\\[\n" + MaticeNaLatex(NahodnyBlok(nahoda, i)) + "\n\\]\n";
    }
    OddelitCelouCast = true;
    ImaginarniZnak = 'i';
    dokument += "\\end{document}\n";

    EXPECT_TRUE(Preloz(dokument)) << dokument.substr(0, 2000);
}

TEST(LatexPdflatex, WorkedAnswerCompiles)
{
    if (!MaNastroj("pdflatex"))
        GTEST_SKIP() << "pdflatex is not installed";
    std::mt19937 nahoda(31);
    TZprava z;
    z.PridejNadpis("Vlastní čísla a vektory: 100 % & #1");
    z.PridejOdstavec("p(λ) = λ² − 5λ + 6 = (λ − 2)(λ − 3)", "$p(\\lambda) = \\lambda^2 - 5\\lambda + 6 = (\\lambda - 2)(\\lambda - 3)$");
    z.PridejOdstavec("text bez vzorce_s podtržítkem ~ a $");
    for (int i = 0; i < 6; ++i)
        z.PridejVelorin("Velorin " + std::to_string(i), NahodnyBlok(nahoda, i), i % 2 ? "$P_{" + std::to_string(i) + "}$" : "");
    const std::string tex = ExportujZpravu(z, "Spektrum – A", TFormatPostupu::Latex);
    EXPECT_TRUE(Preloz(tex + "\n")) << tex.substr(0, 2000);
}

// The worked answers of the determinant tools and the matrix equations, every formula in their own LaTeX:
// fractions, complex cells, a source whose name LaTeX reserves characters of, the singular cases.
TEST(LatexPdflatex, DeterminantAnswersCompile)
{
    if (!MaNastroj("pdflatex"))
        GTEST_SKIP() << "pdflatex is not installed";
    std::mt19937 nahoda(17);
    TZprava vse;
    auto pridej = [&vse](const TZprava& z) { vse.Casti.insert(vse.Casti.end(), z.Casti.begin(), z.Casti.end()); };
    for (const auto druh : {TDruhNahody::Zlomky, TDruhNahody::Komplex}) {
        TVelorin A = TVelorin::Create(4, 4, "A_1 & #");
        VyplnNahodne(A, nahoda, 9, druh);
        A.Prvky[1][2] = TKomplexniZlomek::CreateInt(0);
        pridej(ZpravaRozvoje(A));
        pridej(ZpravaRozvoje(Minor(A, 0, 0), {TZpusobRozvoje::Sarrus}));
        pridej(ZpravaInverzePresAdjungovanou(A));
        TVelorin S = TVelorin::Create(3, 4, "S");
        VyplnSoustavu(S, nahoda, 9, druh);
        pridej(ZpravaCramera(S));
        pridej(ZpravaMaticoveRovnice(A, A.Vyrizni(0, 0, 4, 2), false));
    }
    const TVelorin singularni = test::Soustava({{"1", "2", "3"}, {"2", "4", "6"}});
    pridej(ZpravaCramera(singularni));
    pridej(ZpravaInverzePresAdjungovanou(singularni.Vyrizni(0, 0, 2, 2)));
    const TVelorin A = singularni.Vyrizni(0, 0, 2, 2);
    pridej(ZpravaMaticoveRovnice(A, singularni.Vyrizni(2, 0, 1, 2), true));
    pridej(ZpravaMaticoveRovnice(A, test::Matice({{"1"}, {"1"}}), true));
    const std::string tex = ExportujZpravu(vse, "Determinanty – A", TFormatPostupu::Latex);
    EXPECT_TRUE(Preloz(tex + "\n")) << tex.substr(0, 3000);
}

// The spectrum's answers with their working, every part's LaTeX in one document: the determinant's working
// of each size, exact, quadratic and approximate eigenvalues, complex ones, the Jordan chains and the checks.
TEST(LatexPdflatex, SpectrumAnswersCompile)
{
    if (!MaNastroj("pdflatex"))
        GTEST_SKIP() << "pdflatex is not installed";
    const std::vector<std::vector<std::vector<const char*>>> matice = {
        {{"3", "1", "0"}, {"-1", "1", "0"}, {"2", "1", "2"}},
        {{"1", "1"}, {"1", "0"}},
        {{"0", "0", "1"}, {"1", "0", "1"}, {"0", "1", "0"}},
        {{"0", "i", "0"}, {"1", "0", "0"}, {"0", "0", "2"}},
        {{"0", "1", "0", "0"}, {"0", "0", "0", "0"}, {"1", "0", "2", "0"}, {"0", "0", "1", "-1/2"}},
        {{"1", "2", "0", "0", "0", "1"}, {"0", "1", "0", "0", "0", "0"}, {"0", "0", "2", "1", "0", "0"},
         {"0", "0", "0", "2", "0", "0"}, {"0", "0", "0", "0", "3", "0"}, {"0", "0", "0", "0", "0", "1+i"}},
    };
    TZprava vse;
    for (const auto& radky : matice) {
        TVelorin A = TVelorin::Create(static_cast<int32_t>(radky.size()), static_cast<int32_t>(radky.size()), "A");
        for (size_t r = 0; r < radky.size(); ++r)
            for (size_t s = 0; s < radky.size(); ++s)
                A.Prvky[r][s] = TKomplexniZlomek::CreateText(radky[r][s]);
        for (TZprava (*f)(const TVelorin&, bool, const Prubeh&) :
             {ZpravaPolynomu, ZpravaVlastnichCisel, ZpravaJordanovaTvaru, ZpravaMinimalnihoPolynomu}) {
            TZprava z = f(A, true, {});
            vse.Casti.insert(vse.Casti.end(), z.Casti.begin(), z.Casti.end());
        }
    }
    const std::string tex = ExportujZpravu(vse, "Spektrum – A", TFormatPostupu::Latex);
    EXPECT_TRUE(Preloz(tex + "\n")) << tex.substr(0, 3000);
}
