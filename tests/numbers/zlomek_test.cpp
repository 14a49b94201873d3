// The fraction value: normalisation, the limit, the kind rule, reduction of operands, the real
// fall-back when 64-bit fields cannot hold a result, and the floating-point errors.
#include <numeric>
#include <random>

#include "Cisla.h"
#include "NazevRadku.h"
#include "numbers/Normalizace.h"

namespace velorin::testy {
namespace {

// The rows below are built around this number as the largest denominator kept; the Create test
// checks that MezZlomku equals it.
constexpr int64_t E10 = 10000000000;
constexpr int64_t MAX = INT64_MAX;
constexpr int64_t MIN = INT64_MIN;

struct Vytvoreni {
    bool Zkracovat;
    int64_t Cela, Citatel, Jmenovatel;
    Pole vysledek;
    // Checked apart from the fields, because a row whose result does not fit has the fields 0, 0,
    // 1, which no longer show the value.
    long double hodnota;
};

class Create : public ::testing::TestWithParam<Vytvoreni> {};

TEST_P(Create, NormalisesFieldsAndKeepsTheValue)
{
    const Vytvoreni& v = GetParam();
    const TZlomek z = TZlomek::Create(v.Zkracovat, v.Cela, v.Citatel, v.Jmenovatel);
    OcekavejPole(z, v.vysledek);
    EXPECT_TRUE(Blizko(z.Hodnota, v.hodnota, 1));
    EXPECT_EQ(MezZlomku, E10);
}

// Whole part and fraction are summed first and then split again with one sign: -3 + 1/4 = -11/4
// gives -2 and -3/4, and 1 + 7/-2 = -5/2 gives -2 and -1/2. With Zkracovat false 6/4 stays 1 and
// 2/4, but 2/20000000000 is over the limit and is reduced all the same to 1/10000000000.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, Create,
    ::testing::Values(Vytvoreni{true, 0, 6, 4, {1, 1, 2, Vypocteny}, 1.5L},
                      Vytvoreni{false, 0, 6, 4, {1, 2, 4, Vypocteny}, 1.5L},
                      Vytvoreni{true, -3, 1, 4, {-2, -3, 4, Vypocteny}, -2.75L},
                      Vytvoreni{true, 3, -1, 4, {2, 3, 4, Vypocteny}, 2.75L},
                      Vytvoreni{true, 0, 1, -2, {0, -1, 2, Vypocteny}, -0.5L},
                      Vytvoreni{true, 5, 0, -7, {5, 0, 1, Vypocteny}, 5},
                      Vytvoreni{true, 0, -7, -2, {3, 1, 2, Vypocteny}, 3.5L},
                      Vytvoreni{true, 1, 7, -2, {-2, -1, 2, Vypocteny}, -2.5L},
                      Vytvoreni{false, 0, 2, 8, {0, 2, 8, Vypocteny}, 0.25L},
                      Vytvoreni{true, 0, 0, -5, {0, 0, 1, Vypocteny}, 0},
                      // the limit: exactly 10^10 is within, one more cannot be reduced and becomes real
                      Vytvoreni{false, 0, 1, E10, {0, 1, E10, Vypocteny}, 1e-10L},
                      Vytvoreni{false, 0, 1, E10 + 1, {0, 1, E10 + 1, Realny}, 1.0L / (E10 + 1)},
                      Vytvoreni{false, 0, 2, 2 * E10, {0, 1, E10, Vypocteny}, 1e-10L},
                      Vytvoreni{false, 0, -3 * E10 - 1, 3 * E10, {-1, -1, 3 * E10, Realny}, -1 - 1.0L / (3 * E10)},
                      // fields that would not fit: a real holding the value of the arguments
                      Vytvoreni{true, MAX, 3, 2, {0, 0, 1, Realny}, 9223372036854775808.0L + 0.5L},
                      Vytvoreni{true, MIN, -5, 2, {0, 0, 1, Realny}, -9223372036854775808.0L - 2.5L},
                      Vytvoreni{true, 0, MIN, -1, {0, 0, 1, Realny}, 9223372036854775808.0L},
                      Vytvoreni{true, 0, 1, MIN, {0, 0, 1, Realny}, -1.0L / 9223372036854775808.0L}),
    [](const auto& i) {
        const Vytvoreni& v = i.param;
        return NazevRadku(i.index, std::to_string(v.Cela) + " " + std::to_string(v.Citatel) + "/"
                                       + std::to_string(v.Jmenovatel) + (v.Zkracovat ? "" : " kept"));
    });

TEST(Zlomek, ZeroDenominatorIsRefused)
{
    // This message has the prefix "Chyba: ", which the ENulovyJmenovatel raised by Prevracena and
    // Deleno does not have.
    EXPECT_EQ(Zprava<Exception>([] { TZlomek::Create(true, 1, 2, 0); }), "Chyba: Jmenovatel nesmí být 0!");
}

TEST(Zlomek, OtherConstructors)
{
    const TZlomek i = TZlomek::CreateInt(true, -7);
    OcekavejPole(i, {-7, 0, 1, Cely});
    EXPECT_EQ(i.Hodnota, -7);

    const TZlomek r = TZlomek::CreateReal(-0.5L);
    // A real keeps its value in Hodnota; the fields hold 0, 0, 1, so working from the fields of
    // this real would give 0.
    OcekavejPole(r, {0, 0, 1, Realny});
    EXPECT_EQ(r.Hodnota, -0.5L);
    // The answer for a real -0.5 is false, so the sign of a real has to be taken from Hodnota.
    EXPECT_FALSE(r.JeZaporna());
    EXPECT_FALSE(r.JeNula());
    EXPECT_EQ(r.NaRealne(), -0.5L);

    TZlomek s = TZlomek::Create(false, 0, 2, 4);
    s.Typ = Desetinny;
    s.Hodnota = 0.75L; // a copy takes the source's Hodnota and Typ, whatever its fields say
    // Reducing turns 2/4 into 1/2 in the fields only; Hodnota is not worked out again from them.
    const TZlomek k = TZlomek::CreateCopy(s, true);
    OcekavejPole(k, {0, 1, 2, Desetinny});
    EXPECT_EQ(k.Hodnota, 0.75L);
    OcekavejPole(TZlomek::CreateCopy(s, false), {0, 2, 4, Desetinny});
}

TEST(Zlomek, TestsCompareTheRealValue)
{
    EXPECT_TRUE(TZlomek::CreateInt(false, 0).JeNula());
    EXPECT_TRUE(TZlomek::Create(false, 0, 3, 3).JeJedna());
    EXPECT_TRUE(TZlomek::Create(true, -2, 2, 2).JeMinusJedna());
    EXPECT_FALSE(TZlomek::CreateReal(1e-30L).JeNula());
    // The sign of -1/2 sits in Citatel because Cela is 0, while -1 has it in Cela with Citatel 0;
    // JeZaporna has to see both.
    EXPECT_TRUE(TZlomek::Create(true, 0, -1, 2).JeZaporna());
    EXPECT_TRUE(TZlomek::CreateInt(true, -1).JeZaporna());
    EXPECT_EQ(TZlomek::Create(true, -2, -1, 3).NaRealne(), -1.0L / 3 - 2);
}

TEST(Zlomek, NsdAndNsn)
{
    // Nsd drops the signs, and with one argument 0 it gives the size of the other. So 0 comes out
    // for two zeros, and also for a size of 2^63.
    EXPECT_EQ(Nsd(-12, 18), 6);
    EXPECT_EQ(Nsd(7, 0), 7);
    EXPECT_EQ(Nsd(0, -7), 7);
    EXPECT_EQ(Nsd(0, 0), 0);
    EXPECT_EQ(Nsd(MIN, 6), 2);
    EXPECT_EQ(Nsd(MIN, 0), 0); // 2^63 has no 64-bit form
    EXPECT_EQ(Nsn(4, 6), 12);
    // Unlike Nsd, Nsn lets the sign through: -4 and 6 give -12.
    EXPECT_EQ(Nsn(-4, 6), -12);
    EXPECT_EQ(Nsn(0, 5), 0);
    EXPECT_EQ(Nsn(0, 0), 0);
    EXPECT_EQ(Nsn(3037000498, 3037000499), 9223372027889248502); // just fits
    // The product is 9223372037000249999, just above INT64_MAX, and the two numbers share no
    // factor. A result of 0 thus means either a zero argument or a multiple that does not fit, and
    // a caller has to tell the two apart.
    EXPECT_EQ(Nsn(3037000499, 3037000501), 0);
    EXPECT_EQ(Nsn(E10 - 1, E10), 0);                                   // does not fit
    EXPECT_EQ(Nsn(MAX, 2), 0);
    // MAX * MAX would overflow, but the multiple itself fits, so the plain product must not be
    // formed in 64 bits on the way.
    EXPECT_EQ(Nsn(MAX, MAX), MAX);
}

// The binary divisor search against Euclid's, on pairs sharing powers of two and odd factors, 64-bit and
// 128-bit, equal pairs and one side 1 included.
TEST(Zlomek, BinaryNsdAgreesWithEuclid)
{
    // A fixed seed makes a failing pair come back on the next run.
    std::mt19937_64 g(15);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t spolecny = (g() % 1000 + 1) << (g() % 12);
        // The shift by 0 to 63 bits spreads the sizes and can give 0. The product may wrap, which
        // does not disturb the comparison, as both functions get the wrapped numbers. Every
        // seventh pair is equal.
        const uint64_t a = (g() >> (g() % 64)) * spolecny, b = i % 7 == 0 ? a : (g() >> (g() % 64)) * spolecny;
        ASSERT_EQ(vnitrni::NsdVelikosti(a, b), std::gcd(a, b)) << a << " " << b;
        ASSERT_EQ(vnitrni::NsdVelikosti(a, uint64_t{1}), 1u);
        // A is made odd by its last bit and B is a multiple of 3 of at least 3, so neither is 0,
        // and both can go beyond 64 bits.
        const unsigned __int128 A = static_cast<unsigned __int128>(a) << (g() % 60) | 1, B = static_cast<unsigned __int128>(b) * 3 + 3;
        const unsigned __int128 G = vnitrni::NsdVelikosti(A, B);
        // Instead of a second algorithm the definition is checked: G divides both, and the
        // quotients share nothing but 1, so no larger divisor exists.
        ASSERT_TRUE(G != 0 && A % G == 0 && B % G == 0 && vnitrni::NsdVelikosti(A / G, B / G) == 1);
    }
}

// Reduced or not, decided with and without the divisor search.
TEST(Zlomek, InvariantTellsReducedFields)
{
    struct Pripad {
        int64_t cela, citatel, jmenovatel;
        bool zkracovat, dodrzuje;
    };
    // Besides lowest terms, the rows ask for a zero numerator to stand over 1, for Cela and
    // Citatel not to differ in sign, and for a numerator below the denominator. 6/9 passes when
    // Zkracovat is false, since then it need not be reduced. 999999998/1000000000 shares the
    // factor 2; 999999999/1000000000 shares none.
    const Pripad pripady[] = {
        {5, 0, 1, true, true},     {0, 1, 7, true, true},     {-2, -1, 9, true, true},  {0, 2, 4, true, false},
        {0, 3, 9, true, false},    {0, -7, 15, true, true},   {0, 6, 9, true, false},   {0, 6, 9, false, true},
        {0, 4, 7, true, true},     {0, 0, 2, true, false},    {1, -1, 2, true, false},  {0, 5, 5, true, false},
        {0, 999999999, 1000000000, true, true}, {0, 999999998, 1000000000, true, false},
    };
    for (const Pripad& p : pripady) {
        // The fields are set by hand, because Create would normalise them and the rows that break
        // the rule could not be built.
        TZlomek z;
        z.Cela = p.cela;
        z.Citatel = p.citatel;
        z.Jmenovatel = p.jmenovatel;
        z.Zkracovat = p.zkracovat;
        EXPECT_EQ(z.DodrzujeInvariant(), p.dodrzuje) << p.cela << " " << p.citatel << "/" << p.jmenovatel;
    }
}

// ---- arithmetic -----------------------------------------------------------------------------

TZlomek Z(int64_t c, int64_t n, int64_t j, int32_t typ = Vypocteny, bool zkracovat = true)
{
    TZlomek z = TZlomek::Create(zkracovat, c, n, j);
    // The kind is set afterwards, so a test can pair a value with a kind that Create would not
    // give it.
    z.Typ = typ;
    return z;
}

TEST(ZlomekAritmetika, ExactResults)
{
    OcekavejPole(Z(0, 1, 2).Plus(Z(0, 1, 3)), {0, 5, 6, Vypocteny});
    OcekavejPole(Z(2, 1, 2).Plus(Z(-3, -1, 4)), {0, -3, 4, Vypocteny});
    OcekavejPole(Z(0, 1, 2).Minus(Z(0, 1, 3)), {0, 1, 6, Vypocteny});
    OcekavejPole(Z(-1, -1, 2).Minus(Z(1, 1, 2)), {-3, 0, 1, Vypocteny});
    OcekavejPole(Z(2, 1, 2).Krat(Z(-1, -1, 3)), {-3, -1, 3, Vypocteny});
    OcekavejPole(Z(2, 1, 2).Deleno(Z(0, 5, 4)), {2, 0, 1, Vypocteny});
    OcekavejPole(Z(2, 1, 2).Prevracena(), {0, 2, 5, Vypocteny});
    OcekavejPole(Z(-2, -1, 2).Prevracena(), {0, -2, 5, Vypocteny});
    OcekavejPole(Z(0, 1, 3).Prevracena(), {3, 0, 1, Vypocteny});
    OcekavejPole(Z(-2, -1, 2).Opacna(), {2, 1, 2, Vypocteny});
    EXPECT_EQ(Z(-2, -1, 2).Opacna().Hodnota, 2.5L);
}

TEST(ZlomekAritmetika, LeftOperandDecidesReductionAndOnlyMinusKeepsItUnreduced)
{
    // With Zkracovat false: Plus and Krat always reduce the result, Minus only as Create does.
    OcekavejPole(Z(0, 1, 4, Vypocteny, false).Plus(Z(0, 1, 4, Vypocteny, false)), {0, 1, 2, Vypocteny});
    // The common denominator is 4 * 4 = 16, not the least one: 12/16 - 4/16 = 8/16 is left as it
    // is.
    OcekavejPole(Z(0, 3, 4, Vypocteny, false).Minus(Z(0, 1, 4, Vypocteny, false)), {0, 8, 16, Vypocteny});
    OcekavejPole(Z(0, 1, 2, Vypocteny, false).Krat(Z(0, 2, 4, Vypocteny, false)), {0, 1, 4, Vypocteny});
    // The right operand's Zkracovat does not matter.
    OcekavejPole(Z(0, 3, 4, Vypocteny, true).Minus(Z(0, 1, 4, Vypocteny, false)), {0, 1, 2, Vypocteny});
    OcekavejPole(Z(0, 3, 4, Vypocteny, false).Minus(Z(0, 1, 4, Vypocteny, true)), {0, 8, 16, Vypocteny});
    EXPECT_FALSE(Z(0, 3, 4, Vypocteny, false).Minus(Z(0, 1, 4)).Zkracovat);
}

TEST(ZlomekAritmetika, PlusAndKratReduceOperandsInPlaceOnlyOverTheLimit)
{
    TZlomek a = Z(0, 2, 4, Vypocteny, false);
    TZlomek b = Z(0, 1, 3, Vypocteny, false);
    // The result is dropped; what matters is what Plus does to a and b.
    a.Plus(b);
    OcekavejPole(a, {0, 2, 4, Vypocteny}); // 4 * 3 is within the limit: untouched

    TZlomek c = Z(0, 2, E10, Vypocteny, false);
    TZlomek d = Z(0, 3, 6, Vypocteny, false);
    // 10^10 * 6 is over the limit, so both operands are reduced in place to 1/5000000000 and 1/2.
    // Their denominators then multiply to 10^10, within the limit, and 5000000002/10000000000
    // reduces to 2500000001/5000000000.
    const TZlomek soucet = c.Plus(d);
    OcekavejPole(c, {0, 1, E10 / 2, Vypocteny});
    OcekavejPole(d, {0, 1, 2, Vypocteny});
    OcekavejPole(soucet, {0, E10 / 4 + 1, E10 / 2, Vypocteny});

    TZlomek e = Z(0, 2, E10, Vypocteny, false);
    TZlomek f = Z(0, 3, 6, Vypocteny, false);
    OcekavejPole(e.Krat(f), {0, 1, E10, Vypocteny});
    OcekavejPole(e, {0, 1, E10 / 2, Vypocteny});
    OcekavejPole(f, {0, 1, 2, Vypocteny});

    TZlomek g = Z(0, 2, E10, Vypocteny, false);
    const TZlomek h = Z(0, 3, 6, Vypocteny, false);
    g.Minus(h);
    OcekavejPole(g, {0, 2, E10, Vypocteny}); // Minus never touches its operands
}

struct Druhy {
    int32_t a, b, vysledek;
};

class PravidloTypu : public ::testing::TestWithParam<Druhy> {};

TEST_P(PravidloTypu, PlusMinusKratDeleno)
{
    const Druhy& d = GetParam();
    // The values are small, so the limit plays no part and the kind follows from the operands
    // alone.
    EXPECT_EQ(Z(1, 1, 2, d.a).Plus(Z(0, 1, 4, d.b)).Typ, d.vysledek);
    EXPECT_EQ(Z(1, 1, 2, d.a).Minus(Z(0, 1, 4, d.b)).Typ, d.vysledek);
    EXPECT_EQ(Z(1, 1, 2, d.a).Krat(Z(0, 1, 4, d.b)).Typ, d.vysledek);
    // Deleno goes through Prevracena, which hands on only a decimal or a real kind.
    const auto predany = [](int32_t typ) { return typ >= Desetinny ? typ : Vypocteny; };
    // The comparison and std::max rest on the order of the kind numbers: Realny above Desetinny,
    // and Desetinny above Vypocteny. For Cely and ZTextu both sides become Vypocteny.
    EXPECT_EQ(Z(1, 1, 2, d.a).Deleno(Z(0, 1, 4, d.b)).Typ, std::max(predany(d.a), predany(d.b)));
}

// The rule behind the rows: Realny on either side wins, then Desetinny on either side; with
// neither, the right operand's kind is taken, so ZTextu with Cely gives Cely and the reverse gives
// ZTextu.
INSTANTIATE_TEST_SUITE_P(Tabulka, PravidloTypu,
                         ::testing::Values(Druhy{Desetinny, Vypocteny, Desetinny},
                                           Druhy{Vypocteny, Desetinny, Desetinny},
                                           Druhy{ZTextu, Cely, Cely}, Druhy{Cely, ZTextu, ZTextu},
                                           Druhy{Cely, Vypocteny, Vypocteny}, Druhy{Vypocteny, Cely, Cely},
                                           Druhy{ZTextu, ZTextu, ZTextu}, Druhy{Desetinny, Cely, Desetinny},
                                           Druhy{Cely, Desetinny, Desetinny}, Druhy{Realny, Vypocteny, Realny},
                                           Druhy{Vypocteny, Realny, Realny}, Druhy{Realny, Desetinny, Realny},
                                           Druhy{Desetinny, Realny, Realny}),
    [](const auto& i) {
        return NazevRadku(i.index, "kinds " + std::to_string(i.param.a) + " " + std::to_string(i.param.b));
    });

TEST(ZlomekAritmetika, OverTheLimitResultIsRealUnlessTheLeftOperandIsDecimal)
{
    // 1/100000 + 1/100001 = 200001/10000100000, which cannot be reduced.
    TZlomek r = Z(0, 1, 100000).Plus(Z(0, 1, 100001));
    // The kind is real, yet the fields still hold the exact sum, because it fits 64 bits; only the
    // limit was passed.
    OcekavejPole(r, {0, 200001, 10000100000, Realny});
    const TZlomek d = Z(0, 1, 100000, Desetinny).Plus(Z(0, 1, 100001));
    OcekavejPole(d, {0, 200001, 10000100000, Desetinny});
    EXPECT_TRUE(Blizko(d.NaRealne(), 200001.0L / 10000100000.0L));
    // and from then on the real kind switches to real arithmetic
    EXPECT_EQ(r.Plus(Z(0, 1, 2)).Typ, Realny);
    EXPECT_TRUE(Blizko(r.Plus(Z(0, 1, 2)).Hodnota, 0.5L + 200001.0L / 10000100000.0L));
}

TEST(ZlomekAritmetika, PrevracenaAndOpacnaKinds)
{
    EXPECT_EQ(Z(0, 1, 3, Desetinny).Prevracena().Typ, Desetinny);
    EXPECT_EQ(Z(0, 1, 3, Cely).Prevracena().Typ, Vypocteny);
    EXPECT_EQ(Z(0, 1, 3, ZTextu).Opacna().Typ, Vypocteny);
    EXPECT_EQ(Z(0, 1, 3, Desetinny).Opacna().Typ, Desetinny);
    const TZlomek r = TZlomek::CreateReal(0.25L).Opacna();
    EXPECT_EQ(r.Typ, Realny);
    EXPECT_EQ(r.Hodnota, -0.25L);
    const TZlomek p = TZlomek::CreateReal(4).Prevracena();
    EXPECT_EQ(p.Typ, Realny);
    EXPECT_EQ(p.Hodnota, 0.25L);
}

TEST(ZlomekAritmetika, ExactZeroCannotBeInverted)
{
    const TZlomek nula = Z(0, 0, 1, ZTextu);
    EXPECT_EQ(Zprava<ENulovyJmenovatel>([&] { nula.Prevracena(); }), "Jmenovatel nesmí být 0!");
    TZlomek a = Z(1, 1, 2);
    EXPECT_EQ(Zprava<ENulovyJmenovatel>([&] { a.Deleno(nula); }), "Jmenovatel nesmí být 0!");
    // A real operand does not decide first: the exact zero divisor raises before anything else.
    TZlomek r = TZlomek::CreateReal(2);
    EXPECT_EQ(Zprava<ENulovyJmenovatel>([&] { r.Deleno(nula); }), "Jmenovatel nesmí být 0!");
}

// ---- the real fall-back when 64-bit fields cannot hold a result ----------------------------------

__int128 Citatel128(const TZlomek& z) { return static_cast<__int128>(z.Cela) * z.Jmenovatel + z.Citatel; }

// Both sides are converted to long double before the division, since dividing the __int128 values
// would cut off the fraction.
long double Podil(__int128 n, __int128 d) { return static_cast<long double>(n) / static_cast<long double>(d); }

TEST(ZlomekPreteceni, ProductOfValuesNearTheLimitIsRealWithTheRightValue)
{
    TZlomek a = Z(0, 9999999999, E10);
    TZlomek b = Z(0, 9999999997, 9999999999);
    // The test works out numerator and denominator itself in 128 bits, as a reference that cannot
    // wrap at these sizes.
    const __int128 n = Citatel128(a) * Citatel128(b);
    const __int128 d = static_cast<__int128>(a.Jmenovatel) * b.Jmenovatel;
    // The denominators multiply to about 10^20, past 64 bits, so the product is a real. A Krat
    // that first cancelled 9999999999 across the operands would get 9999999997/10000000000 and
    // fail here.
    const TZlomek r = a.Krat(b);
    EXPECT_EQ(r.Typ, Realny);
    EXPECT_TRUE(Blizko(r.Hodnota, Podil(n, d)));
    EXPECT_TRUE(Blizko(r.NaRealne(), Podil(n, d)));
}

struct Preteceni {
    const char* nazev;
    TZlomek (*operace)();
    long double hodnota;
};

class ZlomekPreteceniTabulka : public ::testing::TestWithParam<Preteceni> {};

TEST_P(ZlomekPreteceniTabulka, FallsBackToRealInsteadOfWrapping)
{
    const TZlomek r = GetParam().operace();
    EXPECT_EQ(r.Typ, Realny);
    EXPECT_TRUE(Blizko(r.Hodnota, GetParam().hodnota));
}

// INT64_MAX + 1 and INT64_MIN - 1 leave the range of the whole part, 4000000000000000000 1/3 times
// 3 is 12000000000000000001, and the sum and difference of the unlike fractions need a denominator
// of about 10^20. Opacna cannot keep INT64_MIN exact because 2^63 has no 64-bit form.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZlomekPreteceniTabulka,
    ::testing::Values(
        Preteceni{"CelaPlus", [] { return Z(MAX, 0, 1).Plus(Z(1, 1, 2)); }, 9223372036854775808.5L},
        Preteceni{"CelaMinus", [] { return Z(MIN, 0, 1).Minus(Z(1, 0, 1)); }, -9223372036854775809.0L},
        Preteceni{"CelaKrat", [] { return Z(E10, 0, 1).Krat(Z(E10, 0, 1)); }, 1e20L},
        Preteceni{"CitatelKrat", [] { return Z(4000000000000000000, 1, 3).Krat(Z(3, 0, 1)); }, 1.2e19L + 1},
        Preteceni{"JmenovatelPlus",
                  [] { return Z(0, 1, 9999999999).Plus(Z(0, 1, 9999999998)); },
                  Podil(9999999999 + static_cast<__int128>(9999999998),
                        static_cast<__int128>(9999999999) * 9999999998)},
        Preteceni{"JmenovatelMinus",
                  [] { return Z(0, 1, 9999999999).Minus(Z(0, 1, 9999999998)); },
                  Podil(-1, static_cast<__int128>(9999999999) * 9999999998)},
        Preteceni{"Prevracena", [] { return Z(4000000000000000000, 1, 3).Prevracena(); },
                  1 / (4e18L + 1.0L / 3)},
        Preteceni{"Deleno", [] { return Z(E10, 0, 1).Deleno(Z(0, 1, E10)); }, 1e20L},
        Preteceni{"Opacna", [] { return Z(MIN, 0, 1).Opacna(); }, 9223372036854775808.0L},
        Preteceni{"Copy", [] { return TZlomek::CreateCopy(Z(MIN, 0, 1), true).Opacna(); }, 9223372036854775808.0L}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST(ZlomekPreteceni, DecimalLeftOperandDoesNotRetypeTheFallBack)
{
    // Its fields are 0, 0, 1: calling it decimal would make it read as 0.
    const TZlomek r = Z(E10, 0, 1, Desetinny).Krat(Z(E10, 0, 1));
    // 10^20 does not fit, so the result stays Realny, even though a decimal left operand keeps its
    // kind for a result that is merely over the limit.
    EXPECT_EQ(r.Typ, Realny);
    EXPECT_EQ(r.NaRealne(), 1e20L);
}

// ---- floating-point errors of real arithmetic ------------------------------------------------

const long double VELKE = std::numeric_limits<long double>::max();
const long double NEKONECNO = std::numeric_limits<long double>::infinity();

struct Chyba {
    const char* nazev;
    // The operation throws, so the row holds a function; run while the table is being built, it
    // would fail before a test could catch it.
    void (*operace)();
    const char* zprava;
};

class RealneChyby : public ::testing::TestWithParam<Chyba> {};

TEST_P(RealneChyby, RaiseThePlatformError)
{
    EXPECT_EQ(Zprava<Exception>(GetParam().operace), GetParam().zprava);
}

TZlomek R(long double x) { return TZlomek::CreateReal(x); }

// A real zero as divisor gives the floating-point error, not ENulovyJmenovatel, which is for an
// exact zero. Krat multiplies by an exact 2, so a mixed pair is checked too. The inverse of
// denorm_min overflows because the range reaches further down below 1 than it reaches up above it.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, RealneChyby,
    ::testing::Values(
        Chyba{"Plus", [] { R(VELKE).Plus(R(VELKE)); }, "Floating point overflow"},
        Chyba{"Minus", [] { R(-VELKE).Minus(R(VELKE)); }, "Floating point overflow"},
        Chyba{"Krat", [] { R(VELKE).Krat(Z(2, 0, 1)); }, "Floating point overflow"},
        Chyba{"DelenoPreteceni", [] { R(VELKE).Deleno(R(0.5L)); }, "Floating point overflow"},
        Chyba{"PrevracenaMaleho", [] { R(std::numeric_limits<long double>::denorm_min()).Prevracena(); },
              "Floating point overflow"},
        Chyba{"PrevracenaNuly", [] { R(0).Prevracena(); }, "Floating point division by zero"},
        Chyba{"DelenoNulou", [] { Z(1, 0, 1).Deleno(R(0)); }, "Floating point division by zero"},
        Chyba{"NekonecnoMinusNekonecno", [] { R(NEKONECNO).Minus(R(NEKONECNO)); }, "Invalid floating point operation"},
        Chyba{"NulaKratNekonecno", [] { R(0).Krat(R(NEKONECNO)); }, "Invalid floating point operation"}),
    [](const auto& info) { return std::string(info.param.nazev); });

// This suite shares only its name with the class above: the rows run under Tabulka/RealneChyby, as
// gtest puts the instantiation name in front.
TEST(RealneChyby, OperationsWithinRangeDoNotRaise)
{
    EXPECT_EQ(R(VELKE).Minus(R(VELKE)).Hodnota, 0);
    EXPECT_EQ(R(NEKONECNO).Plus(R(1)).Hodnota, NEKONECNO); // an infinity carried in is no new error
    EXPECT_EQ(R(0.5L).Deleno(R(0.25L)).Hodnota, 2);
    EXPECT_EQ(R(std::numeric_limits<long double>::min()).Krat(R(0.5L)).Typ, Realny); // underflow is no error
}

} // namespace
} // namespace velorin::testy
