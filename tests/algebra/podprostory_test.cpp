/*
 * Checks bases of column, row and null spaces, sums and intersections of subspaces, coordinates
 * and change of basis. A basis is not compared with fixed numbers, since a subspace has many; its
 * size, its own rank and the unchanged rank after gluing it to the original vectors prove it
 * instead. The parameterized tests repeat this for integer, fractional and complex cells, and the
 * last test covers refusals and small known cases.
 */
#include <gtest/gtest.h>

#include "NahodneVelorin.h"
#include "algebra/Podprostory.h"

namespace velorin {
namespace {

using namespace velorin::test;

class Podprostory : public ::testing::TestWithParam<TDruhBunek> {
protected:
    // The guard lives as long as the fixture, so the products and comparisons in the test bodies
    // run exactly.
    TBehSNastavenim presne_{TNastaveniVypoctu{.PresneBezOmezeni = true}};
    // GoogleTest builds a new fixture for each test, so every test starts from the same seed
    // whatever ran before it.
    std::mt19937 g_{20270104};
};

template <class F>
std::string Odmitnuti(F f)
{
    // Only ENelze is turned into text; another exception escapes and fails the test. The fallback
    // text matches no expected message.
    try {
        f();
    } catch (const ENelze& e) {
        return e.what();
    }
    return "(nothing raised)";
}

TEST_P(Podprostory, BazeMajiSvouDimenziAVeSvemProstoru)
{
    TVelorin A = Nahodna(g_, 4, 6, GetParam());
    ZavislySloupec(A, 1, 0, 0);  // 2·a₁
    ZavislySloupec(A, 4, 2, 3);
    for (int32_t s = 0; s < 6; ++s)  // a zero row: rank 3 at most
        A.Prvky[3][s] = TKomplexniZlomek::CreateInt(0);
    // The pivots 0, 2, 3 expected below depend on this rank: columns 1 and 4 are built from
    // earlier ones, and with three nonzero rows no pivot is left for column 5.
    const int32_t h = Hodnost(A);
    ASSERT_EQ(h, 3);

    const TBazeSloupcu b = BazeSloupcu(A);
    EXPECT_EQ(b.Sloupce, (std::vector<int32_t>{0, 2, 3}));
    for (size_t j = 0; j < b.Sloupce.size(); ++j)
        for (int32_t r = 0; r < A.PocetRadku; ++r)
            EXPECT_TRUE(Rovne(b.B.Prvky[r][j], A.Prvky[r][b.Sloupce[j]]));
    EXPECT_EQ(Hodnost(b.B), h);

    const TVelorin R = BazeRadku(A);
    EXPECT_EQ(R.PocetRadku, h);
    EXPECT_EQ(R.PocetSloupcu, A.PocetSloupcu);
    EXPECT_EQ(Hodnost(R), h);
    // Equal ranks alone would allow a different space of the same size. Putting the rows of A and
    // R together without raising the rank shows that they span the same one.
    EXPECT_EQ(Hodnost(VedleSebe(Transponovana(A), Transponovana(R))), h);

    const TVelorin N = BazeJadra(A);
    EXPECT_EQ(N.PocetSloupcu, A.PocetSloupcu - h);
    EXPECT_EQ(Hodnost(N), N.PocetSloupcu);
    EXPECT_TRUE(JeNulova(Vynasob(A, N)));
}

TEST_P(Podprostory, SoucetAPrunikPodleVetyODimenzi)
{
    for (int32_t spolecnych = 0; spolecnych <= 2; ++spolecnych) {
        TVelorin U = Nahodna(g_, 5, 3, GetParam(), "U");
        ZavislySloupec(U, 2, 0, 1);  // dim U = 2 with three spanning columns
        TVelorin V = Nahodna(g_, 5, 3, GetParam(), "V");
        // As u₃ = u₁ + u₂, the columns taken over are 2u₁ + u₂ and u₁ + 2u₂, which are
        // independent. The intersection therefore gets exactly one dimension for each.
        for (int32_t k = 0; k < spolecnych; ++k)  // V's columns taken into U's span on purpose
            for (int32_t r = 0; r < 5; ++r)
                V.Prvky[r][k] = TKomplexniZlomek::CreateCopy(U.Prvky[r][k]).Plus(
                    TKomplexniZlomek::CreateCopy(U.Prvky[r][2]));
        SCOPED_TRACE(spolecnych);
        const int32_t dimU = Hodnost(U), dimV = Hodnost(V), dimSoucet = Hodnost(VedleSebe(U, V));
        const TVelorin S = Soucet(U, V), P = Prunik(U, V);
        EXPECT_EQ(S.PocetSloupcu, dimSoucet);
        EXPECT_EQ(Hodnost(S), S.PocetSloupcu);
        EXPECT_EQ(Hodnost(VedleSebe(VedleSebe(U, V), S)), dimSoucet);
        // For one shared vector: 2 + 3 − 4 = 1.
        EXPECT_EQ(P.PocetSloupcu, dimU + dimV - dimSoucet);
        EXPECT_EQ(P.PocetSloupcu, spolecnych);
        if (P.PocetSloupcu > 0) {
            EXPECT_EQ(Hodnost(P), P.PocetSloupcu);
            // P adds nothing to the rank of U or of V, so it lies in both.
            EXPECT_EQ(Hodnost(VedleSebe(U, P)), dimU);
            EXPECT_EQ(Hodnost(VedleSebe(V, P)), dimV);
        }
        const TZprava z = ZpravaSouctuAPruniku(U, V);
        const std::string veta = "dim(U + V) + dim(U ∩ V) = " + std::to_string(S.PocetSloupcu) + " + "
                                 + std::to_string(P.PocetSloupcu) + " = " + std::to_string(dimU) + " + "
                                 + std::to_string(dimV) + " = dim U + dim V";
        EXPECT_EQ(z.Casti.back().Text, veta);
    }
}

TEST_P(Podprostory, SouradniceAMaticePrechodu)
{
    const TVelorin B = Nahodna(g_, 4, 3, GetParam(), "B");
    ASSERT_EQ(Hodnost(B), 3);
    const TVelorin C = Nahodna(g_, 3, 2, GetParam(), "C");
    // Independent columns of B make the coordinates unique, so C itself must come back, not just
    // some solution.
    EXPECT_TRUE(Rovne(Souradnice(B, Vynasob(B, C)), C));

    TVelorin T = Nahodna(g_, 3, 3, GetParam(), "T");
    // Only a regular T turns B into another basis of the same subspace.
    ASSERT_FALSE(Determinant(T).JeNula());
    const TVelorin B1 = Vynasob(B, T);
    EXPECT_TRUE(Rovne(MaticePrechodu(B1, B), T));

    // Outside the span: the basis of three vectors in ℚ⁴ does not reach every vector.
    TVelorin mimo = TVelorin::Create(4, 1, "x");
    int32_t e = 0;
    // The four unit vectors span the whole space and B only three dimensions of it, so at least
    // one lies outside. Rank 4 identifies it.
    for (; e < 4; ++e) {
        mimo = TVelorin::Create(4, 1, "x");
        mimo.Prvky[e][0] = TKomplexniZlomek::CreateInt(1);
        if (Hodnost(VedleSebe(B, mimo)) == 4)
            break;
    }
    ASSERT_LT(e, 4);
    // B·C has two columns, which makes the outside vector column 3.
    EXPECT_EQ(Odmitnuti([&] { Souradnice(B, VedleSebe(Vynasob(B, C), mimo)); }),
              "Sloupec 3 neleží v prostoru generovaném bází.");
    // Two vectors of B and the outside one are independent and of the right number, so only the
    // check of the span can refuse them.
    EXPECT_EQ(Odmitnuti([&] { MaticePrechodu(VedleSebe(B.Vyrizni(0, 0, 2, 4), mimo), B); }),
              "Vektor první báze 3 neleží v prostoru generovaném bází.");
}

INSTANTIATE_TEST_SUITE_P(Druhy, Podprostory,
                         ::testing::Values(TDruhBunek::Cela, TDruhBunek::Zlomky, TDruhBunek::Komplexni),
                         [](const auto& info) { return std::string(NazevDruhu(info.param)); });

TEST(Podprostory, OdmitnutiSeSvouZpravou)
{
    // The second column is twice the first: rank 1 with two columns.
    const TVelorin zavisla = Cela({{1, 2}, {2, 4}, {0, 0}});
    const TVelorin x = Cela({{1}, {2}, {0}});
    EXPECT_EQ(Odmitnuti([&] { Souradnice(zavisla, x); }), "Sloupce báze jsou lineárně závislé (hodnost 1 < 2), netvoří bázi.");
    EXPECT_EQ(Odmitnuti([&] { Soucet(zavisla, Cela({{1}, {2}})); }),
              "Obě velorin musí mít stejný počet řádků (vektory jednoho prostoru)");
    EXPECT_EQ(Odmitnuti([&] { MaticePrechodu(Cela({{1, 0}, {0, 1}, {0, 0}}), Cela({{1}, {0}, {0}})); }),
              "Báze mají různý počet vektorů: nejsou to báze jednoho podprostoru.");
    EXPECT_EQ(Odmitnuti([&] { MaticePrechodu(zavisla, zavisla); }), "Sloupce první velorin jsou lineárně závislé, netvoří bázi.");
    // Two planes of ℚ³ meeting in a line; U ∩ V = {o} for two lines.
    EXPECT_EQ(Prunik(Cela({{1, 0}, {0, 1}, {0, 0}}), Cela({{0, 0}, {1, 0}, {0, 1}})).PocetSloupcu, 1);
    // The planes before this share just the second axis, 2 + 2 − 3 = 1; two different axes share
    // only the origin, which gives a basis with no columns.
    EXPECT_EQ(Prunik(Cela({{1}, {0}, {0}}), Cela({{0}, {1}, {0}})).PocetSloupcu, 0);
    const TZprava z = ZpravaBazi(zavisla);
    bool pojmenovany = false;
    for (const TCastZpravy& c : z.Casti)
        pojmenovany = pojmenovany || c.Text == "Báze z pivotních sloupců redukovaného tvaru: s₁.";
    EXPECT_TRUE(pojmenovany);
}

} // namespace
} // namespace velorin
