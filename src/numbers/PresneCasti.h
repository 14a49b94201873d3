#pragma once
// Products and sums of exact parts that are reduced and within the limit, formed straight from the fields:
// the fields and kinds Krat and Plus give, without the copies, the in-place reductions that change nothing
// for such parts, and the 80-bit value where no one reads it. A reduced fraction is written one way only,
// so any exact route to the value gives Krat's and Plus's fields; common factors are taken out before
// multiplying, which spares most divisor searches (none at all when a denominator is 1). Each returns false
// where Krat or Plus would leave the fields for a real or go over the limit: the caller then runs the
// operations themselves.
#include <cstdint>

#include "numbers/uZlomky_Vnitrni.h"

namespace velorin::vnitrni {

inline bool PresnyTyp(int32_t t) { return static_cast<uint32_t>(t) <= static_cast<uint32_t>(TypZlomku::Desetinny); }

// A part the exact shortcut takes: an exact kind, reduced (Zkracovat), within the limit (|Citatel| is below
// Jmenovatel).
inline bool JednoduchaCast(const TZlomek& z)
{
    return PresnyTyp(z.Typ) && z.Zkracovat && z.Jmenovatel <= MezZlomku;
}

// Such a part whose numerator as one fraction, n, fits: a factor of the shortcut's products.
inline bool JednoduchyCinitel(const TZlomek& z, int64_t& n) { return JednoduchaCast(z) && CelyCitatel(z, n); }

// An exact zero of an exact kind: the zero imaginary part of an exact cell.
inline bool NulovaCast(const TZlomek& z)
{
    return (z.Citatel | z.Cela | (z.Jmenovatel ^ 1)) == 0 && PresnyTyp(z.Typ);
}

// z := the exact zero 0/1 with value +0, as Nula makes it.
inline void NastavNulu(TZlomek& z, bool zkracovat, int32_t typ)
{
    z.Velky = false;
    z.Cela = 0;
    z.Citatel = 0;
    z.Jmenovatel = 1;
    z.Zkracovat = zkracovat;
    z.Typ = typ;
    z.Hodnota = 0;
}

// The kind rule for two exact operands (kinds 0 to 3), the result's own kind 0: a decimal left operand
// wins, otherwise the right operand's kind.
inline int32_t TypVysledku(int32_t a, int32_t b) { return a == TypZlomku::Desetinny ? a : b; }

inline uint64_t Velikost64(int64_t x) { return x < 0 ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x); }

// Greatest common divisor with a positive d, skipping the search when d is 1.
inline int64_t NsdSJmenovatelem(int64_t x, int64_t d)
{
    const uint64_t v = Velikost64(x);
    return d == 1 || v == 1 ? 1 : static_cast<int64_t>(NsdVelikosti(v, static_cast<uint64_t>(d)));
}

// x / g, with no division for the common g = 1.
inline int64_t Vydel(int64_t x, int64_t g) { return g == 1 ? x : x / g; }

// r := cela + citatel / jmenovatel, with citatel / jmenovatel reduced and jmenovatel > 0: the whole units
// into Cela, and Cela and the fraction of one sign, as Create leaves them. False when Cela would not fit
// or the fraction is over the limit.
inline bool NastavPole(TZlomek& r, int64_t cela, int64_t citatel, int64_t jmenovatel)
{
    // |citatel| stays below jmenovatel, so the denominator alone decides the limit.
    if (!Normalizuj(cela, citatel, jmenovatel) || jmenovatel > MezZlomku)
        return false;
    r.Velky = false;
    r.Cela = cela;
    r.Citatel = citatel;
    r.Jmenovatel = jmenovatel;
    return true;
}

// r := a.Krat(b) for simple, non-zero factors a and b with numerators na and nb (Zkracovat from a, the kind
// rule). The 80-bit value only when asked; otherwise r.Hodnota is left as it was.
inline bool PresnySoucin(const TZlomek& a, int64_t na, const TZlomek& b, int64_t nb, TZlomek& r, bool sHodnotou)
{
    int64_t d, n;
    if (__builtin_mul_overflow(a.Jmenovatel, b.Jmenovatel, &d) || __builtin_mul_overflow(na, nb, &n))
        return false;
    // Each factor's numerator is prime to its own denominator, so these two leave the product reduced.
    const int64_t g1 = NsdSJmenovatelem(na, b.Jmenovatel), g2 = NsdSJmenovatelem(nb, a.Jmenovatel);
    const int64_t citatel = Vydel(na, g1) * Vydel(nb, g2), jmenovatel = Vydel(a.Jmenovatel, g2) * Vydel(b.Jmenovatel, g1);
    if (!NastavPole(r, 0, citatel, jmenovatel))
        return false;
    r.Zkracovat = a.Zkracovat;
    r.Typ = TypVysledku(a.Typ, b.Typ);
    // n / d and its reduced form are the same rational, so they round alike.
    if (sHodnotou)
        r.Hodnota = HodnotaPoli(0, n, d);
    return true;
}

// r := a.Plus(b) for simple, non-zero a and b, with its 80-bit value.
inline bool PresnySoucet(const TZlomek& a, const TZlomek& b, TZlomek& r)
{
    int64_t d, cela, x, y, n;
    if (__builtin_mul_overflow(a.Jmenovatel, b.Jmenovatel, &d) || __builtin_add_overflow(a.Cela, b.Cela, &cela)
        || __builtin_mul_overflow(a.Citatel, b.Jmenovatel, &x) || __builtin_mul_overflow(b.Citatel, a.Jmenovatel, &y)
        || __builtin_add_overflow(x, y, &n))
        return false;
    // Plus's 80-bit value: the sum of the fractions as a quotient, then the whole parts.
    const long double hodnota = HodnotaPoli(cela, n, d);
    int64_t citatel = n, jmenovatel = d;
    if (a.Jmenovatel == 1 || b.Jmenovatel == 1) {
        // A whole operand adds nothing to the other's reduced fraction.
        citatel = a.Jmenovatel == 1 ? b.Citatel : a.Citatel;
        jmenovatel = a.Jmenovatel == 1 ? b.Jmenovatel : a.Jmenovatel;
    } else if (const int64_t g = NsdSJmenovatelem(a.Jmenovatel, b.Jmenovatel); g > 1) {
        // With reduced operands, n/g and d/g share no factor but one of g.
        citatel = n / g;
        jmenovatel = d / g;
        const int64_t g2 = NsdSJmenovatelem(citatel, g);
        citatel /= g2;
        jmenovatel /= g2;
    }
    if (!NastavPole(r, cela, citatel, jmenovatel))
        return false;
    r.Zkracovat = a.Zkracovat;
    r.Typ = TypVysledku(a.Typ, b.Typ);
    r.Hodnota = hodnota;
    return true;
}

} // namespace velorin::vnitrni
