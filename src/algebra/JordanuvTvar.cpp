// The Jordan form from the kernels of (A − λI)ᵏ: chains built top down, each head a vector of the kernel
// of the k-th power that the (k−1)-th power's kernel and the longer chains do not reach.
#include <stdexcept>

#include "algebra/Spektrum.h"
#include "matrix/Reseni.h"

namespace velorin {

namespace {

TVelorin Sloupce(const std::vector<TRadekVelorin>& sloupce, int32_t n)
{
    TVelorin M = TVelorin::Create(n, static_cast<int32_t>(sloupce.size()), std::string());
    for (size_t j = 0; j < sloupce.size(); ++j)
        for (int32_t r = 0; r < n; ++r)
            M.Prvky[r][j] = sloupce[j][r];
    return M;
}

std::vector<TRadekVelorin> SloupceZ(const TVelorin& M)
{
    std::vector<TRadekVelorin> s(static_cast<size_t>(M.PocetSloupcu), TRadekVelorin(static_cast<size_t>(M.PocetRadku)));
    for (int32_t r = 0; r < M.PocetRadku; ++r)
        for (int32_t j = 0; j < M.PocetSloupcu; ++j)
            s[j][r] = M.Prvky[r][j];
    return s;
}

TRadekVelorin Krat(const TVelorin& N, const TRadekVelorin& v)
{
    TRadekVelorin w(v.size(), TKomplexniZlomek::Create());
    for (int32_t r = 0; r < N.PocetRadku; ++r)
        for (int32_t c = 0; c < N.PocetSloupcu; ++c)
            if (!N.Prvky[r][c].JeNula() && !v[c].JeNula())
                w[r] = Soucet(w[r], Soucin(N.Prvky[r][c], v[c]));
    return w;
}

// The columns of `kandidati` that, taken in order, are independent of `zaklad` (independent itself) and of
// those taken before: the pivot columns of the reduced form of [zaklad | kandidati] past zaklad.
std::vector<TRadekVelorin> Doplneni(const std::vector<TRadekVelorin>& zaklad, const std::vector<TRadekVelorin>& kandidati,
                                    int32_t n)
{
    std::vector<TRadekVelorin> vse = zaklad;
    vse.insert(vse.end(), kandidati.begin(), kandidati.end());
    const TVelorin R = RedukovanyTvar(Sloupce(vse, n), kPresneVypocty);
    std::vector<TRadekVelorin> nove;
    int32_t s = 0;
    for (int32_t r = 0; r < R.PocetRadku; ++r) {
        while (s < R.PocetSloupcu && R.Prvky[r][s].JeNula())
            ++s;
        if (s == R.PocetSloupcu)
            break;
        if (s >= static_cast<int32_t>(zaklad.size()))
            nove.push_back(kandidati[s - zaklad.size()]);
        ++s;
    }
    return nove;
}

bool Stejne(const TVelorin& A, const TVelorin& B)
{
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            if (!Rovno(A.Prvky[r][s], B.Prvky[r][s]))
                return false;
    return true;
}

} // namespace

TJordan JordanuvTvar(const TVelorin& A) { return JordanuvTvar(A, VlastniCisla(A)); }

TJordan JordanuvTvar(const TVelorin& A, const std::vector<TVlastniCislo>& v, const Prubeh& prubeh)
{
    OverSpektrum(A);
    TBehSNastavenim beh(kPresneVypocty);
    TJordan j;
    for (const TVlastniCislo& c : v)
        if (!c.Presne)
            return j;
    const int32_t n = A.PocetRadku;
    std::vector<TRadekVelorin> sloupceP;
    std::vector<std::pair<TKomplexniZlomek, int32_t>> bloky;  // λ and the length of its chain, in P's order
    for (const TVlastniCislo& c : v) {
        if (prubeh)
            prubeh(-1);
        const TVelorin N = PosunutaVelorin(A, c.Hodnota);
        // jadra[k] spans ker N^k, k = 0 … the index.
        std::vector<std::vector<TRadekVelorin>> jadra{{}, SloupceZ(c.Vektory)};
        TVelorin Nk = N;
        while (static_cast<int32_t>(jadra.back().size()) < c.Algebraicka) {
            Nk = Vynasob(Nk, N, prubeh);
            jadra.push_back(SloupceZ(Jadro(Nk, prubeh, nullptr, kPresneVypocty)));
        }
        std::vector<TRadekVelorin> zdola;  // N·(the chains' vectors at the level above)
        std::vector<std::vector<TRadekVelorin>> retezce;
        for (size_t k = jadra.size() - 1; k >= 1; --k) {
            std::vector<TRadekVelorin> zaklad = jadra[k - 1];
            zaklad.insert(zaklad.end(), zdola.begin(), zdola.end());
            for (TRadekVelorin& hlava : Doplneni(zaklad, jadra[k], n)) {
                std::vector<TRadekVelorin> r{hlava};
                for (size_t i = 1; i < k; ++i)
                    r.push_back(Krat(N, r.back()));
                retezce.push_back(std::move(r));
            }
            // The vector of every chain so far (each at least k long) at level k − 1.
            zdola.clear();
            if (k > 1)
                for (const auto& r : retezce)
                    zdola.push_back(r[r.size() - k + 1]);
        }
        for (const auto& r : retezce) {
            for (size_t i = r.size(); i-- > 0;)
                sloupceP.push_back(r[i]);
            bloky.push_back({c.Hodnota, static_cast<int32_t>(r.size())});
        }
    }
    if (static_cast<int32_t>(sloupceP.size()) != n)
        throw std::logic_error("the Jordan chains do not make a basis");
    j.P = Sloupce(sloupceP, n);
    j.J = TVelorin::Create(n, n, std::string());
    int32_t i = 0;
    for (const auto& [lambda, delka] : bloky)
        for (int32_t b = 0; b < delka; ++b, ++i) {
            j.J.Prvky[i][i] = lambda;
            if (b > 0)
                j.J.Prvky[i - 1][i] = TKomplexniZlomek::CreateInt(1);
        }
    TKomplexniZlomek det;
    int32_t hodnost = 0;
    DeterminantAHodnost(j.P, det, hodnost, nullptr, kPresneVypocty);
    if (hodnost != n || !Stejne(Vynasob(A, j.P), Vynasob(j.P, j.J)))
        throw std::logic_error("A·P = P·J does not hold for the Jordan form");
    j.Existuje = true;
    return j;
}

} // namespace velorin
