// Reading a fraction from its four text forms and writing it as a fraction or a decimal.
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "numbers/VelkyZlomek.h"
#include "numbers/Vzor.h"
#include "numbers/uZlomky_Vnitrni.h"
#include "numbers/uZlomky.h"

namespace velorin {

bool OddelitCelouCast = true;

using vnitrni::NaCele;
using vnitrni::Skupiny;
using vnitrni::Vzor;

namespace {

using vnitrni::DesetinnyOddelovac;

struct Vzory {
    Vzor smiseny{"^([\\-]?[0-9]+)?(([\\-\\+ ][0-9]+)/([0-9]+))?[ ]*$"};
    Vzor zlomek{"^([\\-]?[0-9]+)/([0-9]+)[ ]*$"};
    Vzor desetinny{std::string("^([\\-]?[0-9]+)\\") + DesetinnyOddelovac + "([0-9]+)[ ]*$"};
    // The separator and its digits may be missing ("1E15"), as the decimal writer produces them; the exponent's
    // letter may be small, as other programs write it.
    Vzor exponent{std::string("^([\\-]?[0-9]+)(?:\\") + DesetinnyOddelovac + "([0-9]+))?[Ee]([-]?[0-9]+)[ ]*$"};
};

const Vzory& Formy()
{
    static const Vzory v;
    return v;
}

constexpr int64_t MocninyDeseti[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000};
constexpr int64_t MaxMocnina = std::size(MocninyDeseti) - 1;
// Fraction digits that the 64-bit path takes as they stand: a numerator below 10^18 over 10^k.
constexpr size_t CisliceVPolich = MaxMocnina;

int64_t Cele64(std::string_view skupina, std::string_view prazdna)
{
    return NaCele(skupina.empty() ? prazdna : skupina, INT64_MIN, INT64_MAX);
}

bool Je64(__int128 x) { return x >= INT64_MIN && x <= INT64_MAX; }

// A digit group that the 64-bit conversion may take: beyond 18 digits it could fail, and the big reading
// takes it whatever its size.
bool Kratka(std::string_view skupina) { return skupina.size() <= 18; }

std::string_view BezNulZleva(std::string_view t)
{
    const size_t i = t.find_first_not_of('0');
    return i == std::string_view::npos ? std::string_view() : t.substr(i);
}

size_t NulZprava(std::string_view t)
{
    const size_t i = t.find_last_not_of('0');
    return i == std::string_view::npos ? t.size() : t.size() - 1 - i;
}

// The sign of a decimal: its whole part's, and a minus before a lone 0. Only the text "-0" counts as a negative
// zero ("-00,5" is positive), as the reader has always read it.
bool Zaporny(std::string_view cela)
{
    return cela.starts_with('-') && (cela == "-0" || cela.find_first_not_of('0', 1) != std::string_view::npos);
}

// The digits of a decimal as one whole number M times 10^p, M without leading or trailing zeros (none for 0):
// M is vyssi followed by nizsi.
struct TMantisa {
    std::string_view vyssi, nizsi;
    int64_t p = 0;

    size_t Cislic() const { return vyssi.size() + nizsi.size(); }
    // The 64-bit fields can hold the value only so: M is not a multiple of 10, so a reduced denominator of
    // 10^-p is at least 2^-p, and the whole part has all but -p of M's digits.
    bool MuzeDoPoli() const { return static_cast<int64_t>(Cislic()) + p <= 19 && p >= -62; }
};

TMantisa Mantisa(std::string_view celaText, std::string_view cislice, int64_t e)
{
    const std::string_view cela = BezNulZleva(celaText.substr(celaText.starts_with('-') ? 1 : 0));
    cislice.remove_suffix(NulZprava(cislice));
    if (cislice.empty()) {
        if (cela.empty())
            return {};  // 0, whatever its exponent
        const size_t nul = NulZprava(cela);
        return {cela.substr(0, cela.size() - nul), {}, e + static_cast<int64_t>(nul)};
    }
    const int64_t p = e - static_cast<int64_t>(cislice.size());
    return cela.empty() ? TMantisa{BezNulZleva(cislice), {}, p} : TMantisa{cela, cislice, p};
}

uint64_t Mocnina(const TMantisa& m) { return static_cast<uint64_t>(m.p < 0 ? -m.p : m.p); }

// ±M·10^p exactly into q.
void PresnaHodnota(fmpq_t q, bool zaporne, const TMantisa& m)
{
    if (m.Cislic() == 0) {
        fmpq_zero(q);
        return;
    }
    std::string cislice;
    cislice.reserve(m.Cislic());
    cislice.append(m.vyssi).append(m.nizsi);
    fmpz_set_str(fmpq_numref(q), cislice.c_str(), 10);
    if (zaporne)
        fmpz_neg(fmpq_numref(q), fmpq_numref(q));
    vnitrni::TCele deset;
    fmpz_set_ui(deset.x, 10);
    fmpz_pow_ui(deset.x, deset.x, Mocnina(m));
    if (m.p >= 0) {
        fmpz_mul(fmpq_numref(q), fmpq_numref(q), deset.x);
        return;
    }
    fmpz_swap(fmpq_denref(q), deset.x);
    fmpq_canonicalise(q);
}

// A decimal the 64-bit fields cannot hold: the nearest 80-bit real of all its digits.
long double RealnaHodnota(bool zaporne, const TMantisa& m)
{
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    std::string t = zaporne ? "-" : "";
    t.reserve(m.Cislic() + 24);
    t.append(m.vyssi).append(m.nizsi);
    t += 'e';
    t += std::to_string(m.p);
    const long double x = strtold_l(t.c_str(), nullptr, c);
    if (std::isinf(x))
        vnitrni::ChybaPreteceni();
    return x;
}

// cela + citatel / jmenovatel from digit texts of any length (empty ones as in forms 1 and 2), exactly.
TZlomek VelkyZTextu(std::string_view cela, std::string_view citatel, std::string_view jmenovatel, bool Zkracovat)
{
    vnitrni::TRacionalni v;
    vnitrni::TCele c;
    vnitrni::CtiCele(c.x, cela.empty() ? "0" : cela);
    vnitrni::CtiCele(fmpq_numref(v.q),
                     citatel.empty() ? "0" : citatel.substr(citatel.front() == ' ' || citatel.front() == '+'));
    vnitrni::CtiCele(fmpq_denref(v.q), jmenovatel.empty() ? "1" : jmenovatel);
    if (fmpz_is_zero(fmpq_denref(v.q)))
        throw Exception("Chyba: Jmenovatel nesmí být 0!");
    fmpz_addmul(fmpq_numref(v.q), c.x, fmpq_denref(v.q));
    fmpq_canonicalise(v.q);
    return vnitrni::ZeZlomku(v.q, Zkracovat, TypZlomku::ZTextu);
}

// Forms 3 and 4 exactly, whatever the size: its digits and those of its power of ten drawn on the budget of big
// values before any is made.
TZlomek VelkyDesetinny(bool zaporne, const TMantisa& m, bool Zkracovat)
{
    CerpejBity(BituCislic(static_cast<double>(m.Cislic()) + static_cast<double>(Mocnina(m))));
    vnitrni::TRacionalni v;
    PresnaHodnota(v.q, zaporne, m);
    return vnitrni::ZeZlomku(v.q, Zkracovat, TypZlomku::Desetinny);
}

// A decimal kept exact in the fields, of the decimal kind whatever the limit says.
bool DesetinnyVPolich(TZlomek& r, bool Zkracovat, int64_t cela, int64_t citatel, int64_t jmenovatel)
{
    if (!vnitrni::Vytvor(r, Zkracovat, cela, citatel, jmenovatel))
        return false;
    r.Typ = TypZlomku::Desetinny;
    return true;
}

// Forms 3 and 4 with at most CisliceVPolich fraction digits, as written (unreduced where Zkracovat is off). The
// scaling is done in 128 bits, where it always fits for |e| <= 18; false where the fields cannot hold the result.
bool KratkyDesetinny(TZlomek& r, int64_t celaCast, bool zaporne, std::string_view cislice, int64_t e, bool Zkracovat)
{
    const int64_t cislo = Cele64(cislice, "0");
    __int128 cela = celaCast;
    __int128 citatel = zaporne ? -cislo : cislo;
    __int128 jmenovatel = MocninyDeseti[cislice.size()];
    if (e < -MaxMocnina || e > MaxMocnina)
        return false;
    if (e >= 0) {
        cela *= MocninyDeseti[e];
        citatel *= MocninyDeseti[e];
        // normalised as Create would do it, so that only the whole part can be large
        vnitrni::Normalizuj(cela, citatel, jmenovatel);
    } else {
        citatel += cela * jmenovatel;
        cela = 0;
        jmenovatel *= MocninyDeseti[-e];
        if (!Je64(citatel) || !Je64(jmenovatel)) {
            const __int128 g = static_cast<__int128>(vnitrni::NsdVelikosti(
                static_cast<unsigned __int128>(vnitrni::Absolutne(citatel)), static_cast<unsigned __int128>(jmenovatel)));
            citatel /= g;
            jmenovatel /= g;
        }
    }
    return Je64(cela) && Je64(citatel) && Je64(jmenovatel)
           && DesetinnyVPolich(r, Zkracovat, static_cast<int64_t>(cela), static_cast<int64_t>(citatel),
                               static_cast<int64_t>(jmenovatel));
}

// The exact value M·10^p in the fields, where they hold it. M and 10^p are small (MuzeDoPoli) and go at once:
// nothing for the budget of big values.
bool DlouhyDesetinnyVPolich(TZlomek& r, bool zaporne, const TMantisa& m, bool Zkracovat)
{
    vnitrni::TRacionalni v;
    PresnaHodnota(v.q, zaporne, m);
    vnitrni::TCele cela, citatel;
    fmpz_tdiv_qr(cela.x, citatel.x, fmpq_numref(v.q), fmpq_denref(v.q));
    return fmpz_fits_si(cela.x) && fmpz_fits_si(fmpq_denref(v.q))
           && DesetinnyVPolich(r, Zkracovat, fmpz_get_si(cela.x), fmpz_get_si(citatel.x), fmpz_get_si(fmpq_denref(v.q)));
}

// Forms 3 and 4: whole part, every fraction digit and exponent (0 for form 3). Exact whenever the 64-bit fields
// can hold the value; beyond them what any value beyond them is: its big form with PresneBezOmezeni, otherwise
// the real of all its digits.
TZlomek Desetinne(std::string_view celaText, std::string_view cisliceText, int64_t e, bool Zkracovat)
{
    // Zeros at the end say nothing of the value: past the digits the fields take they go, within them they stay
    // (an unreduced value keeps them).
    std::string_view cislice = cisliceText;
    while (cislice.size() > CisliceVPolich && cislice.back() == '0')
        cislice.remove_suffix(1);
    const bool zaporne = Zaporny(celaText);
    const bool kratky = Kratka(celaText) && cislice.size() <= CisliceVPolich;
    if (PresneBezOmezeni && !kratky)
        return VelkyDesetinny(zaporne, Mantisa(celaText, cislice, e), Zkracovat);
    const int64_t celaCast = Cele64(celaText, "0");
    TZlomek r;
    if (cislice.size() <= CisliceVPolich && KratkyDesetinny(r, celaCast, zaporne, cislice, e, Zkracovat))
        return r;
    const TMantisa m = Mantisa(celaText, cislice, e);
    if (PresneBezOmezeni)
        return VelkyDesetinny(zaporne, m, Zkracovat);
    if (m.MuzeDoPoli() && DlouhyDesetinnyVPolich(r, zaporne, m, Zkracovat))
        return r;
    return TZlomek::CreateReal(RealnaHodnota(zaporne, m));
}

void Pripoj(std::string& t, int64_t v)
{
    char buf[24];
    t.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string ZlomkovyText(const TZlomek& z)
{
    std::string t;
    int64_t citatel;
    // The improper form only when its numerator fits; otherwise the whole part is written apart,
    // which is the same value and reads back.
    if (!OddelitCelouCast && z.Citatel != 0 && !__builtin_mul_overflow(z.Cela, z.Jmenovatel, &citatel)
        && !__builtin_add_overflow(citatel, z.Citatel, &citatel)) {
        Pripoj(t, citatel);
        t += '/';
        Pripoj(t, z.Jmenovatel);
        return t;
    }
    if (z.Cela != 0) {
        Pripoj(t, z.Cela);
        if (z.Citatel > 0)
            t += '+';
    }
    if (z.Citatel != 0) {
        Pripoj(t, z.Citatel);
        t += '/';
        Pripoj(t, z.Jmenovatel);
    }
    if (t.empty())
        t = "0";
    return t;
}

} // namespace

TZlomek TZlomek::CreateText(const std::string& text, bool Zkracovat)
{
    const Vzory& formy = Formy();
    Skupiny g;
    TZlomek r;
    if (formy.smiseny.Shoda(text, g)) {
        if (PresneBezOmezeni && !(Kratka(g[1]) && Kratka(g[3]) && Kratka(g[4])))
            return VelkyZTextu(g[1], g[3], g[4], Zkracovat);
        if (vnitrni::Vytvor(r, Zkracovat, Cele64(g[1], "0"), Cele64(g[3], "0"), Cele64(g[4], "1")))
            r.Typ = TypZlomku::ZTextu;
        return r;
    }
    if (formy.zlomek.Shoda(text, g)) {
        if (PresneBezOmezeni && !(Kratka(g[1]) && Kratka(g[2])))
            return VelkyZTextu("", g[1], g[2], Zkracovat);
        if (vnitrni::Vytvor(r, Zkracovat, 0, Cele64(g[1], "0"), Cele64(g[2], "1")))
            r.Typ = TypZlomku::ZTextu;
        return r;
    }
    if (formy.desetinny.Shoda(text, g))
        return Desetinne(g[1], g[2], 0, Zkracovat);
    if (formy.exponent.Shoda(text, g))
        return Desetinne(g[1], g[2], NaCele(g[3], INT32_MIN, INT32_MAX), Zkracovat);
    throw ESpatnyFormat("Špatný formát čísla!");
}

std::string TZlomek::NaText() const
{
    if (Typ == TypZlomku::Realny)
        return vnitrni::DesetinnyText(Hodnota);
    if (Velky)
        return vnitrni::TextVelkeho(*this);
    if (Typ == TypZlomku::Desetinny)
        return vnitrni::DesetinnyText(NaRealne());
    return ZlomkovyText(*this);
}

// Decimals as ever; a value beyond the fields whole, as the grid writes it, so that it reads back.
std::string TZlomek::NaTextProSoubor() const { return Velky ? vnitrni::TextVelkeho(*this) : vnitrni::DesetinnyText(NaRealne()); }

} // namespace velorin
