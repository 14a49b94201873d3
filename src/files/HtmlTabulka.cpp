// A small reader of the one thing a pasted HTML text means here: the cells of a table. Not a validating
// parser: what spreadsheets, browsers and word processors put on the clipboard is often loose HTML.
#include "files/HtmlTabulka.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace velorin {
namespace {

bool Mezera(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// ASCII only: tag and attribute names, and hexadecimal digits, are ASCII.
char Mala(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
bool Alnum(char c) { return (c >= '0' && c <= '9') || (Mala(c) >= 'a' && Mala(c) <= 'z'); }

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

// `co` starts with "<", so the search goes from one "<" to the next.
size_t NajdiBezOhleduNaVelikost(std::string_view t, size_t od, std::string_view co)
{
    for (size_t i = t.find('<', od); i != std::string_view::npos; i = t.find('<', i + 1))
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

// Appends the attribute value `v` to `t`, its entities decoded.
void PridejDekodovane(std::string& t, std::string_view v)
{
    for (size_t k = 0; k < v.size();) {
        const size_t a = std::min(v.find('&', k), v.size());
        t.append(v.substr(k, a - k));
        k = a < v.size() ? Entita(v, a, t) : a;
    }
}

// The attributes a spreadsheet puts on a cell, from the text of its tag after the name, in one pass:
// sdval (else x:num) into `hodnota`, the format code of sdnum into `format`. Both are cleared first.
void AtributyBunky(std::string_view znacka, std::string& hodnota, std::string& format)
{
    hodnota.clear();
    format.clear();
    bool maSdval = false;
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
        std::string_view v;
        if (i < znacka.size() && znacka[i] == '=') {
            ++i;
            while (i < znacka.size() && Mezera(znacka[i]))
                ++i;
            if (i < znacka.size() && (znacka[i] == '"' || znacka[i] == '\'')) {
                const size_t konec = znacka.find(znacka[i], i + 1);
                const size_t k = konec == std::string_view::npos ? znacka.size() : konec;
                v = znacka.substr(i + 1, k - i - 1);
                i = k + 1;
            } else {
                const size_t z = i;
                while (i < znacka.size() && !Mezera(znacka[i]) && znacka[i] != '>')
                    ++i;
                v = znacka.substr(z, i - z);
            }
        }
        if (nazev.empty() && i == od) {
            ++i;
        } else if (nazev.size() == 5 && ZacinaBezOhleduNaVelikost(nazev, 0, "sdval")) {
            hodnota.clear();
            PridejDekodovane(hodnota, v);
            maSdval = !hodnota.empty();
        } else if (nazev.size() == 5 && ZacinaBezOhleduNaVelikost(nazev, 0, "x:num") && !maSdval) {
            PridejDekodovane(hodnota, v);
        } else if (nazev.size() == 5 && ZacinaBezOhleduNaVelikost(nazev, 0, "sdnum")) {
            // "language;system language;code"
            const size_t a = v.find(';');
            const size_t b = a == std::string_view::npos ? a : v.find(';', a + 1);
            if (b != std::string_view::npos)
                PridejDekodovane(format, v.substr(b + 1));
        }
    }
}

// The tags that mean something here, told apart once per tag.
enum class TZnacka { Jina, Tabulka, Radek, Bunka, Mezera, Skript, Styl };

TZnacka DruhZnacky(std::string_view j)
{
    switch (j.size()) {
    case 1: return j[0] == 'p' ? TZnacka::Mezera : TZnacka::Jina;
    case 2:
        if (j[0] == 't')
            return j[1] == 'r' ? TZnacka::Radek : (j[1] == 'd' || j[1] == 'h') ? TZnacka::Bunka : TZnacka::Jina;
        return (j == "br" || j == "li") ? TZnacka::Mezera : TZnacka::Jina;
    case 3: return j == "div" ? TZnacka::Mezera : TZnacka::Jina;
    case 5: return j == "table" ? TZnacka::Tabulka : j == "style" ? TZnacka::Styl : TZnacka::Jina;
    case 6: return j == "script" ? TZnacka::Skript : TZnacka::Jina;
    default: return TZnacka::Jina;
    }
}

// The first ">" from `j` on that stands outside a quoted attribute value, or the end of the text.
size_t KonecZnacky(std::string_view h, size_t j)
{
    char uvozovka = 0;
    for (; j < h.size(); ++j) {
        const char c = h[j];
        if (uvozovka) {
            if (c == uvozovka)
                uvozovka = 0;
        } else if (c == '>') {
            return j;
        } else if (c == '"' || c == '\'') {
            uvozovka = c;
        }
    }
    return j;
}

class TCteni {
public:
    explicit TCteni(TPrijemceBunek& prijemce) : prijemce_(prijemce), texty_(prijemce.ChceTexty()) {}

    void Text(std::string_view t)
    {
        if (!bunka_ || !texty_)
            return;
        for (size_t i = 0; i < t.size();) {
            size_t z = i;
            while (z < t.size() && t[z] != '&' && !Mezera(t[z]))
                ++z;
            text_.append(t.substr(i, z - i));
            if (z == t.size())
                break;
            if (t[z] == '&') {
                i = Entita(t, z, text_);
            } else {
                text_ += ' ';  // every white space a blank; runs are made one when the cell closes
                i = z + 1;
            }
        }
    }

    // `atributy`: the text of the tag after its name. Returns false after the end of the first table.
    bool Znacka(TZnacka druh, bool konec, std::string_view atributy)
    {
        if (druh == TZnacka::Tabulka) {
            if (!konec) {
                ++hloubka_;
            } else if (hloubka_ > 0 && --hloubka_ == 0) {
                ZavriRadek();
                return false;
            }
            return true;
        }
        // Rows and cells without a table around them are taken as a table too (a fragment of one).
        const bool radkova = druh == TZnacka::Radek || druh == TZnacka::Bunka;
        if (radkova && hloubka_ == 0)
            hloubka_ = 1;
        if (hloubka_ > 1 && radkova)
            return true;  // a table inside a cell: its text is part of the cell
        if (druh == TZnacka::Radek) {
            ZavriRadek();
        } else if (druh == TZnacka::Bunka) {
            ZavriBunku();
            bunka_ = !konec;
            if (bunka_ && texty_)
                AtributyBunky(atributy, hodnota_, format_);
        } else if (druh == TZnacka::Mezera) {
            if (bunka_ && texty_)
                text_ += ' ';
        }
        return true;
    }

    void Konec() { ZavriRadek(); }

    bool MaRadek() const { return maRadek_; }

private:
    void ZavriBunku()
    {
        if (!bunka_)
            return;
        bunka_ = false;
        // Runs of blanks made one, trimmed, in place.
        size_t n = 0;
        for (char c : text_) {
            if (c == ' ' && (n == 0 || text_[n - 1] == ' '))
                continue;
            text_[n++] = c;
        }
        if (n > 0 && text_[n - 1] == ' ')
            --n;
        prijemce_.Bunka({std::string_view(text_).substr(0, n), hodnota_, format_});
        text_.clear();
        hodnota_.clear();
        format_.clear();
        bunekVRadku_ = true;
    }
    void ZavriRadek()
    {
        ZavriBunku();
        if (bunekVRadku_) {
            prijemce_.KonecRadku();
            maRadek_ = true;
        }
        bunekVRadku_ = false;
    }

    TPrijemceBunek& prijemce_;
    const bool texty_;
    int hloubka_ = 0;
    bool bunka_ = false;
    bool bunekVRadku_ = false;
    bool maRadek_ = false;
    // Kept from cell to cell, so that their memory is reused.
    std::string text_;
    std::string hodnota_;
    std::string format_;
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

bool HtmlTabulka(std::string_view h, TPrijemceBunek& prijemce)
{
    TCteni cteni(prijemce);
    size_t i = 0;
    while (i < h.size()) {
        const size_t lt = h.find('<', i);
        cteni.Text(h.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i));
        if (lt == std::string_view::npos)
            break;
        i = lt;
        if (h.size() - i >= 4 && h[i + 1] == '!' && h[i + 2] == '-' && h[i + 3] == '-') {
            const size_t k = h.find("-->", i + 4);
            i = k == std::string_view::npos ? h.size() : k + 3;
            continue;
        }
        size_t j = i + 1;
        const bool konec = j < h.size() && h[j] == '/';
        if (konec)
            ++j;
        const size_t zacatekJmena = j;
        while (j < h.size() && Alnum(h[j]))
            ++j;
        if (j == zacatekJmena && !(i + 1 < h.size() && (h[i + 1] == '!' || h[i + 1] == '?'))) {
            cteni.Text("<");  // a lone "<" is text
            ++i;
            continue;
        }
        // Tag names that matter are short; a longer one is kept cut, which matches none of them.
        char jmenoZnaky[8];
        const size_t delka = std::min<size_t>(j - zacatekJmena, sizeof jmenoZnaky);
        for (size_t k = 0; k < delka; ++k)
            jmenoZnaky[k] = Mala(h[zacatekJmena + k]);
        const std::string_view jmeno(jmenoZnaky, delka);
        const size_t zacatekAtributu = j;
        // The end of the tag: the first ">" outside a quoted attribute value.
        j = KonecZnacky(h, j);
        const std::string_view atributy = h.substr(zacatekAtributu, j - zacatekAtributu);
        i = j < h.size() ? j + 1 : h.size();
        const TZnacka druh = DruhZnacky(jmeno);
        if (!konec && (druh == TZnacka::Skript || druh == TZnacka::Styl)) {
            const size_t k = NajdiBezOhleduNaVelikost(h, i, druh == TZnacka::Skript ? "</script" : "</style");
            i = k == std::string_view::npos ? h.size() : k;
            continue;
        }
        if (druh != TZnacka::Jina && !cteni.Znacka(druh, konec, atributy))
            return cteni.MaRadek();
    }
    cteni.Konec();
    return cteni.MaRadek();
}

} // namespace velorin
