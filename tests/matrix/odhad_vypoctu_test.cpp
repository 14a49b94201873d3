// The estimate before a long elimination: which runs are worth a question (about ten seconds or a quarter of
// the memory) by their size, their cells, the log and the setting, and an estimate that grows with the size.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "matrix/OdhadVypoctu.h"

namespace velorin {
namespace {

enum class Bunky { Cela, Komplexni, Obri };

TVelorin Matice(int32_t n, Bunky bunky)
{
    std::mt19937 nahoda{uint32_t(n)};
    std::uniform_int_distribution<int> cislo(-9, 9);
    TVelorin M = TVelorin::Create(n, n, "A");
    const TKomplexniZlomek obri = [] {
        const TBehSNastavenim cisla(TNastaveniVypoctu{.PresneBezOmezeni = true});  // 20 000 digits stay exact
        return TKomplexniZlomek::CreateText("1" + std::string(20000, '3'));
    }();
    for (TRadekVelorin& radek : M.Prvky)
        for (TKomplexniZlomek& z : radek)
            z = bunky == Bunky::Obri      ? obri
                : bunky == Bunky::Komplexni ? TKomplexniZlomek::CreateInts(cislo(nahoda), cislo(nahoda))
                                           : TKomplexniZlomek::CreateInt(cislo(nahoda));
    return M;
}

struct Pripad {
    const char* nazev;
    int32_t n;
    Bunky bunky;
    TDruhVypoctu druh;
    bool postup;
    bool presne;
    bool otazka;
};

const Pripad kPripady[] = {
    // Exact logged: every value grows on the cells and stays in the store (minutes, gigabytes).
    {"ExactLoggedInverse200", 200, Bunky::Cela, TDruhVypoctu::Inverzni, true, true, true},
    {"ExactLoggedInverse30", 30, Bunky::Cela, TDruhVypoctu::Inverzni, true, true, false},
    // Without the log FLINT's routines take it.
    {"ExactInverse200", 200, Bunky::Cela, TDruhVypoctu::Inverzni, false, true, false},
    {"ExactSolution200", 200, Bunky::Cela, TDruhVypoctu::Reseni, false, true, false},
    // Gaussian rationals too, through the real form.
    {"ExactComplexInverse120", 120, Bunky::Komplexni, TDruhVypoctu::Inverzni, false, true, false},
    // The diagonal form never goes to FLINT: big values on the cells.
    {"ExactDiagonal200", 200, Bunky::Cela, TDruhVypoctu::Diagonalni, false, true, true},
    // Setting off: values of a fixed size.
    {"PlainLoggedInverse200", 200, Bunky::Cela, TDruhVypoctu::Inverzni, true, false, false},
    {"PlainComplexInverse100", 100, Bunky::Komplexni, TDruhVypoctu::Inverzni, false, false, false},
    {"PlainComplexInverse700", 700, Bunky::Komplexni, TDruhVypoctu::Inverzni, false, false, true},
    // Few steps, but numbers of 20 000 digits in every cell.
    {"HugeCellsUpperForm40", 40, Bunky::Obri, TDruhVypoctu::Horni, false, true, true},
};

class Odhad : public ::testing::TestWithParam<Pripad> {};

TEST_P(Odhad, AsksOnlyBeforeALongRun)
{
    const Pripad& p = GetParam();
    TNastaveniVypoctu n;
    n.PresneBezOmezeni = p.presne;
    const TOdhadVypoctu o = OdhadVypoctu(Matice(p.n, p.bunky), p.druh, p.postup, n);
    EXPECT_EQ(StojiZaOtazku(o), p.otazka) << o.Sekund << " s, " << o.Bajtu << " B";
    // Twice the rows: more of both.
    const TOdhadVypoctu vetsi = OdhadVypoctu(Matice(2 * p.n, p.bunky), p.druh, p.postup, n);
    EXPECT_GT(vetsi.Sekund, o.Sekund);
    EXPECT_GT(vetsi.Bajtu, o.Bajtu);
}

INSTANTIATE_TEST_SUITE_P(Tabulka, Odhad, ::testing::ValuesIn(kPripady),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(Odhad, AnEmptyMatrixCostsNothing)
{
    const TOdhadVypoctu o = OdhadVypoctu(TVelorin::Create(0, 0, ""), TDruhVypoctu::Inverzni, true, {});
    EXPECT_EQ(o.Sekund, 0);
    EXPECT_EQ(o.Bajtu, 0);
    EXPECT_FALSE(StojiZaOtazku(o));
}

} // namespace
} // namespace velorin
