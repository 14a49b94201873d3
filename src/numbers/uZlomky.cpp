// The fraction value: construction, normalisation, reduction and the two integer functions.
#include "numbers/uZlomky.h"

#include <cmath>

#include "numbers/ZlomkyVnitrni.h"

namespace velorin {

int64_t MezZlomku = 0;

namespace {

uint64_t Velikost(int64_t x) { return x < 0 ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x); }

bool NadMezi(const TZlomek& z)
{
    return z.Citatel > MezZlomku || z.Citatel < -MezZlomku || z.Jmenovatel > MezZlomku;
}

// Moves whole units of the fraction into Cela; false (nothing changed) when Cela would not fit.
bool PresunCelou(TZlomek& z)
{
    if (z.Jmenovatel == 0)
        return true;
    int64_t cela;
    if (__builtin_add_overflow(z.Cela, z.Citatel / z.Jmenovatel, &cela))
        return false;
    z.Cela = cela;
    z.Citatel %= z.Jmenovatel; // Jmenovatel is never -1 with Citatel INT64_MIN here: it is positive
    if (z.Citatel == 0)
        z.Jmenovatel = 1;
    return true;
}

// The real that a value whose 64-bit fields cannot hold it becomes.
void NaRealnou(TZlomek& z, long double hodnota) { z = TZlomek::CreateReal(hodnota); }

} // namespace

int64_t Nsd(int64_t x, int64_t y)
{
    uint64_t a = Velikost(x), b = Velikost(y);
    while (b != 0) {
        const uint64_t t = a % b;
        a = b;
        b = t;
    }
    // 2^63 (only from INT64_MIN with 0 or itself) has no 64-bit form; 0 means "no divisor to use".
    return a > static_cast<uint64_t>(INT64_MAX) ? 0 : static_cast<int64_t>(a);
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

void NastavMez()
{
    if (MezZlomku == 0)
        MezZlomku = std::llround(std::pow(10.0L, 10));
}

bool Vytvor(TZlomek& r, bool Zkracovat, int64_t Cela, int64_t Citatel, int64_t Jmenovatel)
{
    NastavMez();
    if (Jmenovatel == 0)
        throw Exception("Chyba: Jmenovatel nesmí být 0!");
    const long double hodnota =
        static_cast<long double>(Citatel) / static_cast<long double>(Jmenovatel) + static_cast<long double>(Cela);
    r.Cela = Cela;
    r.Citatel = Citatel;
    r.Jmenovatel = Jmenovatel;
    r.Zkracovat = Zkracovat;
    r.Typ = 0;
    r.Hodnota = hodnota;
    if (r.Jmenovatel < 0) {
        if (__builtin_sub_overflow(0, r.Citatel, &r.Citatel) || __builtin_sub_overflow(0, r.Jmenovatel, &r.Jmenovatel)) {
            NaRealnou(r, hodnota);
            return false;
        }
    }
    if (r.Citatel == 0)
        r.Jmenovatel = 1;
    if (!PresunCelou(r)) {
        NaRealnou(r, hodnota);
        return false;
    }
    // Now |Citatel| < Jmenovatel, so these steps cannot overflow.
    if (r.Cela < 0 && r.Citatel > 0) {
        r.Citatel -= r.Jmenovatel;
        r.Cela += 1;
    } else if (r.Cela > 0 && r.Citatel < 0) {
        r.Citatel += r.Jmenovatel;
        r.Cela -= 1;
    }
    if (r.Zkracovat || NadMezi(r))
        r.Zkratit();
    if (NadMezi(r))
        r.Typ = 4;
    return true;
}

void PravidloTypu(TZlomek& r, const TZlomek& a, const TZlomek& b)
{
    if (a.Typ >= 3)
        r.Typ = a.Typ;
    if (b.Typ > r.Typ)
        r.Typ = b.Typ;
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
    r.Typ = 2;
    return r;
}

TZlomek TZlomek::CreateReal(long double x)
{
    // The fields of CreateInt(true, 0), set directly: once values outgrow the limit, every step of an
    // elimination makes reals, and normalising the constant 0/1 each time was most of its cost.
    vnitrni::NastavMez();
    TZlomek r;
    r.Hodnota = x;
    r.Typ = 4;
    return r;
}

TZlomek TZlomek::CreateCopy(const TZlomek& s, bool Zkracovat)
{
    TZlomek r;
    if (vnitrni::Vytvor(r, Zkracovat, s.Cela, s.Citatel, s.Jmenovatel))
        r.Typ = s.Typ;
    r.Hodnota = s.Hodnota;
    return r;
}

long double TZlomek::NaRealne() const
{
    if (Typ == 4)
        return Hodnota;
    return static_cast<long double>(Citatel) / static_cast<long double>(Jmenovatel) + static_cast<long double>(Cela);
}

void TZlomek::Zkratit()
{
    if (Typ == 4)
        return;
    const int64_t g = Nsd(Citatel, Jmenovatel);
    if (g != 0) {
        Citatel /= g;
        Jmenovatel /= g;
    }
}

void TZlomek::VyjmiCelou()
{
    // Fields set by hand may not fit once combined; the value then lives on as the real it is.
    if (!PresunCelou(*this))
        NaRealnou(*this, Hodnota);
}

} // namespace velorin
