// A block of cells written for the clipboard: every cell is the text the grid shows (NaText), laid out
// as tab-separated rows or an HTML table (the LaTeX is in Latex.cpp).
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "files/Schranka.h"

namespace velorin {
namespace {

// & < > " as entities; the runs between them in one piece.
void PridejEscapovane(std::string& html, std::string_view t)
{
    size_t od = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c != '&' && c != '<' && c != '>' && c != '"')
            continue;
        html.append(t.substr(od, i - od));
        html += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&quot;";
        od = i + 1;
    }
    html.append(t.substr(od));
}

// One cell, written once into the table's text. The attributes make a spreadsheet take the cell as a
// typed number: sdval with sdnum (the language the value is written in, the general format, as such a
// spreadsheet writes it) for one family of spreadsheets, x:num for the other, the value as a
// spreadsheet reads one (a point, the shortest digits that give the same double). Every real cell goes in
// the general format: a fraction format that spreadsheets take from HTML shows a mixed number, "-2 1/2",
// which means -1.5 when it comes back here. A complex cell, a value beyond the 64-bit fields, and a whole
// number of more digits than a spreadsheet shows get the text format: none may turn into a date or into
// another number.
void PridejBunku(std::string& h, const TKomplexniZlomek& z)
{
    static constexpr std::string_view Zacatek = "<td sdval=\"", Prostredek = "\" sdnum=\"1033;\" x:num=\"",
                                       Text = "<td sdnum=\"1033;0;@\" style=\"mso-number-format:'\\@'\">",
                                       Konec = "</td>";
    const double x = static_cast<double>(z.Re.NaRealne());
    const bool cele = z.Re.Typ < TypZlomku::Desetinny && z.Re.Citatel == 0;
    // The cell is put together here and appended in one piece; only a long or escaped text goes apart.
    char b[192];
    char* p = b;
    const auto pis = [&p](std::string_view t) {
        std::memcpy(p, t.data(), t.size());
        p += t.size();
    };
    char cislo[32];
    std::to_chars_result r{cislo, std::errc::value_too_large};
    if (z.Im.JeNula() && !z.Re.Velky && std::isfinite(x) && !(cele && std::fabs(x) >= 1e15))
        r = std::to_chars(cislo, cislo + sizeof cislo, x);
    if (r.ec == std::errc()) {
        const std::string_view c(cislo, size_t(r.ptr - cislo));
        pis(Zacatek);
        pis(c);
        pis(Prostredek);
        pis(c);
        pis("\">");
    } else {
        pis(Text);
    }
    const std::string t = z.NaText();
    bool prosty = t.size() <= sizeof b - size_t(p - b) - Konec.size();
    for (size_t i = 0; prosty && i < t.size(); ++i)
        prosty = t[i] != '&' && t[i] != '<' && t[i] != '>' && t[i] != '"';
    if (prosty) {
        pis(t);
        pis(Konec);
        h.append(b, size_t(p - b));
        return;
    }
    h.append(b, size_t(p - b));
    PridejEscapovane(h, t);
    h.append(Konec);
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

namespace {

void PridejTabulku(std::string& h, const TVelorin& A)
{
    h.append("<table>\n");
    const size_t zacatek = h.size();
    for (size_t i = 0; i < A.Prvky.size(); ++i) {
        h.append("<tr>");
        for (const auto& bunka : A.Prvky[i])
            PridejBunku(h, bunka);
        h.append("</tr>\n");
        // The other rows as long as the first, and a little more: one allocation for the whole table.
        if (i == 0) {
            const size_t radek = h.size() - zacatek;
            h.reserve(h.size() + (radek + radek / 8) * (A.Prvky.size() - 1) + 64);
        }
    }
    h.append("</table>\n");
}

} // namespace

std::string MaticeNaHtml(const TVelorin& A)
{
    std::string h = "<!DOCTYPE html>\n"
                    "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
                    "<head><meta charset=\"utf-8\"><title>";
    PridejEscapovane(h, A.Nazev);
    h.append("</title></head>\n<body>\n");
    PridejTabulku(h, A);
    h.append("</body>\n</html>\n");
    return h;
}

std::string MaticeNaHtmlTabulku(const TVelorin& A)
{
    std::string h;
    PridejTabulku(h, A);
    return h;
}

std::string HtmlEscapovany(std::string_view t)
{
    std::string h;
    PridejEscapovane(h, t);
    return h;
}

} // namespace velorin
