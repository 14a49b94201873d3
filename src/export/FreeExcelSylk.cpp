#include "export/FreeExcelSylk.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>

#include "files/io/DocasnySoubor.h"
#include "files/io/Kodovani.h"
#include "files/io/NovySoubor.h"
#include "numbers/Exception.h"

namespace velorin {
namespace {

constexpr size_t kBlok = size_t{1} << 16;
constexpr std::string_view kPriponaDocasneho = ".$$$";
constexpr std::string_view kKonecRadku = "\r\n";
constexpr std::string_view kZalomeni = "\x1B :";  // the format's line break inside a text

// The 41 header lines: picture formats 0 to 35 between the identification and four fonts.
// {ESC} stands for the byte 0x1B.
constexpr std::array<std::string_view, 41> kRadkyHlavicky = {
    R"(ID;PWXL;N;E)",
    R"(P;PGeneral)",
    R"(P;P0)",
    R"(P;P0.00)",
    R"(P;P#,##0)",
    R"(P;P#,##0.00)",
    R"(P;P#,##0\ _K_{ESC}NAe;;\-#,##0\ _K_{ESC}NAe)",
    R"(P;P#,##0\ _K_{ESC}NAe;;[Red]\-#,##0\ _K_{ESC}NAe)",
    R"(P;P#,##0.00\ _K_{ESC}NAe;;\-#,##0.00\ _K_{ESC}NAe)",
    R"(P;P#,##0.00\ _K_{ESC}NAe;;[Red]\-#,##0.00\ _K_{ESC}NAe)",
    R"(P;P#,##0\ "$";;\-#,##0\ "$")",
    R"(P;P#,##0\ "$";;[Red]\-#,##0\ "$")",
    R"(P;P#,##0.00\ "$";;\-#,##0.00\ "$")",
    R"(P;P#,##0.00\ "$";;[Red]\-#,##0.00\ "$")",
    R"(P;P0%)",
    R"(P;P0.00%)",
    R"(P;P0.00E+00)",
    R"(P;P##0.0E+0)",
    R"(P;P#" "?/?)",
    R"(P;P#" "??/??)",
    R"(P;Pd/m/yyyy)",
    R"(P;Pd/mmm/yy)",
    R"(P;Pd/mmm)",
    R"(P;Pmmm/yy)",
    R"(P;Ph:mm\ dop./odp.)",
    R"(P;Ph:mm:ss\ dop./odp.)",
    R"(P;Ph:mm)",
    R"(P;Ph:mm:ss)",
    R"(P;Pd/m/yyyy\ h:mm)",
    R"(P;Pmm:ss)",
    R"(P;Pmm:ss.0)",
    R"(P;P@)",
    R"(P;P[h]:mm:ss)",
    R"(P;P_-* #,##0\ "$"_-;;\-* #,##0\ "$"_-;;_-* "-"\ "$"_-;;_-@_-)",
    R"(P;P_-* #,##0\ _K_{ESC}NAe_-;;\-* #,##0\ _K_{ESC}NAe_-;;_-* "-"\ _K_{ESC}NAe_-;;_-@_-)",
    R"(P;P_-* #,##0.00\ "$"_-;;\-* #,##0.00\ "$"_-;;_-* "-"??\ "$"_-;;_-@_-)",
    R"(P;P_-* #,##0.00\ _K_{ESC}NAe_-;;\-* #,##0.00\ _K_{ESC}NAe_-;;_-* "-"??\ _K_{ESC}NAe_-;;_-@_-)",
    R"(P;FArial CE;M200)",
    R"(P;FArial CE;M200)",
    R"(P;FArial CE;M200)",
    R"(P;FArial CE;M200)",
};
constexpr size_t kDelkaHlavicky = 972;

constexpr std::array<std::string_view, 3> kVychoziZaznamy = {
    "F;P0;DG0G8;M255",
    "B;Y1;X1;D0 0 0 0",
    "O;D;V0;K47;G100 0.001",
};

constexpr std::array<std::string_view, 34> kNazvyPisma = {
    "Courier", "Courier New CE", "Courier New Baltic", "Courier New CYR", "Courier New Greek",
    "Courier New TUR", "Times New Roman CE", "Arial", "Arial CE", "Arial Baltic", "Arial Black",
    "Arial CYR", "Arial Greek", "Arial Narrow", "Arial TUR", "AvantGarde Bk BT", "AvantGarde Md BT",
    "Book Antiqua", "Bookman Old Style", "Century Gothic", "Comic Sans MS", "CommonBullets",
    "Estrangelo Edessa", "Fixedsys", "Franklin Gothic Medium", "Garamond", "Gautami", "Georgia",
    "Haettenschweiler", "Impact", "Latha", "Lucida Blackletter", "Lucida Bright", "Lucida Calligraphy",
};

// Fonts of the header are numbers 1 to 4; the collected ones follow from 5.
constexpr int32_t kPrvniPismo = 5;
// Every font record carries the fixed colour 9.
constexpr int kBarvaPisma = 9;

const std::string& Hlavicka()
{
    static const std::string h = [] {
        std::string s;
        for (std::string_view radek : kRadkyHlavicky) {
            for (size_t i = 0; i < radek.size(); ++i) {
                if (radek.substr(i, 5) == "{ESC}") {
                    s += '\x1B';
                    i += 4;
                } else {
                    s += radek[i];
                }
            }
            s += kKonecRadku;
        }
        return s;
    }();
    return h;
}

std::string ChybaSystemu(int e)
{
    return std::generic_category().message(e);
}

// The name with its extension replaced; a name without extension gets it appended.
std::string ZmenPriponu(const std::string& jmeno, std::string_view pripona)
{
    size_t lomitko = jmeno.rfind('/');
    size_t tecka = jmeno.rfind('.');
    size_t konec = (tecka != std::string::npos && (lomitko == std::string::npos || tecka > lomitko))
                       ? tecka
                       : jmeno.size();
    return jmeno.substr(0, konec) + std::string(pripona);
}

void PridejCislo(std::string& s, long long v)
{
    char buf[24];
    s.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Exponent form with 15 significant digits, a full stop whatever the locale, and at least three
// exponent digits: 1 is 1.00000000000000E+000, -0.25 is -2.50000000000000E-001.
std::string CisloExponent(double v)
{
    char buf[48];
    std::string s(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14).ptr);
    size_t e = s.find('e');
    if (e == std::string::npos) {  // infinity or not a number
        std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
        return s;
    }
    s[e] = 'E';
    size_t cislic = s.size() - (e + 2);
    if (cislic < 3)
        s.insert(e + 2, 3 - cislic, '0');
    return s;
}

// Semicolons doubled and line breaks escaped, so that the text stays inside its own record (a lone
// CR or LF too, not only CR LF); trailing blanks and control characters, and line breaks at the end
// with what precedes them, are dropped.
std::string UpravText(const std::string& text)
{
    std::string s = Utf8NaCp1250(text);
    std::string t;
    t.reserve(s.size() + 8);
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == ';') {
            t += ";;";
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
            t += kZalomeni;
        } else {
            t += c;
        }
    }
    auto orizni = [&t] {
        while (!t.empty() && static_cast<unsigned char>(t.back()) <= 0x20)
            t.pop_back();
    };
    orizni();
    while (t.ends_with(kZalomeni)) {
        t.resize(t.size() - kZalomeni.size());
        orizni();
    }
    return t;
}

void OverPozici(int32_t Y, int32_t X)
{
    if (Y < 1 || X < 1)
        throw Exception("Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0");
}

// Reads up to n bytes at offset; fewer only at the end of the file.
size_t CtiNa(int fd, char* buf, size_t n, off_t offset)
{
    size_t hotovo = 0;
    while (hotovo < n) {
        ssize_t r = ::pread(fd, buf + hotovo, n - hotovo, offset + static_cast<off_t>(hotovo));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category());
        }
        if (r == 0)
            break;
        hotovo += static_cast<size_t>(r);
    }
    return hotovo;
}

} // namespace

TFreeExcelS::TFreeExcelS(const std::string& fileName)
    : FileName(fileName), TempFileName(ZmenPriponu(fileName, kPriponaDocasneho)), AlignText("FG0R;")
{
    const std::string zaklad = ZmenPriponu(fileName, "");
    OdstranZbytky(zaklad, kPriponaDocasneho);
    // The name with ".$$$" only while no file has it (whoever made that file, it is not this export's) and
    // it is not the target itself; otherwise a name of the program's own beside it.
    TempStream = TempFileName != FileName ? VytvorDocasny(TempFileName) : (errno = EEXIST, -1);
    for (int pokus = 0; TempStream < 0 && errno == EEXIST && pokus < 100; ++pokus) {
        TempFileName = DocasneJmeno(zaklad, kPriponaDocasneho);
        TempStream = VytvorDocasny(TempFileName);
    }
    if (TempStream < 0)
        throw Exception("Soubor \"" + TempFileName + "\" nelze vytvořit - chyba:\r\n" + ChybaSystemu(errno));
    Borders = 0;
    SetFont(1, 10, 0);
    const std::string& h = Hlavicka();
    if (ZapisVse(TempStream, h) < h.size()) {
        int e = errno;
        CloseTemp();
        throw Exception("Nelze zapsat počáteční hodnoty do souboru \"" + TempFileName + "\" - chyba:\r\n" +
                        ChybaSystemu(e));
    }
}

TFreeExcelS::~TFreeExcelS()
{
    CloseTemp();
}

void TFreeExcelS::CloseTemp() noexcept
{
    if (TempStream >= 0) {
        ZavriAOdstran(TempStream, TempFileName);
        TempStream = -1;
    }
    cekajici_.clear();
    Fonts.clear();
}

void TFreeExcelS::SetFont(uint8_t fontName, int8_t fontSize, TFontStyles fontStyle)
{
    FontName = fontName;
    FontSize = fontSize;
    FontStyle = fontStyle;
    RebuildFormat();
}

void TFreeExcelS::SetFontStyle(TFontStyles fontStyle)
{
    FontStyle = fontStyle;
    RebuildFormat();
}

void TFreeExcelS::SetBorders(TBorders borders)
{
    Borders = borders;
    RebuildFormat();
}

void TFreeExcelS::RebuildFormat()
{
    std::string styl;
    if (FontStyle != 0 || Borders != 0) {
        styl = ";S";
        if (FontStyle & fsStrikeOut)
            styl += 'S';
        if (FontStyle & fsBold)
            styl += 'B';
        if (FontStyle & fsItalic)
            styl += 'I';
        if (FontStyle & fsUnderline)
            styl += 'U';
    }
    std::string zaznam = "P;E";
    zaznam += kNazvyPisma.at(FontName);
    zaznam += ";M";
    PridejCislo(zaznam, FontSize * 20);
    zaznam += styl;
    zaznam += ";L";
    PridejCislo(zaznam, kBarvaPisma);

    auto it = std::find(Fonts.begin(), Fonts.end(), zaznam);
    if (it == Fonts.end())
        it = Fonts.insert(Fonts.end(), std::move(zaznam));
    FontRef = static_cast<int32_t>(it - Fonts.begin()) + kPrvniPismo;

    BorderText.clear();
    if (Borders & brLeft)
        BorderText += 'L';
    if (Borders & brRight)
        BorderText += 'R';
    if (Borders & brTop)
        BorderText += 'T';
    if (Borders & brBottom)
        BorderText += 'B';
}

std::string TFreeExcelS::FormatRecord(int32_t Y, int32_t X, int8_t picture) const
{
    std::string s = "F;P";
    PridejCislo(s, picture);
    s += ';';
    s += AlignText;
    s += 'S';
    s += BorderText;
    s += 'M';
    PridejCislo(s, FontRef);
    s += ";Y";
    PridejCislo(s, Y);
    s += ";X";
    PridejCislo(s, X);
    s += ' ';
    s += kKonecRadku;
    s += "C;Y";
    PridejCislo(s, Y);
    s += ";X";
    PridejCislo(s, X);
    s += ';';
    return s;
}

void TFreeExcelS::WriteNumber(int32_t Y, int32_t X, double value, int8_t picture)
{
    OverPozici(Y, X);
    std::string s = FormatRecord(Y, X, picture);
    s += 'K';
    s += CisloExponent(value);
    s += kKonecRadku;
    Append(s, "Chyba zápisu číselné hodnoty do souboru ", Y, X);
}

void TFreeExcelS::WriteText(int32_t Y, int32_t X, const std::string& text)
{
    OverPozici(Y, X);
    std::string s = FormatRecord(Y, X, 0);
    s += "K\"";
    s += UpravText(text);
    s += '"';
    s += kKonecRadku;
    Append(s, "Chyba zápisu  textové hodnoty do souboru ", Y, X);
}

// The records are collected and handed to the temporary file in blocks. When a block cannot be
// written, the records of this cell are dropped and the earlier ones wait for the next attempt,
// so a failed cell leaves the writer usable.
void TFreeExcelS::Append(std::string_view records, const char* what, int32_t Y, int32_t X)
{
    int chyba = EBADF;  // after Finish nothing can be written
    if (TempStream >= 0) {
        cekajici_ += records;
        if (cekajici_.size() < kBlok)
            return;
        size_t zapsano = ZapisVse(TempStream, cekajici_);
        if (zapsano == cekajici_.size()) {
            cekajici_.clear();
            return;
        }
        chyba = errno;
        cekajici_.erase(0, zapsano);
        cekajici_.resize(cekajici_.size() - std::min(cekajici_.size(), records.size()));
    }
    std::string zprava = what + TempFileName + " na řádku ";
    PridejCislo(zprava, Y);
    zprava += " a sloupci ";
    PridejCislo(zprava, X);
    throw Exception(zprava + " - chyba:\r\n" + ChybaSystemu(chyba));
}

void TFreeExcelS::Finish()
{
    try {
        if (TempStream < 0)
            throw std::system_error(EBADF, std::generic_category());
        if (ZapisVse(TempStream, cekajici_) < cekajici_.size())
            throw std::system_error(errno, std::generic_category());
        cekajici_.clear();

        TNovySoubor vysledek(FileName);
        std::string blok(kBlok, '\0');
        if (CtiNa(TempStream, blok.data(), kDelkaHlavicky, 0) != kDelkaHlavicky)
            throw std::system_error(EIO, std::generic_category());
        vysledek.Zapis(std::string_view(blok).substr(0, kDelkaHlavicky));
        for (const std::string& pismo : Fonts) {
            vysledek.Zapis(pismo);
            vysledek.Zapis(kKonecRadku);
        }
        for (std::string_view zaznam : kVychoziZaznamy) {
            vysledek.Zapis(zaznam);
            vysledek.Zapis(kKonecRadku);
        }
        off_t pozice = kDelkaHlavicky;
        while (size_t n = CtiNa(TempStream, blok.data(), blok.size(), pozice)) {
            vysledek.Zapis(std::string_view(blok.data(), n));
            pozice += static_cast<off_t>(n);
        }
        vysledek.Zapis("E");
        vysledek.Zapis(kKonecRadku);
        vysledek.Dokonci();
    } catch (const std::exception& e) {
        CloseTemp();
        throw Exception("Soubor \"" + FileName + "\" nelze uzavřít - chyba:\r\n" + e.what());
    }
    CloseTemp();
}

} // namespace velorin
