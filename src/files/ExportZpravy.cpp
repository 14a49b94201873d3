/*
 * Turns a worked answer, a list of headings, paragraphs and matrices, into one string of plain
 * text, HTML or LaTeX. ExportujZpravu picks the writer for the format; each writer walks the parts
 * once, in their order, and appends to a growing string. UlozZpravu takes the format from the file
 * name, builds the whole string the same way and then writes it out.
 */
#include "files/ExportZpravy.h"

#include "files/Latex.h"
#include "files/Schranka.h"
#include "files/Soubory.h"
#include "files/io/NovySoubor.h"

namespace velorin {

namespace {

// Escaping comes first, or the inserted tags would be escaped too. The search resumes four
// characters on, past the tag just put in: "a\nb" has its break at 1, becomes "a<br>b", and the
// search goes on at 5.
std::string HtmlOdstavec(const std::string& text)
{
    std::string t = HtmlEscapovany(text);
    for (size_t i = t.find('\n'); i != std::string::npos; i = t.find('\n', i + 4))
        t.replace(i, 1, "<br>");
    return t;
}

// Each part brings its own leading line break, so a blank line parts it from what precedes: title
// "T" and paragraph "x" give "T\n\nx\n".
std::string Text(const TZprava& z, const std::string& nadpis)
{
    std::string t = nadpis + "\n";
    for (const TCastZpravy& c : z.Casti) {
        switch (c.Druh) {
        case TCastZpravy::Nadpis: t += "\n" + c.Text + "\n"; break;
        case TCastZpravy::Odstavec: t += "\n" + c.Text + "\n"; break;
        case TCastZpravy::Velorin:
            t += "\n" + c.Text + ":\n" + ZarovnanaMatice(c.Matice, SloupcuPredCarou(c.Matice));
            break;
        }
    }
    return t;
}

std::string Html(const TZprava& z, const std::string& nadpis, bool odkazy)
{
    std::string t = "<!DOCTYPE html>\n<html lang=\"cs\">\n<head><meta charset=\"utf-8\"><title>" + HtmlEscapovany(nadpis)
        + "</title>\n<style>td { padding: 1px 8px; text-align: right; } .odkazy { font-size: small; }</style>\n"
          "</head>\n<body>\n<h1>"
        + HtmlEscapovany(nadpis) + "</h1>\n";
    // Counts matrix parts only, not positions in Casti: after a heading and a paragraph the first
    // matrix is still 0. Whoever resolves a link must count the same way.
    size_t matice = 0;
    for (const TCastZpravy& c : z.Casti) {
        switch (c.Druh) {
        case TCastZpravy::Nadpis: t += "<h2>" + HtmlEscapovany(c.Text) + "</h2>\n"; break;
        case TCastZpravy::Odstavec: t += "<p>" + HtmlOdstavec(c.Text) + "</p>\n"; break;
        case TCastZpravy::Velorin: {
            t += "<p><b>" + HtmlEscapovany(c.Text) + "</b></p>\n" + MaticeNaHtmlTabulku(c.Matice);
            if (odkazy) {
                const std::string i = std::to_string(matice);
                t += "<p class=\"odkazy\"><a href=\"" + std::string(OdkazOtevrit) + i + "\">Otevřít jako velorin</a>";
                // The log link reuses the matrix's number, so if only the second matrix has a log,
                // its link is "postup:1".
                if (c.Postup)
                    t += " &nbsp; <a href=\"" + std::string(OdkazPostup) + i + "\">Zobrazit postup</a>";
                t += "</p>\n";
            }
            ++matice;
            break;
        }
        }
    }
    return t + "</body>\n</html>\n";
}

std::string Latex(const TZprava& z, const std::string& nadpis)
{
    std::string t = "\\documentclass[a4paper]{article}\n\\usepackage[utf8]{inputenc}\n\\usepackage{amsmath}\n\\usepackage{amssymb}\n"
                    "\\begin{document}\n\\section*{" + LatexText(nadpis) + "}\n";
    for (const TCastZpravy& c : z.Casti) {
        // A part's own LaTeX goes in unescaped, so it must be valid markup already; only the plain
        // text fallback passes through LatexText.
        const std::string& latex = c.Latex.empty() ? LatexText(c.Text) : c.Latex;
        switch (c.Druh) {
        case TCastZpravy::Nadpis: t += "\\subsection*{" + latex + "}\n"; break;
        case TCastZpravy::Odstavec: t += "\n\\noindent " + latex + "\n"; break;
        case TCastZpravy::Velorin:
            t += "\n\\noindent " + (c.Latex.empty() ? "\\textbf{" + LatexText(c.Text) + "}" : c.Latex) + "\n\\[\n"
                + MaticeNaLatex(c.Matice) + "\n\\]\n";
            break;
        }
    }
    return t + "\\end{document}";
}

} // namespace

std::string ExportujZpravu(const TZprava& z, const std::string& nadpis, TFormatPostupu f, bool odkazy)
{
    switch (f) {
    case TFormatPostupu::Html: return Html(z, nadpis, odkazy);
    case TFormatPostupu::Latex: return Latex(z, nadpis);
    case TFormatPostupu::Text: break;
    }
    return Text(z, nadpis);
}

void UlozZpravu(const TZprava& z, const std::string& nadpis, const std::string& path)
{
    // Composed before the file is opened, so a failure here comes before any writing. `odkazy`
    // stays false: a saved file carries no window links.
    const std::string text = ExportujZpravu(z, nadpis, FormatSouboru(path));
    PriZapisu([&] {
        TNovySoubor soubor(path);
        soubor.Zapis(text);
        soubor.Dokonci();
    });
}

} // namespace velorin
