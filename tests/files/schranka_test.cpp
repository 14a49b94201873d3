#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/Bloky.h"
#include "files/PomocneSoubory.h"
#include "files/Schranka.h"
#include "files/Soubory.h"
#include "numbers/Cisla.h"

using namespace velorin;
using velorin::test::Blok;
using velorin::test::Cislo;
using velorin::test::CtiSoubor;
using velorin::test::KazdyDruh;
using velorin::test::Realne;
using velorin::test::TDocasnaSlozka;
using velorin::test::Texty;
using velorin::test::TextyMrizky;

namespace {

class Schranka : public velorin::testy::NastaveniCisel {};

// The program's own semicolon rows, as the text file holds them.
std::string Stredniky(const TVelorin& M)
{
    TDocasnaSlozka d;
    UlozText(M, d / "m.csv");
    return CtiSoubor(d / "m.csv");
}

std::string ChybaCteni(const std::string& text)
{
    return velorin::testy::Zprava<Exception>([&] { MaticeZTextu(text, "X"); });
}

} // namespace

// What the grid shows comes back as a typed cell reads it, with either whole-part setting and symbol:
// exact cells as the same values (their texts are exact), decimals to the fraction digits a typed decimal
// keeps. The HTML also carries each real's double, of which the shown text is a rounding: a real comes
// back as that number.
TEST_F(Schranka, TsvAndHtmlRoundTripKeepEveryKind)
{
    const TVelorin A = KazdyDruh();
    const struct {
        size_t r, c;
        const char* cislo;
    } realne[] = {{1, 4, "0,3333333333333333"}, {2, 3, "-0,6666666666666666"}, {3, 3, "1E-5"},
                  {4, 0, "123456789012345680"}};
    for (const bool oddelit : {true, false}) {
        for (const char znak : {'i', 'j'}) {
            OddelitCelouCast = oddelit;
            ImaginarniZnak = znak;
            Texty ocekavane = TextyMrizky(A);
            for (auto& radek : ocekavane)
                for (auto& bunka : radek)
                    bunka = Cislo(bunka).NaText();
            const std::string popis = std::string(oddelit ? "whole part, " : "improper, ") + znak;
            EXPECT_EQ(TextyMrizky(MaticeZTextu(MaticeNaTsv(A), "B")), ocekavane) << popis;
            for (const auto& x : realne)
                ocekavane[x.r][x.c] = Cislo(x.cislo).NaText();
            const std::string html = MaticeNaHtml(A);
            EXPECT_EQ(TextyMrizky(MaticeZTextu(html, "B")), ocekavane) << popis << "\n" << html;
        }
    }
}

// The program's own semicolon rows paste as opening their file reads them, and write the same text again.
TEST_F(Schranka, SemicolonRowsReadAsTheirFileOpens)
{
    const TVelorin A = KazdyDruh();
    ImaginarniZnak = 'j';
    TDocasnaSlozka d;
    UlozText(A, d / "a.csv");
    const std::string text = CtiSoubor(d / "a.csv");
    const TVelorin B = MaticeZTextu(text, "B");
    const TVelorin C = NactiText(d / "a.csv", "C");
    EXPECT_EQ(TextyMrizky(B), TextyMrizky(C));
    EXPECT_EQ(Stredniky(B), Stredniky(C));
    EXPECT_EQ(TextyMrizky(B)[0], (std::vector<std::string>{"5", "-7", "0,5", "-2,5", "3+j2"}));
}

TEST_F(Schranka, ReadsWhatPeoplePaste)
{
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

TEST_F(Schranka, DamagedPastesNameThePlace)
{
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

TEST_F(Schranka, PastedMatrixTakesTheNameAndIsNoSystem)
{
    const TVelorin M = MaticeZTextu("1\t2\t3\n4\t5\t6\n", "Vložená");
    EXPECT_EQ(M.Nazev, "Vložená");
    EXPECT_EQ(M.PocetRadku, 2);
    EXPECT_EQ(M.PocetSloupcu, 3);
    EXPECT_FALSE(M.JeSoustava);
}

TEST_F(Schranka, TsvIsTheGridTextTabbedWithLineFeeds)
{
    const TVelorin A = Blok({{Cislo("2+1/2"), Cislo("3-i2")}, {Realne(0.5L), Cislo("-1/3")}});
    EXPECT_EQ(MaticeNaTsv(A), "2+1/2\t3-i2\n0,5\t-1/3\n");
    OddelitCelouCast = false;
    ImaginarniZnak = 'j';
    EXPECT_EQ(MaticeNaTsv(A), "5/2\t3-j2\n0,5\t-1/3\n");
    EXPECT_EQ(MaticeNaTsv(TVelorin::Create(0, 0, "E")), "");
}

// Numbers go as typed values (a point, no locale); complex cells and whole numbers a spreadsheet would
// round go as text.
TEST_F(Schranka, HtmlCellsCarryTheirValueOrTheTextFormat)
{
    const TVelorin A = Blok({{Cislo("-7"), Cislo("2+1/2"), Cislo("-1/123"), Cislo("0,25"), Realne(1e-5L),
                              Cislo("3-i2"), Cislo("1234567890123456"), Cislo("999999999999999")}},
                            "a<b & \"c\"");
    const std::string h = MaticeNaHtml(A);
    const std::string text = " sdnum=\"1033;0;@\" style=\"mso-number-format:'\\@'\"";
    for (const std::string& bunka : {
             std::string("<td sdval=\"-7\" sdnum=\"1033;0;General\" x:num=\"-7\">-7</td>"),
             std::string("<td sdval=\"2.5\" sdnum=\"1033;0;General\" x:num=\"2.5\">2+1/2</td>"),
             std::string("<td sdval=\"-0.008130081300813009\" sdnum=\"1033;0;General\" "
                         "x:num=\"-0.008130081300813009\">-1/123</td>"),
             std::string("<td sdval=\"0.25\" sdnum=\"1033;0;General\" x:num=\"0.25\">0,25</td>"),
             std::string("<td sdval=\"1e-05\" sdnum=\"1033;0;General\" x:num=\"1e-05\">1E-5</td>"),
             "<td" + text + ">3-i2</td>",
             "<td" + text + ">1234567890123456</td>",
             std::string("<td sdval=\"999999999999999\" sdnum=\"1033;0;General\" x:num=\"999999999999999\">"
                         "999999999999999</td>"),
         })
        EXPECT_NE(h.find(bunka), std::string::npos) << bunka << "\n" << h;
    EXPECT_NE(h.find("<title>a&lt;b &amp; &quot;c&quot;</title>"), std::string::npos) << h;
    EXPECT_NE(h.find("<table>\n<tr><td"), std::string::npos) << h;
    EXPECT_NE(h.find("</td></tr>\n</table>"), std::string::npos) << h;
}

TEST_F(Schranka, LatexTypesetsTheGridText)
{
    const TVelorin A = Blok({{Cislo("2+1/2"), Cislo("-1/3"), Cislo("i(2+1/2)")},
                             {Realne(-0.5L), Realne(1e-5L), Cislo("3-i2")},
                             {Realne(123456789012345678.0L), Cislo("-5"), Cislo("1/2-i")}});
    EXPECT_EQ(MaticeNaLatex(A), "\\begin{pmatrix}\n"
                                "2+\\frac{1}{2} & -\\frac{1}{3} & i\\left(2+\\frac{1}{2}\\right) \\\\\n"
                                "-0{,}5 & 1\\cdot 10^{-5} & 3-i2 \\\\\n"
                                "1{,}23456789012346\\cdot 10^{17} & -5 & \\frac{1}{2}-i\n"
                                "\\end{pmatrix}\n");
    OddelitCelouCast = false;
    ImaginarniZnak = 'j';
    TVelorin S = Blok({{Cislo("2+1/2"), Cislo("j"), Cislo("1")}, {Cislo("0"), Cislo("-2-1/2"), Cislo("-j")}});
    S.NastavSoustavu(true);
    EXPECT_EQ(MaticeNaLatex(S), "\\left(\\begin{array}{cc|c}\n"
                                "\\frac{5}{2} & j & 1 \\\\\n"
                                "0 & -\\frac{5}{2} & -j\n"
                                "\\end{array}\\right)\n");
    const TVelorin siroka = TVelorin::Create(1, 11, "W");
    EXPECT_EQ(MaticeNaLatex(siroka), "\\left(\\begin{array}{ccccccccccc}\n"
                                     "0 & 0 & 0 & 0 & 0 & 0 & 0 & 0 & 0 & 0 & 0\n"
                                     "\\end{array}\\right)\n");
}
