// One walk through the chosen rows, replaying forward, and a writer per format for what the walk meets.
#include "files/ExportPostupu.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "files/Latex.h"
#include "files/Schranka.h"
#include "files/Soubory.h"
#include "files/io/NovySoubor.h"
#include "matrix/PopisPostupu.h"
#include "matrix/PrehravacPostupu.h"

namespace velorin {

namespace {

// What a step's heading says.
struct TPolozka {
    size_t Cislo;  // 1-based
    TKrok Krok;
    std::string Duvod;
    bool Determinant;  // with its effect on the determinant
};

// The columns before the bar of M, 0 for none: the one the request names ([A | I]), else a system's.
int32_t PredCarou(const TVelorin& M, int32_t predCarou) { return predCarou > 0 ? predCarou : SloupcuPredCarou(M); }

// The export calls Zacatek once before the other methods, because it assigns t_ while they append
// to it. Konec then moves the text out, so a writer serves one export. Each format supplies its
// own markup, and the order of the parts is decided by ExportujPostup alone.
class TZapisovac {
public:
    TZapisovac(const TZadaniExportu& z) : z_(z) {}
    virtual ~TZapisovac() = default;
    virtual void Zacatek(const std::string& nadpis) = 0;
    virtual void Vychozi(const TVelorin& M) = 0;
    virtual void Polozka(const TPolozka& p, const TVelorin& M) = 0;
    virtual void Determinant(const TDeterminantPostupu& d) = 0;
    virtual std::string Konec() = 0;

protected:
    int32_t Cara(const TVelorin& M) const { return PredCarou(M, z_.PredCarou); }
    std::string Det(const TDeterminantPostupu& d, const TZnacky& z = {}) const { return TextDeterminantu(d, z_.Matice, z); }

    // Held by reference, so the request must outlive the writer.
    const TZadaniExportu& z_;
    std::string t_;
};

// ---- plain text: columns aligned with spaces, "|" before the right-hand side ----

class TText : public TZapisovac {
public:
    using TZapisovac::TZapisovac;
    void Zacatek(const std::string& nadpis) override { t_ = nadpis + "\n\n"; }
    void Vychozi(const TVelorin& M) override { t_ += "Výchozí velorin:\n" + ZarovnanaMatice(M, Cara(M)) + "\n"; }
    void Polozka(const TPolozka& p, const TVelorin& M) override
    {
        // The parenthesis opened here is closed only after the optional determinant effect, giving
        // "Krok 2: step (reason; effect)" or "Krok 2: step (reason)".
        t_ += "Krok " + std::to_string(p.Cislo) + ": " + ZapisKroku(p.Krok) + " (" + p.Duvod;
        if (p.Determinant)
            t_ += "; " + UcinekNaDeterminant(p.Krok);
        t_ += ")\n" + ZarovnanaMatice(M, Cara(M)) + "\n";
    }
    void Determinant(const TDeterminantPostupu& d) override { t_ += Det(d) + "\n"; }
    std::string Konec() override { return std::move(t_); }
};

// ---- HTML: a document with a heading per step and the matrix as a table ----

class THtml : public TZapisovac {
public:
    using TZapisovac::TZapisovac;
    // The style rule is written before any matrix is known, so it depends on the request alone.
    // With PredCarou 3 it selects td:nth-child(4), the first column after the bar, since child
    // positions count from 1.
    void Zacatek(const std::string& nadpis) override
    {
        // The bar of [A | I] is at a column of its own; a system's is before its last one.
        const std::string cara = z_.PredCarou > 0 ? "td:nth-child(" + std::to_string(z_.PredCarou + 1) + ")" : "td:last-child";
        t_ = "<!DOCTYPE html>\n<html lang=\"cs\">\n<head><meta charset=\"utf-8\"><title>" + HtmlEscapovany(nadpis)
            + "</title>\n<style>td { padding: 1px 8px; text-align: right; } "
              "table.soustava " + cara + " { border-left: 1px solid; } .duvod { color: #555; }</style>\n"
              "</head>\n<body>\n<h1>"
            + HtmlEscapovany(nadpis) + "</h1>\n";
    }
    void Vychozi(const TVelorin& M) override { t_ += "<p><b>Výchozí velorin</b></p>\n" + Tabulka(M); }
    void Polozka(const TPolozka& p, const TVelorin& M) override
    {
        t_ += "<p><b>Krok " + std::to_string(p.Cislo) + ":</b> " + HtmlEscapovany(ZapisKroku(p.Krok))
            + " <span class=\"duvod\">(" + HtmlEscapovany(p.Duvod);
        if (p.Determinant)
            t_ += "; " + HtmlEscapovany(UcinekNaDeterminant(p.Krok));
        t_ += ")</span></p>\n" + Tabulka(M);
    }
    void Determinant(const TDeterminantPostupu& d) override
    {
        t_ += "<p><b>" + HtmlEscapovany(Det(d)) + "</b></p>\n";
    }
    std::string Konec() override { return std::move(t_) + "</body>\n</html>\n"; }

private:
    std::string Tabulka(const TVelorin& M) const
    {
        // The class is put in by overwriting the first seven characters, which relies on the table
        // text beginning with exactly "<table>". Without the class the border rule from Zacatek
        // does not apply, so a matrix without a bar keeps the plain tag.
        std::string tabulka = MaticeNaHtmlTabulku(M);
        if (Cara(M) > 0)
            tabulka.replace(0, std::string("<table>").size(), "<table class=\"soustava\">");
        return tabulka;
    }
};

// ---- LaTeX: a document that compiles with the base packages alone ----

TZnacky ZnackyLatex()
{
    // These pieces are placed inside math mode by the callers. Words therefore go through \text,
    // which needs the amsmath package loaded in Zacatek, and row 2 becomes \check{r}_{2}.
    TZnacky z;
    z.Minus = "-";
    z.Krat = "\\cdot";
    z.Prohodit = " \\leftrightarrow ";
    z.Leva = "\\left(";
    z.Prava = "\\right)";
    z.Radek = [](int32_t r) { return "\\check{r}_{" + std::to_string(r) + "}"; };
    z.Cislo = [](const TKomplexniZlomek& k) { return CisloNaLatex(k); };
    z.Slovo = [](const std::string& t) { return "\\text{" + LatexText(t) + "}"; };
    z.Podil = [](const std::string& a, const std::string& b) { return "\\frac{" + a + "}{" + b + "}"; };
    return z;
}

class TLatex : public TZapisovac {
public:
    using TZapisovac::TZapisovac;
    void Zacatek(const std::string& nadpis) override
    {
        t_ = "\\documentclass[a4paper]{article}\n\\usepackage[utf8]{inputenc}\n\\usepackage{amsmath}\n"
             "\\begin{document}\n\\section*{" + LatexText(nadpis) + "}\n";
    }
    void Vychozi(const TVelorin& M) override { t_ += "\\noindent\\textbf{Výchozí velorin}\n" + Matice(M); }
    void Polozka(const TPolozka& p, const TVelorin& M) override
    {
        // The step is already LaTeX thanks to the markers, so escaping it would break its
        // commands. The reason is ordinary prose outside the dollar signs and has to be escaped.
        t_ += "\\noindent\\textbf{Krok " + std::to_string(p.Cislo) + ":} $" + ZapisKroku(p.Krok, znacky_) + "$ ("
            + LatexText(p.Duvod);
        if (p.Determinant)
            t_ += "; $" + UcinekNaDeterminant(p.Krok, znacky_) + "$";
        t_ += ")\n" + Matice(M);
    }
    void Determinant(const TDeterminantPostupu& d) override
    {
        t_ += "\\noindent $" + Det(d, znacky_) + "$\n";
    }
    // No newline after the end, as no LaTeX the program hands out has one.
    std::string Konec() override { return std::move(t_) + "\\end{document}"; }

private:
    std::string Matice(const TVelorin& M) const { return "\\[\n" + MaticeNaLatex(M, Cara(M)) + "\n\\]\n"; }
    TZnacky znacky_ = ZnackyLatex();
};

std::unique_ptr<TZapisovac> Zapisovac(TFormatPostupu f, const TZadaniExportu& z)
{
    switch (f) {
    case TFormatPostupu::Html: return std::make_unique<THtml>(z);
    case TFormatPostupu::Latex: return std::make_unique<TLatex>(z);
    // Text leaves the switch for the shared return below, so the function returns a writer for a
    // value outside the enumeration as well.
    case TFormatPostupu::Text: break;
    }
    return std::make_unique<TText>(z);
}

} // namespace

// Works in two passes, since the padding of the first row may depend on a wider entry further
// down: the first collects the texts and column widths, the second writes the rows.
std::string ZarovnanaMatice(const TVelorin& M, int32_t predCarou)
{
    // A negative column count would turn into a huge size in the conversion, hence the clamp to 0.
    // The widths are indexed by the position in a row, so no row may be longer than PocetSloupcu.
    std::vector<size_t> sirka(size_t(std::max(M.PocetSloupcu, 0)), 0);
    std::vector<std::vector<std::string>> texty;
    auto delka = [](const std::string& s) {  // in characters: a UTF-8 continuation byte adds none
        // The letter "č" is the bytes C4 8D; 8D masked with C0 gives 80 and is skipped, so the
        // letter counts as one.
        return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    for (const auto& radek : M.Prvky) {
        auto& r = texty.emplace_back();
        for (size_t j = 0; j < radek.size(); ++j) {
            r.push_back(radek[j].NaText());
            sirka[j] = std::max(sirka[j], delka(r.back()));
        }
    }
    std::string t;
    for (const auto& r : texty) {
        t += "  ";
        for (size_t j = 0; j < r.size(); ++j) {
            // Here j counts from 0, so with predCarou 2 the bar comes before the third column. The
            // separator " | " is one character wider than the usual gap, but it stands in the same
            // place in every row.
            if (j > 0)
                t += predCarou > 0 && j == size_t(predCarou) ? " | " : "  ";
            // Pads on the left, so entries align right: in a column holding "-12", the entry "1"
            // gets two spaces. The difference cannot go below zero because the width is the
            // maximum of these same lengths.
            t += std::string(sirka[j] - delka(r[j]), ' ') + r[j];
        }
        t += '\n';
    }
    return t;
}

std::vector<size_t> CelyPostup(const TPostup& p)
{
    // Row 0 is the initial matrix and the visible steps follow from 1, so three visible steps give
    // 0, 1, 2, 3.
    std::vector<size_t> r(p.PocetViditelnych() + 1);
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = i;
    return r;
}

std::string ExportujPostup(const TVelorin& zdroj, const TPostup& p, const TZadaniExportu& z, TFormatPostupu f)
{
    const auto w = Zapisovac(f, z);
    w->Zacatek(z.Nadpis);
    TPrehravac prehravac(zdroj, p);
    // Switches on both the effect beside each step and the closing determinant. The latter also
    // requires the last requested row to be the last visible one, so an excerpt ending earlier
    // goes without it.
    const bool determinant = z.Determinant > 0;
    const size_t radku = p.PocetViditelnych();
    // Consecutive rows walk the log forward (a long log is not searched once per row): the step of row r
    // is where the walk through row r - 1 ended.
    size_t predchozi = 0, konec = 0;
    for (size_t r : z.Radky) {
        // Ends the walk instead of skipping one row, so the rows have to come in ascending order.
        if (r > radku)
            break;
        if (r == 0) {
            w->Vychozi(prehravac.Po(0));
            continue;
        }
        // If steps 1 and 2 are hidden, row 1 is step 0 and leaves konec at 3, which is where row 2
        // starts. The first step is always looked up, because the log may begin with hidden ones.
        const size_t i = predchozi > 0 && r == predchozi + 1 ? konec : p.Viditelny(r - 1);
        konec = i + 1;
        // Hidden steps are counted with the visible step before them, so the matrix shown under a
        // heading already includes their effect.
        while (konec < p.size() && p.Skryty(konec))
            ++konec;
        w->Polozka({r, p[i], DuvodKroku(p, i), determinant}, prehravac.Po(konec));
        predchozi = r;
    }
    // The determinant closes the log once its last step is written.
    if (determinant && !z.Radky.empty() && z.Radky.back() == radku)
        if (const auto d = DeterminantPostupu(z.Determinant, prehravac.Po(p.size()), p))
            w->Determinant(*d);
    return w->Konec();
}

TFormatPostupu FormatSouboru(const std::string& path)
{
    // Searching for the slash too keeps a dot in a directory name from passing for an extension:
    // "a.tex/postup" stops at the slash and gives plain text.
    const size_t tecka = path.find_last_of("./");
    std::string pripona = tecka != std::string::npos && path[tecka] == '.' ? path.substr(tecka + 1) : "";
    // The cast matters for bytes above 0x7F, as tolower is undefined for negative values other
    // than EOF.
    for (char& c : pripona)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (pripona == "html" || pripona == "htm")
        return TFormatPostupu::Html;
    return pripona == "tex" ? TFormatPostupu::Latex : TFormatPostupu::Text;
}

void UlozPostup(const TVelorin& zdroj, const TPostup& p, const TZadaniExportu& z, const std::string& path)
{
    // The whole text is built before the file is opened, so an exception during the replay leaves
    // the target path alone.
    const std::string text = ExportujPostup(zdroj, p, z, FormatSouboru(path));
    PriZapisu([&] {
        TNovySoubor soubor(path);
        soubor.Zapis(text);
        soubor.Dokonci();
    });
}

} // namespace velorin
