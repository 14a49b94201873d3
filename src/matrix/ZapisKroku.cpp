/*
 * Turns a typed row operation into a TKrok, checks it against the number of rows, and writes a
 * step back as text. The typed text is first normalised to plain characters with a marker byte
 * before each row number, so the reader that follows deals with one spelling of every sign. The
 * reader then walks that text from left to right, picks the kind of step by its operator and hands
 * the rest to the number parser. A step that was read passes the same validity check that callers
 * can run on steps from elsewhere, and problems are reported as ESpatnyKrok with a message for the
 * user.
 */
#include "matrix/ZapisKroku.h"

#include "matrix/PopisReseni.h"

#include <cstring>
#include <exception>

namespace velorin {

namespace {

// A row mark ("ř", "r") followed by its number, once the text is read into plain characters.
constexpr char kRadek = '\x01';

bool JeCislice(char c) { return c >= '0' && c <= '9'; }

// A subscript digit ₀–₉ (E2 82 80 … E2 82 89) at s[i].
bool JeDolniIndex(const std::string& s, size_t i)
{
    if (i + 2 >= s.size() || s[i] != '\xE2' || s[i + 1] != '\x82')
        return false;
    // The byte is compared as unsigned, since a plain char may be signed and 0x80 would then be
    // negative.
    const unsigned char d = static_cast<unsigned char>(s[i + 2]);
    return d >= 0x80 && d <= 0x89;
}

// The comparison is cut off at the end of s, so a text too short for t simply does not match; i
// must not exceed s.size().
bool Zacina(const std::string& s, size_t i, const char* t) { return s.compare(i, std::strlen(t), t) == 0; }

// The typed text in plain characters: subscript digits as digits, "−" as "-", "·" and "×" as "*", "↔" as
// "<->", and a row mark before a number as kRadek. Inside parentheses a number stands as typed (an
// imaginary symbol "r" there is not a row).
std::string Normalizuj(const std::string& s)
{
    std::string n;
    int hloubka = 0;
    for (size_t i = 0; i < s.size();) {
        // A letter is a row mark only outside parentheses and only with a digit right after it;
        // otherwise it falls through and is copied as typed. The mark "ř" takes two bytes in
        // UTF-8, "r" one, hence the two offsets in za. Thus "ř₂" and "R2" both become kRadek
        // followed by 2.
        const bool znackaR = (s[i] == 'r' || s[i] == 'R') && hloubka == 0;
        const bool znackaR2 = (Zacina(s, i, "ř") || Zacina(s, i, "Ř")) && hloubka == 0;
        const size_t za = i + (znackaR2 ? 2 : 1);
        if ((znackaR || znackaR2) && za < s.size() && (JeCislice(s[za]) || JeDolniIndex(s, za))) {
            n += kRadek;
            i = za;
        } else if (JeDolniIndex(s, i)) {
            n += char('0' + (static_cast<unsigned char>(s[i + 2]) - 0x80));
            // The steps of 2 and 3 are the UTF-8 lengths of the signs matched; a wrong length
            // would leave stray bytes in the text or swallow the next character.
            i += 3;
        } else if (Zacina(s, i, "−")) {
            n += '-';
            i += 3;
        } else if (Zacina(s, i, "·") || Zacina(s, i, "×")) {
            n += '*';
            i += 2;
        } else if (Zacina(s, i, "⋅")) {
            n += '*';
            i += 3;
        } else if (Zacina(s, i, "↔")) {
            n += "<->";
            i += 3;
        } else {
            // Only this branch sees parentheses, so the depth is kept here. It decides whether a
            // later letter can be a row mark.
            hloubka += s[i] == '(' ? 1 : s[i] == ')' ? -1 : 0;
            n += s[i] == '\t' ? ' ' : s[i];
            ++i;
        }
    }
    return n;
}

std::string Orizni(const std::string& s)
{
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A text for a message: row marks written as typed.
std::string Citelne(const std::string& s)
{
    std::string t;
    for (char c : s) {
        if (c == kRadek)
            t += "ř";
        else
            t += c;
    }
    return t;
}

std::string PocetRadku(int32_t n)
{
    if (n == 0)
        return "velorin nemá žádný řádek";
    // Czech takes one form for 1, another for 2 to 4 and a third from 5 up; zero was answered
    // above.
    const char* tvar = n == 1 ? "řádek" : n <= 4 ? "řádky" : "řádků";
    return "velorin má " + std::to_string(n) + ' ' + tvar;
}

ESpatnyKrok Neexistuje(const std::string& radek, int32_t radku)
{
    return ESpatnyKrok("Řádek " + radek + " neexistuje, " + PocetRadku(radku));
}

ESpatnyKrok Neznamy()
{
    return ESpatnyKrok("Úpravu nelze přečíst. Zapisuje se jako ř2 := ř2 - 3/2 ř1, ř1 <-> ř3, ř2 := ř2 * (-2) "
                       "nebo ř3 := ř3 / 4");
}

// Without parentheses around the whole: "(3+i2)" is "3+i2", "i(2+1/2)" stays.
std::string BezZavorek(std::string t)
{
    // Strips one outer pair per pass, so "((3))" ends as "3". The inner loop finds where the first
    // parenthesis closes: in "(1)(2)" that is index 2, not the last one, so the text stays whole.
    // If it never closes, konec stays 0 and the loop stops as well.
    while (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        int hloubka = 0;
        size_t konec = 0;
        for (size_t i = 0; i < t.size() && konec == 0; ++i) {
            hloubka += t[i] == '(' ? 1 : t[i] == ')' ? -1 : 0;
            if (hloubka == 0)
                konec = i;
        }
        if (konec != t.size() - 1)
            break;
        t = Orizni(t.substr(1, t.size() - 2));
    }
    return t;
}

TKomplexniZlomek CtiCislo(const std::string& text, const char* chybi)
{
    const std::string t = BezZavorek(Orizni(text));
    if (t.empty())
        throw ESpatnyKrok(std::string("Chybí číslo, ") + chybi);
    // A row mark can't be part of a number, so such text skips the parser and goes straight to the
    // message, where Citelne turns the marker byte back into "ř".
    if (t.find(kRadek) == std::string::npos) {
        try {
            return TKomplexniZlomek::CreateText(t);
        } catch (const std::exception&) {
        }
    }
    throw ESpatnyKrok("„" + Citelne(t) + "“ není platné číslo");
}

// A cursor over normalised text. It keeps a reference, so the string must outlive the reader. A
// failed Je or Radek moves past spaces at most, which lets the caller try one alternative after
// another.
class TCteni {
public:
    explicit TCteni(const std::string& s) : s(s) {}

    bool Je(const char* t)
    {
        Mezery();
        if (!Zacina(s, i, t))
            return false;
        i += std::strlen(t);
        return true;
    }
    // A row mark and its number here.
    bool Radek(int32_t radku, int32_t& r)
    {
        Mezery();
        if (i >= s.size() || s[i] != kRadek)
            return false;
        size_t k = ++i;
        while (k < s.size() && JeCislice(s[k]))
            ++k;
        r = CisloRadku(s.substr(i, k - i), radku);
        i = k;
        return true;
    }
    bool Konec()
    {
        Mezery();
        return i == s.size();
    }
    std::string Zbytek() const { return Orizni(s.substr(i)); }

    // The digits of a row number; one too long for any matrix names no row.
    static int32_t CisloRadku(const std::string& cislice, int32_t radku)
    {
        // Nine digits reach at most 999999999, which fits in int32_t, so std::stoi can't overflow.
        // Whether the row exists is left to OverKrok.
        if (cislice.size() > 9)
            throw Neexistuje(cislice, radku);
        return std::stoi(cislice);
    }

private:
    void Mezery()
    {
        while (i < s.size() && s[i] == ' ')
            ++i;
    }

    const std::string& s;
    size_t i = 0;
};

// "ř2 := ř2 + <zbytek>" or "- <zbytek>": a number and a row ("3/2 ř1", "3/2·ř1", "ř1", "ř1·3/2").
TKrok CtiPricteni(int32_t radek, const std::string& zbytek, bool odecist, int32_t radku)
{
    std::string cislo;
    int32_t zdroj = 0;
    bool sCislem = false;
    // The row is looked for at the end first: digits are skipped backwards and must be preceded by
    // the marker. For "3/2*" plus a row 1 this gives zdroj 1 and cislo "3/2" once the star is
    // dropped. Failing that, the row may stand in front, and then a star must separate it from the
    // number.
    size_t k = zbytek.size();
    while (k > 0 && JeCislice(zbytek[k - 1]))
        --k;
    if (k < zbytek.size() && k > 0 && zbytek[k - 1] == kRadek) {
        zdroj = TCteni::CisloRadku(zbytek.substr(k), radku);
        cislo = Orizni(zbytek.substr(0, k - 1));
        sCislem = !cislo.empty();
        if (sCislem && cislo.back() == '*')
            cislo = Orizni(cislo.substr(0, cislo.size() - 1));
    } else if (!zbytek.empty() && zbytek[0] == kRadek) {
        TCteni c(zbytek);
        c.Radek(radku, zdroj);
        const std::string za = c.Zbytek();
        sCislem = !za.empty();
        if (sCislem && za[0] != '*')
            throw Neznamy();
        if (sCislem)
            cislo = za.substr(1);
    } else {
        const std::string r = "ř" + std::to_string(radek);
        throw ESpatnyKrok("Chybí řádek, jehož násobek se " + std::string(odecist ? "odečítá" : "přičítá")
                          + ", například " + r + " := " + r + (odecist ? " - " : " + ") + "2·ř1");
    }
    // A bare row means the multiple 1. Subtraction has no kind of its own: "ř2 - 3/2 ř1" is stored
    // as adding -3/2 times row 1.
    TKomplexniZlomek K = sCislem ? CtiCislo(cislo, "kterým se řádek násobí") : TKomplexniZlomek::CreateInt(1);
    if (odecist)
        K = K.Opacny();
    return TKrok{TKrok::Pricteni, radek, zdroj, K};
}

std::string R(int32_t r) { return "ř" + DolniIndex(r); }

// A number in a step, in parentheses where its own signs (or, after a division, its fraction bar) would
// read as the step's.
std::string Cislo(const std::string& t, const char* znaky = "+- ")
{
    // An empty number also gets parentheses, so the gap shows. With the default signs "3/2" stays
    // bare and "-2" becomes "(-2)".
    return t.empty() || t.find_first_of(znaky) != std::string::npos ? "(" + t + ")" : t;
}

} // namespace

void OverKrok(const TKrok& k, int32_t radku)
{
    const auto over = [radku](int32_t r) {
        if (r < 1 || r > radku)
            throw Neexistuje(std::to_string(r), radku);
    };
    // The target row is checked for every kind, the source row only for swaps and additions, since
    // the other kinds leave it unused.
    over(k.Radek);
    switch (k.Druh) {
    case TKrok::Prohozeni:
        over(k.Zdroj);
        if (k.Zdroj == k.Radek)
            throw ESpatnyKrok("Řádek nelze prohodit sám se sebou");
        break;
    case TKrok::Nasobeni:
    case TKrok::Deleni:
        // Division shares this check, and its message, with multiplication.
        if (k.K.JeNula())
            throw ESpatnyKrok("Násobit řádek nulou nelze, úprava by nebyla ekvivalentní");
        break;
    case TKrok::Pricteni:
        over(k.Zdroj);
        if (k.Zdroj == k.Radek)
            throw ESpatnyKrok("K řádku nelze přičíst násobek jeho samého; řádek se násobí zápisem " + R(k.Radek)
                              + " := " + R(k.Radek) + " · 3");
        break;
    case TKrok::Odebrani:
        throw ESpatnyKrok("Odebrat řádek řádkovou úpravou nelze");
    }
}

TKrok CtiKrok(const std::string& zapis, int32_t radku)
{
    const std::string s = Normalizuj(zapis);
    if (Orizni(s).empty())
        throw ESpatnyKrok("Zapište řádkovou úpravu, například ř2 := ř2 - 3/2 ř1");
    TCteni c(s);
    int32_t a = 0;
    if (!c.Radek(radku, a))
        throw Neznamy();
    TKrok k{TKrok::Prohozeni, a, 0, {}};
    // Each operator is tried in turn at the same position; a swap must also end right after its
    // second row.
    if (c.Je("<->")) {
        if (!c.Radek(radku, k.Zdroj) || !c.Konec())
            throw Neznamy();
    } else if (c.Je(":=") || c.Je("=")) {
        int32_t vpravo = 0;
        if (!c.Radek(radku, vpravo))
            throw Neznamy();
        // The row on the right must repeat the one on the left, because a step changes a single
        // row in terms of itself.
        if (vpravo != a)
            throw ESpatnyKrok("Vlevo stojí ř" + std::to_string(a) + ", a proto musí vpravo začínat také ř"
                              + std::to_string(a));
        if (c.Je("*"))
            k = TKrok{TKrok::Nasobeni, a, 0, CtiCislo(c.Zbytek(), "kterým se řádek násobí")};
        else if (c.Je("/"))
            k = TKrok{TKrok::Deleni, a, 0, CtiCislo(c.Zbytek(), "kterým se řádek dělí")};
        else if (c.Je("+"))
            k = CtiPricteni(a, c.Zbytek(), false, radku);
        else if (c.Je("-"))
            k = CtiPricteni(a, c.Zbytek(), true, radku);
        else
            throw Neznamy();
    } else {
        throw Neznamy();
    }
    // Row numbers were only read so far, so row 0 or one past the last is refused here, as are a
    // zero factor and a row paired with itself.
    OverKrok(k, radku);
    return k;
}

std::string ZapisKroku(TKrok::TDruh druh, int32_t radek, int32_t zdroj, const std::string& cislo)
{
    const std::string vlevo = R(radek) + " := " + R(radek);
    switch (druh) {
    case TKrok::Prohozeni:
        return R(radek) + " ↔ " + R(zdroj);
    case TKrok::Nasobeni:
        return vlevo + " · " + Cislo(cislo);
    case TKrok::Deleni:
        // After a division the fraction bar needs parentheses too: 3/4 is written "/ (3/4)", since
        // "/ 3/4" would read as two divisions.
        return vlevo + " / " + Cislo(cislo, "+- /");
    case TKrok::Pricteni:
        // A negative multiple keeps the plus sign, as in "+ (-3/2)·", which CtiKrok reads back to
        // the same multiplier.
        return vlevo + " + " + Cislo(cislo) + "·" + R(zdroj);
    case TKrok::Odebrani:
        break;
    }
    return R(radek) + " odebrán";
}

} // namespace velorin
