// Eliminations with values kept exact beyond the 64-bit fields: every result of an exact matrix is exact and
// agrees with a second computation.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <typeinfo>
#include <utility>

#include "matrix/NastaveniVypoctu.h"
#include "matrix/KontrolaTvaru.h"
#include "matrix/Postup.h"
#include "matrix/PresneFlint.h"
#include "matrix/Reseni.h"
#include "matrix/Vlakna.h"
#include "matrix/uVelorin.h"
#include "numbers/Uklid.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {
namespace {

// The settings of every computation below: values kept exact.
constexpr TNastaveniVypoctu kPresne{.PresneBezOmezeni = true};

enum class Druh { Cela, Zlomky, Komplexni, KomplexniCela };

struct Pripad {
    const char* nazev;
    Druh druh;
    int32_t n;
};

const Pripad kPripady[] = {
    {"Whole4", Druh::Cela, 4},          {"Whole12", Druh::Cela, 12},
    {"Fractions7", Druh::Zlomky, 7},    {"Fractions12", Druh::Zlomky, 12},
    // Past the order from which the inverse is lifted p-adically.
    {"Whole40", Druh::Cela, 40},        {"Fractions33", Druh::Zlomky, 33},
    {"Complex6", Druh::Komplexni, 6},   {"Complex12", Druh::Komplexni, 12},
    {"ComplexWhole8", Druh::KomplexniCela, 8}, {"ComplexWhole1", Druh::KomplexniCela, 1},
    {"ComplexWhole2", Druh::KomplexniCela, 2}, {"Complex1", Druh::Komplexni, 1}, {"Complex2", Druh::Komplexni, 2},
};

TZlomek NahodnaCast(std::mt19937& nahoda, Druh druh)
{
    std::uniform_int_distribution<int64_t> cislo(-99, 99), jmenovatel(1, 97);
    if (druh == Druh::Cela || druh == Druh::KomplexniCela)
        return TZlomek::CreateInt(true, cislo(nahoda));
    return TZlomek::Create(true, 0, cislo(nahoda), jmenovatel(nahoda));
}

TVelorin Nahodna(int32_t radku, int32_t sloupcu, Druh druh, uint32_t seminko)
{
    std::mt19937 nahoda(seminko);
    TVelorin M = TVelorin::Create(radku, sloupcu, "A");
    for (TRadekVelorin& radek : M.Prvky)
        for (TKomplexniZlomek& cell : radek)
            cell = TKomplexniZlomek::CreateParts(NahodnaCast(nahoda, druh),
                                                 druh == Druh::Komplexni       ? NahodnaCast(nahoda, Druh::Zlomky)
                                                 : druh == Druh::KomplexniCela ? NahodnaCast(nahoda, Druh::Cela)
                                                                               : TZlomek::CreateInt(true, 0));
    return M;
}

::testing::AssertionResult BezRealnych(const TVelorin& M)
{
    if (M.Nepresna)
        return ::testing::AssertionFailure() << "marked inexact";
    for (const TRadekVelorin& radek : M.Prvky)
        for (const TKomplexniZlomek& cell : radek)
            if (cell.Re.Typ == TypZlomku::Realny || cell.Im.Typ == TypZlomku::Realny)
                return ::testing::AssertionFailure() << "a real: " << cell.NaText();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult JeJednotkova(const TVelorin& M)
{
    for (int32_t r = 0; r < M.PocetRadku; ++r)
        for (int32_t c = 0; c < M.PocetSloupcu; ++c) {
            const TKomplexniZlomek& cell = M.Prvky[r][c];
            if (r == c ? !cell.JeJedna() : !cell.JeNula())
                return ::testing::AssertionFailure() << "cell " << r << "," << c << " is " << cell.NaText();
        }
    return ::testing::AssertionSuccess();
}

bool Stejne(TKomplexniZlomek a, TKomplexniZlomek b)
{
    const TKomplexniZlomek rozdil = a.Minus(b);
    return rozdil.JeNula() && !rozdil.Re.Velky && !rozdil.Im.Velky;
}

class BezOmezeni : public ::testing::TestWithParam<Pripad> {
protected:
    // The products and differences that check the results are the number unit's: they keep big values too.
    const TBehSNastavenim cisla_{kPresne};
};

TEST_P(BezOmezeni, InverseTimesMatrixIsTheIdentity)
{
    const Pripad& p = GetParam();
    const TVelorin A = Nahodna(p.n, p.n, p.druh, 11);
    const TVelorin X = Inverzni(A, {}, nullptr, kPresne);
    EXPECT_TRUE(BezRealnych(X));
    EXPECT_TRUE(JeJednotkova(Vynasob(A, X)));
    EXPECT_TRUE(JeJednotkova(Vynasob(X, A)));
}

TEST_P(BezOmezeni, DeterminantIsMultiplicativeAndRankIsTrue)
{
    const Pripad& p = GetParam();
    const TVelorin A = Nahodna(p.n, p.n, p.druh, 21), B = Nahodna(p.n, p.n, p.druh, 22);
    TKomplexniZlomek dA, dB, dAB;
    int32_t hA = 0, hB = 0, hAB = 0;
    DeterminantAHodnost(A, dA, hA, nullptr, kPresne);
    DeterminantAHodnost(B, dB, hB, nullptr, kPresne);
    DeterminantAHodnost(Vynasob(A, B), dAB, hAB, nullptr, kPresne);
    EXPECT_EQ(hA, p.n);
    EXPECT_EQ(hAB, p.n);
    EXPECT_TRUE(Stejne(dAB, dA.Krat(dB))) << dAB.NaText() << " vs " << dA.NaText() << " · " << dB.NaText();
    EXPECT_NE(dAB.Re.Typ, TypZlomku::Realny);
    // det(A⁻¹) = 1 / det(A)
    TKomplexniZlomek dX;
    int32_t hX = 0;
    DeterminantAHodnost(Inverzni(A, {}, nullptr, kPresne), dX, hX, nullptr, kPresne);
    EXPECT_TRUE(Stejne(dX.Krat(dA), TKomplexniZlomek::CreateInt(1)));
    // A product through a narrower matrix has that width as its rank, and a zero determinant.
    const int32_t k = p.n / 2;
    TKomplexniZlomek d;
    int32_t h = 0;
    DeterminantAHodnost(Vynasob(Nahodna(p.n, k, p.druh, 23), Nahodna(k, p.n + 1, p.druh, 24)), d, h, nullptr, kPresne);
    EXPECT_EQ(h, k);
    const TVelorin singularni = Vynasob(Nahodna(p.n, k, p.druh, 25), Nahodna(k, p.n, p.druh, 26));
    DeterminantAHodnost(singularni, d, h, nullptr, kPresne);
    EXPECT_EQ(h, k);
    EXPECT_TRUE(d.JeNula());
    EXPECT_THROW(Inverzni(singularni, {}, nullptr, kPresne), ENelze);
}

TEST_P(BezOmezeni, IdentityFormSolvesTheSystem)
{
    const Pripad& p = GetParam();
    TVelorin S = Nahodna(p.n, p.n + 1, p.druh, 31);
    S.NastavSoustavu(true);
    TVelorin R = HorniTrojuhelnikova(S, true, false, false, {}, nullptr, kPresne);
    R = DolniTrojuhelnikova(R, false, false, false, {}, nullptr, kPresne);
    EXPECT_TRUE(BezRealnych(R));
    ASSERT_EQ(R.PocetRadku, p.n);
    EXPECT_TRUE(JeJednotkova(R.Vyrizni(0, 0, p.n, p.n)));
    // Substituted into the system, the solution gives its right-hand side.
    const TVelorin x = R.Vyrizni(p.n, 0, 1, p.n);
    const TVelorin Ax = Vynasob(S.Vyrizni(0, 0, p.n, p.n), x);
    for (int32_t r = 0; r < p.n; ++r)
        EXPECT_TRUE(Stejne(Ax.Prvky[r][0], S.Prvky[r][p.n])) << r;
    // The solution set says the same.
    const TReseni reseni = ResitSoustavu(S, {}, nullptr, kPresne);
    EXPECT_EQ(reseni.Druh, TDruhReseni::Jedine);
    EXPECT_FALSE(reseni.Nepresna);
    for (int32_t r = 0; r < p.n; ++r)
        EXPECT_TRUE(Stejne(reseni.Partikularni.Prvky[r][0], x.Prvky[r][0])) << r;
}

INSTANTIATE_TEST_SUITE_P(Tabulka, BezOmezeni, ::testing::ValuesIn(kPripady),
                         [](const auto& info) { return std::string(info.param.nazev); });

// The same cells, fields and kinds, as the elimination on the cells gives (which runs where a log is asked for).
::testing::AssertionResult StejneBunky(const TVelorin& a, const TVelorin& b)
{
    if (a.PocetRadku != b.PocetRadku || a.PocetSloupcu != b.PocetSloupcu || a.Nepresna != b.Nepresna
        || a.ZmenaZnamenka != b.ZmenaZnamenka)
        return ::testing::AssertionFailure() << "shape or marks differ";
    for (int32_t r = 0; r < a.PocetRadku; ++r)
        for (int32_t c = 0; c < a.PocetSloupcu; ++c) {
            const TKomplexniZlomek &x = a.Prvky[r][c], &y = b.Prvky[r][c];
            if (x.NaText() != y.NaText() || x.Re.Typ != y.Re.Typ || x.Im.Typ != y.Im.Typ || x.Re.Velky != y.Re.Velky
                || (!x.Re.Velky && (x.Re.Cela != y.Re.Cela || x.Re.Citatel != y.Re.Citatel || x.Re.Jmenovatel != y.Re.Jmenovatel)))
                return ::testing::AssertionFailure() << "cell " << r << "," << c << ": " << x.NaText() << " kind "
                                                     << x.Re.Typ << "/" << x.Im.Typ << " vs " << y.NaText() << " kind "
                                                     << y.Re.Typ << "/" << y.Im.Typ;
        }
    return ::testing::AssertionSuccess();
}

TEST_P(BezOmezeni, FastPathsGiveWhatTheCellsGive)
{
    const Pripad& p = GetParam();
    TPostup log;
    const TVelorin A = Nahodna(p.n, p.n, p.druh, 41);
    EXPECT_TRUE(StejneBunky(Inverzni(A, {}, nullptr, kPresne), Inverzni(A, {}, &log, kPresne)));
    TVelorin S = Nahodna(p.n, p.n + 2, p.druh, 42);
    const TVelorin U = HorniTrojuhelnikova(S, true, false, false, {}, nullptr, kPresne);
    EXPECT_TRUE(StejneBunky(U, HorniTrojuhelnikova(S, true, false, false, {}, &log, kPresne)));
    EXPECT_TRUE(StejneBunky(DolniTrojuhelnikova(U, false, false, false, {}, nullptr, kPresne),
                            DolniTrojuhelnikova(U, false, false, false, {}, &log, kPresne)));
    TVelorin R;
    ASSERT_TRUE(PresnyJednotkovyTvar(S, kPresne, R));
    EXPECT_TRUE(StejneBunky(R, DolniTrojuhelnikova(HorniTrojuhelnikova(S, true, false, false, {}, &log, kPresne), false,
                                                   false, false, {}, &log, kPresne)));
    // The fast paths apply (else the comparisons would compare the cells with themselves).
    TVelorin X;
    TKomplexniZlomek d;
    int32_t h = 0;
    EXPECT_TRUE(PresnaInverzni(A, kPresne, X));
    EXPECT_TRUE(PresnaHorni(S, true, false, kPresne, X));
    EXPECT_TRUE(PresnaDolni(U, false, false, kPresne, X));
    EXPECT_EQ(PresnyDeterminantAHodnost(A, kPresne, d, h), p.n > 1 || p.druh == Druh::Cela || p.druh == Druh::Zlomky);

    // The determinant and rank of a regular and of a singular matrix; a singular one has no inverse.
    const int32_t k = p.n / 2;
    const TVelorin singularni = Vynasob(Nahodna(p.n, k, p.druh, 43), Nahodna(k, p.n, p.druh, 44));
    for (const TVelorin& M : {A, singularni}) {
        TKomplexniZlomek d1, d2;
        int32_t h1 = 0, h2 = 0;
        DeterminantAHodnost(M, d1, h1, nullptr, kPresne);
        DeterminantAHodnost(M, d2, h2, &log, kPresne);
        EXPECT_EQ(h1, h2);
        EXPECT_EQ(d1.NaText(), d2.NaText());
        EXPECT_EQ(d1.Re.Typ, d2.Re.Typ);
        if (p.druh == Druh::Komplexni || p.druh == Druh::KomplexniCela) {
            EXPECT_EQ(d1.Im.Typ, d2.Im.Typ);
        }
    }
    EXPECT_FALSE(PresnyJednotkovyTvar(singularni, kPresne, R)) << "a singular square part has no identity form";
    EXPECT_THROW(Inverzni(singularni, {}, nullptr, kPresne), ENelze);
    EXPECT_THROW(Inverzni(singularni, {}, &log, kPresne), ENelze);

    // The solution set and the null space: unique, two-parameter (a singular system whose right-hand side
    // is in its range, and a wide one) and none (which falls back to the cells, for the contradicting
    // equation is the elimination's to name).
    TVelorin prava = Vynasob(singularni, Nahodna(p.n, 1, p.druh, 45));
    TVelorin resitelna = singularni;
    resitelna.PridejSloupce(1);
    for (int32_t r = 0; r < p.n; ++r)
        resitelna.Prvky[r][p.n] = prava.Prvky[r][0];
    TVelorin sporna = resitelna;
    sporna.Prvky[p.n - 1][p.n] = sporna.Prvky[p.n - 1][p.n].Plus(TKomplexniZlomek::CreateInt(1));
    for (const TVelorin& soustava : {Nahodna(p.n, p.n + 1, p.druh, 46), resitelna, Nahodna(k, p.n + 1, p.druh, 47), sporna}) {
        const TReseni v = ResitSoustavu(soustava, {}, nullptr, kPresne), w = ResitSoustavu(soustava, {}, &log, kPresne);
        EXPECT_EQ(v.Druh, w.Druh);
        EXPECT_EQ(v.HodnostA, w.HodnostA);
        EXPECT_EQ(v.HodnostRozsirene, w.HodnostRozsirene);
        EXPECT_EQ(v.Rozpor, w.Rozpor);
        EXPECT_EQ(v.Volne, w.Volne);
        EXPECT_TRUE(StejneBunky(v.Partikularni, w.Partikularni));
        EXPECT_TRUE(StejneBunky(v.Baze, w.Baze));
        EXPECT_TRUE(StejneBunky(Jadro(soustava, {}, nullptr, kPresne), Jadro(soustava, {}, &log, kPresne)));
    }
}

// A copy gives a cell's parts its real part's kind: a big imaginary part beside a real one becomes the real
// of its value, fields and all, and not a real that still claims a big form.
TEST(BezOmezeniKopie, ARealPartMakesABigImaginaryPartReal)
{
    const TBehSNastavenim cisla(kPresne);
    TVelorin M = TVelorin::Create(1, 1, "M");
    const TZlomek velka = TZlomek::CreateText("123456789012345678901/7", true);
    M.Prvky[0][0] = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(1.5L), velka);
    const TKomplexniZlomek c = TVelorin::CreateCopy(M, "K").Prvky[0][0];
    EXPECT_FALSE(c.Im.Velky);
    EXPECT_EQ(c.Im.Typ, TypZlomku::Realny);
    EXPECT_EQ(c.Im.Hodnota, velka.Hodnota);
    EXPECT_TRUE(c.Im.DodrzujeInvariant());
}

// A result whose digits could not fit in memory is refused before it is computed. (The cells share one big
// value, so the matrix itself is small.)
TEST(BezOmezeniPamet, AnInverseTooLargeForMemoryIsRefused)
{
    const TBehSNastavenim cisla(kPresne);
    const TKomplexniZlomek velka = TKomplexniZlomek::CreateText("1" + std::string(100000, '7'));
    TVelorin A = TVelorin::Create(400, 400, "A");
    for (TRadekVelorin& radek : A.Prvky)
        for (TKomplexniZlomek& cell : radek)
            cell = velka;
    try {
        Inverzni(A, {}, nullptr, kPresne);
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Číslo této velikosti se nevejde do paměti počítače");
    }
}

// A complex matrix runs on the cells, and there a sum or product whose digits would not fit is refused in
// the middle of a step. That says nothing about the matrix: each elimination passes the refusal on as
// itself, never as "cannot" ("neexistuje", a partial result, a rank and determinant of 0).
TEST(BezOmezeniPamet, ARefusalInsideTheCellsIsNoAnswerAboutTheMatrix)
{
    const TBehSNastavenim cisla(kPresne);
    TVelorin A = Nahodna(4, 4, Druh::Komplexni, 7);
    for (int32_t i = 0; i < 4; ++i)
        A.Prvky[i][i] = A.Prvky[i][i].Plus(TKomplexniZlomek::CreateText("1" + std::string(40, '0')));
    const double mez = vnitrni::MezBitu;
    vnitrni::MezBitu = 600;  // room for the cells, not for what the steps make of them
    const std::pair<const char*, std::function<void()>> kPripady[] = {
        {"inverse", [&] { Inverzni(A, {}, nullptr, kPresne); }},
        {"upper form", [&] { HorniTrojuhelnikova(A, false, false, false, {}, nullptr, kPresne); }},
        {"partial upper form", [&] { HorniTrojuhelnikova(A, true, false, true, {}, nullptr, kPresne); }},
        {"partial lower form", [&] { DolniTrojuhelnikova(A, false, true, true, {}, nullptr, kPresne); }},
        {"rank and determinant", [&] {
             TKomplexniZlomek D;
             int32_t h = 0;
             DeterminantAHodnost(A, D, h, nullptr, kPresne);
         }},
    };
    for (const auto& [nazev, vypocet] : kPripady) {
        SCOPED_TRACE(nazev);
        try {
            vypocet();
            ADD_FAILURE() << "no refusal";
        } catch (const EPametCisla& e) {
            EXPECT_STREQ(e.what(), "Číslo této velikosti se nevejde do paměti počítače");
        } catch (const std::exception& e) {
            ADD_FAILURE() << typeid(e).name() << ": " << e.what();
        }
    }
    // With room for its numbers the same matrix is invertible.
    vnitrni::MezBitu = mez;
    EXPECT_TRUE(BezRealnych(Vynasob(A, Inverzni(A, {}, nullptr, kPresne))));
}

// A computation runs in the mode of the settings it is given, whatever the number unit's switch says around
// it, and leaves that switch as it found it: given values kept exact while the switch is off, each gives no
// real; given every option off while the switch is on, each leaves the fractions.
TEST(BezOmezeniNastaveni, TheSettingsPassedInDecideTheMode)
{
    const TVelorin A = Nahodna(12, 12, Druh::Zlomky, 11), S = Nahodna(12, 13, Druh::Zlomky, 12);
    using N = const TNastaveniVypoctu&;
    const auto jakoMatice = [](const TKomplexniZlomek& c) {
        TVelorin M = TVelorin::Create(1, 1, "");
        M.Prvky[0][0] = c;
        return M;
    };
    const std::pair<const char*, std::function<TVelorin(N)>> kVypocty[] = {
        {"inverse", [&](N n) { return Inverzni(A, {}, nullptr, n); }},
        {"upper form with ones", [&](N n) { return HorniTrojuhelnikova(S, true, false, false, {}, nullptr, n); }},
        {"upper form on the cells", [&](N n) { return HorniTrojuhelnikova(A, false, false, false, {}, nullptr, n); }},
        {"logged upper form", [&](N n) {
             TPostup log;
             return HorniTrojuhelnikova(S, true, false, false, {}, &log, n);
         }},
        {"lower form", [&](N n) { return DolniTrojuhelnikova(A, false, false, false, {}, nullptr, n); }},
        {"identity form", [&](N n) { return JednotkovyTvar(S, {}, nullptr, n); }},
        {"determinant", [&](N n) {
             TKomplexniZlomek D;
             int32_t h = 0;
             DeterminantAHodnost(A, D, h, nullptr, n);
             return jakoMatice(D);
         }},
        {"solution set", [&](N n) { return ResitSoustavu(S, {}, nullptr, n).Partikularni; }},
        {"null space", [&](N n) { return Jadro(S, {}, nullptr, n); }},
        {"reduced form", [&](N n) { return RedukovanyTvar(S, n); }},
        {"form check", [&](N n) {
             TVelorin M = TVelorin::Create(0, 0, "");
             M.Nepresna = ZkontrolujTvar(S, S, n).Nepresna;
             return M;
         }},
    };
    for (const auto& [nazev, vypocet] : kVypocty) {
        SCOPED_TRACE(nazev);
        {
            const TBehSNastavenim vypnuto(TNastaveniVypoctu{});
            EXPECT_TRUE(BezRealnych(vypocet(kPresne)));
            EXPECT_FALSE(PresneBezOmezeni);
        }
        {
            const TBehSNastavenim zapnuto(kPresne);
            EXPECT_FALSE(BezRealnych(vypocet(TNastaveniVypoctu{})));
            EXPECT_TRUE(PresneBezOmezeni);
        }
    }
    // The exact routines ask the settings, not the switch.
    TVelorin X;
    {
        const TBehSNastavenim vypnuto(TNastaveniVypoctu{});
        EXPECT_TRUE(PresnaInverzni(A, kPresne, X));
    }
    const TBehSNastavenim zapnuto(kPresne);
    EXPECT_FALSE(PresnaInverzni(A, TNastaveniVypoctu{}, X));
}

size_t VelkychCasti(const TKomplexniZlomek& c) { return size_t{c.Re.Velky} + size_t{c.Im.Velky}; }

// A logged run on the cells frees the values it made on the way: what it leaves in the store is held by its
// result or its log, and each form still replays from its log to its result.
TEST(BezOmezeniSber, ALoggedRunKeepsOnlyWhatItsResultAndLogHold)
{
    const TBehSNastavenim cisla(kPresne);
    for (const Druh druh : {Druh::Cela, Druh::Zlomky, Druh::Komplexni}) {
        const TVelorin S = Nahodna(16, 17, druh, 52);
        for (const bool horni : {true, false}) {
            const TVelorin zdroj = horni ? S : HorniTrojuhelnikova(S, true, false, false, {}, nullptr, kPresne);
            const size_t pred = PocetVelkychHodnot();
            TPostup log;
            const TVelorin R = horni ? HorniTrojuhelnikova(zdroj, true, false, false, {}, &log, kPresne)
                                     : DolniTrojuhelnikova(zdroj, false, false, false, {}, &log, kPresne);
            size_t drzenych = 0;
            for (const TRadekVelorin& radek : R.Prvky)
                for (const TKomplexniZlomek& c : radek)
                    drzenych += VelkychCasti(c);
            for (const TKrok& k : log)
                drzenych += VelkychCasti(k.K);
            EXPECT_GT(drzenych, 0u);
            EXPECT_LE(PocetVelkychHodnot() - pred, drzenych) << (horni ? "upper" : "lower");
            EXPECT_TRUE(StejneBunky(Prehraj(zdroj, log, log.size()), R));
        }
    }
}

// What the progress lets happen between the steps (the events of other windows) is not the run's: a big value
// made there outlives the run's freeing of what it made.
TEST(BezOmezeniSber, ValuesMadeByTheProgressAreNotTheRuns)
{
    const TBehSNastavenim cisla(kPresne);
    const TVelorin S = Nahodna(12, 13, Druh::Zlomky, 7);
    TRadekVelorin drzene;
    const Prubeh prubeh = [&](int) { drzene.push_back(TKomplexniZlomek::CreateText("1" + std::string(40, '3') + "/7")); };
    TPostup log;
    const TVelorin R = HorniTrojuhelnikova(S, true, false, false, prubeh, &log, kPresne);
    ASSERT_FALSE(drzene.empty());
    for (const TKomplexniZlomek& c : drzene)
        EXPECT_EQ(c.NaText(), TKomplexniZlomek::CreateText("1" + std::string(40, '3') + "/7").NaText());
}

// The reason for the setting: without it, such a matrix leaves the fractions.
TEST(BezOmezeniVypnuto, ALargeInverseFallsBackToReals)
{
    const TVelorin X = Inverzni(Nahodna(12, 12, Druh::Zlomky, 11));
    EXPECT_FALSE(BezRealnych(X));
}

// The inverse of a large matrix is put together from residues on the threads: the same cells on any count.
TEST(BezOmezeniVlakna, LargeInverseIsTheSameOnAnyThreadCount)
{
    const TBehSNastavenim cisla{kPresne};
    const int puvodni = PocetVlaken();
    const TVelorin A = Nahodna(36, 36, Druh::Zlomky, 43);
    NastavPocetVlaken(1);
    const TVelorin X1 = Inverzni(A, {}, nullptr, kPresne);
    for (const int vlaken : {2, 4, 8}) {
        NastavPocetVlaken(vlaken);
        EXPECT_TRUE(StejneBunky(X1, Inverzni(A, {}, nullptr, kPresne))) << vlaken << " threads";
    }
    NastavPocetVlaken(puvodni);
}

} // namespace
} // namespace velorin
