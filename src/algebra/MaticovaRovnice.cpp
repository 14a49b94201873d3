// Matrix equations; see MaticovaRovnice.h.
#include "algebra/MaticovaRovnice.h"

#include "algebra/PresneVstupy.h"
#include "algebra/Zprava.h"
#include "matrix/PopisReseni.h"

namespace velorin {

namespace {

// [A | B] for A·X = B; both transposed for X·A = B.
TVelorin Spojena(const TVelorin& A, const TVelorin& B)
{
    TVelorin M = TVelorin::CreateCopy(A, std::string());
    M.PridejSloupce(B.PocetSloupcu);
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < B.PocetSloupcu; ++s)
            M.Prvky[r][A.PocetSloupcu + s] = B.Prvky[r][s];
    return M;
}

// The system of column k of B: [A | b_k].
TVelorin Soustava(const TVelorin& A, const TVelorin& B, int32_t k)
{
    return Spojena(A, B.Vyrizni(k, 0, 1, B.PocetRadku));
}

} // namespace

TReseniRovnice ResitMaticovouRovnici(const TVelorin& A, const TVelorin& B, bool zleva,
                                     const TNastaveniVypoctu& nastaveni, const Prubeh& prubeh)
{
    if (zleva ? A.PocetRadku != B.PocetRadku : A.PocetSloupcu != B.PocetSloupcu)
        throw ENelze(zleva ? ZpravaRovniceZleva : ZpravaRovniceZprava);
    OverPresnouVelorin(A);
    OverPresnouVelorin(B);
    if (!zleva) {
        // X·A = B is Aᵀ·Xᵀ = Bᵀ.
        TReseniRovnice r = ResitMaticovouRovnici(Transponovana(A), Transponovana(B), true, nastaveni, prubeh);
        if (r.Druh != TDruhReseni::Zadne)
            r.Partikularni = Transponovana(r.Partikularni);
        return r;
    }
    const TBehSNastavenim beh(nastaveni);
    const int32_t n = A.PocetSloupcu, p = B.PocetSloupcu;
    TReseniRovnice r;
    r.Redukovany = RedukovanyTvar(Spojena(A, B), nastaveni);
    r.Nepresna = r.Redukovany.Nepresna;
    r.Partikularni = TVelorin::Create(n, p, "X₀");
    r.Baze = Jadro(A, {}, nullptr, nastaveni);
    r.HodnostA = n - r.Baze.PocetSloupcu;
    // Each column of X solves its own system; all share A, so their free unknowns and null space agree.
    for (int32_t k = 0; k < p; ++k) {
        if (prubeh)
            prubeh(k);
        const TReseni s = ResitSoustavu(Soustava(A, B, k), {}, nullptr, nastaveni);
        r.Nepresna = r.Nepresna || s.Nepresna;
        r.Volne = s.Volne;
        if (s.Druh == TDruhReseni::Zadne) {
            r.Druh = TDruhReseni::Zadne;
            r.RozporSloupec = k + 1;
            r.Rozpor = s.Rozpor;
            r.Partikularni = TVelorin();
            return r;
        }
        for (int32_t i = 0; i < n; ++i)
            r.Partikularni.Prvky[i][k] = s.Partikularni.Prvky[i][0];
    }
    r.Druh = r.Baze.PocetSloupcu > 0 && p > 0 ? TDruhReseni::Nekonecne : TDruhReseni::Jedine;
    if (r.Druh == TDruhReseni::Jedine)
        r.Baze = TVelorin::Create(n, 0, std::string());
    return r;
}

TZprava ZpravaMaticoveRovnice(const TVelorin& A, const TVelorin& B, bool zleva, const TNastaveniVypoctu& nastaveni,
                              const Prubeh& prubeh)
{
    const TReseniRovnice r = ResitMaticovouRovnici(A, B, zleva, nastaveni, prubeh);
    const std::string rovnice = zleva ? "A·X = B" : "X·A = B";
    TZprava z;
    z.Titulek = "Maticová rovnice " + rovnice;
    z.Nepresna = r.Nepresna;
    z.PridejOdstavec(zleva ? "Rovnice A·X = B: každý sloupec X řeší soustavu s velorin A a příslušným sloupcem B."
                           : "Rovnice X·A = B je totéž co Aᵀ·Xᵀ = Bᵀ: každý řádek X řeší soustavu s velorin Aᵀ "
                             "a příslušným řádkem B.");
    z.PridejVelorin(zleva ? "Redukovaný tvar [A | B]" : "Redukovaný tvar [Aᵀ | Bᵀ]", r.Redukovany);
    const std::string hodnost = "h(A) = " + std::to_string(r.HodnostA);
    switch (r.Druh) {
    case TDruhReseni::Zadne:
        z.PridejOdstavec("Rovnice nemá řešení: v soustavě pro " + std::to_string(r.RozporSloupec)
                         + (zleva ? ". sloupec B je " + std::to_string(r.Rozpor) + ". rovnice (řádek [A | B])"
                                  : ". řádek B je " + std::to_string(r.Rozpor) + ". rovnice (sloupec A a B)")
                         + " ve sporu s předchozími.");
        break;
    case TDruhReseni::Jedine:
        z.PridejOdstavec(hodnost + ": rovnice má jediné řešení.");
        z.PridejVelorin("X", TVelorin::CreateCopy(r.Partikularni, "X"));
        break;
    case TDruhReseni::Nekonecne: {
        std::string volne;
        for (const int32_t v : r.Volne)
            volne += (volne.empty() ? "" : ", ") + std::to_string(v) + ".";
        const int32_t k = r.Baze.PocetSloupcu;
        const int32_t p = zleva ? B.PocetSloupcu : B.PocetRadku;
        const std::string t = zleva ? std::to_string(k) + " x " + std::to_string(p)
                                    : std::to_string(p) + " x " + std::to_string(k);
        z.PridejOdstavec(hodnost + ": rovnice má nekonečně mnoho řešení.\n"
                         + (zleva ? "X = X₀ + N·T, kde T je libovolná velorin " + t + "; volné jsou řádky X: "
                                  : "X = X₀ + T·Nᵀ, kde T je libovolná velorin " + t + "; volné jsou sloupce X: ")
                         + volne);
        z.PridejVelorin("X₀", TVelorin::CreateCopy(r.Partikularni, "X₀"));
        z.PridejVelorin(zleva ? "N (báze jádra A)" : "N (báze jádra Aᵀ)", TVelorin::CreateCopy(r.Baze, "N"));
        break;
    }
    }
    return z;
}

} // namespace velorin
