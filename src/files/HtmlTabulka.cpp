// A small reader of the one thing a pasted HTML text means here: the cells of a table. Not a validating
// parser: what spreadsheets, browsers and word processors put on the clipboard is often loose HTML.
#include "files/HtmlTabulka.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace velorin {
namespace {

bool Mezera(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

char Mala(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The sought text has to be lower case, as only t is folded. i must not exceed t.size(), or the
// subtraction wraps and the length test lets it through.
bool ZacinaBezOhleduNaVelikost(std::string_view t, size_t i, std::string_view co)
{
    if (t.size() - i < co.size())
        return false;
    for (size_t k = 0; k < co.size(); ++k)
        if (Mala(t[i + k]) != co[k])
            return false;
    return true;
}

size_t NajdiBezOhleduNaVelikost(std::string_view t, size_t od, std::string_view co)
{
    for (size_t i = od; i < t.size(); ++i)
        if (ZacinaBezOhleduNaVelikost(t, i, co))
            return i;
    return std::string_view::npos;
}

void PridejUtf8(std::string& s, uint32_t k)
{
    // Zero, surrogates and values past the last code point become U+FFFD, so what is appended
    // stays valid UTF-8. As an example of the branches below, 0x2212 takes the three-byte one and
    // gives E2 88 92.
    if (k == 0 || k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF))
        k = 0xFFFD;
    if (k < 0x80) {
        s += static_cast<char>(k);
    } else if (k < 0x800) {
        s += static_cast<char>(0xC0 | (k >> 6));
        s += static_cast<char>(0x80 | (k & 0x3F));
    } else if (k < 0x10000) {
        s += static_cast<char>(0xE0 | (k >> 12));
        s += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (k & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (k >> 18));
        s += static_cast<char>(0x80 | ((k >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (k & 0x3F));
    }
}

// The entity at t[i] == '&' appended to s; returns the index after it. An unknown or broken one stays text.
size_t Entita(std::string_view t, size_t i, std::string& s)
{
    // The semicolon has to lie within eleven bytes after the "&"; a farther one is taken as later
    // text, and a lone "&" costs no long search.
    const size_t strednik = t.substr(0, i + 12).find(';', i);
    if (strednik == std::string_view::npos) {
        s += '&';
        return i + 1;
    }
    const std::string_view jmeno = t.substr(i + 1, strednik - i - 1);
    static constexpr struct {
        std::string_view jmeno;
        uint32_t znak;
    } pojmenovane[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
                       {"nbsp", ' '}, {"minus", 0x2212}};
    for (const auto& p : pojmenovane) {
        // Names match by exact case. For nbsp the table holds an ordinary blank, which ZavriBunku
        // can then fold and trim like the others.
        if (jmeno == p.jmeno) {
            PridejUtf8(s, p.znak);
            return strednik + 1;
        }
    }
    if (jmeno.size() >= 2 && jmeno[0] == '#') {
        const bool sestnact = jmeno[1] == 'x' || jmeno[1] == 'X';
        const std::string_view cislice = jmeno.substr(sestnact ? 2 : 1);
        uint32_t k = 0;
        bool dobre = !cislice.empty();
        for (char c : cislice) {
            const int h = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : sestnact && std::isxdigit(static_cast<unsigned char>(c)) ? Mala(c) - 'a' + 10
                                                                                      : -1;
            // The bound is tested before the multiplication, so k is at most 0x10FFFF there and
            // sixteen times that still fits 32 bits. The last digit may carry k past the bound;
            // PridejUtf8 turns that into U+FFFD.
            if (h < 0 || k > 0x10FFFF) {
                dobre = false;
                break;
            }
            k = k * (sestnact ? 16 : 10) + uint32_t(h);
        }
        if (dobre) {
            PridejUtf8(s, k == 0xA0 ? ' ' : k);
            return strednik + 1;
        }
    }
    s += '&';
    return i + 1;
}

// The value of attribute `jmeno` (lower case) in the text of a tag after its name; empty when it is missing.
std::string Atribut(std::string_view znacka, std::string_view jmeno)
{
    // Each round takes one name with its optional value, and quoted values are passed whole, so a
    // name inside another attribute's value is not found. For align=right sdval="2.5" the first
    // round passes align, the second returns 2.5.
    size_t i = 0;
    while (i < znacka.size()) {
        while (i < znacka.size() && (Mezera(znacka[i]) || znacka[i] == '/'))
            ++i;
        const size_t od = i;
        while (i < znacka.size() && !Mezera(znacka[i]) && znacka[i] != '=' && znacka[i] != '>')
            ++i;
        const std::string_view nazev = znacka.substr(od, i - od);
        while (i < znacka.size() && Mezera(znacka[i]))
            ++i;
        std::string_view hodnota;
        if (i < znacka.size() && znacka[i] == '=') {
            ++i;
            while (i < znacka.size() && Mezera(znacka[i]))
                ++i;
            if (i < znacka.size() && (znacka[i] == '"' || znacka[i] == '\'')) {
                const size_t konec = znacka.find(znacka[i], i + 1);
                const size_t k = konec == std::string_view::npos ? znacka.size() : konec;
                hodnota = znacka.substr(i + 1, k - i - 1);
                i = k + 1;
            } else {
                const size_t v = i;
                while (i < znacka.size() && !Mezera(znacka[i]) && znacka[i] != '>')
                    ++i;
                hodnota = znacka.substr(v, i - v);
            }
        }
        // A character that starts no name, such as ">", would hold the loop in place; this step
        // gets past it.
        if (nazev.empty() && i == od)
            ++i;
        else if (nazev.size() == jmeno.size() && ZacinaBezOhleduNaVelikost(nazev, 0, jmeno)) {
            std::string t;
            for (size_t k = 0; k < hodnota.size();)
                k = hodnota[k] == '&' ? Entita(hodnota, k, t) : (t += hodnota[k], k + 1);
            return t;
        }
    }
    return {};
}

// Turns the tags and texts that HtmlTabulka feeds in document order into rows. While bunka_ is
// set, Text collects into text_; Znacka opens and closes cells and rows, and ZavriBunku and
// ZavriRadek move finished parts on into radek_ and Tabulka. Konec has to follow the last tag,
// unless Znacka has returned false.
class TCteni {
public:
    TTextovaTabulka Tabulka;

    void Text(std::string_view t)
    {
        if (!bunka_)
            return;
        for (size_t i = 0; i < t.size();) {
            if (t[i] == '&') {
                i = Entita(t, i, text_);
            } else {
                text_ += Mezera(t[i]) ? ' ' : t[i];
                ++i;
            }
        }
    }

    // `atributy`: the text of the tag after its name. Returns false after the end of the first table.
    bool Znacka(const std::string& jmeno, bool konec, std::string_view atributy)
    {
        if (jmeno == "table") {
            if (!konec) {
                ++hloubka_;
            } else if (hloubka_ > 0 && --hloubka_ == 0) {
                // Keeps the last cell and row when their own end tags are missing. A table end at
                // a greater depth just leaves the nested table, and a stray one at depth 0 is
                // ignored.
                ZavriRadek();
                return false;
            }
            return true;
        }
        // Rows and cells without a table around them are taken as a table too (a fragment of one).
        const bool radkova = jmeno == "tr" || jmeno == "td" || jmeno == "th";
        if (radkova && hloubka_ == 0)
            hloubka_ = 1;
        if (hloubka_ > 1 && radkova)
            return true;  // a table inside a cell: its text is part of the cell
        if (jmeno == "tr") {
            // Start and end tag both close the row, so a missing end tag does not join two rows;
            // when both are there, the second call finds nothing to add.
            ZavriRadek();
        } else if (jmeno == "td" || jmeno == "th") {
            ZavriBunku();
            bunka_ = !konec;
            if (bunka_) {
                hodnota_ = Atribut(atributy, "sdval");
                if (hodnota_.empty())
                    hodnota_ = Atribut(atributy, "x:num");
            }
        } else if (jmeno == "br" || jmeno == "p" || jmeno == "div" || jmeno == "li") {
            // Keeps "1" and "2" on two lines of a cell from becoming "12".
            if (bunka_)
                text_ += ' ';
        }
        return true;
    }

    void Konec() { ZavriRadek(); }

private:
    void ZavriBunku()
    {
        if (!bunka_)
            return;
        bunka_ = false;
        std::string s;
        // A blank is taken only after a non-blank, so at most one remains at the end: "  1   2 "
        // gives "1 2".
        for (char c : text_) {
            if (c == ' ' && (s.empty() || s.back() == ' '))
                continue;
            s += c;
        }
        if (!s.empty() && s.back() == ' ')
            s.pop_back();
        text_.clear();
        // An empty cell is stored too, which keeps later cells in their columns. hodnota_ is
        // cleared after the move, since a moved-from string has unspecified content.
        radek_.push_back({std::move(s), std::move(hodnota_)});
        hodnota_.clear();
    }
    void ZavriRadek()
    {
        ZavriBunku();
        if (!radek_.empty())
            Tabulka.push_back(std::move(radek_));
        radek_.clear();
    }

    int hloubka_ = 0;
    bool bunka_ = false;
    std::string text_;
    std::string hodnota_;
    std::vector<TVlozenaBunka> radek_;
};

} // namespace

bool JeHtml(std::string_view text)
{
    size_t i = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        i = 3;
    while (i < text.size() && Mezera(text[i]))
        ++i;
    // A letter or "!" has to follow the "<", so text such as "<5" or "< 2" does not count as a
    // tag.
    if (i < text.size() && text[i] == '<' && i + 1 < text.size()
        && (std::isalpha(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '!'))
        return true;
    return NajdiBezOhleduNaVelikost(text, 0, "<table") != std::string_view::npos;
}

TTextovaTabulka HtmlTabulka(std::string_view h)
{
    TCteni cteni;
    size_t i = 0;
    while (i < h.size()) {
        const size_t lt = h.find('<', i);
        cteni.Text(h.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i));
        if (lt == std::string_view::npos)
            break;
        i = lt;
        // Comments are handled before tags, since the tag scan would stop at the first ">" inside
        // one. An unclosed comment swallows the rest of the text.
        if (h.compare(i, 4, "<!--") == 0) {
            const size_t k = h.find("-->", i + 4);
            i = k == std::string_view::npos ? h.size() : k + 3;
            continue;
        }
        size_t j = i + 1;
        const bool konec = j < h.size() && h[j] == '/';
        if (konec)
            ++j;
        const size_t zacatekJmena = j;
        while (j < h.size() && std::isalnum(static_cast<unsigned char>(h[j])))
            ++j;
        if (j == zacatekJmena && !(i + 1 < h.size() && (h[i + 1] == '!' || h[i + 1] == '?'))) {
            cteni.Text("<");  // a lone "<" is text
            ++i;
            continue;
        }
        // The name ended at the first character that is not alphanumeric: "o:p" yields "o", which
        // Znacka ignores, and not a paragraph.
        std::string jmeno;
        for (size_t k = zacatekJmena; k < j; ++k)
            jmeno += Mala(h[k]);
        const size_t zacatekAtributu = j;
        // The end of the tag: the first ">" outside a quoted attribute value.
        char uvozovka = 0;
        while (j < h.size() && (uvozovka || h[j] != '>')) {
            if (uvozovka ? h[j] == uvozovka : (h[j] == '"' || h[j] == '\''))
                uvozovka = uvozovka ? 0 : h[j];
            ++j;
        }
        const std::string_view atributy = h.substr(zacatekAtributu, j - zacatekAtributu);
        i = j < h.size() ? j + 1 : h.size();
        if (!konec && (jmeno == "script" || jmeno == "style")) {
            // Script or style content may hold "<" that starts no tag, so it is jumped over. i
            // lands on the end tag itself, which the next round reads and Znacka ignores.
            const size_t k = NajdiBezOhleduNaVelikost(h, i, "</" + jmeno);
            i = k == std::string_view::npos ? h.size() : k;
            continue;
        }
        // Declarations and processing instructions have an empty name and are passed over. On
        // false Znacka has already closed the last row, so Konec is not needed.
        if (!jmeno.empty() && !cteni.Znacka(jmeno, konec, atributy))
            return std::move(cteni.Tabulka);
    }
    cteni.Konec();
    return std::move(cteni.Tabulka);
}

} // namespace velorin
