// Cramer's rule; see Cramer.h.
#include "algebra/Cramer.h"

#include "algebra/PresneVstupy.h"
#include "algebra/Vzorec.h"
#include "matrix/PopisReseni.h"
#include "matrix/Reseni.h"

namespace velorin {

namespace {

// The elimination yields the rank along with the determinant; h only receives it and is dropped.
TKomplexniZlomek Determinant(const TVelorin& M, const TNastaveniVypoctu& nastaveni)
{
    TKomplexniZlomek d;
    int32_t h = 0;
    DeterminantAHodnost(M, d, h, nullptr, nastaveni);
    return d;
}

} // namespace

// One elimination for det A and one for each unknown, so n + 1 of them at most. Every A_j is built
// before the singular case is decided, so Matice is filled even when the rule does not apply.
TCramer SpoctiCramer(const TVelorin& S, const TNastaveniVypoctu& volby, const Prubeh& prubeh)
{
    const TNastaveniVypoctu nastaveni = PresneVypocty(volby);
    const int32_t n = S.PocetRadku;
    // n = 0 needs its own test, because a 0 x 1 matrix would satisfy the n + 1 condition.
    if (n == 0 || S.PocetSloupcu != n + 1)
        throw ENelze(ZpravaCramerTvar);
    OverPresnouVelorin(S);
    const TBehSNastavenim beh(nastaveni);
    TCramer c;
    if (prubeh)
        prubeh(0);
    TVelorin A = S.Vyrizni(0, 0, n, n);
    A.Nazev = "A";
    c.Determinant = Determinant(A, nastaveni);
    for (int32_t j = 0; j < n; ++j) {
        // Each A_j starts from a full copy of A, so only column j has to be overwritten, with
        // column n of S, the right-hand side. The name counts from 1: j = 0 gives A₁.
        TVelorin Aj = TVelorin::CreateCopy(A, "A" + DolniIndex(j + 1));
        for (int32_t r = 0; r < n; ++r)
            Aj.Prvky[r][j] = S.Prvky[r][n];
        c.Matice.push_back(std::move(Aj));
    }
    // Determinanty and Reseni stay empty here, so a caller must test Determinant before it reads
    // either of them.
    if (c.Determinant.JeNula())
        return c;
    c.Reseni = TVelorin::Create(n, 1, "Řešení");
    for (int32_t j = 0; j < n; ++j) {
        // Step 0 was det A, so the unknowns report 1 … n; for n = 3 the calls are 0, 1, 2, 3.
        if (prubeh)
            prubeh(j + 1);
        c.Determinanty.push_back(Determinant(c.Matice[size_t(j)], nastaveni));
        // Both operands are copies: Determinanty keeps det A_j for the report, and det A is needed
        // again for the next unknown. With det A = 2 and det A₁ = 6, x₁ = 3.
        TKomplexniZlomek dj = c.Determinanty.back();
        c.Reseni.Prvky[j][0] = dj.Deleno(TKomplexniZlomek::CreateCopy(c.Determinant));
    }
    return c;
}

TVelorin Cramer(const TVelorin& S, const TNastaveniVypoctu& nastaveni, const Prubeh& prubeh)
{
    TCramer c = SpoctiCramer(S, nastaveni, prubeh);
    if (c.Determinant.JeNula())
        throw ENelze(ZpravaCramerSingularni);
    // Reseni is a member of c, not a local of its own, so without the move it would be copied on
    // return.
    return std::move(c.Reseni);
}

namespace {

// x = x₀ + t₁·v₁ + … with the free unknowns, for the solution set that Cramer's rule does not give.
std::string Mnozina(const TReseni& r, const TVzorec& v)
{
    std::vector<std::string> radky;
    if (r.Druh == TDruhReseni::Zadne)
        return v.Radky({v.Slova("Soustava nemá řešení: " + std::to_string(r.Rozpor)
                                + ". rovnice je ve sporu s předchozími.")});
    std::string x = "x = " + v.Index("x", 0);
    std::string volne;
    // k is shifted by one to number the parameters, while r.Volne[k] goes into the index as it
    // stands. A single free unknown 2 gives x = x₀ + t₁·v₁ and the line x₂ = t₁.
    for (size_t k = 0; k < r.Volne.size(); ++k) {
        const int32_t t = int32_t(k) + 1;
        x += " + " + v.Index("t", t) + v.Krat() + v.Index("v", t);
        volne += (k ? ", " : "") + v.Index("x", r.Volne[k]) + " = " + v.Index("t", t);
    }
    radky.push_back(x);
    if (!volne.empty())
        radky.push_back(v.Slova("volné neznámé: ") + volne);
    return v.Radky(radky);
}

// Callable only when det A is not 0, since it reads Determinanty and Reseni. The braces of \frac
// delimit the two numbers, so LaTeX takes them through Cislo, while the one-line form with a slash
// passes them through Cinitel.
std::string Podil(const TCramer& c, int32_t j, const TVzorec& v)
{
    const std::string aj = v.Index("A", j + 1);
    const std::string zlomek = v.Latex ? "\\frac{" + v.Det(aj) + "}{\\det A}" : v.Det(aj) + " / det A";
    const std::string cisla = v.Latex ? "\\frac{" + v.Cislo(c.Determinanty[size_t(j)]) + "}{" + v.Cislo(c.Determinant) + "}"
                                      : v.Cinitel(c.Determinanty[size_t(j)]) + " / " + v.Cinitel(c.Determinant);
    return v.Index("x", j + 1) + " = " + zlomek + " = " + cisla + " = " + v.Cislo(c.Reseni.Prvky[j][0]);
}

} // namespace

TZprava ZpravaCramera(const TVelorin& S, const TNastaveniVypoctu& volby, const Prubeh& prubeh)
{
    const TNastaveniVypoctu nastaveni = PresneVypocty(volby);
    // SpoctiCramer and not Cramer, which throws for det A = 0, a case this report has to explain.
    const TCramer c = SpoctiCramer(S, nastaveni, prubeh);
    const int32_t n = S.PocetRadku;
    TZprava z;
    z.Titulek = "Cramerovo pravidlo";
    z.Nepresna = JeNepresne(c.Determinant) || PrvniNepresnaBunka(c.Reseni).has_value();
    z.PridejVelorin("A (velorin soustavy)", S.Vyrizni(0, 0, n, n).NastavNazev("A"));
    z.PridejOdstavec("det A = " + kText.Cislo(c.Determinant), "$\\det A = " + kLatex.Cislo(c.Determinant) + "$");
    if (c.Determinant.JeNula()) {
        z.PridejOdstavec("Determinant soustavy je 0: soustava nemá jediné řešení, Cramerovo pravidlo nelze použít.");
        // The general solver gets the whole of S, right-hand side included, because det A = 0
        // alone does not tell a contradiction from infinitely many solutions.
        const TReseni r = ResitSoustavu(S, {}, nullptr, nastaveni);
        // In this branch c.Reseni is empty, so the flag has rested on det A alone until now.
        z.Nepresna = z.Nepresna || r.Nepresna;
        z.PridejNadpis("Řešení soustavy");
        z.PridejOdstavec(PopisReseni(r).Druh);
        z.PridejOdstavec(Mnozina(r, kText), Mnozina(r, kLatex));
        if (r.Druh != TDruhReseni::Zadne)
            z.PridejVelorin("x₀", r.Partikularni, "$x_{0}$");
        if (r.Druh == TDruhReseni::Nekonecne)
            z.PridejVelorin("v₁" + std::string(kText.Tri()) + "v" + DolniIndex(r.Baze.PocetSloupcu), r.Baze,
                            "$v_{1}" + std::string(kLatex.Tri()) + "v_{" + std::to_string(r.Baze.PocetSloupcu) + "}$");
        return z;
    }
    std::vector<std::string> text, latex;
    for (int32_t j = 0; j < n; ++j) {
        const std::string aj = kText.Index("A", j + 1), ajLatex = kLatex.Index("A", j + 1);
        const std::string popis = " (" + std::to_string(j + 1) + ". sloupec nahrazen pravou stranou)";
        z.PridejVelorin(aj + popis, c.Matice[size_t(j)], "$" + ajLatex + "$" + popis);
        z.PridejOdstavec(kText.Det(aj) + " = " + kText.Cislo(c.Determinanty[size_t(j)]),
                         "$" + kLatex.Det(ajLatex) + " = " + kLatex.Cislo(c.Determinanty[size_t(j)]) + "$");
        // The quotients are collected in both notations and printed together under the last
        // heading, after all the matrices A_j.
        text.push_back(Podil(c, j, kText));
        latex.push_back(Podil(c, j, kLatex));
    }
    z.PridejNadpis("Řešení");
    z.PridejOdstavec(kText.Radky(text), kLatex.Radky(latex));
    z.PridejVelorin("x", c.Reseni);
    return z;
}

} // namespace velorin
