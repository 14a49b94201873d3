// Cell-by-cell arithmetic on whole matrices. The operands stay as they are; the cells' own operations
// may reduce an operand in place, so they work on copies of the operand cells.
#include "matrix/uVelorin.h"

namespace velorin {

namespace {
// R := A op B cell by cell, for two matrices of the same size.
template <class Op>
TVelorin PoBunkach(const TVelorin& A, const TVelorin& B, const char* zprava, Op op)
{
    // Checked before anything is built: the loops take their bounds from A alone, so a smaller B
    // would be read outside its cells.
    if (A.PocetRadku != B.PocetRadku || A.PocetSloupcu != B.PocetSloupcu)
        throw ERuzneRozmery(zprava);
    TVelorin R = TVelorin::Create(A.PocetRadku, A.PocetSloupcu, std::string());
    for (int32_t r = 0; r < R.PocetRadku; ++r) {
        for (int32_t c = 0; c < R.PocetSloupcu; ++c) {
            TKomplexniZlomek a = A.Prvky[r][c];
            TKomplexniZlomek b = B.Prvky[r][c];
            R.Prvky[r][c] = op(a, b);
        }
    }
    return R;
}
} // namespace

TVelorin Secti(const TVelorin& A, const TVelorin& B)
{
    return PoBunkach(A, B, "Nelze sčítat, velorin mají různé rozměry",
                     [](TKomplexniZlomek& a, TKomplexniZlomek& b) { return a.Plus(b); });
}

// The order of the operands matters here: a comes from A and b from B, so each cell is A minus B.
TVelorin Odecti(const TVelorin& A, const TVelorin& B)
{
    return PoBunkach(A, B, "Nelze odečítat, velorin mají různé rozměry",
                     [](TKomplexniZlomek& a, TKomplexniZlomek& b) { return a.Minus(b); });
}

// Each cell (r, c) sums row r of A times column c of B, so a 2×3 by a 3×4 matrix gives 2×4.
TVelorin Vynasob(const TVelorin& A, const TVelorin& B, const Prubeh& prubeh)
{
    if (A.PocetSloupcu != B.PocetRadku)
        throw ESpatneRozmery("Špatné rozměry velorin pro násobení");
    TVelorin R = TVelorin::Create(A.PocetRadku, B.PocetSloupcu, std::string());
    for (int32_t r = 0; r < R.PocetRadku; ++r) {
        // An empty callback is skipped. Otherwise it gets the 0-based row before that row is
        // computed, so the finished last row is not reported; if it throws, only the local R is
        // lost.
        if (prubeh)
            prubeh(r);
        for (int32_t c = 0; c < R.PocetSloupcu; ++c) {
            // The sum grows directly in the result's cell, which relies on Create filling the
            // matrix with zeros.
            TKomplexniZlomek& soucet = R.Prvky[r][c];
            for (int32_t k = 0; k < B.PocetRadku; ++k) {
                TKomplexniZlomek a = A.Prvky[r][k];
                TKomplexniZlomek b = B.Prvky[k][c];
                soucet.PlusSe(a.Krat(b));
            }
        }
    }
    return R;
}

TVelorin VynasobK(const TVelorin& A, const TKomplexniZlomek& k)
{
    TVelorin R = TVelorin::CreateCopy(A, std::string());
    // One working copy serves all the cells, since k is const and KratSe may reduce its operand.
    TKomplexniZlomek konstanta = k;
    for (TRadekVelorin& radek : R.Prvky)
        for (TKomplexniZlomek& cell : radek)
            cell.KratSe(konstanta);
    return R;
}

TVelorin Opacna(const TVelorin& A)
{
    return VynasobK(A, TKomplexniZlomek::CreateInt(-1));
}

TVelorin Transponovana(const TVelorin& A)
{
    // The sizes are swapped: a 2×3 matrix gives 3×2, and cell (0, 2) lands at (2, 0).
    TVelorin R = TVelorin::Create(A.PocetSloupcu, A.PocetRadku, std::string());
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t c = 0; c < A.PocetSloupcu; ++c)
            R.Prvky[c][r] = TKomplexniZlomek::CreateCopy(A.Prvky[r][c]);
    return R;
}

// Works on the fresh transpose, so A keeps its signs: 1+2i at (0, 1) becomes 1−2i at (1, 0).
TVelorin KonjugovanaTransponovana(const TVelorin& A)
{
    TVelorin R = Transponovana(A);
    for (TRadekVelorin& radek : R.Prvky)
        for (TKomplexniZlomek& z : radek)
            if (!z.Im.JeNula())  // a zero stays the zero it was (no real -0)
                z.Im = z.Im.Opacna();
    return R;
}

TKomplexniZlomek Stopa(const TVelorin& A)
{
    if (A.PocetRadku != A.PocetSloupcu)
        throw ENelze(ZpravaStopaJenCtvercova);
    // The starting zero is also the answer for a 0×0 matrix.
    TKomplexniZlomek s = TKomplexniZlomek::CreateInt(0);
    for (int32_t i = 0; i < A.PocetRadku; ++i)
        s = s.Plus(TKomplexniZlomek::CreateCopy(A.Prvky[i][i]));
    return s;
}

} // namespace velorin
