// A pasted text made a matrix: first split into rows of cell texts by its kind, then every cell read as a
// typed cell is.
#include <exception>
#include <string>
#include <string_view>

#include "files/HtmlTabulka.h"
#include "files/PoleStredniku.h"
#include "files/Schranka.h"

namespace velorin {
namespace {

constexpr std::string_view Nbsp = "\xC2\xA0";
constexpr std::string_view MinusZnak = "\xE2\x88\x92";  // U+2212, the typographic minus

bool Mezera(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Orez(std::string_view t)
{
    for (;;) {
        if (!t.empty() && Mezera(t.front()))
            t.remove_prefix(1);
        else if (t.substr(0, 2) == Nbsp)
            t.remove_prefix(2);
        else
            break;
    }
    for (;;) {
        if (!t.empty() && Mezera(t.back()))
            t.remove_suffix(1);
        else if (t.size() >= 2 && t.substr(t.size() - 2) == Nbsp)
            t.remove_suffix(2);
        else
            break;
    }
    return t;
}

void NahradVse(std::string& t, std::string_view co, std::string_view cim)
{
    for (size_t p = 0; (p = t.find(co, p)) != std::string::npos; p += cim.size())
        t.replace(p, co.size(), cim);
}

bool Cislice(std::string_view t)
{
    return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
}

// What other programs write differently from the typed cell: the decimal point (unless a comma is there
// too, which leaves the text as it is, to be refused), the exponent's plus sign, the typographic minus,
// and a negative mixed number: "-2 1/2" is -2.5 to every other program (a typed cell reads it as -1.5, and
// the grid never writes it), so it is read as "-2-1/2".
std::string ProCteni(std::string_view bunka)
{
    std::string t(bunka);
    NahradVse(t, MinusZnak, "-");
    if (t.find(',') == std::string::npos)
        NahradVse(t, ".", ",");
    NahradVse(t, "E+", "E");
    const size_t mezera = t.find(' ');
    const size_t lomitko = t.find('/');
    if (t.size() > 1 && t[0] == '-' && mezera != std::string::npos && lomitko != std::string::npos && mezera < lomitko
        && Cislice(std::string_view(t).substr(1, mezera - 1))
        && Cislice(std::string_view(t).substr(mezera + 1, lomitko - mezera - 1))
        && Cislice(std::string_view(t).substr(lomitko + 1)))
        t[mezera] = '-';
    return t;
}

// The cell's text in a message: long ones cut, never inside a character.
std::string Ukazka(std::string_view t)
{
    constexpr size_t Nejvic = 40;
    if (t.size() <= Nejvic)
        return std::string(t);
    size_t n = Nejvic;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80)
        --n;
    return std::string(t.substr(0, n)) + "…";
}

bool Precti(std::string_view text, TKomplexniZlomek& z)
{
    try {
        z = TKomplexniZlomek::CreateText(ProCteni(Orez(text)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The text as shown; where it does not read (a percentage, thousands separators, a date), the typed
// number the spreadsheet gave the cell.
TKomplexniZlomek Bunka(const TVlozenaBunka& b, size_t radek, size_t sloupec)
{
    TKomplexniZlomek z;
    if (Precti(b.Text, z))
        return z;
    std::string hodnota = b.Hodnota;  // a number written for machines: "1e-05" is 1E-5
    for (char& c : hodnota)
        c = c == 'e' ? 'E' : c;
    if (!hodnota.empty() && Precti(hodnota, z))
        return z;
    throw Exception("Buňku " + std::to_string(radek + 1) + ", " + std::to_string(sloupec + 1) + " nelze přečíst: „"
                    + Ukazka(Orez(b.Text)) + "“");
}

bool JeBunka(std::string_view text)
{
    TKomplexniZlomek z;
    return Precti(text, z);
}

// Lines ended by CR LF, LF or CR; blank lines before and after the block are no rows.
std::vector<std::string_view> Radky(std::string_view text)
{
    std::vector<std::string_view> radky;
    size_t i = 0;
    while (i < text.size()) {
        size_t konec = text.find_first_of("\r\n", i);
        if (konec == std::string_view::npos)
            konec = text.size();
        radky.push_back(text.substr(i, konec - i));
        i = konec + (text.compare(konec, 2, "\r\n") == 0 ? 2 : 1);
    }
    while (!radky.empty() && Orez(radky.back()).empty())
        radky.pop_back();
    size_t prazdnych = 0;
    while (prazdnych < radky.size() && Orez(radky[prazdnych]).empty())
        ++prazdnych;
    radky.erase(radky.begin(), radky.begin() + static_cast<std::ptrdiff_t>(prazdnych));
    return radky;
}

// Tab-separated rows as spreadsheets write them: a cell that starts with a quote runs to the closing quote
// (tabs and line breaks inside it included, "" for a quote).
TTextovaTabulka Tsv(std::string_view text)
{
    TTextovaTabulka t(1);
    std::string bunka;
    size_t i = 0;
    auto zavriBunku = [&] {
        t.back().push_back({std::move(bunka), {}});
        bunka.clear();
    };
    while (i < text.size()) {
        if (bunka.empty() && text[i] == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"')
                        ++i;
                    else
                        break;
                }
                bunka += text[i];
            }
            ++i;
            continue;
        }
        const char c = text[i++];
        if (c == '\t') {
            zavriBunku();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i < text.size() && text[i] == '\n')
                ++i;
            zavriBunku();
            t.emplace_back();
        } else {
            bunka += c;
        }
    }
    if (!bunka.empty() || !t.back().empty())
        zavriBunku();
    // Blank lines around the block (the line break after the last row above all) are no rows.
    auto prazdny = [](const std::vector<TVlozenaBunka>& r) {
        return r.empty() || (r.size() == 1 && Orez(r[0].Text).empty());
    };
    while (!t.empty() && prazdny(t.back()))
        t.pop_back();
    while (!t.empty() && prazdny(t.front()))
        t.erase(t.begin());
    return t;
}

std::vector<TVlozenaBunka> PoleMezer(std::string_view radek)
{
    std::vector<TVlozenaBunka> pole;
    size_t i = 0;
    while (i < radek.size()) {
        while (i < radek.size() && Mezera(radek[i]))
            ++i;
        const size_t od = i;
        while (i < radek.size() && !Mezera(radek[i]))
            ++i;
        if (i > od)
            pole.push_back({std::string(radek.substr(od, i - od)), {}});
    }
    return pole;
}

// "[1 2; 3 4]": rows end at ";" or a line break, blanks separate the cells.
TTextovaTabulka Zavorky(std::string_view vnitrek)
{
    TTextovaTabulka t;
    size_t i = 0;
    while (i <= vnitrek.size()) {
        size_t konec = vnitrek.find_first_of(";\r\n", i);
        if (konec == std::string_view::npos)
            konec = vnitrek.size();
        std::vector<TVlozenaBunka> pole = PoleMezer(vnitrek.substr(i, konec - i));
        if (!pole.empty())
            t.push_back(std::move(pole));
        i = konec + 1;
    }
    return t;
}

// Lines without tabs: the program's semicolon rows, or cells separated by blanks. A blank is part of
// some cells ("2 1/2", "3 + i2"), so a block whose every line reads as one cell is one column.
TTextovaTabulka Radkove(std::string_view text)
{
    const std::vector<std::string_view> radky = Radky(text);
    TTextovaTabulka t;
    bool stredniky = false;
    for (std::string_view r : radky)
        stredniky = stredniky || r.find(';') != std::string_view::npos;
    if (stredniky) {
        for (std::string_view r : radky) {
            t.emplace_back();
            PoleStredniku(r, [&](std::string_view pole) { t.back().push_back({std::string(pole), {}}); });
        }
        return t;
    }
    bool sloupec = true;
    for (std::string_view r : radky)
        if (!(sloupec = JeBunka(r)))
            break;
    for (std::string_view r : radky)
        t.push_back(sloupec ? std::vector<TVlozenaBunka>{{std::string(r), {}}} : PoleMezer(r));
    return t;
}

TTextovaTabulka Tabulka(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const std::string_view orezany = Orez(text);
    if (orezany.empty())
        throw Exception(ChybaPrazdnehoTextu);
    if (JeHtml(text)) {
        TTextovaTabulka t = HtmlTabulka(text);
        if (t.empty())
            throw Exception(ChybaBezTabulky);
        return t;
    }
    if (orezany.front() == '[' && orezany.back() == ']')
        return Zavorky(orezany.substr(1, orezany.size() - 2));
    if (text.find('\t') != std::string_view::npos)
        return Tsv(text);
    return Radkove(text);
}

// "1 buňku", "2 buňky", "5 buněk".
std::string Bunek(size_t n)
{
    const char* tvar = n == 1 ? "buňku" : (n >= 2 && n <= 4) ? "buňky" : "buněk";
    return std::to_string(n) + " " + tvar;
}

} // namespace

TVelorin MaticeZTextu(const std::string& text, std::string name)
{
    const TTextovaTabulka t = Tabulka(text);
    if (t.empty())
        throw Exception(ChybaPrazdnehoTextu);
    const size_t sloupcu = t[0].size();
    for (size_t r = 1; r < t.size(); ++r)
        if (t[r].size() != sloupcu)
            throw Exception("Řádek " + std::to_string(r + 1) + " má " + Bunek(t[r].size()) + ", první řádek má "
                            + std::to_string(sloupcu) + ".");
    TVelorin M = TVelorin::Create(static_cast<int32_t>(t.size()), static_cast<int32_t>(sloupcu), std::move(name));
    for (size_t r = 0; r < t.size(); ++r)
        for (size_t c = 0; c < sloupcu; ++c)
            M.Prvky[r][c] = Bunka(t[r][c], r, c);
    return M;
}

} // namespace velorin
