// Determinant, rank and inverse of random small integer matrices against a plain exact reference:
// Gauss-Jordan elimination on fractions of 128-bit integers.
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

// Gauss-Jordan on [A | I].
Reference Spocitej(const std::vector<std::vector<int>>& A)
{
    const int n = static_cast<int>(A.size());
    std::vector<std::vector<Q>> m(n, std::vector<Q>(2 * n));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            m[r][c] = Q(A[r][c]);
        m[r][n + r] = Q(1);
    }
    Reference ref;
    int radek = 0;
    for (int c = 0; c < n && radek < n; ++c) {
        int p = radek;
        while (p < n && m[p][c].p == 0)
            ++p;
        if (p == n)
            continue;
        if (p != radek) {
            std::swap(m[p], m[radek]);
            ref.det = ref.det * Q(-1);
        }
        ref.det = ref.det * m[radek][c];
        const Q pivot = m[radek][c];
        for (Q& x : m[radek])
            x = x / pivot;
        for (int k = 0; k < n; ++k) {
            if (k == radek || m[k][c].p == 0)
                continue;
            const Q f = m[k][c];
            for (int j = 0; j < 2 * n; ++j)
                m[k][j] = m[k][j] - f * m[radek][j];
        }
        ++radek;
    }
    ref.rank = radek;
    if (radek < n) {
        ref.det = 0;
        return ref;
    }
    for (int r = 0; r < n; ++r)
        ref.inverse.emplace_back(m[r].begin() + n, m[r].end());
    return ref;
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
        TVelorin M = TVelorin::Create(n, n, "");
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                M.Prvky[r][c] = TKomplexniZlomek::CreateInt(A[r][c]);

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

} // namespace
} // namespace velorin::test
