/*
 * Computes the characteristic polynomial of a matrix over Z_p with FLINT, finds its roots in the
 * field and writes both into a worked answer. Between the functions a polynomial is a plain
 * coefficient vector, index i holding the coefficient of x^i; FLINT's own objects live inside a
 * single call. ZpVlastniCisla runs the whole chain: polynomial, roots, then text.
 */
#include "algebra/ZpPolynom.h"

#include <algorithm>

#include <flint/nmod_mat.h>
#include <flint/nmod_poly.h>
#include <flint/nmod_poly_factor.h>

#include "algebra/Polynom.h"
#include "algebra/ZpTeleso.h"
#include "matrix/ZpBunky.h"

namespace velorin {

namespace {

// Owns one FLINT polynomial, so that it is cleared on every way out of a function, exceptions
// included. Copying is deleted because two owners of one nmod_poly_t would clear it twice.
struct TPolynomZp {
    nmod_poly_t f;
    explicit TPolynomZp(uint32_t p) { nmod_poly_init(f, p); }
    ~TPolynomZp() { nmod_poly_clear(f); }
    TPolynomZp(const TPolynomZp&) = delete;
    TPolynomZp& operator=(const TPolynomZp&) = delete;
};

} // namespace

std::vector<uint64_t> ZpCharakteristickyPolynom(const TVelorin& A, uint32_t p)
{
    if (A.PocetRadku != A.PocetSloupcu)
        throw ENelze(ZpravaJenCtvercova);
    // Must come before the fill below, which casts Re.Cela to unsigned without reducing it.
    // Throwing here also means no nmod_mat_t has been allocated yet.
    OverZpVelorin(A, p);
    nmod_mat_t M;
    nmod_mat_init(M, A.PocetRadku, A.PocetSloupcu, p);
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            nmod_mat_entry(M, r, s) = uint64_t(A.Prvky[r][s].Re.Cela);
    TPolynomZp f(p);
    nmod_mat_charpoly(f.f, M);
    nmod_mat_clear(M);
    // A matrix of order n gives n + 1 coefficients; an empty one gives just the constant 1.
    std::vector<uint64_t> k(size_t(A.PocetRadku) + 1);
    for (size_t i = 0; i < k.size(); ++i)
        k[i] = nmod_poly_get_coeff_ui(f.f, slong(i));
    return k;
}

std::vector<std::pair<uint64_t, int32_t>> ZpKorenyPolynomu(const std::vector<uint64_t>& f, uint32_t p)
{
    TPolynomZp g(p);
    for (size_t i = 0; i < f.size(); ++i)
        nmod_poly_set_coeff_ui(g.f, slong(i), f[i] % p);
    std::vector<std::pair<uint64_t, int32_t>> koreny;
    // The zero polynomial vanishes at every element and has no finite multiplicities, so it leaves
    // before the root search.
    if (nmod_poly_is_zero(g.f))
        return koreny;
    nmod_poly_factor_t r;
    nmod_poly_factor_init(r);
    // The last argument asks for multiplicities. A factor holds the negated root as its constant
    // term: over Z_7, x - 3 is stored as x + 4, and negating 4 gives 3 back.
    nmod_poly_roots(r, g.f, 1);
    // Each factor is x - root, monic.
    for (slong i = 0; i < r->num; ++i)
        koreny.emplace_back(ZpOpacne(nmod_poly_get_coeff_ui(r->p + i, 0), p), int32_t(r->exp[i]));
    nmod_poly_factor_clear(r);
    std::sort(koreny.begin(), koreny.end());
    return koreny;
}

std::string ZpTextPolynomu(const std::vector<uint64_t>& f)
{
    // The cells of the field are whole numbers: the polynomial reads as any other one does.
    TPolynom c;
    for (const uint64_t a : f)
        c.push_back(ZpBunka(a));
    return TextPolynomu(c, "x");
}

TZprava ZpVlastniCisla(const TVelorin& A, uint32_t p)
{
    const std::vector<uint64_t> f = ZpCharakteristickyPolynom(A, p);
    const auto koreny = ZpKorenyPolynomu(f, p);
    const std::string teleso = NazevTelesa(p);
    TZprava z;
    z.Titulek = "Vlastní čísla v " + teleso;
    z.PridejNadpis("Charakteristický polynom");
    z.PridejOdstavec("det(x·I − A) = " + ZpTextPolynomu(f) + " v " + teleso);
    z.PridejNadpis("Vlastní čísla");
    if (koreny.empty()) {
        z.PridejOdstavec("Polynom nemá v " + teleso + " žádný kořen.");
        return z;
    }
    std::string t;
    for (const auto& [koren, nasobnost] : koreny)
        t += (t.empty() ? "" : ", ") + std::string("λ = ") + std::to_string(koren)
            + (nasobnost > 1 ? " (násobnost " + std::to_string(nasobnost) + ")" : std::string());
    z.PridejOdstavec(t);
    return z;
}

} // namespace velorin
