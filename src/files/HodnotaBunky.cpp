// One pasted cell read: the text normalised in one pass into scratch memory, then the number reader.
#include "files/HodnotaBunky.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "numbers/Exception.h"

namespace velorin {
namespace {

constexpr std::string_view Nbsp = "\xC2\xA0";
constexpr std::string_view MinusZnak = "\xE2\x88\x92";  // U+2212, the typographic minus

bool Mezera(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool Cislice(char c) { return c >= '0' && c <= '9'; }

bool SameCislice(std::string_view t)
{
    return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
}

// What other programs write differently from the typed cell, into `t`: the typographic minus, the
// decimal point (unless a comma is there too, which leaves the text as it is, to be refused), the
// exponent's plus sign, in a number written for machines (`strojove`, a typed value) a lower-case "e",
// and a negative mixed number: "-2 1/2" is -2.5 to every other program (a typed cell reads it as -1.5,
// and the grid never writes it), so it is read as "-2-1/2".
void ProCteni(std::string_view bunka, std::string& t, bool strojove = false)
{
    // Most cells need nothing of it: one scan decides, and they are copied whole.
    bool prosta = true;
    for (size_t i = 0; prosta && i < bunka.size(); ++i) {
        const char c = bunka[i];
        prosta = c != '.' && c != MinusZnak[0] && !(c == '+' && i > 0 && (bunka[i - 1] == 'E' || bunka[i - 1] == 'e'))
                 && !(c == 'e' && strojove) && !(c == ' ' && bunka[0] == '-');
    }
    if (prosta) {
        t.assign(bunka);
        return;
    }
    t.clear();
    const bool carka = bunka.find(',') != std::string_view::npos;
    for (size_t i = 0; i < bunka.size(); ++i) {
        const char c = bunka[i];
        if (c == MinusZnak[0] && bunka.substr(i, 3) == MinusZnak) {
            t += '-';
            i += 2;
        } else if (c == '.' && !carka) {
            t += ',';
        } else if (c == 'e' && strojove) {
            t += 'E';
        } else if (c == '+' && !t.empty() && t.back() == 'E') {
        } else {
            t += c;
        }
    }
    if (t.size() > 1 && t[0] == '-') {
        const size_t mezera = t.find(' ');
        const size_t lomitko = t.find('/');
        const std::string_view v(t);
        if (mezera != std::string::npos && lomitko != std::string::npos && mezera < lomitko
            && SameCislice(v.substr(1, mezera - 1)) && SameCislice(v.substr(mezera + 1, lomitko - mezera - 1))
            && SameCislice(v.substr(lomitko + 1)))
            t[mezera] = '-';
    }
}

// Reads the text `pracovni` already holds, normalised.
bool PrectiPripravene(TKomplexniZlomek& z, const std::string& pracovni)
{
    try {
        z = TKomplexniZlomek::CreateText(pracovni);
        return true;
    } catch (const EOdmitnuti&) {
        throw;  // the text reads, but its number would not fit: said as such
    } catch (const Exception&) {
        return false;  // exhausted memory and any failure not the reader's own pass through as themselves
    }
}

bool Precti(std::string_view text, TKomplexniZlomek& z, std::string& pracovni, bool strojove = false)
{
    ProCteni(OrezBunky(text), pracovni, strojove);
    return PrectiPripravene(z, pracovni);
}

// A decimal number as digits and the power of ten of the last one: value = ±Cislice · 10^Rad.
struct TDesetinne {
    bool Zaporne = false;
    std::string Cislice;  // without leading zeros; empty for zero
    int64_t Rad = 0;
};

// "-12,5E-3", "0.25", "1e+05", "7": sign, digits, one separator, digits, an exponent. Nothing else.
bool Desetinne(std::string_view t, TDesetinne& d)
{
    size_t i = 0;
    d.Zaporne = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        d.Zaporne = t[i++] == '-';
    const size_t celaOd = i;
    while (i < t.size() && Cislice(t[i]))
        ++i;
    const std::string_view cela = t.substr(celaOd, i - celaOd);
    std::string_view zlomek;
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        const size_t od = ++i;
        while (i < t.size() && Cislice(t[i]))
            ++i;
        zlomek = t.substr(od, i - od);
    }
    if (cela.empty() && zlomek.empty())
        return false;
    int64_t exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool zaporny = false;
        if (i < t.size() && (t[i] == '-' || t[i] == '+'))
            zaporny = t[i++] == '-';
        const size_t od = i;
        // Beyond a million the digits could not be written out anyway: no rounding to speak of.
        while (i < t.size() && Cislice(t[i]) && i - od < 7)
            exponent = exponent * 10 + (t[i++] - '0');
        if (i == od)
            return false;
        exponent = zaporny ? -exponent : exponent;
    }
    if (i != t.size())
        return false;
    d.Rad = exponent - int64_t(zlomek.size());
    d.Cislice.assign(cela).append(zlomek);
    d.Cislice.erase(0, std::min(d.Cislice.find_first_not_of('0'), d.Cislice.size()));
    return true;
}

// A digit string plus one, as digits.
std::string PlusJedna(std::string_view c)
{
    std::string s(c);
    size_t i = s.size();
    while (i > 0 && s[i - 1] == '9')
        s[--i] = '0';
    if (i == 0)
        s.insert(s.begin(), '1');
    else
        ++s[i - 1];
    return s;
}

// A date or a time as a sheet shows one: two or three groups of digits between ". / -" (a blank may
// follow a dot, a dot may end it: "15. 3. 2024"), a time "12:30" or "12:30:05", or a date and a time.
bool TvarData(std::string_view t)
{
    size_t i = 0;
    auto skupina = [&](size_t nejvic) {
        const size_t od = i;
        while (i < t.size() && Cislice(t[i]) && i - od < nejvic)
            ++i;
        return i > od;
    };
    auto datum = [&] {
        const size_t od = i;
        int skupin = 0;
        while (skupina(4)) {
            ++skupin;
            if (i < t.size() && (t[i] == '.' || t[i] == '/' || t[i] == '-')) {
                const char oddelovac = t[i++];
                if (oddelovac == '.' && i < t.size() && t[i] == ' ')
                    ++i;
            } else {
                break;
            }
        }
        if (skupin >= 2 && skupin <= 3)
            return true;
        i = od;
        return false;
    };
    auto cas = [&] {
        const size_t od = i;
        if (skupina(2) && i < t.size() && t[i] == ':' && (++i, skupina(2))) {
            if (i < t.size() && t[i] == ':' && !(++i, skupina(2)))
                return (i = od, false);
            return true;
        }
        i = od;
        return false;
    };
    const bool maDatum = datum();
    while (i < t.size() && t[i] == ' ')
        ++i;
    const bool maCas = cas();
    return (maDatum || maCas) && i == t.size();
}

// A number format of dates or times: a letter of the day, month, year, hour or second outside quoted
// texts, escapes and brackets ("DD.MM.YYYY", "[HH]:MM"; not "0,00", "General", "# ?/?").
bool FormatData(std::string_view f)
{
    if (f == "General" || f == "Standard" || f == "GENERAL" || f == "STANDARD")
        return false;
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '"') {
            const size_t k = f.find('"', i + 1);
            i = k == std::string_view::npos ? f.size() : k;
        } else if (c == '\\') {
            ++i;
        } else if (c == '[') {
            // [HH], [MM], [SS]: elapsed time; [$-405], [RED]: a locale or a colour.
            const size_t k = f.find(']', i + 1);
            const std::string_view uvnitr = f.substr(i + 1, (k == std::string_view::npos ? f.size() : k) - i - 1);
            if (!uvnitr.empty() && uvnitr.find_first_not_of("HhMmSs") == std::string_view::npos)
                return true;
            i = k == std::string_view::npos ? f.size() : k;
        } else if (std::string_view("DdMmYyHhSs").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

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

[[noreturn]] void Nelze(TBunka kde, std::string_view co)
{
    throw Exception("Buňku " + std::to_string(kde.Radek + 1) + ", " + std::to_string(kde.Sloupec + 1) + " nelze přečíst: "
                    + std::string(co));
}

} // namespace

std::string_view OrezBunky(std::string_view t)
{
    size_t od = 0, po = t.size();
    for (;;) {
        if (od < po && Mezera(t[od]))
            ++od;
        else if (po - od >= 2 && t[od] == Nbsp[0] && t[od + 1] == Nbsp[1])
            od += 2;
        else
            break;
    }
    for (;;) {
        if (po > od && Mezera(t[po - 1]))
            --po;
        else if (po - od >= 2 && t[po - 2] == Nbsp[0] && t[po - 1] == Nbsp[1])
            po -= 2;
        else
            break;
    }
    return t.substr(od, po - od);
}

bool JeBunka(std::string_view text, std::string& pracovni)
{
    TKomplexniZlomek z;
    return Precti(text, z, pracovni);
}

bool JeZaokrouhlenim(std::string_view text, std::string_view cislo)
{
    TDesetinne td, vd;
    if (!Desetinne(text, td) || !Desetinne(cislo, vd))
        return false;
    const TDesetinne* t = &td;
    const TDesetinne* v = &vd;
    // The number's digits down to the place of the text's last digit: |v| / 10^Rad(t), rounded.
    const int64_t posun = v->Rad - t->Rad;
    const std::string_view vc = v->Cislice;
    if (posun >= 0) {
        // Exact at that place: the number's digits followed by `posun` zeros must be the text's digits.
        if (vc.empty())
            return t->Cislice.empty();
        if (int64_t(t->Cislice.size()) != int64_t(vc.size()) + posun || t->Zaporne != v->Zaporne)
            return false;
        return t->Cislice.substr(0, vc.size()) == vc
               && t->Cislice.find_first_not_of('0', vc.size()) == std::string_view::npos;
    }
    const size_t useknuto = size_t(-posun);
    const std::string_view zbyle = useknuto < vc.size() ? vc.substr(0, vc.size() - useknuto) : std::string_view();
    // The dropped digits against one half: below, above, or exactly a half (either way rounds).
    int vuciPulce = -1;
    if (useknuto <= vc.size()) {
        const std::string_view pryc = vc.substr(vc.size() - useknuto);
        vuciPulce = pryc[0] < '5' ? -1 : pryc[0] > '5' ? 1
                    : (pryc.find_first_not_of('0', 1) == std::string_view::npos ? 0 : 1);
    }
    auto shoda = [&](std::string_view c) {
        while (!c.empty() && c.front() == '0')
            c.remove_prefix(1);
        if (c.empty())
            return t->Cislice.empty();
        return c == t->Cislice && t->Zaporne == v->Zaporne;
    };
    if (vuciPulce <= 0 && shoda(zbyle))
        return true;
    return vuciPulce >= 0 && shoda(PlusJedna(zbyle));
}

TKomplexniZlomek HodnotaBunky(const TVlozenaBunka& b, TBunka kde, std::string& pracovni)
{
    TKomplexniZlomek z;
    const std::string_view text = OrezBunky(b.Text);
    if (b.Hodnota.empty()) {
        ProCteni(text, pracovni);
        if (PrectiPripravene(z, pracovni))
            return z;
        Nelze(kde, "„" + Ukazka(text) + "“");
    }
    // A date's number counts days from a day the sheet chose: nothing a matrix means by it.
    if (FormatData(b.Format))
        Nelze(kde, "datum „" + Ukazka(text) + "“");
    ProCteni(text, pracovni);
    if (JeZaokrouhlenim(pracovni, OrezBunky(b.Hodnota))) {
        if (Precti(b.Hodnota, z, pracovni, true) || Precti(text, z, pracovni))
            return z;
    } else if (PrectiPripravene(z, pracovni)) {
        return z;
    }
    if (TvarData(text))
        Nelze(kde, "datum „" + Ukazka(text) + "“");
    if (Precti(b.Hodnota, z, pracovni, true))
        return z;
    Nelze(kde, "„" + Ukazka(text) + "“");
}

} // namespace velorin
