/*
 * Checks the written reports on characteristic and minimal polynomials, eigenvalues and Jordan
 * forms, together with the computations behind them. Reports are flattened to one string or
 * searched for a captioned matrix, and matrices are compared by the text of their cells. Where a
 * report carries matrices, the tests go back to the mathematics: a logged elimination is replayed,
 * or the factors are multiplied together again.
 */
#include <gtest/gtest.h>

#include <random>

#include "algebra/Spektrum.h"
#include "algebra/ZpravaSpektra.h"
#include "matrix/Postup.h"
#include "matrix/Reseni.h"

namespace velorin {
namespace {

using K = TKomplexniZlomek;

// Fills the matrix row by row: with n = 3 the fifth text, i = 4, lands in row 1, column 1. The
// list must not hold more than n · n texts.
TVelorin Z(int32_t n, std::initializer_list<const char*> hodnoty)
{
    TVelorin A = TVelorin::Create(n, n, "A");
    int32_t i = 0;
    for (const char* t : hodnoty) {
        A.Prvky[i / n][i % n] = K::CreateText(t);
        ++i;
    }
    return A;
}

// The cells come out row by row without the shape, so equal lists mean equal printed values, not
// equal dimensions.
std::vector<std::string> Texty(const TVelorin& M)
{
    std::vector<std::string> t;
    for (const auto& radek : M.Prvky)
        for (const K& x : radek)
            t.push_back(x.NaText());
    return t;
}

// Each part ends with a newline, captions of matrices included, so a search can also check that
// two paragraphs follow each other directly.
std::string Odstavce(const TZprava& z)
{
    std::string t;
    for (const TCastZpravy& c : z.Casti)
        t += c.Text + "\n";
    return t;
}

// Returns the first matrix with this caption, or null when there is none. The pointer leads into
// `z`, so it must not be used after the report is gone.
const TVelorin* Matice(const TZprava& z, const std::string& popis)
{
    for (const TCastZpravy& c : z.Casti)
        if (c.Druh == TCastZpravy::Velorin && c.Text == popis)
            return &c.Matice;
    return nullptr;
}

TEST(ZpravaSpektra, PolynomSarrusemARozvojemPodleNejvicNul)
{
    const std::string t3 = Odstavce(ZpravaPolynomu(Z(3, {"1", "2", "0", "0", "2", "0", "1", "0", "3"}), true));
    EXPECT_NE(t3.find("Sarrusovo pravidlo:\ndet(λI − A) = (λ − 1)(λ − 2)(λ − 3)\n"), std::string::npos) << t3;
    EXPECT_NE(t3.find("p(λ) = λ³ − 6λ² + 11λ − 6 = (λ − 1)(λ − 2)(λ − 3)"), std::string::npos) << t3;
    EXPECT_NE(t3.find("Kořeny mezi nimi: 1, 2, 3"), std::string::npos) << t3;

    // Column 3 has three zeros, no row more than two.
    const std::string t4 =
        Odstavce(ZpravaPolynomu(Z(4, {"1", "2", "0", "5", "3", "1", "0", "4", "1", "0", "2", "1", "0", "7", "0", "4"}), true));
    // The only nonzero entry in that column is the 2 in row 3, so the expansion has a single term,
    // and its sign is (−1)^(3+3) = +1.
    EXPECT_NE(t4.find("Rozvoj podle 3. sloupce"), std::string::npos) << t4;
    EXPECT_NE(t4.find("det(λI − A) = (λ − 2)·D₃₃\nD₃₃ = "), std::string::npos) << t4;
    // Without the working, the answer is the polynomial alone.
    EXPECT_EQ(Odstavce(ZpravaPolynomu(Z(2, {"0", "-1", "1", "0"}), false)),
              "Charakteristický polynom\np(λ) = λ² + 1 = (λ + i)(λ − i)\n");
    EXPECT_EQ(Odstavce(ZpravaPolynomu(Z(3, {"0", "1", "0", "0", "0", "0", "0", "0", "0"}), false)),
              "Charakteristický polynom\np(λ) = λ³\n");
    EXPECT_EQ(Odstavce(ZpravaPolynomu(Z(2, {"0", "1", "0", "1"}), false)), "Charakteristický polynom\np(λ) = λ² − λ = λ(λ − 1)\n");
}

TEST(ZpravaSpektra, BerkowitzovyPolynomyJsouPolynomyVedoucichPodmatic)
{
    std::mt19937 g(3);
    std::uniform_int_distribution<int> h(-5, 5);
    for (bool komplexni : {false, true}) {
        TVelorin A = TVelorin::Create(7, 7, "A");
        for (auto& radek : A.Prvky)
            for (auto& x : radek)
                x = K::CreateInts(h(g), komplexni ? h(g) : 0);
        const std::vector<TPolynom> p = BerkowitzovyPolynomy(A);
        ASSERT_EQ(p.size(), 8u);
        // p[k] belongs to the leading k x k block, which is why a 7 x 7 matrix gives eight
        // polynomials. Each one is compared with a separate computation on the block cut out; p[0]
        // is left unchecked.
        for (int32_t k = 1; k <= 7; ++k) {
            const TPolynom c = CharakteristickyPolynom(A.Vyrizni(0, 0, k, k));
            ASSERT_EQ(p[k].size(), c.size());
            for (size_t i = 0; i < c.size(); ++i)
                EXPECT_TRUE(Rovno(p[k][i], c[i])) << "k = " << k;
        }
    }
}

// Each basis of an exact eigenvalue comes with the elimination that made it: replayed on A − λI, it ends in a
// form whose null space is that basis.
TEST(ZpravaSpektra, BazeSPostupemKteryJiDava)
{
    const TVelorin A = Z(3, {"2", "0", "0", "1", "2", "0", "0", "0", "3"});
    const TZprava z = ZpravaVlastnichCisel(A, true);
    EXPECT_FALSE(z.Nepresna);
    int baze = 0;
    for (const TCastZpravy& c : z.Casti) {
        if (c.Druh != TCastZpravy::Velorin)
            continue;
        ++baze;
        // Postup is dereferenced below, so a part without a log must end the test here.
        ASSERT_TRUE(c.Postup);
        ASSERT_GT(c.Postup->size(), 0u);
        const TVelorin konec = Prehraj(c.ZdrojPostupu, *c.Postup, c.Postup->size());
        EXPECT_EQ(Texty(Jadro(konec, {}, nullptr, kPresneVypocty)), Texty(c.Matice)) << c.Text;
    }
    // The double eigenvalue 2 has only one independent eigenvector and shares one basis; 3 has the
    // other.
    EXPECT_EQ(baze, 2);
    // Without the working no logs are made.
    for (const TCastZpravy& c : ZpravaVlastnichCisel(A, false).Casti)
        EXPECT_FALSE(c.Postup);
}

TEST(ZpravaSpektra, JordanuvTvarSeSkladaZpetNaA)
{
    const TVelorin A = Z(3, {"3", "1", "0", "-1", "1", "0", "2", "1", "2"});
    const TZprava z = ZpravaJordanovaTvaru(A, true);
    const TVelorin *P = Matice(z, "P"), *J = Matice(z, "J"), *Pinv = Matice(z, "P⁻¹");
    ASSERT_TRUE(P && J && Pinv) << Odstavce(z);
    TBehSNastavenim beh(kPresneVypocty);
    EXPECT_EQ(Texty(Vynasob(Vynasob(*P, *J), *Pinv)), Texty(A));
    // A − 2I has a nonzero square and a zero cube, so 2 forms a single block of size 3 with ones
    // above the diagonal.
    EXPECT_EQ(Texty(*J), (std::vector<std::string>{"2", "1", "0", "0", "2", "1", "0", "0", "2"}));
    EXPECT_NE(Odstavce(z).find("Diagonalizovatelná nad ℂ: ne, vlastní číslo 2 má geometrickou násobnost 1"),
              std::string::npos);
    // Diagonalisable: D in place of J.
    EXPECT_TRUE(Matice(ZpravaJordanovaTvaru(Z(2, {"0", "-1", "1", "0"}), false), "D"));
    // A cubic with irrational roots: no exact form, and said why.
    const TZprava k = ZpravaJordanovaTvaru(Z(3, {"0", "0", "1", "1", "0", "1", "0", "1", "0"}), false);
    // The characteristic polynomial is λ³ − λ − 1; neither 1 nor −1 is a root, so it has no
    // rational one.
    EXPECT_FALSE(Matice(k, "P"));
    EXPECT_TRUE(k.Nepresna);
    EXPECT_NE(Odstavce(k).find("nerozkládá na lineární činitele"), std::string::npos);
}

TEST(ZpravaSpektra, MinimalniPolynomVRozkladu)
{
    const TZprava z = ZpravaMinimalnihoPolynomu(Z(3, {"2", "0", "0", "0", "2", "0", "0", "0", "3"}), false);
    // The characteristic polynomial would hold λ − 2 twice; for a diagonal matrix each distinct
    // factor is enough once.
    EXPECT_NE(Odstavce(z).find("m(λ) = λ² − 5λ + 6 = (λ − 2)(λ − 3)"), std::string::npos) << Odstavce(z);
}

TEST(ZpravaSpektra, MocnitelJenCely)
{
    EXPECT_EQ(CelyMocnitel(K::CreateText("-7")), -7);
    for (const char* t : {"1/2", "i", "2+i"})
        EXPECT_THROW(CelyMocnitel(K::CreateText(t)), ENelze) << t;
    // The real type is refused even when its value is whole.
    EXPECT_THROW(CelyMocnitel(K::CreateParts(TZlomek::CreateReal(2.0L), TZlomek::CreateInt(true, 0))), ENelze);
}

} // namespace
} // namespace velorin
