#pragma once
// Pieces of the number unit that its own sources share; not part of the interface others use.
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/Normalizace.h"
#include "numbers/uZlomky.h"

namespace velorin::vnitrni {

// The decimal separator: the only one read, and the one always written.
inline constexpr char DesetinnyOddelovac = ',';

inline bool NadMezi(const TZlomek& z)
{
    return z.Citatel > MezZlomku || z.Citatel < -MezZlomku || z.Jmenovatel > MezZlomku;
}

// Citatel / Jmenovatel + Cela in 80 bits, as Create computes Hodnota from its arguments. A denominator of 1
// or a numerator of 0 needs no division: x / 1 is x, and 0 / d + Cela is Cela (a -0 quotient added to a
// zero Cela gives +0).
inline long double HodnotaPoli(int64_t Cela, int64_t Citatel, int64_t Jmenovatel)
{
    if (Citatel == 0)
        return static_cast<long double>(Cela);
    if (Jmenovatel == 1)
        return static_cast<long double>(Citatel) + static_cast<long double>(Cela);
    return static_cast<long double>(Citatel) / static_cast<long double>(Jmenovatel) + static_cast<long double>(Cela);
}

// Create's normalisation into r: every constructor and exact operation goes through it, and it leaves the
// invariant of TZlomek. zkratit reduces whatever Zkracovat says (Create followed by Zkratit). Returns false
// when a 64-bit step would not fit: r is then a real (fields 0, 0, 1) holding the value of the
// arguments, and callers must not retype it, because its fraction fields do not hold the value. With
// PresneBezOmezeni such a value, and one over the limit, takes its big form instead (a real's fields never do).
bool Vytvor(TZlomek& r, bool Zkracovat, int64_t Cela, int64_t Citatel, int64_t Jmenovatel, bool zkratit = false);

// a.Deleno(b) given p = b.Prevracena().
TZlomek KratPrevracenou(TZlomek& a, TZlomek p);

// The kind rule of Plus, Minus and Krat for an exact result r of left operand a and right operand b.
inline void PravidloTypu(TZlomek& r, const TZlomek& a, const TZlomek& b)
{
    if (a.Typ >= TypZlomku::Desetinny)
        r.Typ = a.Typ;
    if (b.Typ > r.Typ)
        r.Typ = b.Typ;
}

// A real or a big value among the operands: off the path of the 64-bit fields.
inline bool ZvlastniOperand(const TZlomek& a, const TZlomek& b)
{
    return a.Typ == TypZlomku::Realny || b.Typ == TypZlomku::Realny || (a.Velky | b.Velky);
}

// Cela * Jmenovatel + Citatel, the numerator of the value as one fraction; false when it does not fit.
inline bool CelyCitatel(const TZlomek& a, int64_t& n)
{
    return !__builtin_mul_overflow(a.Cela, a.Jmenovatel, &n) && !__builtin_add_overflow(n, a.Citatel, &n);
}

// An exact zero by its fields (value 0/1, whatever Hodnota says: exact operations read only the fields).
inline bool JePresnaNula(const TZlomek& z)
{
    return z.Typ != TypZlomku::Realny && z.Cela == 0 && z.Citatel == 0 && z.Jmenovatel == 1;
}

// What the exact path of Plus, Minus or Krat gives when the result is the exact zero: Create(0, 0, d) is
// 0/1 with Hodnota +0, kind by the rule. (For 0 + 0 and 0 − 0 the path forms Create(0, 0, 1).)
inline TZlomek Nula(const TZlomek& a, const TZlomek& b)
{
    TZlomek r;
    r.Zkracovat = a.Zkracovat;
    PravidloTypu(r, a, b);
    return r;
}

// a.Krat(b) is Nula(a, b): neither is a real and one factor is an exact zero, unless the other factor's
// denominator is over the limit or its numerator does not fit (the general path reduces in place or falls
// back to a real then).
inline bool NulovySoucin(const TZlomek& a, const TZlomek& b)
{
    int64_t n;
    return a.Typ != TypZlomku::Realny && b.Typ != TypZlomku::Realny
           && ((JePresnaNula(b) && a.Jmenovatel <= MezZlomku && CelyCitatel(a, n))
               || (JePresnaNula(a) && b.Jmenovatel <= MezZlomku && CelyCitatel(b, n)));
}

// 80-bit operations that raise the platform's floating-point errors instead of yielding inf or NaN.
long double RealneSoucet(long double a, long double b);
long double RealnyRozdil(long double a, long double b);
long double RealnySoucin(long double a, long double b);
long double RealnaPrevracena(long double a);
[[noreturn]] void ChybaPreteceni();

// The 80-bit value an operand takes on the real path. A big value past the real range has an infinite one,
// which the checks of the real operations would take for an infinity carried in: the real it stands for
// overflows, as any real does.
inline long double RealnaHodnota(const TZlomek& z)
{
    if (z.Velky && __builtin_isinf(z.Hodnota)) [[unlikely]]
        ChybaPreteceni();
    return z.Hodnota;
}

// The text to integer conversion: blanks, one sign, digits; out of [min, max] raises
// "'<text>' is not a valid integer value".
int64_t NaCele(std::string_view text, int64_t min, int64_t max);

// The decimal text of an 80-bit real: 15 significant digits, fixed or scientific, comma separator.
std::string DesetinnyText(long double x);

} // namespace velorin::vnitrni
