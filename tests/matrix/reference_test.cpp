// Determinant, rank and inverse of random small integer matrices, square and rectangular, against a plain
// exact reference: Gauss-Jordan elimination on fractions of 128-bit integers.
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <vector>

#include "MaticeTest.h"

namespace velorin::test {
namespace {

using i128 = __int128;

i128 Gcd(i128 a, i128 b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const i128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

struct Q {
    i128 p = 0, q = 1;
    Q(i128 p_ = 0, i128 q_ = 1) : p(p_), q(q_)
    {
        if (q < 0) {
            p = -p;
            q = -q;
        }
        const i128 g = Gcd(p, q);
        if (g > 1) {
            p /= g;
            q /= g;
        }
    }
    friend Q operator-(Q a, Q b) { return Q(a.p * b.q - b.p * a.q, a.q * b.q); }
    friend Q operator*(Q a, Q b) { return Q(a.p * b.p, a.q * b.q); }
    friend Q operator/(Q a, Q b) { return Q(a.p * b.q, a.q * b.p); }
};

struct Reference {
    Q det = 1;
    int rank = 0;
    std::vector<std::vector<Q>> inverse;  // empty when singular
};

// Gauss-Jordan on the first `sloupcu` columns of m, carrying the columns after them along: returns the rank
// (the pivots found) and multiplies det by the pivots and a sign per row swap.
int Eliminuj(std::vector<std::vector<Q>>& m, size_t sloupcu, Q& det)
{
    const size_t radku = m.size();
    size_t radek = 0;
    for (size_t c = 0; c < sloupcu && radek < radku; ++c) {
        size_t p = radek;
        while (p < radku && m[p][c].p == 0)
            ++p;
        if (p == radku)
            continue;
        if (p != radek) {
            std::swap(m[p], m[radek]);
            det = det * Q(-1);
        }
        det = det * m[radek][c];
        const Q pivot = m[radek][c];
        for (Q& x : m[radek])
            x = x / pivot;
        for (size_t k = 0; k < radku; ++k) {
            if (k == radek || m[k][c].p == 0)
                continue;
            const Q f = m[k][c];
            for (size_t j = 0; j < m[k].size(); ++j)
                m[k][j] = m[k][j] - f * m[radek][j];
        }
        ++radek;
    }
    return static_cast<int>(radek);
}

std::vector<std::vector<Q>> NaZlomky(const std::vector<std::vector<int>>& A, size_t sloupcu)
{
    std::vector<std::vector<Q>> m;
    for (const auto& radek : A)
        m.emplace_back(radek.begin(), radek.begin() + static_cast<std::ptrdiff_t>(sloupcu));
    return m;
}

// Gauss-Jordan on [A | I].
Reference Spocitej(const std::vector<std::vector<int>>& A)
{
    const size_t n = A.size();
    std::vector<std::vector<Q>> m = NaZlomky(A, n);
    for (size_t r = 0; r < n; ++r) {
        m[r].resize(2 * n);
        m[r][n + r] = Q(1);
    }
    Reference ref;
    ref.rank = Eliminuj(m, n, ref.det);
    if (ref.rank < static_cast<int>(n)) {
        ref.det = 0;
        return ref;
    }
    for (size_t r = 0; r < n; ++r)
        ref.inverse.emplace_back(m[r].begin() + static_cast<std::ptrdiff_t>(n), m[r].end());
    return ref;
}

TVelorin Velorin(const std::vector<std::vector<int>>& A)
{
    const auto radku = static_cast<int32_t>(A.size()), sloupcu = static_cast<int32_t>(A[0].size());
    TVelorin M = TVelorin::Create(radku, sloupcu, "");
    for (int32_t r = 0; r < radku; ++r)
        for (int32_t c = 0; c < sloupcu; ++c)
            M.Prvky[r][c] = TKomplexniZlomek::CreateInt(A[r][c]);
    return M;
}

// An exact real cell equals p / q.
void OcekavejHodnotu(const TKomplexniZlomek& z, Q ocekavano)
{
    ASSERT_NE(z.Re.Typ, TypZlomku::Realny);
    EXPECT_TRUE(z.Im.JeNula());
    const i128 citatel = i128{z.Re.Cela} * z.Re.Jmenovatel + z.Re.Citatel;
    EXPECT_TRUE(citatel * ocekavano.q == ocekavano.p * z.Re.Jmenovatel)
        << z.NaText() << " vs " << static_cast<long long>(ocekavano.p) << "/" << static_cast<long long>(ocekavano.q);
}

TEST(Reference, RandomIntegerMatrices)
{
    std::mt19937 gen(777);
    std::uniform_int_distribution<int> cislo(-9, 9), velikost(1, 5), mala(-2, 2);
    int singularnich = 0;
    for (int pokus = 0; pokus < 300; ++pokus) {
        const int n = velikost(gen);
        std::vector<std::vector<int>> A(n, std::vector<int>(n));
        for (auto& radek : A)
            for (int& a : radek)
                a = cislo(gen);
        // Every third matrix gets a row that is a combination of two others, so ranks below n occur.
        if (n >= 3 && pokus % 3 == 0) {
            const int a = mala(gen), b = mala(gen);
            for (int c = 0; c < n; ++c)
                A[n - 1][c] = a * A[0][c] + b * A[1][c];
        }
        SCOPED_TRACE("matrix " + std::to_string(pokus));
        const Reference ref = Spocitej(A);
        const TVelorin M = Velorin(A);

        TKomplexniZlomek D;
        int32_t h;
        DeterminantAHodnost(M, D, h);
        EXPECT_EQ(h, ref.rank);
        OcekavejHodnotu(D, ref.det);

        if (ref.inverse.empty()) {
            ++singularnich;
            EXPECT_THROW(Inverzni(M), ENelze);
            continue;
        }
        const TVelorin I = Inverzni(M);
        ASSERT_EQ(I.PocetRadku, n);
        ASSERT_EQ(I.PocetSloupcu, n);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                OcekavejHodnotu(I.Prvky[r][c], ref.inverse[r][c]);
    }
    EXPECT_GT(singularnich, 20);
}

// Random m x n matrices of a chosen rank r: the product of an m x r and an r x n factor, each holding an
// identity block among random rows (columns), so both factors, and their product, have rank exactly r. The
// rank must come out as r; the determinant is the one of the leftmost square block when the rows are
// independent and there are no more rows than columns (0 when that block is singular), else 0.
TEST(Reference, RandomRectangularMatricesOfKnownRank)
{
    std::mt19937 gen(4242);
    std::uniform_int_distribution<int> velikost(1, 6), cislo(-3, 3);
    int podlePoctuRadku = 0, nenulovych = 0, nizsich = 0, vysokych = 0, sirokych = 0;
    for (int pokus = 0; pokus < 400; ++pokus) {
        const int m = velikost(gen), n = velikost(gen);
        const int r = std::uniform_int_distribution<int>(0, std::min(m, n))(gen);
        // B: m x r with the rows of the identity at random places; C: r x n likewise in its columns.
        std::vector<int> radky(m), sloupce(n);
        std::iota(radky.begin(), radky.end(), 0);
        std::iota(sloupce.begin(), sloupce.end(), 0);
        std::shuffle(radky.begin(), radky.end(), gen);
        std::shuffle(sloupce.begin(), sloupce.end(), gen);
        std::vector<std::vector<int>> B(m, std::vector<int>(r)), C(r, std::vector<int>(n));
        for (auto& radek : B)
            for (int& b : radek)
                b = cislo(gen);
        for (auto& radek : C)
            for (int& c : radek)
                c = cislo(gen);
        for (int k = 0; k < r; ++k) {
            for (int j = 0; j < r; ++j) {
                B[radky[k]][j] = k == j;
                C[j][sloupce[k]] = k == j;
            }
        }
        std::vector<std::vector<int>> A(m, std::vector<int>(n));
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                for (int k = 0; k < r; ++k)
                    A[i][j] += B[i][k] * C[k][j];

        SCOPED_TRACE("matrix " + std::to_string(pokus) + ": " + std::to_string(m) + " x " + std::to_string(n)
                     + " of rank " + std::to_string(r));
        std::vector<std::vector<Q>> cela = NaZlomky(A, n);
        Q nic = 1;
        ASSERT_EQ(Eliminuj(cela, n, nic), r);  // the construction itself

        Q det = 0;
        if (r == m && m <= n) {
            std::vector<std::vector<Q>> blok = NaZlomky(A, m);
            Q d = 1;
            if (Eliminuj(blok, m, d) == m)
                det = d;
        }
        TKomplexniZlomek D;
        int32_t h = -1;
        DeterminantAHodnost(Velorin(A), D, h);
        EXPECT_EQ(h, r);
        OcekavejHodnotu(D, det);
        podlePoctuRadku += r == m;
        nenulovych += det.p != 0;
        nizsich += r < std::min(m, n);
        vysokych += m > n;
        sirokych += m < n;
    }
    // The draws cover the cases that matter.
    EXPECT_GT(podlePoctuRadku, 40);
    EXPECT_GT(nenulovych, 20);
    EXPECT_GT(nizsich, 100);
    EXPECT_GT(vysokych, 100);
    EXPECT_GT(sirokych, 100);
}

} // namespace
} // namespace velorin::test
