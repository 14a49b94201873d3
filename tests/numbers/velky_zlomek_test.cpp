// Values beyond the 64-bit fields: exact with the unit's switch on, reals without it.
#include <string>
#include <utility>

#include "Cisla.h"

namespace velorin::testy {
namespace {

// Reduction is on, so the expected texts below are in lowest terms.
TZlomek Text(const std::string& t) { return TZlomek::CreateText(t, true); }

// Each row: an operation whose fields would overflow or pass the limit, and its exact result.
struct Operace {
    const char* nazev;
    // Held as a function, so that the same operation can run once with PresneBezOmezeni on and
    // once with it off.
    TZlomek (*f)();
    const char* vysledek;  // with OddelitCelouCast off
};

// The fields fail in different ways here: 10000000001 is one past the limit, 10^18 * 10^18 leaves
// 64 bits, and the negation of INT64_MIN is 2^63, one more than INT64_MAX. The sum is (9999999943
// + 9999999967) over the product of the two denominators.
const Operace kOperace[] = {
    {"OverLimit", [] { return TZlomek::Create(false, 0, 1, 10000000001); }, "1/10000000001"},
    {"ProductOfWholes", [] { return Text("1000000000000000000").Krat(Text("1000000000000000000")); },
     "1000000000000000000000000000000000000"},
    {"SumOfFractions", [] { return Text("1/9999999967").Plus(Text("1/9999999943")); },
     "19999999910/99999999100000001881"},
    {"Difference", [] { return Text("9223372036854775807").Minus(Text("-9223372036854775807")); },
     "18446744073709551614"},
    {"Reciprocal", [] { return Text("9223372036854775807").Krat(Text("3")).Prevracena(); }, "1/27670116110564327421"},
    {"Negation", [] { return TZlomek::CreateInt(true, INT64_MIN).Opacna(); }, "9223372036854775808"},
    {"Quotient", [] { return Text("1/10000000000").Deleno(Text("10000000000")); }, "1/100000000000000000000"},
};

class VelkeOperace : public BezOmezeni, public ::testing::WithParamInterface<Operace> {};

TEST_P(VelkeOperace, StayExactAndReadBack)
{
    OddelitCelouCast = false;
    const TZlomek z = GetParam().f();
    EXPECT_NE(z.Typ, TypZlomku::Realny);
    EXPECT_TRUE(z.Velky);
    EXPECT_EQ(z.NaText(), GetParam().vysledek);
    EXPECT_TRUE(z.DodrzujeInvariant());
    // The text reads back to the same value, in both forms of the whole part.
    for (const bool oddelit : {false, true}) {
        OddelitCelouCast = oddelit;
        TZlomek zpet = Text(z.NaText());
        // An exact difference of 0 fits the fields again, so Velky must be off as well; a rounded
        // reading would leave a remainder.
        const TZlomek rozdil = zpet.Minus(z);
        EXPECT_TRUE(rozdil.JeNula() && !rozdil.Velky) << z.NaText();
    }
}

TEST_P(VelkeOperace, FallBackToARealWhenOff)
{
    const TPresneBehem vypnuto(false);
    const TZlomek z = GetParam().f();
    EXPECT_FALSE(z.Velky);
    EXPECT_EQ(z.Typ, TypZlomku::Realny);
}

// A big value past the 80-bit range, met on the real path once exact values are off: the real it would
// make overflows, as any real that does, instead of an inf the texts cannot write back.
TEST_F(BezOmezeni, ABigValuePastTheRealRangeOverflowsOnTheRealPath)
{
    const TZlomek velka = Text("1" + std::string(6000, '0'));
    ASSERT_TRUE(velka.Velky);
    const TPresneBehem vypnuto(false);
    const TZlomek realna = TZlomek::CreateReal(0.5L);
    for (auto f : {+[](TZlomek a, TZlomek b) { return a.Plus(b); }, +[](TZlomek a, TZlomek b) { return a.Minus(b); },
                   +[](TZlomek a, TZlomek b) { return a.Krat(b); }}) {
        try {
            f(velka, realna);
            FAIL() << "no error";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tabulka, VelkeOperace, ::testing::ValuesIn(kOperace),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST_F(BezOmezeni, BigTextsInBothFormsOfTheWholePart)
{
    // 7 * 17636684144620811271 + 4 = 123456789012345678901, and even this whole part is above
    // INT64_MAX.
    const TZlomek z = Text("123456789012345678901/7");
    ASSERT_TRUE(z.Velky);
    EXPECT_EQ(z.Typ, TypZlomku::ZTextu);
    EXPECT_EQ(z.NaText(), "17636684144620811271+4/7");
    OddelitCelouCast = false;
    EXPECT_EQ(z.NaText(), "123456789012345678901/7");
    const TZlomek m = Text("-17636684144620811271-4/7");
    EXPECT_EQ(m.NaText(), "-123456789012345678901/7");
    EXPECT_TRUE(m.JeZaporna());
    // A decimal beyond 64 bits is exact too, and stays a decimal.
    const TZlomek d = Text("12345678901234567890123,5");
    EXPECT_TRUE(d.Velky);
    EXPECT_EQ(d.Typ, TypZlomku::Desetinny);
    EXPECT_EQ(d.Minus(Text("12345678901234567890123")).NaText(), "0,5");
    EXPECT_EQ(Text("1,5E30").Minus(Text("1500000000000000000000000000000")).NaText(), "0");
    // The denominator has more digits than a 64-bit number can have, but its value is still 0, so
    // the ordinary error for a zero denominator is expected.
    EXPECT_EQ(Zprava<Exception>([] { Text("1/0000000000000000000000"); }), "Chyba: Jmenovatel nesmí být 0!");
}

TEST_F(BezOmezeni, ValueTestsNeverTakeABigValueForZeroOrOne)
{
    const TZlomek malo = Text("1/10000000000").Krat(Text("1/10000000000")).Krat(Text("1/10000000000"));
    // malo is 10^-30, too small to change a long double 1, so Hodnota of the sum rounds to 1 and
    // the value tests have to look at the exact form. Plus gets a copy, since it may reduce its
    // operands in place.
    const TZlomek jednaAMalo = Text("1").Plus(TZlomek(malo));
    ASSERT_TRUE(jednaAMalo.Velky);
    EXPECT_FALSE(jednaAMalo.JeJedna());
    EXPECT_FALSE(jednaAMalo.Opacna().JeMinusJedna());
    EXPECT_TRUE(Blizko(jednaAMalo.Hodnota, 1));
    EXPECT_TRUE(Blizko(malo.NaRealne(), 1e-30L));
    TZlomek nepatrne = Text("1/" + std::string(6000, '9'));  // below the smallest 80-bit value
    EXPECT_FALSE(nepatrne.JeNula());
    EXPECT_GT(nepatrne.Hodnota, 0);
    // Back within the fields, a value is an ordinary fraction again.
    TZlomek zpet = jednaAMalo.Minus(malo);
    EXPECT_FALSE(zpet.Velky);
    EXPECT_TRUE(zpet.JeJedna());
}

TEST_F(BezOmezeni, CopiesShareTheBigFormSafely)
{
    TZlomek a = Text("100000000000000000000");
    TZlomek b = a;
    TZlomek c;
    c = b;
    TZlomek d = std::move(b);
    // b was just moved from and is assigned again, c is assigned to itself and a is overwritten; c
    // and d must keep the value all the same.
    b = Text("7");
    c = c;
    a = TZlomek::CreateInt(true, 3);
    EXPECT_EQ(c.NaText(), "100000000000000000000");
    EXPECT_EQ(d.NaText(), "100000000000000000000");
    EXPECT_EQ(b.NaText(), "7");
    // A copy made to reduce keeps the value.
    EXPECT_EQ(TZlomek::CreateCopy(TZlomek::CreateCopy(d, false), true).NaText(), "100000000000000000000");
}

TEST_F(BezOmezeni, RealsStayReals)
{
    TZlomek realna = TZlomek::CreateReal(0.5L);
    TZlomek velka = Text("100000000000000000000");
    const TZlomek r = realna.Krat(velka);
    EXPECT_EQ(r.Typ, TypZlomku::Realny);
    EXPECT_FALSE(r.Velky);
    EXPECT_TRUE(Blizko(r.Hodnota, 5e19L));
    // A real's carried fields never turn into an exact value.
    const TZlomek nadMezi = [] {
        const TPresneBehem vypnuto(false);
        return TZlomek::Create(false, 0, 1, 10000000001);
    }();
    EXPECT_EQ(nadMezi.Opacna().Typ, TypZlomku::Realny);
    EXPECT_EQ(TZlomek::CreateCopy(nadMezi, !nadMezi.Zkracovat).Typ, TypZlomku::Realny);
}

TEST_F(BezOmezeni, ABigValueStaysExactWhenTheSettingIsOff)
{
    TZlomek velka = Text("100000000000000000000");
    const TPresneBehem vypnuto(false);
    TZlomek tri = Text("3");
    const TZlomek r = velka.Krat(tri);
    EXPECT_TRUE(r.Velky);
    EXPECT_EQ(r.NaText(), "300000000000000000000");
}

TEST_F(BezOmezeni, ComplexTextsOfBigParts)
{
    const TKomplexniZlomek z = TKomplexniZlomek::CreateText("100000000000000000000-i123456789012345678901/7");
    ASSERT_TRUE(z.Re.Velky && z.Im.Velky);
    EXPECT_EQ(z.NaText(), "100000000000000000000+i(-17636684144620811271-4/7)");
    OddelitCelouCast = false;
    EXPECT_EQ(z.NaText(), "100000000000000000000+i(-123456789012345678901/7)");
    // The text now has its minus inside parentheses, which the reader must accept besides the -i
    // form used above.
    const TKomplexniZlomek zpet = TKomplexniZlomek::CreateText(z.NaText());
    EXPECT_EQ(zpet.NaText(), z.NaText());
    ImaginarniZnak = 'j';
    EXPECT_EQ(TKomplexniZlomek::CreateText("j100000000000000000000").NaText(), "j100000000000000000000");
}

// A decimal keeps every digit: beyond the fields it is exact, of the decimal kind, and written digit for digit.
TEST_F(BezOmezeni, DecimalsKeepEveryDigit)
{
    std::string cela, cislice;
    for (int i = 0; i < 60; ++i) {
        cela += static_cast<char>('1' + i % 9);
        cislice += static_cast<char>('9' - i % 9);
    }
    const std::string dlouhy = "-" + cela + "," + cislice;  // 120 digits
    for (const std::string& t : {dlouhy, std::string("0,000000123456789"), std::string("3,14159265358979"),
                                 std::string("0,1234567890123456789012345")}) {
        SCOPED_TRACE(t);
        const TZlomek z = Text(t);
        EXPECT_EQ(z.Typ, TypZlomku::Desetinny);
        EXPECT_EQ(z.NaText(), t);
        EXPECT_EQ(z.NaTextProSoubor(), t);
    }
    // Exact: without its whole part the fraction digits are left, every one of them.
    EXPECT_EQ(Text(dlouhy).Minus(Text("-" + cela)).NaText(), "-0," + cislice);
}

// The exponent's small letter reads as the capital does, with the setting on and off: values, kinds, errors.
TEST_F(NastaveniCisel, SmallExponentLetterReadsAsTheCapital)
{
    const char* const texty[] = {"1e5", "-2,5e-3", "1e25", "1,5e5000", "7e-30", "1e999999", "-1,25e-4000"};
    for (const bool presne : {false, true}) {
        const TPresneBehem prepinac(presne);
        for (const char* t : texty) {
            std::string velke = t;
            velke[velke.find('e')] = 'E';
            SCOPED_TRACE(velke + (presne ? " on" : " off"));
            const std::string chyba = Zprava<Exception>([&] { Text(velke); });
            EXPECT_EQ(Zprava<Exception>([&] { Text(t); }), chyba);
            if (!chyba.empty())
                continue;
            const TZlomek a = Text(t), b = Text(velke);
            EXPECT_EQ(a.Typ, b.Typ);
            EXPECT_EQ(a.Velky, b.Velky);
            EXPECT_EQ(a.Hodnota, b.Hodnota);
            if (a.Typ != TypZlomku::Realny)
                EXPECT_TRUE(a.Minus(b).JeNula());
        }
    }
}

} // namespace
} // namespace velorin::testy
