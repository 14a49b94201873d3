/*
 * Adds, subtracts, multiplies, scales, negates and transposes matrices of residues modulo p.
 * Operands pass OverZpVelorin before their cells are used, because the code then reads just the
 * integer part Re.Cela. Sums and differences borrow the Gaussian rational code and are reduced
 * afterwards, scaling and negation share one cell-by-cell helper, and the matrix product goes to
 * FLINT.
 */
#include "algebra/ZpAritmetika.h"

#include <flint/nmod_mat.h>

#include "algebra/ZpTeleso.h"
#include "matrix/ZpBunky.h"

namespace velorin {

namespace {

// The result of an operation over the Gaussian rationals on elements of Z_p (its cells whole numbers),
// reduced modulo p.
TVelorin Redukovana(TVelorin R, uint32_t p)
{
    // For p = 5 a sum 3 + 4 = 7 becomes 2 and a difference 1 − 3 = −2 becomes 3.
    R.Modul = p;
    for (auto& radek : R.Prvky)
        for (TKomplexniZlomek& b : radek)
            b = ZpBunka(ZpHodnota(b, p));
    return R;
}

// Applies f to the residue of each cell; f has to return a residue below p again.
template <class F>
TVelorin PoBunkach(const TVelorin& A, uint32_t p, F f)
{
    OverZpVelorin(A, p);
    TVelorin R = TVelorin::Create(A.PocetRadku, A.PocetSloupcu, std::string());
    R.Modul = p;
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            R.Prvky[r][s] = ZpBunka(f(uint64_t(A.Prvky[r][s].Re.Cela)));
    return R;
}

} // namespace

TVelorin ZpSecti(const TVelorin& A, const TVelorin& B, uint32_t p)
{
    OverZpVelorin(A, p);
    OverZpVelorin(B, p);
    return Redukovana(Secti(A, B), p);
}

TVelorin ZpOdecti(const TVelorin& A, const TVelorin& B, uint32_t p)
{
    OverZpVelorin(A, p);
    OverZpVelorin(B, p);
    return Redukovana(Odecti(A, B), p);
}

TVelorin ZpVynasob(const TVelorin& A, const TVelorin& B, uint32_t p)
{
    // This check and the two below throw before nmod_mat_init, as the FLINT matrices are cleared
    // by hand at the end.
    if (A.PocetSloupcu != B.PocetRadku)
        throw ESpatneRozmery("Špatné rozměry velorin pro násobení");
    OverZpVelorin(A, p);
    OverZpVelorin(B, p);
    nmod_mat_t a, b, c;
    nmod_mat_init(a, A.PocetRadku, A.PocetSloupcu, p);
    nmod_mat_init(b, B.PocetRadku, B.PocetSloupcu, p);
    nmod_mat_init(c, A.PocetRadku, B.PocetSloupcu, p);
    // Entries are written without reduction, which FLINT allows only for values below p; the
    // checks above ensure that.
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            nmod_mat_entry(a, r, s) = uint64_t(A.Prvky[r][s].Re.Cela);
    for (int32_t r = 0; r < B.PocetRadku; ++r)
        for (int32_t s = 0; s < B.PocetSloupcu; ++s)
            nmod_mat_entry(b, r, s) = uint64_t(B.Prvky[r][s].Re.Cela);
    nmod_mat_mul(c, a, b);
    TVelorin R = TVelorin::Create(A.PocetRadku, B.PocetSloupcu, std::string());
    R.Modul = p;
    for (int32_t r = 0; r < R.PocetRadku; ++r)
        for (int32_t s = 0; s < R.PocetSloupcu; ++s)
            R.Prvky[r][s] = ZpBunka(nmod_mat_entry(c, r, s));
    nmod_mat_clear(a);
    nmod_mat_clear(b);
    nmod_mat_clear(c);
    return R;
}

TVelorin ZpVynasobK(const TVelorin& A, const TKomplexniZlomek& k, uint32_t p)
{
    // The scalar is brought into Z_p once, before the cells are visited.
    const uint64_t f = ZpHodnota(ZpZBunky(k, p), p);
    return PoBunkach(A, p, [&](uint64_t a) { return ZpSoucin(a, f, p); });
}

TVelorin ZpOpacna(const TVelorin& A, uint32_t p)
{
    return PoBunkach(A, p, [&](uint64_t a) { return ZpOpacne(a, p); });
}

TVelorin ZpTransponovana(const TVelorin& A, uint32_t p)
{
    // Transposing only moves cells, so residues stay residues and just the modulus has to be set.
    OverZpVelorin(A, p);
    TVelorin R = Transponovana(A);
    R.Modul = p;
    return R;
}

} // namespace velorin
