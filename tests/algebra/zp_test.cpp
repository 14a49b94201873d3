/*
 * Checks linear algebra over Z_p by comparing independent routes to one answer. Small helpers turn
 * tables of residues into matrices and back, so expected values can be computed here with plain
 * 64-bit arithmetic. The parameterised tests draw random matrices from a generator seeded by the
 * prime, which makes a failing case repeatable, and run the computations with and without a step
 * log. Replaying a log on its input must then rebuild the logged result exactly. The remaining
 * tests pin down texts, conversions and error messages on small fixed examples.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "algebra/ZpAritmetika.h"
#include "algebra/ZpEliminace.h"
#include "algebra/ZpPolynom.h"
#include "algebra/ZpTeleso.h"
#include "matrix/MaticeTest.h"
#include "matrix/PopisPostupu.h"
#include "matrix/ZpBunky.h"

namespace velorin {
namespace {

using Radky = std::vector<std::vector<uint64_t>>;

// The width comes from the first row, so the rows of `a` must be equally long; an empty table
// gives a 0 x 0 matrix. Setting Modul marks the matrix as one over Z_p, and the values are passed
// on as they are, without reduction.
TVelorin Zp(const Radky& a, uint32_t p)
{
    TVelorin M = TVelorin::Create(int32_t(a.size()), a.empty() ? 0 : int32_t(a[0].size()), "A");
    M.Modul = p;
    for (size_t r = 0; r < a.size(); ++r)
        for (size_t s = 0; s < a[r].size(); ++s)
            M.Prvky[r][s] = ZpBunka(a[r][s]);
    return M;
}

// Reads a matrix back as integers while checking that each cell is a plain whole number: no
// imaginary part, numerator 0, nonnegative integer part. The check is an EXPECT, so a bad cell is
// reported and the conversion still goes on. A matrix without rows gives an empty table, which no
// longer tells its column count.
Radky Hodnoty(const TVelorin& M)
{
    Radky a;
    for (const auto& radek : M.Prvky) {
        a.emplace_back();
        for (const TKomplexniZlomek& b : radek) {
            EXPECT_TRUE(b.Im.JeNula() && b.Re.Citatel == 0 && b.Re.Cela >= 0);
            a.back().push_back(uint64_t(b.Re.Cela));
        }
    }
    return a;
}

// The product computed here, apart from the code under test.
Radky Soucin(const Radky& a, const Radky& b, uint32_t p)
{
    // The width is taken from the first row of `b`. When `b` has rows of length 0, as a trivial
    // kernel basis does, the result is a.size() empty rows, and the comparisons below expect just
    // that.
    Radky c(a.size(), std::vector<uint64_t>(b.empty() ? 0 : b[0].size(), 0));
    // Reducing after each addition keeps the sum inside 64 bits: with entries below p < 2^31 a
    // product stays below 2^62, and the running value adds less than 2^31 to it.
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < c[i].size(); ++j)
            for (size_t k = 0; k < b.size(); ++k)
                c[i][j] = (c[i][j] + a[i][k] * b[k][j]) % p;
    return c;
}

Radky Jednotkova(size_t n)
{
    Radky I(n, std::vector<uint64_t>(n, 0));
    for (size_t i = 0; i < n; ++i)
        I[i][i] = 1;
    return I;
}

// Compares the stored representation, not the number: one half kept as a fraction and one half
// kept as a real count as different here.
bool StejneBity(const TZlomek& a, const TZlomek& b)
{
    return a.Cela == b.Cela && a.Citatel == b.Citatel && a.Jmenovatel == b.Jmenovatel && a.Zkracovat == b.Zkracovat
        && a.Velky == b.Velky && a.Typ == b.Typ && a.Hodnota == b.Hodnota;
}

// The sizes are checked first because the loop indexes B by the dimensions of A. A failed ASSERT
// leaves only this helper, and the calling test carries on.
void OcekavejStejneBity(const TVelorin& A, const TVelorin& B)
{
    ASSERT_EQ(A.PocetRadku, B.PocetRadku);
    ASSERT_EQ(A.PocetSloupcu, B.PocetSloupcu);
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            ASSERT_TRUE(StejneBity(A.Prvky[r][s].Re, B.Prvky[r][s].Re) && StejneBity(A.Prvky[r][s].Im, B.Prvky[r][s].Im))
                << "cell " << r << "," << s;
}

// A random m x n matrix whose rank is at most `hodnost`: a product of m x h and h x n factors.
Radky Nahodna(std::mt19937_64& g, size_t m, size_t n, size_t hodnost, uint32_t p)
{
    // Both ends of the distribution are included, so p − 1 gives exactly the residues 0 to p − 1.
    std::uniform_int_distribution<uint64_t> d(0, p - 1);
    Radky L(m, std::vector<uint64_t>(hodnost)), R(hodnost, std::vector<uint64_t>(n));
    for (auto& r : L)
        for (auto& x : r) x = d(g);
    for (auto& r : R)
        for (auto& x : r) x = d(g);
    // With rank 0 the factor R has no rows, and Soucin would take the width to be 0 instead of n.
    // The m x n zero matrix is therefore built directly.
    return hodnost == 0 ? Radky(m, std::vector<uint64_t>(n, 0)) : Soucin(L, R, p);
}

uint64_t Cela(const TKomplexniZlomek& b) { return uint64_t(b.Re.Cela); }

class ZpNahodne : public ::testing::TestWithParam<uint32_t> {};

// Every matrix through both computations: FLINT's, and the elimination that logs its steps.
TEST_P(ZpNahodne, ObeCestySeShoduji)
{
    const uint32_t p = GetParam();
    std::mt19937_64 g(p);
    struct TTvar { size_t m, n, h; };
    // `h` bounds the rank only from above. Over Z_2 in particular, random factors often lose rank,
    // so the checks below work with the rank actually found. The shape {5, 5, 0} is the zero
    // matrix.
    for (const TTvar t : {TTvar{1, 1, 1}, {4, 4, 4}, {5, 5, 3}, {6, 6, 6}, {3, 6, 3}, {7, 4, 2}, {5, 5, 0}, {8, 8, 8}})
        for (int opakovani = 0; opakovani < 3; ++opakovani) {
            SCOPED_TRACE(testing::Message() << t.m << "x" << t.n << " rank<=" << t.h << " #" << opakovani);
            const Radky a = Nahodna(g, t.m, t.n, t.h, p);
            const TVelorin A = Zp(a, p);

            TPostup log;
            const TVelorin R = ZpRedukovanyTvar(A, p, &log);
            EXPECT_EQ(R.Modul, p);
            EXPECT_EQ(log.Modul, p);
            // The values from the two computations must agree, while the logged result must also
            // equal the replay of its own steps in representation.
            EXPECT_EQ(Hodnoty(R), Hodnoty(ZpRedukovanyTvar(A, p)));
            OcekavejStejneBity(Prehraj(A, log, log.size()), R);

            // The upper form: its rows span the same space (the same reduced form less the zero rows), zeros
            // below each pivot, the pivots 1 when asked.
            for (const bool jednicky : {false, true}) {
                // The same log is used again for each form, so it is emptied first; the replay
                // from A must hold the steps of one run only.
                log.clear();
                const TVelorin U = ZpHorniTrojuhelnikova(A, p, jednicky, &log);
                OcekavejStejneBity(Prehraj(A, log, log.size()), U);
                const Radky u = Hodnoty(U), rref = Hodnoty(R);
                // U may have fewer rows than A. Reducing it further must give the leading rows of
                // the reduced form of A, and the loop after this checks that the rows left out
                // there are zero.
                EXPECT_EQ(Hodnoty(ZpRedukovanyTvar(U, p)), Radky(rref.begin(), rref.begin() + U.PocetRadku));
                for (size_t i = u.size(); i < rref.size(); ++i)
                    EXPECT_EQ(rref[i], std::vector<uint64_t>(t.n, 0));
                for (size_t i = 0; i < u.size(); ++i) {
                    // Finds the column of the pivot in row i. The search relies on the upper form
                    // having no zero rows.
                    size_t c = 0;
                    while (u[i][c] == 0) ++c;
                    if (jednicky) EXPECT_EQ(u[i][c], 1u);
                    // Lower rows must be zero in the columns up to and including c, not just in c
                    // itself. That makes the pivots move strictly to the right from row to row.
                    for (size_t k = i + 1; k < u.size(); ++k)
                        for (size_t s = 0; s <= c; ++s) EXPECT_EQ(u[k][s], 0u);
                }
            }

            // The lower and the diagonal form: the same row space; for a regular square matrix zeros above
            // (and below) the diagonal.
            const bool regularni = t.m == t.n && Hodnoty(R).back() != std::vector<uint64_t>(t.n, 0);
            // 0 asks for the lower form, 1 for the lower form with ones on the diagonal, 2 for the
            // diagonal form.
            for (const int forma : {0, 1, 2}) {
                log.clear();
                const TVelorin L = forma == 2 ? ZpDiagonalni(A, p, &log) : ZpDolniTrojuhelnikova(A, p, forma == 1, &log);
                OcekavejStejneBity(Prehraj(A, log, log.size()), L);
                const Radky l = Hodnoty(L), rref = Hodnoty(R);
                EXPECT_EQ(Hodnoty(ZpRedukovanyTvar(L, p)), Radky(rref.begin(), rref.begin() + L.PocetRadku));
                for (size_t i = l.size(); i < rref.size(); ++i)
                    EXPECT_EQ(rref[i], std::vector<uint64_t>(t.n, 0));
                // A non-square or singular A is checked only for its replay and its row space,
                // since a full nonzero diagonal can be demanded only at full rank.
                if (!regularni)
                    continue;
                for (size_t i = 0; i < t.n; ++i)
                    for (size_t j = 0; j < t.n; ++j) {
                        if (j > i || (forma == 2 && j < i))
                            EXPECT_EQ(l[i][j], 0u) << "form " << forma << " at " << i << "," << j;
                        if (j == i)
                            EXPECT_EQ(forma == 1 ? l[i][j] == 1 : l[i][j] != 0, true);
                    }
            }

            TKomplexniZlomek D1, D2;
            // Starting at −1 exposes a rank that was never written: size_t(−1) is the largest
            // value, so the comparison with t.h below would fail.
            int32_t h1 = -1, h2 = -1;
            TPostup logDet;
            ZpDeterminantAHodnost(A, p, D1, h1);
            ZpDeterminantAHodnost(A, p, D2, h2, &logDet);
            EXPECT_EQ(h1, h2);
            EXPECT_LE(size_t(h1), t.h);
            EXPECT_EQ(Cela(D1), Cela(D2));
            if (t.m == t.n) {
                // Recovers the determinant from the final matrix and the log alone. NulovyRadek
                // stands for determinant 0, in which case the Determinant field is not read.
                const auto d = DeterminantPostupu(int32_t(t.n), Prehraj(A, logDet, logDet.size()), logDet);
                ASSERT_TRUE(d.has_value());
                EXPECT_EQ(d->NulovyRadek ? 0 : Cela(d->Determinant), Cela(D1));
            }

            // Once without a log and once with it. By rank and nullity the kernel basis has n rows
            // and n − h1 columns, and multiplying A by it must give zero.
            for (TPostup* l : {static_cast<TPostup*>(nullptr), &log}) {
                log.clear();
                const TVelorin N = ZpJadro(A, p, l);
                EXPECT_EQ(N.PocetRadku, int32_t(t.n));
                EXPECT_EQ(N.PocetSloupcu, int32_t(t.n) - h1);
                EXPECT_EQ(Soucin(a, Hodnoty(N), p), Radky(t.m, std::vector<uint64_t>(N.PocetSloupcu, 0)));
            }

            if (t.m != t.n)
                continue;
            // A singular square matrix must have determinant 0, and its inversion must be refused
            // with the same message whether or not a log is asked for.
            if (h1 < int32_t(t.n)) {
                EXPECT_EQ(Cela(D1), 0u);
                for (TPostup* l : {static_cast<TPostup*>(nullptr), &log})
                    test::OcekavejChybu<ENelze>([&] { ZpInverzni(A, p, l); }, "Inverzní velorin neexistuje");
                continue;
            }
            EXPECT_NE(Cela(D1), 0u);
            log.clear();
            const TVelorin X = ZpInverzni(A, p, &log);
            EXPECT_EQ(Hodnoty(X), Hodnoty(ZpInverzni(A, p)));
            EXPECT_EQ(Soucin(a, Hodnoty(X), p), Jednotkova(t.n));
            // The inverse is logged as steps on A with the identity attached, so the replay has to
            // start from that 2n columns wide matrix. The inverse is its right half, which begins
            // at column n.
            const TVelorin konec = Prehraj(SeJednotkovou(A), log, log.size());
            OcekavejStejneBity(konec.Vyrizni(int32_t(t.n), 0, int32_t(t.n), int32_t(t.n)), X);
        }
}

// Systems A x = b made consistent (b = A x) or not (an equation's left side a combination of those before
// it, its right side not the same combination).
TEST_P(ZpNahodne, SoustavyMajiReseniNeboRozpor)
{
    const uint32_t p = GetParam();
    std::mt19937_64 g(p + 1);
    std::uniform_int_distribution<uint64_t> d(0, p - 1);
    struct TTvar { size_t m, n, h; };
    for (const TTvar t : {TTvar{3, 3, 3}, {4, 4, 2}, {3, 5, 3}, {6, 3, 3}, {5, 5, 1}})
        for (const bool rozpor : {false, true}) {
            SCOPED_TRACE(testing::Message() << t.m << "x" << t.n << " rank<=" << t.h << (rozpor ? " inconsistent" : ""));
            Radky a = Nahodna(g, t.m, t.n, t.h, p);
            Radky x(t.n, std::vector<uint64_t>(1));
            // Choosing x first and computing b from it guarantees that the system has a solution.
            for (auto& r : x) r[0] = d(g);
            Radky b = Soucin(a, x, p);
            size_t spatna = 0;
            if (rozpor) {
                // the last equation: twice the first, with a right side off by one
                a.push_back(a[0]);
                // Over Z_2 the doubled equation becomes all zeros on the left, and its right side
                // is (2b + 1) mod 2 = 1, so it reads 0 = 1 and still contradicts. Over Z_7 with b
                // = 4 the right side is 9 mod 7 = 2, while a consistent one would be 1.
                for (uint64_t& c : a.back()) c = 2 * c % p;
                b.push_back({(2 * b[0][0] + 1) % p});
                // Taken after the push, the size is the number of the contradicting equation
                // counted from 1, which is how Rozpor reports it.
                spatna = a.size();
            }
            Radky s = a;
            for (size_t i = 0; i < s.size(); ++i) s[i].push_back(b[i][0]);
            const TVelorin S = Zp(s, p);
            TPostup log;
            const TReseni r1 = ZpResitSoustavu(S, p), r2 = ZpResitSoustavu(S, p, &log);
            for (const TReseni* r : {&r1, &r2}) {
                EXPECT_EQ(r->HodnostA, r1.HodnostA);
                EXPECT_EQ(r->Volne, r1.Volne);
                // The basis of the homogeneous system is checked even when the system is
                // inconsistent, because it depends on the left side alone.
                EXPECT_EQ(r->Baze.PocetSloupcu, int32_t(t.n) - r->HodnostA);
                EXPECT_EQ(Soucin(a, Hodnoty(r->Baze), p), Radky(a.size(), std::vector<uint64_t>(r->Baze.PocetSloupcu, 0)));
                if (rozpor) {
                    EXPECT_EQ(r->Druh, TDruhReseni::Zadne);
                    EXPECT_EQ(r->HodnostRozsirene, r->HodnostA + 1);
                    EXPECT_EQ(r->Rozpor, int32_t(spatna));
                    EXPECT_EQ(r->Partikularni.PocetRadku, 0);
                } else {
                    EXPECT_EQ(r->Druh, r->Volne.empty() ? TDruhReseni::Jedine : TDruhReseni::Nekonecne);
                    EXPECT_EQ(r->Rozpor, 0);
                    EXPECT_EQ(Soucin(a, Hodnoty(r->Partikularni), p), b);
                    // Volne counts unknowns from 1, hence v − 1. The particular solution is the
                    // one with the free unknowns set to 0.
                    for (const int32_t v : r->Volne)
                        EXPECT_EQ(Cela(r->Partikularni.Prvky[size_t(v - 1)][0]), 0u);
                }
            }
            // The solution's reduction stops before the right-hand sides; a consistent system has no pivot there.
            const TVelorin R = Prehraj(S, log, log.size()), plna = ZpRedukovanyTvar(S, p);
            // For an inconsistent system the right-hand column is left out of the comparison,
            // since the full reduction goes on to make a pivot in it.
            const int32_t n = int32_t(t.n) + (rozpor ? 0 : 1);
            OcekavejStejneBity(R.Vyrizni(0, 0, n, R.PocetRadku), plna.Vyrizni(0, 0, n, plna.PocetRadku));
        }
}

// The characteristic polynomial against det(λI − A) by the determinant, at every λ of a small field (its
// roots are then the λ where that determinant is 0) and at random λ of a large one.
TEST_P(ZpNahodne, CharakteristickyPolynomAJehoKoreny)
{
    const uint32_t p = GetParam();
    const bool kazde = p <= 101;
    std::mt19937_64 g(p + 2);
    std::uniform_int_distribution<uint64_t> d(0, p - 1);
    // Horner's scheme with the constant term at index 0: the loop starts at the leading
    // coefficient. Each step stays below 2^62 + 2^31 before the reduction.
    const auto hodnota = [p](const std::vector<uint64_t>& f, uint64_t l) {
        uint64_t v = 0;
        for (size_t k = f.size(); k-- > 0;)
            v = (v * l + f[k]) % p;
        return v;
    };
    for (const size_t n : {1u, 3u, 4u}) {
        const Radky a = Nahodna(g, n, n, n, p);
        const std::vector<uint64_t> f = ZpCharakteristickyPolynom(Zp(a, p), p);
        ASSERT_EQ(f.size(), n + 1);
        EXPECT_EQ(f[n], 1u);
        std::vector<std::pair<uint64_t, int32_t>> nuly;
        for (uint64_t i = 0; i < (kazde ? p : 20u); ++i) {
            const uint64_t l = kazde ? i : d(g);
            Radky b = a;
            // Builds λI − A. Adding p before subtracting keeps the unsigned value from wrapping:
            // for p = 5, λ = 1 and a diagonal entry 3 it gives (1 + 5 − 3) mod 5 = 3.
            for (size_t i = 0; i < n; ++i)
                for (size_t j = 0; j < n; ++j)
                    b[i][j] = ((i == j ? l : 0) + p - a[i][j]) % p;
            TKomplexniZlomek D;
            int32_t h = 0;
            ZpDeterminantAHodnost(Zp(b, p), p, D, h);
            EXPECT_EQ(hodnota(f, l), Cela(D)) << "at " << l;
            if (hodnota(f, l) == 0)
                nuly.emplace_back(l, 0);
        }
        const auto koreny = ZpKorenyPolynomu(f, p);
        // When the whole field was swept, `nuly` holds the complete set of roots in ascending
        // order, so the found roots must match it one by one, without repeats. For the large prime
        // only the returned roots can be tested.
        if (kazde)
            ASSERT_EQ(koreny.size(), nuly.size());
        for (size_t i = 0; i < koreny.size(); ++i) {
            if (kazde)
                EXPECT_EQ(koreny[i].first, nuly[i].first);
            EXPECT_EQ(hodnota(f, koreny[i].first), 0u);
            EXPECT_GE(koreny[i].second, 1);
        }
    }
}

TEST(ZpPolynom, TextAZprava)
{
    // Coefficients run from the constant term up; zero terms and unit factors are not printed, and
    // a polynomial with only zero coefficients becomes "0".
    EXPECT_EQ(ZpTextPolynomu({2, 6, 0, 1}), "x³ + 6x + 2");
    EXPECT_EQ(ZpTextPolynomu({0, 1, 1}), "x² + x");
    EXPECT_EQ(ZpTextPolynomu({0, 0}), "0");
    // (x − 1)² (x − 3) over Z_5 as [[1, 1, 0], [0, 1, 0], [0, 0, 3]]: 1 twice, 3 once.
    const TZprava z = ZpVlastniCisla(Zp({{1, 1, 0}, {0, 1, 0}, {0, 0, 3}}, 5), 5);
    EXPECT_EQ(z.Titulek, "Vlastní čísla v ℤ₅");
    ASSERT_EQ(z.Casti.size(), 4u);
    // Over the integers the product is x³ − 5x² + 7x − 3; modulo 5 the square term vanishes, 7
    // becomes 2 and −3 becomes 2.
    EXPECT_EQ(z.Casti[1].Text, "det(x·I − A) = x³ + 2x + 2 v ℤ₅");
    EXPECT_EQ(z.Casti[3].Text, "λ = 1 (násobnost 2), λ = 3");
    // x² + 1 has no root in Z_3.
    EXPECT_EQ(ZpVlastniCisla(Zp({{0, 2}, {1, 0}}, 3), 3).Casti[3].Text, "Polynom nemá v ℤ₃ žádný kořen.");
    EXPECT_THROW(ZpCharakteristickyPolynom(Zp({{1, 2}}, 3), 3), ENelze);
}

// The last prime is 2^31 − 1, the top of the accepted range, where products of residues come close
// to 2^62. The lambda names the runs p2, p3 and so on.
INSTANTIATE_TEST_SUITE_P(Prvocisla, ZpNahodne, ::testing::Values(2u, 3u, 5u, 7u, 101u, 2147483647u),
                         [](const auto& i) { return "p" + std::to_string(i.param); });

TEST(ZpTeleso, PrvocisloOdDvouDoDvaNaTricetJedna)
{
    EXPECT_EQ(OverPrvocislo(2), 2u);
    EXPECT_EQ(OverPrvocislo(2147483647), 2147483647u);
    test::OcekavejChybu<ENelze>([] { OverPrvocislo(15); }, "Číslo 15 není prvočíslo, je dělitelné 3");
    test::OcekavejChybu<ENelze>([] { OverPrvocislo(2147483649); }, "Řád tělesa musí být prvočíslo od 2 do 2147483647");
    test::OcekavejChybu<ENelze>([] { OverPrvocislo(1); }, "Řád tělesa musí být prvočíslo od 2 do 2147483647");
    // Both factors lie just under the square root of the product, about 46332, so a search for
    // divisors that stops too early would take this number for a prime.
    test::OcekavejChybu<ENelze>([] { OverPrvocislo(46327LL * 46337); }, "Číslo 2146654199 není prvočíslo, je dělitelné 46327");
}

TEST(ZpTeleso, TextBunkyVZ7)
{
    struct TPripad { const char* text; uint64_t hodnota; };
    // 1/2 is 4 because 2 · 4 = 8 = 1 in Z_7, and −3/2 is −3 · 4 = −12 = 2. Both the ASCII hyphen
    // and the typographic minus are accepted, and the last number is too long for 64 bits, so it
    // cannot be read through a machine integer.
    for (const TPripad& c : {TPripad{"3", 3}, {"10", 3}, {"-1", 6}, {"−1", 6}, {"1/2", 4}, {"-3/2", 2}, {"0,5", 4},
                             {" 2 ", 2}, {"123456789012345678901234567891", 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Cela(ZpZTextu(c.text, 7)), c.hodnota);
    }
    // A denominator divisible by 7 has no inverse, and the message quotes it as written: 14, not
    // its residue 0.
    test::OcekavejChybu<ENelze>([] { ZpZTextu("3/7", 7); }, "7 není v ℤ₇ invertibilní");
    test::OcekavejChybu<ENelze>([] { ZpZTextu("3/14", 7); }, "14 není v ℤ₇ invertibilní");
    test::OcekavejChybu<ENelze>([] { ZpZTextu("3/0", 7); }, "0 není v ℤ₇ invertibilní");
    test::OcekavejChybu<ENelze>([] { ZpZTextu("i2", 7); }, "V ℤ₇ nejsou imaginární čísla");
    EXPECT_THROW(ZpZTextu("abc", 7), std::exception);
}

TEST(ZpTeleso, PrevodVelorinJmenujeBunku)
{
    const TVelorin A = test::Matice({{"1/2", "-1"}, {"4", "2/3"}});
    const TVelorin B = ZpZVelorin(A, 5);
    EXPECT_EQ(B.Modul, 5u);
    EXPECT_EQ(B.Nazev, "A");
    // In Z_5 the inverse of 2 is 3 and the inverse of 3 is 2, so 1/2 becomes 3 and 2/3 becomes 4;
    // −1 is 4.
    EXPECT_EQ(Hodnoty(B), (Radky{{3, 4}, {4, 4}}));
    test::OcekavejChybu<ENelze>([&] { ZpZVelorin(A, 3); },
                                "Buňka v řádku 2, sloupci 2 nejde převést do ℤ₃: 3 není v ℤ₃ invertibilní");
    TVelorin C = A;
    // A value of real type is refused outright, unlike the typed decimal "0,5", which is read as
    // an exact fraction.
    C.Prvky[0][1] = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(0.1L), TZlomek::CreateInt(true, 0));
    test::OcekavejChybu<ENelze>([&] { ZpZVelorin(C, 5); },
                                "Buňka v řádku 1, sloupci 2 nejde převést do ℤ₅: Reálné číslo nemá v ℤ₅ obraz");
    // The elimination does not convert its input: a matrix still holding 1/2 must go through
    // ZpZVelorin first.
    test::OcekavejChybu<ENelze>([&] { ZpRedukovanyTvar(A, 5); }, "Buňka v řádku 1, sloupci 1 není prvkem ℤ₅");
}

TEST(ZpAritmetika, ProtiSoucinuZde)
{
    const uint32_t p = 101;
    std::mt19937_64 g(5);
    const Radky a = Nahodna(g, 3, 4, 3, p), b = Nahodna(g, 4, 2, 2, p), c = Nahodna(g, 3, 4, 3, p);
    const TVelorin A = Zp(a, p), B = Zp(b, p), C = Zp(c, p);
    EXPECT_EQ(Hodnoty(ZpVynasob(A, B, p)), Soucin(a, b, p));
    EXPECT_EQ(ZpVynasob(A, B, p).Modul, p);
    const Radky soucet = Hodnoty(ZpSecti(A, C, p)), rozdil = Hodnoty(ZpOdecti(A, C, p));
    const Radky opacna = Hodnoty(ZpOpacna(A, p)), k = Hodnoty(ZpVynasobK(A, TKomplexniZlomek::CreateText("-1/2"), p));
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(soucet[i][j], (a[i][j] + c[i][j]) % p);
            // Checked by adding back, which avoids a negative difference in unsigned arithmetic.
            EXPECT_EQ((rozdil[i][j] + c[i][j]) % p, a[i][j]);
            EXPECT_EQ((opacna[i][j] + a[i][j]) % p, 0u);
            EXPECT_EQ(2 * k[i][j] % p, opacna[i][j]);  // k = −a/2
        }
    EXPECT_EQ(Hodnoty(ZpTransponovana(A, p))[3][2], a[2][3]);
    EXPECT_THROW(ZpVynasob(A, A, p), ESpatneRozmery);
    EXPECT_THROW(ZpSecti(A, B, p), ERuzneRozmery);
}

// A worked exercise in Z_7 as a student writes it: every division and subtraction said in the field.
TEST(ZpPostup, KrokyRikajiJakSeDelilo)
{
    const TVelorin A = Zp({{2, 1}, {2, 3}}, 7);
    TPostup log;
    TKomplexniZlomek D;
    int32_t h = 0;
    ZpDeterminantAHodnost(A, 7, D, h, &log);
    EXPECT_EQ(Cela(D), 4u);
    std::vector<std::string> texty, ucinky;
    TZnacky z;
    // The wording of the steps takes its modulus from z, so it has to be copied from the log.
    z.Modul = log.Modul;
    // Only the steps shown to the user are collected, while the replay below uses the whole log,
    // hidden steps included.
    for (size_t i = 0; i < log.size(); ++i)
        if (!log.Skryty(i)) {
            texty.push_back(ZapisKroku(log[i], z));
            ucinky.push_back(UcinekNaDeterminant(log[i], z));
        }
    EXPECT_EQ(texty, (std::vector<std::string>{"ř₁ := ř₁ · 4 (1/2 = 4 v ℤ₇)", "ř₂ := ř₂ + 5·ř₁ (−2 = 5 v ℤ₇)",
                                               "ř₂ := ř₂ · 4 (1/2 = 4 v ℤ₇)", "ř₁ := ř₁ + 3·ř₂"}));
    EXPECT_EQ(ucinky[0], "det · 4");
    EXPECT_EQ(ucinky[1], "det se nemění");
    // The shown steps scale rows by 4 twice, 16 = 2 in Z_7, and leave ones on the diagonal. The
    // determinant is thus 1/2 = 4, the same as 2 · 3 − 1 · 2.
    const auto d = DeterminantPostupu(2, Prehraj(A, log, log.size()), log);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(TextDeterminantu(*d, "A", z), "det A = součin diagonály / součin činitelů úprav = 1 / 2 = 4 v ℤ₇");

    // A swap and a row that reduces to zero
    log.clear();
    // The zero in the top left corner forces the swap, and the third row is the sum of the first
    // two, so the rank is 2.
    const TVelorin R = ZpRedukovanyTvar(Zp({{0, 3, 1}, {6, 1, 0}, {6, 4, 1}}, 7), 7, &log);
    EXPECT_EQ(Hodnoty(R), (Radky{{1, 0, 5}, {0, 1, 5}, {0, 0, 0}}));
    EXPECT_EQ(ZapisKroku(log[0], z), "ř₁ ↔ ř₂");
    EXPECT_EQ(ZapisKroku(log[1], z), "ř₁ := ř₁ · 6 (1/6 = 6 v ℤ₇)");

    // A damaged log that divides by 0 is refused, never computed.
    TPostup spatny;
    spatny.Modul = 7;
    // The divisor 7 is nonzero as an integer but 0 in Z_7, so the replay must judge it modulo 7.
    spatny.push_back({TKrok::Deleni, 1, 0, ZpBunka(7), 1});
    EXPECT_THROW(Prehraj(A, spatny, 1), ENulovyJmenovatel);
}

} // namespace
} // namespace velorin
