// The random fills: the range taken from the maximum, the kinds of cell of each fill, the order of the
// draws, and random systems whose right-hand sides belong exactly to a hidden solution.
#include "matrix/Nahodne.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "MaticeTest.h"

namespace velorin::test {
namespace {

template <class F> void ProKazdou(const TVelorin& m, F f)
{
    for (const TRadekVelorin& radek : m.Prvky)
        for (const TKomplexniZlomek& z : radek)
            f(z);
}

// A whole number as a real part: exact, no fraction.
bool JeCele(const TZlomek& z) { return z.Typ != TypZlomku::Realny && z.Citatel == 0; }

// A fill keeps the size, the name and the system flag; only the cells change.
void OcekavejStejnyRamec(const TVelorin& m, int32_t radku, int32_t sloupcu, const std::string& nazev, bool soustava)
{
    EXPECT_EQ(m.PocetRadku, radku);
    EXPECT_EQ(m.PocetSloupcu, sloupcu);
    EXPECT_EQ(m.Nazev, nazev);
    EXPECT_EQ(m.JeSoustava, soustava);
    ASSERT_EQ(m.Prvky.size(), size_t(radku));
    for (const TRadekVelorin& radek : m.Prvky)
        EXPECT_EQ(radek.size(), size_t(sloupcu));
}

struct Maximum {
    const char* jmeno;
    int64_t maximum;
    uint32_t rozsah;
};

class RozsahMaxima : public ::testing::TestWithParam<Maximum> {};

// The low 32 bits, unsigned.
TEST_P(RozsahMaxima, IsTheLow32Bits) { EXPECT_EQ(RozsahZMaxima(GetParam().maximum), GetParam().rozsah); }

INSTANTIATE_TEST_SUITE_P(RandomFill, RozsahMaxima,
                         ::testing::Values(Maximum{"Zero", 0, 0}, Maximum{"One", 1, 1}, Maximum{"Ten", 10, 10},
                                           Maximum{"TwoTo32", int64_t(1) << 32, 0},
                                           Maximum{"TwoTo32PlusTwo", (int64_t(1) << 32) + 2, 2},
                                           Maximum{"MinusOne", -1, 0xFFFFFFFFu},
                                           Maximum{"MinusTwoTo32", -(int64_t(1) << 32), 0}),
                         [](const ::testing::TestParamInfo<Maximum>& i) { return std::string(i.param.jmeno); });

struct Rozsah {
    const char* jmeno;
    uint32_t rozsah;
    int64_t nejmensi, nejvetsi;  // both reached in a 12 x 12 fill
};

class RozsahCelych : public ::testing::TestWithParam<Rozsah> {};

TEST_P(RozsahCelych, WholeNumbersFillTheRange)
{
    TVelorin m = TVelorin::Create(12, 12, "A");
    std::mt19937 nahoda(7);
    VyplnNahodne(m, nahoda, GetParam().rozsah, TDruhNahody::Cela);
    int64_t min = INT64_MAX, max = INT64_MIN;
    ProKazdou(m, [&](const TKomplexniZlomek& z) {
        EXPECT_TRUE(JeCele(z.Re) && z.Im.JeNula());
        min = std::min(min, z.Re.Cela);
        max = std::max(max, z.Re.Cela);
    });
    EXPECT_EQ(min, GetParam().nejmensi);
    EXPECT_EQ(max, GetParam().nejvetsi);
}

INSTANTIATE_TEST_SUITE_P(RandomFill, RozsahCelych,
                         ::testing::Values(Rozsah{"Zero", 0, 0, 0}, Rozsah{"One", 1, 0, 0}, Rozsah{"Two", 2, 0, 1},
                                           Rozsah{"Ten", 10, 0, 9}),
                         [](const ::testing::TestParamInfo<Rozsah>& i) { return std::string(i.param.jmeno); });

TEST(RandomFill, RangeAboveTwoTo31GivesNegativeValues)
{
    // "-1" is 2^32 - 1 in its low 32 bits; draws from the upper half are taken as signed values.
    TVelorin m = TVelorin::Create(8, 8, "A");
    std::mt19937 nahoda(3);
    VyplnNahodne(m, nahoda, RozsahZMaxima(-1), TDruhNahody::Cela);
    int zapornych = 0;
    ProKazdou(m, [&](const TKomplexniZlomek& z) { zapornych += z.Re.Cela < 0; });
    EXPECT_GT(zapornych, 0);
    EXPECT_LT(zapornych, 64);
}

// Column by column, and in a column row by row: a 3 x 2 fill draws what a 6 x 1 fill draws, in its order.
TEST(RandomFill, DrawsColumnByColumn)
{
    TVelorin m = TVelorin::Create(3, 2, "A"), sloupec = TVelorin::Create(6, 1, "A");
    std::mt19937 a(21), b(21);
    VyplnNahodne(m, a, 1000, TDruhNahody::Cela);
    VyplnNahodne(sloupec, b, 1000, TDruhNahody::Cela);
    for (size_t k = 0; k < 6; ++k)
        EXPECT_EQ(m.Prvky[k % 3][k / 3].NaText(), sloupec.Prvky[k][0].NaText()) << k;
}

// Each kind of plain fill with the maximum 10: what every cell is, and what some cell shows.
struct DruhVyplne {
    const char* jmeno;
    TDruhNahody druh;
    std::function<bool(const TKomplexniZlomek&)> kazda;
    std::function<bool(const TKomplexniZlomek&)> nektera;
};

class PlnaVypln : public ::testing::TestWithParam<DruhVyplne> {};

TEST_P(PlnaVypln, GivesCellsOfItsKindAndKeepsTheMatrix)
{
    const DruhVyplne& d = GetParam();
    TVelorin m = Matice({{"7", "7", "7", "7", "7"}, {"7", "7", "7", "7", "7"}, {"7", "7", "7", "7", "7"},
                         {"7", "7", "7", "7", "7"}}, "Q");
    m.NastavSoustavu(true);
    bool videno = false;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        std::mt19937 nahoda(seed);
        VyplnNahodne(m, nahoda, 10, d.druh);
        OcekavejStejnyRamec(m, 4, 5, "Q", true);
        ProKazdou(m, [&](const TKomplexniZlomek& z) {
            EXPECT_TRUE(d.kazda(z)) << z.NaText();
            videno |= d.nektera(z);
        });
    }
    EXPECT_TRUE(videno);

    // Maximum 1: every draw is 0, fractions included.
    std::mt19937 nahoda(1);
    VyplnNahodne(m, nahoda, 1, d.druh);
    ProKazdou(m, [](const TKomplexniZlomek& z) { EXPECT_TRUE(z.JeNula() && z.Re.Jmenovatel == 1) << z.NaText(); });
}

INSTANTIATE_TEST_SUITE_P(
    RandomFill, PlnaVypln,
    ::testing::Values(
        DruhVyplne{"WholeNumbers", TDruhNahody::Cela,
                   [](const TKomplexniZlomek& z) {
                       return JeCele(z.Re) && z.Im.JeNula() && z.Re.Cela >= 0 && z.Re.Cela <= 9;
                   },
                   [](const TKomplexniZlomek& z) { return z.Re.Cela == 9; }},
        // The whole part takes a numerator over the denominator; plain fractions stay as drawn (2/4).
        DruhVyplne{"Fractions", TDruhNahody::Zlomky,
                   [](const TKomplexniZlomek& z) {
                       return z.Re.Typ != TypZlomku::Desetinny && z.Re.Typ != TypZlomku::Realny && z.Im.JeNula() && z.Re.Cela >= 0
                              && z.Re.Cela <= 9 + 9 && z.Re.Jmenovatel >= 1 && z.Re.Jmenovatel <= 10;
                   },
                   [](const TKomplexniZlomek& z) { return z.Re.Citatel != 0 && Nsd(z.Re.Citatel, z.Re.Jmenovatel) > 1; }},
        DruhVyplne{"DecimalNumbers", TDruhNahody::Desetinna,
                   [](const TKomplexniZlomek& z) { return z.DejTyp() == TypZlomku::Desetinny && z.Im.JeNula(); },
                   [](const TKomplexniZlomek& z) { return z.Re.Citatel != 0; }},
        DruhVyplne{"ComplexNumbers", TDruhNahody::Komplex,
                   [](const TKomplexniZlomek& z) {
                       return JeCele(z.Re) && JeCele(z.Im) && z.Re.Cela >= 0 && z.Re.Cela <= 9 && z.Im.Cela >= 0
                              && z.Im.Cela <= 9;
                   },
                   [](const TKomplexniZlomek& z) { return !z.Im.JeNula(); }}),
    [](const ::testing::TestParamInfo<DruhVyplne>& i) { return std::string(i.param.jmeno); });

// The identity form (the upper form with ones on the diagonal, then the lower form) of a random system
// gives back its hidden solution: whole numbers from 1 to the maximum, both parts for complex ones.
// Fractions can outgrow the limit during the elimination; a solution that fell back to reals must still be
// the whole number to the last bits, and most stay exact.
struct DruhSoustavy {
    const char* jmeno;
    TDruhNahody druh;
    int presnychAspon;  // of the 12 systems, those with an exact solution
};

class NahodnaSoustava : public ::testing::TestWithParam<DruhSoustavy> {};

TEST_P(NahodnaSoustava, SolvesToItsHiddenSolution)
{
    const DruhSoustavy& d = GetParam();
    const bool komplexni = d.druh == TDruhNahody::Komplex;
    const int32_t k = 3;
    TVelorin m = Soustava({{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}}, "S");
    // Whole in 1 .. 10: exactly for an exact part, to the precision of an 80-bit real for a real one.
    const auto celeOdJedneDoDeseti = [](const TZlomek& z) {
        const long double cele = std::round(z.Hodnota);
        const bool cislo =
            z.Typ == TypZlomku::Realny ? std::fabs(z.Hodnota - cele) <= 1e-15L * cele : z.Citatel == 0 && z.Hodnota == cele;
        return cislo && cele >= 1 && cele <= 10;
    };
    int regularnich = 0, presnych = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 nahoda(seed);
        VyplnSoustavu(m, nahoda, 10, d.druh);
        OcekavejStejnyRamec(m, 3, 4, "S", true);
        // The coefficients of a system are reduced fractions; the decimal kind marks them with kind 3.
        ProKazdou(m.Vyrizni(0, 0, k, k), [&](const TKomplexniZlomek& z) {
            EXPECT_TRUE(z.Re.Citatel == 0 || Nsd(z.Re.Citatel, z.Re.Jmenovatel) == 1) << z.NaText();
            EXPECT_EQ(z.DejTyp() == TypZlomku::Desetinny, d.druh == TDruhNahody::Desetinna) << z.NaText();
            EXPECT_EQ(komplexni || z.Im.JeNula(), true) << z.NaText();
        });
        TKomplexniZlomek D;
        int32_t h = 0;
        DeterminantAHodnost(m.Vyrizni(0, 0, k, k), D, h);
        if (h < k)
            continue;
        ++regularnich;
        const TVelorin R = DolniTrojuhelnikova(HorniTrojuhelnikova(m, true, false, false), false, false, false);
        bool presne = true;
        for (int32_t i = 0; i < k; ++i) {
            const TKomplexniZlomek& x = R.Prvky[i][k];
            presne &= x.Re.Typ != TypZlomku::Realny && x.Im.Typ != TypZlomku::Realny;
            EXPECT_TRUE(celeOdJedneDoDeseti(x.Re)) << x.NaText();
            EXPECT_TRUE(komplexni ? celeOdJedneDoDeseti(x.Im) : x.Im.JeNula()) << x.NaText();
        }
        presnych += presne;
    }
    EXPECT_GE(regularnich, 10) << "most random 3 x 3 systems are regular";
    EXPECT_GE(presnych, std::min(d.presnychAspon, regularnich));
}

INSTANTIATE_TEST_SUITE_P(RandomFill, NahodnaSoustava,
                         ::testing::Values(DruhSoustavy{"WholeNumbers", TDruhNahody::Cela, 12},
                                           DruhSoustavy{"Fractions", TDruhNahody::Zlomky, 6},
                                           DruhSoustavy{"DecimalNumbers", TDruhNahody::Desetinna, 6},
                                           DruhSoustavy{"ComplexNumbers", TDruhNahody::Komplex, 12}),
                         [](const ::testing::TestParamInfo<DruhSoustavy>& i) { return std::string(i.param.jmeno); });

// Maximum 2: coefficients 0 or 1, solution values 1 or 2, so some choice of 1s and 2s solves every row.
TEST(RandomFill, SystemWithMaximumTwoHasASolutionOfOnesAndTwos)
{
    TVelorin m = Soustava({{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}});
    std::mt19937 nahoda(5);
    VyplnSoustavu(m, nahoda, 2, TDruhNahody::Cela);
    bool vyreseno = false;
    for (int volba = 0; volba < 8 && !vyreseno; ++volba) {
        vyreseno = true;
        for (const TRadekVelorin& radek : m.Prvky) {
            int64_t soucet = 0;
            for (int j = 0; j < 3; ++j) {
                EXPECT_TRUE(radek[j].Re.Cela == 0 || radek[j].Re.Cela == 1);
                soucet += radek[j].Re.Cela * (1 + ((volba >> j) & 1));
            }
            vyreseno &= soucet == radek[3].Re.Cela;
        }
    }
    EXPECT_TRUE(vyreseno);

    // Maximum 1: coefficients 0, solution values 1, right-hand sides 0.
    VyplnSoustavu(m, nahoda, 1, TDruhNahody::Komplex);
    ProKazdou(m, [](const TKomplexniZlomek& z) { EXPECT_TRUE(z.JeNula()) << z.NaText(); });
}

// Not one column more than rows: the error, the cells untouched and no number drawn.
TEST(RandomFill, SystemFillNeedsOneMoreColumn)
{
    for (TDruhNahody druh : {TDruhNahody::Cela, TDruhNahody::Zlomky, TDruhNahody::Desetinna, TDruhNahody::Komplex}) {
        for (const Texty& bunky : {Texty{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}, Texty{{"1", "2", "3"}},
                                   Texty{{"1"}, {"2"}}}) {
            TVelorin m = Matice(bunky);
            std::mt19937 nahoda(9);
            const std::mt19937 predtim = nahoda;
            OcekavejChybu<ENeniSoustava>([&] { VyplnSoustavu(m, nahoda, 10, druh); },
                                         "Velorin pro soustavu musí mít r+1 sloupců.");
            EXPECT_EQ(TextyMatice(m), bunky);
            EXPECT_TRUE(nahoda == predtim);
        }
    }
    EXPECT_NO_THROW(OverSoustavu(TVelorin::Create(2, 3, "A")));
    EXPECT_NO_THROW(OverSoustavu(TVelorin::Create(0, 1, "A")));
}

} // namespace
} // namespace velorin::test

namespace velorin::test {
namespace {

// Over Z_p every cell is an element of the field, each drawn (all p values met in a large fill), and a
// random system's right-hand side is A·x modulo p for a hidden non-zero x: checked here by finding one.
TEST(RandomFill, NadZpBereZTelesa)
{
    std::mt19937 nahoda(3);
    TVelorin M = TVelorin::Create(20, 20, "A");
    M.Modul = 5;
    VyplnNahodne(M, nahoda, 1000, TDruhNahody::Zlomky);
    std::vector<int> pocty(5);
    ProKazdou(M, [&](const TKomplexniZlomek& z) {
        ASSERT_TRUE(z.Re.Citatel == 0 && z.Im.JeNula() && z.Re.Cela >= 0 && z.Re.Cela < 5);
        ++pocty[size_t(z.Re.Cela)];
    });
    EXPECT_EQ(std::count(pocty.begin(), pocty.end(), 0), 0);

    TVelorin S = TVelorin::Create(5, 6, "S");
    S.Modul = 3;
    VyplnSoustavu(S, nahoda, 1000, TDruhNahody::Komplex);
    bool nalezeno = false;
    for (int x = 0; x < 32; ++x) {  // every x in {1, 2}^5
        bool plati = true;
        for (const TRadekVelorin& r : S.Prvky) {
            int64_t soucet = 0;
            for (int j = 0; j < 5; ++j)
                soucet += r[size_t(j)].Re.Cela * (1 + ((x >> j) & 1));
            plati = plati && r[5].Re.Cela < 3 && (soucet - r[5].Re.Cela) % 3 == 0;
        }
        nalezeno = nalezeno || plati;
    }
    EXPECT_TRUE(nalezeno);
}

} // namespace
} // namespace velorin::test
