// FLINT's exact matrix routines for the eliminations; see PresneFlint.h.
#include "matrix/PresneFlint.h"

#include <flint/flint.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz_mat.h>
#include <flint/fmpz_vec.h>
#include <flint/nmod_mat.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <vector>

#include "matrix/Postup.h"
#include "matrix/RadkovyKrok.h"
#include "matrix/Vlakna.h"
#include "numbers/Uklid.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {

namespace {

// A part the exact routines take: an exact kind that is not a decimal (a decimal is written as one, and the
// kinds its results take follow the steps).
bool PresnaCast(const TZlomek& z) { return z.Typ <= TypZlomku::Cely && z.Typ >= TypZlomku::Vypocteny; }

} // namespace

TPresnaCesta PresnaCesta(const TVelorin& A)
{
    if (A.PocetRadku == 0)
        return TPresnaCesta::Zadna;
    bool komplexni = false;
    for (const TRadekVelorin& radek : A.Prvky)
        for (const TKomplexniZlomek& c : radek) {
            if (!PresnaCast(c.Re) || !PresnaCast(c.Im))
                return TPresnaCesta::Zadna;
            komplexni = komplexni || c.Im.Velky || c.Im.Cela != 0 || c.Im.Citatel != 0;
        }
    return komplexni ? TPresnaCesta::Komplexni : TPresnaCesta::Racionalni;
}

namespace {

using vnitrni::TCele;
using vnitrni::TRacionalni;

struct TMaticeZ {
    fmpz_mat_t M;
    TMaticeZ(slong r, slong c) { fmpz_mat_init(M, r, c); }
    ~TMaticeZ() { fmpz_mat_clear(M); }
    TMaticeZ(const TMaticeZ&) = delete;
    TMaticeZ& operator=(const TMaticeZ&) = delete;
};

bool Pouzitelna(const TVelorin& A, const TNastaveniVypoctu& n)
{
    return n.PresneBezOmezeni && PresnaCesta(A) == TPresnaCesta::Racionalni;
}

bool PouzitelnaKomplexni(const TVelorin& A, const TNastaveniVypoctu& n)
{
    return n.PresneBezOmezeni && PresnaCesta(A) == TPresnaCesta::Komplexni;
}

void NaMatici(const TVelorin& A, fmpq_mat_t Q)
{
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t c = 0; c < A.PocetSloupcu; ++c)
            vnitrni::NaZlomek(A.Prvky[r][c].Re, fmpq_mat_entry(Q, r, c));
}

double BituCitatele(const TZlomek& z)
{
    if (z.Velky)
        return static_cast<double>(fmpz_bits(fmpq_numref(vnitrni::VelkaHodnota(z))));
    const uint64_t n = static_cast<uint64_t>(z.Cela < 0 ? -(z.Cela + 1) : z.Cela) + 1;
    return 64 - __builtin_clzll(n) + std::log2(static_cast<double>(z.Jmenovatel)) + 1;
}

double BituJmenovatele(const TZlomek& z)
{
    return z.Velky ? static_cast<double>(fmpz_bits(fmpq_denref(vnitrni::VelkaHodnota(z))))
                   : std::log2(static_cast<double>(z.Jmenovatel)) + 1;
}

// A result that cannot fit in memory is refused before anything is computed. Every entry of an inverse, a
// determinant or a form is a quotient of minors of the rows cleared of their denominators, and a minor has
// no more bits than the sum over its rows of the largest cell's bits and half of log2 n (Hadamard's bound).
void HlidejVelikost(const TVelorin& A, bool komplexni = false)
{
    const double polovinaLogN = std::log2(static_cast<double>(std::max(2, A.PocetSloupcu))) / 2;
    double minor = 0;
    for (const TRadekVelorin& radek : A.Prvky) {
        double citatel = 0, jmenovatele = 0;
        for (const TKomplexniZlomek& c : radek) {
            citatel = std::max(citatel, BituCitatele(c.Re));
            jmenovatele += BituJmenovatele(c.Re);
            if (komplexni) {
                citatel = std::max(citatel, BituCitatele(c.Im));
                jmenovatele += BituJmenovatele(c.Im);
            }
        }
        // A complex row is two rows of the real form.
        minor += (citatel + jmenovatele + polovinaLogN) * (komplexni ? 2 : 1);
    }
    // A numerator and a denominator for every entry (of both parts).
    vnitrni::HlidejBity(2 * minor * static_cast<double>(A.PocetRadku) * static_cast<double>(A.PocetSloupcu)
                        * (komplexni ? 2 : 1));
}

struct TMaticeQ {
    fmpq_mat_t M;
    TMaticeQ(slong r, slong c) { fmpq_mat_init(M, r, c); }
    // A's cells, where a result made of them can fit in memory (refused otherwise, before any of its work).
    explicit TMaticeQ(const TVelorin& A) : TMaticeQ(A.PocetRadku, A.PocetSloupcu)
    {
        HlidejVelikost(A);
        NaMatici(A, M);
    }
    ~TMaticeQ() { fmpq_mat_clear(M); }
    TMaticeQ(const TMaticeQ&) = delete;
    TMaticeQ& operator=(const TMaticeQ&) = delete;
};

// The common denominators of a matrix's rows, one for each.
struct TJmenovatele {
    std::vector<fmpz> j;
    explicit TJmenovatele(slong radku) : j(static_cast<size_t>(radku))
    {
        for (fmpz& x : j)
            fmpz_init(&x);
    }
    ~TJmenovatele()
    {
        for (fmpz& x : j)
            fmpz_clear(&x);
    }
    TJmenovatele(const TJmenovatele&) = delete;
    TJmenovatele& operator=(const TJmenovatele&) = delete;
};

// Each row of Q times the common denominator of its entries (into jmenovatele): whole numbers with the
// same rows' span, the same rank, and rows that are multiples of Q's.
void BezJmenovatelu(fmpz_mat_t Z, const fmpq_mat_t Q, TJmenovatele& jmenovatele)
{
    fmpq_mat_get_fmpz_mat_rowwise(Z, jmenovatele.j.data(), Q);
}

void BezJmenovatelu(fmpz_mat_t Z, const fmpq_mat_t Q)
{
    TJmenovatele jmenovatele(fmpq_mat_nrows(Q));
    BezJmenovatelu(Z, Q, jmenovatele);
}

// A computed value with a zero imaginary part of the kind the elimination leaves there.
TKomplexniZlomek Bunka(const fmpq_t q, int32_t typIm)
{
    TZlomek im = TZlomek::CreateInt(true, 0);
    im.Typ = typIm;
    return TKomplexniZlomek::CreateParts(vnitrni::ZeZlomku(q, true, TypZlomku::Vypocteny), im);
}

void ZMatice(const fmpq_mat_t Q, TVelorin& M, int32_t typIm)
{
    for (int32_t r = 0; r < M.PocetRadku; ++r)
        for (int32_t c = 0; c < M.PocetSloupcu; ++c)
            M.Prvky[r][c] = Bunka(fmpq_mat_entry(Q, r, c), typIm);
}

// FLINT's routine f, which may run long, on a thread of its own while this one keeps reporting -1 (working,
// amount unknown), so that windows repaint and the gauge shows the run is alive. f touches only FLINT's own
// matrices: the cells and the store of big values stay with this thread, whose events may change them.
template <class F>
auto SHlasenim(const Prubeh& prubeh, F f)
{
    if (!prubeh)
        return f();
    auto vysledek = std::async(std::launch::async, [&f] {
        auto r = f();
        flint_cleanup();  // the thread's own caches of FLINT, which would outlive it
        return r;
    });
    do
        prubeh(-1);
    while (vysledek.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    return vysledek.get();
}

// The real form of a complex matrix B + iC, [[B, -C], [C, B]]: it maps (Re x, Im x) as the matrix maps x,
// so its inverse and its solutions are those of the matrix, split into parts. Columns from `sloupcu` on are
// carried as right-hand sides [Re; Im] instead.
void RealnyTvar(const TVelorin& A, int32_t sloupcu, fmpq_mat_t E, fmpq_mat_t P)
{
    const int32_t m = A.PocetRadku;
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < A.PocetSloupcu; ++c) {
            const TKomplexniZlomek& z = A.Prvky[r][c];
            if (c < sloupcu) {
                vnitrni::NaZlomek(z.Re, fmpq_mat_entry(E, r, c));
                vnitrni::NaZlomek(z.Re, fmpq_mat_entry(E, m + r, sloupcu + c));
                vnitrni::NaZlomek(z.Im, fmpq_mat_entry(E, m + r, c));
                vnitrni::NaZlomek(z.Im, fmpq_mat_entry(E, r, sloupcu + c));
                fmpq_neg(fmpq_mat_entry(E, r, sloupcu + c), fmpq_mat_entry(E, r, sloupcu + c));
            } else {
                vnitrni::NaZlomek(z.Re, fmpq_mat_entry(P, r, c - sloupcu));
                vnitrni::NaZlomek(z.Im, fmpq_mat_entry(P, m + r, c - sloupcu));
            }
        }
}

// A computed complex value, both parts of the kind computed values take.
TKomplexniZlomek KomplexniBunka(const fmpq_t re, const fmpq_t im)
{
    return TKomplexniZlomek::CreateParts(vnitrni::ZeZlomku(re, true, TypZlomku::Vypocteny),
                                         vnitrni::ZeZlomku(im, true, TypZlomku::Vypocteny));
}

// Column block X (2m rows: the real parts over the imaginary ones) into cells (r, prvni + c) of M.
void ZRealnehoTvaru(const fmpq_mat_t X, TVelorin& M, int32_t prvni)
{
    const int32_t m = M.PocetRadku;
    for (int32_t r = 0; r < m; ++r)
        for (slong c = 0; c < fmpq_mat_ncols(X); ++c)
            M.Prvky[r][prvni + c] = KomplexniBunka(fmpq_mat_entry(X, r, c), fmpq_mat_entry(X, m + r, c));
}

// Gaussian integers a + bi on FLINT's integers, for the fraction-free elimination over Z[i].
struct TGauss {
    fmpz_t re, im;
    TGauss() { fmpz_init(re); fmpz_init(im); }
    ~TGauss() { fmpz_clear(re); fmpz_clear(im); }
    TGauss(const TGauss&) = delete;
    TGauss& operator=(const TGauss&) = delete;
    bool JeNula() const { return fmpz_is_zero(re) && fmpz_is_zero(im); }
};

void Swap(TGauss& a, TGauss& b)
{
    fmpz_swap(a.re, b.re);
    fmpz_swap(a.im, b.im);
}

// v := (x·p − y·q) / d exactly, with scratch t (v is none of the others).
void BareissKrok(TGauss& v, const TGauss& x, const TGauss& p, const TGauss& y, const TGauss& q, const TGauss& d,
                 const fmpz_t normaD, TGauss& t)
{
    // x·p − y·q
    fmpz_mul(t.re, x.re, p.re);
    fmpz_submul(t.re, x.im, p.im);
    fmpz_submul(t.re, y.re, q.re);
    fmpz_addmul(t.re, y.im, q.im);
    fmpz_mul(t.im, x.re, p.im);
    fmpz_addmul(t.im, x.im, p.re);
    fmpz_submul(t.im, y.re, q.im);
    fmpz_submul(t.im, y.im, q.re);
    // / d = · conj(d) / |d|²
    fmpz_mul(v.re, t.re, d.re);
    fmpz_addmul(v.re, t.im, d.im);
    fmpz_mul(v.im, t.im, d.re);
    fmpz_submul(v.im, t.re, d.im);
    fmpz_divexact(v.re, v.re, normaD);
    fmpz_divexact(v.im, v.im, normaD);
}

// A Gaussian-rational matrix with each row cleared of its denominators (their product into jmenovatele),
// row by row, and Bareiss's fraction-free elimination of it over Z[i]: row r ends as a multiple of row r of
// Gaussian elimination from the pivot column on.
struct TBareiss {
    int32_t radku, sloupcu;
    std::vector<TGauss> Z;
    TCele jmenovatele;
    bool kladny = true;  // an even number of row swaps

    explicit TBareiss(const TVelorin& A) : radku(A.PocetRadku), sloupcu(A.PocetSloupcu),
                                            Z(static_cast<size_t>(radku) * sloupcu)
    {
        fmpz_one(jmenovatele.x);
        TCele j;
        TRacionalni q;
        for (int32_t r = 0; r < radku; ++r) {
            fmpz_one(j.x);
            for (const TKomplexniZlomek& c : A.Prvky[r])
                for (const TZlomek* cast : {&c.Re, &c.Im}) {
                    vnitrni::NaZlomek(*cast, q.q);
                    fmpz_lcm(j.x, j.x, fmpq_denref(q.q));
                }
            fmpz_mul(jmenovatele.x, jmenovatele.x, j.x);
            for (int32_t c = 0; c < sloupcu; ++c) {
                const TKomplexniZlomek& bunka = A.Prvky[r][c];
                fmpz* cile[2] = {z(r, c).re, z(r, c).im};
                const TZlomek* casti[2] = {&bunka.Re, &bunka.Im};
                for (int k = 0; k < 2; ++k) {
                    vnitrni::NaZlomek(*casti[k], q.q);
                    fmpz_divexact(cile[k], j.x, fmpq_denref(q.q));
                    fmpz_mul(cile[k], cile[k], fmpq_numref(q.q));
                }
            }
        }
    }

    TGauss& z(int32_t r, int32_t c) { return Z[static_cast<size_t>(r) * sloupcu + c]; }

    // A pivot in the diagonal of every row (swapping rows into place where vymeny allows it); false at the
    // first column that has none.
    bool Eliminuj(bool vymeny)
    {
        TGauss predchozi, t, v;
        fmpz_one(predchozi.re);
        TCele norma;
        fmpz_one(norma.x);
        for (int32_t k = 0; k < radku; ++k) {
            int32_t p = k;
            while (vymeny && p < radku && z(p, k).JeNula())
                ++p;
            if (p == radku || z(p, k).JeNula())
                return false;
            if (p != k) {
                for (int32_t c = k; c < sloupcu; ++c)
                    Swap(z(p, c), z(k, c));
                kladny = !kladny;
            }
            for (int32_t r = k + 1; r < radku; ++r)
                for (int32_t c = k + 1; c < sloupcu; ++c) {
                    BareissKrok(v, z(r, c), z(k, k), z(r, k), z(k, c), predchozi, norma.x, t);
                    Swap(z(r, c), v);
                }
            fmpz_set(predchozi.re, z(k, k).re);
            fmpz_set(predchozi.im, z(k, k).im);
            fmpz_mul(norma.x, predchozi.re, predchozi.re);
            fmpz_addmul(norma.x, predchozi.im, predchozi.im);
        }
        return true;
    }
};

// The determinant of a square Gaussian-rational matrix by the fraction-free elimination: zero, or the value
// into re and im.
bool KomplexniDeterminant(const TVelorin& A, fmpq_t re, fmpq_t im)
{
    TBareiss B(A);
    if (!B.Eliminuj(true))
        return false;
    const TGauss& d = B.z(B.radku - 1, B.sloupcu - 1);
    fmpq_set_fmpz_frac(re, d.re, B.jmenovatele.x);
    fmpq_set_fmpz_frac(im, d.im, B.jmenovatele.x);
    if (!B.kladny) {
        fmpq_neg(re, re);
        fmpq_neg(im, im);
    }
    return true;
}

// x / d for Gaussian integers, into the two parts.
void PodilGauss(const TGauss& x, const TGauss& d, fmpq_t re, fmpq_t im)
{
    TCele norma, t;
    fmpz_mul(norma.x, d.re, d.re);
    fmpz_addmul(norma.x, d.im, d.im);
    fmpz_mul(t.x, x.re, d.re);
    fmpz_addmul(t.x, x.im, d.im);
    fmpq_set_fmpz_frac(re, t.x, norma.x);
    fmpz_mul(t.x, x.im, d.re);
    fmpz_submul(t.x, x.re, d.im);
    fmpq_set_fmpz_frac(im, t.x, norma.x);
}

// The upper form with ones of a Gaussian-rational matrix with no more rows than columns, where no pivot has
// to be searched for: each row of the fraction-free form divided by its pivot. The elimination runs under
// SHlasenim; the cells are read and made on this thread.
bool KomplexniHorni(const TVelorin& A, TVelorin& U, const Prubeh& prubeh)
{
    TBareiss B(A);
    if (!SHlasenim(prubeh, [&] { return B.Eliminuj(false); }))
        return false;
    U = TVelorin::CreateCopy(A, std::string());
    U.ZmenaZnamenka = false;
    TRacionalni re, im, nula;
    for (int32_t r = 0; r < B.radku; ++r)
        for (int32_t c = 0; c < B.sloupcu; ++c) {
            if (c < r)
                U.Prvky[r][c] = KomplexniBunka(nula.q, nula.q);
            else {
                PodilGauss(B.z(r, c), B.z(r, r), re.q, im.q);
                U.Prvky[r][c] = KomplexniBunka(re.q, im.q);
            }
        }
    return true;
}

// The lower form of an upper form with ones (every pivot 1 in the square part): back substitution, each row
// from the bottom up clearing its column in the rows above, over both parts.
void KomplexniDolni(const TVelorin& A, TVelorin& L)
{
    const int32_t m = A.PocetRadku, n = A.PocetSloupcu;
    TMaticeQ Re(m, n), Im(m, n);
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < n; ++c) {
            vnitrni::NaZlomek(A.Prvky[r][c].Re, fmpq_mat_entry(Re.M, r, c));
            vnitrni::NaZlomek(A.Prvky[r][c].Im, fmpq_mat_entry(Im.M, r, c));
        }
    TRacionalni fr, fi;
    for (slong r = m - 1; r >= 0; --r)
        for (slong k = 0; k < r; ++k) {
            fmpq* cilRe = fmpq_mat_entry(Re.M, k, r);
            fmpq* cilIm = fmpq_mat_entry(Im.M, k, r);
            if (fmpq_is_zero(cilRe) && fmpq_is_zero(cilIm))
                continue;
            fmpq_swap(fr.q, cilRe);
            fmpq_swap(fi.q, cilIm);
            fmpq_zero(cilRe);
            fmpq_zero(cilIm);
            for (slong c = m; c < n; ++c) {
                const fmpq* ar = fmpq_mat_entry(Re.M, r, c);
                const fmpq* ai = fmpq_mat_entry(Im.M, r, c);
                fmpq_submul(fmpq_mat_entry(Re.M, k, c), fr.q, ar);
                fmpq_addmul(fmpq_mat_entry(Re.M, k, c), fi.q, ai);
                fmpq_submul(fmpq_mat_entry(Im.M, k, c), fr.q, ai);
                fmpq_submul(fmpq_mat_entry(Im.M, k, c), fi.q, ar);
            }
        }
    L = TVelorin::CreateCopy(A, std::string());
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < n; ++c)
            L.Prvky[r][c] = KomplexniBunka(fmpq_mat_entry(Re.M, r, c), fmpq_mat_entry(Im.M, r, c));
}

// The rank of a Gaussian-rational matrix: half that of its real form.
int32_t KomplexniHodnost(const TVelorin& A)
{
    const int32_t m = A.PocetRadku, n = A.PocetSloupcu;
    TMaticeQ E(2 * m, 2 * n), P(2 * m, 0);
    RealnyTvar(A, n, E.M, P.M);
    TMaticeZ Z(2 * m, 2 * n);
    BezJmenovatelu(Z.M, E.M);
    return static_cast<int32_t>(fmpz_mat_rank(Z.M) / 2);
}

// From this order on the inverse is the adjugate over the determinant, both found modulo word-sized primes,
// each prime on a thread of its own, and put together by the Chinese remainder theorem row by row on the
// threads: below it, FLINT's inverse of the rationals is the faster. The threads are the pool's, which lives
// on: FLINT's caches on them are kept for the next run rather than freed after each task, which costs more
// than the work on a small matrix.
constexpr int32_t RadModularne = 32;

// Y := adj(Z) and d := det(Z) of a square whole matrix; false where a prime chosen divides the determinant
// (a singular Z among them).
bool AdjungovanaModularne(fmpz_mat_t Y, fmpz_t d, const fmpz_mat_t Z)
{
    const slong n = fmpz_mat_nrows(Z);
    // Every minor of order n or n − 1 is within the product of the rows' lengths (Hadamard's bound); a
    // modulus past twice it gives each value with its sign.
    double bity = 2;
    for (slong r = 0; r < n; ++r) {
        slong nejvic = 0;
        for (slong c = 0; c < n; ++c)
            nejvic = std::max(nejvic, static_cast<slong>(fmpz_bits(fmpz_mat_entry(Z, r, c))));
        bity += static_cast<double>(nejvic) + std::log2(static_cast<double>(n)) / 2;
    }
    const slong prvocisel = static_cast<slong>(bity / (FLINT_BITS - 2)) + 1;
    std::vector<mp_limb_t> prvocisla(static_cast<size_t>(prvocisel));
    mp_limb_t p = UWORD(1) << (FLINT_BITS - 2);
    for (mp_limb_t& q : prvocisla)
        q = p = n_nextprime(p, 1);
    // Residues entry by entry, the primes' ones side by side for the reconstruction.
    std::vector<mp_limb_t> zbytky(static_cast<size_t>(n * n * prvocisel)), determinanty(prvocisla.size());
    std::atomic<bool> regularni{true};
    ProKazdy(static_cast<int32_t>(prvocisel), [&](int32_t k) {
        nmod_mat_t A, B;
        nmod_mat_init(A, n, n, prvocisla[static_cast<size_t>(k)]);
        nmod_mat_init(B, n, n, prvocisla[static_cast<size_t>(k)]);
        fmpz_mat_get_nmod_mat(A, Z);
        const mp_limb_t det = nmod_mat_det(A);
        if (det == 0 || !nmod_mat_inv(B, A)) {
            regularni.store(false);
        } else {
            determinanty[static_cast<size_t>(k)] = det;
            nmod_mat_scalar_mul(B, B, det);
            for (slong r = 0; r < n; ++r)
                for (slong c = 0; c < n; ++c)
                    zbytky[static_cast<size_t>((r * n + c) * prvocisel + k)] = nmod_mat_entry(B, r, c);
        }
        nmod_mat_clear(A);
        nmod_mat_clear(B);
        flint_cleanup();
    });
    if (!regularni.load())
        return false;
    fmpz_comb_t soucin;
    fmpz_comb_init(soucin, prvocisla.data(), prvocisel);
    {
        fmpz_comb_temp_t t;
        fmpz_comb_temp_init(t, soucin);
        fmpz_multi_CRT_ui(d, determinanty.data(), soucin, t, 1);
        fmpz_comb_temp_clear(t);
    }
    ProKazdy(static_cast<int32_t>(n), [&](int32_t r) {
        fmpz_comb_temp_t t;
        fmpz_comb_temp_init(t, soucin);
        for (slong c = 0; c < n; ++c)
            fmpz_multi_CRT_ui(fmpz_mat_entry(Y, r, c), &zbytky[static_cast<size_t>((r * n + c) * prvocisel)], soucin, t, 1);
        fmpz_comb_temp_clear(t);
        // The pool's threads outlive the run: FLINT's caches of this thread would stay with them.
        flint_cleanup();
    });
    fmpz_comb_clear(soucin);
    return true;
}

// X := Q^-1; false for a singular Q.
bool InverzeRacionalni(fmpq_mat_t X, const fmpq_mat_t Q)
{
    const slong n = fmpq_mat_nrows(Q);
    if (n < RadModularne)
        return fmpq_mat_inv(X, Q) != 0;
    // Q = D^-1 Z with D the rows' common denominators, so Q^-1 = Z^-1 D = adj(Z) D / det(Z).
    TMaticeZ Z(n, n), Y(n, n);
    std::vector<fmpz> jmenovatele(static_cast<size_t>(n));
    for (fmpz& j : jmenovatele)
        fmpz_init(&j);
    fmpq_mat_get_fmpz_mat_rowwise(Z.M, jmenovatele.data(), Q);
    TCele det;
    const bool spocitano = AdjungovanaModularne(Y.M, det.x, Z.M);
    if (spocitano)
        ProKazdy(static_cast<int32_t>(n), [&](int32_t r) {
            for (slong c = 0; c < n; ++c) {
                fmpz* y = fmpz_mat_entry(Y.M, r, c);
                fmpz_mul(y, y, &jmenovatele[static_cast<size_t>(c)]);
                fmpq_set_fmpz_frac(fmpq_mat_entry(X, r, c), y, det.x);
            }
            flint_cleanup();
        });
    for (fmpz& j : jmenovatele)
        fmpz_clear(&j);
    // A prime that divides the determinant is rare: FLINT's own inverse decides then (a singular Q too).
    return spocitano || fmpq_mat_inv(X, Q) != 0;
}

} // namespace

bool PresnaInverzni(const TVelorin& A, const TNastaveniVypoctu& nastaveni, TVelorin& X, const Prubeh& prubeh)
{
    const int32_t n = A.PocetRadku;
    if (A.PocetSloupcu == n && PouzitelnaKomplexni(A, nastaveni)) {
        HlidejVelikost(A, true);
        // The real form solved for the identity's columns ([I; 0]): the inverse's parts, without the other
        // half of the real form's inverse.
        TMaticeQ E(2 * n, 2 * n), P(2 * n, n), Y(2 * n, n);
        RealnyTvar(SeJednotkovou(A), n, E.M, P.M);
        if (!SHlasenim(prubeh, [&] { return fmpq_mat_solve(Y.M, E.M, P.M); }))
            throw ENelze("Inverzní velorin neexistuje");
        X = TVelorin::Create(n, n, std::string());
        ZRealnehoTvaru(Y.M, X, 0);
        return true;
    }
    if (A.PocetSloupcu != n || !Pouzitelna(A, nastaveni))
        return false;
    TMaticeQ Q(A), R(n, n);
    if (!SHlasenim(prubeh, [&] { return InverzeRacionalni(R.M, Q.M); }))
        throw ENelze("Inverzní velorin neexistuje");
    X = TVelorin::Create(n, n, std::string());
    ZMatice(R.M, X, TypZlomku::Vypocteny);
    return true;
}

bool PresnyDeterminantAHodnost(const TVelorin& A, const TNastaveniVypoctu& nastaveni, TKomplexniZlomek& D, int32_t& h)
{
    const int32_t n = A.PocetRadku;
    // A 1 x 1 determinant is its cell times 1, whose kinds follow the cell's: the elimination gives it.
    if (A.PocetSloupcu == n && n > 1 && PouzitelnaKomplexni(A, nastaveni)) {
        HlidejVelikost(A, true);
        TRacionalni re, im;
        if (KomplexniDeterminant(A, re.q, im.q)) {
            h = n;
            D = KomplexniBunka(re.q, im.q);
        } else {
            h = KomplexniHodnost(A);
            D = TKomplexniZlomek::CreateInt(0);
        }
        return true;
    }
    if (A.PocetSloupcu != n || !Pouzitelna(A, nastaveni))
        return false;
    TMaticeQ Q(A);
    TRacionalni d;
    fmpq_mat_det(d.q, Q.M);
    if (fmpq_is_zero(d.q)) {
        // The rank of the rows cleared of their denominators is the rank of the rationals.
        TMaticeZ Z(n, n);
        BezJmenovatelu(Z.M, Q.M);
        h = static_cast<int32_t>(fmpz_mat_rank(Z.M));
        D = TKomplexniZlomek::CreateInt(0);
    } else {
        h = n;
        D = Bunka(d.q, TypZlomku::Cely);
    }
    return true;
}

namespace {

// The upper form with ones applies: rational cells kept exact, no more rows than columns.
bool HorniPouzitelna(const TVelorin& A, bool Jednicky, bool CelaCisla, const TNastaveniVypoctu& nastaveni)
{
    return Jednicky && !CelaCisla && A.PocetRadku <= A.PocetSloupcu && Pouzitelna(A, nastaveni);
}

// Bareiss's elimination B (FLINT's fraction-free LU) of Q's rows cleared of their denominators (into
// jmenovatele), where it takes no row swap and no pivot is zero. Row r of B is then row r as the
// elimination on the cells leaves it times a whole factor, and below the diagonal B keeps each cell of a
// pivot's column as that pivot's step found it, on the scale of its row.
bool BareissBezVymen(const fmpq_mat_t Q, fmpz_mat_t B, TJmenovatele& jmenovatele, const Prubeh& prubeh,
                     double hodnot = 0)
{
    const slong m = fmpq_mat_nrows(Q), n = fmpq_mat_ncols(Q);
    TMaticeZ Z(m, n);
    BezJmenovatelu(Z.M, Q, jmenovatele);
    if (hodnot > 0) {
        // Each of them a quotient of two minors of Z, within Hadamard's bound (the rows' largest entries).
        double minor = 0;
        for (slong r = 0; r < m; ++r) {
            flint_bitcnt_t nejvic = 0;
            for (slong c = 0; c < n; ++c)
                nejvic = std::max(nejvic, fmpz_bits(fmpz_mat_entry(Z.M, r, c)));
            minor += static_cast<double>(nejvic) + std::log2(static_cast<double>(std::max<slong>(2, n))) / 2;
        }
        vnitrni::HlidejBity(2 * minor * hodnot);
    }
    // A zero where a pivot belongs makes the elimination search and swap rows in an order of its own: then
    // (a swap, or a zero leading minor) the elimination runs on the cells.
    std::vector<slong> poradi(static_cast<size_t>(m));
    for (slong r = 0; r < m; ++r)
        poradi[static_cast<size_t>(r)] = r;
    TCele den;
    const slong hodnost = SHlasenim(prubeh, [&] { return fmpz_mat_fflu(B, den.x, poradi.data(), Z.M, 1); });
    if (hodnost < m)
        return false;
    for (slong r = 0; r < m; ++r)
        if (poradi[static_cast<size_t>(r)] != r || fmpz_is_zero(fmpz_mat_entry(B, r, r)))
            return false;
    return true;
}

// U: each row of B divided by its pivot, zeros below the diagonal.
void HorniZBareisse(const TVelorin& A, const fmpz_mat_t B, TVelorin& U)
{
    U = TVelorin::CreateCopy(A, std::string());
    U.ZmenaZnamenka = false;
    TRacionalni q;
    for (int32_t r = 0; r < A.PocetRadku; ++r) {
        const fmpz* pivot = fmpz_mat_entry(B, r, r);
        for (int32_t c = 0; c < A.PocetSloupcu; ++c) {
            if (c < r) {
                fmpz_zero(fmpq_numref(q.q));
                fmpz_one(fmpq_denref(q.q));
            } else {
                fmpz_set(fmpq_numref(q.q), fmpz_mat_entry(B, r, c));
                fmpz_set(fmpq_denref(q.q), pivot);
                fmpq_canonicalise(q.q);
            }
            U.Prvky[r][c] = Bunka(q.q, TypZlomku::Vypocteny);
        }
    }
}

// Every part reduced whenever it changes: no operation of the steps then rewrites a value it reads.
bool Zkracovane(const TVelorin& A)
{
    for (const TRadekVelorin& radek : A.Prvky)
        for (const TKomplexniZlomek& c : radek)
            if (!c.Re.Zkracovat || !c.Im.Zkracovat)
                return false;
    return true;
}

} // namespace

bool PresnaHorni(const TVelorin& A, bool Jednicky, bool CelaCisla, const TNastaveniVypoctu& nastaveni, TVelorin& U,
                 const Prubeh& prubeh)
{
    const int32_t m = A.PocetRadku, n = A.PocetSloupcu;
    if (Jednicky && !CelaCisla && m <= n && PouzitelnaKomplexni(A, nastaveni)) {
        HlidejVelikost(A, true);
        return KomplexniHorni(A, U, prubeh);
    }
    if (!HorniPouzitelna(A, Jednicky, CelaCisla, nastaveni))
        return false;
    TMaticeQ Q(A);
    // Row r of the fraction-free form is a multiple of row r as the elimination leaves it, so both divided
    // by their pivot are the same; scaling a row to whole numbers changes neither.
    TMaticeZ B(m, n);
    TJmenovatele jmenovatele(m);
    if (!BareissBezVymen(Q.M, B.M, jmenovatele, prubeh))
        return false;
    HorniZBareisse(A, B.M, U);
    return true;
}

bool PostupyZBareisse = true;

namespace {

// A computed exact cell of the value q, as a step leaves one.
TKomplexniZlomek Vypocteny(const fmpq_t q) { return Bunka(q, TypZlomku::Vypocteny); }

// q := x − f·y, f a cell with a zero imaginary part.
void BezNasobku(fmpq_t q, const fmpq_t x, const TKomplexniZlomek& f, const fmpq_t y)
{
    TRacionalni a;
    vnitrni::NaZlomek(f.Re, a.q);
    fmpq_set(q, x);
    fmpq_submul(q, a.q, y);
}

// A collection of the big values a logged run makes: what neither its result nor its log holds is freed at
// its end, as the steps on the cells free it between them.
class TSberBehu {
public:
    TSberBehu() : aktivni(ZacniSber()) {}
    ~TSberBehu()
    {
        if (aktivni)
            KonecSberu();
    }
    TSberBehu(const TSberBehu&) = delete;
    TSberBehu& operator=(const TSberBehu&) = delete;

    void Konec(const TVelorin& M, const TPostup& postup)
    {
        if (!aktivni)
            return;
        size_t od = 0;
        postup.DrzHodnoty(od);
        for (const TRadekVelorin& radek : M.Prvky)
            DrzeneBunky(radek.data(), radek.size(), false);
        UvolniSebrane();
        KonecSberu();
        aktivni = false;
    }

private:
    bool aktivni;
};

// A value of one digit with x's sign, kinds and imaginary part in place of a real part beyond the fields.
TKomplexniZlomek JednaCislice(const TKomplexniZlomek& x)
{
    if (!x.Re.Velky)
        return x;
    TKomplexniZlomek v = x;
    v.Re = TZlomek::CreateInt(x.Re.Zkracovat, x.Re.JeZaporna() ? -1 : 1);
    v.Re.Typ = x.Re.Typ;
    return v;
}

// Row r divided by its pivot as a step divides it (a real residue made 1).
void VydelNaJednicku(TRadekVelorin& radek, int32_t r)
{
    VydelRadekNaMiste(radek, radek[r]);
    if (!radek[r].JeJedna())
        radek[r] = TKomplexniZlomek::CreateInt(1);
}

} // namespace

bool PresnaHorniSPostupem(const TVelorin& A, bool Jednicky, bool CelaCisla, const TNastaveniVypoctu& nastaveni,
                          TVelorin& U, TPostup& postup, const Prubeh& prubeh)
{
    const int32_t m = A.PocetRadku, n = A.PocetSloupcu;
    if (!PostupyZBareisse || !HorniPouzitelna(A, Jednicky, CelaCisla, nastaveni) || !Zkracovane(A))
        return false;
    TMaticeQ Q(m, n);
    NaMatici(A, Q.M);
    TMaticeZ B(m, n);
    TJmenovatele jmenovatele(m);
    // The result and the log: a value for every cell and for every step.
    const double hodnot = static_cast<double>(m) * n + static_cast<double>(m) * (m + 1) / 2;
    if (!BareissBezVymen(Q.M, B.M, jmenovatele, prubeh, hodnot))
        return false;
    TSberBehu sber;
    // Before step r, cell (k, c) of a row not yet a pivot's is B(k, c) / (d_k · B(r − 1, r − 1)), d_k the
    // denominator row k was cleared of: the values of every cell a step reads. The first step reads the
    // copy's own cells, with their kinds; every later cell was made by a step, of the computed kind. Where
    // a value's 80-bit copy depends on the operation that made it (the pivot in the log, the divided rows),
    // that operation is done again on the values it had.
    U = TVelorin::CreateCopy(A, std::string());
    U.ZmenaZnamenka = false;
    std::vector<TKrok> kroky;
    kroky.reserve(static_cast<size_t>(m) * (m + 1) / 2);
    TCele jmenovatel;
    TRacionalni q;
    const auto bunka = [&](int32_t k, int32_t c, int32_t r) {
        if (r == 0)
            return U.Prvky[k][c];
        fmpz_mul(jmenovatel.x, &jmenovatele.j[static_cast<size_t>(k)], fmpz_mat_entry(B.M, r - 1, r - 1));
        fmpz_set(fmpq_numref(q.q), fmpz_mat_entry(B.M, k, c));
        fmpz_set(fmpq_denref(q.q), jmenovatel.x);
        fmpq_canonicalise(q.q);
        return Vypocteny(q.q);
    };
    TRacionalni nula, predtim;
    // Row r − 1 as its step found it, and the multipliers of that step by row.
    TRadekVelorin predchozi;
    std::vector<TKomplexniZlomek> nasobitele(static_cast<size_t>(m));
    for (int32_t r = 0; r < m; ++r) {
        TRadekVelorin radek(static_cast<size_t>(n));
        for (int32_t c = 0; c < n; ++c)
            radek[c] = c < r ? Vypocteny(nula.q) : bunka(r, c, r);
        if (r > 0) {
            // The pivot as the last step's sum made it, from the value it had before.
            const TKomplexniZlomek& f = nasobitele[static_cast<size_t>(r)];
            TRadekVelorin cil{r == 1 ? U.Prvky[1][1] : TKomplexniZlomek{}}, zdroj{predchozi[r]};
            if (r > 1) {
                TRacionalni x, y;
                vnitrni::NaZlomek(radek[r].Re, x.q);
                vnitrni::NaZlomek(predchozi[r].Re, y.q);
                BezNasobku(predtim.q, x.q, f, y.q);
                cil[0] = Vypocteny(predtim.q);
            }
            PrictiNasobekRadku(cil, zdroj, f);
            radek[r] = cil[0];
        }
        TDelitel d;
        for (int32_t k = r + 1; k < m; ++k) {
            TKomplexniZlomek c = bunka(k, r, r);
            TKomplexniZlomek& f = nasobitele[static_cast<size_t>(k)];
            f = Nasobitel(c, radek[r], d);
            kroky.push_back({TKrok::Pricteni, k + 1, r + 1, f, r + 1});
        }
        kroky.push_back({TKrok::Deleni, r + 1, 0, radek[r], r + 1});
        predchozi = radek;
        VydelNaJednicku(radek, r);
        U.Prvky[r] = std::move(radek);
    }
    postup.ZacniPruchod(TPruchod::Horni);
    for (const TKrok& k : kroky)
        postup.push_back(k);
    kroky.clear();
    sber.Konec(U, postup);
    // The progress the steps say: before each of them and once past them.
    for (int32_t r = 0; r <= m && prubeh; ++r)
        prubeh(r);
    return true;
}

bool PresnyJednotkovyTvar(const TVelorin& A, const TNastaveniVypoctu& nastaveni, TVelorin& R, const Prubeh& prubeh)
{
    // A pivot for every row, all in the square part: it is then the identity, and the rest the solution.
    const int32_t m = A.PocetRadku;
    if (m <= A.PocetSloupcu && PouzitelnaKomplexni(A, nastaveni)) {
        const int32_t n = A.PocetSloupcu;
        HlidejVelikost(A, true);
        // At least one right-hand side (a zero one for a square matrix): without one, the solving would not
        // look at the square part at all.
        TMaticeQ E(2 * m, 2 * m), P(2 * m, std::max(n - m, 1)), X(2 * m, std::max(n - m, 1));
        RealnyTvar(A, m, E.M, P.M);
        if (!SHlasenim(prubeh, [&] { return fmpq_mat_solve(X.M, E.M, P.M); }))
            return false;  // a singular square part: the elimination decides its form
        R = TVelorin::CreateCopy(A, std::string());
        TRacionalni nula, jedna;
        fmpq_one(jedna.q);
        for (int32_t r = 0; r < m; ++r)
            for (int32_t c = 0; c < m; ++c)
                R.Prvky[r][c] = KomplexniBunka(r == c ? jedna.q : nula.q, nula.q);
        if (n > m)
            ZRealnehoTvaru(X.M, R, m);
        return true;
    }
    TVelorin E;
    std::vector<int32_t> pivotni;
    if (m > A.PocetSloupcu || !PresnaRedukce(A, m, nastaveni, E, pivotni, prubeh)
        || static_cast<int32_t>(pivotni.size()) < m)
        return false;
    R = std::move(E);
    return true;
}

namespace {

// Every pivot of the square part 1 and every cell left of it zero: the upper form with ones.
bool JeHorniSJednickami(const TVelorin& A)
{
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t c = 0; c <= r; ++c)
            if (c == r ? !A.Prvky[r][c].JeJedna() : !A.Prvky[r][c].JeNula())
                return false;
    return true;
}

// Back substitution in such a Q: from the bottom row up, each row clears its column in the rows above it.
// Its own square part is the pivot 1 alone by then, so only the columns past the square part change besides.
void ZpetnaSubstituce(fmpq_mat_t Q)
{
    const slong m = fmpq_mat_nrows(Q), n = fmpq_mat_ncols(Q);
    TRacionalni f;
    for (slong r = m - 1; r >= 0; --r)
        for (slong k = 0; k < r; ++k) {
            fmpq* cil = fmpq_mat_entry(Q, k, r);
            if (fmpq_is_zero(cil))
                continue;
            fmpq_swap(f.q, cil);
            fmpq_zero(cil);
            for (slong c = m; c < n; ++c)
                fmpq_submul(fmpq_mat_entry(Q, k, c), f.q, fmpq_mat_entry(Q, r, c));
        }
}

} // namespace

bool PresnaDolni(const TVelorin& A, bool Jednicky, bool CelaCisla, const TNastaveniVypoctu& nastaveni, TVelorin& L)
{
    (void)Jednicky;  // every pivot is 1 already
    const int32_t m = A.PocetRadku, n = A.PocetSloupcu;
    const bool komplexni = PouzitelnaKomplexni(A, nastaveni);
    if (CelaCisla || m > n || !(komplexni || Pouzitelna(A, nastaveni)) || !JeHorniSJednickami(A))
        return false;
    if (komplexni) {
        HlidejVelikost(A, true);
        KomplexniDolni(A, L);
        return true;
    }
    TMaticeQ Q(A);
    ZpetnaSubstituce(Q.M);
    L = TVelorin::CreateCopy(A, std::string());
    ZMatice(Q.M, L, TypZlomku::Vypocteny);
    return true;
}

bool PresnaDolniSPostupem(const TVelorin& A, bool Jednicky, bool CelaCisla, const TNastaveniVypoctu& nastaveni,
                          TVelorin& L, TPostup& postup, const Prubeh& prubeh)
{
    const int32_t m = A.PocetRadku, n = A.PocetSloupcu;
    // Cells of the computed kind, reduced: a step's sum with a zero then leaves a cell's fields and kind as
    // they are, so every cell a step reads has the source's fields.
    if (!PostupyZBareisse || CelaCisla || m > n || !Pouzitelna(A, nastaveni) || !Zkracovane(A)
        || !JeHorniSJednickami(A))
        return false;
    for (const TRadekVelorin& radek : A.Prvky)
        for (const TKomplexniZlomek& c : radek)
            if (c.Re.Typ != TypZlomku::Vypocteny || c.Im.Typ != TypZlomku::Vypocteny)
                return false;
    // The values of the result. No bound refuses them beforehand: they are those of the source's form,
    // which is already held, and each is refused as it is made, as on the cells.
    TMaticeQ hodnoty(m, n);
    NaMatici(A, hodnoty.M);
    if (n > m) {
        // The columns past the square part as the solution X of S·X = R, S the square part (whose rows
        // cleared of their denominators FLINT's solving takes at once, not row after row of fractions).
        TMaticeQ S(m, m), R(m, n - m), X(m, n - m);
        for (slong r = 0; r < m; ++r)
            for (slong c = 0; c < n; ++c)
                fmpq_set(c < m ? fmpq_mat_entry(S.M, r, c) : fmpq_mat_entry(R.M, r, c - m), fmpq_mat_entry(hodnoty.M, r, c));
        fmpq_mat_solve(X.M, S.M, R.M);
        for (slong r = 0; r < m; ++r)
            for (slong c = 0; c < n; ++c)
                if (c < m)
                    fmpq_set_si(fmpq_mat_entry(hodnoty.M, r, c), r == c, 1);
                else
                    fmpq_swap(fmpq_mat_entry(hodnoty.M, r, c), fmpq_mat_entry(X.M, r, c - m));
    }
    // From the bottom row up, each pivot 1 clears its column in the rows above it, nearest first; with
    // ones asked for, the pivot row is then divided by its 1. Row r − 1 takes its last step from row r:
    // that sum is done again on the values the row had before it, so that its cells are what the sum made.
    TSberBehu sber;
    const TVelorin kopie = TVelorin::CreateCopy(A, std::string());
    L = TVelorin::CreateCopy(A, std::string());
    postup.ZacniPruchod(TPruchod::Dolni);
    TRadekVelorin radek = kopie.Prvky[static_cast<size_t>(m - 1)];
    TRacionalni nula, predtim;
    for (int32_t r = m - 1; r >= 0; --r) {
        TDelitel d;
        TKomplexniZlomek posledni;
        for (int32_t k = r - 1; k >= 0; --k) {
            TKomplexniZlomek c = kopie.Prvky[k][r];
            const TKomplexniZlomek f = Nasobitel(c, radek[r], d);
            postup.push_back({TKrok::Pricteni, k + 1, r + 1, f, r + 1});
            if (k == r - 1)
                posledni = f;
        }
        if (Jednicky)
            postup.push_back({TKrok::Deleni, r + 1, 0, radek[r], r + 1});
        TRadekVelorin predchozi(static_cast<size_t>(n));
        if (r > 0) {
            // A sum beyond the fields is its value whatever made it: its parts' kinds and its imaginary zero
            // follow from the kinds and signs alone, so the sum is done on a value of one digit in its place.
            std::vector<TKomplexniZlomek> velke(static_cast<size_t>(n));
            TRadekVelorin zdroj = radek;
            for (int32_t c = 0; c < n; ++c)
                if (c <= r)
                    predchozi[c] = kopie.Prvky[r - 1][c];
                else if (c < m)
                    predchozi[c] = Vypocteny(nula.q);
                else if (velke[c] = Vypocteny(fmpq_mat_entry(hodnoty.M, r - 1, c)); velke[c].Re.Velky) {
                    predchozi[c] = JednaCislice(velke[c]);
                    zdroj[c] = JednaCislice(zdroj[c]);
                } else {
                    BezNasobku(predtim.q, fmpq_mat_entry(hodnoty.M, r - 1, c), posledni, fmpq_mat_entry(hodnoty.M, r, c));
                    predchozi[c] = Vypocteny(predtim.q);
                }
            PrictiNasobekRadku(predchozi, zdroj, posledni);
            for (int32_t c = m; c < n; ++c)
                if (velke[c].Re.Velky)
                    predchozi[c].Re = vnitrni::ZeZlomku(fmpq_mat_entry(hodnoty.M, r - 1, c), predchozi[c].Re.Zkracovat,
                                                        predchozi[c].Re.Typ);
        }
        if (Jednicky)
            VydelNaJednicku(radek, r);
        L.Prvky[r] = std::move(radek);
        radek = std::move(predchozi);
    }
    sber.Konec(L, postup);
    for (int32_t krok = 0; krok < m && prubeh; ++krok)
        prubeh(krok);
    return true;
}

bool PresnaRedukce(const TVelorin& A, int32_t sloupcu, const TNastaveniVypoctu& nastaveni, TVelorin& M,
                   std::vector<int32_t>& pivotni, const Prubeh& prubeh)
{
    const int32_t m = A.PocetRadku, n = A.PocetSloupcu;
    if (!Pouzitelna(A, nastaveni))
        return false;
    TMaticeQ Q(A), E(m, n);
    const slong hodnost = SHlasenim(prubeh, [&] { return fmpq_mat_rref(E.M, Q.M); });
    std::vector<int32_t> p;
    for (slong r = 0, c = 0; r < hodnost; ++r, ++c) {
        while (fmpq_is_zero(fmpq_mat_entry(E.M, r, c)))
            ++c;
        if (c >= sloupcu)
            return false;  // a pivot among the carried columns: an inconsistent system
        p.push_back(static_cast<int32_t>(c));
    }
    M = TVelorin::CreateCopy(A, std::string());
    ZMatice(E.M, M, TypZlomku::Vypocteny);
    pivotni = std::move(p);
    return true;
}

} // namespace velorin
