// The characteristic and minimal polynomials: FLINT's for rational matrices, the division-free recurrence
// and the first dependent power over ℚ(i) for Gaussian-rational ones.
#include <algorithm>

#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>

#include "algebra/PresneVstupy.h"
#include "algebra/Spektrum.h"
#include "matrix/Reseni.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {

void OverSpektrum(const TVelorin& A)
{
    if (A.PocetRadku != A.PocetSloupcu)
        throw ESpatneRozmery(ZpravaSpektrumJenCtvercova);
    OverPresnouVelorin(A);
}

namespace {

// Rational coefficients out of FLINT.
TPolynom ZFlintu(const fmpq_poly_t f)
{
    TPolynom p;
    vnitrni::TRacionalni c, nula;
    for (slong k = 0; k < fmpq_poly_length(f); ++k) {
        fmpq_poly_get_coeff_fmpq(c.q, f, k);
        p.push_back(TKomplexniZlomek::CreateParts(vnitrni::ZeZlomku(c.q, true, TypZlomku::Vypocteny),
                                                  vnitrni::ZeZlomku(nula.q, true, TypZlomku::Vypocteny)));
    }
    return p;
}

template <class F>
TPolynom FlintPolynom(const TVelorin& A, F f)
{
    fmpq_mat_t M;
    fmpq_mat_init(M, A.PocetRadku, A.PocetSloupcu);
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            vnitrni::NaZlomek(A.Prvky[r][s].Re, fmpq_mat_entry(M, r, s));
    fmpq_poly_t p;
    fmpq_poly_init(p);
    f(p, M);
    TPolynom v = ZFlintu(p);
    fmpq_poly_clear(p);
    fmpq_mat_clear(M);
    return v;
}

// Every imaginary part zero. (Not the elimination's exact path: that takes no decimal, and a complex matrix of
// decimals would be taken for a rational one.)
bool Racionalni(const TVelorin& A)
{
    for (const TRadekVelorin& radek : A.Prvky)
        for (const TKomplexniZlomek& c : radek)
            if (!c.Im.JeNula())
                return false;
    return true;
}

// A Gaussian integer on FLINT's integers, for the recurrence below.
struct TGi {
    fmpz_t re, im;
    TGi()
    {
        fmpz_init(re);
        fmpz_init(im);
    }
    TGi(const TGi& o) : TGi() { *this = o; }
    TGi& operator=(const TGi& o)
    {
        fmpz_set(re, o.re);
        fmpz_set(im, o.im);
        return *this;
    }
    ~TGi()
    {
        fmpz_clear(re);
        fmpz_clear(im);
    }
    bool Nula() const { return fmpz_is_zero(re) && fmpz_is_zero(im); }
};

// v ± a·b (v neither of them).
void PrictiSoucin(TGi& v, const TGi& a, const TGi& b)
{
    fmpz_addmul(v.re, a.re, b.re);
    fmpz_submul(v.re, a.im, b.im);
    fmpz_addmul(v.im, a.re, b.im);
    fmpz_addmul(v.im, a.im, b.re);
}

void OdectiSoucin(TGi& v, const TGi& a, const TGi& b)
{
    fmpz_submul(v.re, a.re, b.re);
    fmpz_addmul(v.re, a.im, b.im);
    fmpz_submul(v.im, a.re, b.im);
    fmpz_submul(v.im, a.im, b.re);
}

} // namespace

std::vector<TPolynom> BerkowitzovyPolynomy(const TVelorin& A, const Prubeh& prubeh)
{
    OverSpektrum(A);
    TBehSNastavenim beh(kPresneVypocty);
    const int32_t n = A.PocetRadku;
    // On G = D·A, D the common denominator of every part, in Gaussian integers; the polynomial of G's leading
    // k × k block is Dᵏ·p_k(λ/D), so p_k's coefficient of λʲ is G's divided by D^(k−j).
    vnitrni::TCele D;
    fmpz_one(D.x);
    vnitrni::TRacionalni q;
    for (const TRadekVelorin& radek : A.Prvky)
        for (const TKomplexniZlomek& c : radek)
            for (const TZlomek* cast : {&c.Re, &c.Im}) {
                vnitrni::NaZlomek(*cast, q.q);
                fmpz_lcm(D.x, D.x, fmpq_denref(q.q));
            }
    std::vector<TGi> G(static_cast<size_t>(n) * n);
    const auto g = [&](int32_t r, int32_t c) -> TGi& { return G[static_cast<size_t>(r) * n + c]; };
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c) {
            fmpz* cile[2] = {g(r, c).re, g(r, c).im};
            const TZlomek* casti[2] = {&A.Prvky[r][c].Re, &A.Prvky[r][c].Im};
            for (int i = 0; i < 2; ++i) {
                vnitrni::NaZlomek(*casti[i], q.q);
                fmpz_divexact(cile[i], D.x, fmpq_denref(q.q));
                fmpz_mul(cile[i], cile[i], fmpq_numref(q.q));
            }
        }
    std::vector<std::vector<TGi>> pg{std::vector<TGi>(1)};
    fmpz_one(pg[0][0].re);
    for (int32_t k = 0; k < n; ++k) {
        if (prubeh)
            prubeh(k);
        // A_{k+1} = [[B, C], [R, a]], B = A_k: p_{k+1} = (λ − a)·p_k − the polynomial part of
        // p_k · Σ_j (R·Bʲ·C) λ^{−j−1}, since R·adj(λI − B)·C = p_k(λ) · R·(λI − B)⁻¹·C.
        std::vector<TGi> s(static_cast<size_t>(k));  // R·Bʲ·C, j = 0 … k − 1
        std::vector<TGi> v(static_cast<size_t>(k));
        for (int32_t i = 0; i < k; ++i)
            v[i] = g(i, k);
        for (int32_t j = 0; j < k; ++j) {
            for (int32_t i = 0; i < k; ++i)
                PrictiSoucin(s[j], g(k, i), v[i]);
            if (j + 1 < k) {
                std::vector<TGi> w(static_cast<size_t>(k));
                for (int32_t r = 0; r < k; ++r)
                    for (int32_t c = 0; c < k; ++c)
                        if (!v[c].Nula())
                            PrictiSoucin(w[r], g(r, c), v[c]);
                v = std::move(w);
            }
        }
        const std::vector<TGi>& p = pg.back();
        std::vector<TGi> dalsi(p.size() + 1);
        for (size_t i = 0; i < p.size(); ++i) {
            fmpz_add(dalsi[i + 1].re, dalsi[i + 1].re, p[i].re);
            fmpz_add(dalsi[i + 1].im, dalsi[i + 1].im, p[i].im);
            OdectiSoucin(dalsi[i], p[i], g(k, k));
            for (size_t j = 0; j < s.size() && j + 1 <= i; ++j)
                OdectiSoucin(dalsi[i - j - 1], p[i], s[j]);
        }
        pg.push_back(std::move(dalsi));
    }
    std::vector<TPolynom> vysledek;
    vnitrni::TRacionalni re, im;
    vnitrni::TCele mocnina;
    for (size_t k = 0; k < pg.size(); ++k) {
        TPolynom p;
        for (size_t j = 0; j < pg[k].size(); ++j) {
            fmpz_pow_ui(mocnina.x, D.x, static_cast<ulong>(k - j));
            fmpq_set_fmpz_frac(re.q, pg[k][j].re, mocnina.x);
            fmpq_set_fmpz_frac(im.q, pg[k][j].im, mocnina.x);
            p.push_back(TKomplexniZlomek::CreateParts(vnitrni::ZeZlomku(re.q, true, TypZlomku::Vypocteny),
                                                      vnitrni::ZeZlomku(im.q, true, TypZlomku::Vypocteny)));
        }
        vysledek.push_back(std::move(p));
    }
    return vysledek;
}

std::vector<TKomplexniZlomek> CharakteristickyPolynom(const TVelorin& A) { return CharakteristickyPolynom(A, {}); }

std::vector<TKomplexniZlomek> CharakteristickyPolynom(const TVelorin& A, const Prubeh& prubeh)
{
    OverSpektrum(A);
    if (A.PocetRadku > 0 && Racionalni(A))
        return FlintPolynom(A, [](fmpq_poly_t p, const fmpq_mat_t M) { fmpq_mat_charpoly(p, M); });
    return BerkowitzovyPolynomy(A, prubeh).back();
}

std::vector<TKomplexniZlomek> MinimalniPolynom(const TVelorin& A) { return MinimalniPolynom(A, {}); }

std::vector<TKomplexniZlomek> MinimalniPolynom(const TVelorin& A, const Prubeh& prubeh)
{
    OverSpektrum(A);
    const int32_t n = A.PocetRadku;
    if (n == 0)
        return {TKomplexniZlomek::CreateInt(1)};
    if (Racionalni(A))
        return FlintPolynom(A, [](fmpq_poly_t p, const fmpq_mat_t M) { fmpq_mat_minpoly(p, M); });
    // m is the least common multiple of the minimal polynomials of e₁, …, eₙ with respect to A; each is read
    // off the reduced form of its Krylov matrix [v, Av, …, Aⁿv] (the first column that depends on those
    // before it), and a vector that the multiple so far already sends to 0 is passed by.
    TBehSNastavenim beh(kPresneVypocty);
    const auto krat = [&](const std::vector<TKomplexniZlomek>& v) {
        std::vector<TKomplexniZlomek> w(static_cast<size_t>(n), TKomplexniZlomek::Create());
        for (int32_t r = 0; r < n; ++r)
            for (int32_t c = 0; c < n; ++c)
                if (!A.Prvky[r][c].JeNula() && !v[c].JeNula())
                    w[r] = Soucet(w[r], Soucin(A.Prvky[r][c], v[c]));
        return w;
    };
    TPolynom m{TKomplexniZlomek::CreateInt(1)};
    for (int32_t j = 0; j < n && static_cast<int32_t>(m.size()) <= n; ++j) {
        if (prubeh)
            prubeh(j);
        std::vector<TKomplexniZlomek> e(static_cast<size_t>(n), TKomplexniZlomek::Create());
        e[j] = TKomplexniZlomek::CreateInt(1);
        // m(A)·e by Horner's rule.
        std::vector<TKomplexniZlomek> w(static_cast<size_t>(n), TKomplexniZlomek::Create());
        for (size_t k = m.size(); k-- > 0;) {
            w = krat(w);
            w[j] = Soucet(w[j], m[k]);
        }
        if (std::all_of(w.begin(), w.end(), [](const TKomplexniZlomek& x) { return x.JeNula(); }))
            continue;
        TVelorin K = TVelorin::Create(n, n + 1, std::string());
        for (int32_t c = 0; c <= n; ++c) {
            for (int32_t r = 0; r < n; ++r)
                K.Prvky[r][c] = e[r];
            if (c < n)
                e = krat(e);
        }
        const TVelorin R = RedukovanyTvar(K, kPresneVypocty);
        if (prubeh)
            prubeh(j);
        int32_t d = 0;
        while (d < n && !R.Prvky[d][d].JeNula())
            ++d;
        TPolynom mj;
        for (int32_t i = 0; i < d; ++i)
            mj.push_back(R.Prvky[i][d].Opacny());
        mj.push_back(TKomplexniZlomek::CreateInt(1));
        TPolynom podil, zbytek;
        VydelPolynom(SoucinPolynomu(m, mj), NsdPolynomu(m, mj), podil, zbytek);
        m = Normovany(podil);
    }
    return m;
}

} // namespace velorin
