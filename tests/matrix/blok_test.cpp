// Writing a pasted block into a matrix (growing it or leaving out what does not fit) and clearing a block.
#include "MaticeTest.h"
#include "matrix/Blok.h"
#include "matrix/Velikost.h"

namespace velorin::test {
namespace {

// 2 x 3 with distinct cells.
TVelorin Vzor() { return Matice({{"11", "12", "13"}, {"21", "22", "23"}}); }

struct Vlozeni {
    const char* popis;
    Texty blok;
    TBunka kde;
    bool rozsirit;
    bool presahuje;
    Texty ocekavano;
};

class VlozBlokTest : public ::testing::TestWithParam<Vlozeni> {};

TEST_P(VlozBlokTest, WritesTheBlockFromItsPlace)
{
    const Vlozeni& v = GetParam();
    TVelorin M = Vzor();
    const TVelorin blok = Matice(v.blok, "");
    EXPECT_EQ(BlokPresahuje(M, blok, v.kde), v.presahuje);
    VlozBlok(M, blok, v.kde, v.rozsirit);
    EXPECT_EQ(TextyMatice(M), v.ocekavano);
    EXPECT_EQ(M.PocetRadku, int32_t(v.ocekavano.size()));
    EXPECT_EQ(M.PocetSloupcu, int32_t(v.ocekavano[0].size()));
    EXPECT_EQ(M.Nazev, "A");
}

INSTANTIATE_TEST_SUITE_P(
    Blok, VlozBlokTest,
    ::testing::Values(
        Vlozeni{"inside", {{"1/2", "i"}}, {1, 1}, false, false, {{"11", "12", "13"}, {"21", "1/2", "i"}}},
        Vlozeni{"whole", {{"1", "2", "3"}, {"4", "5", "6"}}, {0, 0}, false, false, {{"1", "2", "3"}, {"4", "5", "6"}}},
        // Past the matrix without growing: what fits, nothing else.
        Vlozeni{"clipped", {{"1", "2"}, {"3", "4"}}, {1, 2}, false, true, {{"11", "12", "13"}, {"21", "22", "1"}}},
        // Growing adds zero rows and columns at the end, as far as the block reaches.
        Vlozeni{"grown both ways", {{"1", "2"}, {"3", "4"}}, {1, 2}, true, true,
                {{"11", "12", "13", "0"}, {"21", "22", "1", "2"}, {"0", "0", "3", "4"}}},
        Vlozeni{"grown by rows only", {{"7"}, {"8"}, {"9"}}, {0, 0}, true, true,
                {{"7", "12", "13"}, {"8", "22", "23"}, {"9", "0", "0"}}},
        // Asked to grow while the block fits: nothing grows.
        Vlozeni{"fits, grow asked", {{"5"}}, {0, 2}, true, false, {{"11", "12", "5"}, {"21", "22", "23"}}}),
    [](const auto& i) {
        std::string n = i.param.popis;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(Blok, IntoAnEmptyMatrixOnlyByGrowing)
{
    TVelorin M = TVelorin::Create(0, 0, "A");
    const TVelorin blok = Matice({{"1", "2"}});
    VlozBlok(M, blok, {0, 0}, false);
    EXPECT_EQ(M.PocetRadku, 0);
    EXPECT_EQ(M.PocetSloupcu, 0);
    VlozBlok(M, blok, {0, 0}, true);
    EXPECT_EQ(TextyMatice(M), (Texty{{"1", "2"}}));
}

// A system stays one while the paste keeps its shape, and stops being one when growing breaks it.
TEST(Blok, SystemFlagFollowsTheShape)
{
    TVelorin S = Soustava({{"1", "2", "3"}, {"4", "5", "6"}});
    VlozBlok(S, Matice({{"9", "9"}}), {0, 1}, false);
    EXPECT_TRUE(S.JeSoustava);
    VlozBlok(S, Matice({{"7", "7", "7", "7"}, {"7", "7", "7", "7"}, {"7", "7", "7", "7"}}), {0, 0}, true);
    EXPECT_TRUE(S.JeSoustava);  // 3 x 4
    VlozBlok(S, Matice({{"1", "1"}}), {0, 3}, true);
    EXPECT_FALSE(S.JeSoustava);  // 3 x 5
}

// A refused growth or place leaves the matrix as it was.
TEST(Blok, RefusalsChangeNothing)
{
    TVelorin M = Vzor();
    const TVelorin blok = Matice({{"1"}});
    OcekavejChybu<Exception>([&] { VlozBlok(M, blok, {2147483647, 2147483647}, true); }, ZpravaPamet);
    OcekavejChybu<EMimoRozsah>([&] { VlozBlok(M, blok, {-1, 0}, true); }, "Místo vložení je mimo velorin");
    OcekavejChybu<EMimoRozsah>([&] { VynulujBlok(M, {0, 0, 3, 1}); }, "Místo vložení je mimo velorin");
    EXPECT_EQ(TextyMatice(M), TextyMatice(Vzor()));
}

TEST(Blok, ClearsOnlyTheBlock)
{
    TVelorin M = Vzor();
    VynulujBlok(M, {0, 1, 2, 3});
    EXPECT_EQ(TextyMatice(M), (Texty{{"11", "0", "0"}, {"21", "0", "0"}}));
}

// The half-open blocks against the counts and the inclusive checks they replace: the last row and column
// are in, one past them is out, and a block without rows or columns holds nothing.
struct Oblast {
    const char* popis;
    TOblast oblast;
    Texty vyrez;     // VyrizniOblast of Vzor; empty: refused
    Texty vynulovana; // Vzor after VynulujBlok; empty: refused
};

class OblastTest : public ::testing::TestWithParam<Oblast> {};

TEST_P(OblastTest, CopiesAndClearsExactlyItsCells)
{
    const Oblast& o = GetParam();
    if (o.vyrez.empty())
        OcekavejChybu<EMimoRozsah>([&] { VyrizniOblast(Vzor(), o.oblast); }, "Špatně zadané rozměry");
    else
        EXPECT_EQ(TextyMatice(VyrizniOblast(Vzor(), o.oblast)), o.vyrez);
    TVelorin M = Vzor();
    if (o.vynulovana.empty())
        OcekavejChybu<EMimoRozsah>([&] { VynulujBlok(M, o.oblast); }, "Místo vložení je mimo velorin");
    else
        VynulujBlok(M, o.oblast);
    EXPECT_EQ(TextyMatice(M), o.vynulovana.empty() ? TextyMatice(Vzor()) : o.vynulovana);
}

INSTANTIATE_TEST_SUITE_P(
    Blok, OblastTest,
    ::testing::Values(
        Oblast{"first cell", TOblast::Bunka({0, 0}), {{"11"}}, {{"0", "12", "13"}, {"21", "22", "23"}}},
        Oblast{"last cell", TOblast::Bunka({1, 2}), {{"23"}}, {{"11", "12", "13"}, {"21", "22", "0"}}},
        Oblast{"last column", {0, 2, 2, 3}, {{"13"}, {"23"}}, {{"11", "12", "0"}, {"21", "22", "0"}}},
        Oblast{"second row", {1, 0, 2, 3}, {{"21", "22", "23"}}, {{"11", "12", "13"}, {"0", "0", "0"}}},
        Oblast{"whole", TOblast::Cela(2, 3), {{"11", "12", "13"}, {"21", "22", "23"}}, {{"0", "0", "0"}, {"0", "0", "0"}}},
        Oblast{"a row past the end", {0, 0, 3, 1}, {}, {}},
        Oblast{"a column past the end", {1, 2, 2, 4}, {}, {}},
        Oblast{"before the first row", {-1, 0, 1, 1}, {}, {}},
        Oblast{"no rows", {1, 0, 1, 3}, {}, {}},
        Oblast{"no columns", {0, 2, 2, 2}, {}, {}}),
    [](const auto& i) {
        std::string n = i.param.popis;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

// The cells of the matrix a paste at `kde` covers, clipped at both ends; a place far past the matrix
// neither wraps nor reaches back into it.
TEST(Blok, PartInsideTheMatrix)
{
    struct Pripad {
        int32_t radku, sloupcu;
        TBunka kde;
        TOblast cast;  // an empty one stands for any empty block
    };
    const TVelorin M = Vzor();
    for (const Pripad& p : {
             Pripad{2, 2, {0, 0}, {0, 0, 2, 2}},
             Pripad{2, 3, {0, 0}, TOblast::Cela(2, 3)},
             Pripad{2, 2, {1, 2}, {1, 2, 2, 3}},  // past the right and the bottom
             Pripad{2, 2, {-1, -1}, {0, 0, 1, 1}},
             Pripad{1, 1, {2, 0}, {}},             // the row after the last
             Pripad{1, 1, {0, 3}, {}},
             Pripad{1, 1, {2147483647, 2147483647}, {}},
         }) {
        const TOblast cast = CastVMatici(M, TVelorin::Create(p.radku, p.sloupcu, ""), p.kde);
        const std::string kde = std::to_string(p.radku) + " x " + std::to_string(p.sloupcu) + " at "
            + std::to_string(p.kde.Radek) + ", " + std::to_string(p.kde.Sloupec);
        if (p.cast.JePrazdna()) {
            EXPECT_TRUE(cast.JePrazdna()) << kde;
        } else {
            EXPECT_TRUE(cast == p.cast) << kde << ": " << cast.Radek0 << ", " << cast.Sloupec0 << " to " << cast.Radek1
                                        << ", " << cast.Sloupec1;
        }
    }
}

} // namespace
} // namespace velorin::test
