/*
 * Checks minors, cofactors, the adjugate, the inverse built from it, and Cramer's rule. Random
 * matrices go through the tool and then through a second route: determinants by elimination,
 * products that must give a multiple of the identity, or the general system solver. Small fixed
 * matrices pin down the exact texts, the order of the report's parts and the refusals. Exact
 * settings are passed to the tools as an argument and held by a guard object around the products
 * made in the test itself.
 */
#include <gtest/gtest.h>

#include "Nahodne.h"
#include "algebra/Cramer.h"
#include "algebra/Doplnky.h"
#include "algebra/Rozvoj.h"
#include "matrix/Matice.h"
#include "matrix/MaticeTest.h"
#include "matrix/Reseni.h"

namespace velorin {
namespace {

using test::kPresne;
using test::Rovno;

TVelorin NasobekJednotkove(int32_t n, const TKomplexniZlomek& d)
{
    // Only the diagonal is written; the rest relies on Create giving zero cells.
    TVelorin I = TVelorin::Create(n, n, "");
    for (int32_t j = 0; j < n; ++j)
        I.Prvky[j][j] = d;
    return I;
}

TEST(Doplnky, AdjungovanaKratAJeDeterminantKratJednotkova)
{
    // One generator runs through all the cases, so adding a case or a draw changes every later
    // matrix.
    std::mt19937 nahoda(11);
    for (const TDruhNahody druh : {TDruhNahody::Cela, TDruhNahody::Zlomky, TDruhNahody::Komplex})
        for (int32_t n = 1; n <= 6; ++n)
            for (const int zavislych : {0, 1, 2}) {
                SCOPED_TRACE(std::string(test::Nazev(druh)) + " n=" + std::to_string(n) + " zavislych="
                             + std::to_string(zavislych));
                // With dependence asked for, the last row is the sum of the first two from n = 3
                // up, and a zero row for n = 1 and 2. The determinant is then 0 in each size.
                TVelorin A = test::Nahodna(n, n, druh, zavislych > 0, nahoda);
                // Two rows the multiples of the first: rank n − 2 at most, every cofactor 0.
                if (zavislych == 2 && n >= 3)
                    for (int32_t s = 0; s < n; ++s) {
                        // For n = 3 all three rows become equal, rank 1 at most. Below n = 3 the
                        // case stays the same as zavislych = 1.
                        A.Prvky[1][s] = A.Prvky[0][s];
                        A.Prvky[n - 1][s] = A.Prvky[0][s];
                    }
                const TDoplnky d = SpoctiDoplnky(A, kPresne);
                const TKomplexniZlomek det = test::DeterminantEliminaci(A);
                EXPECT_TRUE(Rovno(d.Determinant, det));
                const TBehSNastavenim beh(kPresne);
                const TVelorin dI = NasobekJednotkove(n, det);
                EXPECT_TRUE(Rovno(Vynasob(A, d.Adjungovana), dI));
                EXPECT_TRUE(Rovno(Vynasob(d.Adjungovana, A), dI));
                EXPECT_TRUE(Rovno(Transponovana(d.Doplnky), d.Adjungovana));
                // Each cofactor against the elimination's determinant of its own minor.
                for (int32_t r = 0; r < n; ++r)
                    for (int32_t s = 0; s < n; ++s) {
                        // Removing the only row and column of a 1×1 matrix leaves an empty minor,
                        // whose determinant is 1 by convention.
                        const TKomplexniZlomek m = n == 1 ? TKomplexniZlomek::CreateInt(1)
                                                          : test::DeterminantEliminaci(Minor(A, r, s));
                        EXPECT_TRUE(Rovno(d.Minory.Prvky[r][s], m)) << r << ", " << s;
                        // Zero-based r + s has the same parity as the one-based i + j of the
                        // textbook sign, since the two differ by 2. For r = 0, s = 1 the minor is
                        // negated.
                        EXPECT_TRUE(Rovno(d.Doplnky.Prvky[r][s], (r + s) % 2 ? m.Opacny() : m)) << r << ", " << s;
                    }
                const TZprava z = ZpravaInverzePresAdjungovanou(A, kPresne);
                if (det.JeNula()) {
                    EXPECT_EQ(z.Casti.back().Text, "det A = 0: velorin je singulární, inverzní velorin neexistuje.");
                } else {
                    // The report ends in a matrix only when the inverse exists; its kind is
                    // asserted before the matrix is read.
                    ASSERT_EQ(z.Casti.back().Druh, TCastZpravy::Velorin);
                    EXPECT_TRUE(Rovno(Vynasob(A, z.Casti.back().Matice), NasobekJednotkove(n, TKomplexniZlomek::CreateInt(1))));
                }
            }
}

TEST(Doplnky, ZnamePrikladyAOdmitnuti)
{
    OddelitCelouCast = false;
    const TVelorin A = test::Matice({{"1", "2"}, {"3", "4"}});
    // The adjugate is the transpose of the cofactors: −3 and −2 change places between these two
    // expectations.
    EXPECT_EQ(test::TextyMatice(AlgebraickeDoplnky(A)), (test::Texty{{"4", "-3"}, {"-2", "1"}}));
    EXPECT_EQ(test::TextyMatice(Adjungovana(A)), (test::Texty{{"4", "-2"}, {"-3", "1"}}));
    // The adjugate of a 1×1 matrix is 1 whatever its cell holds.
    EXPECT_EQ(test::TextyMatice(Adjungovana(test::Matice({{"i2"}}))), (test::Texty{{"1"}}));
    const TZprava z = ZpravaInverzePresAdjungovanou(A);
    // Each adjugate cell is divided by det A = 4 − 6 = −2, so −3 becomes 3/2.
    EXPECT_EQ(test::TextyMatice(z.Casti.back().Matice), (test::Texty{{"-2", "1"}, {"3/2", "-1/2"}}));
    EXPECT_EQ(z.Casti[1].Text, "Minory (det M₁,₁ … det M₂,₂)");
    EXPECT_EQ(test::TextyMatice(z.Casti[1].Matice), (test::Texty{{"4", "3"}, {"2", "1"}}));
    EXPECT_EQ(z.Casti[2].Text, "M₁,₁ … M₂,₂ jsou minory: A bez i-tého řádku a j-tého sloupce.\n"
                               "A₁,₁ = (−1)^(1+1)·det M₁,₁ = 4\n"
                               "A₁,₂ = (−1)^(1+2)·det M₁,₂ = −1·3 = -3\n"
                               "A₂,₁ = (−1)^(2+1)·det M₂,₁ = −1·2 = -2\n"
                               "A₂,₂ = (−1)^(2+2)·det M₂,₂ = 1");
    test::OcekavejChybu<ENelze>([] { AlgebraickeDoplnky(test::Matice({{"1", "2"}})); }, ZpravaDoplnkyJenCtvercova);
}

// Exact whatever the settings: past the 64-bit fields the default arithmetic turns values real, and this
// singular matrix (its determinant exactly 0, rank 2) would pass for a regular one, its adjugate for a guess.
TEST(Doplnky, PresneIBezNastaveni)
{
    OddelitCelouCast = false;
    // The bottom right minor is the difference of two products near 9.22·10¹⁸ and equals exactly
    // −1, so rounding either product could lose it.
    const TVelorin B = test::Matice({{"3037000499", "3037000498", "1"}, {"3037000498", "3037000497", "1"}, {"1", "1", "0"}});
    EXPECT_EQ(test::TextyMatice(AlgebraickeDoplnky(B)), (test::Texty{{"-1", "1", "1"}, {"1", "-1", "-1"}, {"1", "-1", "-1"}}));
    const TVelorin C = test::Matice({{"1000000007", "2", "3"}, {"4", "1000000009", "6"}, {"7", "8", "1000000011"}});
    const TVelorin adj = Adjungovana(C);
    for (const TRadekVelorin& radek : adj.Prvky)
        for (const TKomplexniZlomek& c : radek)
            EXPECT_NE(c.Re.Typ, TypZlomku::Realny) << c.NaText();
    // 1000000009·1000000011 − 6·8 = 1000000020000000099 − 48.
    EXPECT_EQ(adj.Prvky[0][0].NaText(), "1000000020000000051");
}

TEST(Cramer, JedineReseniJakoReseniSoustavy)
{
    std::mt19937 nahoda(5);
    for (const TDruhNahody druh : {TDruhNahody::Cela, TDruhNahody::Zlomky, TDruhNahody::Komplex})
        for (int32_t n = 1; n <= 6; ++n) {
            SCOPED_TRACE(std::string(test::Nazev(druh)) + " n=" + std::to_string(n));
            TVelorin S = TVelorin::Create(n, n + 1, "S");
            {
                // The guard covers only the filling; the calls after this block receive the exact
                // settings as an argument.
                const TBehSNastavenim beh(kPresne);
                VyplnSoustavu(S, nahoda, 9, druh);
            }
            const TReseni r = ResitSoustavu(S, {}, nullptr, kPresne);
            // A random system may turn out singular. Cramer must then refuse it, and there is no
            // single solution to compare.
            if (r.Druh != TDruhReseni::Jedine) {
                EXPECT_THROW(Cramer(S, kPresne), ENelze);
                continue;
            }
            const TVelorin x = Cramer(S, kPresne);
            EXPECT_TRUE(Rovno(x, r.Partikularni));
            const TCramer c = SpoctiCramer(S, kPresne);
            // The count is asserted first, because the loop indexes both lists by unknown.
            ASSERT_EQ(c.Determinanty.size(), size_t(n));
            for (int32_t j = 0; j < n; ++j)
                EXPECT_TRUE(Rovno(c.Determinanty[size_t(j)], test::DeterminantEliminaci(c.Matice[size_t(j)])));
        }
}

TEST(Cramer, SingularniUkazeMnozinuReseni)
{
    // The second equation is twice the first, so det A = 1·4 − 2·2 = 0 and the solutions are x₀ +
    // t₁·v₁. For t₁ = 1 that is (3, 0) + (−2, 1) = (1, 1), and 1 + 2·1 = 3.
    const TVelorin S = test::Soustava({{"1", "2", "3"}, {"2", "4", "6"}});
    test::OcekavejChybu<ENelze>([&] { Cramer(S); }, ZpravaCramerSingularni);
    const TZprava z = ZpravaCramera(S);
    EXPECT_EQ(z.Casti[1].Text, "det A = 0");
    EXPECT_EQ(z.Casti[2].Text, "Determinant soustavy je 0: soustava nemá jediné řešení, Cramerovo pravidlo nelze použít.");
    EXPECT_EQ(z.Casti[3].Text, "Řešení soustavy");
    EXPECT_EQ(z.Casti[5].Text, "x = x₀ + t₁·v₁\nvolné neznámé: x₂ = t₁");
    EXPECT_EQ(z.Casti[6].Text, "x₀");
    EXPECT_EQ(test::TextyMatice(z.Casti[6].Matice), (test::Texty{{"3"}, {"0"}}));
    EXPECT_EQ(test::TextyMatice(z.Casti[7].Matice), (test::Texty{{"-2"}, {"1"}}));
    test::OcekavejChybu<ENelze>([] { Cramer(test::Matice({{"1", "2"}, {"3", "4"}})); }, ZpravaCramerTvar);

    // det A = −3, det A₁ = 5·(−1) − 1·1 = −6 and det A₂ = 2·1 − 5·1 = −3, which gives x₁ = 2 and
    // x₂ = 1.
    const TZprava jedine = ZpravaCramera(test::Soustava({{"2", "1", "5"}, {"1", "-1", "1"}}));
    EXPECT_EQ(jedine.Casti.back().Druh, TCastZpravy::Velorin);
    EXPECT_EQ(test::TextyMatice(jedine.Casti.back().Matice), (test::Texty{{"2"}, {"1"}}));
    EXPECT_EQ(jedine.Casti[jedine.Casti.size() - 2].Text, "x₁ = det A₁ / det A = (−6) / (−3) = 2\n"
                                                           "x₂ = det A₂ / det A = (−3) / (−3) = 1");
}

} // namespace
} // namespace velorin
