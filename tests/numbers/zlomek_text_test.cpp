// Fraction texts: the four reading forms, their errors, the fraction and decimal writing, and
// that every text the program writes reads back.
#include <clocale>
#include <cstdlib>

#include "Cisla.h"
#include "NazevRadku.h"

namespace velorin::testy {
namespace {

// Checks TZlomek in both directions between text and value, mostly through tables whose rows feed
// parameterised tests. The reading tests compare the fields, the real value or the error message
// that CreateText gives. The writing tests set a value, its kind in Typ and the shared switch
// OddelitCelouCast, then compare the text. The round trips at the end join both halves: a value is
// written, its text read again, and the two are compared exactly for fractions and within a
// tolerance for reals.
constexpr int64_t E10 = 10000000000;

struct Cteni {
    const char* text;
    // Handed to CreateText as its second argument. With true "6/4" gives 1, 1, 2; with false it
    // gives 1, 2, 4: the whole part is taken out either way, only the reduction is left off.
    bool Zkracovat;
    // Whole part, numerator, denominator and kind, in that order. For a negative value the sign
    // stands on both the whole part and the numerator, so -12/5 is -2, -2, 5.
    Pole vysledek;
};

// NastaveniCisel brings the test fixture and WithParamInterface the row; TEST_P needs both in one
// class.
class CteniZlomku : public NastaveniCisel, public ::testing::WithParamInterface<Cteni> {};

// The kind is compared along with the numbers, so a text that yields the right value by the wrong
// reading form still fails.
TEST_P(CteniZlomku, ReadsFieldsAndKind)
{
    OcekavejPole(TZlomek::CreateText(GetParam().text, GetParam().Zkracovat), GetParam().vysledek);
}

// In form 1 the fraction is added to the signed whole number and does not inherit its sign: "-3
// 1/2" is -3 + 1/2 = -5/2, hence -2, -1, 2. For the decimals what counts is whether the reduced
// value fits 64 bits: "1,5E-18" is 15/10^19, whose denominator is too large, but dividing by 5
// gives 3/(2·10^18), which fits. "1234567890,5E-18" is reduced in the same way even with Zkracovat
// false, as it could not be held otherwise. The index passed to NazevRadku helps keep row names
// distinct, which GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, CteniZlomku,
    ::testing::Values(
        // form 1: whole number with an optional signed fraction
        Cteni{"", true, {0, 0, 1, ZTextu}}, Cteni{"   ", true, {0, 0, 1, ZTextu}}, Cteni{"7", true, {7, 0, 1, ZTextu}},
        Cteni{"7  ", true, {7, 0, 1, ZTextu}}, Cteni{"-5", true, {-5, 0, 1, ZTextu}},
        Cteni{"3 1/2", true, {3, 1, 2, ZTextu}},
        Cteni{"3+1/2", true, {3, 1, 2, ZTextu}}, Cteni{"3-1/2", true, {2, 1, 2, ZTextu}},
        Cteni{"-3 1/2", true, {-2, -1, 2, ZTextu}}, Cteni{"-2-1/2", true, {-2, -1, 2, ZTextu}},
        Cteni{"-0 1/2", true, {0, 1, 2, ZTextu}}, Cteni{"-1/2", true, {0, -1, 2, ZTextu}},
        Cteni{" 1/2", true, {0, 1, 2, ZTextu}},
        Cteni{"2 6/4", false, {3, 2, 4, ZTextu}}, Cteni{"9223372036854775807", true, {INT64_MAX, 0, 1, ZTextu}},
        Cteni{"-9223372036854775808", true, {INT64_MIN, 0, 1, ZTextu}},
        // the kind replaces the real kind that the limit set: the fields hold the exact value
        Cteni{"0 1/10000000001", true, {0, 1, E10 + 1, ZTextu}},
        // form 2: plain fraction
        Cteni{"6/4", true, {1, 1, 2, ZTextu}}, Cteni{"6/4", false, {1, 2, 4, ZTextu}},
        Cteni{"12/5 ", true, {2, 2, 5, ZTextu}},
        Cteni{"-12/5", true, {-2, -2, 5, ZTextu}}, Cteni{"1/10000000001", true, {0, 1, E10 + 1, ZTextu}},
        // form 3: decimal with the comma
        Cteni{"3,25", true, {3, 1, 4, Desetinny}}, Cteni{"3,25", false, {3, 25, 100, Desetinny}},
        Cteni{"-3,25", true, {-3, -1, 4, Desetinny}},
        Cteni{"-0,5", true, {0, -1, 2, Desetinny}}, Cteni{"-00,5", true, {0, 1, 2, Desetinny}},
        Cteni{"0,05", true, {0, 1, 20, Desetinny}},
        // every fraction digit is kept: exact wherever the 64-bit fields hold the value, the limit regardless
        Cteni{"3,14159265358979", true, {3, 14159265358979, 100000000000000, Desetinny}},
        Cteni{"0,000000123456789", true, {0, 123456789, 1000000000000000, Desetinny}},
        Cteni{"-12,4871337519102728078", true, {-12, -2435668759551364039, 5000000000000000000, Desetinny}},
        Cteni{"0,00000000000000000086736173798840354720596224069595336914062500", true,
              {0, 1, 1152921504606846976, Desetinny}},  // 2^-60, its zeros at the end saying nothing
        Cteni{"-0,250000000000000000000000000", true, {0, -1, 4, Desetinny}},
        Cteni{"123456789012,345", true, {123456789012, 69, 200, Desetinny}},
        Cteni{"-9223372036854775808,5", true, {INT64_MIN, -1, 2, Desetinny}},
        // form 4: decimal with an exponent
        Cteni{"1,5E3", true, {1500, 0, 1, Desetinny}}, Cteni{"-1,5E3", true, {-1500, 0, 1, Desetinny}},
        Cteni{"2,5E-1", true, {0, 1, 4, Desetinny}}, Cteni{"1,5E0", true, {1, 1, 2, Desetinny}},
        Cteni{"-0,5E1", true, {-5, 0, 1, Desetinny}},
        Cteni{"1,2345678901E3", true, {1234, 5678901, 10000000, Desetinny}},
        // exact whenever the 64-bit fields can hold the value, even where the scaled digits would not
        Cteni{"1,23456789012346E17", true, {123456789012346000, 0, 1, Desetinny}},
        Cteni{"1,23456789012346E-5", true, {0, 61728394506173, 5000000000000000000, Desetinny}},
        Cteni{"-2629179638645694912E-20", true, {0, -41080931853838983, 1562500000000000000, Desetinny}},
        Cteni{"0,000000000000000000000000000000000000001E45", true, {1000000, 0, 1, Desetinny}},
        Cteni{"0,5E19", true, {5000000000000000000, 0, 1, Desetinny}}, // beyond the powers of ten 64 bits hold
        Cteni{"0,000000000000000000000E999999999", true, {0, 0, 1, Desetinny}},
        Cteni{"9,2233720368E18", true, {9223372036800000000, 0, 1, Desetinny}},
        Cteni{"1,5E-18", true, {0, 3, 2000000000000000000, Desetinny}},
        Cteni{"1234567890,5E-18", false, {0, 2469135781, 2000000000000000000, Desetinny}},
        Cteni{"1,5E-10", true, {0, 3, 2 * E10, Desetinny}}, // over the limit but exact: decimal kind kept
        Cteni{"1E15", true, {1000000000000000, 0, 1, Desetinny}}, Cteni{"1E-5", true, {0, 1, 100000, Desetinny}},
        Cteni{"-2E3 ", true, {-2000, 0, 1, Desetinny}}, Cteni{"9E18", true, {9000000000000000000, 0, 1, Desetinny}},
        // the exponent's small letter, as other programs write it
        Cteni{"1,5e3", true, {1500, 0, 1, Desetinny}}, Cteni{"-2,5e-1", true, {0, -1, 4, Desetinny}},
        Cteni{"1e15", true, {1000000000000000, 0, 1, Desetinny}}),
    [](const auto& i) { return NazevRadku(i.index, i.param.text); });

// The counterpart of the exact rows above: here no reduction brings the value into 64-bit fields,
// so it becomes a real. "9E18" is still exact, but "9,3E18" passes INT64_MAX, about 9.22E18;
// "1E-19" would need the denominator 10^19 with nothing to cancel.
TEST_F(NastaveniCisel, DecimalsBeyondTheExactRangeReadAsReals)
{
    struct {
        const char* text;
        // The expected value is a long double literal, so the compiler's own conversion of the
        // same digits is the measure.
        long double hodnota;
    } const radky[] = {{"-2E20", -2e20L},
                       {"1E19", 1e19L},
                       {"1,5E-20", 1.5e-20L},
                       {"9,3E18", 9.3e18L},
                       {"1E-19", 1e-19L},
                       {"1,23456789012346E4000", 1.23456789012346e4000L},
                       {"-3,7E-4000", -3.7e-4000L},
                       {"1,18973149535723E4932", 1.18973149535723e4932L},
                       // the nearest real of all the digits, never of the first ten
                       {"0,1234567890123456789012345", 0.1234567890123456789012345L},
                       {"-3,14159265358979323846264338327950288", -3.14159265358979323846264338327950288L},
                       {"0,00000000000000000000000000001234567890123", 1.234567890123e-29L},
                       {"2,7182818284590452353602874713526624977572e-300", 2.7182818284590452353602874713526624977572e-300L},
                       {"1,99999999999999999999999999999", 2.0L}};
    for (const auto& r : radky) {
        SCOPED_TRACE(r.text);
        const TZlomek z = TZlomek::CreateText(r.text, true);
        EXPECT_EQ(z.Typ, Realny);
        // Equality without a tolerance is intended: a reader that rounds twice, or multiplies by
        // an inexact power of ten, may miss by one last bit and must fail here. In the last row
        // the distance from 2 is 1e-29, far below the spacing of 80-bit reals there, so 2 itself
        // is the nearest.
        EXPECT_EQ(z.Hodnota, r.hodnota); // the nearest 80-bit real
    }
}

struct ChybaCteni {
    const char* text;
    // The whole message is compared, including the quoted piece of the input, so changing the
    // wording or the way the text is split breaks rows.
    const char* zprava;
};

class ChybyCteni : public NastaveniCisel, public ::testing::WithParamInterface<ChybaCteni> {};

TEST_P(ChybyCteni, NothingIsMade)
{
    // The lambda needs no capture because GetParam is a static member of WithParamInterface.
    EXPECT_EQ(Zprava<Exception>([] { TZlomek::CreateText(GetParam().text, true); }), GetParam().zprava);
}

// Shared by the table and by FormatErrorHasItsOwnClass, so both hold the reader to the same
// message.
constexpr const char* FORMAT = "Špatný formát čísla!";

// Some refusals lie close to accepted texts: " 5" fails while "7  " and " 1/2" are read, and "+5"
// fails although "3+1/2" is fine. A text of the right form can still fail on a number: the message
// then quotes just that piece, with the space that stood before the numerator in "1
// 99999999999999999999/2". The exponents 2147483648 and -2147483649 are each one step outside 32
// bits. "1,5E5000" has a valid exponent but exceeds the largest long double, near 1.19E4932.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, ChybyCteni,
    ::testing::Values(ChybaCteni{"+5", FORMAT}, ChybaCteni{" 5", FORMAT}, ChybaCteni{"1.5", FORMAT},
                      ChybaCteni{"1,5E+3", FORMAT}, ChybaCteni{"1,5e+3", FORMAT}, ChybaCteni{"1,5ee3", FORMAT}, ChybaCteni{"2i", FORMAT},
                      ChybaCteni{"abc", FORMAT}, ChybaCteni{"5\n", FORMAT}, ChybaCteni{"1,", FORMAT},
                      ChybaCteni{",5", FORMAT}, ChybaCteni{"1 /2", FORMAT}, ChybaCteni{"--1", FORMAT},
                      ChybaCteni{"1/0", "Chyba: Jmenovatel nesmí být 0!"},
                      ChybaCteni{"2 3/0", "Chyba: Jmenovatel nesmí být 0!"},
                      ChybaCteni{"9223372036854775808", "'9223372036854775808' is not a valid integer value"},
                      ChybaCteni{"-9223372036854775809", "'-9223372036854775809' is not a valid integer value"},
                      ChybaCteni{"1 99999999999999999999/2", "' 99999999999999999999' is not a valid integer value"},
                      ChybaCteni{"99999999999999999999,5", "'99999999999999999999' is not a valid integer value"},
                      ChybaCteni{"1/99999999999999999999", "'99999999999999999999' is not a valid integer value"},
                      ChybaCteni{"1,5E2147483648", "'2147483648' is not a valid integer value"},
                      ChybaCteni{"1,5E-2147483649", "'-2147483649' is not a valid integer value"},
                      ChybaCteni{"1,5E5000", "Floating point overflow"},
                      ChybaCteni{"1e999999999", "Floating point overflow"}),
    [](const auto& i) { return NazevRadku(i.index, i.param.text); });

// The table above asks for Exception; this asks for ESpatnyFormat, so a caller can tell a text of
// no known form from other failures by class and not by message.
TEST_F(NastaveniCisel, FormatErrorHasItsOwnClass)
{
    EXPECT_EQ(Zprava<ESpatnyFormat>([] { TZlomek::CreateText("x", true); }), FORMAT);
}

// ---- writing -------------------------------------------------------------------------------

struct Zapis {
    // Built when the table is made, before a test body sets the switch, so one stored value has to
    // serve both settings.
    TZlomek hodnota;
    // Text expected with OddelitCelouCast true, where the whole part stands apart, as in "2+1/2".
    const char* oddelene;
    // Text expected with it false: 2+1/2 becomes (2·2 + 1)/2, written "5/2".
    const char* neoddelene;
};

// Builds a reduced fraction from whole part, numerator and denominator, of the calculated kind
// unless another is asked for.
TZlomek Z(int64_t c, int64_t n, int64_t j, int32_t typ = Vypocteny)
{
    TZlomek z = TZlomek::Create(true, c, n, j);
    // Set after Create, so the row and not Create decides which way of writing is tested.
    z.Typ = typ;
    return z;
}

class ZapisZlomku : public NastaveniCisel, public ::testing::WithParamInterface<Zapis> {};

TEST_P(ZapisZlomku, NaTextWithAndWithoutTheWholePart)
{
    // The switch is read when NaText runs and is not stored in the value, so it must be set before
    // each call; the same object then gives two different texts.
    OddelitCelouCast = true;
    EXPECT_EQ(GetParam().hodnota.NaText(), GetParam().oddelene);
    OddelitCelouCast = false;
    EXPECT_EQ(GetParam().hodnota.NaText(), GetParam().neoddelene);
}

// Decimal and real kinds ignore the switch, hence the equal pairs such as "3,25". For
// 4000000000000000000+1/3 the improper numerator would be 12000000000000000001, above INT64_MAX,
// so both settings give the same text.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZapisZlomku,
    ::testing::Values(Zapis{Z(5, 0, 1), "5", "5"}, Zapis{Z(0, 0, 1), "0", "0"}, Zapis{Z(-7, 0, 1, Cely), "-7", "-7"},
                      Zapis{Z(2, 1, 2), "2+1/2", "5/2"}, Zapis{Z(-2, -1, 2, ZTextu), "-2-1/2", "-5/2"},
                      Zapis{Z(0, 1, 2), "1/2", "1/2"}, Zapis{Z(0, -1, 2), "-1/2", "-1/2"},
                      Zapis{TZlomek::Create(false, 0, 6, 4), "1+2/4", "6/4"},
                      // the improper numerator would not fit: the whole part is written apart
                      Zapis{Z(4000000000000000000, 1, 3), "4000000000000000000+1/3", "4000000000000000000+1/3"},
                      Zapis{Z(3, 1, 4, Desetinny), "3,25", "3,25"}, Zapis{Z(-3, -1, 4, Desetinny), "-3,25", "-3,25"},
                      Zapis{TZlomek::CreateReal(-0.5L), "-0,5", "-0,5"},
                      Zapis{TZlomek::CreateReal(std::numeric_limits<long double>::infinity()), "INF", "INF"}),
    [](const auto& i) { return NazevRadku(i.index, i.param.oddelene); });

// The file form disregards the kind: a calculated 2+1/2 and a text-made 1/3 both come out as
// decimals. For 1/3 this keeps 15 digits, so the exact fraction is not recoverable from it.
TEST_F(NastaveniCisel, NaTextProSouborIsAlwaysDecimal)
{
    EXPECT_EQ(Z(2, 1, 2).NaTextProSoubor(), "2,5");
    EXPECT_EQ(Z(0, 1, 3, ZTextu).NaTextProSoubor(), "0,333333333333333");
    EXPECT_EQ(TZlomek::CreateReal(1e20L).NaTextProSoubor(), "1E20");
    // kind 3 and the file form write the fields' value, kind 4 its real value
    TZlomek z = Z(1, 0, 1, Desetinny);
    // Makes the real value disagree with the fields, which still say 1, so the text shows which of
    // the two was used.
    z.Hodnota = 7;
    EXPECT_EQ(z.NaText(), "1");
    z.Typ = Realny;
    EXPECT_EQ(z.NaText(), "7");
    EXPECT_EQ(z.NaTextProSoubor(), "7");
}

struct Desetinne {
    long double x;
    const char* text;
};

class DesetinnyZapis : public NastaveniCisel, public ::testing::WithParamInterface<Desetinne> {};

TEST_P(DesetinnyZapis, FifteenSignificantDigits)
{
    // CreateReal followed by NaText takes the real way of writing, with no fields of a fraction to
    // fall back on.
    EXPECT_EQ(TZlomek::CreateReal(GetParam().x).NaText(), GetParam().text);
}

// Plain digits run from 0,0001 up to 15 whole digits; beyond that the exponent form takes over.
// Rounding to 15 digits comes before that choice: 999999999999999.9 rounds to 10^15 and is written
// "1E15", while 99999999999999.99 rounds to 10^14 and stays plain. Trailing zeros of the fraction
// are dropped, and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, DesetinnyZapis,
    ::testing::Values(Desetinne{0.5L, "0,5"}, Desetinne{1.0L / 3, "0,333333333333333"},
                      Desetinne{2.0L / 3, "0,666666666666667"}, Desetinne{-0.75L, "-0,75"},
                      Desetinne{0.0001L, "0,0001"}, Desetinne{0.00001L, "1E-5"}, Desetinne{0.001234L, "0,001234"},
                      Desetinne{1e15L, "1E15"}, Desetinne{123456789012345678.0L, "1,23456789012346E17"},
                      Desetinne{123456789012345.0L, "123456789012345"}, Desetinne{1e14L, "100000000000000"},
                      Desetinne{999999999999999.9L, "1E15"}, Desetinne{99999999999999.99L, "100000000000000"},
                      Desetinne{-2e20L, "-2E20"}, Desetinne{1.5e-20L, "1,5E-20"}, Desetinne{1e100L, "1E100"},
                      Desetinne{-1.25e-4000L, "-1,25E-4000"}, Desetinne{0, "0"}, Desetinne{-0.0L, "0"},
                      Desetinne{120, "120"}, Desetinne{-1234.5L, "-1234,5"}),
    [](const auto& i) { return NazevRadku(i.index, i.param.text); });

// The writer and the reader must not follow the process locale. The other tests run in the "C"
// locale, where a writer that followed it would write "."; under a comma locale a reader built on
// the C library's "." would fail. Runs where such a locale is installed.
TEST_F(NastaveniCisel, DecimalTextsIgnoreTheLocale)
{
    const char* lokaly[] = {"cs_CZ.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
    const char* nastaveno = nullptr;
    // setlocale returns null and changes nothing when a locale is missing, so the loop stops at
    // the first one that is installed and by then is already in force.
    for (const char* l : lokaly)
        if ((nastaveno = std::setlocale(LC_ALL, l)))
            break;
    // Nothing has to be restored before skipping, as each attempt failed and left the locale
    // alone.
    if (!nastaveno)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string zapsano = TZlomek::CreateReal(-1234.5L).NaText();
    // 1,5E30 is too large for the 64-bit fields, so this goes through the conversion to a real,
    // where a locale-bound "." would do harm.
    const TZlomek precteno = TZlomek::CreateText("1,5E30", true);
    const std::string velke = TZlomek::CreateReal(1.5e30L).NaText();
    // The locale belongs to the whole process, so it is put back before the checks, and later
    // tests do not inherit it.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(zapsano, "-1234,5");
    EXPECT_EQ(precteno.Hodnota, 1.5e30L);
    EXPECT_EQ(velke, "1,5E30");
}

// ---- round trips ---------------------------------------------------------------------------

TEST_F(NastaveniCisel, EveryExactTextReadsBackToTheSameFraction)
{
    // The extremes matter most: whole parts next to INT64_MAX and INT64_MIN have no improper
    // numerator that fits, so with the switch off they must still be written apart and read back.
    const TZlomek hodnoty[] = {Z(0, 0, 1),
                               Z(5, 0, 1),
                               Z(-7, 0, 1),
                               Z(2, 1, 2),
                               Z(-2, -1, 2),
                               Z(0, 1, 2),
                               Z(0, -1, 2),
                               Z(0, 9999999999, E10),
                               Z(-123456789, -1, 9999999967),
                               Z(INT64_MAX, 0, 1),
                               Z(INT64_MIN, 0, 1),
                               Z(INT64_MAX - 1, 1, 3),
                               Z(INT64_MIN + 1, -1, 2),
                               Z(4000000000000000000, 1, 3),
                               Z(-4000000000000000000, -2, 3),
                               TZlomek::CreateText("0 1/10000000001", true)};
    for (const bool oddelit : {true, false}) {
        OddelitCelouCast = oddelit;
        for (const TZlomek& z : hodnoty) {
            const std::string text = z.NaText();
            SCOPED_TRACE(text);
            // The kind expected is ZTextu whatever the source had, since the value now comes from
            // a text. Reading with reduction gives equal fields because the values were themselves
            // made in lowest terms.
            OcekavejPole(TZlomek::CreateText(text, true), {z.Cela, z.Citatel, z.Jmenovatel, ZTextu});
        }
    }
}

TEST_F(NastaveniCisel, EveryDecimalTextReadsBack)
{
    // Includes both ends of the range. The largest long double is safe to read back because its 15
    // digits, 1,18973149535723E4932, are rounded down; rounding up would overflow.
    const long double hodnoty[] = {0.5L, -0.75L, 1.0L / 3, -2.0L / 3, 0.0001L, 0.00001L, 1e-5L, 3.25L,
                                   123456789012.345L, 999999999999999.0L, 1e15L, -2e20L, 9.2233720368547758e18L,
                                   1e19L, 1.5e-20L, 123456789012345678.0L, -1e-300L, 1e4000L, -3.7e-4000L,
                                   std::numeric_limits<long double>::max(),
                                   std::numeric_limits<long double>::denorm_min() * 12345};
    for (const long double x : hodnoty) {
        const std::string text = TZlomek::CreateReal(x).NaText();
        SCOPED_TRACE(text);
        const TZlomek z = TZlomek::CreateText(text, true);
        // every one of the 15 digits written comes back: within half a unit of the last, and the spacing of
        // the reals where they get sparse
        const long double chyba = std::fabs(x) * 5.01e-15L + std::numeric_limits<long double>::denorm_min();
        // NaRealne is used because a text may come back as an exact decimal ("0,5") or as a real
        // ("-2E20"). Half a unit of the 15th digit is at most 5e-15 of the value; near the
        // smallest reals that product vanishes, and the added denorm_min keeps the bound above
        // zero.
        EXPECT_LE(std::fabs(z.NaRealne() - x), chyba);
    }
}

} // namespace
} // namespace velorin::testy
