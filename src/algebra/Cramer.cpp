// Cramer's rule; see Cramer.h.
#include "algebra/Cramer.h"

#include "algebra/PresneVstupy.h"
#include "matrix/PopisPostupu.h"
#include "matrix/PopisReseni.h"
#include "matrix/Reseni.h"

namespace velorin {

namespace {

TKomplexniZlomek Determinant(const TVelorin& M, const TNastaveniVypoctu& nastaveni)
{
    TKomplexniZlomek d;
    int32_t h = 0;
    DeterminantAHodnost(M, d, h, nullptr, nastaveni);
    return d;
}

} // namespace

TCramer SpoctiCramer(const TVelorin& S, const TNastaveniVypoctu& nastaveni, const Prubeh& prubeh)
{
    const int32_t n = S.PocetRadku;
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
        TVelorin Aj = TVelorin::CreateCopy(A, "A" + DolniIndex(j + 1));
        for (int32_t r = 0; r < n; ++r)
            Aj.Prvky[r][j] = S.Prvky[r][n];
        c.Matice.push_back(std::move(Aj));
    }
    if (c.Determinant.JeNula())
        return c;
    c.Reseni = TVelorin::Create(n, 1, "Řešení");
    for (int32_t j = 0; j < n; ++j) {
        if (prubeh)
            prubeh(j + 1);
        c.Determinanty.push_back(Determinant(c.Matice[size_t(j)], nastaveni));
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
    return std::move(c.Reseni);
}

TZprava ZpravaCramera(const TVelorin& S, const TNastaveniVypoctu& nastaveni, const Prubeh& prubeh)
{
    const TCramer c = SpoctiCramer(S, nastaveni, prubeh);
    const int32_t n = S.PocetRadku;
    TZprava z;
    z.Titulek = "Cramerovo pravidlo";
    z.Nepresna = JeNepresne(c.Determinant) || PrvniNepresnaBunka(c.Reseni).has_value();
    z.PridejVelorin("A (velorin soustavy)", S.Vyrizni(0, 0, n, n).NastavNazev("A"));
    z.PridejOdstavec("det A = " + c.Determinant.NaText());
    if (c.Determinant.JeNula()) {
        z.PridejOdstavec("Determinant soustavy je 0: soustava nemá jediné řešení, Cramerovo pravidlo nelze použít.");
        const TReseni r = ResitSoustavu(S, {}, nullptr, nastaveni);
        z.Nepresna = z.Nepresna || r.Nepresna;
        const TPopisReseni popis = PopisReseni(r);
        z.PridejNadpis("Řešení soustavy");
        std::string t = popis.Druh;
        for (const std::string* radek : {&popis.Vzorec, &popis.Parametry})
            if (!radek->empty())
                t += "\n" + *radek;
        z.PridejOdstavec(t);
        if (r.Druh != TDruhReseni::Zadne)
            z.PridejVelorin("x₀", r.Partikularni);
        if (r.Baze.PocetSloupcu > 0)
            z.PridejVelorin(r.Druh == TDruhReseni::Zadne ? "Báze řešení soustavy s nulovou pravou stranou"
                                                          : "v₁ … v" + DolniIndex(r.Baze.PocetSloupcu),
                            r.Baze);
        return z;
    }
    std::string reseni;
    for (int32_t j = 0; j < n; ++j) {
        const std::string aj = "A" + DolniIndex(j + 1);
        z.PridejVelorin(aj + " (" + std::to_string(j + 1) + ". sloupec nahrazen pravou stranou)", c.Matice[size_t(j)]);
        z.PridejOdstavec("det " + aj + " = " + c.Determinanty[size_t(j)].NaText());
        reseni += (j ? "\n" : "") + std::string("x") + DolniIndex(j + 1) + " = det " + aj + " / det A = "
                  + Cinitel(TZnacky{}, c.Determinanty[size_t(j)]) + " / " + Cinitel(TZnacky{}, c.Determinant)
                  + " = " + c.Reseni.Prvky[j][0].NaText();
    }
    z.PridejNadpis("Řešení");
    z.PridejOdstavec(reseni);
    z.PridejVelorin("x", c.Reseni);
    return z;
}

} // namespace velorin
