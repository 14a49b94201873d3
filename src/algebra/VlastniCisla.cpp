// Eigenvalues with their eigenspaces: exact null spaces of A − λI through the solution-set code, over ℚ(√d)
// or ℚ[x]/(f) for an algebraic eigenvalue of a rational matrix, approximate only for an approximate
// eigenvalue of a Gaussian-rational one.
#include <algorithm>
#include <cmath>
#include <complex>
#include <map>

#include "algebra/Koreny.h"
#include "algebra/Spektrum.h"
#include "matrix/Reseni.h"

namespace velorin {

namespace {

using TCislo = std::complex<long double>;

// The null space of A − λI over λ's field, in the convention of Jadro: one vector per free column j, that
// column 1, the pivot unknowns read off the reduced form.
std::vector<std::vector<TAlgebraickeCislo>> JadroNadTelesem(const TVelorin& A, const TAlgebraickeCislo& lambda,
                                                            const Prubeh& prubeh)
{
    const int32_t n = A.PocetRadku;
    const auto& teleso = lambda.Teleso();
    std::vector<std::vector<TAlgebraickeCislo>> M;
    for (int32_t r = 0; r < n; ++r) {
        std::vector<TAlgebraickeCislo> radek;
        for (int32_t s = 0; s < n; ++s) {
            TAlgebraickeCislo x(teleso, A.Prvky[r][s]);
            radek.push_back(r == s ? x - lambda : x);
        }
        M.push_back(std::move(radek));
    }
    std::vector<int32_t> pivotni;
    int32_t radek = 0;
    for (int32_t s = 0; s < n && radek < n; ++s) {
        if (prubeh)
            prubeh(s);
        int32_t p = radek;
        while (p < n && M[p][s].JeNula())
            ++p;
        if (p == n)
            continue;
        std::swap(M[p], M[radek]);
        const TAlgebraickeCislo pivot = M[radek][s];
        for (TAlgebraickeCislo& x : M[radek])
            x = x / pivot;
        for (int32_t r = 0; r < n; ++r)
            if (r != radek && !M[r][s].JeNula()) {
                const TAlgebraickeCislo k = M[r][s];
                for (int32_t c = s; c < n; ++c)
                    M[r][c] = M[r][c] - k * M[radek][c];
            }
        pivotni.push_back(s);
        ++radek;
    }
    std::vector<std::vector<TAlgebraickeCislo>> baze;
    for (int32_t j = 0; j < n; ++j) {
        if (std::find(pivotni.begin(), pivotni.end(), j) != pivotni.end())
            continue;
        std::vector<TAlgebraickeCislo> v(static_cast<size_t>(n), TAlgebraickeCislo(teleso));
        v[j] = TAlgebraickeCislo(teleso, TKomplexniZlomek::CreateInt(1));
        for (size_t i = 0; i < pivotni.size(); ++i)
            v[pivotni[i]] = M[i][j].Opacne();
        baze.push_back(std::move(v));
    }
    return baze;
}

TKomplexniZlomek PriblizneBunka(TCislo z)
{
    return TKomplexniZlomek::CreateParts(TZlomek::CreateReal(z.real()), TZlomek::CreateReal(z.imag()));
}

TVelorin PribliznaBaze(const std::vector<std::vector<TCislo>>& baze, int32_t n)
{
    TVelorin V = TVelorin::Create(n, static_cast<int32_t>(baze.size()), std::string());
    for (size_t j = 0; j < baze.size(); ++j)
        for (int32_t r = 0; r < n; ++r)
            V.Prvky[r][j] = PriblizneBunka(baze[j][r]);
    V.Nepresna = true;
    return V;
}

// The null space of A − λI for an approximate λ: elimination in complex long doubles with full pivoting, of
// n − dimenze pivots where the dimension is known (a simple root has a line), else of every pivot above a
// tolerance relative to the matrix.
std::vector<std::vector<TCislo>> PribliznyJadro(const TVelorin& A, TCislo lambda, int32_t dimenze)
{
    const int32_t n = A.PocetRadku;
    std::vector<std::vector<TCislo>> M(n, std::vector<TCislo>(n));
    long double velikost = 0;
    for (int32_t r = 0; r < n; ++r)
        for (int32_t s = 0; s < n; ++s) {
            M[r][s] = TCislo(A.Prvky[r][s].Re.NaRealne(), A.Prvky[r][s].Im.NaRealne()) - (r == s ? lambda : 0);
            velikost = std::max(velikost, std::abs(M[r][s]));
        }
    const long double mez = 1e-10L * std::max(velikost, 1.0L);
    std::vector<int32_t> pivotni;  // the pivot column of row i
    std::vector<bool> volny(static_cast<size_t>(n), true);
    for (int32_t radek = 0; radek < (dimenze > 0 ? n - dimenze : n); ++radek) {
        int32_t pr = -1, ps = -1;
        for (int32_t r = radek; r < n; ++r)
            for (int32_t s = 0; s < n; ++s)
                if (volny[s] && (pr < 0 || std::abs(M[r][s]) > std::abs(M[pr][ps]))) {
                    pr = r;
                    ps = s;
                }
        if (pr < 0 || (dimenze == 0 && std::abs(M[pr][ps]) <= mez))
            break;
        std::swap(M[pr], M[radek]);
        const TCislo pivot = M[radek][ps];
        for (TCislo& x : M[radek])
            x /= pivot;
        for (int32_t r = 0; r < n; ++r)
            if (r != radek) {
                const TCislo k = M[r][ps];
                for (int32_t c = 0; c < n; ++c)
                    M[r][c] -= k * M[radek][c];
            }
        pivotni.push_back(ps);
        volny[ps] = false;
    }
    std::vector<std::vector<TCislo>> baze;
    for (int32_t j = 0; j < n; ++j) {
        if (!volny[j])
            continue;
        std::vector<TCislo> v(static_cast<size_t>(n));
        v[j] = 1;
        for (size_t i = 0; i < pivotni.size(); ++i)
            v[pivotni[i]] = -M[i][j];
        baze.push_back(std::move(v));
    }
    return baze;
}

} // namespace

TVelorin PosunutaVelorin(const TVelorin& A, const TKomplexniZlomek& lambda)
{
    TVelorin M = TVelorin::CreateCopy(A, std::string());
    M.JeSoustava = false;
    for (int32_t i = 0; i < M.PocetRadku; ++i)
        M.Prvky[i][i] = Rozdil(M.Prvky[i][i], lambda);
    return M;
}

std::vector<TVlastniCislo> VlastniCisla(const TVelorin& A) { return VlastniCisla(A, {}, nullptr); }

std::vector<TVlastniCislo> VlastniCisla(const TVelorin& A, const Prubeh& prubeh,
                                        std::vector<std::shared_ptr<const TPostup>>* postupy)
{
    OverSpektrum(A);
    TBehSNastavenim beh(kPresneVypocty);
    const int32_t n = A.PocetRadku;
    std::vector<TVlastniCislo> v;
    if (n == 0)
        return v;
    if (prubeh)
        prubeh(-1);
    // The conjugate roots of one factor of degree ≥ 3 share their field, and so their exact null space.
    std::map<const TCiselneTeleso*, std::vector<std::vector<TAlgebraickeCislo>>> jadra;
    for (const TKoren& k : KorenyPolynomu(CharakteristickyPolynom(A, prubeh))) {
        TVlastniCislo c{.Presne = k.Druh == TKoren::Presny, .Hodnota = k.Hodnota, .Text = k.Text, .Faktor = k.Faktor,
                        .Algebraicka = k.Nasobnost, .Geometricka = 0, .Vektory = {}, .Latex = k.Latex,
                        .Algebraicke = {}, .PresneVektory = {}};
        std::shared_ptr<TPostup> postup;
        if (c.Presne) {
            if (postupy)
                postup = std::make_shared<TPostup>();
            c.Vektory = Jadro(PosunutaVelorin(A, k.Hodnota), prubeh, postup.get(), kPresneVypocty);
        } else if (k.Druh == TKoren::Kvadraticky || (k.Algebraicky && k.Nasobnost > 1)) {
            // Exact over the root's field: the vectors of a quadratic root as texts, and the geometric
            // multiplicity of a repeated root of higher degree, which no rounding decides.
            auto& baze = jadra[k.Algebraicky->Teleso().get()];
            if (k.Druh == TKoren::Kvadraticky || baze.empty())
                baze = JadroNadTelesem(A, *k.Algebraicky, prubeh);
            std::vector<std::vector<TCislo>> priblizne;
            const TCislo g = k.Druh == TKoren::Kvadraticky ? k.Algebraicky->Teleso()->HodnotaGeneratoru() : k.Priblizne;
            for (const auto& sloupec : baze) {
                priblizne.emplace_back();
                for (const TAlgebraickeCislo& x : sloupec)
                    priblizne.back().push_back(x.Priblizne(g));
            }
            c.Vektory = PribliznaBaze(priblizne, n);
            if (k.Druh == TKoren::Kvadraticky) {
                c.Algebraicke = k.Algebraicky;
                c.PresneVektory = baze;
            }
        } else
            // A simple root's eigenspace is a line, whatever the rounding says.
            c.Vektory = PribliznaBaze(PribliznyJadro(A, k.Priblizne, k.Nasobnost == 1 ? 1 : 0), n);
        c.Geometricka = c.Vektory.PocetSloupcu;
        if (postupy)
            postupy->push_back(postup);
        v.push_back(std::move(c));
    }
    return v;
}

namespace {

bool VTelese(const TVlastniCislo& c, TTeleso t)
{
    return t == TTeleso::C || (c.Presne && (t == TTeleso::Qi || c.Hodnota.Im.JeNula()));
}

} // namespace

std::string JmenoTelesa(TTeleso t, bool latex)
{
    if (latex)
        return t == TTeleso::Q ? "\\mathbb{Q}" : t == TTeleso::Qi ? "\\mathbb{Q}(i)" : "\\mathbb{C}";
    return t == TTeleso::Q ? "ℚ" : t == TTeleso::Qi ? "ℚ(i)" : "ℂ";
}

bool JeDiagonalizovatelna(const std::vector<TVlastniCislo>& v, TTeleso teleso, std::string* duvod,
                          std::string* duvodLatex)
{
    for (const TVlastniCislo& c : v) {
        const bool mimo = !VTelese(c, teleso);
        if (!mimo && c.Geometricka >= c.Algebraicka)
            continue;
        const std::string proc = mimo ? std::string(" neleží v ")
                                      : " má geometrickou násobnost " + std::to_string(c.Geometricka)
                                            + " menší než algebraickou " + std::to_string(c.Algebraicka);
        if (duvod)
            *duvod = "vlastní číslo " + c.Text + proc + (mimo ? JmenoTelesa(teleso, false) : "");
        if (duvodLatex)
            *duvodLatex = "vlastní číslo $" + c.Latex + "$" + proc + (mimo ? "$" + JmenoTelesa(teleso, true) + "$" : "");
        return false;
    }
    return true;
}

} // namespace velorin
