/*
 * Answers questions about subspaces by row reduction: the inputs are converted to TPresnaMatice,
 * reduced by Redukuj, and the result is read from the pivot positions and the reduced rows. Sum
 * and intersection come out of one elimination in Zassenhaus, while coordinates and the change of
 * basis both go through ResitVBazi, which reduces the two matrices side by side. The report
 * functions wrap the same calculations in a TZprava, so a report and the plain result agree. No
 * state is kept between calls, and prubeh is handed down to every elimination.
 */
#include "algebra/Podprostory.h"

#include <string>
#include <utility>

#include "algebra/PresneCislo.h"
#include "algebra/Redukce.h"
#include "matrix/PopisReseni.h"

namespace velorin {

namespace {

void StejnaVyska(const TVelorin& U, const TVelorin& V)
{
    if (U.PocetRadku != V.PocetRadku)
        throw ENelze("Obě velorin musí mít stejný počet řádků (vektory jednoho prostoru)");
}

// Rows [first, last) of R, columns [od, od + sloupcu), transposed into columns.
TPresnaMatice RadkyDoSloupcu(const TPresnaMatice& R, int32_t prvni, int32_t posledni, int32_t od, int32_t sloupcu)
{
    // An empty range of rows gives a matrix with sloupcu rows and no columns, the form in which
    // the zero subspace {o} is returned.
    TPresnaMatice M(sloupcu, posledni - prvni);
    for (int32_t r = prvni; r < posledni; ++r)
        for (int32_t s = 0; s < sloupcu; ++s)
            M(s, r - prvni) = R(r, od + s);
    return M;
}

// The rows [U U; V 0] reduced: the rows with a pivot in the left half span U + V there, the others U ∩ V in
// the right half.
struct TZassenhaus {
    TPresnaMatice Soucet, Prunik;
    int32_t DimU = 0, DimV = 0;
};

// Every row of the stacked matrix stays of the form (u + v, u) with u from U and v from V. Where
// the left half is zero, u = -v, so the right half lies in both subspaces. With U = V = span of
// (1, 0), the rows (1 0 1 0) and (1 0 0 0) reduce to (1 0 0 0) and (0 0 1 0): one basis vector for
// the sum, one for the intersection.
TZassenhaus Zassenhaus(const TVelorin& U, const TVelorin& V, const Prubeh& prubeh)
{
    StejnaVyska(U, V);
    const TPresnaMatice u = TPresnaMatice::ZVelorin(U), w = TPresnaMatice::ZVelorin(V);
    const int32_t m = u.Radku;
    // Spanning vectors are columns in U and V but rows here, because the reduction combines rows.
    // The rows taken from V keep the zero right half they are created with.
    TPresnaMatice Z(u.Sloupcu + w.Sloupcu, 2 * m);
    for (int32_t s = 0; s < u.Sloupcu; ++s)
        for (int32_t r = 0; r < m; ++r) {
            Z(s, r) = u(r, s);
            Z(s, m + r) = u(r, s);
        }
    for (int32_t s = 0; s < w.Sloupcu; ++s)
        for (int32_t r = 0; r < m; ++r)
            Z(u.Sloupcu + s, r) = w(r, s);
    const TRedukovanyTvar t = Redukuj(std::move(Z), prubeh);
    int32_t vlevo = 0;
    // Pivot columns ascend, so those in the left half (below m) form a prefix and vlevo counts the
    // rows belonging to the sum.
    while (vlevo < static_cast<int32_t>(t.Pivotni.size()) && t.Pivotni[static_cast<size_t>(vlevo)] < m)
        ++vlevo;
    TZassenhaus z;
    z.Soucet = RadkyDoSloupcu(t.R, 0, vlevo, 0, m);
    // These rows are zero on the left, so only the columns from m on are kept; rows past the last
    // pivot are zero and left out.
    z.Prunik = RadkyDoSloupcu(t.R, vlevo, static_cast<int32_t>(t.Pivotni.size()), m, m);
    // The spanning columns may be dependent, so the dimensions of U and V are ranks, not column
    // counts. They come from eliminations of their own, which makes the dimension formula in the
    // report a real comparison.
    z.DimU = static_cast<int32_t>(Redukuj(u, prubeh).Pivotni.size());
    z.DimV = static_cast<int32_t>(Redukuj(w, prubeh).Pivotni.size());
    return z;
}

std::string Sloupec(int32_t s) { return "s" + DolniIndex(s + 1); }

// Which matrices the answer took, by their names: "U: sloupce velorin „A“, V: sloupce velorin „B“."
std::string Vstupy(const char* prvni, const TVelorin& A, const char* druhy, const TVelorin& B)
{
    auto jmeno = [](const TVelorin& M) { return M.Nazev.empty() ? std::string() : " „" + M.Nazev + "“"; };
    return std::string(prvni) + ": sloupce velorin" + jmeno(A) + ", " + druhy + ": sloupce velorin" + jmeno(B) + ".";
}

// C with B·C = X, refusing dependent columns of B and columns of X outside their span.
TPresnaMatice ResitVBazi(const TPresnaMatice& B, const TPresnaMatice& X, const char* coNelezi, const Prubeh& prubeh)
{
    // One elimination of [B | X] serves all columns of X at once. Pivots inside B give its rank,
    // and a pivot beyond B marks a column of X that B cannot produce.
    const TRedukovanyTvar t = Redukuj(VedleSebe(B, X), prubeh);
    int32_t hodnost = 0;
    while (hodnost < static_cast<int32_t>(t.Pivotni.size()) && t.Pivotni[static_cast<size_t>(hodnost)] < B.Sloupcu)
        ++hodnost;
    // This test has to come first: only when every column of B has a pivot is the left block the
    // identity on top of zero rows, which the steps below rely on.
    if (hodnost < B.Sloupcu)
        throw ENelze("Sloupce báze jsou lineárně závislé (hodnost " + std::to_string(hodnost) + " < "
                     + std::to_string(B.Sloupcu) + "), netvoří bázi.");
    // The next pivot names the first column of X outside the span, counted from 1: with two
    // columns in B, a pivot at index 4 means column 3 of X.
    if (hodnost < static_cast<int32_t>(t.Pivotni.size()))
        throw ENelze(std::string(coNelezi) + " " + std::to_string(t.Pivotni[static_cast<size_t>(hodnost)] - B.Sloupcu + 1)
                     + " neleží v prostoru generovaném bází.");
    TPresnaMatice C(B.Sloupcu, X.Sloupcu);
    // With the identity on the left, the right block is C itself. For B with columns (1, 1) and
    // (1, -1) and x = (3, 1), the reduced rows are (1 0 2) and (0 1 1), so c = (2, 1).
    for (int32_t r = 0; r < B.Sloupcu; ++r)
        for (int32_t s = 0; s < X.Sloupcu; ++s)
            C(r, s) = t.R(r, B.Sloupcu + s);
    return C;
}

} // namespace

TBazeSloupcu BazeSloupcu(const TVelorin& A, const Prubeh& prubeh)
{
    const TPresnaMatice M = TPresnaMatice::ZVelorin(A);
    TBazeSloupcu b;
    b.Sloupce = Redukuj(M, prubeh).Pivotni;
    // The columns are taken from M, not from the reduced form: row operations preserve the
    // dependencies between columns but change the space they span.
    b.B = M.Sloupce(b.Sloupce).NaVelorin("B");
    return b;
}

TVelorin BazeRadku(const TVelorin& A, const Prubeh& prubeh)
{
    const TRedukovanyTvar t = Redukuj(TPresnaMatice::ZVelorin(A), prubeh);
    const int32_t h = static_cast<int32_t>(t.Pivotni.size());
    // The helper returns the rows as columns, so a second transposition turns them back into rows.
    return RadkyDoSloupcu(t.R, 0, h, 0, t.R.Sloupcu).Transponovana().NaVelorin("R");
}

TVelorin BazeJadra(const TVelorin& A, const Prubeh& prubeh)
{
    return BazeJadra(Redukuj(TPresnaMatice::ZVelorin(A), prubeh)).NaVelorin("N");
}

TZprava ZpravaBazi(const TVelorin& A, const Prubeh& prubeh)
{
    const TBazeSloupcu s = BazeSloupcu(A, prubeh);
    const int32_t h = static_cast<int32_t>(s.Sloupce.size());
    TZprava z;
    z.Titulek = "Báze prostorů";
    z.PridejOdstavec("Hodnost " + std::to_string(h) + ", sloupců " + std::to_string(A.PocetSloupcu) + ", řádků "
                     + std::to_string(A.PocetRadku) + ".");
    z.PridejNadpis("Prostor sloupců (dimenze " + std::to_string(h) + ")");
    std::string nazvy;
    for (int32_t c : s.Sloupce)
        nazvy += (nazvy.empty() ? "" : ", ") + Sloupec(c);
    if (h == 0)
        z.PridejOdstavec("Všechny sloupce jsou nulové: prostor je {o}.");
    else {
        z.PridejOdstavec("Báze z pivotních sloupců redukovaného tvaru: " + nazvy + ".");
        z.PridejVelorin("Báze prostoru sloupců (" + nazvy + ")", s.B);
    }
    z.PridejNadpis("Prostor řádků (dimenze " + std::to_string(h) + ")");
    if (h > 0)
        z.PridejVelorin("Báze prostoru řádků (nenulové řádky redukovaného tvaru)", BazeRadku(A, prubeh));
    const TVelorin N = BazeJadra(A, prubeh);
    z.PridejNadpis("Jádro (dimenze " + std::to_string(N.PocetSloupcu) + ")");
    if (N.PocetSloupcu == 0)
        z.PridejOdstavec("Sloupce jsou lineárně nezávislé: jádro je {o}.");
    else
        z.PridejVelorin("Báze jádra (ve sloupcích)", N);
    return z;
}

TVelorin Soucet(const TVelorin& U, const TVelorin& V, const Prubeh& prubeh)
{
    return Zassenhaus(U, V, prubeh).Soucet.NaVelorin("U + V");
}

TVelorin Prunik(const TVelorin& U, const TVelorin& V, const Prubeh& prubeh)
{
    return Zassenhaus(U, V, prubeh).Prunik.NaVelorin("U ∩ V");
}

TZprava ZpravaSouctuAPruniku(const TVelorin& U, const TVelorin& V, const Prubeh& prubeh)
{
    const TZassenhaus t = Zassenhaus(U, V, prubeh);
    TZprava z;
    z.Titulek = "Součet a průnik podprostorů";
    z.PridejOdstavec(Vstupy("U", U, "V", V));
    z.PridejOdstavec("Zassenhausův algoritmus: redukovaný tvar řádků (Uᵀ Uᵀ; Vᵀ 0). Řádky s pivotem vlevo dávají bázi "
                     "U + V, zbylé nenulové řádky vpravo bázi U ∩ V.");
    z.PridejNadpis("U + V (dimenze " + std::to_string(t.Soucet.Sloupcu) + ")");
    if (t.Soucet.Sloupcu == 0)
        z.PridejOdstavec("U + V = {o}");
    else
        z.PridejVelorin("Báze U + V (ve sloupcích)", t.Soucet.NaVelorin("U + V"));
    z.PridejNadpis("U ∩ V (dimenze " + std::to_string(t.Prunik.Sloupcu) + ")");
    if (t.Prunik.Sloupcu == 0)
        z.PridejOdstavec("U ∩ V = {o}");
    else
        z.PridejVelorin("Báze U ∩ V (ve sloupcích)", t.Prunik.NaVelorin("U ∩ V"));
    z.PridejNadpis("Věta o dimenzi");
    // The counts of basis columns found by the joint elimination are checked against the
    // separately computed ranks; the sign printed between the two sides follows the result.
    const bool plati = t.Soucet.Sloupcu + t.Prunik.Sloupcu == t.DimU + t.DimV;
    z.PridejOdstavec("dim(U + V) + dim(U ∩ V) = " + std::to_string(t.Soucet.Sloupcu) + " + "
                     + std::to_string(t.Prunik.Sloupcu) + (plati ? " = " : " ≠ ") + std::to_string(t.DimU) + " + "
                     + std::to_string(t.DimV) + " = dim U + dim V");
    return z;
}

TVelorin Souradnice(const TVelorin& B, const TVelorin& X, const Prubeh& prubeh)
{
    StejnaVyska(B, X);
    return ResitVBazi(TPresnaMatice::ZVelorin(B), TPresnaMatice::ZVelorin(X), "Sloupec", prubeh).NaVelorin("[x]");
}

TZprava ZpravaSouradnic(const TVelorin& B, const TVelorin& X, const Prubeh& prubeh)
{
    TZprava z;
    z.Titulek = "Souřadnice v bázi";
    z.PridejOdstavec(Vstupy("Báze", B, "vektory", X));
    z.PridejOdstavec("Souřadnice c vektoru x v bázi b₁ … bₖ (sloupce první velorin) řeší B·c = x; každý sloupec druhé "
                     "velorin zvlášť.");
    z.PridejVelorin("Souřadnice (ve sloupcích)", Souradnice(B, X, prubeh));
    return z;
}

TVelorin MaticePrechodu(const TVelorin& B1, const TVelorin& B2, const Prubeh& prubeh)
{
    StejnaVyska(B1, B2);
    const TPresnaMatice b1 = TPresnaMatice::ZVelorin(B1), b2 = TPresnaMatice::ZVelorin(B2);
    // Only the first set needs its own independence test, since ResitVBazi tests the second.
    // Independence, equal counts and every vector of B1 lying in the span of B2 together prove
    // that both span one subspace.
    if (static_cast<int32_t>(Redukuj(b1, prubeh).Pivotni.size()) < b1.Sloupcu)
        throw ENelze("Sloupce první velorin jsou lineárně závislé, netvoří bázi.");
    if (b1.Sloupcu != b2.Sloupcu)
        throw ENelze("Báze mají různý počet vektorů: nejsou to báze jednoho podprostoru.");
    // The second basis is the one solved in, so column j of T holds the coordinates of the j-th
    // vector of B1. For B1 = {2e} and B2 = {e}, T = (2), and x = 2e goes from coordinate 1 to
    // coordinate 2.
    return ResitVBazi(b2, b1, "Vektor první báze", prubeh).NaVelorin("T");
}

TZprava ZpravaPrechodu(const TVelorin& B1, const TVelorin& B2, const Prubeh& prubeh)
{
    TZprava z;
    z.Titulek = "Velorin přechodu";
    z.PridejOdstavec(Vstupy("B₁", B1, "B₂", B2));
    z.PridejOdstavec("Sloupce T jsou souřadnice vektorů první báze ve druhé: B₁ = B₂·T, tedy [x]_B₂ = T·[x]_B₁.",
                     "$B_1 = B_2 T,\\quad [x]_{B_2} = T\\,[x]_{B_1}$");
    z.PridejVelorin("T", MaticePrechodu(B1, B2, prubeh));
    return z;
}

} // namespace velorin
