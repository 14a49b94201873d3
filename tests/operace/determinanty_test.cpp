// The table's entries of determinants and matrix equations: what each returns, the line the grid's cell
// chooses, the refusal of an expansion too large, and a cancellation between minors.
#include <gtest/gtest.h>

#include "algebra/Rozvoj.h"
#include "matrix/Matice.h"
#include "operace/Operace.h"

namespace velorin {
namespace {

using test::Matice;

// Runs entries of the operation table by their id and checks the results for determinants,
// cofactors, Cramer's rule and matrix equations. The helper looks the entry up and calls its run
// with default settings, no log and, unless given one, a fresh cancellation object. Results come
// back either as a message made of parts or as matrices, and the first test checks which. The
// second checks the runs that must end in an exception.
TVysledekOperace Proved(std::string_view id, const TVstupyOperace& v, const TZruseni& zruseni = {})
{
    return Operace(id).Proved(v, {}, {}, nullptr, zruseni);
}

// Its determinant is 108. By the third row: 1·12 + 4·24 + 2·0, where 12, 24 and 0 are the signed
// minors.
const TVelorin kA = Matice({{"2", "0", "1", "3"}, {"1", "3", "-1", "0"}, {"0", "1", "4", "2"}, {"1", "1", "0", "5"}});

TEST(TabulkaDeterminantu, CoKazdaPolozkaVraci)
{
    OddelitCelouCast = false;
    for (const char* id : {"DeterminantRozvojem", "DeterminantRozvojemRadku", "DeterminantRozvojemSloupce",
                           "DeterminantSarrus", "InverzniAdjungovanou"}) {
        SCOPED_TRACE(id);
        const TOperace& o = Operace(id);
        EXPECT_EQ(o.Vystup, TVystupOperace::Zprava);
        EXPECT_EQ(o.Prikaz.Oddil, TPrikazOperace::Dalsi);
        EXPECT_EQ(o.Prikaz.Podnabidka, "&Determinanty");
        // The cell counts from zero, so {2, 1} is row 3, column 2, as the headings below confirm.
        const TVysledekOperace r = Proved(id, {{kA}, {}, TOblast::Bunka({2, 1})});
        ASSERT_TRUE(r.Zprava.has_value());
        EXPECT_TRUE(r.Matice.empty());
        EXPECT_FALSE(r.Nepresny);
    }
    // The grid's cell (row 3, column 2) picks the line; the expansion itself ends with the value.
    const TZprava radek = *Proved("DeterminantRozvojemRadku", {{kA}, {}, TOblast::Bunka({2, 1})}).Zprava;
    EXPECT_TRUE(radek.Casti[1].Text.starts_with("det A rozvojem podle 3. řádku:")) << radek.Casti[1].Text;
    EXPECT_EQ(radek.Casti.back().Text, "det A = 108");
    const TZprava sloupec = *Proved("DeterminantRozvojemSloupce", {{kA}, {}, TOblast::Bunka({2, 1})}).Zprava;
    EXPECT_TRUE(sloupec.Casti[1].Text.starts_with("det A rozvojem podle 2. sloupce:")) << sloupec.Casti[1].Text;
    EXPECT_EQ(sloupec.Casti.back().Text, "det A = 108");

    for (const char* id : {"AlgebraickeDoplnky", "Adjungovana"}) {
        const TVysledekOperace r = Proved(id, {{Matice({{"1", "2"}, {"3", "4"}})}});
        ASSERT_EQ(r.Matice.size(), 1u);
        // The cofactor at row 1, column 2 is -3; the adjugate is the transposed cofactor matrix,
        // so -2 stands there instead.
        EXPECT_EQ(r.Matice[0].Prvky[0][1].NaText(), id == std::string("Adjungovana") ? "-2" : "-3");
    }
    const TVysledekOperace c = Proved("Cramer", {{test::Soustava({{"2", "1", "5"}, {"1", "-1", "1"}})}});
    ASSERT_TRUE(c.Zprava.has_value());
    // For 2x + y = 5 and x - y = 1: x = -6 / -3 = 2.
    EXPECT_EQ(c.Zprava->Casti.back().Matice.Prvky[0][0].NaText(), "2");
    // A·X = B and X·A = B take the two matrices in that order.
    const TVelorin B = Matice({{"3"}, {"2"}, {"4"}, {"1"}});
    const TVysledekOperace x = Proved("MaticovaRovniceZleva", {{kA, B}});
    ASSERT_TRUE(x.Zprava.has_value());
    EXPECT_EQ(x.Zprava->Casti.back().Text, "X");
    // X·A = B needs B to have four columns like A, but it has one, so the same pair is refused.
    EXPECT_THROW(Proved("MaticovaRovniceZprava", {{kA, B}}), ENelze);
}

TEST(TabulkaDeterminantu, OdmitnutiAZruseni)
{
    const TVelorin devet = TVelorin::Create(9, 9, "A");
    for (const char* id : {"DeterminantRozvojem", "DeterminantSarrus"}) {
        try {
            // Reaching the line after this call means the size was not refused.
            Proved(id, {{devet}});
            ADD_FAILURE() << "9 x 9 expanded";
        } catch (const ENelze& e) {
            EXPECT_STREQ(e.what(), ZpravaRozvojVelky);
        }
    }
    TZruseni zruseni;
    // Cancelled before the runs start, so each must notice it at a check of its own before giving
    // a result.
    zruseni.Zrus();
    for (const char* id : {"DeterminantRozvojem", "AlgebraickeDoplnky", "Adjungovana", "InverzniAdjungovanou"})
        EXPECT_THROW(Proved(id, {{kA}}, zruseni), EZruseno) << id;
    // With both matrices equal the equation is solvable, X being the identity, so the exception
    // can come from the cancellation alone.
    EXPECT_THROW(Proved("MaticovaRovniceZleva", {{kA, kA}}, zruseni), EZruseno);
}

} // namespace
} // namespace velorin
