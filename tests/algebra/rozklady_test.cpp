/*
 * Checks the LU and LDLᴴ decompositions, Gram-Schmidt with projections, least squares and the
 * writing of square roots. The parameterized tests multiply the factors of random matrices back
 * together and test their required shape, so they need no expected numbers. The later tests use
 * small matrices worked out by hand to pin down the factors, the texts and LaTeX of the steps, and
 * the refusals. Matrices with dependent columns or zero pivots are built on purpose, because the
 * algorithms branch there.
 */
#include <gtest/gtest.h>

#include <flint/fmpq.h>

#include "NahodneVelorin.h"
#include "algebra/GramSchmidt.h"
#include "algebra/Odmocniny.h"
#include "algebra/RozkladLDL.h"
#include "algebra/RozkladLU.h"

namespace velorin {
namespace {

using namespace velorin::test;

constexpr TNastaveniVypoctu kPresne{.PresneBezOmezeni = true};

// Looks for a fragment in both the plain text and the LaTeX of every part, so an expectation does
// not depend on where in the report the step stands.
bool ObsahujeOdstavec(const TZprava& z, const std::string& text)
{
    for (const TCastZpravy& c : z.Casti)
        if (c.Text.find(text) != std::string::npos || c.Latex.find(text) != std::string::npos)
            return true;
    return false;
}

struct TTvar {
    int32_t radku, sloupcu;
    bool singularni;
};

class Rozklady : public ::testing::TestWithParam<TDruhBunek> {
protected:
    // Keeps the arithmetic of the whole test body exact, including Vynasob and Rovne, which
    // receive no settings of their own.
    TBehSNastavenim presne_{kPresne};
    std::mt19937 g_{20270103};
};

TEST_P(Rozklady, LUSeRovnaPASTvaryAJednickami)
{
    // Square, tall, wide and single-row shapes: P and L are square by the row count, while U keeps
    // the shape of A.
    for (const TTvar t : {TTvar{4, 4, false}, TTvar{4, 4, true}, TTvar{5, 3, false}, TTvar{3, 5, true}, TTvar{1, 3, false}}) {
        TVelorin A = Nahodna(g_, t.radku, t.sloupcu, GetParam());
        if (t.singularni)
            ZavislySloupec(A, 2, 0, 1);
        // A zero first column and a first pivot that needs a swap.
        for (auto& radek : A.Prvky)
            radek[0] = TKomplexniZlomek::CreateInt(0);
        // The only nonzero entry of the first column is in the second row, so the first pivot
        // cannot be taken without a swap. A single row keeps its zero column, and the pivot has to
        // be sought further right.
        if (A.PocetRadku > 1)
            A.Prvky[1][0] = TKomplexniZlomek::CreateInt(3);
        SCOPED_TRACE(std::to_string(t.radku) + "×" + std::to_string(t.sloupcu));
        const TRozkladLU r = RozkladLU(A);
        const int32_t m = A.PocetRadku;
        ASSERT_EQ(r.P.PocetRadku, m);
        ASSERT_EQ(r.P.PocetSloupcu, m);
        ASSERT_EQ(r.L.PocetRadku, m);
        ASSERT_EQ(r.L.PocetSloupcu, m);
        ASSERT_EQ(r.U.PocetRadku, m);
        ASSERT_EQ(r.U.PocetSloupcu, A.PocetSloupcu);
        // P is a permutation matrix if its cells are just 0 and 1 with a single 1 in each row and
        // each column. The same pass checks that L is lower triangular with ones on the diagonal.
        for (int32_t i = 0; i < m; ++i) {
            int32_t jednicekRadku = 0, jednicekSloupce = 0;
            for (int32_t j = 0; j < m; ++j) {
                jednicekRadku += r.P.Prvky[i][j].JeJedna();
                jednicekSloupce += r.P.Prvky[j][i].JeJedna();
                EXPECT_TRUE(r.P.Prvky[i][j].JeJedna() || r.P.Prvky[i][j].JeNula());
                if (j > i)
                    EXPECT_TRUE(r.L.Prvky[i][j].JeNula());
            }
            EXPECT_EQ(jednicekRadku, 1);
            EXPECT_EQ(jednicekSloupce, 1);
            EXPECT_TRUE(r.L.Prvky[i][i].JeJedna());
        }
        // Row echelon form: each row's leading entry right of the one above, zero rows last.
        int32_t predchozi = -1;
        // A zero row gets the column count as its leading position. Any nonzero row after it would
        // then have a smaller one and fail, which is how zero rows are kept last.
        for (int32_t i = 0; i < m; ++i) {
            int32_t vedouci = 0;
            while (vedouci < A.PocetSloupcu && r.U.Prvky[i][vedouci].JeNula())
                ++vedouci;
            if (vedouci < A.PocetSloupcu)
                EXPECT_GT(vedouci, predchozi) << "row " << i + 1;
            predchozi = vedouci;
        }
        EXPECT_TRUE(Rovne(Vynasob(r.P, A), Vynasob(r.L, r.U)));
        ASSERT_TRUE(r.Postup);
        // Replaying all the recorded steps on the original A must end in U, so the steps shown to
        // the user agree with the factors returned.
        EXPECT_TRUE(Rovne(Prehraj(A, *r.Postup, r.Postup->size()), r.U));
    }
}

TEST_P(Rozklady, LDLHermitovskeSDefinitnostiAMinory)
{
    struct TPripad {
        int znamenko;           // A = ±Bᴴ·B
        bool singularniB;
        TDefinitnost ocekavana;
    };
    for (const TPripad p : {TPripad{1, false, TDefinitnost::PozitivneDefinitni},
                            TPripad{-1, false, TDefinitnost::NegativneDefinitni},
                            TPripad{1, true, TDefinitnost::PozitivneSemidefinitni}}) {
        // Bᴴ·B is Hermitian, positive definite for a regular B and semidefinite for a singular
        // one. The expected kinds without the dependent column therefore rely on the drawn B being
        // regular.
        TVelorin B = Nahodna(g_, 4, 4, GetParam());
        if (p.singularniB)
            ZavislySloupec(B, 3, 0, 1);  // its last pivot is zero and nothing is below it
        TVelorin A = Vynasob(KonjugovanaTransponovana(B), B);
        if (p.znamenko < 0)
            A = Opacna(A);
        const TRozkladLDL r = RozkladLDL(A);
        EXPECT_EQ(r.Definitnost, p.ocekavana);
        for (int32_t i = 0; i < 4; ++i)
            for (int32_t j = 0; j < 4; ++j) {
                if (j > i)
                    EXPECT_TRUE(r.L.Prvky[i][j].JeNula());
                if (i != j)
                    EXPECT_TRUE(r.D.Prvky[i][j].JeNula());
            }
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(r.L.Prvky[i][i].JeJedna());
            // The diagonal of D must be real even for complex cells, otherwise its signs could not
            // decide definiteness.
            EXPECT_TRUE(r.D.Prvky[i][i].Im.JeNula());
        }
        EXPECT_TRUE(Rovne(A, Vynasob(Vynasob(r.L, r.D), KonjugovanaTransponovana(r.L))));
        ASSERT_EQ(r.HlavniMinory.size(), 4u);
        // Minor k is the determinant of the top left k×k block and is stored at index k − 1.
        for (int32_t k = 1; k <= 4; ++k)
            EXPECT_TRUE(Rovne(r.HlavniMinory[k - 1], Determinant(A.Vyrizni(0, 0, k, k)))) << "Δ" << k;
        // The Cholesky factor is optional: it is missing when the square roots of D are not exact
        // or D has a negative entry, so it is checked only when present.
        if (r.Cholesky)
            EXPECT_TRUE(Rovne(A, Vynasob(*r.Cholesky, KonjugovanaTransponovana(*r.Cholesky))));
    }
}

TEST_P(Rozklady, GramSchmidtOrtogonalniSeStejnymProstorem)
{
    // The 3×5 matrix has more columns than dimensions, so at least two columns have to be left
    // out.
    for (const TTvar t : {TTvar{4, 3, false}, TTvar{4, 4, true}, TTvar{3, 5, false}}) {
        TVelorin A = Nahodna(g_, t.radku, t.sloupcu, GetParam());
        if (t.singularni)
            ZavislySloupec(A, 2, 0, 1);
        SCOPED_TRACE(std::to_string(t.radku) + "×" + std::to_string(t.sloupcu));
        const TGramSchmidt r = GramSchmidt(A);
        const int32_t h = Hodnost(A);
        ASSERT_EQ(r.V.PocetSloupcu, h);
        EXPECT_EQ(r.Vynechane.size(), static_cast<size_t>(A.PocetSloupcu - h));
        // Column 2 is the sum of columns 0 and 1, so its remainder after subtracting the
        // projections is zero and it is the first to be left out. Indices count from zero.
        if (t.singularni)
            EXPECT_EQ(r.Vynechane.front(), 2);
        const TVelorin G = Vynasob(KonjugovanaTransponovana(r.V), r.V);
        // The vectors are orthogonal but not normalized: products of different vectors are zero,
        // while the squared norms on the diagonal only have to be nonzero.
        for (int32_t i = 0; i < h; ++i)
            for (int32_t j = 0; j < h; ++j)
                EXPECT_EQ(G.Prvky[i][j].JeNula(), i != j) << i << "," << j;
        EXPECT_EQ(Hodnost(VedleSebe(A, r.V)), h);
        // R has a column for each column of A, so the left-out ones are rebuilt too, as
        // combinations of the vectors kept.
        EXPECT_TRUE(Rovne(A, Vynasob(r.V, r.R)));

        const TVelorin P = Projekce(A);
        // P² = P and Pᴴ = P make P an orthogonal projection; P·A = A shows that it leaves the
        // column space of A in place.
        EXPECT_TRUE(Rovne(Vynasob(P, P), P));
        EXPECT_TRUE(Rovne(KonjugovanaTransponovana(P), P));
        EXPECT_TRUE(Rovne(Vynasob(P, A), A));
        const TVelorin W = OrtogonalniDoplnek(A);
        EXPECT_EQ(W.PocetSloupcu, A.PocetRadku - h);
        // When A has full row rank the complement is only the zero vector and W has no columns, as
        // when a 3×5 matrix has rank 3.
        if (W.PocetSloupcu > 0) {
            EXPECT_TRUE(JeNulova(Vynasob(KonjugovanaTransponovana(A), W)));
            // The columns of A and W together reach the whole space, so no direction of the
            // complement is missing.
            EXPECT_EQ(Hodnost(VedleSebe(A, W)), A.PocetRadku);
            EXPECT_TRUE(JeNulova(Vynasob(P, W)));
        }
    }
}

TEST_P(Rozklady, NejmensiCtverceSplnujiNormalniRovnice)
{
    for (int pokus = 0; pokus < 3; ++pokus) {
        const TVelorin A = Nahodna(g_, 5, 3, GetParam());
        // Independent columns make Aᴴ·A regular and the solution unique.
        ASSERT_EQ(Hodnost(A), 3);
        const TVelorin b = Nahodna(g_, 5, 1, GetParam());
        TVelorin S = VedleSebe(A, b);
        // The last column, b, becomes the right-hand side only once the matrix is marked as a
        // system.
        S.NastavSoustavu(true);
        const TNejmensiCtverce r = NejmensiCtverce(S);
        const TVelorin Ah = KonjugovanaTransponovana(A);
        EXPECT_TRUE(Rovne(Vynasob(Vynasob(Ah, A), r.X), Vynasob(Ah, b)));
        EXPECT_TRUE(Rovne(r.Reziduum, Odecti(b, Vynasob(A, r.X))));
        // The residual of the best approximation is perpendicular to every column of A, which is
        // the normal equations written another way.
        EXPECT_TRUE(JeNulova(Vynasob(Ah, r.Reziduum)));
        EXPECT_TRUE(Rovne(r.CtverecNormyRezidua, Vynasob(KonjugovanaTransponovana(r.Reziduum), r.Reziduum).Prvky[0][0]));
    }
}

INSTANTIATE_TEST_SUITE_P(Druhy, Rozklady,
                         ::testing::Values(TDruhBunek::Cela, TDruhBunek::Zlomky, TDruhBunek::Komplexni),
                         [](const auto& info) { return std::string(NazevDruhu(info.param)); });

TEST(RozkladLU, VymenaRadkuVKrocich)
{
    // The zero in the corner forces a swap, after which the matrix is already triangular and L
    // stays the identity.
    const TRozkladLU r = RozkladLU(Cela({{0, 2}, {1, 3}}));
    EXPECT_TRUE(Rovne(r.P, Cela({{0, 1}, {1, 0}})));
    EXPECT_TRUE(Rovne(r.L, Cela({{1, 0}, {0, 1}})));
    EXPECT_TRUE(Rovne(r.U, Cela({{1, 3}, {0, 2}})));
    EXPECT_TRUE(ObsahujeOdstavec(r.Zprava, "Výměna řádků ř₁ ↔ ř₂"));
    const TRozkladLU s = RozkladLU(Cela({{2, 1}, {1, 1}}));
    EXPECT_TRUE(ObsahujeOdstavec(s.Zprava, "ř₂ − (1/2)·ř₁ → ř₂"));
    EXPECT_TRUE(ObsahujeOdstavec(s.Zprava, "l_{2,1} = \\frac{1}{2}"));
    // A swap in the second column carries the multipliers of the first with their rows.
    const TVelorin A = Cela({{1, 2, 3}, {2, 4, 5}, {3, 7, 1}});
    // The first column gives multipliers 2 and 3 and leaves the rows (0, 0, −1) and (0, 1, −8).
    // They are swapped, so L must hold 3 in its second row and 2 in its third.
    const TRozkladLU t = RozkladLU(A);
    EXPECT_TRUE(Rovne(t.L, Cela({{1, 0, 0}, {3, 1, 0}, {2, 0, 1}})));
    EXPECT_TRUE(Rovne(Vynasob(t.P, A), Vynasob(t.L, t.U)));
}

TEST(RozkladLDL, CholeskyPresnyNeboSOdmocninami)
{
    // l = 2/4 = 1/2 and D = diag(4, 10 − 1) = diag(4, 9). Both roots are rational, so the factor
    // is exact: columns (2, 1) and (0, 3).
    const TRozkladLDL presny = RozkladLDL(Cela({{4, 2}, {2, 10}}));
    ASSERT_TRUE(presny.Cholesky.has_value());
    EXPECT_TRUE(Rovne(*presny.Cholesky, Cela({{2, 0}, {1, 3}})));
    EXPECT_TRUE(ObsahujeOdstavec(presny.Zprava, "Δ₁ = 4, Δ₂ = 36"));

    // D = diag(2, 3/2) has irrational roots, so no exact factor is returned and the report writes
    // them as √2 and √6/2.
    const TRozkladLDL odmocniny = RozkladLDL(Cela({{2, 1}, {1, 2}}));
    EXPECT_FALSE(odmocniny.Cholesky.has_value());
    EXPECT_TRUE(ObsahujeOdstavec(odmocniny.Zprava, "√D = diag(√2, √6/2)"));
    EXPECT_TRUE(ObsahujeOdstavec(odmocniny.Zprava, "\\operatorname{diag}(\\sqrt{2}, \\frac{\\sqrt{6}}{2})"));

    // D = diag(1, 1 − 4) = diag(1, −3): one sign of each kind.
    const TRozkladLDL indefinitni = RozkladLDL(Cela({{1, 2}, {2, 1}}));
    EXPECT_EQ(indefinitni.Definitnost, TDefinitnost::Indefinitni);
    EXPECT_FALSE(indefinitni.Cholesky.has_value());

    // H = [[2, i], [−i, 2]]. The multiplier is −i/2 and the second pivot 2 − 1/2 = 3/2, so both
    // pivots are positive.
    TVelorin H = Cela({{2, 0}, {0, 2}});
    H.Prvky[0][1] = TKomplexniZlomek::CreateInts(0, 1);
    H.Prvky[1][0] = TKomplexniZlomek::CreateInts(0, -1);
    const TRozkladLDL hermitovsky = RozkladLDL(H);
    EXPECT_EQ(hermitovsky.Definitnost, TDefinitnost::PozitivneDefinitni);
    EXPECT_TRUE(Rovne(hermitovsky.L.Prvky[1][0], TKomplexniZlomek::CreateParts(TZlomek::CreateInt(true, 0), TZlomek::CreateText("-1/2", true))));
}

TEST(RozkladLDL, OdmitaCoNelzeRozlozit)
{
    TVelorin symetricka = Cela({{2, 0}, {0, 2}});
    symetricka.Prvky[0][1] = TKomplexniZlomek::CreateInts(0, 1);
    symetricka.Prvky[1][0] = TKomplexniZlomek::CreateInts(0, 1);  // symmetric, not Hermitian
    // The second matrix has i on both sides of the diagonal, where a Hermitian one needs i and −i.
    // The last is symmetric but has a zero pivot above a nonzero entry, which no multiplier can
    // remove without a swap.
    const std::pair<TVelorin, const char*> pripady[] = {
        {Cela({{1, 2}, {3, 4}}), "Rozklad L·D·Lᴴ lze spočítat jen pro symetrickou nebo hermitovskou velorin"},
        {symetricka, "Rozklad L·D·Lᴴ lze spočítat jen pro symetrickou nebo hermitovskou velorin"},
        {Cela({{1, 2, 3}, {2, 1, 0}}), "Rozklad L·D·Lᴴ lze spočítat jen pro čtvercovou velorin n x n"},
        {Cela({{0, 1}, {1, 0}}), "Rozklad L·D·Lᴴ bez výměn řádků neexistuje: Δ₁ = 0 a pod ním ve sloupci 1 je nenulový prvek."},
    };
    for (const auto& [A, zprava] : pripady) {
        try {
            RozkladLDL(A);
            ADD_FAILURE() << zprava;
        } catch (const ENelze& e) {
            EXPECT_STREQ(e.what(), zprava);
        }
    }
}

TEST(GramSchmidt, TriKratTriSOrtonormalniBaziAQR)
{
    // ‖v₂‖² = ¼ + ¼ + 1 = 3/2 gives √6/2, and ‖v₃‖² = 3·4/9 = 4/3 gives 2√3/3. The 1/3 in the
    // second row of R is a₃·v₂ / ‖v₂‖² = ½ / (3/2).
    const TGramSchmidt r = GramSchmidt(Cela({{1, 1, 0}, {1, 0, 1}, {0, 1, 1}}));
    const TVelorin V = TVelorin::CreateCopy(r.V, "");
    ASSERT_EQ(V.PocetSloupcu, 3);
    // v₂ = a₂ − ½·v₁ = (½, −½, 1)ᵀ, v₃ = a₃ − ½·v₁ − ⅓·v₂ = (−⅔, ⅔, ⅔)ᵀ
    EXPECT_EQ(V.Prvky[0][1].NaText(), "1/2");
    EXPECT_EQ(V.Prvky[2][2].NaText(), "2/3");
    EXPECT_TRUE(ObsahujeOdstavec(r.Zprava, "v₂ = a₂ − (1/2)·v₁ = (1/2, -1/2, 1)ᵀ"));
    EXPECT_TRUE(ObsahujeOdstavec(r.Zprava, "q₁ = 1/√2 · (1, 1, 0)ᵀ"));
    EXPECT_TRUE(ObsahujeOdstavec(r.Zprava, "q_{1} = \\frac{1}{\\sqrt{2}}"));
    EXPECT_TRUE(ObsahujeOdstavec(r.Zprava, "‖v₁‖ = √2, ‖v₂‖ = √6/2, ‖v₃‖ = 2√3/3"));
    EXPECT_TRUE(ObsahujeOdstavec(r.Zprava, "2. řádek R = √6/2 · (0, 1, 1/3)"));
    // With nothing but zero columns, all are left out and the basis is empty, without an error.
    const TGramSchmidt nulove = GramSchmidt(Cela({{0, 0}, {0, 0}}));
    EXPECT_EQ(nulove.V.PocetSloupcu, 0);
    EXPECT_EQ(nulove.Vynechane, (std::vector<int32_t>{0, 1}));
}

TEST(NejmensiCtverce, ZavisleSloupceOdmitnuty)
{
    // The last column is the right-hand side; of the two before it, the second is twice the first.
    TVelorin S = Cela({{1, 2, 1}, {2, 4, 0}, {3, 6, 1}});
    S.NastavSoustavu(true);
    try {
        NejmensiCtverce(S);
        ADD_FAILURE() << "dependent columns passed";
    } catch (const ENelze& e) {
        EXPECT_STREQ(e.what(), "Metoda nejmenších čtverců potřebuje lineárně nezávislé sloupce: hodnost je 1, sloupců 2.");
    }
    // x = (2, 3) satisfies all three equations, 2 + 3 = 5 included, so the residual is exactly
    // zero.
    TVelorin resitelna = Cela({{1, 0, 2}, {0, 1, 3}, {1, 1, 5}});
    resitelna.NastavSoustavu(true);
    const TNejmensiCtverce r = NejmensiCtverce(resitelna);
    EXPECT_TRUE(r.CtverecNormyRezidua.JeNula());
    EXPECT_TRUE(Rovne(r.X, Cela({{2}, {3}})));
}

TEST(Odmocniny, ZapisJakoVUcebnici)
{
    struct TPripad {
        const char* x;
        bool prevracena;
        const char* text;
        const char* latex;
    };
    // Square factors come out of the root: 12 = 4·3 gives 2√3. A reciprocal keeps its root in the
    // denominator, 1/√3, unless the root there is whole, as for 1/2, which gives √2. Zero is tried
    // only without the reciprocal.
    for (const TPripad p : {TPripad{"12", false, "2√3", "2\\sqrt{3}"}, TPripad{"3/4", false, "√3/2", "\\frac{\\sqrt{3}}{2}"},
                            TPripad{"9/4", false, "3/2", "\\frac{3}{2}"}, TPripad{"3", true, "1/√3", "\\frac{1}{\\sqrt{3}}"},
                            TPripad{"12", true, "1/(2√3)", "\\frac{1}{2\\sqrt{3}}"}, TPripad{"4/9", true, "3/2", "\\frac{3}{2}"},
                            TPripad{"1/2", true, "√2", "\\sqrt{2}"},
                            TPripad{"3/2", true, "√2/√3", "\\frac{\\sqrt{2}}{\\sqrt{3}}"}, TPripad{"0", false, "0", "0"}}) {
        fmpq_t x;
        // Each pass initializes and clears its own rational; the comparisons finish before it is
        // released.
        fmpq_init(x);
        fmpq_set_str(x, p.x, 10);
        const TZapisOdmocniny z = p.prevracena ? PrevracenaOdmocnina(x) : Odmocnina(x);
        EXPECT_EQ(z.Text, p.text) << p.x;
        EXPECT_EQ(z.Latex, p.latex) << p.x;
        fmpq_clear(x);
    }
}

TEST(Rozklady, RealnaBunkaOdmitnuta)
{
    // The matrix is square and symmetric, and stays so with the real cell on the diagonal, so
    // RozkladLDL cannot refuse it for its shape or symmetry.
    TVelorin A = Cela({{1, 2}, {2, 1}});
    A.Prvky[1][1] = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(0.1L), TZlomek::CreateInt(true, 0));
    EXPECT_THROW(RozkladLU(A), ENelze);
    EXPECT_THROW(GramSchmidt(A), ENelze);
    EXPECT_THROW(RozkladLDL(A), ENelze);
}

} // namespace
} // namespace velorin
