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
constexpr size_t DrzeneCislice = 10; // fraction digits kept when reading a decimal

struct Vzory {
    Vzor smiseny{"^([\\-]?[0-9]+)?(([\\-\\+ ][0-9]+)/([0-9]+))?[ ]*$"};
    Vzor zlomek{"^([\\-]?[0-9]+)/([0-9]+)[ ]*$"};
    Vzor desetinny{std::string("^([\\-]?[0-9]+)\\") + DesetinnyOddelovac + "([0-9]+)[ ]*$"};
    // The separator and its digits may be missing ("1E15"), as the decimal writer produces them.
    Vzor exponent{std::string("^([\\-]?[0-9]+)(?:\\") + DesetinnyOddelovac + "([0-9]+))?E([-]?[0-9]+)[ ]*$"};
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

int64_t Cele64(std::string_view skupina, std::string_view prazdna)
{
    return NaCele(skupina.empty() ? prazdna : skupina, INT64_MIN, INT64_MAX);
}

// A decimal beyond the exact 64-bit range: the nearest 80-bit real of the digits that were kept.
long double RealnaHodnota(bool zaporne, std::string_view cela, std::string_view cislice, int64_t e)
{
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    std::string t = zaporne ? "-" : "";
    t.append(cela.substr(cela.starts_with('-') ? 1 : 0));
    if (!cislice.empty()) {
        t += '.';
        t.append(cislice);
    }
    t += 'e';
    t += std::to_string(e);
    const long double x = strtold_l(t.c_str(), nullptr, c);
    if (std::isinf(x))
        vnitrni::ChybaPreteceni();
    return x;
}

bool Je64(__int128 x) { return x >= INT64_MIN && x <= INT64_MAX; }

// A digit group that the 64-bit conversion may take: beyond 18 digits it could fail, and the big reading
// takes it whatever its size.
bool Kratka(std::string_view skupina) { return skupina.size() <= 18; }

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

// Forms 3 and 4 exactly, whatever the size: the whole part and the kept fraction digits, times 10^e.
TZlomek VelkyDesetinny(std::string_view celaText, std::string_view cislice, int64_t e, bool Zkracovat)
{
    const uint64_t mocnina = static_cast<uint64_t>(e < 0 ? -e : e);
    vnitrni::HlidejBity(static_cast<double>(mocnina) * 3.33);
    vnitrni::TRacionalni v;
    vnitrni::TCele m, f;
    const bool zaporne = celaText.starts_with('-');
    vnitrni::CtiCele(fmpq_numref(v.q), celaText.substr(zaporne ? 1 : 0));
    vnitrni::CtiCele(f.x, cislice.empty() ? "0" : cislice);
    fmpz_set_ui(m.x, 10);
    fmpz_pow_ui(m.x, m.x, cislice.size());
    fmpz_mul(fmpq_numref(v.q), fmpq_numref(v.q), m.x);
    fmpz_add(fmpq_numref(v.q), fmpq_numref(v.q), f.x);
    fmpz_set(fmpq_denref(v.q), m.x);
    if (zaporne)
        fmpz_neg(fmpq_numref(v.q), fmpq_numref(v.q));
    fmpz_set_ui(m.x, 10);
    fmpz_pow_ui(m.x, m.x, mocnina);
    fmpz_mul(e >= 0 ? fmpq_numref(v.q) : fmpq_denref(v.q), e >= 0 ? fmpq_numref(v.q) : fmpq_denref(v.q), m.x);
    fmpq_canonicalise(v.q);
    return vnitrni::ZeZlomku(v.q, Zkracovat, TypZlomku::Desetinny);
}

// Forms 3 and 4: whole part, fraction digits and exponent (0 for form 3). The scaling is done in
// 128 bits, where it always fits for |e| <= 18, and the value is kept exact whenever Create's 64-bit
// fields can hold it; beyond that it is the real the kept digits stand for.
TZlomek Desetinne(std::string_view celaText, std::string_view cisliceText, int64_t e, bool Zkracovat)
{
    if (PresneBezOmezeni && !Kratka(celaText))
        return VelkyDesetinny(celaText, cisliceText.substr(0, DrzeneCislice), e, Zkracovat);
    const bool minusNula = celaText == "-0";
    const int64_t celaCast = Cele64(celaText, "0");
    const std::string_view cislice = cisliceText.substr(0, DrzeneCislice);
    const bool zaporne = celaCast < 0 || minusNula;
    const int64_t cislo = Cele64(cislice, "0");
    __int128 cela = celaCast;
    __int128 citatel = zaporne ? -cislo : cislo;
    __int128 jmenovatel = MocninyDeseti[cislice.size()];
    bool vejde = e >= -MaxMocnina && e <= MaxMocnina;
    if (vejde && e >= 0) {
        cela *= MocninyDeseti[e];
        citatel *= MocninyDeseti[e];
        // normalised as Create would do it, so that only the whole part can be large
        vnitrni::Normalizuj(cela, citatel, jmenovatel);
    } else if (vejde) {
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
    TZlomek r;
    if (vejde && Je64(cela) && Je64(citatel) && Je64(jmenovatel)
        && vnitrni::Vytvor(r, Zkracovat, static_cast<int64_t>(cela), static_cast<int64_t>(citatel),
                           static_cast<int64_t>(jmenovatel))) {
        r.Typ = TypZlomku::Desetinny;
        return r;
    }
    if (PresneBezOmezeni)
        return VelkyDesetinny(celaText, cislice, e, Zkracovat);
    return TZlomek::CreateReal(RealnaHodnota(zaporne, celaText, cislice, e));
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
