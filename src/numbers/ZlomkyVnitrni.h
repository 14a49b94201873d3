#pragma once
// Pieces of the number unit that its own sources share; not part of the interface others use.
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/uZlomky.h"

namespace velorin::vnitrni {

// The decimal separator: the only one read, and the one always written.
inline constexpr char DesetinnyOddelovac = ',';

// Sets MezZlomku to 10^10 at the first construction.
void NastavMez();

// Create's normalisation into r. Returns false when a 64-bit step would not fit: r is then a real
// (Typ 4, fields 0, 0, 1) holding the value of the arguments, and callers must not retype it, because
// its fraction fields do not hold the value.
bool Vytvor(TZlomek& r, bool Zkracovat, int64_t Cela, int64_t Citatel, int64_t Jmenovatel);

// The kind rule of Plus, Minus and Krat for an exact result r of left operand a and right operand b.
void PravidloTypu(TZlomek& r, const TZlomek& a, const TZlomek& b);

// 80-bit operations that raise the platform's floating-point errors instead of yielding inf or NaN.
long double RealneSoucet(long double a, long double b);
long double RealnyRozdil(long double a, long double b);
long double RealnySoucin(long double a, long double b);
long double RealnaPrevracena(long double a);
[[noreturn]] void ChybaPreteceni();

// The text to integer conversion: blanks, one sign, digits; out of [min, max] raises
// "'<text>' is not a valid integer value".
int64_t NaCele(std::string_view text, int64_t min, int64_t max);

// The decimal text of an 80-bit real: 15 significant digits, fixed or scientific, comma separator.
std::string DesetinnyText(long double x);

} // namespace velorin::vnitrni
