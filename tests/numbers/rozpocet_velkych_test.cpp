// The budget of big values: one total for all the numbers of a file, a paste or a result, drawn before
// their digits are made.
#include <string>

#include "Cisla.h"
#include "numbers/RozpocetVelkych.h"

namespace velorin::testy {
namespace {

constexpr const char* PAMET = "Číslo této velikosti se nevejde do paměti počítače";

// A budget of a thousand digits.
class Rozpocet : public BezOmezeni {
protected:
    void SetUp() override
    {
        BezOmezeni::SetUp();
        mez_ = vnitrni::MezBitu;
        vnitrni::MezBitu = BituCislic(1000);
    }
    void TearDown() override
    {
        vnitrni::MezBitu = mez_;
        BezOmezeni::TearDown();
    }
    static TZlomek Cislo(size_t cislic) { return TZlomek::CreateText("1" + std::string(cislic - 1, '3'), true); }
    static std::string Odmitnuti(size_t cislic) { return Zprava<EPametCisla>([&] { Cislo(cislic); }); }

private:
    double mez_ = 0;
};

TEST_F(Rozpocet, TheNumbersOfOneReadAddUp)
{
    // Each on its own has the whole budget.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Cislo(400).Velky);
    EXPECT_EQ(Odmitnuti(1001), PAMET);
    {
        TRozpocetVelkych cteni;
        Cislo(400);
        Cislo(400);
        EXPECT_EQ(Odmitnuti(400), PAMET);
        // A refused number draws nothing, and a budget opened inside is part of this one.
        TRozpocetVelkych vnoreny;
        EXPECT_TRUE(Cislo(150).Velky);
        EXPECT_EQ(Odmitnuti(60), PAMET);
    }
    // The next read starts afresh.
    TRozpocetVelkych dalsi;
    EXPECT_TRUE(Cislo(900).Velky);
}

// About a thousand digits in all, each form drawing on them; with one of them drawing nothing, the last
// number would fit.
TEST_F(Rozpocet, EveryFormOfTextDraws)
{
    vnitrni::MezBitu = BituCislic(1100);
    TRozpocetVelkych cteni;
    const std::string sto(100, '7');
    TZlomek::CreateText(sto + "/" + sto, true);                          // a fraction: both its numbers
    TZlomek::CreateText(sto + " " + sto + "/" + sto, true);              // a mixed number: all three
    TKomplexniZlomek::CreateText(sto + "," + sto + "+i" + sto + "E99");  // decimals: their powers of ten too
    EXPECT_EQ(Odmitnuti(150), PAMET);
}

// Without the setting a long decimal becomes a real, or fits the fields: no big value is kept, nothing drawn.
TEST_F(Rozpocet, DecimalsThatAreNoBigValuesDrawNothing)
{
    vnitrni::MezBitu = BituCislic(100);
    TRozpocetVelkych cteni;
    {
        const TPresneBehem vypnuto(false);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(TZlomek::CreateText("0,1234567890123456789012345", true).Typ, Realny);
            EXPECT_EQ(TZlomek::CreateText("-2629179638645694912E-20", true).Typ, Desetinny);
        }
    }
    EXPECT_TRUE(Cislo(90).Velky);
}

// An exponent past the budget is refused before its power of ten is made, whatever its sign or letter; the
// 80-bit real of a text without the setting costs nothing and overflows as ever.
TEST_F(Rozpocet, ExponentsPastTheBudgetAreRefusedAtOnce)
{
    vnitrni::MezBitu = BituCislic(5e8);
    for (const char* t : {"1E999999999", "1e999999999", "-2,5E-999999999", "1,5E1000000000"})
        EXPECT_EQ(Zprava<EPametCisla>([&] { TZlomek::CreateText(t, true); }), PAMET) << t;
    EXPECT_TRUE(TZlomek::CreateText("1E5000", true).Velky);
    EXPECT_TRUE(TZlomek::CreateText("0,00E999999999", true).JeNula());
    const TPresneBehem vypnuto(false);
    EXPECT_EQ(Zprava<Exception>([] { TZlomek::CreateText("1E999999999", true); }), "Floating point overflow");
}

} // namespace
} // namespace velorin::testy
