#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "files/PomocneSoubory.h"
#include "files/Soubory.h"

using namespace velorin;
using velorin::test::CtiSoubor;
using velorin::test::TDocasnaSlozka;
using velorin::test::ZapisSoubor;

namespace {

using Tabulka = std::vector<std::vector<std::string>>;

// The cells as the matrix window shows them.
Tabulka Texty(const TVelorin& M)
{
    // A row is added before its cells are visited, so a row without columns still shows up as an
    // empty entry. The case with only a line break relies on this to tell one empty row from none.
    Tabulka t;
    for (const auto& radek : M.Prvky) {
        t.emplace_back();
        for (const auto& bunka : radek)
            t.back().push_back(bunka.NaText());
    }
    return t;
}

} // namespace

// The widest line sets the number of columns, and the other rows are filled with zeros, earlier
// ones included: "1" followed by "2;3" gives 1, 0 and 2, 3. A line break ends a line and does not
// open a new one, so "1;2\r\n" is one row and a second break adds a row of zeros.
TEST(TextovySoubor, ReadingSplitsLinesAndFields)
{
    struct Pripad {
        const char* nazev;
        std::string obsah;
        // Kept apart from the cells, because a table without rows cannot tell its width.
        int32_t sloupcu;
        Tabulka bunky;
    } pripady[] = {
        {"short line leaves zeros", "1;2;3\r\n4;5\r\n", 3, {{"1", "2", "3"}, {"4", "5", "0"}}},
        {"longer line widens earlier rows", "1\r\n2;3", 2, {{"1", "0"}, {"2", "3"}}},
        {"empty file", "", 0, {}},
        {"one line break after the last line adds nothing", "1;2\r\n", 2, {{"1", "2"}}},
        {"an empty last line is a row of zeros", "1;2\r\n\r\n", 2, {{"1", "2"}, {"0", "0"}}},
        {"an empty line inside", "1\r\n\r\n2", 1, {{"1"}, {"0"}, {"2"}}},
        {"only a line break", "\r\n", 0, {{}}},
        {"trailing semicolon adds no column", "1;2;", 2, {{"1", "2"}}},
        {"LF and lone CR end lines too", "1\n2\r3\r\n4", 1, {{"1"}, {"2"}, {"3"}, {"4"}}},
        {"complex and fraction fields", "3+i2;-i;1/2\r\n", 3, {{"3+i2", "-i", "1/2"}}},
    };
    TDocasnaSlozka d;
    for (const auto& p : pripady) {
        ZapisSoubor(d / "t.csv", p.obsah);
        TVelorin M = NactiText(d / "t.csv", "C");
        EXPECT_EQ(M.PocetRadku, static_cast<int32_t>(p.bunky.size())) << p.nazev;
        EXPECT_EQ(M.PocetSloupcu, p.sloupcu) << p.nazev;
        EXPECT_EQ(Texty(M), p.bunky) << p.nazev;
        EXPECT_EQ(M.Nazev, "C") << p.nazev;
        EXPECT_FALSE(M.JeSoustava) << p.nazev;
    }
}

// Unlike a pasted text, a file gives one general message whatever is wrong and wherever it is.
TEST(TextovySoubor, UnreadableContentGivesTheReadError)
{
    const char* pripady[] = {
        "1;;3",      // the split stops at the empty field and ";3" is no number
        ";1",        // a line that starts with ";"
        "1;2\r\nabc",
        "1/0",       // zero denominator
        "3+2i",      // the symbol stands before the imaginary value
        "1;\xE8",    // a letter of the code page
    };
    TDocasnaSlozka d;
    for (const char* obsah : pripady) {
        ZapisSoubor(d / "t.csv", obsah);
        // The failure line is reached only when reading did not throw. It does not end the loop,
        // so the remaining contents are tried as well.
        try {
            NactiText(d / "t.csv", "C");
            ADD_FAILURE() << obsah << ": read without error";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Chyba při čtení souboru. Zřejmě špatný formát Velorin.") << obsah;
        }
    }
    // For a missing file and for a folder in place of a file only the type of the exception is
    // checked, not its message.
    EXPECT_THROW(NactiText(d / "chybi.csv", "C"), Exception);
    EXPECT_THROW(NactiText(d.Cesta.string(), "C"), Exception);
}

TEST(TextovySoubor, WritingGivesSemicolonsAndCrLf)
{
    TDocasnaSlozka d;
    TVelorin A = TVelorin::Create(2, 2, "A");
    A.Prvky[0][0] = TKomplexniZlomek::CreateInts(1, 0);
    A.Prvky[0][1] = TKomplexniZlomek::CreateInts(-2, 0);
    A.Prvky[1][0] = TKomplexniZlomek::CreateInts(3, 4);
    // The arguments are sign, whole part, numerator and denominator, so this is 2+1/2. The file
    // holds it as the decimal 2,5 and not as the fraction.
    A.Prvky[1][1].Re = TZlomek::Create(true, 2, 1, 2);
    UlozText(A, d / "a.csv");
    EXPECT_EQ(CtiSoubor(d / "a.csv"), "1;-2\r\n3+i4;2,5\r\n");

    // A matrix without columns still writes one line break per row, so its row count is not lost,
    // while one without rows writes nothing.
    UlozText(TVelorin::Create(0, 0, "E"), d / "e.csv");
    EXPECT_EQ(CtiSoubor(d / "e.csv"), "");
    UlozText(TVelorin::Create(2, 0, "S"), d / "s.csv");
    EXPECT_EQ(CtiSoubor(d / "s.csv"), "\r\n\r\n");
}

TEST(TextovySoubor, RoundTripKeepsShapeWholeNumbersAndDecimals)
{
    TDocasnaSlozka d;
    TVelorin A = TVelorin::Create(3, 4, "A");
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            A.Prvky[r][c] = TKomplexniZlomek::CreateInts(r * 10 - c, c % 2);
    A.Prvky[2][3].Re = TZlomek::Create(true, 0, 1, 3);
    UlozText(A, d / "a.csv");
    TVelorin B = NactiText(d / "a.csv", "B");
    ASSERT_EQ(B.PocetRadku, 3);
    ASSERT_EQ(B.PocetSloupcu, 4);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            if (r == 2 && c == 3)
                continue;
            EXPECT_EQ(B.Prvky[r][c].NaText(), A.Prvky[r][c].NaText()) << r << "," << c;
        }
    // One third comes back as the decimal text that was written, read like any typed decimal.
    const TKomplexniZlomek tretina = B.Prvky[2][3];
    EXPECT_EQ(tretina.Re.Typ, TypZlomku::Desetinny);
    EXPECT_EQ(tretina.NaText(), TKomplexniZlomek::CreateText(A.Prvky[2][3].NaTextProSoubor()).NaText());
    // Exactly the 15 digits written, not the first 10 of them.
    EXPECT_EQ(tretina.Re.Citatel, 333333333333333);
    EXPECT_EQ(tretina.Re.Jmenovatel, 1000000000000000);
    // The rows of a matrix without columns survive too.
    UlozText(TVelorin::Create(2, 0, "S"), d / "s.csv");
    EXPECT_EQ(NactiText(d / "s.csv", "S").PocetRadku, 2);
}

TEST(TextovySoubor, FailedSaveLeavesTheOldFile)
{
    TDocasnaSlozka d;
    ZapisSoubor(d / "stary.csv", "1;2\r\n");
    // Each cell takes 9 characters, so a row has 3600 + 399 semicolons + 2 = 4001 bytes and the
    // file would have 1600400, far above the limit of 200000 used below.
    TVelorin A = TVelorin::Create(400, 400, "A");
    for (auto& radek : A.Prvky)
        for (auto& bunka : radek)
            bunka = TKomplexniZlomek::CreateInts(123456, 7);
    auto ocekavejChybu = [&](const std::string& cesta) {
        try {
            UlozText(A, cesta);
            ADD_FAILURE() << cesta << ": saved";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Nelze zapisovat do souboru");
        }
    };
    ocekavejChybu(d / "chybi/a.csv");
    {
        // The limit lives only in this block, so it covers the save and not the checks after it.
        velorin::test::TMezVelikosti mez(200000);
        ocekavejChybu(d / "stary.csv");
    }
    // The old content has to be whole, and the folder may hold nothing else: neither a partial
    // file nor the missing folder from the first attempt.
    EXPECT_EQ(CtiSoubor(d / "stary.csv"), "1;2\r\n");
    EXPECT_EQ(d.Obsah(), std::vector<std::string>{"stary.csv"});
}

// One line of k fields and k - 1 empty lines: a small file that stands for a k x k matrix of zeros, here one
// larger than the whole memory. Its size is counted before anything is made and refused with the size's
// own message, for the file is not damaged.
TEST(TextovySoubor, SizeBeyondMemoryIsRefusedBeforeTheMatrixIsMade)
{
    TDocasnaSlozka d;
    const long double pamet = static_cast<long double>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGE_SIZE);
    const auto k = static_cast<size_t>(std::sqrt(pamet / sizeof(TKomplexniZlomek))) + 1;
    std::string obsah;
    for (size_t j = 0; j < k; ++j)
        obsah += "0;";
    obsah += std::string(k - 1, '\n');
    ZapisSoubor(d / "obr.csv", obsah);
    try {
        NactiText(d / "obr.csv", "C");
        ADD_FAILURE() << "read without error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Velorin této velikosti se nevejde do paměti počítače");
    }
}

TEST(TextovySoubor, DecimalsKeepEveryExactValueOrNot)
{
    const struct {
        const char* text;
        bool zachova;
    } pripady[] = {
        {"5", true},           {"-0,25", true},       {"1/4", true},        {"i1/8", true},
        {"1/1024", true},      {"0,1234567891", true}, {"999999999999999", true},
        {"1000000000000000", true},  // written as 1E15, read back whole
        {"1/3", false},        {"2+i1/7", false},     {"-i2/3", false},
        {"123456789012345678", false},  // 15 digits of it are written
    };
    TDocasnaSlozka d;
    for (const auto& p : pripady) {
        TVelorin M = TVelorin::Create(1, 2, "A");
        M.Prvky[0][0] = TKomplexniZlomek::CreateText(p.text);
        M.Prvky[0][1].Re = TZlomek::CreateReal(3.14159265358979323846L);  // a real is what its decimal says
        EXPECT_EQ(DesetinneZachova(M), p.zachova) << p.text;
        // Where they keep everything, both ways write the same bytes.
        if (p.zachova) {
            UlozText(M, d / "d.csv");
            UlozTextPresne(M, d / "p.csv");
            EXPECT_EQ(CtiSoubor(d / "p.csv"), CtiSoubor(d / "d.csv")) << p.text;
        }
    }
}

// The exact way changes only the cells whose decimals would lose, and writes them as the grid does.
TEST(TextovySoubor, ExactWayWritesFractionsOnlyWhereDecimalsLose)
{
    TDocasnaSlozka d;
    TVelorin M = TVelorin::Create(2, 3, "A");
    M.Prvky[0][0] = TKomplexniZlomek::CreateText("1/3");
    M.Prvky[0][1] = TKomplexniZlomek::CreateText("0,5");
    M.Prvky[0][2] = TKomplexniZlomek::CreateText("5/3");
    M.Prvky[1][0] = TKomplexniZlomek::CreateText("2");
    M.Prvky[1][1] = TKomplexniZlomek::CreateText("0,5+i2/7");
    M.Prvky[1][2] = TKomplexniZlomek::CreateText("1,0").Krat(TKomplexniZlomek::CreateText("1/3"));  // a decimal 1/3
    ASSERT_EQ(M.Prvky[1][2].Re.Typ, TypZlomku::Desetinny);
    UlozText(M, d / "d.csv");
    EXPECT_EQ(CtiSoubor(d / "d.csv"),
              "0,333333333333333;0,5;1,66666666666667\r\n2;0,5+i0,285714285714286;0,333333333333333\r\n");
    UlozTextPresne(M, d / "p.csv");
    EXPECT_EQ(CtiSoubor(d / "p.csv"), "1/3;0,5;1+2/3\r\n2;1/2+i2/7;1/3\r\n");
    OddelitCelouCast = false;
    UlozTextPresne(M, d / "p.csv");
    OddelitCelouCast = true;
    EXPECT_EQ(CtiSoubor(d / "p.csv"), "1/3;0,5;5/3\r\n2;1/2+i2/7;1/3\r\n");
}

// A negative imaginary fraction past the limit, as a typed fraction keeps it: the grid writes its opposite
// after "-", which would read back as a real, so the exact way writes the part with its own sign.
TEST(TextovySoubor, ExactWayKeepsANegativeImaginaryFractionPastTheLimit)
{
    TDocasnaSlozka d;
    TVelorin M = TVelorin::Create(1, 2, "A");
    M.Prvky[0][0] = TKomplexniZlomek::CreateText("i-9/5937777777777");
    M.Prvky[0][1] = TKomplexniZlomek::CreateText("2-i1/3");
    ASSERT_NE(M.Prvky[0][0].Im.Typ, TypZlomku::Realny);
    UlozTextPresne(M, d / "p.csv");
    EXPECT_EQ(CtiSoubor(d / "p.csv"), "0+i-3/1979259259259;2-i1/3\r\n");
    const TVelorin N = NactiText(d / "p.csv", "B");
    EXPECT_EQ(N.Prvky[0][0].Im.Citatel, -3);
    EXPECT_EQ(N.Prvky[0][0].Im.Jmenovatel, 1979259259259);
    EXPECT_NE(N.Prvky[0][0].Im.Typ, TypZlomku::Realny);
}

// Random exact values of every kind, sign and size the fields hold, beside reals, in both fraction forms and
// with another imaginary symbol: the exact way's file reads back to every exact value as it was.
TEST(TextovySoubor, ExactWayReadsBackEveryExactValue)
{
    TDocasnaSlozka d;
    std::mt19937_64 g(2027);
    const int64_t meze[] = {10, 100000, 10000000000};
    auto zlomek = [&]() {
        if (g() % 10 == 0)
            return TZlomek::CreateReal(static_cast<long double>(static_cast<int64_t>(g())) / 7);
        const int64_t mez = meze[g() % 3];
        std::uniform_int_distribution<int64_t> cela(-1000000000000000000, 1000000000000000000);
        std::uniform_int_distribution<int64_t> cast(-mez, mez);
        std::uniform_int_distribution<int64_t> jmen(1, mez);
        TZlomek z = TZlomek::Create(true, g() % 3 == 0 ? cela(g) : cast(g), g() % 4 == 0 ? 0 : cast(g), jmen(g));
        z.Typ = static_cast<int32_t>(g() % 4);
        return z;
    };
    for (const char znak : {'i', 'j'})
        for (const bool oddelit : {true, false}) {
            ImaginarniZnak = znak;
            OddelitCelouCast = oddelit;
            TVelorin M = TVelorin::Create(40, 25, "A");
            for (auto& radek : M.Prvky)
                for (auto& bunka : radek)
                    bunka = TKomplexniZlomek::CreateParts(zlomek(), g() % 3 == 0 ? TZlomek::CreateInt(true, 0) : zlomek());
            ASSERT_FALSE(DesetinneZachova(M));
            UlozTextPresne(M, d / "p.csv");
            const TVelorin N = NactiText(d / "p.csv", "B");
            for (int32_t r = 0; r < M.PocetRadku; ++r)
                for (int32_t c = 0; c < M.PocetSloupcu; ++c)
                    for (auto cast : {&TKomplexniZlomek::Re, &TKomplexniZlomek::Im}) {
                        const TZlomek& a = M.Prvky[r][c].*cast;
                        const TZlomek& b = N.Prvky[r][c].*cast;
                        if (a.Typ == TypZlomku::Realny)
                            continue;
                        EXPECT_TRUE(b.Typ != TypZlomku::Realny && a.Cela == b.Cela && a.Citatel == b.Citatel
                                    && a.Jmenovatel == b.Jmenovatel)
                            << M.Prvky[r][c].NaText() << " read back as " << N.Prvky[r][c].NaText() << " (" << znak
                            << ", " << oddelit << ")";
                    }
        }
    ImaginarniZnak = 'i';
    OddelitCelouCast = true;
}
