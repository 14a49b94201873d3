/*
 * Eliminates below the pivots of a matrix of any shape, recording three things side by side: the
 * multipliers in L, the row order in poradi, and each step both in the report and in a replayable
 * log. Every row swap has to reach U, L and poradi together, or P·A = L·U fails. L's diagonal and
 * the matrix P are filled in only after the last swap.
 */
#include "algebra/RozkladLU.h"

#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "algebra/PresneCislo.h"
#include "matrix/PopisReseni.h"

namespace velorin {

namespace {

std::string Radek(int32_t i) { return "ř" + DolniIndex(i + 1); }
std::string RadekLatex(int32_t i) { return "r_{" + std::to_string(i + 1) + "}"; }

// Swaps just the first sloupcu columns: the whole width for U, but only the finished multiplier
// columns for L.
void ProhodRadky(TPresnaMatice& M, int32_t a, int32_t b, int32_t sloupcu)
{
    for (int32_t s = 0; s < sloupcu; ++s)
        std::swap(M(a, s), M(b, s));
}

} // namespace

TRozkladLU RozkladLU(const TVelorin& A, const Prubeh& prubeh)
{
    TPresnaMatice U = TPresnaMatice::ZVelorin(A);
    const int32_t m = U.Radku, n = U.Sloupcu;
    TPresnaMatice L(m, m);
    std::vector<int32_t> poradi(static_cast<size_t>(m));
    std::iota(poradi.begin(), poradi.end(), 0);

    TRozkladLU v;
    auto postup = std::make_shared<TPostup>();
    // Row steps that touch neither the sign flag nor the marks: the log replays the values alone.
    postup->ZacniPruchod(TPruchod::Redukce);
    v.Zprava.Titulek = "Rozklad LU";
    v.Zprava.PridejNadpis("Eliminace");
    int32_t k = 0;
    for (int32_t s = 0; s < n && k < m; ++s) {
        if (prubeh)
            prubeh(s);
        int32_t p = k;
        while (p < m && U(p, s).JeNula())
            ++p;
        // No pivot in this column: k stays, so the next column tries the same row. Hence k can
        // fall behind s, and the multipliers go in column k of L, not in column s.
        if (p == m)
            continue;
        if (p != k) {
            ProhodRadky(U, p, k, n);
            // The multipliers found so far move with their rows.
            ProhodRadky(L, p, k, k);
            // poradi[i] is the row of A now standing at place i. For the rows (1, 1, 1), (2, 2,
            // 5), (3, 4, 4) column 0 leaves the multipliers 2 and 3; column 1 then swaps the last
            // two rows, so L holds 3 above 2 and poradi is 0, 2, 1.
            std::swap(poradi[static_cast<size_t>(p)], poradi[static_cast<size_t>(k)]);
            postup->push_back({.Druh = TKrok::Prohozeni, .Radek = k + 1, .Zdroj = p + 1});
            v.Zprava.PridejOdstavec("Výměna řádků " + Radek(k) + " ↔ " + Radek(p),
                                    "Výměna řádků $" + RadekLatex(k) + " \\leftrightarrow " + RadekLatex(p) + "$");
        }
        for (int32_t r = k + 1; r < m; ++r) {
            if (U(r, s).JeNula())
                continue;
            // Computed before the loop, whose first pass turns U(r, s) into 0.
            const TPresneCislo l = U(r, s) / U(k, s);
            for (int32_t j = s; j < n; ++j)
                if (!U(k, j).JeNula())
                    U(r, j).OdectiSoucin(l, U(k, j));
            v.Zprava.PridejOdstavec(
                Radek(r) + " − (" + l.Text() + ")·" + Radek(k) + " → " + Radek(r) + ",  l" + DolniIndex(r + 1)
                    + "," + DolniIndex(k + 1) + " = " + l.Text(),
                "$" + RadekLatex(r) + " - \\left(" + l.Latex() + "\\right) " + RadekLatex(k) + " \\to " + RadekLatex(r)
                    + ",\\quad l_{" + std::to_string(r + 1) + "," + std::to_string(k + 1) + "} = " + l.Latex() + "$");
            // The log adds a multiple of the source row while the elimination subtracts one, hence
            // −l; its rows and columns count from 1.
            postup->push_back({.Druh = TKrok::Pricteni, .Radek = r + 1, .Zdroj = k + 1, .K = (-l).NaBunku(),
                               .Sloupec = s + 1});
            L(r, k) = l;
        }
        ++k;
    }
    // One part means that only the heading was written, so no swap or row step took place.
    if (v.Zprava.Casti.size() == 1)
        v.Zprava.PridejOdstavec("Není co eliminovat: velorin je již v odstupňovaném tvaru.");
    for (int32_t i = 0; i < m; ++i)
        L(i, i) = TPresneCislo(1);
    TPresnaMatice P(m, m);
    // A 1 in column poradi[i] makes row i of P·A the row poradi[i] of A.
    for (int32_t i = 0; i < m; ++i)
        P(i, poradi[static_cast<size_t>(i)]) = TPresneCislo(1);

    v.P = P.NaVelorin("P");
    v.L = L.NaVelorin("L");
    v.U = U.NaVelorin("U");
    v.Zprava.PridejNadpis("Výsledek: P·A = L·U");
    v.Zprava.PridejVelorin("P (permutační)", v.P);
    v.Zprava.PridejVelorin("L (dolní trojúhelníková s jedničkami na diagonále)", v.L);
    v.Zprava.PridejVelorin("U (odstupňovaný tvar)", v.U);
    v.Postup = postup;
    // Attaches the log to the part added last, which must be U, the matrix the steps lead to.
    // v.Postup is set before this line because the move empties postup.
    v.Zprava.Casti.back().Postup = std::move(postup);
    v.Zprava.Casti.back().ZdrojPostupu = TVelorin::CreateCopy(A, A.Nazev);
    return v;
}

} // namespace velorin
