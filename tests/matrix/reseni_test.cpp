// The solution set of a system and the null space: fixed examples (among them the systems whose identity
// form fails), edge shapes, inexact answers, and thousands of random exact systems whose every answer is
// proved by arithmetic alone.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "MaticeTest.h"
#include "matrix/Reseni.h"

namespace velorin::test {
namespace {

// Columns c0 .. c0 + nc - 1 and the first nr rows, for any size (Vyrizni refuses empty blocks).
TVelorin Blok(const TVelorin& M, int32_t c0, int32_t nc, int32_t nr)
{
    TVelorin B = TVelorin::Create(nr, nc, "");
    for (int32_t r = 0; r < nr; ++r)
        for (int32_t c = 0; c < nc; ++c)
            B.Prvky[r][c] = M.Prvky[r][c0 + c];
    return B;
}

TVelorin Koeficienty(const TVelorin& S, int32_t radku)
{
    return Blok(S, 0, S.PocetSloupcu - 1, radku);
}

TVelorin PraveStrany(const TVelorin& S, int32_t radku)
{
    return Blok(S, S.PocetSloupcu - 1, 1, radku);
}

bool JeRealna(const TKomplexniZlomek& c)
{
    return c.Re.Typ == TypZlomku::Realny || c.Im.Typ == TypZlomku::Realny;
}

// Every cell an exact zero: a real that happens to be 0 proves nothing.
::testing::AssertionResult PresneNulova(const TVelorin& M)
{
    for (int32_t r = 0; r < M.PocetRadku; ++r)
        for (int32_t c = 0; c < M.PocetSloupcu; ++c)
            if (!M.Prvky[r][c].JeNula() || JeRealna(M.Prvky[r][c]))
                return ::testing::AssertionFailure() << "cell (" << r << ", " << c << ") is " << M.Prvky[r][c].NaText();
    return ::testing::AssertionSuccess();
}

// Some equation among the first `radku` has a left side that is a combination of the others' and a right
// side that is not: a y with y^T A = 0 and y^T b != 0, checked exactly.
::testing::AssertionResult NemaReseni(const TVelorin& S, int32_t radku)
{
    const TVelorin Y = Jadro(Transponovana(Koeficienty(S, radku)));
    const auto nulova = PresneNulova(Vynasob(Transponovana(Koeficienty(S, radku)), Y));
    if (!nulova)
        return nulova;
    const TVelorin yb = Vynasob(Transponovana(PraveStrany(S, radku)), Y);
    for (const TKomplexniZlomek& c : yb.Prvky[0])
        if (!c.JeNula() && !JeRealna(c))
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the first " << radku << " equations are consistent";
}

// The checks that need no oracle.
void OverReseni(const TVelorin& S, const TReseni& v)
{
    const int32_t m = S.PocetRadku;
    const int32_t n = S.PocetSloupcu - 1;
    const int32_t k = static_cast<int32_t>(v.Volne.size());
    const TVelorin A = Koeficienty(S, m);
    ASSERT_EQ(v.HodnostA + k, n);
    ASSERT_EQ(v.Baze.PocetRadku, n);
    ASSERT_EQ(v.Baze.PocetSloupcu, k);
    ASSERT_TRUE(std::is_sorted(v.Volne.begin(), v.Volne.end()) &&
                std::adjacent_find(v.Volne.begin(), v.Volne.end()) == v.Volne.end());
    ASSERT_TRUE(k == 0 || (v.Volne.front() >= 1 && v.Volne.back() <= n));

    // Column t: free unknown Volne[t] is 1, the other free unknowns 0 (so the columns are independent),
    // and nothing after Volne[t] (so that column of A depends on the columns before it: pivots are leftmost).
    for (int32_t t = 0; t < k; ++t) {
        for (int32_t s = 0; s < k; ++s)
            EXPECT_EQ(v.Baze.Prvky[v.Volne[s] - 1][t].NaText(), s == t ? "1" : "0");
        for (int32_t j = v.Volne[t]; j < n; ++j)
            EXPECT_TRUE(v.Baze.Prvky[j][t].JeNula()) << "unknown " << j + 1 << " in basis column " << t;
    }
    EXPECT_TRUE(PresneNulova(Vynasob(A, v.Baze)));
    EXPECT_TRUE(PresneNulova(Odecti(Jadro(A), v.Baze)));

    ASSERT_TRUE(v.HodnostRozsirene == v.HodnostA || v.HodnostRozsirene == v.HodnostA + 1);
    EXPECT_EQ(v.Druh == TDruhReseni::Zadne, v.HodnostRozsirene != v.HodnostA);
    if (v.Druh != TDruhReseni::Zadne) {
        EXPECT_EQ(v.Druh, k == 0 ? TDruhReseni::Jedine : TDruhReseni::Nekonecne);
        EXPECT_EQ(v.Rozpor, 0);
        ASSERT_EQ(v.Partikularni.PocetRadku, n);
        ASSERT_EQ(v.Partikularni.PocetSloupcu, 1);
        for (int32_t f : v.Volne)
            EXPECT_TRUE(v.Partikularni.Prvky[f - 1][0].JeNula());
        EXPECT_TRUE(PresneNulova(Odecti(Vynasob(A, v.Partikularni), PraveStrany(S, m))));
        return;
    }
    EXPECT_EQ(v.Partikularni.PocetRadku, 0);
    EXPECT_EQ(v.Partikularni.PocetSloupcu, 0);
    ASSERT_GE(v.Rozpor, 1);
    ASSERT_LE(v.Rozpor, m);
    // The named equation is the first one that contradicts those before it.
    EXPECT_TRUE(NemaReseni(S, v.Rozpor));
    const TVelorin pred = Blok(S, 0, n + 1, v.Rozpor - 1);
    const TReseni w = ResitSoustavu(pred);
    ASSERT_NE(w.Druh, TDruhReseni::Zadne) << "equations before " << v.Rozpor;
    if (!w.Nepresna) {
        EXPECT_TRUE(PresneNulova(Odecti(Vynasob(Koeficienty(pred, pred.PocetRadku), w.Partikularni),
                                        PraveStrany(pred, pred.PocetRadku))));
    }
}

// ---- fixed examples ----

struct Priklad {
    const char* nazev;
    Texty soustava;
    TDruhReseni druh;
    int32_t hodnostA;
    int32_t hodnostRozsirene;
    std::vector<int32_t> volne;
    int32_t rozpor;
    Texty partikularni;
    Texty baze;
};

void PrintTo(const Priklad& p, std::ostream* os)
{
    *os << p.nazev;
}

class Solution : public ::testing::TestWithParam<Priklad> {};

TEST_P(Solution, IsClassifiedAndWrittenOut)
{
    const Priklad& p = GetParam();
    const TVelorin S = Matice(p.soustava);
    const TReseni v = ResitSoustavu(S);
    EXPECT_EQ(v.Druh, p.druh);
    EXPECT_EQ(v.HodnostA, p.hodnostA);
    EXPECT_EQ(v.HodnostRozsirene, p.hodnostRozsirene);
    EXPECT_EQ(v.Volne, p.volne);
    EXPECT_EQ(v.Rozpor, p.rozpor);
    EXPECT_EQ(TextyMatice(v.Partikularni), p.partikularni);
    EXPECT_EQ(TextyMatice(v.Baze), p.baze);
    EXPECT_FALSE(v.Nepresna);
    OverReseni(S, v);
}

// The singular systems among these lose their zero rows in the identity form, which then shows no
// solution; the zero system makes it fail (more in AnswersTheSystemsTheIdentityFormGivesUpOn).
INSTANTIATE_TEST_SUITE_P(
    Examples, Solution,
    ::testing::Values(
        Priklad{"Unique", {{"2", "1", "5"}, {"1", "3", "10"}}, TDruhReseni::Jedine, 2, 2, {}, 0, {{"1"}, {"3"}}, {{}, {}}},
        Priklad{"AllZero", {{"0", "0", "0"}, {"0", "0", "0"}}, TDruhReseni::Nekonecne, 0, 0, {1, 2}, 0,
                {{"0"}, {"0"}}, {{"1", "0"}, {"0", "1"}}},
        Priklad{"ParallelEquations", {{"1", "1", "2"}, {"1", "1", "3"}}, TDruhReseni::Zadne, 1, 2, {2}, 2, {},
                {{"-1"}, {"1"}}},
        Priklad{"SingularSquare", {{"1", "2", "3"}, {"2", "4", "6"}}, TDruhReseni::Nekonecne, 1, 1, {2}, 0,
                {{"3"}, {"0"}}, {{"-2"}, {"1"}}},
        Priklad{"WideTwoParameters",
                {{"1", "2", "0", "1", "4"}, {"0", "0", "1", "2", "3"}, {"1", "2", "1", "3", "7"}},
                TDruhReseni::Nekonecne, 2, 2, {2, 4}, 0, {{"4"}, {"0"}, {"3"}, {"0"}},
                {{"-2", "-1"}, {"1", "0"}, {"0", "-2"}, {"0", "1"}}},
        Priklad{"ZeroFirstColumn", {{"0", "1", "2"}, {"0", "2", "4"}}, TDruhReseni::Nekonecne, 1, 1, {1}, 0,
                {{"0"}, {"2"}}, {{"1"}, {"0"}}},
        Priklad{"Tall", {{"1", "0", "1"}, {"0", "1", "2"}, {"1", "1", "3"}}, TDruhReseni::Jedine, 2, 2, {}, 0,
                {{"1"}, {"2"}}, {{}, {}}},
        Priklad{"TallInconsistent", {{"1", "0", "1"}, {"0", "1", "2"}, {"1", "1", "4"}}, TDruhReseni::Zadne, 2, 3,
                {}, 3, {}, {{}, {}}},
        // y = 0, y = 1, x = 0: the pivot rows are swapped, and the second equation is the first to contradict.
        Priklad{"ContradictionAfterSwaps", {{"0", "1", "0"}, {"0", "1", "1"}, {"1", "0", "0"}}, TDruhReseni::Zadne,
                2, 3, {}, 2, {}, {{}, {}}},
        Priklad{"Fractions", {{"1/2", "1/3", "1"}}, TDruhReseni::Nekonecne, 1, 1, {2}, 0, {{"2"}, {"0"}},
                {{"-2/3"}, {"1"}}},
        Priklad{"Complex", {{"1+i", "2", "1-i"}, {"i", "1-i", "-1-i2"}}, TDruhReseni::Jedine, 2, 2, {}, 0,
                {{"i"}, {"1-i"}}, {{}, {}}},
        Priklad{"ComplexDependent", {{"1", "i", "1+i"}, {"i", "-1", "-1+i"}}, TDruhReseni::Nekonecne, 1, 1, {2}, 0,
                {{"1+i"}, {"0"}}, {{"-i"}, {"1"}}},
        Priklad{"NoUnknownsZero", {{"0"}, {"0"}}, TDruhReseni::Jedine, 0, 0, {}, 0, {}, {}},
        Priklad{"NoUnknownsContradiction", {{"0"}, {"5"}}, TDruhReseni::Zadne, 0, 1, {}, 2, {}, {}}),
    [](const auto& info) { return std::string(info.param.nazev); });

// The dialog's identity form (the upper form with ones, then the lower form) gives up on these with
// "Gausovu eliminaci nelze provést…": a coefficient column of zeros makes its lower form search past the
// rows left. The solution set answers them.
TEST(Solution, AnswersTheSystemsTheIdentityFormGivesUpOn)
{
    const struct {
        const char* nazev;
        Texty soustava;
        TDruhReseni druh;
    } pripady[] = {
        {"all zero", {{"0", "0", "0"}, {"0", "0", "0"}}, TDruhReseni::Nekonecne},
        {"zero column, 0 = 1", {{"1", "0", "-1"}, {"0", "0", "1"}}, TDruhReseni::Zadne},
        {"zero column, two values of x", {{"1", "0", "0"}, {"1", "0", "1"}}, TDruhReseni::Zadne},
        {"3 x 4, zero column, consistent", {{"1", "0", "0", "0"}, {"-1", "0", "2", "2"}, {"1", "0", "-1", "-1"}},
         TDruhReseni::Nekonecne},
        {"3 x 4, zero column, rank 2", {{"2", "0", "2", "2"}, {"-1", "0", "1", "1"}, {"1", "0", "1", "1"}},
         TDruhReseni::Nekonecne},
        {"3 x 4, zero column, inconsistent", {{"0", "0", "2", "0"}, {"-1", "0", "0", "2"}, {"1", "0", "2", "0"}},
         TDruhReseni::Zadne},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const TVelorin S = Soustava(p.soustava);
        EXPECT_THROW(DolniTrojuhelnikova(HorniTrojuhelnikova(S, true, false, false), false, false, false), EGaussNelze);
        const TReseni v = ResitSoustavu(S);
        EXPECT_EQ(v.Druh, p.druh);
        OverReseni(S, v);
    }
}

TEST(Solution, SystemWithoutEquations)
{
    const TVelorin S = TVelorin::Create(0, 3, "");
    const TReseni v = ResitSoustavu(S);
    EXPECT_EQ(v.Druh, TDruhReseni::Nekonecne);
    EXPECT_EQ(v.HodnostA, 0);
    EXPECT_EQ(v.HodnostRozsirene, 0);
    EXPECT_EQ(v.Volne, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(TextyMatice(v.Partikularni), (Texty{{"0"}, {"0"}}));
    EXPECT_EQ(TextyMatice(v.Baze), (Texty{{"1", "0"}, {"0", "1"}}));
}

TEST(Solution, MatrixWithoutColumnsIsNoSystem)
{
    OcekavejChybu<ENeniSoustava>([] { ResitSoustavu(TVelorin::Create(2, 0, "")); },
                                 "Soustava musí mít sloupec pravých stran");
}

TEST(Solution, SourceIsNotChanged)
{
    const TVelorin S = Matice({{"0", "1", "2"}, {"3", "1", "4"}});
    const Texty pred = TextyMatice(S);
    ResitSoustavu(S);
    Jadro(S);
    EXPECT_EQ(TextyMatice(S), pred);
}

// Called before every column step, until every row holds a pivot.
TEST(Solution, ProgressBeforeEveryColumnStep)
{
    std::vector<int> kroky;
    const Prubeh zapis = [&](int k) { kroky.push_back(k); };
    ResitSoustavu(Matice({{"1", "2", "0", "1", "4"}, {"0", "0", "1", "2", "3"}, {"1", "2", "1", "3", "7"}}), zapis);
    EXPECT_EQ(kroky, (std::vector<int>{0, 1, 2, 3}));
    kroky.clear();
    Jadro(Matice({{"1", "0", "5", "1"}, {"0", "1", "6", "2"}}), zapis);
    EXPECT_EQ(kroky, (std::vector<int>{0, 1}));
}

// ---- inexact answers ----

TEST(Solution, RealValuesMarkTheAnswerInexact)
{
    TVelorin S = Matice({{"1", "1", "2"}, {"1", "-1", "0"}});
    S.Prvky[0][0] = Realne(0.5L);
    const TReseni v = ResitSoustavu(S);
    EXPECT_TRUE(v.Nepresna);
    EXPECT_TRUE(v.Partikularni.Nepresna);
    EXPECT_TRUE(v.Baze.Nepresna);
    ASSERT_EQ(v.Druh, TDruhReseni::Jedine);
    EXPECT_NEAR(static_cast<double>(v.Partikularni.Prvky[0][0].Re.Hodnota), 4.0 / 3.0, 1e-15);

    TVelorin marked = Matice({{"1", "2", "3"}});
    marked.Nepresna = true;
    EXPECT_TRUE(ResitSoustavu(marked).Nepresna);
    EXPECT_TRUE(Jadro(marked).Nepresna);
    EXPECT_FALSE(Jadro(Matice({{"1", "2", "3"}})).Nepresna);
}

// Exact arithmetic runs out on a 30 x 31 system of digits; the real answer still solves it, because a
// real pivot is the largest at hand.
TEST(Solution, InexactSolutionOfALargeSystemStillSolvesIt)
{
    const int n = 30;
    std::mt19937 gen(77);
    std::uniform_int_distribution<int> cislo(0, 9);
    TVelorin S = TVelorin::Create(n, n + 1, "");
    for (TRadekVelorin& radek : S.Prvky)
        for (TKomplexniZlomek& c : radek)
            c = TKomplexniZlomek::CreateInt(cislo(gen));
    const TReseni v = ResitSoustavu(S);
    ASSERT_EQ(v.Druh, TDruhReseni::Jedine);
    EXPECT_TRUE(v.Nepresna);
    for (int r = 0; r < n; ++r) {
        long double soucet = -S.Prvky[r][n].Re.Hodnota;
        long double velikost = std::fabs(soucet);
        for (int c = 0; c < n; ++c) {
            const long double clen = S.Prvky[r][c].Re.Hodnota * v.Partikularni.Prvky[c][0].Re.Hodnota;
            soucet += clen;
            velikost += std::fabs(clen);
        }
        EXPECT_LT(std::fabs(soucet), 1e-12L * velikost) << "equation " << r + 1;
    }
}

// ---- the null space ----

TEST(NullSpace, EdgeShapes)
{
    EXPECT_EQ(TextyMatice(Jadro(TVelorin::Create(0, 0, ""))), Texty{});
    const Texty identita{{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}};
    EXPECT_EQ(TextyMatice(Jadro(TVelorin::Create(0, 3, ""))), identita);
    EXPECT_EQ(TextyMatice(Jadro(TVelorin::Create(2, 3, ""))), identita);
    const TVelorin bezSloupcu = Jadro(TVelorin::Create(3, 0, ""));
    EXPECT_EQ(bezSloupcu.PocetRadku, 0);
    EXPECT_EQ(bezSloupcu.PocetSloupcu, 0);
    const TVelorin regularni = Jadro(Matice({{"2", "1"}, {"1", "3"}}));
    EXPECT_EQ(regularni.PocetRadku, 2);
    EXPECT_EQ(regularni.PocetSloupcu, 0);
    EXPECT_EQ(TextyMatice(Jadro(Matice({{"1", "2"}, {"2", "4"}}))), (Texty{{"-2"}, {"1"}}));
    EXPECT_EQ(TextyMatice(Jadro(Matice({{"0", "1", "1"}, {"0", "2", "2"}}))), (Texty{{"1", "0"}, {"0", "-1"}, {"0", "1"}}));
}

// ---- random exact systems ----

enum class Cisla { Cela, Zlomky, Komplexni };

struct Generator {
    std::mt19937 g;

    int Cislo(int od, int po) { return std::uniform_int_distribution<int>(od, po)(g); }

    // A third of the cells zero, so zero columns and sparse rows turn up.
    TKomplexniZlomek Bunka(Cisla druh)
    {
        if (Cislo(0, 2) == 0)
            return TKomplexniZlomek::CreateInt(0);
        switch (druh) {
        case Cisla::Cela:
            return TKomplexniZlomek::CreateInt(Cislo(-5, 5));
        case Cisla::Zlomky:
            return TKomplexniZlomek::CreateParts(TZlomek::Create(true, 0, Cislo(-6, 6), Cislo(1, 4)),
                                                 TZlomek::CreateInt(true, 0));
        case Cisla::Komplexni:
            return TKomplexniZlomek::CreateParts(TZlomek::Create(true, 0, Cislo(-3, 3), Cislo(1, 2)),
                                                 TZlomek::Create(true, 0, Cislo(-3, 3), Cislo(1, 2)));
        }
        return {};
    }

    // `pocet` distinct positions out of 0 .. z - 1, in random order.
    std::vector<int32_t> Pozice(int32_t z, int32_t pocet)
    {
        std::vector<int32_t> p(z);
        std::iota(p.begin(), p.end(), 0);
        std::shuffle(p.begin(), p.end(), g);
        p.resize(pocet);
        return p;
    }
};

struct Zadani {
    TVelorin S;
    int32_t hodnostA;
    int32_t hodnostRozsirene;
};

// [A | b] = B C with B (m x h) holding the identity in h of its rows and C (h x (n + 1)) holding it in h of
// its columns, so the rank is exactly h. The first r rows of C are [C0 | c] with the identity in r coefficient
// columns, which makes rank A = r and b = A x for the x that puts c into those columns; an inconsistent
// system adds the row (0 ... 0 | 1), h = r + 1.
Zadani NahodnaSoustava(Generator& gen)
{
    const int32_t m = gen.Cislo(0, 6);
    const int32_t n = gen.Cislo(0, 6);
    const int32_t r = gen.Cislo(0, std::min(m, n));
    const bool rozpor = r < m && gen.Cislo(0, 2) == 0;
    const int32_t h = r + (rozpor ? 1 : 0);
    const Cisla druh = static_cast<Cisla>(gen.Cislo(0, 2));

    TVelorin B = TVelorin::Create(m, h, "");
    for (TRadekVelorin& radek : B.Prvky)
        for (TKomplexniZlomek& c : radek)
            c = gen.Bunka(druh);
    const std::vector<int32_t> radkyI = gen.Pozice(m, h);
    for (int32_t t = 0; t < h; ++t)
        for (int32_t s = 0; s < h; ++s)
            B.Prvky[radkyI[t]][s] = TKomplexniZlomek::CreateInt(s == t ? 1 : 0);

    TVelorin C = TVelorin::Create(h, n + 1, "");
    const std::vector<int32_t> sloupceI = gen.Pozice(n, r);
    for (int32_t t = 0; t < r; ++t) {
        for (TKomplexniZlomek& c : C.Prvky[t])
            c = gen.Bunka(druh);
        for (int32_t s = 0; s < r; ++s)
            C.Prvky[t][sloupceI[s]] = TKomplexniZlomek::CreateInt(s == t ? 1 : 0);
    }
    if (rozpor)
        C.Prvky[r][n] = TKomplexniZlomek::CreateInt(1);
    return {Vynasob(B, C), r, h};
}

TEST(RandomSystems, EveryAnswerIsProvedByArithmetic)
{
    Generator gen{std::mt19937(16)};
    const int pocet = 3000;
    int nepresnych = 0;
    int druhu[3] = {};
    int tvaru[3] = {};  // square, tall, wide
    for (int i = 0; i < pocet; ++i) {
        const Zadani z = NahodnaSoustava(gen);
        const TReseni v = ResitSoustavu(z.S);
        SCOPED_TRACE("system " + std::to_string(i));
        // The checks are exact only for an exact answer.
        if (v.Nepresna) {
            ++nepresnych;
            continue;
        }
        EXPECT_EQ(v.HodnostA, z.hodnostA);
        EXPECT_EQ(v.HodnostRozsirene, z.hodnostRozsirene);
        OverReseni(z.S, v);
        ++druhu[static_cast<int>(v.Druh)];
        const int32_t m = z.S.PocetRadku;
        const int32_t n = z.S.PocetSloupcu - 1;
        ++tvaru[m == n ? 0 : m > n ? 1 : 2];
        if (HasFatalFailure())
            return;
    }
    // The run must really have checked every kind of answer on every shape.
    EXPECT_LT(nepresnych, pocet / 20);
    for (int d : druhu)
        EXPECT_GT(d, pocet / 20);
    for (int t : tvaru)
        EXPECT_GT(t, pocet / 20);
}

} // namespace
} // namespace velorin::test
