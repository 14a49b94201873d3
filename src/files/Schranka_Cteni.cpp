// A pasted text made a matrix. Its kind decides how it splits into rows of cells; the split runs twice:
// once to count the rows and cells (and find rows of different lengths), which refuses a block too large
// for memory before anything is built, and once to read every cell straight into the matrix.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/HodnotaBunky.h"
#include "files/HtmlTabulka.h"
#include "files/PoleStredniku.h"
#include "files/Schranka.h"
#include "matrix/Velikost.h"
#include "numbers/RozpocetVelkych.h"

namespace velorin {
namespace {

constexpr size_t Nikde = SIZE_MAX;

bool Mezera(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// "1 buňku", "2 buňky", "5 buněk".
std::string Bunek(size_t n)
{
    const char* tvar = n == 1 ? "buňku" : (n >= 2 && n <= 4) ? "buňky" : "buněk";
    return std::to_string(n) + " " + tvar;
}

// Both passes see the same rows. Where blank rows around the block are no rows (text forms), a row
// without cells or with one blank cell before the first other row or after the last is left out.
class TRadky : public TPrijemceBunek {
public:
    explicit TRadky(bool obrezat) : obrezat_(obrezat) {}

    void Bunka(const TVlozenaBunka& b) override
    {
        if (bunek_++ == 0)
            prazdna_ = OrezBunky(b.Text).empty() && b.Hodnota.empty();
    }
    void KonecRadku() override
    {
        const bool prazdny = obrezat_ && (bunek_ == 0 || (bunek_ == 1 && prazdna_));
        if (!prazdny) {
            if (Prvni == Nikde) {
                Prvni = radek_;
                Sloupcu = bunek_;
            } else {
                if (chybaMezi_ != Nikde && Chyba == Nikde) {
                    Chyba = chybaMezi_;
                    BunekChyby = bunekMezi_;
                }
                if (bunek_ != Sloupcu && Chyba == Nikde) {
                    Chyba = radek_;
                    BunekChyby = bunek_;
                }
            }
            Posledni = radek_;
            chybaMezi_ = Nikde;
        } else if (Prvni != Nikde && bunek_ != Sloupcu && chybaMezi_ == Nikde) {
            // A blank row counts only if another row follows it.
            chybaMezi_ = radek_;
            bunekMezi_ = bunek_;
        }
        ++radek_;
        bunek_ = 0;
    }

    size_t Prvni = Nikde, Posledni = Nikde, Sloupcu = 0;
    size_t Chyba = Nikde, BunekChyby = 0;  // the first row whose length differs, and its length

private:
    const bool obrezat_;
    size_t radek_ = 0, bunek_ = 0;
    bool prazdna_ = false;
    size_t chybaMezi_ = Nikde, bunekMezi_ = 0;
};

// The second pass: the rows found by the first, every cell read into its place.
class TPlneni : public TPrijemceBunek {
public:
    TPlneni(TVelorin& M, size_t prvni, size_t posledni) : M_(M), prvni_(prvni), posledni_(posledni) {}

    void Bunka(const TVlozenaBunka& b) override
    {
        if (radek_ >= prvni_ && radek_ <= posledni_) {
            const size_t r = radek_ - prvni_;
            // Both inside the matrix being filled, whose counts are 32-bit.
            M_.Prvky[r][sloupec_] = HodnotaBunky(b, {int32_t(r), int32_t(sloupec_)}, pracovni_);
            if (b.Hodnota.empty() && OrezBunky(b.Text).empty())
                ++Prazdnych;
        }
        ++sloupec_;
    }
    void KonecRadku() override
    {
        ++radek_;
        sloupec_ = 0;
    }

    size_t Prazdnych = 0;

private:
    TVelorin& M_;
    const size_t prvni_, posledni_;
    size_t radek_ = 0, sloupec_ = 0;
    std::string pracovni_;
};

// A receiver of whole rows of blank-separated fields, for the text forms that split a line so.
void PoleMezer(std::string_view radek, TPrijemceBunek& p)
{
    size_t i = 0;
    while (i < radek.size()) {
        while (i < radek.size() && Mezera(radek[i]))
            ++i;
        const size_t od = i;
        while (i < radek.size() && !Mezera(radek[i]))
            ++i;
        if (i > od)
            p.Bunka({radek.substr(od, i - od), {}, {}});
    }
}

// Tab, CR and LF are the only bytes below the blank that end a cell: one comparison rules out the rest.
bool Oddelovac(char c) { return static_cast<unsigned char>(c) <= '\r' && (c == '\t' || c == '\r' || c == '\n'); }

// Tab-separated rows as spreadsheets write them: a cell that starts with a quote runs to the closing quote
// (tabs and line breaks inside it included, "" for a quote), and what follows it up to the separator is
// part of it. A cell without quotes is handed over as it stands in the text.
void Tsv(std::string_view text, TPrijemceBunek& p)
{
    std::string uvozena;
    const size_t n = text.size();
    size_t i = 0;
    bool radekOtevren = false;  // a tab since the last line break
    for (;;) {
        std::string_view bunka;
        const size_t od = i;
        if (i < n && text[i] == '"') {
            uvozena.clear();
            while (uvozena.empty() && i < n && text[i] == '"') {
                for (++i; i < n; ++i) {
                    if (text[i] == '"') {
                        if (i + 1 < n && text[i + 1] == '"')
                            ++i;
                        else
                            break;
                    }
                    uvozena += text[i];
                }
                i = std::min(i + 1, n);
            }
            const size_t zbytek = i;
            while (i < n && !Oddelovac(text[i]))
                ++i;
            uvozena.append(text.substr(zbytek, i - zbytek));
            bunka = uvozena;
        } else {
            while (i < n && !Oddelovac(text[i]))
                ++i;
            bunka = text.substr(od, i - od);
        }
        if (i == n) {
            // The last row: a cell only when it has text or follows a tab; a row after the last line
            // break has none, and is left out as a blank row.
            if (!bunka.empty() || radekOtevren)
                p.Bunka({bunka, {}, {}});
            p.KonecRadku();
            return;
        }
        p.Bunka({bunka, {}, {}});
        const char c = text[i++];
        if (c == '\t') {
            radekOtevren = true;
        } else {
            if (c == '\r' && i < n && text[i] == '\n')
                ++i;
            p.KonecRadku();
            radekOtevren = false;
        }
    }
}

// "[1 2; 3 4]": rows end at ";" or a line break, blanks separate the cells; rows without cells are none.
void Zavorky(std::string_view vnitrek, TPrijemceBunek& p)
{
    size_t i = 0;
    while (i <= vnitrek.size()) {
        size_t konec = vnitrek.find_first_of(";\r\n", i);
        if (konec == std::string_view::npos)
            konec = vnitrek.size();
        const std::string_view radek = vnitrek.substr(i, konec - i);
        if (radek.find_first_not_of(" \t\f\v") != std::string_view::npos) {
            PoleMezer(radek, p);
            p.KonecRadku();
        }
        i = konec + 1;
    }
}

// Lines without tabs: the program's semicolon rows, or cells separated by blanks. A blank is part of
// some cells ("2 1/2", "3 + i2"), so a block whose every line reads as one cell is one column
// (`sloupec`, from JedenSloupec).
void Radkove(std::string_view text, TPrijemceBunek& p, bool sloupec)
{
    if (text.find(';') != std::string_view::npos) {
        Radky(text, [&](std::string_view r) {
            PoleStredniku(r, [&](std::string_view pole) { p.Bunka({pole, {}, {}}); });
            p.KonecRadku();
        });
        return;
    }
    Radky(text, [&](std::string_view r) {
        if (sloupec)
            p.Bunka({r, {}, {}});
        else
            PoleMezer(r, p);
        p.KonecRadku();
    });
}

// Does every line read as one cell? Where no line has a blank inside it, the lines are their cells either
// way, and nothing is read to decide.
bool JedenSloupec(std::string_view text)
{
    bool mezeraUvnitr = false;
    Radky(text, [&](std::string_view r) {
        mezeraUvnitr = mezeraUvnitr || OrezBunky(r).find_first_of(" \t\f\v") != std::string_view::npos;
    });
    if (!mezeraUvnitr)
        return true;
    std::string pracovni;
    bool vsechny = true;
    Radky(text, [&](std::string_view r) {
        if (vsechny && !OrezBunky(r).empty())
            vsechny = JeBunka(r, pracovni);
    });
    return vsechny;
}

// The kind of a pasted text, and how it splits.
class TDruh {
public:
    explicit TDruh(std::string_view text)
    {
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        text_ = text;
        const std::string_view orezany = OrezBunky(text);
        if (orezany.empty())
            throw Exception(ChybaPrazdnehoTextu);
        if (JeHtml(text)) {
            druh_ = Html;
        } else if (orezany.front() == '[' && orezany.back() == ']') {
            druh_ = Zavorkove;
            text_ = orezany.substr(1, orezany.size() - 2);
        } else if (text.find('\t') != std::string_view::npos) {
            druh_ = Tabulatory;
        } else {
            druh_ = Radky;
            sloupec_ = JedenSloupec(text);
        }
    }

    bool Obrezat() const { return druh_ == Tabulatory || druh_ == Radky; }

    // Returns false when an HTML text has no table.
    bool Rozdel(TPrijemceBunek& p) const
    {
        switch (druh_) {
        case Html: return HtmlTabulka(text_, p);
        case Zavorkove: Zavorky(text_, p); return true;
        case Tabulatory: Tsv(text_, p); return true;
        case Radky: Radkove(text_, p, sloupec_); return true;
        }
        return true;
    }

private:
    enum { Html, Zavorkove, Tabulatory, Radky } druh_ = Radky;
    std::string_view text_;
    bool sloupec_ = false;
};

// The first pass: only the text forms look at a cell's text (a blank row around the block); the HTML
// reader then decodes nothing.
class TPocitani : public TRadky {
public:
    using TRadky::TRadky;
    bool ChceTexty() const override { return false; }
};

} // namespace

TVelorin MaticeZTextu(const std::string& text, std::string name, TZpravaVlozeni* zprava)
{
    const TDruh druh(text);
    TPocitani pocet(druh.Obrezat());
    if (!druh.Rozdel(pocet))
        throw Exception(ChybaBezTabulky);
    if (pocet.Prvni == Nikde)
        throw Exception(ChybaPrazdnehoTextu);
    if (pocet.Chyba != Nikde)
        throw Exception("Řádek " + std::to_string(pocet.Chyba - pocet.Prvni + 1) + " má " + Bunek(pocet.BunekChyby)
                        + ", první řádek má " + std::to_string(pocet.Sloupcu) + ".");
    const size_t radku = pocet.Posledni - pocet.Prvni + 1;
    OverVelikost(int64_t(radku), int64_t(pocet.Sloupcu));
    const TRozpocetVelkych rozpocet;  // the numbers of one paste share one budget
    TVelorin M = TVelorin::Create(int32_t(radku), int32_t(pocet.Sloupcu), std::move(name));
    TPlneni plneni(M, pocet.Prvni, pocet.Posledni);
    druh.Rozdel(plneni);
    if (zprava)
        zprava->Prazdnych = plneni.Prazdnych;
    return M;
}

std::string TZpravaVlozeni::Text() const
{
    if (Prazdnych == 0)
        return {};
    const size_t n = Prazdnych;
    const char* tvar = n == 1 ? "prázdná buňka vložena" : (n >= 2 && n <= 4) ? "prázdné buňky vloženy"
                                                                             : "prázdných buněk vloženo";
    return std::to_string(n) + " " + tvar + " jako 0";
}

} // namespace velorin
