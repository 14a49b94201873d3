// Arithmetic of fractions: exact in 64-bit fields while they fit, 80-bit real otherwise.
#include "numbers/uZlomky.h"
#include "numbers/ZlomkyVnitrni.h"

namespace velorin {

using vnitrni::PravidloTypu;
using vnitrni::Vytvor;

namespace {

// The denominator product of Plus and Krat; the operands are reduced in place first when it is over
// the limit (or does not fit). False when it does not fit even then.
bool SpolecnyJmenovatel(TZlomek& a, TZlomek& b, int64_t& d)
{
    if (!__builtin_mul_overflow(a.Jmenovatel, b.Jmenovatel, &d) && d != 0 && d <= MezZlomku && d >= -MezZlomku)
        return true;
    a.Zkratit();
    b.Zkratit();
    return !__builtin_mul_overflow(a.Jmenovatel, b.Jmenovatel, &d);
}

// Cela * Jmenovatel + Citatel, the numerator of the value as one fraction.
bool CelyCitatel(const TZlomek& a, int64_t& n)
{
    return !__builtin_mul_overflow(a.Cela, a.Jmenovatel, &n) && !__builtin_add_overflow(n, a.Citatel, &n);
}

// The exact result of Plus, Minus or Krat: Create, reduced when asked, then the kind rule.
TZlomek Vysledek(const TZlomek& a, const TZlomek& b, int64_t cela, int64_t citatel, int64_t jmenovatel, bool zkratit)
{
    TZlomek r;
    if (!Vytvor(r, a.Zkracovat, cela, citatel, jmenovatel))
        return r;
    if (zkratit)
        r.Zkratit();
    PravidloTypu(r, a, b);
    return r;
}

} // namespace

TZlomek TZlomek::Plus(TZlomek& b)
{
    if (Typ == 4 || b.Typ == 4)
        return CreateReal(vnitrni::RealneSoucet(Hodnota, b.Hodnota));
    int64_t d, cela, x, y, n;
    if (!SpolecnyJmenovatel(*this, b, d) || __builtin_add_overflow(Cela, b.Cela, &cela)
        || __builtin_mul_overflow(Citatel, b.Jmenovatel, &x) || __builtin_mul_overflow(b.Citatel, Jmenovatel, &y)
        || __builtin_add_overflow(x, y, &n))
        return CreateReal(vnitrni::RealneSoucet(Hodnota, b.Hodnota));
    return Vysledek(*this, b, cela, n, d, true);
}

TZlomek TZlomek::Minus(const TZlomek& b) const
{
    int64_t d, cela, x, y, n;
    if (Typ == 4 || b.Typ == 4 || __builtin_mul_overflow(Jmenovatel, b.Jmenovatel, &d)
        || __builtin_sub_overflow(Cela, b.Cela, &cela) || __builtin_mul_overflow(Citatel, b.Jmenovatel, &x)
        || __builtin_mul_overflow(b.Citatel, Jmenovatel, &y) || __builtin_sub_overflow(x, y, &n))
        return CreateReal(vnitrni::RealnyRozdil(Hodnota, b.Hodnota));
    return Vysledek(*this, b, cela, n, d, false);
}

TZlomek TZlomek::Krat(TZlomek& b)
{
    if (Typ == 4 || b.Typ == 4)
        return CreateReal(vnitrni::RealnySoucin(Hodnota, b.Hodnota));
    int64_t d, na, nb, n;
    if (!SpolecnyJmenovatel(*this, b, d) || !CelyCitatel(*this, na) || !CelyCitatel(b, nb)
        || __builtin_mul_overflow(na, nb, &n))
        return CreateReal(vnitrni::RealnySoucin(Hodnota, b.Hodnota));
    return Vysledek(*this, b, 0, n, d, true);
}

TZlomek TZlomek::Prevracena() const
{
    int64_t n;
    if (Typ == 4 || !CelyCitatel(*this, n))
        return CreateReal(vnitrni::RealnaPrevracena(Hodnota));
    if (n == 0)
        throw ENulovyJmenovatel("Jmenovatel nesmí být 0!");
    TZlomek r;
    if (Vytvor(r, Zkracovat, 0, Jmenovatel, n) && Typ >= 3)
        r.Typ = Typ;
    return r;
}

TZlomek TZlomek::Deleno(const TZlomek& b)
{
    TZlomek p = b.Prevracena();
    if (Typ == 4 || p.Typ == 4)
        return CreateReal(vnitrni::RealnySoucin(Hodnota, p.Hodnota));
    return Krat(p);
}

TZlomek TZlomek::Opacna() const
{
    TZlomek r;
    int64_t cela, citatel;
    if (__builtin_sub_overflow(0, Cela, &cela) || __builtin_sub_overflow(0, Citatel, &citatel))
        r = CreateReal(0);
    else if (Vytvor(r, Zkracovat, cela, citatel, Jmenovatel) && Typ >= 3)
        r.Typ = Typ;
    r.Hodnota = -Hodnota;
    return r;
}

} // namespace velorin
