#include <gtest/gtest.h>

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
    Tabulka t;
    for (const auto& radek : M.Prvky) {
        t.emplace_back();
        for (const auto& bunka : radek)
            t.back().push_back(bunka.NaText());
    }
    return t;
}

} // namespace

TEST(TextovySoubor, ReadingSplitsLinesAndFields)
{
    struct Pripad {
        const char* nazev;
        std::string obsah;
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
        try {
            NactiText(d / "t.csv", "C");
            ADD_FAILURE() << obsah << ": read without error";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Chyba při čtení souboru. Zřejmě špatný formát Velorin.") << obsah;
        }
    }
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
    A.Prvky[1][1].Re = TZlomek::Create(true, 2, 1, 2);
    UlozText(A, d / "a.csv");
    EXPECT_EQ(CtiSoubor(d / "a.csv"), "1;-2\r\n3+i4;2,5\r\n");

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
        velorin::test::TMezVelikosti mez(200000);
        ocekavejChybu(d / "stary.csv");
    }
    EXPECT_EQ(CtiSoubor(d / "stary.csv"), "1;2\r\n");
    EXPECT_EQ(d.Obsah(), std::vector<std::string>{"stary.csv"});
}
