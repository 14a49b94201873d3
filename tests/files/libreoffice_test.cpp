// Blocks through a real spreadsheet (headless, a private profile): what we write arrives as the values
// it shows, and what the spreadsheet writes pastes to the matrix it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "files/Bloky.h"
#include "files/Nastroje.h"
#include "files/PomocneSoubory.h"
#include "files/Schranka.h"

using namespace velorin;
using velorin::test::CtiSoubor;
using velorin::test::Cislo;
using velorin::test::KazdyDruh;
using velorin::test::MaNastroj;
using velorin::test::Spust;
using velorin::test::TDocasnaSlozka;
using velorin::test::Texty;
using velorin::test::TextyMrizky;
using velorin::test::ZapisSoubor;

namespace {

// Tab-separated UTF-8 text: the filter options of the spreadsheet's text import and export. The
// language (1029, Czech) decides what a comma means; special numbers (dates) are off, as in its paste
// dialog.
const std::string TextovyFiltr = "Text - txt - csv (StarCalc)";
const std::string TsvVen = "csv:" + TextovyFiltr + ":9,34,76,1";
const std::string TsvDovnitrCesky = TextovyFiltr + ":9,34,76,1,,1029,false,false,false,false,false,false";

class LibreOffice : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!MaNastroj("soffice"))
            GTEST_SKIP() << "soffice is not installed";
    }

    // Converts `soubor` (in the scratch folder) to `cil` ("ods", a filter...); `novy` gets the new file.
    // Each run is wholly private: its profile, HOME, XDG folders and temporary folder in the scratch
    // folder, and the cache of shared extensions too. That cache is machine-wide by default, and the
    // first starts on a machine create it side by side: one of them finds the folder made under it and
    // aborts. A failure carries what the spreadsheet printed.
    ::testing::AssertionResult Preved(const std::string& soubor, const std::string& cil, const std::string& pripona,
                                      std::string& novy, const std::string& vstupniFiltr = "")
    {
        const std::string s = d / "soffice";
        for (const char* slozka : {"home", "tmp", "run"})
            std::filesystem::create_directories(s + "/" + slozka);
        std::filesystem::permissions(s + "/run", std::filesystem::perms::owner_all);
        const std::string prikaz = "env -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER HOME='" + s + "/home'"
                                   + " XDG_CONFIG_HOME='" + s + "/home/.config' XDG_CACHE_HOME='" + s + "/home/.cache'"
                                   + " XDG_DATA_HOME='" + s + "/home/.local/share' XDG_RUNTIME_DIR='" + s + "/run'"
                                   + " TMPDIR='" + s + "/tmp'" + (Jazyk.empty() ? "" : " LANG=" + Jazyk + " LC_ALL=" + Jazyk)
                                   + " soffice '-env:UserInstallation=file://" + s + "/profil'"
                                   + " '-env:UNO_SHARED_PACKAGES_CACHE=file://" + s + "/rozsireni'"
                                   + " --headless --norestore"
                                   + (vstupniFiltr.empty() ? "" : " '--infilter=" + vstupniFiltr + "'")
                                   + " --convert-to '" + cil + "' --outdir ven '" + soubor + "'";
        const std::string log = d / "soffice.log";
        if (auto beh = Spust(d.Cesta.string(), prikaz, log, 300); !beh)
            return beh;
        const std::string kmen = std::filesystem::path(soubor).stem().string();
        const std::string vysledek = d / ("ven/" + kmen + "." + pripona);
        if (!std::filesystem::exists(vysledek))
            return ::testing::AssertionFailure() << prikaz << " made no " << vysledek << ":\n" << CtiSoubor(log);
        novy = kmen + "-" + pripona + "." + pripona;
        std::filesystem::rename(vysledek, d / novy);
        return ::testing::AssertionSuccess();
    }

    TVelorin Vloz(const std::string& soubor) { return MaticeZTextu(CtiSoubor(d / soubor), "V"); }

    std::string Jazyk;  // the spreadsheet's locale, where not its own default

    TDocasnaSlozka d;
};

// Texts as a typed cell reads them.
Texty JakoNapsane(Texty t)
{
    for (auto& radek : t)
        for (auto& bunka : radek)
            bunka = Cislo(bunka).NaText();
    return t;
}

} // namespace

// Tab-separated text keeps the grid's texts: a Czech sheet takes whole numbers and decimals as numbers,
// fractions and complex values as text; all come back as they were shown.
TEST_F(LibreOffice, TsvBlockComesBackFromASheet)
{
    const TVelorin A = KazdyDruh();
    ZapisSoubor(d / "blok.txt", MaticeNaTsv(A));
    std::string ods, zpet;
    ASSERT_TRUE(Preved("blok.txt", "ods", "ods", ods, TsvDovnitrCesky));
    ASSERT_TRUE(Preved(ods, TsvVen, "csv", zpet));
    EXPECT_EQ(TextyMrizky(Vloz(zpet)), JakoNapsane(TextyMrizky(A))) << CtiSoubor(d / zpet);
}

// HTML carries typed numbers: every real cell comes back as the number (to the digits the sheet shows),
// complex cells as their text.
TEST_F(LibreOffice, HtmlBlockComesBackFromASheet)
{
    const TVelorin A = KazdyDruh();
    ZapisSoubor(d / "blok.html", MaticeNaHtml(A));
    std::string ods, zpet;
    ASSERT_TRUE(Preved("blok.html", "ods", "ods", ods, "HTML (StarCalc)"));
    ASSERT_TRUE(Preved(ods, TsvVen, "csv", zpet));
    Texty ocekavane;
    for (const auto& radek : A.Prvky) {
        ocekavane.emplace_back();
        for (const auto& bunka : radek)
            ocekavane.back().push_back(Cislo(bunka.Im.JeNula() ? bunka.NaTextProSoubor() : bunka.NaText()).NaText());
    }
    const std::string text = CtiSoubor(d / zpet);
    EXPECT_EQ(TextyMrizky(MaticeZTextu(text, "V")), ocekavane) << text;
    // Typed numbers, not texts: the sheet quotes only the complex cell (its decimal separator is its own).
    const std::string prvni = text.substr(0, text.find('\n'));
    EXPECT_EQ(std::count(prvni.begin(), prvni.end(), '"'), 2) << prvni;
    EXPECT_NE(prvni.find("\t\"3+i2\""), std::string::npos) << prvni;
}

// A sheet the spreadsheet saves as tab-separated text and as HTML (typed numbers, a fraction format with
// a negative mixed number, texts, an empty cell) pastes to the matrix it shows.
TEST_F(LibreOffice, SheetSavedAsTsvAndHtmlPastes)
{
    ZapisSoubor(d / "list.fods", R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:automatic-styles>
  <number:number-style style:name="N1"><number:fraction number:min-integer-digits="0"
   number:min-numerator-digits="1" number:min-denominator-digits="1"/></number:number-style>
  <style:style style:name="ce1" style:family="table-cell" style:data-style-name="N1"/>
 </office:automatic-styles>
 <office:body><office:spreadsheet><table:table table:name="List1">
  <table:table-row>
   <table:table-cell office:value-type="float" office:value="1"><text:p>1</text:p></table:table-cell>
   <table:table-cell table:style-name="ce1" office:value-type="float" office:value="-2.5"><text:p>-2 1/2</text:p></table:table-cell>
   <table:table-cell office:value-type="string"><text:p>3+i2</text:p></table:table-cell>
  </table:table-row>
  <table:table-row>
   <table:table-cell table:style-name="ce1" office:value-type="float" office:value="0.75"><text:p>3/4</text:p></table:table-cell>
   <table:table-cell/>
   <table:table-cell office:value-type="float" office:value="1E-7"><text:p>1E-07</text:p></table:table-cell>
  </table:table-row>
  <table:table-row>
   <table:table-cell office:value-type="float" office:value="1234567"><text:p>1234567</text:p></table:table-cell>
   <table:table-cell office:value-type="string"><text:p>-i</text:p></table:table-cell>
   <table:table-cell office:value-type="float" office:value="-0.125"><text:p>-0.125</text:p></table:table-cell>
  </table:table-row>
 </table:table></office:spreadsheet></office:body>
</office:document>
)");
    const Texty ocekavane = {{"1", "-2-1/2", "3+i2"}, {"3/4", "0", "1E-7"}, {"1234567", "-i", "-0,125"}};
    std::string tsv, html;
    ASSERT_TRUE(Preved("list.fods", TsvVen, "csv", tsv));
    ASSERT_TRUE(Preved("list.fods", "html:HTML (StarCalc)", "html", html));
    for (const std::string& soubor : {tsv, html}) {
        try {
            EXPECT_EQ(TextyMrizky(Vloz(soubor)), ocekavane) << CtiSoubor(d / soubor);
        } catch (const Exception& e) {
            ADD_FAILURE() << soubor << ": " << e.what() << "\n" << CtiSoubor(d / soubor);
        }
    }
}

// The start of a flat sheet up to its first table: the styles of the cells the two sheets below use.
constexpr const char* kHlavickaListu = R"fods(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:automatic-styles>
  <number:number-style style:name="N2"><number:number number:decimal-places="2" number:min-integer-digits="1"/></number:number-style>
  <number:percentage-style style:name="N3"><number:number number:decimal-places="0" number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>
  <number:number-style style:name="N4"><number:fraction number:min-integer-digits="0" number:min-numerator-digits="1" number:min-denominator-digits="1"/></number:number-style>
  <number:date-style style:name="N5"><number:day number:style="long"/><number:text>.</number:text><number:month number:style="long"/><number:text>.</number:text><number:year number:style="long"/></number:date-style>
  <style:style style:name="ce1" style:family="table-cell" style:data-style-name="N2"/>
  <style:style style:name="ce2" style:family="table-cell" style:data-style-name="N3"/>
  <style:style style:name="ce3" style:family="table-cell" style:data-style-name="N4"/>
  <style:style style:name="ce4" style:family="table-cell" style:data-style-name="N5"/>
 </office:automatic-styles>
 <office:body><office:spreadsheet><table:table table:name="List1">
)fods";

// A Czech sheet (its typed numbers with a decimal comma) saved as HTML: =1/3 shown with two decimals
// arrives as its value, a date is refused with its place, the empty cells are counted. The HTML these
// sheets give is the fixture of the clipboard's core tests.
TEST_F(LibreOffice, CzechSheetAsHtmlPastesItsValues)
{
    ZapisSoubor(d / "cisla.fods", std::string(kHlavickaListu) + R"fods(  <table:table-row>
   <table:table-cell table:style-name="ce1" table:formula="of:=1/3" office:value-type="float" office:value="0.333333333333333"><text:p>0,33</text:p></table:table-cell>
   <table:table-cell/>
   <table:table-cell table:style-name="ce2" office:value-type="percentage" office:value="0.5"><text:p>50%</text:p></table:table-cell>
  </table:table-row>
  <table:table-row>
   <table:table-cell office:value-type="string"><text:p>1/3</text:p></table:table-cell>
   <table:table-cell/>
   <table:table-cell table:formula="of:=PI()" office:value-type="float" office:value="3.14159265358979"><text:p>3,14159265358979</text:p></table:table-cell>
  </table:table-row>
  <table:table-row>
   <table:table-cell/>
   <table:table-cell table:style-name="ce3" office:value-type="float" office:value="-2.5"><text:p>-2 1/2</text:p></table:table-cell>
   <table:table-cell office:value-type="float" office:value="1E-07"><text:p>1E-07</text:p></table:table-cell>
  </table:table-row>
 </table:table></office:spreadsheet></office:body>
</office:document>
)fods");
    ZapisSoubor(d / "datum.fods", std::string(kHlavickaListu) + R"fods(  <table:table-row>
   <table:table-cell table:style-name="ce1" table:formula="of:=1/3" office:value-type="float" office:value="0.333333333333333"><text:p>0,33</text:p></table:table-cell>
   <table:table-cell table:style-name="ce4" office:value-type="date" office:date-value="2024-03-15"><text:p>15.03.2024</text:p></table:table-cell>
   <table:table-cell/>
  </table:table-row>
 </table:table></office:spreadsheet></office:body>
</office:document>
)fods");
    Jazyk = "cs_CZ.UTF-8";
    std::string cisla, datum;
    ASSERT_TRUE(Preved("cisla.fods", "html:HTML (StarCalc)", "html", cisla));
    ASSERT_TRUE(Preved("datum.fods", "html:HTML (StarCalc)", "html", datum));
    const std::string html = CtiSoubor(d / cisla);
    EXPECT_NE(html.find("sdval=\"0,333333333333333\""), std::string::npos) << html;
    TZpravaVlozeni zprava;
    EXPECT_EQ(TextyMrizky(MaticeZTextu(html, "V", &zprava)),
              (Texty{{Cislo("0,333333333333333").NaText(), "0", "0,5"},
                     {"1/3", "0", Cislo("3,14159265358979").NaText()},
                     {"0", "-2-1/2", "1E-7"}}))
        << html;
    EXPECT_EQ(zprava.Text(), "3 prázdné buňky vloženy jako 0");
    try {
        Vloz(datum);
        ADD_FAILURE() << "the date pastes\n" << CtiSoubor(d / datum);
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Buňku 1, 2 nelze přečíst: datum „15.03.2024“");
    }
}
