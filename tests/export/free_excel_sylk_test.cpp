/*
 * Runs the SYLK writer TFreeExcelS on real files and compares what it leaves on disk, often byte
 * for byte. The expected file is put together from the fixed header, the font records, three
 * default records, a format and a cell record for each write, and the closing E. Until Finish()
 * puts the complete file in the target's place, cells go to a temporary file beside it, so many
 * tests check the folder's contents as well. A cap on the file size, or a folder in the way,
 * provokes the failures.
 */
#include "export/FreeExcelSylk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <regex>
#include <string>
#include <vector>

#include "files/PomocneSoubory.h"
#include "numbers/Exception.h"

using namespace velorin;
using velorin::test::CtiSoubor;
using velorin::test::TDocasnaSlozka;

namespace {

// The fixed start of every file, written out independently of the writer's own table.
const char* const kHlavicka[] = {
    "ID;PWXL;N;E",
    "P;PGeneral",
    "P;P0",
    "P;P0.00",
    "P;P#,##0",
    "P;P#,##0.00",
    "P;P#,##0\\ _K_\x1B" "NAe;;\\-#,##0\\ _K_\x1B" "NAe",
    "P;P#,##0\\ _K_\x1B" "NAe;;[Red]\\-#,##0\\ _K_\x1B" "NAe",
    "P;P#,##0.00\\ _K_\x1B" "NAe;;\\-#,##0.00\\ _K_\x1B" "NAe",
    "P;P#,##0.00\\ _K_\x1B" "NAe;;[Red]\\-#,##0.00\\ _K_\x1B" "NAe",
    "P;P#,##0\\ \"$\";;\\-#,##0\\ \"$\"",
    "P;P#,##0\\ \"$\";;[Red]\\-#,##0\\ \"$\"",
    "P;P#,##0.00\\ \"$\";;\\-#,##0.00\\ \"$\"",
    "P;P#,##0.00\\ \"$\";;[Red]\\-#,##0.00\\ \"$\"",
    "P;P0%",
    "P;P0.00%",
    "P;P0.00E+00",
    "P;P##0.0E+0",
    "P;P#\" \"?/?",
    "P;P#\" \"?\?/??",
    "P;Pd/m/yyyy",
    "P;Pd/mmm/yy",
    "P;Pd/mmm",
    "P;Pmmm/yy",
    "P;Ph:mm\\ dop./odp.",
    "P;Ph:mm:ss\\ dop./odp.",
    "P;Ph:mm",
    "P;Ph:mm:ss",
    "P;Pd/m/yyyy\\ h:mm",
    "P;Pmm:ss",
    "P;Pmm:ss.0",
    "P;P@",
    "P;P[h]:mm:ss",
    "P;P_-* #,##0\\ \"$\"_-;;\\-* #,##0\\ \"$\"_-;;_-* \"-\"\\ \"$\"_-;;_-@_-",
    "P;P_-* #,##0\\ _K_\x1B" "NAe_-;;\\-* #,##0\\ _K_\x1B" "NAe_-;;_-* \"-\"\\ _K_\x1B" "NAe_-;;_-@_-",
    "P;P_-* #,##0.00\\ \"$\"_-;;\\-* #,##0.00\\ \"$\"_-;;_-* \"-\"?\?\\ \"$\"_-;;_-@_-",
    "P;P_-* #,##0.00\\ _K_\x1B" "NAe_-;;\\-* #,##0.00\\ _K_\x1B" "NAe_-;;_-* \"-\"?\?\\ _K_\x1B" "NAe_-;;_-@_-",
    "P;FArial CE;M200",
    "P;FArial CE;M200",
    "P;FArial CE;M200",
    "P;FArial CE;M200",
};

std::string Hlavicka()
{
    std::string s;
    for (const char* radek : kHlavicka)
        s += std::string(radek) + "\r\n";
    return s;
}

// These three records stand between the font records and the first cell, and are there even when
// no cell was written.
const std::string kVychozi = "F;P0;DG0G8;M255\r\nB;Y1;X1;D0 0 0 0\r\nO;D;V0;K47;G100 0.001\r\n";

// The part of a finished file after the fixed header.
std::string Telo(const std::string& soubor)
{
    // EXPECT_EQ reports a wrong header but lets the test go on, so the caller's comparison of the
    // rest is reported too. A file shorter than 972 bytes makes the next substr() throw, which
    // also fails the test.
    EXPECT_EQ(soubor.substr(0, 972), Hlavicka());
    return soubor.substr(972);
}

// Finishes a writer that got one text cell with the given text and returns that cell's text bytes.
std::string ZapsanyText(const TDocasnaSlozka& d, const std::string& text)
{
    TFreeExcelS w(d / "t.xls");
    w.WriteText(1, 1, text);
    w.Finish();
    std::string telo = Telo(CtiSoubor(d / "t.xls"));
    const std::string zacatek = "C;Y1;X1;K\"";
    size_t a = telo.find(zacatek) + zacatek.size();
    // Searching for the end from the back keeps quotation marks inside the text, as in say "hi",
    // from being taken for the closing one.
    size_t b = telo.rfind("\"\r\nE\r\n");
    return telo.substr(a, b - a);
}

} // namespace

TEST(FreeExcelSylk, HeaderIs41LinesOf972Bytes)
{
    EXPECT_EQ(Hlavicka().size(), 972u);
}

TEST(FreeExcelSylk, OneTextCellGivesExactlyTheDocumentedFile)
{
    TDocasnaSlozka d;
    {
        TFreeExcelS w(d / "out.xls");
        w.WriteText(1, 1, "A");
        w.Finish();
    }
    // SM5 cites the first P;E record, as the numbers of these records start at 5. The blank after
    // the column in the format record is part of the expected bytes.
    EXPECT_EQ(CtiSoubor(d / "out.xls"), Hlavicka() + "P;ECourier New CE;M200;L9\r\n" + kVychozi +
                                            "F;P0;FG0R;SM5;Y1;X1 \r\nC;Y1;X1;K\"A\"\r\nE\r\n");
    EXPECT_EQ(d.Obsah(), std::vector<std::string>{"out.xls"});
}

TEST(FreeExcelSylk, NumbersInExponentFormWithFullStop)
{
    TDocasnaSlozka d;
    TFreeExcelS w(d / "n.xls");
    // The arguments are row, column, value and number format: this call gives Y1;X2 and P0, the
    // last one P3. Values have fourteen decimals and an exponent of three digits, so 123456.789
    // becomes 1.23456789000000E+005 and zero gets +000.
    w.WriteNumber(1, 2, 1, 0);
    w.WriteNumber(3, 1, -0.25, 0);
    w.WriteNumber(1, 1, 123456.789, 0);
    w.WriteNumber(1, 1, 1e-300, 0);
    w.WriteNumber(1, 1, 0, 3);
    w.Finish();
    EXPECT_EQ(Telo(CtiSoubor(d / "n.xls")), "P;ECourier New CE;M200;L9\r\n" + kVychozi +
                                                "F;P0;FG0R;SM5;Y1;X2 \r\nC;Y1;X2;K1.00000000000000E+000\r\n"
                                                "F;P0;FG0R;SM5;Y3;X1 \r\nC;Y3;X1;K-2.50000000000000E-001\r\n"
                                                "F;P0;FG0R;SM5;Y1;X1 \r\nC;Y1;X1;K1.23456789000000E+005\r\n"
                                                "F;P0;FG0R;SM5;Y1;X1 \r\nC;Y1;X1;K1.00000000000000E-300\r\n"
                                                "F;P3;FG0R;SM5;Y1;X1 \r\nC;Y1;X1;K0.00000000000000E+000\r\n"
                                                "E\r\n");
}

TEST(FreeExcelSylk, NumberFormatIgnoresTheProcessLocale)
{
    // The same locale goes by different names on different systems. setlocale() returns null for
    // one that is not installed, and the first that works stays set while the writer runs.
    const char* carka[] = {"cs_CZ.UTF-8", "cs_CZ.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    const char* nalezeny = nullptr;
    for (const char* l : carka)
        if (std::setlocale(LC_NUMERIC, l)) {
            nalezeny = l;
            break;
        }
    if (!nalezeny)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    TDocasnaSlozka d;
    TFreeExcelS w(d / "n.xls");
    w.WriteNumber(1, 1, -0.25, 0);
    w.Finish();
    // The locale belongs to the whole process; it is put back before the check, so that tests run
    // later do not inherit the comma.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(CtiSoubor(d / "n.xls").find("K-2.50000000000000E-001\r\n"), std::string::npos);
}

TEST(FreeExcelSylk, BoldAddsAFontRecordAndPlainCitesTheFirstAgain)
{
    TDocasnaSlozka d;
    TFreeExcelS w(d / "b.xls");
    w.SetFontStyle(fsBold);
    w.WriteNumber(1, 1, 1, 0);
    w.SetFontStyle(0);
    w.WriteNumber(2, 1, 2, 0);
    w.Finish();
    EXPECT_EQ(Telo(CtiSoubor(d / "b.xls")), "P;ECourier New CE;M200;L9\r\nP;ECourier New CE;M200;SB;L9\r\n" +
                                                kVychozi +
                                                "F;P0;FG0R;SM6;Y1;X1 \r\nC;Y1;X1;K1.00000000000000E+000\r\n"
                                                "F;P0;FG0R;SM5;Y2;X1 \r\nC;Y2;X1;K2.00000000000000E+000\r\n"
                                                "E\r\n");
}

TEST(FreeExcelSylk, BordersWithPlainFontUseTheBareStylePart)
{
    TDocasnaSlozka d;
    TFreeExcelS w(d / "r.xls");
    // Borders give even plain text a font record of its own, with a bare S, so the first cell
    // cites font 6 although no style is set.
    w.SetBorders(brLeft | brTop);
    w.WriteText(1, 1, "x");
    // The order in which the flags are combined does not matter: the borders come out as L, R, T,
    // B. In SSBIU the first S opens the style part, and the four letters after it stand for the
    // four styles.
    w.SetBorders(brBottom | brRight | brTop | brLeft);
    w.SetFontStyle(fsUnderline | fsStrikeOut | fsItalic | fsBold);
    w.WriteText(1, 2, "y");
    w.Finish();
    EXPECT_EQ(Telo(CtiSoubor(d / "r.xls")),
              "P;ECourier New CE;M200;L9\r\nP;ECourier New CE;M200;S;L9\r\nP;ECourier New CE;M200;SSBIU;L9\r\n" +
                  kVychozi +
                  "F;P0;FG0R;SLTM6;Y1;X1 \r\nC;Y1;X1;K\"x\"\r\n"
                  "F;P0;FG0R;SLRTBM7;Y1;X2 \r\nC;Y1;X2;K\"y\"\r\n"
                  "E\r\n");
}

TEST(FreeExcelSylk, SetFontChoosesNameAndSize)
{
    TDocasnaSlozka d;
    TFreeExcelS w(d / "f.xls");
    // Font 7 comes out as Arial, and the size is written twenty to the point, 12 becoming M240.
    // The default font record stays first though no cell uses it, so the new one is number 6.
    w.SetFont(7, 12, fsItalic);
    w.WriteText(2, 3, "z");
    w.Finish();
    EXPECT_EQ(Telo(CtiSoubor(d / "f.xls")), "P;ECourier New CE;M200;L9\r\nP;EArial;M240;SI;L9\r\n" + kVychozi +
                                                "F;P0;FG0R;SM6;Y2;X3 \r\nC;Y2;X3;K\"z\"\r\nE\r\n");
}

TEST(FreeExcelSylk, TextEscaping)
{
    // Each case is a text and the bytes expected between the quotation marks. Semicolons are
    // doubled, because a single one starts the next field. CR LF counts as one break, so LF CR LF
    // between x and y makes two.
    struct Pripad {
        const char* text;
        const char* zapsano;
    } pripady[] = {
        {"a;b", "a;;b"},
        {";;", ";;;;"},
        {"radek 1\r\nradek 2", "radek 1\x1B :radek 2"},
        // A lone CR or LF must not end the record either.
        {"x\ny", "x\x1B :y"},
        {"x\ry", "x\x1B :y"},
        {"x\n\r\ny", "x\x1B :\x1B :y"},
        {"E\nC;Y1;X1;K1", "E\x1B :C;;Y1;;X1;;K1"},
        // Line breaks at the end go, with the blanks around them.
        {"a\r\n  ", "a"},
        {"a  \r\n\t\r\n ", "a"},
        {"a \x01", "a"},
        {"\r\n", ""},
        {" a b", " a b"},
        {"say \"hi\"", "say \"hi\""},
        // Texts go out in Windows-1250; what it cannot hold becomes "?".
        {"Řád čísel ž", "\xD8\xE1\x64 \xE8\xEDsel \x9E"},
        {"x\xE4\xB8\xAD", "x?"},
    };
    TDocasnaSlozka d;
    for (const auto& p : pripady)
        EXPECT_EQ(ZapsanyText(d, p.text), p.zapsano) << "text: " << p.text;
}

TEST(FreeExcelSylk, CellsStayInTheOrderWrittenEvenTheSameCellTwice)
{
    TDocasnaSlozka d;
    TFreeExcelS w(d / "o.xls");
    // The same place gets a number and then a text. Both stay in the file in the order of the
    // calls, so a reader that takes records in turn ends up with "="; sorting or merging cells
    // would break that.
    w.WriteNumber(5, 5, 3, 0);
    w.WriteText(5, 5, "=");
    w.WriteNumber(1, 1, 1, 0);
    w.Finish();
    EXPECT_EQ(Telo(CtiSoubor(d / "o.xls")), "P;ECourier New CE;M200;L9\r\n" + kVychozi +
                                                "F;P0;FG0R;SM5;Y5;X5 \r\nC;Y5;X5;K3.00000000000000E+000\r\n"
                                                "F;P0;FG0R;SM5;Y5;X5 \r\nC;Y5;X5;K\"=\"\r\n"
                                                "F;P0;FG0R;SM5;Y1;X1 \r\nC;Y1;X1;K1.00000000000000E+000\r\n"
                                                "E\r\n");
}

TEST(FreeExcelSylk, RowOrColumnZeroIsRefusedAndWritesNothing)
{
    TDocasnaSlozka d;
    TFreeExcelS w(d / "z.xls");
    for (auto [y, x] : {std::pair{0, 1}, {1, 0}, {-3, 2}}) {
        try {
            w.WriteNumber(y, x, 1, 0);
            ADD_FAILURE() << "number accepted at " << y << "," << x;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0");
        }
        EXPECT_THROW(w.WriteText(y, x, "a"), Exception);
    }
    w.Finish();
    // No part of a refused cell, not even its format record, may be in the file, and the writer
    // must still finish normally.
    EXPECT_EQ(Telo(CtiSoubor(d / "z.xls")), "P;ECourier New CE;M200;L9\r\n" + kVychozi + "E\r\n");
}

TEST(FreeExcelSylk, TemporaryFileBesideTheTargetWithExtensionReplaced)
{
    TDocasnaSlozka d;
    // Only the extension of the file name may be replaced. The dot in slozka.d belongs to the
    // folder, so the target in it must get slozka.d/list.$$$ and not slozka.$$$; of a.b.xls only
    // .xls goes.
    std::filesystem::create_directory(d / "slozka.d");
    struct Pripad {
        std::string cil, docasny;
    } pripady[] = {
        {"out.xls", "out.$$$"},
        {"bez", "bez.$$$"},
        {"slozka.d/list", "slozka.d/list.$$$"},
        {"a.b.xls", "a.b.$$$"},
    };
    for (const auto& p : pripady) {
        TFreeExcelS w(d / p.cil);
        w.WriteNumber(1, 1, 1, 0);
        EXPECT_TRUE(std::filesystem::exists(d / p.docasny)) << p.cil;
        EXPECT_FALSE(std::filesystem::exists(d / p.cil)) << p.cil;
        w.Finish();
        EXPECT_FALSE(std::filesystem::exists(d / p.docasny)) << p.cil;
        EXPECT_TRUE(std::filesystem::exists(d / p.cil)) << p.cil;
    }
}

// A file that has the ".$$$" name already is not the export's: it is left byte for byte, and the cells go to
// a name of the program's own beside it, which alone is removed.
TEST(FreeExcelSylk, AnExistingDollarFileIsNeverTouched)
{
    TDocasnaSlozka d;
    // The length is passed because the text holds a NUL byte, where construction from the bare
    // literal would stop. The long tail makes cutting or partial overwriting visible.
    const std::string cizi = std::string("ciz\0i obsah\r\n", 14) + std::string(5000, 'q');
    velorin::test::ZapisSoubor(d / "report.$$$", cizi);
    struct stat predtim;
    ASSERT_EQ(::stat((d / "report.$$$").c_str(), &predtim), 0);
    // The first round finishes the export, the second drops the writer without Finish(). Both ways
    // the foreign file must survive, since the cleanup may remove only the temporary file the
    // writer made.
    for (const bool dokoncit : {true, false}) {
        {
            TFreeExcelS w(d / "report.slk");
            w.WriteText(1, 1, "A");
            const std::vector<std::string> behem = d.Obsah();
            ASSERT_EQ(behem.size(), dokoncit ? 2u : 3u);  // the second time the first export's file is there
            // Taking back() relies on a listing in name order: $ sorts before s and s before v, so
            // the name with velorin- comes last in both rounds.
            EXPECT_TRUE(std::regex_match(behem.back(), std::regex(R"(report\.velorin-[a-z0-9]{6}\.\$\$\$)")))
                << behem.back();
            if (dokoncit)
                w.Finish();
        }
        EXPECT_EQ(CtiSoubor(d / "report.$$$"), cizi);
        struct stat potom;
        ASSERT_EQ(::stat((d / "report.$$$").c_str(), &potom), 0);
        // The same inode shows that the file was not replaced by a copy with equal content.
        EXPECT_EQ(potom.st_ino, predtim.st_ino);
        EXPECT_EQ(d.Obsah(), (std::vector<std::string>{"report.$$$", "report.slk"}));
        EXPECT_EQ(CtiSoubor(d / "report.slk").substr(0, 11), "ID;PWXL;N;E");
    }
}

// A target named with ".$$$" is a target like any other: the export makes it, and replaces it the next time.
TEST(FreeExcelSylk, ExportToADollarNameMakesThatFile)
{
    TDocasnaSlozka d;
    for (const char* text : {"A", "B"}) {
        // Replacing the extension of sheet.$$$ gives the target's own name, and in the second
        // round that file exists already. The content must still be the new text, with nothing
        // else left beside it.
        TFreeExcelS w(d / "sheet.$$$");
        w.WriteText(1, 1, text);
        w.Finish();
        EXPECT_EQ(CtiSoubor(d / "sheet.$$$"), Hlavicka() + "P;ECourier New CE;M200;L9\r\n" + kVychozi +
                                                  "F;P0;FG0R;SM5;Y1;X1 \r\nC;Y1;X1;K\"" + text + "\"\r\nE\r\n");
        EXPECT_EQ(d.Obsah(), std::vector<std::string>{"sheet.$$$"});
    }
}

// What killed exports left under the program's names goes with the next export beside them; the plain
// ".$$$" name, which anyone's file may have, and near misses stay.
TEST(FreeExcelSylk, LeftoversOfKilledExportsGo)
{
    TDocasnaSlozka d;
    for (const char* jmeno : {"r.velorin-abc123.$$$", "r.xls.velorin-abc123.tmp", "r.velorin-abc12.$$$", "r.$$$",
                              "r.velorin-abc123.tmp"})
        velorin::test::ZapisSoubor(d / jmeno, "zbytek");
    TFreeExcelS w(d / "r.xls");
    w.WriteNumber(1, 1, 1, 0);
    w.Finish();
    // Two names are gone: r.velorin-abc123.$$$ and r.xls.velorin-abc123.tmp. The tail abc12 is one
    // character short, and r.velorin-abc123.tmp lacks the .xls before the program's part, so
    // neither counts as a leftover.
    EXPECT_EQ(d.Obsah(), (std::vector<std::string>{"r.$$$", "r.velorin-abc12.$$$", "r.velorin-abc123.tmp", "r.xls"}));
}

TEST(FreeExcelSylk, DestructorWithoutFinishLeavesNoFile)
{
    TDocasnaSlozka d;
    {
        TFreeExcelS w(d / "pryc.xls");
        w.WriteText(1, 1, "a");
    }
    // Leaving the block destroys the writer, which must remove its temporary file; the target was
    // never created.
    EXPECT_TRUE(d.Obsah().empty());
}

TEST(FreeExcelSylk, FinishReplacesAnExistingFileAndRefusesAFurtherWrite)
{
    TDocasnaSlozka d;
    velorin::test::ZapisSoubor(d / "x.xls", "stary obsah");
    TFreeExcelS w(d / "x.xls");
    w.WriteNumber(1, 1, 1, 0);
    w.Finish();
    EXPECT_EQ(CtiSoubor(d / "x.xls").substr(0, 11), "ID;PWXL;N;E");
    EXPECT_THROW(w.WriteNumber(1, 1, 1, 0), Exception);
    EXPECT_THROW(w.Finish(), Exception);
}

TEST(FreeExcelSylk, TemporaryFileThatCannotBeCreated)
{
    TDocasnaSlozka d;
    std::string cil = d / "chybi/out.xls";
    try {
        TFreeExcelS w(cil);
        FAIL() << "created in a missing folder";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Soubor \"" + d / "chybi/out.$$$" + "\" nelze vytvořit - chyba:\r\nNo such file or directory");
    }
}

TEST(FreeExcelSylk, HeaderThatCannotBeWrittenRemovesTheTemporaryFile)
{
    TDocasnaSlozka d;
    // The cap of 100 bytes is below the 972 of the header and has to be in force before the
    // constructor runs, because the header is written there.
    velorin::test::TMezVelikosti mez(100);
    try {
        TFreeExcelS w(d / "h.xls");
        FAIL() << "header written beyond the size cap";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Nelze zapsat počáteční hodnoty do souboru \"" + d / "h.$$$" +
                                             "\" - chyba:\r\nFile too large");
    }
    // C++ runs no destructor for an object whose constructor threw, so the constructor itself has
    // to remove the temporary file.
    EXPECT_TRUE(d.Obsah().empty());
}

TEST(FreeExcelSylk, FailedCellWriteNamesTheCellAndLeavesTheWriterUsable)
{
    TDocasnaSlozka d;
    TFreeExcelS w(d / "c.xls");
    {
        velorin::test::TMezVelikosti mez(2000);
        int32_t radek = 0;
        std::string zprava;
        // Cells are buffered, so the call that fails is the one that flushes beyond the cap, not a
        // row known beforehand; the loop counts rows to learn which one the message must name. The
        // upper limit ends the loop if no write fails.
        while (zprava.empty() && radek < 100000) {
            ++radek;
            try {
                w.WriteNumber(radek, 7, radek, 0);
            } catch (const Exception& e) {
                zprava = e.what();
            }
        }
        EXPECT_EQ(zprava, "Chyba zápisu číselné hodnoty do souboru " + d / "c.$$$" + " na řádku " +
                              std::to_string(radek) + " a sloupci 7 - chyba:\r\nFile too large");
        try {
            // The next attempt flushes again and fails again, now for the text cell.
            for (int i = 0; i < 100000; ++i)
                w.WriteText(1, 2, "text");
            ADD_FAILURE() << "no text write failed";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), "Chyba zápisu  textové hodnoty do souboru " + d / "c.$$$" +
                                                 " na řádku 1 a sloupci 2 - chyba:\r\nFile too large");
        }
    }
    // With room again, the writer finishes, and every cell whose write succeeded is in the file once.
    w.WriteNumber(1, 1, 42, 0);
    w.Finish();
    std::string f = CtiSoubor(d / "c.xls");
    EXPECT_NE(f.find("C;Y1;X7;K1.00000000000000E+000\r\n"), std::string::npos);
    EXPECT_NE(f.find("C;Y1;X1;K4.20000000000000E+001\r\nE\r\n"), std::string::npos);
    // The second search starts just after the first hit. Finding the cell of row 1 again would
    // mean that a failed flush had been repeated with bytes already written.
    EXPECT_EQ(f.find("C;Y1;X7;K1.00000000000000E+000", f.find("C;Y1;X7;K1.0") + 1), std::string::npos);
}

TEST(FreeExcelSylk, FailedFinishKeepsTheOldTargetAndRemovesTheTemporaryFile)
{
    TDocasnaSlozka d;
    // A folder in the target's place: nothing, not even root, can rename a file over it.
    std::filesystem::create_directory(d / "cil.xls");
    TFreeExcelS w(d / "cil.xls");
    w.WriteNumber(1, 1, 1, 0);
    try {
        w.Finish();
        FAIL() << "finished over a folder";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Soubor \"" + d / "cil.xls" + "\" nelze uzavřít - chyba:\r\nIs a directory");
    }
    // A failed Finish() must take its temporary file away and leave what stood at the target.
    EXPECT_EQ(d.Obsah(), std::vector<std::string>{"cil.xls"});
    EXPECT_TRUE(std::filesystem::is_directory(d / "cil.xls"));
}

TEST(FreeExcelSylk, FinishCutShortLeavesTheOldFileByteForByte)
{
    TDocasnaSlozka d;
    auto zapisBunky = [](TFreeExcelS& w) {
        for (int r = 1; r <= 2000; ++r)
            w.WriteText(r, 1, "bunka");
    };
    // The same cells once without a cap, to learn the size of the finished file.
    {
        TFreeExcelS vzor(d / "vzor.xls");
        zapisBunky(vzor);
        vzor.Finish();
    }
    auto velikost = std::filesystem::file_size(d / "vzor.xls");
    std::filesystem::remove(d / "vzor.xls");

    velorin::test::ZapisSoubor(d / "v.xls", "predchozi export");
    TFreeExcelS w(d / "v.xls");
    zapisBunky(w);
    {
        // Room for the cells in the temporary file, not for the whole final file.
        velorin::test::TMezVelikosti mez(velikost - 10);
        // The cap cuts the file ten bytes short: the end record with its CR LF takes three, so the
        // last cell would lose its end too. Such a torn file must not take the target's place.
        try {
            w.Finish();
            FAIL() << "finished beyond the size cap";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), "Soubor \"" + d / "v.xls" + "\" nelze uzavřít - chyba:\r\nFile too large");
        }
    }
    EXPECT_EQ(CtiSoubor(d / "v.xls"), "predchozi export");
    EXPECT_EQ(d.Obsah(), std::vector<std::string>{"v.xls"});
}
