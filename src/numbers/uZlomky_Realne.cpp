// 80-bit real operations with the platform's floating-point errors. The results are checked rather
// than trapped: an inf or NaN that the operands did not already carry is the error.
#include <cmath>

#include "numbers/uZlomky_Vnitrni.h"

namespace velorin::vnitrni {

namespace {

long double Zkontroluj(long double r, long double a, long double b)
{
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        ChybaPreteceni();
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        throw Exception("Invalid floating point operation");
    return r;
}

} // namespace

void ChybaPreteceni() { throw Exception("Floating point overflow"); }

long double RealneSoucet(long double a, long double b) { return Zkontroluj(a + b, a, b); }
long double RealnyRozdil(long double a, long double b) { return Zkontroluj(a - b, a, b); }
long double RealnySoucin(long double a, long double b) { return Zkontroluj(a * b, a, b); }

long double RealnaPrevracena(long double a)
{
    if (a == 0)
        throw Exception("Floating point division by zero");
    return Zkontroluj(1 / a, 1, a);
}

} // namespace velorin::vnitrni
