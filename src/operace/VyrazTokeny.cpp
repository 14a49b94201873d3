/*
 * Splits the text of an expression into words for the parser. Znaky first decodes the UTF-8 into
 * whole characters, Tokeny then cuts those into words, and Utf8 turns the pieces back into bytes
 * for the words' texts and the messages. Positions therefore count characters, not bytes, from 1.
 * Whitespace only separates words, and the list closes with an extra word just past the end. Input
 * that cannot be read raises EChybaVyrazu at its first bad character.
 */
#include "operace/VyrazTokeny.h"

#include "numbers/uKomplex.h"

namespace velorin {

namespace {

bool JeCislice(char32_t c) { return c >= U'0' && c <= U'9'; }

// Letters of names: ASCII, the Latin letters with diacritics, Greek and Cyrillic (not × and ÷).
bool JePismeno(char32_t c)
{
    // Superscripts and the marks ᵀ and ᴴ lie outside these ranges, so a name ends before them:
    // "Aᵀ" is two words, "AT" is one.
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_')
        return true;
    if (c == U'×' || c == U'÷')
        return false;
    return (c >= 0xC0 && c <= 0x24F) || (c >= 0x370 && c <= 0x3FF) || (c >= 0x400 && c <= 0x4FF);
}

bool JeMezera(char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0 || c == U'\r' || c == U'\n'; }

// The digit of a superscript, -1 for none.
int HorniCislice(char32_t c)
{
    // ¹, ² and ³ stand apart from the other superscripts in Unicode; only ⁴ to ⁹ are consecutive
    // and can be computed.
    switch (c) {
    case U'⁰': return 0;
    case U'¹': return 1;
    case U'²': return 2;
    case U'³': return 3;
    default: return (c >= U'⁴' && c <= U'⁹') ? int(c - U'⁴') + 4 : -1;
    }
}

std::string Znak(char32_t c) { return Utf8(std::u32string_view(&c, 1)); }

} // namespace

std::u32string Znaky(const std::string& text)
{
    std::u32string z;
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte give the length; 0 marks a byte that cannot start a
        // character. The remaining bits begin the value and each further byte adds six: C5 99
        // gives 5 · 64 + 0x19 = 0x159, which is ř.
        int delka = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = delka == 1 ? b : delka == 2 ? (b & 0x1F) : delka == 3 ? (b & 0x0F) : (b & 0x07);
        // The length is checked before the further bytes are read, so a character cut off at the
        // end of the text is refused.
        bool dobre = delka > 0 && i + delka <= text.size();
        for (int k = 1; dobre && k < delka; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            dobre = (d >> 6) == 2;
            c = (c << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past the last character are no characters.
        static constexpr char32_t kNejmensi[] = {0, 0, 0x80, 0x800, 0x10000};
        // kNejmensi is indexed by the length in bytes: C0 80 decodes to 0, below the 0x80 that two
        // bytes must reach. The position is one more than the characters already decoded.
        if (!dobre || c < kNejmensi[delka] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            throw EChybaVyrazu("Text výrazu není platné UTF-8 (znak " + std::to_string(z.size() + 1) + ")",
                               int32_t(z.size() + 1), 1);
        z.push_back(c);
        i += size_t(delka);
    }
    return z;
}

// The reverse of Znaky, without its checks, so it expects valid characters. ᵀ, 0x1D40, becomes E1
// B5 80.
std::string Utf8(std::u32string_view znaky)
{
    std::string t;
    for (const char32_t c : znaky) {
        if (c < 0x80) {
            t += char(c);
        } else if (c < 0x800) {
            t += char(0xC0 | (c >> 6));
            t += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            t += char(0xE0 | (c >> 12));
            t += char(0x80 | ((c >> 6) & 0x3F));
            t += char(0x80 | (c & 0x3F));
        } else {
            t += char(0xF0 | (c >> 18));
            t += char(0x80 | ((c >> 12) & 0x3F));
            t += char(0x80 | ((c >> 6) & 0x3F));
            t += char(0x80 | (c & 0x3F));
        }
    }
    return t;
}

std::vector<TToken> Tokeny(const std::u32string& z)
{
    std::vector<TToken> t;
    const size_t n = z.size();
    const auto cislice = [&](size_t i) {
        while (i < n && JeCislice(z[i]))
            ++i;
        return i;
    };
    // Digits with a decimal comma when digits follow it.
    const auto cislo = [&](size_t i) {
        i = cislice(i);
        // A comma with no digit after it stays outside the number and is then refused as an
        // unknown character. Since "2,3" is one number, arguments are separated by semicolons.
        if (i + 1 < n && z[i] == U',' && JeCislice(z[i + 1]))
            i = cislice(i + 1);
        return i;
    };
    // A plain char may be signed; going through unsigned char keeps a symbol above 0x7F from
    // turning into a huge value.
    const char32_t imaginarni = static_cast<unsigned char>(ImaginarniZnak);
    size_t i = 0;
    while (i < n) {
        const char32_t c = z[i];
        if (JeMezera(c)) {
            ++i;
            continue;
        }
        TToken k;
        k.Pozice = int32_t(i + 1);
        size_t konec = i + 1;
        if (JeCislice(c)) {
            k.Druh = TDruhTokenu::Cislo;
            konec = cislo(i);
            k.Text = Utf8(z.substr(i, konec - i));
        } else if (JePismeno(c)) {
            while (konec < n && (JePismeno(z[konec]) || JeCislice(z[konec])))
                ++konec;
            // The imaginary symbol alone or with plain digits is a number ("i", "i2", "i2,5").
            size_t j = i + 1;
            // The digits have to reach the end of the whole name: with i as the symbol, "i2" is a
            // number but "i2a" a name. Only then may a decimal part be added, as the comma had
            // ended the name.
            if (c == imaginarni && cislice(j) == konec) {
                konec = cislo(j);
                k.Druh = TDruhTokenu::Imaginarni;
            } else {
                k.Druh = TDruhTokenu::Jmeno;
            }
            k.Text = Utf8(z.substr(i, konec - i));
        } else if (c == U'"' || c == U'„') {
            const char32_t zaviraci = c == U'"' ? U'"' : U'“';
            while (konec < n && z[konec] != zaviraci)
                ++konec;
            if (konec == n)
                throw EChybaVyrazu("Chybí uvozovky na konci názvu (znak " + std::to_string(i + 1) + ")",
                                   int32_t(i + 1), int32_t(n - i));
            k.Druh = TDruhTokenu::Uvozene;
            k.Text = Utf8(z.substr(i + 1, konec - i - 1));
            // The quotes count in Delka but not in Text: "A b" in quotes has 3 characters of text
            // and a length of 5.
            ++konec;
        } else if (c == U'#') {
            konec = cislice(i + 1);
            if (konec == i + 1)
                throw EChybaVyrazu("Za „#“ má stát číslo okna (znak " + std::to_string(i + 1) + ")", int32_t(i + 1), 1);
            k.Druh = TDruhTokenu::Okno;
            // Text keeps the #, so a window reads as "#2" and differs from any bare name.
            k.Text = Utf8(z.substr(i, konec - i));
        } else if (HorniCislice(c) >= 0 || c == U'⁻' || c == U'⁺') {
            k.Druh = TDruhTokenu::HorniMocnina;
            konec = i;
            // A sign counts only at the start and a plus is dropped: ⁻¹² gives "-12", ⁺² gives
            // "2". In ²⁻¹ the second sign begins a new word.
            if (z[konec] == U'⁻' || z[konec] == U'⁺')
                k.Text = z[konec++] == U'⁻' ? "-" : "";
            const size_t od = konec;
            while (konec < n && HorniCislice(z[konec]) >= 0)
                k.Text += char('0' + HorniCislice(z[konec++]));
            if (konec == od)
                throw EChybaVyrazu("Za horním znaménkem má stát horní číslice (znak " + std::to_string(i + 1) + ")",
                                   int32_t(i + 1), 1);
        } else {
            switch (c) {
            case U'+': k.Druh = TDruhTokenu::Plus; break;
            case U'-': case U'−': k.Druh = TDruhTokenu::Minus; break;
            case U'*': case U'·': case U'⋅': case U'×': k.Druh = TDruhTokenu::Krat; break;
            case U'/': k.Druh = TDruhTokenu::Deleno; break;
            case U'\\': k.Druh = TDruhTokenu::ZlevaDeleno; break;
            case U'^': k.Druh = TDruhTokenu::Mocnina; break;
            case U'\'': case U'′': k.Druh = TDruhTokenu::Apostrof; break;
            case U'ᵀ': k.Druh = TDruhTokenu::HorniT; break;
            case U'ᴴ': k.Druh = TDruhTokenu::HorniH; break;
            case U'(': k.Druh = TDruhTokenu::LevaZavorka; break;
            case U')': k.Druh = TDruhTokenu::PravaZavorka; break;
            case U';': k.Druh = TDruhTokenu::Strednik; break;
            case U'=': k.Druh = TDruhTokenu::Rovnase; break;
            default:
                throw EChybaVyrazu("Neznámý znak „" + Znak(c) + "“ (znak " + std::to_string(i + 1) + ")",
                                   int32_t(i + 1), 1);
            }
            // The character as typed, so a message quotes − or × and not the ASCII sign of the
            // same kind.
            k.Text = Znak(c);
        }
        k.Delka = int32_t(konec - i);
        t.push_back(std::move(k));
        // Every branch leaves konec past i or throws, so the loop always moves on.
        i = konec;
    }
    // Druh is left at its default, which has to be Konec, because the parser stops there and looks
    // one word ahead without checking the size. An empty line gives just this word.
    TToken konecVyrazu;
    konecVyrazu.Pozice = int32_t(n + 1);
    t.push_back(konecVyrazu);
    return t;
}

} // namespace velorin
