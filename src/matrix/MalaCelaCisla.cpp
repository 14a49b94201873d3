// Eliminations of small whole numbers from a fraction-free elimination; see MalaCelaCisla.h.
//
// With every cell reduced and whole, the cells of the rows at and below step k of the upper form are
// b / d, where b are the entries of the fraction-free (Bareiss) elimination at level k and d the pivot of
// level k − 1 (1 at the start): so each value's denominator divides |d| and its numerator as one fraction
// divides |b|. From these the bounds below show, step by step, that every product, sum and quotient of the
// fraction operations fits in 64 bits and that every result is within the limit; the operations then take
// their exact paths, and the reduced values they reach are the values the fraction-free elimination gives.
// No kind and no 80-bit value of a cell on the way is read by an exact step, so only the last operation that
// makes each result needs running, on the value it is applied to.
#include "matrix/MalaCelaCisla.h"

#include <vector>

#include "matrix/RadkovyKrok.h"

namespace velorin {

namespace {

using Cislo = __int128;

constexpr Cislo Mez = MezZlomku;
// A numerator or product the bounds allow: sums of two of them still fit in 64 bits.
constexpr Cislo MezSouctu = Cislo{1} << 62;
// An entry of the fraction-free elimination: products of two of them, and their difference, fit in Cislo.
constexpr Cislo MezPrvku = Cislo{1} << 61;
// The reciprocal of a pivot's square stays exact when its numerator and denominator are at most this.
constexpr Cislo MezPivotu = 100'000;
// Past this many cells the few steps a bound can show are little beside the rest, and the levels kept would
// take memory the elimination does not.
constexpr int64_t NejvicBunek = int64_t{1} << 16;
// Past this order the sums of products of entries could leave Cislo; the bounds fail long before it anyway.
constexpr int32_t NejvetsiRad = 16;

Cislo Abs(Cislo x) { return x < 0 ? -x : x; }

int64_t NsdCisel(Cislo a, Cislo b)
{
    return a == 0 || b == 1 ? b : Nsd(static_cast<int64_t>(a), static_cast<int64_t>(b));
}

// x / d, exact, in 64 bits where both fit (the common case, and a division in hardware).
Cislo Vydel(Cislo x, Cislo d)
{
    if (Abs(x) < MezSouctu && Abs(d) < MezSouctu)
        return static_cast<int64_t>(x) / static_cast<int64_t>(d);
    return x / d;
}

// The cell citatel / jmenovatel (reduced, jmenovatel > 0) as the exact steps leave a computed value. Its
// 80-bit value is the quotient rounded once: what a division of exact cells gives (by any of its exact
// routes), and read by no exact step.
TKomplexniZlomek Bunka(int64_t citatel, int64_t jmenovatel)
{
    TKomplexniZlomek z;  // both parts 0/1 of the computed kind, reduced
    z.Re.Cela = citatel / jmenovatel;
    z.Re.Citatel = citatel % jmenovatel;
    z.Re.Jmenovatel = z.Re.Citatel == 0 ? 1 : jmenovatel;
    z.Re.Hodnota = static_cast<long double>(citatel) / static_cast<long double>(jmenovatel);
    return z;
}

// A whole cell the bounds take: both parts exact, reduced, of a kind below a decimal, the imaginary part
// zero, the real part a whole number of modest size.
bool MalaCelaBunka(const TKomplexniZlomek& c)
{
    const TZlomek &re = c.Re, &im = c.Im;
    return !re.Velky && !im.Velky && re.Zkracovat && im.Zkracovat && re.Typ >= TypZlomku::Vypocteny
           && re.Typ <= TypZlomku::Cely && im.Typ >= TypZlomku::Vypocteny && im.Typ <= TypZlomku::Cely
           && re.Citatel == 0 && re.Jmenovatel == 1 && re.Cela > -(int64_t{1} << 31) && re.Cela < (int64_t{1} << 31)
           && im.Cela == 0 && im.Citatel == 0 && im.Jmenovatel == 1;
}

// Each quotient b / d divided by the pivot q / d (d ≠ 0, |d| within the limit) takes an exact path: the
// product of the fractions and its product with the pivot's reciprocal squared fit, and the quotient b / q is
// within the limit. bMax bounds |b|.
bool PodilPivotemPresny(Cislo absD, Cislo bMax, Cislo q, Cislo nPiv, Cislo jPiv)
{
    return absD * jPiv <= Mez && absD * jPiv * nPiv * nPiv < MezSouctu && bMax * nPiv * jPiv * jPiv < MezSouctu
           && Abs(q) <= Mez;
}

// The upper form of a whole matrix with no more rows than columns (with the identity joined on the right when
// asked), fraction-free, step by step as the cell steps would take them: the same pivots, searched and swapped
// in the same way. It stops before the first step whose exactness the bounds do not show, or which would find
// no pivot in its column or leave a zero row.
struct THorni {
    int32_t m = 0, s = 0;
    // Level k (the rows at and below k as step k finds them, the rows above as their own steps left them),
    // level k − 1 of the same rows, and the next level as it is formed.
    std::vector<Cislo> B, predtim, nove;
    std::vector<Cislo> pivoty;  // of each level done: the denominator of the rows below it
    // Row k at level k − 1: the operand of the last row step that made it.
    std::vector<Cislo> posledni;
    // The source row each row holds.
    std::vector<int32_t> puvod;
    bool zmenaZnamenka = false;

    Cislo& b(int32_t r, int32_t c) { return B[static_cast<size_t>(r) * s + c]; }
    Cislo& v(std::vector<Cislo>& X, int32_t r, int32_t c) { return X[static_cast<size_t>(r) * s + c]; }

    bool Nacti(const TVelorin& A, bool sJednotkovou)
    {
        m = A.PocetRadku;
        s = sJednotkovou ? A.PocetSloupcu + m : A.PocetSloupcu;
        if (m == 0 || m > A.PocetSloupcu || int64_t{m} * s > NejvicBunek)
            return false;
        B.assign(static_cast<size_t>(m) * s, 0);
        puvod.resize(static_cast<size_t>(m));
        for (int32_t r = 0; r < m; ++r) {
            puvod[static_cast<size_t>(r)] = r;
            for (int32_t c = 0; c < A.PocetSloupcu; ++c) {
                if (!MalaCelaBunka(A.Prvky[r][c]))
                    return false;
                b(r, c) = A.Prvky[r][c].Re.Cela;
            }
            if (sJednotkovou)
                b(r, A.PocetSloupcu + r) = 1;
        }
        predtim = B;
        posledni.assign(B.size(), 0);
        return true;
    }

    // The steps that can be shown; their count. jednicky: each pivot row is then divided by its pivot, as
    // the upper form with ones does.
    int32_t Spocitej(bool jednicky)
    {
        for (int32_t k = 0; k < m; ++k)
            if (!Krok(k, k == 0 ? 1 : pivoty.back(), jednicky))
                return k;
        return m;
    }

    void Prohod(int32_t r, int32_t t)
    {
        for (int32_t c = 0; c < s; ++c) {
            std::swap(b(r, c), b(t, c));
            std::swap(v(predtim, r, c), v(predtim, t, c));
        }
        std::swap(puvod[static_cast<size_t>(r)], puvod[static_cast<size_t>(t)]);
        zmenaZnamenka = !zmenaZnamenka;
    }

    bool Krok(int32_t k, Cislo d, bool jednicky)
    {
        // Every row below with a non-zero cell is swapped in turn: the last one met becomes the pivot.
        if (b(k, k) == 0)
            for (int32_t r = k + 1; r < m; ++r)
                if (b(r, k) != 0)
                    Prohod(r, k);
        const Cislo q = b(k, k);
        if (q == 0)
            return false;
        const Cislo absD = Abs(d);
        const bool radkyPod = k + 1 < m;
        // The pivot q / d reduced, whose reciprocal squared every division of the step uses.
        const Cislo g = NsdCisel(q, absD);
        const Cislo nPiv = Abs(q) / g, jPiv = absD / g;
        if ((radkyPod || jednicky) && (nPiv > MezPivotu || jPiv > MezPivotu))
            return false;
        Cislo radekMax = 0;  // |b| over the pivot row
        for (int32_t c = k; c < s; ++c)
            radekMax = std::max(radekMax, Abs(b(k, c)));
        if (jednicky && !PodilPivotemPresny(absD, radekMax, q, nPiv, jPiv))
            return false;
        nove = B;
        if (radkyPod) {
            // The multipliers −(b_ik / d) / (q / d) = −b_ik / q, and the row steps t + f·p of the rows below.
            Cislo sloupecMax = 0;
            for (int32_t r = k + 1; r < m; ++r)
                sloupecMax = std::max(sloupecMax, Abs(b(r, k)));
            if (!PodilPivotemPresny(absD, sloupecMax, q, nPiv, jPiv))
                return false;
            // f has a denominator dividing |q| and a numerator dividing |b_ik|; p one dividing |d| and |b_kj|.
            const Cislo jSoucinu = absD * Abs(q);
            if (jSoucinu > Mez || radekMax * sloupecMax >= MezSouctu / 2 || 2 * absD * jSoucinu >= MezSouctu)
                return false;
            for (int32_t r = k + 1; r < m; ++r) {
                const Cislo f = b(r, k);
                bool nulovy = true;
                for (int32_t c = k + 1; c < s; ++c) {
                    Cislo& x = v(nove, r, c);
                    x = Vydel(q * x - f * b(k, c), d);
                    if (Abs(x) >= MezPrvku)
                        return false;
                    nulovy = nulovy && x == 0;
                }
                // The cell steps would remove the row: left to them.
                if (nulovy)
                    return false;
                v(nove, r, k) = 0;
            }
        }
        for (int32_t c = 0; c < s; ++c)
            v(posledni, k, c) = v(predtim, k, c);
        pivoty.push_back(q);
        predtim.swap(B);
        B.swap(nove);
        return true;
    }

    // The denominator of the rows at level k.
    Cislo Jmenovatel(int32_t k) const { return k == 0 ? 1 : pivoty[static_cast<size_t>(k) - 1]; }
};

// Row r of X over d, reduced, as exact steps leave computed values.
TRadekVelorin Podil(THorni& H, std::vector<Cislo>& X, int32_t r, Cislo d)
{
    TRadekVelorin radek(static_cast<size_t>(H.s));
    for (int32_t c = 0; c < H.s; ++c) {
        const Cislo x = d < 0 ? -H.v(X, r, c) : H.v(X, r, c);
        const Cislo g = NsdCisel(x, Abs(d));
        radek[static_cast<size_t>(c)] = Bunka(static_cast<int64_t>(x / g), static_cast<int64_t>(Abs(d) / g));
    }
    return radek;
}

// Row r of X at level k as the cell steps hold it: the source's row (as its copy holds it) at level 0,
// computed values after.
TRadekVelorin RadekUrovne(THorni& H, std::vector<Cislo>& X, int32_t r, int32_t k, const std::vector<TRadekVelorin>& zdroj)
{
    if (k == 0)
        return zdroj[static_cast<size_t>(H.puvod[static_cast<size_t>(r)])];
    return Podil(H, X, r, H.Jmenovatel(k));
}

// The row step of step k on row t, as the elimination takes it: the multiplier from the pivot (k, k) of p.
void KrokNaRadku(TRadekVelorin& t, TRadekVelorin& p, int32_t k)
{
    TKomplexniZlomek& pivot = p[static_cast<size_t>(k)];
    TZlomek prevracena;
    TKomplexniZlomek::PevnaPrevracena(pivot, prevracena);
    const TKomplexniZlomek f = t[static_cast<size_t>(k)].Deleno(pivot, prevracena).Opacny();
    PrictiNasobekRadku(t, p, f);
}

} // namespace

bool InverzeMalychCelych(const TVelorin& A, TVelorin& X)
{
    const int32_t n = A.PocetRadku;
    THorni H;
    if (n > NejvetsiRad || A.PocetSloupcu != n || !H.Nacti(A, true) || H.Spocitej(true) < n)
        return false;
    // The inverse times det = the last pivot D, row by row from the bottom, as the lower form clears the
    // columns above each pivot: Y_i = (b_i,right · D − Σ_{r>i} b_ir · Y_r) / b_ii, each division exact.
    const Cislo D = H.pivoty.back();
    std::vector<Cislo> Y(static_cast<size_t>(n) * n);
    auto y = [&](int32_t r, int32_t c) -> Cislo& { return Y[static_cast<size_t>(r) * n + c]; };
    for (int32_t i = n - 1; i >= 0; --i)
        for (int32_t j = 0; j < n; ++j) {
            Cislo s = H.b(i, n + j) * D;
            for (int32_t r = i + 1; r < n; ++r)
                s -= H.b(i, r) * y(r, j);
            if (Abs(s) >= MezPrvku * MezPrvku || s % H.b(i, i) != 0)
                return false;
            y(i, j) = s / H.b(i, i);
            if (Abs(y(i, j)) >= MezPrvku)
                return false;
        }
    // The lower form: at the step of pivot r, row r is e_r joined with the inverse's row r, and each row i
    // above it adds −u_ir times it to a partial sum whose denominators divide |b_ii · D|. The products
    // u_ir · x_rj have denominators dividing |b_ii| · jX and numerators at most |b_ir| · nX.
    Cislo jX = 1, nX = 0;
    std::vector<int64_t> citatele(static_cast<size_t>(n) * n), jmenovatele(static_cast<size_t>(n) * n);
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c) {
            const Cislo v = D < 0 ? -y(r, c) : y(r, c);
            const Cislo g = NsdCisel(v, Abs(D));
            citatele[static_cast<size_t>(r) * n + c] = static_cast<int64_t>(v / g);
            jmenovatele[static_cast<size_t>(r) * n + c] = static_cast<int64_t>(Abs(D) / g);
            jX = std::max(jX, Abs(D) / g);
            nX = std::max(nX, Abs(v) / g);
        }
    for (int32_t i = 0; i + 1 < n; ++i) {
        const Cislo pivot = Abs(H.b(i, i));
        Cislo uMax = 0;
        long double velikost = 0;  // bounds |values| of the partial sums
        for (int32_t c = i + 1; c < 2 * n; ++c) {
            if (c < n)
                uMax = std::max(uMax, Abs(H.b(i, c)));
            velikost += static_cast<long double>(Abs(H.b(i, c))) / static_cast<long double>(pivot);
        }
        velikost *= 1 + static_cast<long double>(nX);
        const Cislo jSouctu = pivot * Abs(D), jSoucinu = pivot * jX;
        if (jSouctu > Mez || jSoucinu > Mez || uMax * nX >= MezSouctu / 2 || 2 * jSouctu * jSoucinu >= MezSouctu
            || velikost >= static_cast<long double>(MezSouctu / 2))
            return false;
    }
    // The last step of each row is its division by the pivot 1: a quotient of exact cells.
    X = TVelorin::Create(n, n, std::string());
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c)
            X.Prvky[r][c] = Bunka(citatele[static_cast<size_t>(r) * n + c], jmenovatele[static_cast<size_t>(r) * n + c]);
    return true;
}

bool DeterminantMalychCelych(const TVelorin& A, TKomplexniZlomek& D, int32_t& h)
{
    const int32_t n = A.PocetRadku;
    THorni H;
    if (A.PocetSloupcu != n || !H.Nacti(A, false) || H.Spocitej(false) < n)
        return false;
    // The diagonal of the upper form: the first pivot is the source's cell as its copy holds it, every later
    // one b_kk / b_(k−1)(k−1), made by a row step. The product runs as the cell steps run it.
    D = TKomplexniZlomek::CreateInt(1);
    for (int32_t k = 0; k < n; ++k) {
        TKomplexniZlomek u;
        if (k == 0) {
            u = TKomplexniZlomek::CreateCopy(A.Prvky[H.puvod[0]][0]);
            u.NastavTyp(u.DejTyp());
        } else {
            const Cislo d = H.pivoty[static_cast<size_t>(k) - 1], q = H.pivoty[static_cast<size_t>(k)];
            const Cislo g = NsdCisel(q, Abs(d));
            u = Bunka(static_cast<int64_t>((d < 0 ? -q : q) / g), static_cast<int64_t>(Abs(d) / g));
        }
        D.KratSe(u);
    }
    if (H.zmenaZnamenka)
        D.KratSe(TKomplexniZlomek::CreateInt(-1));
    h = n;
    return true;
}

} // namespace velorin

namespace velorin {

int32_t HorniZacatek(const TVelorin& A, bool Jednicky, TVelorin& M)
{
    THorni H;
    if (!H.Nacti(A, false))
        return 0;
    const int32_t kroku = H.Spocitej(Jednicky);
    if (kroku == 0)
        return 0;
    const std::vector<TRadekVelorin> M0 = std::move(M.Prvky);
    M.Prvky.resize(M0.size());
    M.ZmenaZnamenka = H.zmenaZnamenka;
    // The rows of the steps done: each pivot row divided by its pivot, or as the row step before it left it.
    for (int32_t j = 0; j < kroku; ++j) {
        TRadekVelorin& radek = M.Prvky[static_cast<size_t>(j)];
        if (Jednicky) {
            // Divided by its pivot b_jj / d: each cell b_jc / b_jj, a quotient of exact cells.
            radek = Podil(H, H.B, j, H.b(j, j));
        } else if (j == 0) {
            radek = RadekUrovne(H, H.B, 0, 0, M0);
        } else {
            radek = RadekUrovne(H, H.posledni, j, j - 1, M0);
            TRadekVelorin pivotni = RadekUrovne(H, H.B, j - 1, j - 1, M0);
            KrokNaRadku(radek, pivotni, j - 1);
        }
    }
    // The rows below, as the last step done left them.
    TRadekVelorin pivotni = RadekUrovne(H, H.B, kroku - 1, kroku - 1, M0);
    for (int32_t i = kroku; i < H.m; ++i) {
        TRadekVelorin& radek = M.Prvky[static_cast<size_t>(i)];
        radek = RadekUrovne(H, H.predtim, i, kroku - 1, M0);
        KrokNaRadku(radek, pivotni, kroku - 1);
    }
    return kroku;
}

} // namespace velorin
