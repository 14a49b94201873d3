// Matrix equations; see MaticovaRovnice.h.
#include "algebra/MaticovaRovnice.h"

#include "algebra/PresneVstupy.h"
#include "algebra/Vzorec.h"

namespace velorin {

namespace {

// [A | B] for A·X = B; both transposed for X·A = B.
TVelorin Spojena(const TVelorin& A, const TVelorin& B)
{
    // B needs as many rows as A, which ResitMaticovouRovnici checks first. With A 2 × 2 and B 2 ×
    // 3 the result is 2 × 5, and column s of B lands at 2 + s.
    TVelorin M = TVelorin::CreateCopy(A, std::string());
    M.NastavSoustavu(false);  // A counts whole, a right-hand side of its own included
    M.PridejSloupce(B.PocetSloupcu);
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < B.PocetSloupcu; ++s)
            M.Prvky[r][A.PocetSloupcu + s] = B.Prvky[r][s];
    return M;
}

// The system of column k of B: [A | b_k].
TVelorin Soustava(const TVelorin& A, const TVelorin& B, int32_t k)
{
    // A single column of B is cut out, so the last column is the right-hand side that
    // ResitSoustavu works with.
    return Spojena(A, B.Vyrizni(k, 0, 1, B.PocetRadku));
}

} // namespace

TReseniRovnice ResitMaticovouRovnici(const TVelorin& A, const TVelorin& B, bool zleva,
                                     const TNastaveniVypoctu& volby, const Prubeh& prubeh)
{
    const TNastaveniVypoctu nastaveni = PresneVypocty(volby);
    // A and B must agree in rows for A·X = B and in columns for X·A = B; this comes first, as
    // everything below indexes both by the shared size.
    if (zleva ? A.PocetRadku != B.PocetRadku : A.PocetSloupcu != B.PocetSloupcu)
        throw ENelze(zleva ? ZpravaRovniceZleva : ZpravaRovniceZprava);
    OverPresnouVelorin(A);
    OverPresnouVelorin(B);
    if (!zleva) {
        // X·A = B is Aᵀ·Xᵀ = Bᵀ.
        TReseniRovnice r = ResitMaticovouRovnici(Transponovana(A), Transponovana(B), true, nastaveni, prubeh);
        // Only X₀ is turned back. Redukovany, Baze, Volne and the place of the contradiction stay
        // those of the transposed system, so RozporSloupec then means a row of B and Rozpor a
        // column of A and B; the report words them that way. Without a solution X₀ is empty and
        // there is nothing to turn.
        if (r.Druh != TDruhReseni::Zadne)
            r.Partikularni = Transponovana(r.Partikularni);
        return r;
    }
    const TBehSNastavenim beh(nastaveni);
    const int32_t n = A.PocetSloupcu, p = B.PocetSloupcu;
    TReseniRovnice r;
    // The reduced form of the whole [A | B] is for the report; the solution itself comes from the
    // separate columns below.
    r.Redukovany = RedukovanyTvar(Spojena(A, B), nastaveni);
    r.Nepresna = r.Redukovany.Nepresna;
    r.Partikularni = TVelorin::Create(n, p, "X₀");
    r.Baze = Jadro(A, {}, nullptr, nastaveni);
    // Rank plus nullity is the number of columns: a 2 × 3 matrix A with one basis vector has rank
    // 3 − 1 = 2. It has to be read before Baze may be emptied at the end.
    r.HodnostA = n - r.Baze.PocetSloupcu;
    // Each column of X solves its own system; all share A, so their free unknowns and null space agree.
    for (int32_t k = 0; k < p; ++k) {
        // The progress call gets k from 0, while RozporSloupec counts from 1.
        if (prubeh)
            prubeh(k);
        const TReseni s = ResitSoustavu(Soustava(A, B, k), {}, nullptr, nastaveni);
        r.Nepresna = r.Nepresna || s.Nepresna;
        r.Volne = s.Volne;
        // The first column without a solution decides for the whole equation. The columns of X₀
        // filled so far are thrown away, so that no partial result is returned.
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
    // Free unknowns give infinitely many X only if X has a column to hold them; for p = 0 the sole
    // solution is the empty n × 0 matrix. That is also why Baze is cleared next, as it may still
    // hold vectors.
    r.Druh = r.Baze.PocetSloupcu > 0 && p > 0 ? TDruhReseni::Nekonecne : TDruhReseni::Jedine;
    if (r.Druh == TDruhReseni::Jedine)
        r.Baze = TVelorin::Create(n, 0, std::string());
    return r;
}

namespace {

// "A·X = B", "Aᵀ" in the notation.
std::string Rovnice(bool zleva, const TVzorec& v)
{
    return zleva ? std::string("A") + v.Krat() + "X = B" : std::string("X") + v.Krat() + "A = B";
}

std::string Uvod(bool zleva, const TVzorec& v)
{
    // Words pass through v.Slova because the LaTeX variant of the whole sentence is put between
    // dollar signs by the caller.
    if (zleva)
        return v.Slova("Rovnice ") + Rovnice(true, v)
               + v.Slova(": každý sloupec X řeší soustavu s velorin A a příslušným sloupcem B.");
    return v.Slova("Rovnice ") + Rovnice(false, v) + v.Slova(" je totéž co ") + v.Transponovana("A") + v.Krat()
           + v.Transponovana("X") + " = " + v.Transponovana("B") + v.Slova(": každý řádek X řeší soustavu s velorin ")
           + v.Transponovana("A") + v.Slova(" a příslušným řádkem B.");
}

// p is the side of X that is not tied to A: its columns for A·X = B, its rows for X·A = B.
std::string Nekonecne(const TReseniRovnice& r, bool zleva, int32_t p, const TVzorec& v)
{
    std::string volne;
    for (const int32_t i : r.Volne)
        volne += (volne.empty() ? "" : ", ") + std::to_string(i) + ".";
    const int32_t k = r.Baze.PocetSloupcu;
    // The shape makes the product fit X: N is n × k, so N·T needs T of k × p, and T·Nᵀ needs p ×
    // k. With A 2 × 3 of rank 2 and B 2 × 2, N is 3 × 1 and T is 1 x 2.
    const std::string tvar = zleva ? std::to_string(k) + " x " + std::to_string(p) : std::to_string(p) + " x " + std::to_string(k);
    const std::string x0 = v.Index("X", 0);
    return v.Radky({"h(A) = " + std::to_string(r.HodnostA) + v.Slova(": rovnice má nekonečně mnoho řešení."),
                    "X = " + x0 + " + " + (zleva ? std::string("N") + v.Krat() + "T" : std::string("T") + v.Krat() + v.Transponovana("N"))
                        + v.Slova(", kde T je libovolná velorin " + tvar + "; volné jsou " + (zleva ? "řádky" : "sloupce")
                                  + " X: " + volne)});
}

} // namespace

TZprava ZpravaMaticoveRovnice(const TVelorin& A, const TVelorin& B, bool zleva, const TNastaveniVypoctu& volby,
                              const Prubeh& prubeh)
{
    const TNastaveniVypoctu nastaveni = PresneVypocty(volby);
    const TReseniRovnice r = ResitMaticovouRovnici(A, B, zleva, nastaveni, prubeh);
    TZprava z;
    z.Titulek = "Maticová rovnice " + Rovnice(zleva, kText);
    z.Nepresna = r.Nepresna;
    z.PridejOdstavec(Uvod(zleva, kText), "$" + Uvod(zleva, kLatex) + "$");
    // For X·A = B the stored form belongs to the transposed system, hence the other title.
    z.PridejVelorin(zleva ? "Redukovaný tvar [A | B]" : "Redukovaný tvar [Aᵀ | Bᵀ]", r.Redukovany,
                    zleva ? "Redukovaný tvar $[A \\mid B]$" : "Redukovaný tvar $[A^{T} \\mid B^{T}]$");
    switch (r.Druh) {
    case TDruhReseni::Zadne:
        // The contradiction is a row of the solved system. After transposing, that row is a column
        // of A and B, so the two cases need different words for the same numbers.
        z.PridejOdstavec("Rovnice nemá řešení: v soustavě pro " + std::to_string(r.RozporSloupec)
                         + (zleva ? ". sloupec B je " + std::to_string(r.Rozpor) + ". rovnice (řádek [A | B])"
                                  : ". řádek B je " + std::to_string(r.Rozpor) + ". rovnice ("
                                        + std::to_string(r.Rozpor) + ". sloupec A a B)")
                         + " ve sporu s předchozími.");
        break;
    case TDruhReseni::Jedine:
        z.PridejOdstavec("h(A) = " + std::to_string(r.HodnostA) + ": rovnice má jediné řešení.");
        z.PridejVelorin("X", TVelorin::CreateCopy(r.Partikularni, "X"));
        break;
    case TDruhReseni::Nekonecne: {
        // In the transposed system the right-hand sides are the rows of B, so their count replaces
        // the columns.
        const int32_t p = zleva ? B.PocetSloupcu : B.PocetRadku;
        z.PridejOdstavec(Nekonecne(r, zleva, p, kText), Nekonecne(r, zleva, p, kLatex));
        z.PridejVelorin("X₀", TVelorin::CreateCopy(r.Partikularni, "X₀"), "$X_{0}$");
        z.PridejVelorin(zleva ? "N (báze jádra A)" : "N (báze jádra Aᵀ)", TVelorin::CreateCopy(r.Baze, "N"),
                        zleva ? "N (báze jádra A)" : "N (báze jádra $A^{T}$)");
        break;
    }
    }
    return z;
}

} // namespace velorin
