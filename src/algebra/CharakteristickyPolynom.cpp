// The characteristic and minimal polynomials: FLINT's for rational matrices, the division-free recurrence
// and the first dependent power over ℚ(i) for Gaussian-rational ones.
#include <algorithm>

#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>

#include "algebra/PresneVstupy.h"
#include "algebra/Spektrum.h"
#include "matrix/PresneFlint.h"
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

bool Racionalni(const TVelorin& A) { return PresnaCesta(A) != TPresnaCesta::Komplexni; }

} // namespace

std::vector<TPolynom> BerkowitzovyPolynomy(const TVelorin& A, const Prubeh& prubeh)
{
    OverSpektrum(A);
    TBehSNastavenim beh(kPresneVypocty);
    const auto jedna = TKomplexniZlomek::CreateInt(1);
    std::vector<TPolynom> p{{jedna}};
    for (int32_t k = 0; k < A.PocetRadku; ++k) {
        if (prubeh)
            prubeh(k);
        // A_{k+1} = [[B, C], [R, a]], B = A_k: p_{k+1} = (λ − a)·p_k − the polynomial part of
        // p_k · Σ_j (R·Bʲ·C) λ^{−j−1}, since R·adj(λI − B)·C = p_k(λ) · R·(λI − B)⁻¹·C.
        std::vector<TKomplexniZlomek> s;  // R·Bʲ·C, j = 0 … k − 1
        std::vector<TKomplexniZlomek> v(static_cast<size_t>(k));
        for (int32_t i = 0; i < k; ++i)
            v[i] = A.Prvky[i][k];
        for (int32_t j = 0; j < k; ++j) {
            TKomplexniZlomek rv = TKomplexniZlomek::Create();
            for (int32_t i = 0; i < k; ++i)
                rv = Soucet(rv, Soucin(A.Prvky[k][i], v[i]));
            s.push_back(rv);
            if (j + 1 < k) {
                std::vector<TKomplexniZlomek> w(static_cast<size_t>(k), TKomplexniZlomek::Create());
                for (int32_t r = 0; r < k; ++r)
                    for (int32_t c = 0; c < k; ++c)
                        if (!A.Prvky[r][c].JeNula() && !v[c].JeNula())
                            w[r] = Soucet(w[r], Soucin(A.Prvky[r][c], v[c]));
                v = std::move(w);
            }
        }
        const TPolynom& q = p.back();
        TPolynom n = SoucinPolynomu(q, {A.Prvky[k][k].Opacny(), jedna});
        TPolynom oprava(q.size(), TKomplexniZlomek::Create());
        for (size_t i = 0; i < q.size(); ++i)
            for (size_t j = 0; j < s.size() && j + 1 <= i; ++j)
                oprava[i - j - 1] = Soucet(oprava[i - j - 1], Soucin(q[i], s[j]));
        Orizni(oprava);
        p.push_back(SoucetPolynomu(n, NasobekPolynomu(oprava, TKomplexniZlomek::CreateInt(-1))));
    }
    return p;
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
