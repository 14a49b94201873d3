// Cofactors, the adjugate and the inverse through it; see Doplnky.h.
#include "algebra/Doplnky.h"

#include "algebra/PresneVstupy.h"
#include "algebra/Rozvoj.h"
#include "matrix/PopisPostupu.h"
#include "matrix/PopisReseni.h"

namespace velorin {

namespace {

std::string Cinitel(const TKomplexniZlomek& k) { return velorin::Cinitel(TZnacky{}, k); }

std::string Indexy(int32_t r, int32_t s) { return DolniIndex(r + 1) + "," + DolniIndex(s + 1); }

std::string Jmeno(const TVelorin& A) { return A.Nazev.empty() ? "A" : A.Nazev; }

} // namespace

TDoplnky SpoctiDoplnky(const TVelorin& A, const TNastaveniVypoctu& nastaveni, const Prubeh& prubeh)
{
    const int32_t n = A.PocetRadku;
    if (n == 0 || A.PocetSloupcu != n)
        throw ENelze(ZpravaDoplnkyJenCtvercova);
    OverPresnouVelorin(A);
    const TBehSNastavenim beh(nastaveni);
    TDoplnky d{TVelorin::Create(n, n, "Minory"), TVelorin::Create(n, n, "Algebraické doplňky"), {},
               TKomplexniZlomek::CreateInt(0)};
    for (int32_t r = 0; r < n; ++r)
        for (int32_t s = 0; s < n; ++s) {
            if (prubeh)
                prubeh(r * n + s);
            TKomplexniZlomek det = TKomplexniZlomek::CreateInt(1);  // of the empty minor of a 1 x 1
            if (n > 1) {
                int32_t h = 0;
                DeterminantAHodnost(Minor(A, r, s), det, h, nullptr, nastaveni);
            }
            d.Minory.Prvky[r][s] = det;
            d.Doplnky.Prvky[r][s] = (r + s) % 2 ? det.Opacny() : det;
        }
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
    return SpoctiDoplnky(A, nastaveni, prubeh).Doplnky;
}

TVelorin Adjungovana(const TVelorin& A, const TNastaveniVypoctu& nastaveni, const Prubeh& prubeh)
{
    return SpoctiDoplnky(A, nastaveni, prubeh).Adjungovana;
}

namespace {

TVelorin Podil(const TDoplnky& d, const TNastaveniVypoctu& nastaveni)
{
    if (d.Determinant.JeNula())
        throw ENelze("Inverzní velorin neexistuje");
    const TBehSNastavenim beh(nastaveni);
    TKomplexniZlomek jedna = TKomplexniZlomek::CreateInt(1);
    TVelorin X = VynasobK(d.Adjungovana, jedna.Deleno(TKomplexniZlomek::CreateCopy(d.Determinant)));
    X.Nazev = "Inverzní velorin";
    return X;
}

} // namespace

TVelorin InverzniPresAdjungovanou(const TVelorin& A, const TNastaveniVypoctu& nastaveni, const Prubeh& prubeh)
{
    return Podil(SpoctiDoplnky(A, nastaveni, prubeh), nastaveni);
}

TZprava ZpravaInverzePresAdjungovanou(const TVelorin& A, const TNastaveniVypoctu& nastaveni, const Prubeh& prubeh)
{
    const TDoplnky d = SpoctiDoplnky(A, nastaveni, prubeh);
    const int32_t n = A.PocetRadku;
    const std::string a = Jmeno(A);
    TZprava z;
    z.Titulek = "Inverzní velorin přes adjungovanou";
    z.Nepresna = PrvniNepresnaBunka(d.Doplnky).has_value() || JeNepresne(d.Determinant);
    z.PridejNadpis("Algebraické doplňky");
    std::string doplnky;
    for (int32_t r = 0; r < n; ++r)
        for (int32_t s = 0; s < n; ++s)
            doplnky += (doplnky.empty() ? "" : "\n") + a + Indexy(r, s) + " = (−1)^(" + std::to_string(r + 1) + "+"
                       + std::to_string(s + 1) + ")·det M" + Indexy(r, s) + " = "
                       + ((r + s) % 2 ? "−1·" + Cinitel(d.Minory.Prvky[r][s]) + " = " : "")
                       + d.Doplnky.Prvky[r][s].NaText();
    z.PridejOdstavec("M" + Indexy(0, 0) + " … M" + Indexy(n - 1, n - 1) + " jsou minory: " + a
                     + " bez i-tého řádku a j-tého sloupce.\n" + doplnky);
    z.PridejVelorin("Algebraické doplňky", d.Doplnky);
    z.PridejVelorin("adj " + a + " (transponované algebraické doplňky)", d.Adjungovana);
    z.PridejNadpis("Determinant");
    std::string rozvoj, hodnoty;
    for (int32_t s = 0; s < n; ++s) {
        rozvoj += (s ? " + " : "") + Cinitel(A.Prvky[0][s]) + "·" + a + Indexy(0, s);
        hodnoty += (s ? " + " : "") + Cinitel(A.Prvky[0][s]) + "·" + Cinitel(d.Doplnky.Prvky[0][s]);
    }
    z.PridejOdstavec("Rozvoj podle 1. řádku:\ndet " + a + " = " + rozvoj + "\n= " + hodnoty + " = "
                     + d.Determinant.NaText());
    z.PridejNadpis("Inverzní velorin");
    if (d.Determinant.JeNula()) {
        z.PridejOdstavec("det " + a + " = 0: velorin je singulární, inverzní velorin neexistuje.");
        return z;
    }
    z.PridejOdstavec(a + "⁻¹ = 1/det " + a + " · adj " + a + " = 1/" + Cinitel(d.Determinant) + " · adj " + a);
    z.PridejVelorin(a + "⁻¹", Podil(d, nastaveni));
    return z;
}

} // namespace velorin
