// The complex cell value: construction, arithmetic in its fixed operand order, the two text forms
// and reading with the current imaginary symbol.
#include "Cisla.h"
#include "NazevRadku.h"

namespace velorin::testy {
namespace {

// Exercises the complex cell value through its two fraction parts, Re and Im. Z and K build inputs
// with a chosen kind and reduction flag, which lets a test feed unreduced or oddly typed parts
// into the arithmetic. Results are checked either by value, through Hodnota, or by the stored
// fields and kind, through OcekavejPole, where the same value could be held in several ways. The
// text tests write with NaText or NaTextProSoubor and read with CreateText; both directions use
// the global imaginary symbol, so it must not change between writing and reading. The fixture
// restores the settings around each test.
TZlomek Z(int64_t c, int64_t n = 0, int64_t j = 1, int32_t typ = Vypocteny, bool zkracovat = true)
{
    TZlomek z = TZlomek::Create(zkracovat, c, n, j);
    z.Typ = typ;
    return z;
}

TKomplexniZlomek K(TZlomek re, TZlomek im) { return TKomplexniZlomek::CreateParts(re, im); }

void OcekavejHodnotu(const TKomplexniZlomek& z, long double re, long double im)
{
    // The comparison is exact, so an expected value must round as the computed one does: a third
    // is given as 1.0L / 3, not as a decimal.
    EXPECT_EQ(z.Re.Hodnota, re);
    EXPECT_EQ(z.Im.Hodnota, im);
}

using Komplex = NastaveniCisel;

TEST_F(Komplex, Constructors)
{
    const TKomplexniZlomek nula = TKomplexniZlomek::Create();
    OcekavejPole(nula.Re, {0, 0, 1, Cely});
    OcekavejPole(nula.Im, {0, 0, 1, Cely});
    OcekavejPole(TKomplexniZlomek::CreateInt(-3).Re, {-3, 0, 1, Cely});
    // Both ends of the int64_t range must pass unchanged. INT64_MIN has no positive counterpart
    // there, so taking its absolute value on the way would overflow.
    const TKomplexniZlomek dve = TKomplexniZlomek::CreateInts(INT64_MAX, INT64_MIN);
    OcekavejPole(dve.Re, {INT64_MAX, 0, 1, Cely});
    OcekavejPole(dve.Im, {INT64_MIN, 0, 1, Cely});
    // CreateParts adopts the parts as they are; a copy reduces them and keeps Hodnota and Typ.
    TKomplexniZlomek casti = K(Z(0, 2, 4, ZTextu, false), Z(0, 6, 8, Desetinny, false));
    OcekavejPole(casti.Re, {0, 2, 4, ZTextu});
    const TKomplexniZlomek kopie = TKomplexniZlomek::CreateCopy(casti);
    OcekavejPole(kopie.Re, {0, 1, 2, ZTextu});
    OcekavejPole(kopie.Im, {0, 3, 4, Desetinny});
    EXPECT_TRUE(kopie.Re.Zkracovat);
    // Source and target are the same object; the parts must still come out reduced, 6/8 as 3/4,
    // with the kind kept.
    casti.Prevezmi(casti);
    OcekavejPole(casti.Im, {0, 3, 4, Desetinny});
}

TEST_F(Komplex, TestsAndKind)
{
    EXPECT_TRUE(TKomplexniZlomek::CreateInt(1).JeJedna());
    // There is no tolerance: even 1e-30 in the imaginary part means that the value is not one.
    EXPECT_FALSE(K(Z(1), TZlomek::CreateReal(1e-30L)).JeJedna());
    EXPECT_TRUE(TKomplexniZlomek::Create().JeNula());
    EXPECT_FALSE(TKomplexniZlomek::CreateInts(0, 1).JeNula());
    EXPECT_FALSE(TKomplexniZlomek::CreateInts(1, 0).JeNula());
    // The parts differ in kind, and the real part's kind is the one reported.
    EXPECT_EQ(K(Z(1, 0, 1, Desetinny), Z(1, 0, 1, ZTextu)).DejTyp(), Desetinny);
}

TEST_F(Komplex, NastavTypRetypesExactPartsAndLeavesRealOnes)
{
    TKomplexniZlomek z = K(Z(1, 1, 2, ZTextu), Z(2));
    z.NastavTyp(Desetinny);
    EXPECT_EQ(z.Re.Typ, Desetinny);
    EXPECT_EQ(z.Im.Typ, Desetinny);
    // An exact real part and a real imaginary part: retyping the imaginary part exact would make
    // its fields 0, 0, 1 the value.
    TKomplexniZlomek r = K(Z(1), TZlomek::CreateReal(0.5L));
    // DejTyp gives the exact kind of the real part here, which must not be forced on the
    // real-valued imaginary part.
    r.NastavTyp(r.DejTyp());
    EXPECT_EQ(r.Im.Typ, Realny);
    EXPECT_EQ(r.Im.NaRealne(), 0.5L);
    r.NastavTyp(Realny);
    EXPECT_EQ(r.Re.Typ, Realny);
    EXPECT_EQ(r.Re.NaRealne(), 1);
}

TEST_F(Komplex, Arithmetic)
{
    TKomplexniZlomek a = TKomplexniZlomek::CreateInts(1, 2);
    TKomplexniZlomek b = TKomplexniZlomek::CreateInts(3, -1);
    OcekavejHodnotu(a.Plus(b), 4, 1);
    OcekavejHodnotu(a.Minus(b), -2, 3);
    TKomplexniZlomek p = a.Krat(b);
    OcekavejHodnotu(p, 5, 5);
    OcekavejHodnotu(p.Deleno(b), 1, 2);
    OcekavejHodnotu(a.Opacny(), -1, -2);
    OcekavejHodnotu(a.Krat(a), -3, 4);
    OcekavejHodnotu(a.Deleno(a), 1, 0);
    // (1/2 + i/3) / (2/3 - i/4) = (1/3 - 1/12 + i(2/9 + 1/8)) / (4/9 + 1/16) = (36 + 50i) / 73
    TKomplexniZlomek c = K(Z(0, 1, 2), Z(0, 1, 3));
    TKomplexniZlomek d = K(Z(0, 2, 3), Z(0, -1, 4));
    const TKomplexniZlomek q = c.Deleno(d);
    OcekavejPole(q.Re, {0, 36, 73, Vypocteny});
    OcekavejPole(q.Im, {0, 50, 73, Vypocteny});

    TKomplexniZlomek s = a;
    s.PlusSe(b);
    OcekavejHodnotu(s, 4, 1);
    // The operand is also the target: (4+i)² = 16 - 1 + 8i. If the new Re were stored before Im is
    // computed, Im would become 15·1 + 1·15 = 30 instead of 8.
    s.KratSe(s);
    OcekavejHodnotu(s, 15, 8);
}

TEST_F(Komplex, DivisionByZero)
{
    TKomplexniZlomek a = TKomplexniZlomek::CreateInts(1, 2);
    TKomplexniZlomek nula = TKomplexniZlomek::Create();
    EXPECT_EQ(Zprava<ENulovyJmenovatel>([&] { a.Deleno(nula); }), "Jmenovatel nesmí být 0!");
    // Parts made by CreateReal are divided as floating-point numbers, so a zero divisor of this
    // kind raises another message than the exact zero above.
    TKomplexniZlomek realnaNula = K(TZlomek::CreateReal(0), TZlomek::CreateReal(0));
    EXPECT_EQ(Zprava<Exception>([&] { a.Deleno(realnaNula); }), "Floating point division by zero");
}

TEST_F(Komplex, LeftOperandsDecideReductionAndKind)
{
    // Re of a product is pr.Minus(qs): with p made unreduced, 3/4 - 1/4 stays 8/16, and Im,
    // ps.Plus(qr), is reduced. Swapped operands would give -8/16 or a reduced Re.
    TKomplexniZlomek a = K(Z(0, 3, 4, Vypocteny, false), Z(0, 1, 4, Vypocteny, false));
    TKomplexniZlomek b = TKomplexniZlomek::CreateInts(1, 1);
    const TKomplexniZlomek p = a.Krat(b);
    // The difference is taken over the product of the denominators: (3·4 - 1·4) / (4·4) = 8/16.
    // The kind Cely comes from b, the right operand of the multiplications.
    OcekavejPole(p.Re, {0, 8, 16, Cely});
    OcekavejPole(p.Im, {1, 0, 1, Cely});
    // Quotient Im is qr.Minus(ps), divided by 2: (1/4 - 3/4) / 2. The divisor's inverse is of
    // kind 0, and the dividend's kind 2 is a left operand's, so it does not pass.
    const TKomplexniZlomek q = a.Deleno(b);
    OcekavejPole(q.Im, {0, -1, 4, Vypocteny});
    // The right operand's kinds 1 and 2 pass on, the left operand's do not.
    TKomplexniZlomek cteny = TKomplexniZlomek::CreateText("1+i2");
    TKomplexniZlomek cely = TKomplexniZlomek::CreateInts(1, 2);
    EXPECT_EQ(cely.Plus(cteny).Re.Typ, ZTextu);
    EXPECT_EQ(cteny.Plus(cely).Re.Typ, Cely);
    EXPECT_EQ(cteny.Minus(cely).Im.Typ, Cely);
    // Opacny works on a reduced copy, which also sets Zkracovat.
    const TKomplexniZlomek o = a.Opacny();
    OcekavejPole(o.Re, {0, -3, 4, Vypocteny});
    EXPECT_TRUE(o.Re.Zkracovat);
    OcekavejPole(K(Z(0, 2, 4, Desetinny, false), Z(0)).Opacny().Re, {0, -1, 2, Desetinny});
}

// ---- texts ---------------------------------------------------------------------------------

struct Zapis {
    TKomplexniZlomek z;
    const char* text;
};

// The settings fixture is a base here because the test switches the symbol to j, while the next
// table row expects i again.
class ZapisKomplexu : public NastaveniCisel, public ::testing::WithParamInterface<Zapis> {};

TEST_P(ZapisKomplexu, NaTextByTheTable)
{
    EXPECT_EQ(GetParam().z.NaText(), GetParam().text);
    // the same layout with another symbol
    ImaginarniZnak = 'j';
    // Replacing characters is enough, since in these texts the letter i occurs only as the symbol.
    std::string s = GetParam().text;
    for (char& c : s)
        if (c == 'i')
            c = 'j';
    EXPECT_EQ(GetParam().z.NaText(), s);
}

// The minus goes before the symbol for whole numbers, simple fractions and decimals (3-i2, 3-i1/2,
// -i2,5). A mixed number keeps it inside the parentheses, 3+i(-2-1/2), and a part of real kind
// after the symbol, 3+i-0,5. An imaginary 1 or -1 is written without its digit, and a zero
// imaginary part is left out.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZapisKomplexu,
    ::testing::Values(Zapis{K(Z(3), Z(0)), "3"}, Zapis{K(Z(0), Z(0)), "0"}, Zapis{K(Z(0), Z(1)), "i"},
                      Zapis{K(Z(0), Z(-1)), "-i"}, Zapis{K(Z(0), Z(2)), "i2"}, Zapis{K(Z(0), Z(-2)), "-i2"},
                      Zapis{K(Z(0), Z(2, 1, 2)), "i(2+1/2)"}, Zapis{K(Z(0), Z(-2, -1, 2)), "i(-2-1/2)"},
                      Zapis{K(Z(3), Z(2)), "3+i2"}, Zapis{K(Z(3), Z(-2)), "3-i2"}, Zapis{K(Z(3), Z(1)), "3+i"},
                      Zapis{K(Z(3), Z(-1)), "3-i"}, Zapis{K(Z(3), Z(0, -1, 2)), "3-i1/2"},
                      Zapis{K(Z(0, 1, 2), Z(2, 1, 2)), "1/2+i(2+1/2)"}, Zapis{K(Z(3), Z(-2, -1, 2)), "3+i(-2-1/2)"},
                      Zapis{K(Z(0, -1, 2), Z(0, -1, 3)), "-1/2-i1/3"}, Zapis{K(Z(3), Z(2, 1, 2, Desetinny)), "3+i2,5"},
                      Zapis{K(Z(0), Z(-2, -1, 2, Desetinny)), "-i2,5"},
                      Zapis{K(Z(3), TZlomek::CreateReal(-0.5L)), "3+i-0,5"},
                      Zapis{K(TZlomek::CreateReal(1e20L), TZlomek::CreateReal(1)), "1E20+i"}),
    [](const auto& i) { return NazevRadku(i.index, i.param.text); });

TEST_F(Komplex, NaTextWithoutWholePartAndForTheFile)
{
    OddelitCelouCast = false;
    // The parentheses remain although 5/2 is written as one fraction: the fields still hold 2 and
    // 1/2.
    EXPECT_EQ(K(Z(0), Z(2, 1, 2)).NaText(), "i(5/2)");
    EXPECT_EQ(K(Z(-1, -1, 3), Z(2, 1, 2)).NaText(), "-4/3+i(5/2)");
    EXPECT_EQ(K(Z(3), Z(2, 1, 2)).NaTextProSoubor(), "3+i(2,5)"); // mixed by the fields, written decimal
    // A third is cut to 15 decimals, so the file form does not keep every fraction exactly.
    EXPECT_EQ(K(Z(0, 1, 3), Z(0, -1, 4)).NaTextProSoubor(), "0,333333333333333-i0,25");
    OddelitCelouCast = true;
    // Same text as with the setting off: the file form does not follow OddelitCelouCast.
    EXPECT_EQ(K(Z(3), Z(2, 1, 2)).NaTextProSoubor(), "3+i(2,5)");
}

struct Cteni {
    const char* text;
    long double re, im;
};

class CteniKomplexu : public NastaveniCisel, public ::testing::WithParamInterface<Cteni> {};

TEST_P(CteniKomplexu, ReadsBothParts)
{
    OcekavejHodnotu(TKomplexniZlomek::CreateText(GetParam().text), GetParam().re, GetParam().im);
}

// One space on either side of the sign is accepted, and so is a missing closing parenthesis. A
// minus before the symbol negates whatever follows it, so -i-2 has two minuses and gives +2. An
// empty text reads as zero.
INSTANTIATE_TEST_SUITE_P(Tabulka, CteniKomplexu,
                         ::testing::Values(Cteni{"", 0, 0}, Cteni{"i", 0, 1}, Cteni{"-i", 0, -1}, Cteni{"i5", 0, 5},
                                           Cteni{"-i5", 0, -5}, Cteni{"i(2+1/2)", 0, 2.5L},
                                           Cteni{"-i(1/2)", 0, -0.5L}, Cteni{"i(-2-1/2)", 0, -2.5L},
                                           Cteni{"3+i", 3, 1}, Cteni{"3-i", 3, -1}, Cteni{"3 + i2", 3, 2},
                                           Cteni{"3 +i2", 3, 2}, Cteni{"3+ i2", 3, 2}, Cteni{"3-i(2+1/2)", 3, -2.5L},
                                           Cteni{"3+i(1/2", 3, 0.5L}, Cteni{"1/2+i(2+1/2)", 0.5L, 2.5L},
                                           Cteni{"-1/2-i1/3", -0.5L, -1.0L / 3}, Cteni{"3,5-i0,25", 3.5L, -0.25L},
                                           Cteni{"3+i-0,5", 3, -0.5L}, Cteni{"2 1/2", 2.5L, 0},
                                           Cteni{"1E20+i", 1e20L, 1}, Cteni{"-i-2", 0, 2}),
                         [](const auto& i) { return NazevRadku(i.index, i.param.text); });

TEST_F(Komplex, ReadKinds)
{
    // An empty text gives zero of kind ZTextu, whereas Create gives zero of kind Cely.
    const TKomplexniZlomek nula = TKomplexniZlomek::CreateText("");
    EXPECT_EQ(nula.Re.Typ, ZTextu);
    EXPECT_EQ(nula.Im.Typ, ZTextu);
    const TKomplexniZlomek i = TKomplexniZlomek::CreateText("3+i");
    EXPECT_EQ(i.Re.Typ, ZTextu);
    // A bare symbol has no digits after it; its implied 1 gets the kind Cely, not ZTextu.
    EXPECT_EQ(i.Im.Typ, Cely);
    EXPECT_EQ(TKomplexniZlomek::CreateText("3+i2,5").Im.Typ, Desetinny);
    EXPECT_EQ(TKomplexniZlomek::CreateText("-i(2,5)").Im.Typ, Desetinny);
}

TEST_F(Komplex, ReadErrors)
{
    // Several of these are one step away from an accepted text: two spaces after the sign instead
    // of one, the number before the symbol instead of after it, or a capital I.
    for (const char* text : {"3+i 2", "3+2i", "2i", "3+I2", "3+j2", "i2i", "3+i(2))", "3++i2", "3+  i2"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Zprava<ESpatnyFormat>([&] { TKomplexniZlomek::CreateText(text); }), "Špatný formát čísla!");
    }
    // a part that the fraction reader refuses raises that reader's error
    EXPECT_EQ(Zprava<Exception>([] { TKomplexniZlomek::CreateText("1/0+i"); }), "Chyba: Jmenovatel nesmí být 0!");
    // Twenty digits exceed int64_t, whose largest value has nineteen, and the fixture has
    // PresneBezOmezeni switched off.
    EXPECT_EQ(Zprava<Exception>([] { TKomplexniZlomek::CreateText("i99999999999999999999"); }),
              "'99999999999999999999' is not a valid integer value");
}

TEST_F(Komplex, ReadsWithTheCurrentSymbol)
{
    ImaginarniZnak = 'j';
    OcekavejHodnotu(TKomplexniZlomek::CreateText("3+j2"), 3, 2);
    EXPECT_THROW(TKomplexniZlomek::CreateText("3+i2"), ESpatnyFormat);
    // Changing the symbol back within one test shows that reading follows the current setting and
    // keeps nothing from the earlier reads with j.
    ImaginarniZnak = 'i';
    OcekavejHodnotu(TKomplexniZlomek::CreateText("3+i2"), 3, 2);
    EXPECT_THROW(TKomplexniZlomek::CreateText("3+j2"), ESpatnyFormat);
}

// Whatever the stored symbol is, it is a literal in the patterns: what is written reads back.
TEST_F(Komplex, SymbolsWithAMeaningInPatternsAreTakenLiterally)
{
    const TKomplexniZlomek hodnoty[] = {K(Z(3), Z(2)), K(Z(-3), Z(-1)), K(Z(0), Z(-2, -1, 2)), K(Z(0, 1, 2), Z(7))};
    // Apart from the plain letter x, these characters have a special meaning in regular
    // expressions. Digits, signs, the comma, the slash and parentheses are absent, as they belong
    // to the notation of the numbers themselves.
    for (const char c : {'.', '*', '\\', ']', '^', '[', '$', '|', '?', '{', 'x'}) {
        ImaginarniZnak = c;
        for (const TKomplexniZlomek& z : hodnoty) {
            const std::string text = z.NaText();
            SCOPED_TRACE(text);
            const TKomplexniZlomek precteno = TKomplexniZlomek::CreateText(text);
            EXPECT_EQ(precteno.Re.Hodnota, z.Re.Hodnota);
            EXPECT_EQ(precteno.Im.Hodnota, z.Im.Hodnota);
        }
    }
    ImaginarniZnak = '.';
    EXPECT_THROW(TKomplexniZlomek::CreateText("3+x2"), ESpatnyFormat); // "." is no wildcard
}

TEST_F(Komplex, EveryExactTextReadsBack)
{
    // INT64_MIN + 1 is the lowest value whose absolute value still fits int64_t. Written as a
    // single fraction, 4000000000000000000 + 1/3 would need the numerator 12000000000000000001,
    // beyond int64_t, and its fields must come back even with OddelitCelouCast off.
    const TZlomek casti[] = {Z(0),  Z(1),         Z(-1),         Z(2),          Z(-2),
                             Z(0, 1, 2), Z(0, -1, 2), Z(2, 1, 2), Z(-2, -1, 2), Z(-123456789, -1, 9999999967),
                             Z(INT64_MIN + 1), Z(4000000000000000000, 1, 3)};
    for (const char c : {'i', 'j'}) {
        ImaginarniZnak = c;
        for (const bool oddelit : {true, false}) {
            OddelitCelouCast = oddelit;
            for (const TZlomek& re : casti)
                for (const TZlomek& im : casti) {
                    const TKomplexniZlomek z = K(re, im);
                    const std::string text = z.NaText();
                    SCOPED_TRACE(text);
                    const TKomplexniZlomek p = TKomplexniZlomek::CreateText(text);
                    // Fields are compared because a rounded real could not tell a third from
                    // nearby fractions next to 4·10^18. Typ is left out: the originals are
                    // Vypocteny, while reading assigns kinds of its own.
                    EXPECT_EQ(p.Re.Cela, re.Cela);
                    EXPECT_EQ(p.Re.Citatel, re.Citatel);
                    EXPECT_EQ(p.Re.Jmenovatel, re.Jmenovatel);
                    EXPECT_EQ(p.Im.Cela, im.Cela);
                    EXPECT_EQ(p.Im.Citatel, im.Citatel);
                    EXPECT_EQ(p.Im.Jmenovatel, im.Jmenovatel);
                }
        }
    }
}

TEST_F(Komplex, FileTextsReadBack)
{
    const TKomplexniZlomek hodnoty[] = {K(Z(3), Z(2, 1, 2)), K(Z(0, 1, 3), Z(0, -1, 4)),
                                        K(TZlomek::CreateReal(-2e20L), TZlomek::CreateReal(1e-5L)),
                                        K(TZlomek::CreateReal(1.5e300L), TZlomek::CreateReal(-1))};
    for (const TKomplexniZlomek& z : hodnoty) {
        const std::string text = z.NaTextProSoubor();
        SCOPED_TRACE(text);
        const TKomplexniZlomek p = TKomplexniZlomek::CreateText(text);
        // The ratio keeps the tolerance relative, which 1.5e300 needs; for a zero real part the
        // divisor becomes 1 and the expected result 0.
        EXPECT_NEAR(static_cast<double>(p.Re.NaRealne() / (z.Re.NaRealne() == 0 ? 1 : z.Re.NaRealne())),
                    z.Re.NaRealne() == 0 ? 0 : 1, 1e-9);
        // The tolerance scales with the value, so for 1e-5 it is 1e-14; a zero imaginary part
        // would have to match exactly.
        EXPECT_NEAR(static_cast<double>(p.Im.NaRealne() - z.Im.NaRealne()), 0, 1e-9 * std::fabs(z.Im.NaRealne()));
    }
}

} // namespace
} // namespace velorin::testy
