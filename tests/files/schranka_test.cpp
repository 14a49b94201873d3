/*
 * Checks the text and HTML a matrix is copied as, and how pasted text or HTML becomes a matrix
 * again. Tabs, semicolons, blanks, brackets and HTML all enter through MaticeZTextu, and results
 * are compared as the grid's texts, so a case states what the user would see. ChybaCteni turns a
 * refused paste into its message. JeZaokrouhlenim and HodnotaBunky, which weigh a cell's shown
 * text against its typed number, are also tested directly. Reading and writing follow the globals
 * OddelitCelouCast and ImaginarniZnak, so a test sets them before it makes the texts it compares.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/Bloky.h"
#include "files/HodnotaBunky.h"
#include "files/PomocneSoubory.h"
#include "files/Schranka.h"
#include "files/Soubory.h"
#include "matrix/Velikost.h"
#include "numbers/Cisla.h"

using namespace velorin;
using velorin::test::Blok;
using velorin::test::Cislo;
using velorin::test::CtiSoubor;
using velorin::test::KazdyDruh;
using velorin::test::Realne;
using velorin::test::TDocasnaSlozka;
using velorin::test::TMezPameti;
using velorin::test::Texty;
using velorin::test::TextyMrizky;

namespace {

// Tests that need another symbol or fraction form set the global in their body and do not restore
// it there.
class Schranka : public velorin::testy::NastaveniCisel {};

// The program's own semicolon rows, as the text file holds them.
std::string Stredniky(const TVelorin& M)
{
    // UlozText writes to a path, so the text takes a detour through a scratch file, which has to
    // last until it is read back.
    TDocasnaSlozka d;
    UlozText(M, d / "m.csv");
    return CtiSoubor(d / "m.csv");
}

// The message of the Exception that reading the text raises. The matrix and its name X play no
// part in it.
std::string ChybaCteni(const std::string& text)
{
    return velorin::testy::Zprava<Exception>([&] { MaticeZTextu(text, "X"); });
}

} // namespace

// What the grid shows comes back as a typed cell reads it, with either whole-part setting and symbol:
// exact cells as the same values (their texts are exact), decimals to every digit of their text. The HTML
// also carries each real's double, of which the shown text is a rounding: a real comes back as that number.
TEST_F(Schranka, TsvAndHtmlRoundTripKeepEveryKind)
{
    const TVelorin A = KazdyDruh();
    // Zero-based positions in the matrix of KazdyDruh, so a change to its layout has to be
    // followed here. Each text is what the cell reads as after HTML: the third of cell 1, 4 has 16
    // digits there, against 15 in the tabbed text.
    const struct {
        size_t r, c;
        const char* cislo;
    } realne[] = {{1, 4, "0,3333333333333333"}, {2, 3, "-0,6666666666666666"}, {3, 3, "1E-5"},
                  {4, 0, "123456789012345680"}};
    // All four pairs of the two settings, since both alter the texts written and the way they are
    // read.
    for (const bool oddelit : {true, false}) {
        for (const char znak : {'i', 'j'}) {
            OddelitCelouCast = oddelit;
            ImaginarniZnak = znak;
            // Taken after the settings change, because the grid's text depends on them.
            Texty ocekavane = TextyMrizky(A);
            // Passing the expected texts through the cell reader gives them the same spelling as a
            // value that was read and shown again.
            for (auto& radek : ocekavane)
                for (auto& bunka : radek)
                    bunka = Cislo(bunka).NaText();
            const std::string popis = std::string(oddelit ? "whole part, " : "improper, ") + znak;
            // Has to come before the loop below, which replaces four expected texts with the
            // longer ones only HTML can deliver.
            EXPECT_EQ(TextyMrizky(MaticeZTextu(MaticeNaTsv(A), "B")), ocekavane) << popis;
            for (const auto& x : realne)
                ocekavane[x.r][x.c] = Cislo(x.cislo).NaText();
            const std::string html = MaticeNaHtml(A);
            EXPECT_EQ(TextyMrizky(MaticeZTextu(html, "B")), ocekavane) << popis << "\n" << html;
        }
    }
    // The exact cells are kept whole, the decimals and reals to the last digit shown.
    EXPECT_EQ(TextyMrizky(MaticeZTextu(MaticeNaTsv(A), "B"))[1][4], "0,333333333333333");
}

// The program's own semicolon rows paste as opening their file reads them, and write the same text again.
TEST_F(Schranka, SemicolonRowsReadAsTheirFileOpens)
{
    const TVelorin A = KazdyDruh();
    // Set before the file is written, so that file, paste and expected row all use j.
    ImaginarniZnak = 'j';
    TDocasnaSlozka d;
    UlozText(A, d / "a.csv");
    const std::string text = CtiSoubor(d / "a.csv");
    const TVelorin B = MaticeZTextu(text, "B");
    // The same text takes the other way in, through the file reader; its result is the measure for
    // the pasted one.
    const TVelorin C = NactiText(d / "a.csv", "C");
    EXPECT_EQ(TextyMrizky(B), TextyMrizky(C));
    // Writing both out again compares what the file format stores, beyond what the grid shows.
    EXPECT_EQ(Stredniky(B), Stredniky(C));
    // A literal row, because the comparisons above would also pass if both readers went wrong in
    // the same way.
    EXPECT_EQ(TextyMrizky(B)[0], (std::vector<std::string>{"5", "-7", "0,5", "-2,5", "3+j2"}));
}

TEST_F(Schranka, ReadsWhatPeoplePaste)
{
    // "-2 1/2" alone means -(2 + 1/2) and shows as -2-1/2. In "-2 1/2+i" the program's own reading
    // holds: -2 + 1/2 = -3/2, shown as -1-1/2. Blanks separate cells in "1 2 3", yet "2 1/2" above
    // "3 + i2" stays one column of two cells. Literals are split after \x92 and \xBF because a hex
    // escape would swallow the digit that follows.
    struct Pripad {
        const char* nazev;
        std::string text;
        Texty bunky;
    } pripady[] = {
        {"tabs, CR LF, one trailing line break", "1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"tabs, LF, blank lines around", "\n1\t2\n3\t4\n\n\n", {{"1", "2"}, {"3", "4"}}},
        {"empty cell is zero", "1\t\t3\n", {{"1", "0", "3"}}},
        {"quoted cells, a quote and a line break inside", "\"3 + i2\"\t\"4\"\n\"1/2\"\t5\n",
         {{"3+i2", "4"}, {"1/2", "5"}}},
        {"decimal point beside the comma", "0.5\t-1,25\t1.5E+3\t\xE2\x88\x92" "2\n", {{"0,5", "-1,25", "1500", "-2"}}},
        {"blanks around tab-separated cells", " 1 \t 2/3\n", {{"1", "2/3"}}},
        {"a negative mixed number as other programs mean it", "-2 1/2\t2 1/2\t-2 1/2+i\n",
         {{"-2-1/2", "2+1/2", "-1-1/2+i"}}},
        {"semicolon rows, trailing semicolon", "1;2;3\r\n4;5;6;\r\n", {{"1", "2", "3"}, {"4", "5", "6"}}},
        {"space-separated, aligned", "   1   -2\n  10    i\n", {{"1", "-2"}, {"10", "i"}}},
        {"one column of cells with blanks", "2 1/2\n3 + i2\n", {{"2+1/2"}, {"3+i2"}}},
        {"one line of space-separated cells", "1 2 3", {{"1", "2", "3"}}},
        {"one cell", "  -1/3  ", {{"-1/3"}}},
        {"bracketed rows", "[1 2; 3 4]", {{"1", "2"}, {"3", "4"}}},
        {"bracketed over lines", "[ 1.5 -i\n  0 2/3 ]\n", {{"1,5", "-i"}, {"0", "2/3"}}},
        {"byte order mark", "\xEF\xBB\xBF" "1\t2\n", {{"1", "2"}}},
    };
    // The exception is caught inside the loop, so one unreadable case is reported by name and the
    // rest still run.
    for (const auto& p : pripady) {
        try {
            const TVelorin M = MaticeZTextu(p.text, "B");
            EXPECT_EQ(TextyMrizky(M), p.bunky) << p.nazev;
        } catch (const std::exception& e) {
            ADD_FAILURE() << p.nazev << ": " << e.what();
        }
    }
}

TEST_F(Schranka, ReadsHtmlTablesAsSpreadsheetsAndPagesWriteThem)
{
    // The markup holds traps for a simple search: td inside a style, a > inside a quoted title,
    // rows with no table around them. In the typed cells "50%" does not read, so 0.5 is taken,
    // while "1/3" reads and wins over 0.333333333333333. An x:num without a value leaves the text
    // to decide.
    struct Pripad {
        const char* nazev;
        std::string html;
        Texty bunky;
    } pripady[] = {
        {"typed values, fonts, entities, a paragraph in a cell",
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML><HEAD><META "
         "HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=utf-8\"><STYLE><!-- BODY,DIV,TABLE,THEAD,"
         "TBODY,TFOOT,TR,TH,TD,P { font-family:\"Liberation Sans\" } --></STYLE></HEAD>\n<BODY>\n"
         "<TABLE CELLSPACING=\"0\" COLS=\"2\" BORDER=\"0\">\n\t<COLGROUP WIDTH=\"85\" SPAN=\"2\"></COLGROUP>\n"
         "\t<TR>\n\t\t<TD HEIGHT=\"17\" ALIGN=\"RIGHT\" SDVAL=\"1\" SDNUM=\"1033;\"><FONT COLOR=\"#000000\">1"
         "</FONT></TD>\n\t\t<TD ALIGN=\"LEFT\">1/2</TD>\n\t</TR>\n\t<TR>\n\t\t<TD>&nbsp;3&#44;5 </TD>\n"
         "\t\t<TD><P>&#x2212;4</P></TD>\n\t</TR>\n</TABLE>\n</BODY>\n</HTML>\n",
         {{"1", "1/2"}, {"3,5", "-4"}}},
        {"unquoted attributes, comments, a style with td in it",
         "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><style>td {mso-number-format:General}"
         " .xl65 {color:red}</style></head><body><table border=0 width=128 style='border-collapse:collapse'>"
         "<!--StartFragment--><col width=64 span=2><tr height=20><td height=20 class=xl65 align=right x:num>1"
         "</td><td class=xl65 x:num=\"0.5\">0.5</td></tr><tr><td title='a>b'>-3</td><td><span>2</span>"
         "<br></td></tr><!--EndFragment--></table></body></html>",
         {{"1", "0,5"}, {"-3", "2"}}},
        {"a fragment: rows without a table, empty cells, header cells",
         "<tr><th>1</th><td></td></tr>\n<tr><td>i</td><td><br></td></tr>", {{"1", "0"}, {"i", "0"}}},
        {"a text that does not read gives way to the typed value; one that reads does not",
         "<table><tr><td sdval=\"-2.5\" sdnum=\"1033;0;# ?/?\">-2 1/2</td><td SDVAL=\"0.5\">50%</td>"
         "<td SDVAL='1234.5' SDNUM=\"1033;0;#,##0.00\">1,234.50</td></tr><tr><td x:num=\"1.5e-7\">0%</td>"
         "<td x:num>7</td><td sdval=\"0.333333333333333\">1/3</td></tr></table>",
         {{"-2-1/2", "0,5", "1234,5"}, {"1,5E-7", "7", "1/3"}}},
        {"only the first table", "<table><tr><td>1</td></tr></table><table><tr><td>2</td><td>3</td></tr></table>",
         {{"1"}}},
    };
    for (const auto& p : pripady) {
        try {
            EXPECT_EQ(TextyMrizky(MaticeZTextu(p.html, "B")), p.bunky) << p.nazev;
        } catch (const std::exception& e) {
            ADD_FAILURE() << p.nazev << ": " << e.what();
        }
    }
}

// Blocks a Czech spreadsheet put on the clipboard (made by its headless form from the sheets in
// libreoffice_test.cpp): typed numbers with a decimal comma, =1/3 shown with two decimals, a percentage,
// a text cell, a fraction format, empty cells; and a date.
const std::string CalcCisla = R"calc(<!DOCTYPE html>

<html>
<head>
	
	<meta http-equiv="content-type" content="text/html; charset=utf-8"/>
	<title></title>
	<meta name="generator" content="LibreOffice 7.4.7.2 (Linux)"/>
	<meta name="created" content="00:00:00"/>
	<meta name="changed" content="00:00:00"/>
	
	<style type="text/css">
		body,div,table,thead,tbody,tfoot,tr,th,td,p { font-family:"DejaVu Sans"; font-size:x-small }
		a.comment-indicator:hover + comment { background:#ffd; position:absolute; display:block; border:1px solid black; padding:0.5em;  } 
		a.comment-indicator { background:red; display:inline-block; border:1px solid black; width:0.5em; height:0.5em;  } 
		comment { display:none;  } 
	</style>
	
</head>

<body>
<table cellspacing="0" border="0">
	<colgroup span="3" width="85"></colgroup>
	<tr>
		<td height="17" align="right" sdval="0,333333333333333" sdnum="1029;0;0,00">0,33</td>
		<td align="left"><br></td>
		<td align="right" sdval="0,5" sdnum="1029;0;0%">50%</td>
	</tr>
	<tr>
		<td height="17" align="left">1/3</td>
		<td align="left"><br></td>
		<td align="right" sdval="3,14159265358979" sdnum="1029;">3,14159265358979</td>
	</tr>
	<tr>
		<td height="17" align="left"><br></td>
		<td align="right" sdval="-2,5" sdnum="1029;0;#&quot; &quot;?/?">-2 1/2</td>
		<td align="right" sdval="0,0000001" sdnum="1029;">0,0000001</td>
	</tr>
</table>
<!-- ************************************************************************** -->
</body>

</html>
)calc";
// The first cell is good and the second is a date whose typed number is 45366, so the error has to
// name cell 1, 2 and the number must not slip in as a value.
const std::string CalcDatum = R"calc(<!DOCTYPE html>

<html>
<head>
	
	<meta http-equiv="content-type" content="text/html; charset=utf-8"/>
	<title></title>
	<meta name="generator" content="LibreOffice 7.4.7.2 (Linux)"/>
	<meta name="created" content="00:00:00"/>
	<meta name="changed" content="00:00:00"/>
	
	<style type="text/css">
		body,div,table,thead,tbody,tfoot,tr,th,td,p { font-family:"DejaVu Sans"; font-size:x-small }
		a.comment-indicator:hover + comment { background:#ffd; position:absolute; display:block; border:1px solid black; padding:0.5em;  } 
		a.comment-indicator { background:red; display:inline-block; border:1px solid black; width:0.5em; height:0.5em;  } 
		comment { display:none;  } 
	</style>
	
</head>

<body>
<table cellspacing="0" border="0">
	<colgroup span="2" width="85"></colgroup>
	<tr>
		<td height="17" align="right" sdval="0,333333333333333" sdnum="1029;0;0,00">0,33</td>
		<td align="right" sdval="45366" sdnum="1029;0;DD.MM.YYYY">15.03.2024</td>
	</tr>
</table>
<!-- ************************************************************************** -->
</body>

</html>
)calc";

// Where the shown text is a rounding of the typed number, the number; the text where it says more (a
// fraction, a text cell) or is the number itself; the number where the text does not read (50%). The
// empty cells are counted.
TEST_F(Schranka, SpreadsheetCellsGiveTheirValueAndTheEmptyOnesAreCounted)
{
    // Filled by the reading call through its third argument, beside the matrix it returns.
    TZpravaVlozeni zprava;
    const TVelorin M = MaticeZTextu(CalcCisla, "B", &zprava);
    // Traced by row: 0,33 gives way to its number, the empty cell is 0, and 50% becomes 0,5; 1/3
    // has no typed number and stays; -2 1/2 is -2-1/2, and 0,0000001 shows as 1E-7. The long
    // decimals are expected through Cislo, so this test holds however many digits the reader
    // keeps.
    EXPECT_EQ(TextyMrizky(M), (Texty{{Cislo("0,333333333333333").NaText(), "0", "0,5"},
                                     {"1/3", "0", Cislo("3,14159265358979").NaText()},
                                     {"0", "-2-1/2", "1E-7"}}));
    // The empty cells are 1, 2 and 2, 2 and 3, 1, counted from one.
    EXPECT_EQ(zprava.Prazdnych, 3u);
    EXPECT_EQ(zprava.Text(), "3 prázdné buňky vloženy jako 0");
    // One date refuses the whole paste.
    EXPECT_EQ(ChybaCteni(CalcDatum), "Buňku 1, 2 nelze přečíst: datum „15.03.2024“");
}

// Every digit of the typed number arrives: needs a cell reader that keeps every fraction digit.
TEST_F(Schranka, SpreadsheetValueKeepsEveryDigit)
{
    // Probes the reader with the very text expected below.
    if (Cislo("0,333333333333333").NaText() != "0,333333333333333")
        GTEST_SKIP() << "the cell reader keeps fewer than 15 fraction digits";
    const TVelorin M = MaticeZTextu(CalcCisla, "B");
    // Literals this time: passing them through Cislo, as the test above does, would hide lost
    // digits.
    EXPECT_EQ(M.Prvky[0][0].NaText(), "0,333333333333333");
    EXPECT_EQ(M.Prvky[1][2].NaText(), "3,14159265358979");
}

// The choice of the typed number, cell by cell: the text shown is a rounding of it (to the digits the
// text shows, either way at an exact half), in either decimal separator and form.
TEST_F(Schranka, ShownTextAgainstTheTypedNumber)
{
    // The allowed distance is half a unit of the last digit shown. "1,23E+05" has a step of 1000
    // and 123456 is 456 away, so it holds; "1,2E5" has a step of 10000 and 125456 is 5456 away, so
    // it does not. At an exact half both neighbours pass: 0,335 fits 0,33 and 0,34, but 0,3350001
    // only 0,34. Fractions, percentages, empty and malformed texts are not roundings of anything.
    struct Pripad {
        const char* text;
        const char* cislo;
        bool zaokrouhleni;
    } pripady[] = {
        {"0,33", "0,333333333333333", true},   {"0.33", "0.333333333333333", true},
        {"0,34", "0,335", true},               {"0,33", "0,335", true},
        {"0,34", "0,3350001", true},           {"0,33", "0,3350001", false},
        {"-0,67", "-0.666666666666667", true}, {"0,67", "-0.666666666666667", false},
        {"3", "2.6", true},                    {"1", "0.6", true},
        {"0", "0.06", true},                   {"-0,00", "-0.001", true},
        {"0,00", "0.001", true},               {"1,23E+05", "123456", true},
        {"1,2E5", "125456", false},            {"1E-07", "1e-07", true},
        {"0,0000001", "1E-07", true},          {"12", "12", true},
        {"12,50", "12.5", true},               {"12,5", "12.50", true},
        {"15,03", "45366", false},             {"999", "999.5", true},
        {"1000", "999.5", true},               {"10", "9.96", true},
        {"1/3", "0.333333333333333", false},   {"50%", "0.5", false},
        {"50", "0.5", false},                  {"", "0", false},
        {"0,33", "", false},                   {"1,5,3", "1.5", false},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(JeZaokrouhlenim(p.text, p.cislo), p.zaokrouhleni) << p.text << " of " << p.cislo;
    // Takes one cell as its text, typed number and number format. The working string is local, so
    // no call sees what an earlier one left in it.
    const auto bunka = [](const char* text, const char* cislo, const char* format = "") {
        std::string pracovni;
        return HodnotaBunky({text, cislo, format}, {}, pracovni).NaText();
    };
    // 0,33 is a rounding, so all ten digits of the number come through, with either separator.
    EXPECT_EQ(bunka("0,33", "0,3333333333"), "0,3333333333");
    EXPECT_EQ(bunka("0,33", "0.3333333333"), "0,3333333333");
    EXPECT_EQ(bunka("1 234,50", "1234.5"), "1234,5");
    // 15,03 is no rounding of 45366 and no format calls it a date, so the text stands. The loop
    // below refuses the same pair once the format is DD.MM.
    EXPECT_EQ(bunka("15,03", "45366"), "15,03");
    // A format name without a date or time in it leaves the cell a plain number.
    EXPECT_EQ(bunka("2", "2", "General"), "2");
    // Either sign of a date is enough: the format for "15,03" and "12:30", or the shape of the
    // text alone where the format is empty.
    for (const auto& [text, format] : {std::pair{"15,03", "DD.MM"}, {"12:30", "[HH]:MM"}, {"15.3.2024", ""},
                                       {"15. 3. 2024 12:30", ""}, {"3/15/2024", ""}, {"2024-03-15", ""}}) {
        std::string pracovni;
        EXPECT_THROW(HodnotaBunky({text, "45366", format}, {}, pracovni), Exception) << text;
    }
}

TEST_F(Schranka, DamagedPastesNameThePlace)
{
    // Places count from one. In the first table row 2 is too long and also holds an unreadable
    // cell, and the length is what gets reported. "1;;3" does not make an empty cell, unlike two
    // tabs: the second semicolon stays with the 3. Of 51 characters the message quotes 40 and an
    // ellipsis. Entities are decoded once, so &amp;nbsp; is the text &nbsp; and not a blank. The
    // row lengths 1, 3 and 6 cover the three Czech plural forms.
    struct Pripad {
        std::string text;
        std::string zprava;
    } pripady[] = {
        {"1\t2\n3\tx\n", "Buňku 2, 2 nelze přečíst: „x“"},
        {"1;;3", "Buňku 1, 2 nelze přečíst: „;3“"},
        {"1 2\n3 1/0\n", "Buňku 2, 2 nelze přečíst: „1/0“"},
        {"1,5.2\t2", "Buňku 1, 1 nelze přečíst: „1,5.2“"},
        {"3+2i", "Buňku 1, 1 nelze přečíst: „3+2i“"},
        {std::string(50, '7') + "x", "Buňku 1, 1 nelze přečíst: „" + std::string(40, '7') + "…“"},
        {"<table><tr><td>1</td><td>2</td></tr><tr><td>3</td><td>4</td><td>a&lt;b</td></tr></table>",
         "Řádek 2 má 3 buňky, první řádek má 2."},
        {"<table><tr><td>1</td></tr><tr><td>a&lt;b</td></tr></table>", "Buňku 2, 1 nelze přečíst: „a<b“"},
        {"<td>&amp;nbsp;</td>", "Buňku 1, 1 nelze přečíst: „&nbsp;“"},
        {"1\t2\n3\n", "Řádek 2 má 1 buňku, první řádek má 2."},
        {"[1 2; 3 4 5 6 7 8]", "Řádek 2 má 6 buněk, první řádek má 2."},
        {"", ChybaPrazdnehoTextu},
        {" \r\n\t\n", ChybaPrazdnehoTextu},
        {"[ ]", ChybaPrazdnehoTextu},
        {"<p>1 2</p>", ChybaBezTabulky},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(ChybaCteni(p.text), p.zprava) << p.text;
}

// A block past the matrix size limit is refused from its count of rows and cells, before any cell is
// built: under an address-space limit a little above what the text itself takes, what comes is the size
// message, not a lack of memory. A mostly empty text of 100 MB that would make 10^8 cells.
TEST_F(Schranka, BlockPastTheSizeLimitIsRefusedBeforeItIsBuilt)
{
    // 10000 by 10000 makes the 10^8 cells.
    constexpr size_t strana = 10000;
    try {
        // Asks the limit itself first: where it lets this size through there is no refusal to
        // test, so the test is skipped.
        OverVelikost(strana, strana);
        GTEST_SKIP() << "this machine holds a matrix of 10^8 cells";
    } catch (const Exception&) {
    }
    std::string text;
    // Each row is a zero, 9999 tabs and a line feed, 10001 bytes, so this is the exact length and
    // the text never has to move while it grows.
    text.reserve(strana * (strana + 1));
    for (size_t r = 0; r < strana; ++r)
        text.append("0").append(strana - 1, '\t').push_back('\n');
    // Declared outside the block so that the message outlives the memory limit, and the comparison
    // runs after the limit object is gone.
    std::string zprava;
    {
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizer reserves its shadow memory as address space: no such limit there.
        TMezPameti mez(256u << 20);
#endif
        // Only the reading runs under the limit; the text was built before it.
        zprava = ChybaCteni(text);
    }
    EXPECT_EQ(zprava, ZpravaPamet);
}

TEST_F(Schranka, PastedMatrixTakesTheNameAndIsNoSystem)
{
    // Two rows of three have the shape of a system with a right-hand side, but the shape alone
    // must not set the flag.
    const TVelorin M = MaticeZTextu("1\t2\t3\n4\t5\t6\n", "Vložená");
    EXPECT_EQ(M.Nazev, "Vložená");
    EXPECT_EQ(M.PocetRadku, 2);
    EXPECT_EQ(M.PocetSloupcu, 3);
    EXPECT_FALSE(M.JeSoustava);
}

TEST_F(Schranka, TsvIsTheGridTextTabbedWithLineFeeds)
{
    // An exact mixed number, a complex value, a real and a negative fraction, to show which of
    // them the settings below alter.
    const TVelorin A = Blok({{Cislo("2+1/2"), Cislo("3-i2")}, {Realne(0.5L), Cislo("-1/3")}});
    EXPECT_EQ(MaticeNaTsv(A), "2+1/2\t3-i2\n0,5\t-1/3\n");
    // A is not built again, so the change from 2+1/2 to 5/2 and from i to j comes from the writing
    // alone.
    OddelitCelouCast = false;
    ImaginarniZnak = 'j';
    EXPECT_EQ(MaticeNaTsv(A), "5/2\t3-j2\n0,5\t-1/3\n");
    // The line feed belongs to a row, so a matrix without rows gives an empty text.
    EXPECT_EQ(MaticeNaTsv(TVelorin::Create(0, 0, "E")), "");
}

// Numbers go as typed values (a point, no locale); complex cells and whole numbers a spreadsheet would
// round go as text.
TEST_F(Schranka, HtmlCellsCarryTheirValueOrTheTextFormat)
{
    // The last two cells stand on either side of the border: a spreadsheet keeps 15 significant
    // digits, so 1234567890123456 with 16 goes as text and 999999999999999 with 15 as a number.
    const TVelorin A = Blok({{Cislo("-7"), Cislo("2+1/2"), Cislo("-1/123"), Cislo("0,25"), Realne(1e-5L),
                              Cislo("3-i2"), Cislo("1234567890123456"), Cislo("999999999999999")}},
                            "a<b & \"c\"");
    const std::string h = MaticeNaHtml(A);
    // @ is the text format of spreadsheets. It is given in two notations, just as the numeric
    // cells repeat their value in sdval and x:num, so that programs reading either one understand
    // the cell.
    const std::string text = " sdnum=\"1033;0;@\" style=\"mso-number-format:'\\@'\"";
    // Each cell is looked for as a whole tag with its content: the attributes carry the number
    // with a point, while the content keeps the grid's text, as in 2.5 beside 2+1/2.
    for (const std::string& bunka : {
             std::string("<td sdval=\"-7\" sdnum=\"1033;\" x:num=\"-7\">-7</td>"),
             std::string("<td sdval=\"2.5\" sdnum=\"1033;\" x:num=\"2.5\">2+1/2</td>"),
             std::string("<td sdval=\"-0.008130081300813009\" sdnum=\"1033;\" "
                         "x:num=\"-0.008130081300813009\">-1/123</td>"),
             std::string("<td sdval=\"0.25\" sdnum=\"1033;\" x:num=\"0.25\">0,25</td>"),
             std::string("<td sdval=\"1e-05\" sdnum=\"1033;\" x:num=\"1e-05\">1E-5</td>"),
             "<td" + text + ">3-i2</td>",
             "<td" + text + ">1234567890123456</td>",
             std::string("<td sdval=\"999999999999999\" sdnum=\"1033;\" x:num=\"999999999999999\">"
                         "999999999999999</td>"),
         })
        EXPECT_NE(h.find(bunka), std::string::npos) << bunka << "\n" << h;
    // The title is the matrix's name, with its <, & and quotes escaped so that they cannot be read
    // as markup.
    EXPECT_NE(h.find("<title>a&lt;b &amp; &quot;c&quot;</title>"), std::string::npos) << h;
    // The rows stand directly in the table, and the closing tag follows the last row on its own
    // line.
    EXPECT_NE(h.find("<table>\n<tr><td"), std::string::npos) << h;
    EXPECT_NE(h.find("</td></tr>\n</table>"), std::string::npos) << h;
}

