// Cofactors, the adjugate and the inverse through it; see Doplnky.h.
#include "algebra/Doplnky.h"

#include "algebra/PresneVstupy.h"
#include "algebra/Rozvoj.h"
#include "algebra/Vzorec.h"

namespace velorin {

namespace {

std::string Jmeno(const TVelorin& A) { return A.Nazev.empty() ? "A" : A.Nazev; }

} // namespace

// The cofactors are found first, by one of three ways chosen by rank; the minors, the determinant
// and the adjugate are then all derived from them, so those steps are the same for every rank.
TDoplnky SpoctiDoplnky(const TVelorin& A, const TNastaveniVypoctu& volby, const Prubeh& prubeh)
{
    const TNastaveniVypoctu nastaveni = PresneVypocty(volby);
    const int32_t n = A.PocetRadku;
    if (n == 0 || A.PocetSloupcu != n)
        throw ENelze(ZpravaDoplnkyJenCtvercova);
    OverPresnouVelorin(A);
    const TBehSNastavenim beh(nastaveni);
    // Below rank n − 1 neither branch further down writes a cell, so the zero cofactors are the
    // cells these matrices were created with.
    TDoplnky d{TVelorin::Create(n, n, "Minory"), TVelorin::Create(n, n, "Algebraické doplňky"), {},
               TKomplexniZlomek::CreateInt(0)};
    // Every minor is not needed one by one: a regular A has adj A = det A · A⁻¹ (one inversion instead of
    // n² determinants), and below rank n − 1 every minor of order n − 1 is 0. Only rank n − 1 takes them all.
    TKomplexniZlomek det;
    int32_t h = 0;
    // A 1 x 1 matrix skips this, so det and h mean nothing for it; the branches below test n
    // before they rely on h.
    if (n > 1)
        DeterminantAHodnost(A, det, h, nullptr, nastaveni);
    if (n > 1 && h == n) {
        // The adjugate is the transpose of the cofactors, hence the swapped indices below. For
        // rows (1, 2) and (3, 4), det = −2 and adj has rows (4, −2) and (−3, 1), so the cofactor
        // at row 1, column 2 is adj's cell at row 2, column 1, that is −3.
        const TVelorin adj = VynasobK(Inverzni(A, prubeh, nullptr, nastaveni), det);
        for (int32_t r = 0; r < n; ++r)
            for (int32_t s = 0; s < n; ++s)
                d.Doplnky.Prvky[r][s] = adj.Prvky[s][r];
    } else if (n == 1 || h == n - 1) {
        for (int32_t r = 0; r < n; ++r)
            for (int32_t s = 0; s < n; ++s) {
                // The row is reported for every cell, so each r comes n times in a row.
                if (prubeh)
                    prubeh(r);
                // With this 1 the adjugate of (5) is (1), and the inverse comes out as 1/5.
                TKomplexniZlomek m = TKomplexniZlomek::CreateInt(1);  // of the empty minor of a 1 x 1
                // h is overwritten with the rank of the minor. That does no harm, as the branch
                // has already been chosen and h is not read again.
                if (n > 1)
                    DeterminantAHodnost(Minor(A, r, s), m, h, nullptr, nastaveni);
                // Indices from 0 give the same sign as indices from 1, because the two shifts add
                // 2 to the sum.
                d.Doplnky.Prvky[r][s] = (r + s) % 2 ? m.Opacny() : m;
            }
    }
    // Applying the sign a second time cancels it, which gives back the bare minors whichever
    // branch filled the cofactors.
    for (int32_t r = 0; r < n; ++r)
        for (int32_t s = 0; s < n; ++s)
            d.Minory.Prvky[r][s] = (r + s) % 2 ? d.Doplnky.Prvky[r][s].Opacny() : d.Doplnky.Prvky[r][s];
    // The determinant is expanded along the first row instead of taken from det, which is not
    // computed for n = 1. For rows (1, 2) and (3, 4) it is 1·4 + 2·(−3) = −2.
    for (int32_t s = 0; s < n; ++s) {
        TKomplexniZlomek a = A.Prvky[0][s];
        d.Determinant = d.Determinant.Plus(a.Krat(TKomplexniZlomek::CreateCopy(d.Doplnky.Prvky[0][s])));
    }
    d.Adjungovana = Transponovana(d.Doplnky);
    d.Adjungovana.Nazev = "Adjungovaná velorin";
    return d;
}

TVelorin AlgebraickeDoplnky(const TVelorin& A, const TNastaveniVypoctu& nastaveni, const Prubeh& prubeh)
{
    // The whole set is computed for this one part; a caller that needs several parts should call
    // SpoctiDoplnky once.
    return SpoctiDoplnky(A, nastaveni, prubeh).Doplnky;
}

TVelorin Adjungovana(const TVelorin& A, const TNastaveniVypoctu& nastaveni, const Prubeh& prubeh)
{
    return SpoctiDoplnky(A, nastaveni, prubeh).Adjungovana;
}

namespace {

// adj A / det A, det A not 0.
TVelorin Podil(const TDoplnky& d, const TNastaveniVypoctu& volby)
{
    const TNastaveniVypoctu nastaveni = PresneVypocty(volby);
    // The run opened inside SpoctiDoplnky ended when that returned, so the division here opens its
    // own.
    const TBehSNastavenim beh(nastaveni);
    TKomplexniZlomek jedna = TKomplexniZlomek::CreateInt(1);
    // A single division, then one multiplication per cell. The adjugate with rows (4, −2) and (−3,
    // 1) times −1/2 gives rows (−2, 1) and (3/2, −1/2).
    TVelorin X = VynasobK(d.Adjungovana, jedna.Deleno(TKomplexniZlomek::CreateCopy(d.Determinant)));
    X.Nazev = "Inverzní velorin";
    return X;
}

} // namespace

namespace {

std::string Doplnky(const TVelorin& A, const TDoplnky& d, const TVzorec& v)
{
    const int32_t n = A.PocetRadku;
    const std::string a = v.Jmeno(Jmeno(A));
    std::vector<std::string> radky{v.Index("M", 1, 1) + v.Tri() + v.Index("M", n, n) + v.Slova(" jsou minory: ") + a
                                   + v.Slova(" bez i-tého řádku a j-tého sloupce.")};
    // Where the sign is negative, a middle step shows the factor: a minor of 3 at row 1, column 2
    // ends in −1·3 = −3. At even positions the line goes straight to the value.
    for (int32_t r = 0; r < n; ++r)
        for (int32_t s = 0; s < n; ++s)
            radky.push_back(v.Index(a, r + 1, s + 1) + " = " + v.Znamenko(r + 1, s + 1) + v.Krat()
                            + v.Det(v.Index("M", r + 1, s + 1)) + " = "
                            + ((r + s) % 2 ? (v.Latex ? "-1" : "−1") + std::string(v.Krat())
                                                 + v.Cinitel(d.Minory.Prvky[r][s]) + " = "
                                           : "")
                            + v.Cislo(d.Doplnky.Prvky[r][s]));
    return v.Radky(radky);
}

// Writes the same first-row expansion twice, once with the cofactors as symbols and once with
// their values, matching the way d.Determinant was summed.
std::string Determinant(const TVelorin& A, const TDoplnky& d, const TVzorec& v)
{
    std::string rozvoj, hodnoty;
    for (int32_t s = 0; s < A.PocetSloupcu; ++s) {
        rozvoj += (s ? " + " : "") + v.Cinitel(A.Prvky[0][s]) + v.Krat() + v.Index(v.Jmeno(Jmeno(A)), 1, s + 1);
        hodnoty += (s ? " + " : "") + v.Cinitel(A.Prvky[0][s]) + v.Krat() + v.Cinitel(d.Doplnky.Prvky[0][s]);
    }
    return v.Radky({v.Slova("Rozvoj podle 1. řádku:"), v.Det(v.Jmeno(Jmeno(A))) + " = " + rozvoj,
                    "= " + hodnoty + " = " + v.Cislo(d.Determinant)});
}

// Needs a determinant other than 0, as it is written in the denominator.
std::string Vzorec(const TVelorin& A, const TDoplnky& d, const TVzorec& v)
{
    const std::string a = v.Jmeno(Jmeno(A));
    const std::string adj = (v.Latex ? "\\operatorname{adj} " : "adj ") + a;
    const std::string jedna = v.Latex ? "\\frac{1}{" + v.Det(a) + "}" : "1/" + v.Det(a);
    const std::string cislo = v.Latex ? "\\frac{1}{" + v.Cislo(d.Determinant) + "}" : "1/" + v.Cinitel(d.Determinant);
    return v.Radky({v.Inverzni(a) + " = " + jedna + v.Krat() + adj + " = " + cislo + v.Krat() + adj});
}

} // namespace

TZprava ZpravaInverzePresAdjungovanou(const TVelorin& A, const TNastaveniVypoctu& volby, const Prubeh& prubeh)
{
    const TNastaveniVypoctu nastaveni = PresneVypocty(volby);
    const TDoplnky d = SpoctiDoplnky(A, nastaveni, prubeh);
    const std::string a = Jmeno(A);
    const int32_t n = A.PocetRadku;
    TZprava z;
    z.Titulek = "Inverzní velorin přes adjungovanou";
    // The minors and the adjugate hold the same values up to sign and place, so testing the
    // cofactors covers them too.
    z.Nepresna = PrvniNepresnaBunka(d.Doplnky).has_value() || JeNepresne(d.Determinant);
    z.PridejNadpis("Algebraické doplňky");
    z.PridejVelorin("Minory (det M₁,₁ … det M" + kText.Index("", n, n) + ")", d.Minory,
                    "Minory ($\\det M_{1,1}" + std::string(kLatex.Tri()) + "\\det M" + kLatex.Index("", n, n) + "$)");
    z.PridejOdstavec(Doplnky(A, d, kText), Doplnky(A, d, kLatex));
    z.PridejVelorin("Algebraické doplňky", d.Doplnky);
    z.PridejVelorin("adj " + a + " (transponované algebraické doplňky)", d.Adjungovana,
                    "$\\operatorname{adj} " + kLatex.Jmeno(a) + "$ (transponované algebraické doplňky)");
    z.PridejNadpis("Determinant");
    z.PridejOdstavec(Determinant(A, d, kText), Determinant(A, d, kLatex));
    z.PridejNadpis("Inverzní velorin");
    // The cofactors and the determinant are already in the report and stay there; returning now
    // also keeps Podil from dividing by 0.
    if (d.Determinant.JeNula()) {
        z.PridejOdstavec("det " + a + " = 0: velorin je singulární, inverzní velorin neexistuje.",
                         "$\\det " + kLatex.Jmeno(a) + " = 0$: velorin je singulární, inverzní velorin neexistuje.");
        return z;
    }
    z.PridejOdstavec(Vzorec(A, d, kText), Vzorec(A, d, kLatex));
    z.PridejVelorin(kText.Inverzni(a), Podil(d, nastaveni), "$" + kLatex.Inverzni(kLatex.Jmeno(a)) + "$");
    return z;
}

} // namespace velorin
