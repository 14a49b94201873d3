// The sheet an export lays out, read back from the file cell by cell (position, value, borders, font): one
// row per layout of the options, one per form of a value.
#include "export/ZapisList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "export/OcekavanyList.h"
#include "files/PomocneSoubory.h"
#include "matrix/Matice.h"

using namespace velorin;
using namespace velorin::test;
using velorin::test::Matice;
using velorin::test::Soustava;
using velorin::test::TDocasnaSlozka;

namespace {

// The options in the order of TVolby: indent, name, numbering, bold numbering, frame, separated solution,
// fractions as text, split complex values.
const TVolby kNic{0, 0, 0, false, false, false, false, false};
const TVolby kVse{1, 1, 1, true, true, true, false, false};

sylk::List Zapis(const TVelorin& m, const TVolby& v)
{
    OddelitCelouCast = true;  // texts of fractions as the program starts
    TDocasnaSlozka d;
    {
        TFreeExcelS xls(d / "list.xls");
        ZapisList(m, v, xls);
        xls.Finish();
    }
    EXPECT_EQ(d.Obsah(), std::vector<std::string>{"list.xls"});
    return sylk::Precti(d / "list.xls");
}

struct Rozlozeni {
    const char* jmeno;
    TVelorin matice;
    TVolby volby;
    std::vector<std::string> pisma;
    std::vector<Ocek> bunky;
    size_t zapisu;  // records written, overwritten places included
};

class ZapisListu : public ::testing::TestWithParam<Rozlozeni> {};

TEST_P(ZapisListu, PutsEveryCellInItsPlaceAndForm)
{
    const Rozlozeni& r = GetParam();
    const sylk::List l = Zapis(r.matice, r.volby);
    EXPECT_EQ(l.Pisma, r.pisma);
    EXPECT_EQ(Rozdil(l, r.bunky), "");
    EXPECT_EQ(l.Bunky.size(), r.zapisu);
    EXPECT_TRUE(l.Ukoncen);
}

TVolby S(TVolby v, void (*zmena)(TVolby&))
{
    zmena(v);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Export, ZapisListu,
    ::testing::Values(
        // Every option as the dialog starts: name, frame, bold numbering, indent, decimals, complex as text.
        Rozlozeni{"AllOptions", Matice({{"1", "1/2"}, {"0", "3"}}), kVse, {kPismo, kTucne, kSOkraji},
                  {T(2, 2, "A", "", 5), N(4, 2, 1, "", 6), N(5, 2, 2, "", 6), N(3, 3, 1, "", 6), N(3, 4, 2, "", 6),
                   N(4, 3, 1, "LT", 7), N(4, 4, 0.5, "RT", 7), N(5, 3, 0, "LB", 7), N(5, 4, 3, "RB", 7)},
                  9},
        Rozlozeni{"NoOption", Matice({{"1", "1/2"}, {"0", "3"}}), kNic, {kPismo},
                  {N(1, 1, 1, "", 5), N(1, 2, 0.5, "", 5), N(2, 1, 0, "", 5), N(2, 2, 3, "", 5)},
                  4},
        // Numbering in plain type, the name and the indent: the name at (2, 2), the block below the labels.
        Rozlozeni{"NameIndentNumbering", Matice({{"1", "2", "3"}}, "Matice; č. 1"),
                  S(kNic, [](TVolby& v) { v.a = v.n = v.o = 1; }), {kPismo},
                  {T(2, 2, "Matice; č. 1", "", 5), N(4, 2, 1, "", 5), N(3, 3, 1, "", 5), N(3, 4, 2, "", 5),
                   N(3, 5, 3, "", 5), N(4, 3, 1, "", 5), N(4, 4, 2, "", 5), N(4, 5, 3, "", 5)},
                  8},
        // A 2 x 3 system with the separator and no frame: only the right-hand side gets a line on its left,
        // and its label cell holds "=" (written after the number 3).
        Rozlozeni{"SeparatedSystem", Soustava({{"1", "2", "3"}, {"4", "5", "6"}}),
                  S(kNic, [](TVolby& v) { v.o = 1, v.tucne = v.odReseni = true; }), {kPismo, kTucne, kSOkraji},
                  {N(1, 2, 1, "", 6), N(1, 3, 2, "", 6), T(1, 4, "=", "", 6), N(2, 1, 1, "", 6), N(3, 1, 2, "", 6),
                   N(2, 2, 1, "", 5), N(2, 3, 2, "", 5), N(2, 4, 3, "L", 7), N(3, 2, 4, "", 5), N(3, 3, 5, "", 5),
                   N(3, 4, 6, "L", 7)},
                  12},
        // The same system without the separator is written like any matrix.
        Rozlozeni{"SystemNotSeparated", Soustava({{"1", "2", "3"}, {"4", "5", "6"}}),
                  S(kNic, [](TVolby& v) { v.o = 1, v.tucne = true; }), {kPismo, kTucne},
                  {N(1, 2, 1, "", 6), N(1, 3, 2, "", 6), T(1, 4, "=", "", 6), N(2, 1, 1, "", 6), N(3, 1, 2, "", 6),
                   N(2, 2, 1, "", 5), N(2, 3, 2, "", 5), N(2, 4, 3, "", 5), N(3, 2, 4, "", 5), N(3, 3, 5, "", 5),
                   N(3, 4, 6, "", 5)},
                  12},
        // The separator on a plain matrix draws nothing: it belongs to systems only.
        Rozlozeni{"SeparatorOnAMatrix", Matice({{"1", "2", "3"}}), S(kNic, [](TVolby& v) { v.odReseni = true; }),
                  {kPismo}, {N(1, 1, 1, "", 5), N(1, 2, 2, "", 5), N(1, 3, 3, "", 5)}, 3},
        // Real and imaginary parts in columns of their own; the frame goes round the 2S columns.
        Rozlozeni{"SplitWithFrame", Matice({{"1/2+i1/3", "-2"}}),
                  S(kNic, [](TVolby& v) { v.o = 1, v.ramecek = v.rozdelit = true; }), {kPismo, kSOkraji},
                  {T(1, 2, "1 Re", "", 5), T(1, 3, "1 Im", "", 5), T(1, 4, "2 Re", "", 5), T(1, 5, "2 Im", "", 5),
                   N(2, 1, 1, "", 5), N(2, 2, 0.5, "LTB", 6), N(2, 3, 1.0 / 3, "TB", 6), N(2, 4, -2, "TB", 6),
                   N(2, 5, 0, "RTB", 6)},
                  9},
        // A split system with fractions as text: "= Re" and "= Im" label the right-hand side (after "2 Re"
        // and "2 Im"), the separator stands left of its real part.
        Rozlozeni{"SplitSystemAsText", Soustava({{"2+1/3", "1/2-i3"}}),
                  S(kNic, [](TVolby& v) { v.o = 1, v.tucne = v.odReseni = v.zlomkyText = v.rozdelit = true; }),
                  {kPismo, kTucne, kSOkraji},
                  {T(1, 2, "1 Re", "", 6), T(1, 3, "1 Im", "", 6), T(1, 4, "= Re", "", 6), T(1, 5, "= Im", "", 6),
                   N(2, 1, 1, "", 6), T(2, 2, "2+1/3", "", 5), T(2, 3, "0", "", 5), T(2, 4, "1/2", "L", 7),
                   T(2, 5, "-3", "", 5)},
                  11}),
    [](const ::testing::TestParamInfo<Rozlozeni>& i) { return std::string(i.param.jmeno); });

// A reader keeps the last record of a place, so the labels of the right-hand side come after the numbers
// they replace.
TEST(Export, RightHandSideLabelsFollowTheNumbers)
{
    auto zapisy = [](const sylk::List& l, int Y, int X) {
        std::vector<std::string> z;
        for (const sylk::Bunka& b : l.Bunky)
            if (b.Y == Y && b.X == X)
                z.push_back(b.JeText ? b.Text : std::to_string(int(b.Cislo)));
        return z;
    };
    TVolby v = kNic;
    v.o = 1;
    const sylk::List cely = Zapis(Soustava({{"1", "2", "3"}, {"4", "5", "6"}}), v);
    EXPECT_EQ(zapisy(cely, 1, 4), (std::vector<std::string>{"3", "="}));
    v.rozdelit = true;
    const sylk::List rozdeleny = Zapis(Soustava({{"1", "2"}}), v);
    EXPECT_EQ(zapisy(rozdeleny, 1, 4), (std::vector<std::string>{"2 Re", "= Re"}));
    EXPECT_EQ(zapisy(rozdeleny, 1, 5), (std::vector<std::string>{"2 Im", "= Im"}));
}

// One cell in each value form: a complex value is one text, its decimal or its exact form; a real value a
// number, or its text as the matrix window shows it.
struct Hodnota {
    const char* jmeno;
    bool zlomkyText;
    const char* bunka;
    const char* text;  // null: a number cell
    double cislo;
};

class HodnotaBunky : public ::testing::TestWithParam<Hodnota> {};

TEST_P(HodnotaBunky, IsWrittenInItsForm)
{
    const Hodnota& h = GetParam();
    TVolby v = kNic;
    v.zlomkyText = h.zlomkyText;
    const sylk::List l = Zapis(Matice({{h.bunka}}), v);
    EXPECT_EQ(Rozdil(l, {h.text ? T(1, 1, h.text, "", 5) : N(1, 1, h.cislo, "", 5)}), "");
}

INSTANTIATE_TEST_SUITE_P(
    Export, HodnotaBunky,
    ::testing::Values(Hodnota{"ComplexAsDecimals", false, "1/2+i1/3", "0,5+i0,333333333333333", 0},
                      Hodnota{"ComplexAsText", true, "1/2+i1/3", "1/2+i1/3", 0},
                      Hodnota{"WholeComplexAsDecimals", false, "2+i3", "2+i3", 0},
                      Hodnota{"ImaginaryOnlyAsText", true, "-i7/3", "i(-2-1/3)", 0},
                      Hodnota{"FractionAsDecimals", false, "-5/4", nullptr, -1.25},
                      Hodnota{"FractionAsText", true, "1/3", "1/3", 0},
                      Hodnota{"MixedFractionAsText", true, "-5/4", "-1-1/4", 0},
                      Hodnota{"DecimalAsText", true, "0,25", "0,25", 0},
                      Hodnota{"ZeroAsDecimals", false, "0", nullptr, 0},
                      // A number cell holds a double; a real beyond it keeps its decimal text rather than
                      // become infinite.
                      Hodnota{"RealBeyondADouble", false, "-1E400", "-1E400", 0},
                      Hodnota{"RealWithinADouble", false, "1E300", nullptr, 1e300}),
    [](const ::testing::TestParamInfo<Hodnota>& i) { return std::string(i.param.jmeno); });

} // namespace
