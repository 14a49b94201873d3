// The clean-up of big values: what a cell still holds survives it whole, what nothing holds is freed, and
// places freed and taken again never change a value that is still held.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include <flint/flint.h>

#include "matrix/NastaveniVypoctu.h"
#include "matrix/PametRadku.h"
#include "matrix/Postup.h"
#include "matrix/uVelorin.h"
#include "numbers/Uklid.h"

namespace velorin {
namespace {

class UklidHodnot : public ::testing::Test {
protected:
    void SetUp() override { UklidVelkychHodnot(true); }
    void TearDown() override { UklidVelkychHodnot(true); }

    // The values below are big ones.
    const TBehSNastavenim cisla_{TNastaveniVypoctu{.PresneBezOmezeni = true}};
};

// k-th big value of a family: (10^20 + k) / 7, never in the fields.
TKomplexniZlomek Velka(int k) { return TKomplexniZlomek::CreateText("1000000000000000000" + std::to_string(10 + k) + "/7"); }

std::vector<std::string> Texty(const TVelorin& M)
{
    std::vector<std::string> t;
    for (const TRadekVelorin& radek : M.Prvky)
        for (const TKomplexniZlomek& c : radek)
            t.push_back(c.NaText());
    return t;
}

// Big values that only existed in local variables of a computation.
void Smeti(int kolik)
{
    TKomplexniZlomek a = Velka(1);
    for (int i = 0; i < kolik; ++i) {
        TKomplexniZlomek b = Velka(i);
        a = a.Plus(b);
    }
}

TEST_F(UklidHodnot, CellsOfMatricesLogsAndKeptRowsSurviveAndGarbageGoes)
{
    const size_t pred = PocetVelkychHodnot();
    TVelorin M = TVelorin::Create(3, 3, "A");
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t s = 0; s < 3; ++s)
            M.Prvky[r][s] = Velka(3 * r + s);
    M.Prvky[1][1].Im = Velka(40).Re;  // an imaginary part is a root too
    const std::vector<std::string> texty = Texty(M);

    TPostup log;
    TKrok krok;
    krok.Druh = TKrok::Nasobeni;
    krok.Radek = 1;
    krok.K = Velka(50);  // a big multiplier goes to the log's own store of cells
    log.push_back(krok);

    TRadekVelorin drzene{Velka(60), Velka(61)};  // cells kept aside, as an undo step keeps them
    TVelorin kopie = TVelorin::CreateCopy(M, "B");

    Smeti(5000);
    ASSERT_GE(PocetVelkychHodnot(), pred + 5000);
    UklidVelkychHodnot(true);
    // 9 + 1 cells of M (shared by the copy), the multiplier and the two kept cells.
    EXPECT_EQ(PocetVelkychHodnot(), pred + 13);

    EXPECT_EQ(Texty(M), texty);
    EXPECT_EQ(Texty(kopie), texty);
    EXPECT_EQ(log[0].K.NaText(), Velka(50).NaText());
    EXPECT_EQ(drzene[1].NaText(), Velka(61).NaText());

    // The freed places are taken by new values: those still held keep theirs.
    Smeti(100);
    TVelorin soucet = Secti(M, kopie);
    EXPECT_EQ(soucet.Prvky[2][2].NaText(), Velka(8).Plus(Velka(8)).NaText());
    EXPECT_EQ(Texty(M), texty);

    // A matrix gone leaves its values to the next clean-up.
    const size_t sPoctem = PocetVelkychHodnot();
    soucet = TVelorin::Create(1, 1, "S");
    kopie = TVelorin::Create(1, 1, "B");
    UklidVelkychHodnot(true);
    EXPECT_LT(PocetVelkychHodnot(), sPoctem);
    EXPECT_EQ(Texty(M), texty);
}

TEST_F(UklidHodnot, WithoutForceItWaitsUntilTheStoreHasGrown)
{
    TVelorin M = TVelorin::Create(1, 1, "A");
    M.Prvky[0][0] = Velka(1);
    Smeti(100);
    const size_t pocet = PocetVelkychHodnot();
    UklidVelkychHodnot();
    EXPECT_EQ(PocetVelkychHodnot(), pocet) << "a handful of values is not worth reading every cell";
    Smeti(5000);
    UklidVelkychHodnot();
    EXPECT_EQ(PocetVelkychHodnot(), 1u);
    EXPECT_EQ(M.Prvky[0][0].NaText(), Velka(1).NaText());
}

TEST_F(UklidHodnot, AFewHundredValuesOfManyDigitsAreWorthIt)
{
    TVelorin M = TVelorin::Create(1, 1, "A");
    M.Prvky[0][0] = Velka(1);
    {
        // 450 sums of 100 000 digits: some 19 MB in the store, in far fewer values than make a count due.
        TKomplexniZlomek b = TKomplexniZlomek::CreateText("1" + std::string(100000, '0') + "/7");
        TKomplexniZlomek a = b;
        for (int i = 0; i < 450; ++i)
            a = a.Plus(b);
    }
    UklidVelkychHodnot();
    EXPECT_EQ(PocetVelkychHodnot(), 1u);
    EXPECT_EQ(M.Prvky[0][0].NaText(), Velka(1).NaText());
}

// The text of c, or the error reading it raised.
std::string TextNeboChyba(const TKomplexniZlomek& c)
{
    try {
        return c.NaText();
    } catch (const Exception& e) {
        return std::string("chyba: ") + e.what();
    }
}

const std::string kUvolnene = "chyba: Vnitřní chyba: velké číslo již bylo uvolněno";

// Cells kept where the clean-up does not look (a vector on the default allocator) lose their values; the
// places are taken by new values. A stale handle then names itself in every use, never reading the value
// now in its place, while the live handles in those places, and those kept in row memory, read theirs.
TEST_F(UklidHodnot, AStaleHandleRaisesWhereItsPlaceHoldsAnotherValue)
{
    TVelorin M = TVelorin::Create(1, 2, "A");
    M.Prvky[0][0] = Velka(1);
    M.Prvky[0][1] = Velka(2).Opacny();
    std::vector<TKomplexniZlomek> mimo;
    for (int k = 10; k < 20; ++k)
        mimo.push_back(k % 2 ? Velka(k).Opacny() : Velka(k));
    UklidVelkychHodnot(true);

    TRadekVelorin nove;
    for (int k = 30; k < 60; ++k)
        nove.push_back(Velka(k));
    std::set<int64_t> mistaNovych, mistaMimo;
    for (const TKomplexniZlomek& c : nove)
        mistaNovych.insert(c.Re.Cela);
    for (const TKomplexniZlomek& c : mimo)
        if (mistaNovych.count(c.Re.Cela))
            mistaMimo.insert(c.Re.Cela);
    ASSERT_FALSE(mistaMimo.empty()) << "the new values should take the places freed";

    for (TKomplexniZlomek& c : mimo) {
        EXPECT_EQ(TextNeboChyba(c), kUvolnene);
        TKomplexniZlomek jedna = TKomplexniZlomek::CreateInt(1);
        EXPECT_THROW(c.Plus(jedna), Exception);
    }
    for (int k = 30; k < 60; ++k)
        EXPECT_EQ(TextNeboChyba(nove[size_t(k - 30)]), Velka(k).NaText());
    EXPECT_EQ(TextNeboChyba(M.Prvky[0][0]), Velka(1).NaText());
    EXPECT_EQ(TextNeboChyba(M.Prvky[0][1]), Velka(2).Opacny().NaText());
    EXPECT_TRUE(M.Prvky[0][1].Re.JeZaporna());
    EXPECT_FALSE(M.Prvky[0][0].Re.JeZaporna());
}

// The store belongs to the thread that first used it: any other one is refused before it touches it.
TEST_F(UklidHodnot, AnotherThreadIsRefused)
{
    const TKomplexniZlomek c = Velka(1);
    std::string text, novy;
    std::thread([&] {
        text = TextNeboChyba(c);
        try {
            novy = TKomplexniZlomek::CreateText("100000000000000000000000/7").NaText();
        } catch (const Exception& e) {
            novy = e.what();
        }
        flint_cleanup();  // reading the digits took FLINT's caches of this thread
    }).join();
    const std::string zprava = "Vnitřní chyba: velké číslo použito mimo vlákno, kterému patří";
    EXPECT_EQ(text, "chyba: " + zprava);
    EXPECT_EQ(novy, zprava);
    EXPECT_EQ(c.NaText(), Velka(1).NaText());
}

} // namespace
} // namespace velorin
