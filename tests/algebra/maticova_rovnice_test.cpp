/*
 * Checks the solver of A·X = B and X·A = B. Random equations of both sides and many shapes go to
 * one checker, which solves the equation again and tests the answer by substitution and by ranks
 * from elimination. Equations with the unknown on the left are transposed, so the rank checks
 * handle just one form. Fixed examples then pin down the numbers, the one-based positions of a
 * contradiction and the wording for columns or rows.
 */
#include <gtest/gtest.h>

#include "Nahodne.h"
#include "algebra/MaticovaRovnice.h"
#include "matrix/Matice.h"
#include "matrix/MaticeTest.h"

namespace velorin {
namespace {

using test::kPresne;
using test::Rovno;

// zleva chooses the side A stands on, A·X or X·A. The guard keeps the product exact, so a later
// comparison with B is not blurred by rounding.
TVelorin Soucin(const TVelorin& X, const TVelorin& A, bool zleva)
{
    const TBehSNastavenim beh(kPresne);
    return zleva ? Vynasob(A, X) : Vynasob(X, A);
}

// Every answer checked by substitution: X₀ and X₀ plus a random combination of the null space solve it;
// none: the column (row) named has no solution though those before it have, and its equation named is the
// first that the ones before it contradict.
void Over(const TVelorin& A, const TVelorin& B, bool zleva, std::mt19937& nahoda)
{
    const TReseniRovnice r = ResitMaticovouRovnici(A, B, zleva, kPresne);
    // X·A = B is the same as Aᵀ·Xᵀ = Bᵀ. From here on, a column of Bz is one right-hand side and a
    // row of Az one equation, whichever side A was on.
    const TVelorin Az = zleva ? A : Transponovana(A);
    const TVelorin Bz = zleva ? B : Transponovana(B);
    const int32_t n = Az.PocetSloupcu, p = Bz.PocetSloupcu;
    EXPECT_EQ(r.HodnostA, test::Hodnost(A));
    // Rank and nullity add up to the n unknowns of one column; transposing does not change the
    // rank.
    EXPECT_EQ(r.Baze.PocetSloupcu, n - r.HodnostA);
    if (r.Druh == TDruhReseni::Zadne) {
        ASSERT_GE(r.RozporSloupec, 1);
        for (int32_t k = 0; k < r.RozporSloupec; ++k) {
            // S becomes [Az | k-th column of Bz]. That system is contradictory exactly when the
            // added column raises the rank.
            TVelorin S = Az;
            S.PridejSloupce(1);
            for (int32_t i = 0; i < Az.PocetRadku; ++i)
                S.Prvky[i][n] = Bz.Prvky[i][k];
            const bool rozporny = test::Hodnost(S) > r.HodnostA;
            EXPECT_EQ(rozporny, k + 1 == r.RozporSloupec) << "sloupec " << k + 1;
            if (k + 1 == r.RozporSloupec) {
                ASSERT_GE(r.Rozpor, 1);
                // When the first equation is already contradictory (a zero row with a nonzero
                // right side), there are no earlier rows to cut out and check.
                if (r.Rozpor > 1) {
                    const TVelorin pred = S.Vyrizni(0, 0, n + 1, r.Rozpor - 1);
                    EXPECT_EQ(test::Hodnost(pred), test::Hodnost(pred.Vyrizni(0, 0, n, r.Rozpor - 1)));
                }
                // With the named equation included the rank must rise; the cut without it, just
                // above, had to keep it equal. Together they prove that it is the first
                // contradiction.
                const TVelorin s = S.Vyrizni(0, 0, n + 1, r.Rozpor);
                EXPECT_GT(test::Hodnost(s), test::Hodnost(s.Vyrizni(0, 0, n, r.Rozpor)));
            }
        }
        return;
    }
    EXPECT_TRUE(Rovno(Soucin(r.Partikularni, A, zleva), B));
    EXPECT_EQ(r.Druh == TDruhReseni::Nekonecne, r.Baze.PocetSloupcu > 0 && p > 0);
    if (r.Druh != TDruhReseni::Nekonecne)
        return;
    // T has one row for each null space vector and one column for each right-hand side. It is
    // complex for every kind of A, as any coefficients must give a solution.
    TVelorin T = test::Nahodna(r.Baze.PocetSloupcu, p, TDruhNahody::Komplex, false, nahoda);
    const TBehSNastavenim beh(kPresne);
    // A·N = 0, so adding N·T keeps the product. With A on the right the basis belongs to Aᵀ, hence
    // the transposed term Tᵀ·Nᵀ.
    const TVelorin X = zleva ? Secti(r.Partikularni, Vynasob(r.Baze, T))
                             : Secti(r.Partikularni, Vynasob(Transponovana(T), Transponovana(r.Baze)));
    EXPECT_TRUE(Rovno(Soucin(X, A, zleva), B));
}

TEST(MaticovaRovnice, KazdeVraceneXResiRovnici)
{
    std::mt19937 nahoda(3);
    for (const TDruhNahody druh : {TDruhNahody::Cela, TDruhNahody::Zlomky, TDruhNahody::Komplex})
        for (const bool zleva : {true, false})
            for (int32_t m = 1; m <= 4; ++m)
                for (int32_t n = 1; n <= 4; ++n)
                    for (const bool zavisla : {false, true})
                        for (const bool resitelna : {true, false}) {
                            SCOPED_TRACE(std::string(test::Nazev(druh)) + (zleva ? " A·X" : " X·A") + " m="
                                         + std::to_string(m) + " n=" + std::to_string(n) + (zavisla ? " zavisla" : "")
                                         + (resitelna ? " resitelna" : ""));
                            const TVelorin A = test::Nahodna(m, n, druh, zavisla, nahoda);
                            const int32_t p = 1 + int32_t(nahoda() % 3);
                            TVelorin B;
                            if (resitelna) {
                                const TVelorin X = test::Nahodna(zleva ? n : p, zleva ? p : m, druh, false, nahoda);
                                // B computed from a known X guarantees a solution, whatever the
                                // rank of A.
                                B = Soucin(X, A, zleva);
                            } else {
                                // A random B may or may not be reachable, so nothing is assumed
                                // about the outcome here; Over checks whichever answer comes back.
                                B = test::Nahodna(zleva ? m : p, zleva ? p : n, druh, false, nahoda);
                            }
                            const TReseniRovnice r = ResitMaticovouRovnici(A, B, zleva, kPresne);
                            if (resitelna)
                                EXPECT_NE(r.Druh, TDruhReseni::Zadne);
                            Over(A, B, zleva, nahoda);
                        }
}

TEST(MaticovaRovnice, ZnamePrikladyAOdmitnuti)
{
    OddelitCelouCast = false;
    // The second row is twice the first: B is reachable only if its second row is twice its first
    // as well. The column (3, 6) is, the column (1, 5) is not.
    const TVelorin A = test::Matice({{"1", "2"}, {"2", "4"}});
    // A·X = B with a singular A: one free row, X = X₀ + N·T.
    const TReseniRovnice r = ResitMaticovouRovnici(A, test::Matice({{"3", "1"}, {"6", "2"}}), true);
    EXPECT_EQ(r.Druh, TDruhReseni::Nekonecne);
    EXPECT_EQ(test::TextyMatice(r.Partikularni), (test::Texty{{"3", "1"}, {"0", "0"}}));
    EXPECT_EQ(test::TextyMatice(r.Baze), (test::Texty{{"-2"}, {"1"}}));
    // Free unknowns are numbered from one.
    EXPECT_EQ(r.Volne, (std::vector<int32_t>{2}));
    // The second column of B contradicts the second equation.
    const TReseniRovnice z = ResitMaticovouRovnici(A, test::Matice({{"3", "1"}, {"6", "5"}}), true);
    EXPECT_EQ(z.Druh, TDruhReseni::Zadne);
    EXPECT_EQ(z.RozporSloupec, 2);
    EXPECT_EQ(z.Rozpor, 2);
    const TZprava t = ZpravaMaticoveRovnice(A, test::Matice({{"3", "1"}, {"6", "5"}}), true);
    EXPECT_EQ(t.Casti.back().Text, "Rovnice nemá řešení: v soustavě pro 2. sloupec B je 2. rovnice (řádek [A | B]) ve sporu s předchozími.");
    // X·A = B is Aᵀ·Xᵀ = Bᵀ: its equations are the columns of A and B.
    const TZprava zprava = ZpravaMaticoveRovnice(Transponovana(A), test::Matice({{"3", "6"}, {"1", "5"}}), false);
    EXPECT_EQ(zprava.Casti.back().Text, "Rovnice nemá řešení: v soustavě pro 2. řádek B je 2. rovnice (2. sloupec A a B) ve sporu s předchozími.");
    // X·A = B, A regular: X = B·A⁻¹.
    const TReseniRovnice x = ResitMaticovouRovnici(test::Matice({{"2", "1"}, {"1", "1"}}), test::Matice({{"1", "0"}, {"0", "1"}, {"3", "2"}}), false);
    // A⁻¹ = [[1, −1], [−1, 2]], so the third row of X is 3·(1, −1) + 2·(−1, 2) = (1, 1).
    EXPECT_EQ(x.Druh, TDruhReseni::Jedine);
    EXPECT_EQ(test::TextyMatice(x.Partikularni), (test::Texty{{"1", "-1"}, {"-1", "2"}, {"1", "1"}}));
    // With A on the left B must have A's row count, on the right its column count.
    test::OcekavejChybu<ENelze>([&] { ResitMaticovouRovnici(A, test::Matice({{"1", "2"}}), true); }, ZpravaRovniceZleva);
    test::OcekavejChybu<ENelze>([&] { ResitMaticovouRovnici(A, test::Matice({{"1"}, {"2"}}), false); }, ZpravaRovniceZprava);
}

} // namespace
} // namespace velorin
