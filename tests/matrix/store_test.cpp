// The matrix store: construction, copies, flags, row and column edits and their argument checks.
#include <functional>

#include "MaticeTest.h"
#include "matrix/Velikost.h"
#include "NazevRadku.h"

namespace velorin::test {
namespace {

// 3 x 4 with distinct cells: the cell in row r, column c reads "rc" (counted from 1).
TVelorin Vzor()
{
    // Every cell is different and spells its own position, so a cell moved to the wrong row or
    // column, or a row and column swapped, shows up in the text comparison.
    return Matice({{"11", "12", "13", "14"}, {"21", "22", "23", "24"}, {"31", "32", "33", "34"}});
}

TEST(Store, CreateGivesZerosOfWholeKindAndNoFlags)
{
    // Rows come first, then columns; `Vyrizni` below takes its arguments the other way round.
    TVelorin M = TVelorin::Create(2, 3, "A");
    EXPECT_EQ(M.Nazev, "A");
    EXPECT_EQ(TextyMatice(M), (Texty{{"0", "0", "0"}, {"0", "0", "0"}}));
    // The kind is read both through `DejTyp` and from the imaginary part itself, because each part
    // of a cell carries its own `Typ`.
    EXPECT_EQ(M.Prvky[1][2].DejTyp(), TypZlomku::Cely);
    EXPECT_EQ(M.Prvky[1][2].Im.Typ, TypZlomku::Cely);
    EXPECT_FALSE(M.JeSoustava || M.ZmenaZnamenka || M.Nepresna);

    // Zero by zero is a valid size and gives a matrix with no cells; a negative count is what
    // raises.
    TVelorin prazdna = TVelorin::Create(0, 0, "");
    EXPECT_TRUE(prazdna.Prvky.empty());
    OcekavejChybu<EMimoRozsah>([] { TVelorin::Create(-1, 2, ""); }, "Špatně zadané rozměry");
}

// A size beyond memory (or the 32-bit counts) is refused before anything is allocated, and the matrix
// being grown stays as it was.
TEST(Store, SizesBeyondMemoryAreRefusedBeforeAllocating)
{
    // Each count fits in 32 bits, but their product, 10^10 cells, does not.
    OcekavejChybu<Exception>([] { TVelorin::Create(100000, 100000, ""); }, ZpravaPamet);
    TVelorin M = Vzor();
    // Growing 3 rows by 2147483647 takes the row count past a signed 32-bit integer, so the new
    // size has to be judged in a wider type or without adding. The column insertion below does the
    // same with 4 columns.
    OcekavejChybu<Exception>([&] { M.PridejRadky(2147483647); }, ZpravaPamet);
    OcekavejChybu<Exception>([&] { M.VlozSloupce(2147483647, 0); }, ZpravaPamet);
    // Here the new column count, 1500000004, still fits in 32 bits. Three rows of that width make
    // 4500000012 cells, so the refusal has to come from the cell count, not from the column count.
    OcekavejChybu<Exception>([&] { M.PridejSloupce(1500000000); }, ZpravaPamet);
    EXPECT_EQ(TextyMatice(M), TextyMatice(Vzor()));
    // The counts are checked besides the cells: a count raised before the refusal would otherwise
    // go unnoticed.
    EXPECT_EQ(M.PocetRadku, 3);
    EXPECT_EQ(M.PocetSloupcu, 4);
}

TEST(Store, CopyKeepsTheInexactMarkButIsNeverASystem)
{
    TVelorin A = Vzor();
    // The 3 x 4 shape lets the system flag take hold. All three flags are set first, so the two
    // expected to be false below prove that the copy cleared them.
    A.NastavSoustavu(true);
    A.ZmenaZnamenka = true;
    A.Nepresna = true;
    TVelorin K = TVelorin::CreateCopy(A, "K");
    EXPECT_EQ(K.Nazev, "K");
    EXPECT_EQ(TextyMatice(K), TextyMatice(A));
    EXPECT_TRUE(K.Nepresna);
    EXPECT_FALSE(K.JeSoustava);
    EXPECT_FALSE(K.ZmenaZnamenka);
}

TEST(Store, CopyGivesBothPartsTheKindOfTheRealPart)
{
    TVelorin A = TVelorin::Create(1, 3, "");
    A.Prvky[0][0] = TKomplexniZlomek::CreateText("2,5+i3");  // decimal real part, fraction imaginary part
    // The reverse mix of kinds, a whole real part beside a real imaginary part, is the exception
    // to the rule: the imaginary part keeps its own kind.
    A.Prvky[0][1] = TKomplexniZlomek::CreateParts(TZlomek::CreateInt(true, 1), TZlomek::CreateReal(0.5L));
    A.Prvky[0][2] = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(0.25L), TZlomek::CreateInt(true, 3));
    TVelorin K = TVelorin::CreateCopy(A, "");
    EXPECT_EQ(K.Prvky[0][0].Im.Typ, TypZlomku::Desetinny);
    // A real imaginary part stays real: its value lives in Hodnota only.
    EXPECT_EQ(K.Prvky[0][1].Re.Typ, TypZlomku::Cely);
    EXPECT_EQ(K.Prvky[0][1].Im.Typ, TypZlomku::Realny);
    EXPECT_EQ(K.Prvky[0][1].Im.Hodnota, 0.5L);
    EXPECT_EQ(K.Prvky[0][2].Im.Typ, TypZlomku::Realny);
    // Turning the whole number 3 into a real must also carry its value into `Hodnota`; changing
    // `Typ` alone would lose it. 0.5 and 3 are exact in binary, so plain equality is enough.
    EXPECT_EQ(K.Prvky[0][2].Im.Hodnota, 3.0L);
}

TEST(Store, SystemFlagHoldsOnlyForOneColumnMoreThanRows)
{
    TVelorin S = Vzor();
    // Four columns are one more than three rows, so the flag is accepted. The square matrix below
    // gets the same request, which is dropped without an error.
    S.NastavSoustavu(true);
    EXPECT_TRUE(S.JeSoustava);
    TVelorin Q = TVelorin::Create(3, 3, "");
    Q.NastavSoustavu(true);
    EXPECT_FALSE(Q.JeSoustava);

    // Only a column removal looks at the shape again.
    TVelorin radkem = S;
    // A plain C++ copy carries the system flag along, unlike `CreateCopy`. The row removal leaves
    // 2 x 4, no longer a system's shape, and the flag still stands.
    radkem.OdeberRadek(0);
    EXPECT_TRUE(radkem.JeSoustava);
    S.OdeberSloupec(3);
    EXPECT_FALSE(S.JeSoustava);
    // The inserted column brings the shape back to 3 x 4, but a cleared flag does not return by
    // itself; the caller has to set it again.
    S.VlozSloupce(1, 3);
    EXPECT_FALSE(S.JeSoustava);
}

TEST(Store, NastavNazevReturnsTheSameMatrix)
{
    TVelorin M = TVelorin::Create(1, 1, "");
    // Comparing addresses shows that the call returns the matrix itself and not a copy, so calls
    // can be chained on it.
    EXPECT_EQ(&M.NastavNazev("X"), &M);
    EXPECT_EQ(M.Nazev, "X");
}

// One successful edit of `Vzor` and the cells it must leave. `popis` also becomes the test's name,
// so it must be unique and hold nothing but letters, digits, underscores and spaces.
struct Uprava {
    const char* popis;
    std::function<void(TVelorin&)> f;
    Texty ocekavano;
};

class Upravy : public ::testing::TestWithParam<Uprava> {};

TEST_P(Upravy, ChangeTheMatrixInPlace)
{
    TVelorin M = Vzor();
    GetParam().f(M);
    EXPECT_EQ(TextyMatice(M), GetParam().ocekavano);
}

// Insertions take the count first, then the position the new zeros go in front of: `VlozRadky(2,
// 1)` puts two rows before row 1, and a position equal to the current count appends. Range
// removals include both ends and accept them in either order, so `OdeberRadky(2, 1)` leaves row 0
// alone. Adding zero columns is allowed and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Store, Upravy,
    ::testing::Values(
        Uprava{"swap", [](TVelorin& M) { M.ProhodRadky(0, 2); },
               {{"31", "32", "33", "34"}, {"21", "22", "23", "24"}, {"11", "12", "13", "14"}}},
        Uprava{"swap with itself", [](TVelorin& M) { M.ProhodRadky(1, 1); },
               {{"11", "12", "13", "14"}, {"21", "22", "23", "24"}, {"31", "32", "33", "34"}}},
        Uprava{"remove row", [](TVelorin& M) { M.OdeberRadek(1); }, {{"11", "12", "13", "14"}, {"31", "32", "33", "34"}}},
        Uprava{"remove rows reversed", [](TVelorin& M) { M.OdeberRadky(2, 1); }, {{"11", "12", "13", "14"}}},
        Uprava{"remove all rows", [](TVelorin& M) { M.OdeberRadky(0, 2); }, {}},
        Uprava{"remove columns reversed", [](TVelorin& M) { M.OdeberSloupce(2, 1); },
               {{"11", "14"}, {"21", "24"}, {"31", "34"}}},
        Uprava{"remove column", [](TVelorin& M) { M.OdeberSloupec(0); },
               {{"12", "13", "14"}, {"22", "23", "24"}, {"32", "33", "34"}}},
        Uprava{"add no columns", [](TVelorin& M) { M.PridejSloupce(0); },
               {{"11", "12", "13", "14"}, {"21", "22", "23", "24"}, {"31", "32", "33", "34"}}},
        Uprava{"add columns", [](TVelorin& M) { M.PridejSloupce(1); },
               {{"11", "12", "13", "14", "0"}, {"21", "22", "23", "24", "0"}, {"31", "32", "33", "34", "0"}}},
        Uprava{"insert rows", [](TVelorin& M) { M.VlozRadky(2, 1); },
               {{"11", "12", "13", "14"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"},
                {"21", "22", "23", "24"}, {"31", "32", "33", "34"}}},
        Uprava{"insert rows at the end", [](TVelorin& M) { M.VlozRadky(1, 3); },
               {{"11", "12", "13", "14"}, {"21", "22", "23", "24"}, {"31", "32", "33", "34"}, {"0", "0", "0", "0"}}},
        Uprava{"append rows", [](TVelorin& M) { M.PridejRadky(1); },
               {{"11", "12", "13", "14"}, {"21", "22", "23", "24"}, {"31", "32", "33", "34"}, {"0", "0", "0", "0"}}},
        Uprava{"insert columns first", [](TVelorin& M) { M.VlozSloupce(2, 0); },
               {{"0", "0", "11", "12", "13", "14"}, {"0", "0", "21", "22", "23", "24"}, {"0", "0", "31", "32", "33", "34"}}},
        Uprava{"insert column last", [](TVelorin& M) { M.VlozSloupce(1, 4); },
               {{"11", "12", "13", "14", "0"}, {"21", "22", "23", "24", "0"}, {"31", "32", "33", "34", "0"}}}),
    [](const auto& info) {
        std::string n = info.param.popis;
        // GoogleTest does not accept spaces in a parameterised test name, so each becomes an
        // underscore.
        for (char& ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

struct ChybnaUprava {
    std::function<void(TVelorin&)> f;
    const char* zprava;
};

class ChybneUpravy : public ::testing::TestWithParam<ChybnaUprava> {};

TEST_P(ChybneUpravy, RaiseTheirMessageAndLeaveTheMatrixAsItWas)
{
    TVelorin M = Vzor();
    // The flag is set so that a failing edit which cleared it before raising would be caught.
    M.NastavSoustavu(true);
    OcekavejChybu<EMimoRozsah>([&] { GetParam().f(M); }, GetParam().zprava);
    EXPECT_EQ(TextyMatice(M), TextyMatice(Vzor()));
    EXPECT_EQ(M.PocetRadku, 3);
    EXPECT_EQ(M.PocetSloupcu, 4);
    EXPECT_TRUE(M.JeSoustava);
}

// Raised by `ProhodRadky`, which checks two row numbers; the range removal `OdeberRadky` raises
// the singular message below.
const char* const Radky = "Čísla řádků jsou mimo rozsah";
// Inside this namespace the name now means the message and hides the row-building helper `Radek`,
// so rows cannot be built with that helper from here on.
const char* const Radek = "Číslo řádku je mimo rozsah";
const char* const Sloupec = "Číslo sloupce je mimo rozsah";
// Also what `PridejRadky(0)` raises: appending no rows is an error, while appending no columns is
// not.
const char* const VlozRadek = "Špatné parametry pro vložení řádku";
const char* const VlozSloupec = "Špatné parametry pro vložení sloupce";
const char* const Rozmery = "Špatně zadané rozměry";

// In the 3 x 4 pattern, rows run 0 to 2 and columns 0 to 3, but an insertion position may equal
// the count, so the first bad ones are 4 for rows and 5 for columns. A range fails even when just
// one end is outside. In the last case, 3 + 2147483647 exceeds a 32-bit integer, so the bounds
// check must not depend on that sum.
INSTANTIATE_TEST_SUITE_P(
    Store, ChybneUpravy,
    ::testing::Values(
        ChybnaUprava{[](TVelorin& M) { M.ProhodRadky(-1, 0); }, Radky},
        ChybnaUprava{[](TVelorin& M) { M.ProhodRadky(0, 3); }, Radky},
        ChybnaUprava{[](TVelorin& M) { M.OdeberRadek(3); }, Radek},
        ChybnaUprava{[](TVelorin& M) { M.OdeberRadek(-1); }, Radek},
        ChybnaUprava{[](TVelorin& M) { M.OdeberRadky(3, 1); }, Radek},
        ChybnaUprava{[](TVelorin& M) { M.OdeberRadky(-1, 1); }, Radek},
        ChybnaUprava{[](TVelorin& M) { M.OdeberSloupec(4); }, Sloupec},
        ChybnaUprava{[](TVelorin& M) { M.OdeberSloupce(4, 2); }, Sloupec},
        ChybnaUprava{[](TVelorin& M) { M.OdeberSloupce(-1, 0); }, Sloupec},
        ChybnaUprava{[](TVelorin& M) { M.PridejSloupce(-1); }, "Nelze přidat záporný počet sloupců"},
        ChybnaUprava{[](TVelorin& M) { M.VlozRadky(0, 0); }, VlozRadek},
        ChybnaUprava{[](TVelorin& M) { M.VlozRadky(1, -1); }, VlozRadek},
        ChybnaUprava{[](TVelorin& M) { M.VlozRadky(1, 4); }, VlozRadek},
        ChybnaUprava{[](TVelorin& M) { M.PridejRadky(0); }, VlozRadek},
        ChybnaUprava{[](TVelorin& M) { M.VlozSloupce(0, 4); }, VlozSloupec},
        ChybnaUprava{[](TVelorin& M) { M.VlozSloupce(1, -1); }, VlozSloupec},
        ChybnaUprava{[](TVelorin& M) { M.VlozSloupce(1, 5); }, VlozSloupec},
        ChybnaUprava{[](TVelorin& M) { M.Vyrizni(-1, 0, 1, 1); }, Rozmery},
        ChybnaUprava{[](TVelorin& M) { M.Vyrizni(0, -1, 1, 1); }, Rozmery},
        ChybnaUprava{[](TVelorin& M) { M.Vyrizni(0, 0, 0, 1); }, Rozmery},
        ChybnaUprava{[](TVelorin& M) { M.Vyrizni(0, 0, 1, 0); }, Rozmery},
        ChybnaUprava{[](TVelorin& M) { M.Vyrizni(4, 0, 1, 1); }, Rozmery},
        ChybnaUprava{[](TVelorin& M) { M.Vyrizni(0, 3, 1, 1); }, Rozmery},
        ChybnaUprava{[](TVelorin& M) { M.Vyrizni(0, 0, 5, 3); }, Rozmery},
        ChybnaUprava{[](TVelorin& M) { M.Vyrizni(0, 0, 4, 4); }, Rozmery},
        ChybnaUprava{[](TVelorin& M) { M.Vyrizni(3, 2, 2147483647, 1); }, Rozmery}),
    [](const auto& i) { return NazevRadku(i.index, i.param.zprava); });

TEST(Store, VyrizniCopiesTheBlockWithoutFlags)
{
    TVelorin M = Vzor();
    M.NastavSoustavu(true);
    M.Nepresna = true;
    TVelorin blok = M.Vyrizni(1, 1, 2, 2);
    EXPECT_EQ(TextyMatice(blok), (Texty{{"22", "23"}, {"32", "33"}}));
    // The arguments are first column, first row, width and height: the whole 3 x 4 matrix is 4
    // wide and 3 high. The square block above would look the same with the order swapped.
    TVelorin cela = M.Vyrizni(0, 0, 4, 3);
    EXPECT_EQ(TextyMatice(cela), TextyMatice(M));
    // Even a block with a system's shape does not inherit the flag, and the inexact mark is
    // dropped too, though `CreateCopy` keeps it.
    EXPECT_FALSE(cela.Nepresna || cela.JeSoustava);
}

} // namespace
} // namespace velorin::test
