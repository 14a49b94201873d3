// The log of an elimination: replaying it reproduces every form, the inverse, the determinant and rank and
// the solution set bit for bit; a replay stopped after k steps is the elimination stopped there; the log
// keeps every multiplier exactly; a step outside the matrix changes nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "MaticeTest.h"
#include "matrix/Nahodne.h"
#include "matrix/Postup.h"
#include "matrix/Reseni.h"

namespace velorin::test {
namespace {

bool StejneBity(const TZlomek& a, const TZlomek& b)
{
    return a.Cela == b.Cela && a.Citatel == b.Citatel && a.Jmenovatel == b.Jmenovatel && a.Zkracovat == b.Zkracovat
           && a.Typ == b.Typ && std::memcmp(&a.Hodnota, &b.Hodnota, 10) == 0;
}

bool StejneBity(const TKomplexniZlomek& a, const TKomplexniZlomek& b)
{
    return StejneBity(a.Re, b.Re) && StejneBity(a.Im, b.Im);
}

std::string Pole(const TZlomek& z)
{
    char t[96];
    std::snprintf(t, sizeof t, "[%lld %lld/%lld z%d k%d %.21Lg]", static_cast<long long>(z.Cela),
                  static_cast<long long>(z.Citatel), static_cast<long long>(z.Jmenovatel), z.Zkracovat, z.Typ, z.Hodnota);
    return t;
}

std::string Pole(const TKomplexniZlomek& c) { return Pole(c.Re) + Pole(c.Im); }

// The first difference of cells and shape, or "" when the two agree bit for bit.
std::string Rozdil(const TVelorin& a, const TVelorin& b)
{
    if (a.PocetRadku != b.PocetRadku || a.PocetSloupcu != b.PocetSloupcu || a.Prvky.size() != b.Prvky.size())
        return "shape " + std::to_string(a.PocetRadku) + "x" + std::to_string(a.PocetSloupcu) + " vs "
               + std::to_string(b.PocetRadku) + "x" + std::to_string(b.PocetSloupcu);
    for (size_t r = 0; r < a.Prvky.size(); ++r)
        for (size_t c = 0; c < a.Prvky[r].size(); ++c)
            if (!StejneBity(a.Prvky[r][c], b.Prvky[r][c]))
                return "cell (" + std::to_string(r) + ", " + std::to_string(c) + "): " + Pole(a.Prvky[r][c])
                       + " vs " + Pole(b.Prvky[r][c]);
    return "";
}

std::string RozdilKroku(const TKrok& a, const TKrok& b)
{
    if (a.Druh != b.Druh || a.Radek != b.Radek || a.Zdroj != b.Zdroj || a.Sloupec != b.Sloupec)
        return "kind, rows or column";
    return StejneBity(a.K, b.K) ? "" : "multiplier " + Pole(a.K) + " vs " + Pole(b.K);
}

// ---- random sources ----

// Whole numbers, fractions, decimals and complex numbers, some made singular (a row a multiple of
// another, a zero row or column), some with real cells or values large enough to fall back to reals.
TVelorin NahodnyZdroj(std::mt19937& g)
{
    std::uniform_int_distribution<int> kostka(0, 99);
    const int radku = 1 + kostka(g) % 6;
    const int sloupcu = std::max(1, radku - 1 + kostka(g) % 4);
    TVelorin A = TVelorin::Create(radku, sloupcu, "A");
    const TDruhNahody druhy[] = {TDruhNahody::Cela, TDruhNahody::Zlomky, TDruhNahody::Desetinna, TDruhNahody::Komplex};
    const TDruhNahody druh = druhy[kostka(g) % 4];
    const uint32_t rozsahy[] = {3, 10, 1000, 1000000};
    if (sloupcu == radku + 1 && kostka(g) < 30)
        VyplnSoustavu(A, g, rozsahy[kostka(g) % 3], druh);
    else
        VyplnNahodne(A, g, rozsahy[kostka(g) % 4], druh);
    const int s = kostka(g);
    if (s < 10 && radku > 1)
        A.Prvky[radku - 1] = VynasobRadek(A.Prvky[0], TKomplexniZlomek::CreateInts(-2, 0));
    else if (s < 15)
        A.Prvky[kostka(g) % radku] = TRadekVelorin(static_cast<size_t>(sloupcu), TKomplexniZlomek::CreateInt(0));
    else if (s < 20)
        for (TRadekVelorin& radek : A.Prvky)
            radek[0] = TKomplexniZlomek::CreateInt(0);
    if (kostka(g) < 15) {
        std::uniform_real_distribution<long double> x(-5, 5);
        for (TRadekVelorin& radek : A.Prvky)
            radek[kostka(g) % sloupcu] = Realne(x(g));
    }
    return A;
}

// ---- the operations, each run with and without a log ----

struct Beh {
    TVelorin vysledek;
    bool selhal = false;
};

using Operace = std::function<TVelorin(const TVelorin&, TPostup*)>;

struct Pripad {
    std::string nazev;
    Operace operace;
};

std::vector<Pripad> Formy()
{
    std::vector<Pripad> p;
    const std::pair<bool, bool> volby[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const bool castecne : {false, true})
        for (const auto& jc : volby) {
            const bool j = jc.first, c = jc.second;
            const std::string volby = std::string(j ? "J" : "") + (c ? "C" : "") + (castecne ? "P" : "");
            p.push_back({"upper" + volby, [=](const TVelorin& A, TPostup* l) {
                             return HorniTrojuhelnikova(A, j, c, castecne, {}, l);
                         }});
            p.push_back({"lower" + volby, [=](const TVelorin& A, TPostup* l) {
                             return DolniTrojuhelnikova(A, j, c, castecne, {}, l);
                         }});
        }
    // As the one-matrix dialog composes them: the identity form always with ones, never scaling in its
    // second pass; the diagonal form never with ones, scaling in both passes when asked.
    for (const bool c : {false, true}) {
        p.push_back({std::string("identity") + (c ? "C" : ""), [=](const TVelorin& A, TPostup* l) {
                         return DolniTrojuhelnikova(HorniTrojuhelnikova(A, true, c, false, {}, l), false, false, false, {}, l);
                     }});
        p.push_back({std::string("diagonal") + (c ? "C" : ""), [=](const TVelorin& A, TPostup* l) {
                         return DolniTrojuhelnikova(HorniTrojuhelnikova(A, false, c, false, {}, l), false, c, false, {}, l);
                     }});
    }
    return p;
}

Beh Spust(const Operace& o, const TVelorin& A, TPostup* l)
{
    try {
        return {o(A, l), false};
    } catch (const std::exception&) {
        return {{}, true};
    }
}

// Replays the log of op on A and compares: the result must not change by logging, and the replay must be
// the result. Returns the log.
TPostup OverForm(const Pripad& p, const TVelorin& A, const std::string& kde)
{
    TPostup log;
    const Beh bez = Spust(p.operace, A, nullptr);
    const Beh s = Spust(p.operace, A, &log);
    EXPECT_EQ(bez.selhal, s.selhal) << kde;
    if (bez.selhal || s.selhal)
        return log;
    EXPECT_EQ(Rozdil(bez.vysledek, s.vysledek), "") << kde << " (logging changed the result)";
    const TVelorin R = Prehraj(A, log, log.size());
    EXPECT_EQ(Rozdil(R, s.vysledek), "") << kde;
    EXPECT_EQ(R.ZmenaZnamenka, s.vysledek.ZmenaZnamenka) << kde;
    EXPECT_EQ(R.Nepresna, s.vysledek.Nepresna) << kde;
    return log;
}

void OverInverzi(const TVelorin& A, const std::string& kde)
{
    TPostup log;
    TVelorin I;
    bool existuje = true;
    try {
        I = Inverzni(A, {}, &log);
    } catch (const ENelze&) {
        existuje = false;
    }
    EXPECT_EQ(existuje, [&] {
        try {
            Inverzni(A);
            return true;
        } catch (const ENelze&) {
            return false;
        }
    }()) << kde;
    if (!existuje)
        return;
    const int32_t n = A.PocetRadku;
    const TVelorin R = Prehraj(SeJednotkovou(A), log, log.size());
    EXPECT_EQ(Rozdil(R.Vyrizni(n, 0, n, n), I), "") << kde;
}

// The determinant is the signed product of the diagonal once the upper form's steps are replayed; the rank
// is what the whole log leaves.
void OverDeterminant(const TVelorin& A, const std::string& kde)
{
    TPostup log, horni;
    TKomplexniZlomek D, D0;
    int32_t h = -1, h0 = -1;
    DeterminantAHodnost(A, D, h, &log);
    DeterminantAHodnost(A, D0, h0);
    EXPECT_EQ(h, h0) << kde;
    EXPECT_TRUE(StejneBity(D, D0)) << kde;
    try {
        HorniTrojuhelnikova(A, false, false, false, {}, &horni);
    } catch (const EGaussNelze&) {
        EXPECT_EQ(h, 0) << kde;
        return;
    }
    ASSERT_LE(horni.size(), log.size()) << kde;
    for (size_t i = 0; i < horni.size(); ++i)
        ASSERT_EQ(RozdilKroku(log[i], horni[i]), "") << kde << " step " << i;
    // The rank's continuation is marked where the upper form ends.
    ASSERT_EQ(log.Pruchody().size(), 2u) << kde;
    EXPECT_EQ(log.Pruchody()[1].Druh, TPruchod::Hodnost) << kde;
    EXPECT_EQ(log.Pruchody()[1].Krok, horni.size()) << kde;
    const TVelorin U = Prehraj(A, log, horni.size());
    if (U.PocetRadku == A.PocetRadku) {
        TKomplexniZlomek soucin = TKomplexniZlomek::CreateInt(1);
        for (int32_t j = 0; j < U.PocetRadku; ++j)
            soucin.KratSe(TKomplexniZlomek::CreateCopy(U.Prvky[j][j]));
        if (U.ZmenaZnamenka)
            soucin.KratSe(TKomplexniZlomek::CreateInt(-1));
        EXPECT_TRUE(StejneBity(soucin, D)) << kde << ": " << soucin.NaText() << " vs " << D.NaText();
    }
    EXPECT_EQ(Prehraj(A, log, log.size()).PocetRadku, h) << kde;
}

// The replayed reduced form holds the answer: a 1 on every pivot, the particular solution in the last
// column and the negated free columns in the basis.
void OverReseni(const TVelorin& A, bool soustava, const std::string& kde)
{
    TPostup log;
    const int32_t n = soustava ? A.PocetSloupcu - 1 : A.PocetSloupcu;
    TReseni v;
    if (soustava)
        v = ResitSoustavu(A, {}, &log);
    else
        v.Baze = Jadro(A, {}, &log);
    const TVelorin F = Prehraj(A, log, log.size());
    // Each row's first non-zero cell among the unknowns is its pivot, a 1; the rows past them are zero there.
    std::vector<int32_t> pivotni;
    for (const TRadekVelorin& radek : F.Prvky) {
        int32_t j = 0;
        while (j < n && radek[j].JeNula())
            ++j;
        if (j == n)
            break;
        EXPECT_TRUE(radek[j].JeJedna()) << kde;
        pivotni.push_back(j);
    }
    std::vector<int32_t> volne;
    for (int32_t j = 0; j < n; ++j)
        if (std::find(pivotni.begin(), pivotni.end(), j) == pivotni.end())
            volne.push_back(j + 1);
    if (soustava) {
        ASSERT_EQ(v.Volne, volne) << kde;
    }
    ASSERT_EQ(v.Baze.PocetSloupcu, static_cast<int32_t>(volne.size())) << kde;
    // The answer writes a zero as the matrix's own zero, any other value as it stands.
    const auto stejna = [](const TKomplexniZlomek& odpoved, const TKomplexniZlomek& c) {
        return c.JeNula() ? odpoved.JeNula() : StejneBity(odpoved, c);
    };
    for (size_t i = 0; i < pivotni.size(); ++i) {
        for (size_t t = 0; t < volne.size(); ++t)
            EXPECT_TRUE(stejna(v.Baze.Prvky[pivotni[i]][t], F.Prvky[i][volne[t] - 1].Opacny()))
                << kde << " basis (" << pivotni[i] << ", " << t << ")";
        if (soustava && v.Druh != TDruhReseni::Zadne) {
            EXPECT_TRUE(stejna(v.Partikularni.Prvky[pivotni[i]][0], F.Prvky[i][n])) << kde << " particular " << pivotni[i];
        }
    }
}

TEST(Postup, ReplayingTheLogReproducesEveryResultBitForBit)
{
    const std::vector<Pripad> formy = Formy();
    std::mt19937 g(20261215);
    for (int vstup = 0; vstup < 2500; ++vstup) {
        const TVelorin A = NahodnyZdroj(g);
        const std::string kde = "input " + std::to_string(vstup);
        for (const Pripad& p : formy)
            OverForm(p, A, kde + " " + p.nazev);
        if (A.PocetRadku == A.PocetSloupcu)
            OverInverzi(A, kde + " inverse");
        OverDeterminant(A, kde + " determinant");
        OverReseni(A, true, kde + " solution set");
        OverReseni(A, false, kde + " null space");
        if (HasFailure())
            return;
    }
}

// The rows of a failed step that were already rebuilt stay in the partial result, and so in the log;
// the step that raised is not in it.
TEST(Postup, PartialRunLogsTheStepsDoneBeforeTheFailure)
{
    const long double maly = std::ldexp(1.0L, -6000);
    TVelorin A = TVelorin::Create(3, 2, "");
    A.Prvky[0] = {Realne(maly), TKomplexniZlomek::CreateInt(1)};
    A.Prvky[1] = {Realne(maly), TKomplexniZlomek::CreateInt(2)};
    A.Prvky[2] = {Realne(std::ldexp(1.0L, 12000)), TKomplexniZlomek::CreateInt(1)};
    TPostup log;
    const TVelorin P = HorniTrojuhelnikova(A, false, false, true, {}, &log);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Druh, TKrok::Pricteni);
    EXPECT_EQ(log[0].Radek, 2);
    EXPECT_EQ(Rozdil(Prehraj(A, log, 1), P), "");

    // The removal of zero rows is a step too.
    const TVelorin B = Matice({{"0", "0", "1"}, {"0", "0", "2"}, {"0", "0", "3"}});
    TPostup odebrani;
    const TVelorin Q = DolniTrojuhelnikova(B, false, false, true, {}, &odebrani);
    EXPECT_EQ(Rozdil(Prehraj(B, odebrani, odebrani.size()), Q), "");
    EXPECT_EQ(odebrani[odebrani.size() - 1].Druh, TKrok::Odebrani);
}

// Prehraj after k steps is the elimination stopped there: a run its progress report stops before pivot
// row r has logged exactly the first k steps of the whole run, and the pivot rows above r are then final.
TEST(Postup, ReplayAfterKStepsIsTheRunStoppedThere)
{
    struct Stop {};
    std::mt19937 g(7);
    for (int vstup = 0; vstup < 300; ++vstup) {
        const TVelorin A = NahodnyZdroj(g);
        const bool jednicky = vstup % 2 == 0, cela = !jednicky && vstup % 3 == 0;
        TPostup log;
        TVelorin U;
        try {
            U = HorniTrojuhelnikova(A, jednicky, cela, false, {}, &log);
        } catch (const EGaussNelze&) {
            continue;
        }
        const std::string kde = "input " + std::to_string(vstup);
        for (int stop = 0; stop < U.PocetRadku; ++stop) {
            TPostup zastaveny;
            try {
                HorniTrojuhelnikova(A, jednicky, cela, false, [&](int r) {
                    if (r == stop)
                        throw Stop{};
                }, &zastaveny);
                FAIL() << kde << ": the progress report did not stop the run";
            } catch (const Stop&) {
            }
            ASSERT_LE(zastaveny.size(), log.size()) << kde;
            for (size_t i = 0; i < zastaveny.size(); ++i)
                ASSERT_EQ(RozdilKroku(zastaveny[i], log[i]), "") << kde << " step " << i;
            const TVelorin M = Prehraj(A, log, zastaveny.size());
            for (int r = 0; r < stop; ++r)
                for (int c = 0; c < M.PocetSloupcu; ++c)
                    ASSERT_TRUE(StejneBity(M.Prvky[r][c], U.Prvky[r][c])) << kde << " stop " << stop << " row " << r;
        }
    }
}

// Taking a kept matrix on step by step, through the copy between the passes of the identity form, gives
// what replaying from the source gives after every step, flags included, and ends in the result.
TEST(Postup, ReplayFromAKeptMatrixMatchesReplayFromTheSource)
{
    std::mt19937 g(11);
    for (int vstup = 0; vstup < 300; ++vstup) {
        const TVelorin A = NahodnyZdroj(g);
        TPostup log;
        TVelorin J;
        try {
            J = DolniTrojuhelnikova(HorniTrojuhelnikova(A, true, false, false, {}, &log), false, false, false, {}, &log);
        } catch (const EGaussNelze&) {
            continue;
        }
        const std::string kde = "input " + std::to_string(vstup);
        ASSERT_EQ(log.Pruchody().size(), 2u) << kde;
        EXPECT_EQ(log.Pruchody()[1].Druh, TPruchod::Dolni) << kde;
        TVelorin M = Prehraj(A, log, 0);
        for (size_t k = 0; k <= log.size(); ++k) {
            const TVelorin R = Prehraj(A, log, k);
            ASSERT_EQ(Rozdil(R, M), "") << kde << " after " << k;
            ASSERT_EQ(R.ZmenaZnamenka, M.ZmenaZnamenka) << kde << " after " << k;
            ASSERT_EQ(R.Nepresna, M.Nepresna) << kde << " after " << k;
            Pokracuj(M, log, k, k + 1);
        }
        EXPECT_EQ(Rozdil(M, J), "") << kde;
        EXPECT_EQ(M.ZmenaZnamenka, J.ZmenaZnamenka) << kde;
    }
}

TEST(Postup, AStepOutsideTheMatrixRaisesAndChangesNothing)
{
    const TVelorin A = Matice({{"1", "2", "3"}, {"4", "5", "6"}});
    const TKomplexniZlomek dva = TKomplexniZlomek::CreateInt(2);
    const TKrok spatne[] = {
        {TKrok::Prohozeni, 0, 1},          {TKrok::Prohozeni, 1, 3},
        {TKrok::Pricteni, 3, 1, dva},      {TKrok::Pricteni, 1, 0, dva},
        {TKrok::Pricteni, 2, 1, dva, 4},   {TKrok::Deleni, 1, 0, dva, -1},
        {TKrok::Nasobeni, -1, 0, dva},     {TKrok::Odebrani, 3},
    };
    for (const TKrok& k : spatne) {
        TVelorin M = TVelorin::CreateCopy(A, A.Nazev);
        OcekavejChybu<EMimoRozsah>([&] { PouzijKrok(M, k); }, "Krok postupu se týká řádku mimo velorin");
        EXPECT_EQ(Rozdil(M, A), "");
        EXPECT_FALSE(M.ZmenaZnamenka);
        TPostup p;
        p.push_back({TKrok::Prohozeni, 1, 2});
        p.push_back(k);
        OcekavejChybu<EMimoRozsah>([&] { Prehraj(A, p, 2); }, "Krok postupu se týká řádku mimo velorin");
        EXPECT_EQ(Rozdil(Prehraj(A, p, 1), Matice({{"4", "5", "6"}, {"1", "2", "3"}})), "");
    }
}

// Every multiplier reads back bit for bit, whichever way the log keeps it.
TEST(Postup, KeepsEveryMultiplierExactly)
{
    TKomplexniZlomek nadLimit;  // a real that kept its fraction fields
    nadLimit.Re = TZlomek::CreateReal(3);
    nadLimit.Re.Cela = 7;
    nadLimit.Im = TZlomek::CreateReal(0);
    const TKomplexniZlomek nasobitele[] = {
        {},
        Realne(-1.5L),
        TKomplexniZlomek::CreateParts(TZlomek::CreateReal(2.5L), TZlomek::CreateReal(-0.0L)),
        TKomplexniZlomek::CreateParts(TZlomek::CreateReal(2.5L), TZlomek::CreateReal(0.0L)),
        TKomplexniZlomek::CreateParts(TZlomek::CreateReal(1), TZlomek::CreateReal(2)),
        nadLimit,
        TKomplexniZlomek::CreateText("-3/7"),
        TKomplexniZlomek::CreateText("2+i5/3"),
        TKomplexniZlomek::CreateInts(6, 0),
        TKomplexniZlomek::CreateInt(0),
        TKomplexniZlomek::CreateInts(-2147483646, 0),
        TKomplexniZlomek::CreateText("5"),  // whole, of another kind
        TKomplexniZlomek::CreateInts(5, -0),
    };
    TPostup p;
    for (int i = 0; i < 3000; ++i) {
        const auto& k = nasobitele[i % std::size(nasobitele)];
        p.push_back({static_cast<TKrok::TDruh>(i % 5), i + 1, i + 2, k, i % 7});
    }
    ASSERT_EQ(p.size(), 3000u);
    size_t i = 0;
    for (const TKrok k : p) {
        EXPECT_EQ(RozdilKroku(k, {static_cast<TKrok::TDruh>(i % 5), static_cast<int32_t>(i + 1),
                                  static_cast<int32_t>(i + 2), nasobitele[i % std::size(nasobitele)],
                                  static_cast<int32_t>(i % 7)}),
                  "")
            << i;
        ++i;
    }
    EXPECT_EQ(i, 3000u);
    p.clear();
    EXPECT_TRUE(p.empty());

    // Whole multipliers, all an elimination over Z_p logs, stay in the records.
    for (int j = 0; j < 10000; ++j)
        p.push_back({TKrok::Pricteni, 1, 2, TKomplexniZlomek::CreateInts(j, 0), 1});
    EXPECT_LT(p.Pamet(), size_t(10000) * 32);
}

// An elimination's scaling by exactly 1 and its adding of 0 times a row are kept but hidden; the
// visible steps are found by their order across many stretches of the log, as a plain list finds them.
TEST(Postup, HidesStepsThatChangeNoValue)
{
    const TKomplexniZlomek jedna = TKomplexniZlomek::CreateInt(1), nula = TKomplexniZlomek::CreateInt(0),
                           dve = TKomplexniZlomek::CreateText("2"), realnaJedna = Realne(1.0L);
    struct Pripad {
        TKrok krok;
        bool skryty;
    };
    const Pripad pripady[] = {
        {{TKrok::Nasobeni, 1, 0, jedna}, true},
        {{TKrok::Nasobeni, 1, 0, dve}, false},
        {{TKrok::Deleni, 2, 0, jedna, 1}, true},
        {{TKrok::Deleni, 2, 0, realnaJedna, 1}, true},
        {{TKrok::Deleni, 2, 0, dve, 1}, false},
        {{TKrok::Pricteni, 3, 1, nula, 1}, true},
        {{TKrok::Pricteni, 3, 1, Realne(-0.0L), 1}, true},
        {{TKrok::Pricteni, 3, 1, jedna, 1}, false},
        {{TKrok::Prohozeni, 1, 2, {}, 1}, false},
        {{TKrok::Odebrani, 3}, false},
    };
    std::mt19937 g(5);
    TPostup p;
    p.ZacniPruchod(TPruchod::Horni);
    std::vector<size_t> viditelne;
    // Long runs of hidden steps too, so whole stretches hold none that is seen.
    for (size_t i = 0; i < 30000; ++i) {
        const bool beh = (i / 5000) % 2 == 1;
        const Pripad& c = pripady[beh ? 0 : g() % std::size(pripady)];
        p.push_back(c.krok);
        ASSERT_EQ(p.Skryty(i), c.skryty) << i;
        if (!c.skryty)
            viditelne.push_back(i);
        EXPECT_EQ(RozdilKroku(p[i], c.krok), "") << i;
    }
    ASSERT_EQ(p.PocetViditelnych(), viditelne.size());
    for (size_t v = 0; v < viditelne.size(); ++v)
        ASSERT_EQ(p.Viditelny(v), viditelne[v]) << v;
    EXPECT_EQ(p.Viditelny(viditelne.size()), p.size());
    for (size_t n = 0; n <= p.size(); n += 1 + g() % 97)
        ASSERT_EQ(p.ViditelnychPred(n), size_t(std::lower_bound(viditelne.begin(), viditelne.end(), n) - viditelne.begin()))
            << n;
    EXPECT_EQ(p.ViditelnychPred(p.size()), viditelne.size());
    EXPECT_EQ(p.KrokuRadku(0), 0u);
    EXPECT_EQ(p.KrokuRadku(viditelne.size()), p.size());
    p.clear();
    EXPECT_EQ(p.PocetViditelnych(), 0u);

    // The user's own steps are shown as typed, a scaling by 1 too.
    TPostup vlastni;
    vlastni.push_back({TKrok::Nasobeni, 1, 0, jedna});
    EXPECT_FALSE(vlastni.Skryty(0));
    EXPECT_EQ(vlastni.PocetViditelnych(), 1u);
}

// The same number: a real by its 80-bit value, an exact value by its fields (the 80-bit shadow of an
// exact value may be formed anew).
bool StejnaHodnota(const TZlomek& a, const TZlomek& b)
{
    if (a.Typ == TypZlomku::Realny || b.Typ == TypZlomku::Realny)
        return a.Hodnota == b.Hodnota;
    if (a.Velky || b.Velky)
        return a.NaText() == b.NaText();
    return a.Cela == b.Cela && a.Citatel == b.Citatel && a.Jmenovatel == b.Jmenovatel;
}

bool StejnaHodnota(const TKomplexniZlomek& a, const TKomplexniZlomek& b)
{
    return StejnaHodnota(a.Re, b.Re) && StejnaHodnota(a.Im, b.Im);
}

// The eliminations' noise is hidden, and nothing else: every hidden step of a real run leaves every value
// as it was (though not always every bit: hence they stay in the log), and the replay of the whole log is still the result.
TEST(Postup, EliminationHidesOnlyStepsWithoutEffect)
{
    std::mt19937 g(11);
    size_t skrytych = 0;
    for (int n = 0; n < 200; ++n) {
        const TVelorin A = NahodnyZdroj(g);
        TPostup p;
        TVelorin U = HorniTrojuhelnikova(A, n % 2 == 0, n % 3 == 0, true, {}, &p);
        U = DolniTrojuhelnikova(U, n % 2 == 0, false, true, {}, &p);
        EXPECT_EQ(Rozdil(Prehraj(A, p, p.size()), U), "") << n;
        TVelorin M = Prehraj(A, p, 0);
        for (size_t i = 0; i < p.size(); ++i) {
            TVelorin pred = M;
            Pokracuj(M, p, i, i + 1);
            if (!p.Skryty(i))
                continue;
            ++skrytych;
            for (size_t r = 0; r < M.Prvky.size(); ++r)
                for (size_t c = 0; c < M.Prvky[r].size(); ++c)
                    ASSERT_TRUE(StejnaHodnota(M.Prvky[r][c], pred.Prvky[r][c]))
                        << n << " step " << i << ": " << Pole(pred.Prvky[r][c]) << " -> " << Pole(M.Prvky[r][c]);
        }
    }
    EXPECT_GT(skrytych, 100u);
}

} // namespace
} // namespace velorin::test
