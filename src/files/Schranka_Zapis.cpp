// A block of cells written for the clipboard: every cell is the text the grid shows (NaText), laid out
// as tab-separated rows or an HTML table (the LaTeX is in Latex.cpp).
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "files/Schranka.h"

namespace velorin {
namespace {

// The value as a spreadsheet reads a typed number: a point, the shortest digits that give the same double.
std::string CisloProTabulku(double x)
{
    char b[32];
    auto [konec, chyba] = std::to_chars(b, b + sizeof b, x);
    return chyba == std::errc() ? std::string(b, konec) : std::string();
}

void PridejEscapovane(std::string& html, std::string_view t)
{
    for (char c : t) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        default: html += c;
        }
    }
}

// The attributes that make a spreadsheet take the cell as a typed number: sdval with sdnum for one family
// of spreadsheets, x:num for the other. Every real cell goes in the general format: a fraction format
// that spreadsheets take from HTML shows a mixed number, "-2 1/2", which means -1.5 when it comes back
// here. A complex cell, a value beyond the 64-bit fields, and a whole number of more digits than a
// spreadsheet shows get the text format: none may turn into a date or into another number.
std::string AtributyBunky(const TKomplexniZlomek& z)
{
    const double x = static_cast<double>(z.Re.NaRealne());
    const bool cele = z.Re.Typ < TypZlomku::Desetinny && z.Re.Citatel == 0;
    if (!z.Im.JeNula() || z.Re.Velky || !std::isfinite(x) || (cele && std::fabs(x) >= 1e15))
        return " sdnum=\"1033;0;@\" style=\"mso-number-format:'\\@'\"";
    const std::string cislo = CisloProTabulku(x);
    return " sdval=\"" + cislo + "\" sdnum=\"1033;0;General\" x:num=\"" + cislo + "\"";
}

} // namespace

std::string MaticeNaTsv(const TVelorin& A)
{
    std::string t;
    for (const auto& radek : A.Prvky) {
        for (size_t j = 0; j < radek.size(); ++j) {
            if (j > 0)
                t += '\t';
            t += radek[j].NaText();
        }
        t += '\n';
    }
    return t;
}

std::string MaticeNaHtml(const TVelorin& A)
{
    std::string h = "<!DOCTYPE html>\n"
                    "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
                    "<head><meta charset=\"utf-8\"><title>";
    PridejEscapovane(h, A.Nazev);
    h += "</title></head>\n<body>\n" + MaticeNaHtmlTabulku(A) + "</body>\n</html>\n";
    return h;
}

std::string MaticeNaHtmlTabulku(const TVelorin& A)
{
    std::string h = "<table>\n";
    for (const auto& radek : A.Prvky) {
        h += "<tr>";
        for (const auto& bunka : radek) {
            h += "<td" + AtributyBunky(bunka) + ">";
            PridejEscapovane(h, bunka.NaText());
            h += "</td>";
        }
        h += "</tr>\n";
    }
    return h + "</table>\n";
}

std::string HtmlEscapovany(std::string_view t)
{
    std::string h;
    PridejEscapovane(h, t);
    return h;
}

} // namespace velorin
