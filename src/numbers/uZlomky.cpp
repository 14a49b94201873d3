// The fraction value: construction, normalisation, reduction and the two integer functions.
#include "numbers/uZlomky.h"

#include <cassert>

#include "numbers/VelkyZlomek.h"
#include "numbers/uZlomky_Vnitrni.h"

namespace velorin {

namespace {

uint64_t Velikost(int64_t x) { return x < 0 ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x); }

// VyjmiCelou's move of whole units into Cela; false (nothing changed) when Cela would not fit.
bool PresunCelou(TZlomek& z)
{
    if (z.Jmenovatel == 0)
        return true;
    int64_t cela;
    if (__builtin_add_overflow(z.Cela, z.Citatel / z.Jmenovatel, &cela))
        return false;
    z.Cela = cela;
    z.Citatel %= z.Jmenovatel;
    if (z.Citatel == 0)
        z.Jmenovatel = 1;
    return true;
}

// The real that a value whose 64-bit fields cannot hold it becomes.
void NaRealnou(TZlomek& z, long double hodnota) { z = TZlomek::CreateReal(hodnota); }

} // namespace

int64_t Nsd(int64_t x, int64_t y)
{
    const uint64_t g = vnitrni::NsdVelikosti(Velikost(x), Velikost(y));
    // 2^63 (only from INT64_MIN with 0 or itself) has no 64-bit form; 0 means "no divisor to use".
    return g > static_cast<uint64_t>(INT64_MAX) ? 0 : static_cast<int64_t>(g);
}

int64_t Nsn(int64_t x, int64_t y)
{
    const int64_t g = Nsd(x, y);
    int64_t n;
    if (g == 0 || __builtin_mul_overflow(x / g, y, &n))
        return 0;
    return n;
}

namespace vnitrni {

namespace {

// Where Vytvor would make a real, with PresneBezOmezeni: the value's big form. Calls of their own, made last,
// so that the ordinary path keeps nothing for them.
[[gnu::cold, gnu::noinline]] bool VelkyZPoli(TZlomek& r, bool Zkracovat, int64_t Cela, int64_t Citatel, int64_t Jmenovatel)
{
    r = ZPoli(Zkracovat, Cela, Citatel, Jmenovatel);
    return true;
}
// The same for r, whose fields hold its value (reduced, over the limit).
[[gnu::cold, gnu::noinline]] bool VelkyZPoli(TZlomek& r) { return VelkyZPoli(r, r.Zkracovat, r.Cela, r.Citatel, r.Jmenovatel); }

} // namespace

bool Vytvor(TZlomek& r, bool Zkracovat, int64_t Cela, int64_t Citatel, int64_t Jmenovatel, bool zkratit)
{
    if (Jmenovatel == 0)
        throw Exception("Chyba: Jmenovatel nesmí být 0!");
    // The value of the arguments themselves, before any normalisation.
    const long double hodnota = HodnotaPoli(Cela, Citatel, Jmenovatel);
    if (!Normalizuj(Cela, Citatel, Jmenovatel)) {
        if (PresneBezOmezeni) [[unlikely]]
            return VelkyZPoli(r, Zkracovat, Cela, Citatel, Jmenovatel);
        NaRealnou(r, hodnota);
        return false;
    }
    r.Velky = false;
    r.Cela = Cela;
    r.Citatel = Citatel;
    r.Jmenovatel = Jmenovatel;
    r.Zkracovat = Zkracovat;
    r.Typ = TypZlomku::Vypocteny;
    r.Hodnota = hodnota;
    // A numerator of size 1 (or 0) has no common divisor to take out.
    if ((zkratit || Zkracovat || NadMezi(r)) && Velikost(r.Citatel) > 1)
        r.Zkratit();
    if (NadMezi(r)) {
        if (PresneBezOmezeni) [[unlikely]]
            return VelkyZPoli(r);
        r.Typ = TypZlomku::Realny;
    }
    assert(r.DodrzujeInvariant());
    return true;
}

} // namespace vnitrni

TZlomek TZlomek::Create(bool Zkracovat, int64_t Cela, int64_t Citatel, int64_t Jmenovatel)
{
    TZlomek r;
    vnitrni::Vytvor(r, Zkracovat, Cela, Citatel, Jmenovatel);
    return r;
}

TZlomek TZlomek::CreateInt(bool Zkracovat, int64_t v)
{
    TZlomek r = Create(Zkracovat, v, 0, 1);
    r.Typ = TypZlomku::Cely;
    return r;
}

TZlomek TZlomek::CreateReal(long double x)
{
    // The fields of CreateInt(true, 0), set directly: once values outgrow the limit, every step of an
    // elimination makes reals, and normalising the constant 0/1 each time was most of its cost.
    TZlomek r;
    r.Hodnota = x;
    r.Typ = TypZlomku::Realny;
    return r;
}

TZlomek TZlomek::CreateCopyNormalizovana(const TZlomek& s, bool Zkracovat)
{
    if (Zkracovat == s.Zkracovat || s.Velky) {  // a big value is reduced whatever Zkracovat says
        assert(s.DodrzujeInvariant());
        TZlomek r = s;
        r.Zkracovat = Zkracovat;
        return r;
    }
    TZlomek r;
    if (vnitrni::Vytvor(r, Zkracovat, s.Cela, s.Citatel, s.Jmenovatel))
        r.Typ = s.Typ;
    r.Hodnota = s.Hodnota;
    return r;
}

long double TZlomek::NaRealne() const
{
    if (Typ == TypZlomku::Realny || Velky)
        return Hodnota;
    return static_cast<long double>(Citatel) / static_cast<long double>(Jmenovatel) + static_cast<long double>(Cela);
}

void TZlomek::Zkratit()
{
    if (Typ == TypZlomku::Realny || Velky)  // a big value is reduced; its fields are a handle
        return;
    const int64_t g = Nsd(Citatel, Jmenovatel);
    if (g > 1) {
        Citatel /= g;
        Jmenovatel /= g;
    }
}

bool TZlomek::DodrzujeInvariant() const
{
    if (Velky)
        return Typ != TypZlomku::Realny && Jmenovatel == JmenovatelVelkeho && Cela >= 0 && Citatel != 0
            && Citatel != INT64_MIN;
    if (Jmenovatel < 1 || Citatel >= Jmenovatel || Citatel <= -Jmenovatel || (Citatel == 0 && Jmenovatel != 1)
        || (Cela < 0 && Citatel > 0) || (Cela > 0 && Citatel < 0))
        return false;
    if (!(Zkracovat || vnitrni::NadMezi(*this)))
        return true;
    // Reduced: settled without the divisor search for a whole value or a numerator of size 1, and for two
    // even fields. Here 0 < |Citatel| < Jmenovatel, or Citatel is 0 and Jmenovatel 1.
    const uint64_t citatel = Velikost(Citatel), jmenovatel = static_cast<uint64_t>(Jmenovatel);
    if (jmenovatel == 1 || citatel == 1)
        return true;
    if (((citatel | jmenovatel) & 1) == 0)
        return false;
    return vnitrni::NsdVelikosti(citatel, jmenovatel) == 1;
}

void TZlomek::VyjmiCelou()
{
    // Fields set by hand may not fit once combined; the value then lives on as the real it is.
    if (!PresunCelou(*this))
        NaRealnou(*this, Hodnota);
}

} // namespace velorin
