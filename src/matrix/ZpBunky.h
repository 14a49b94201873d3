#pragma once
// Cells over Z_p: a whole number 0 ... p - 1 as the real part, an exact zero imaginary part. Every Z_p
// result, and the replay of a Z_p log, makes its cells through ZpBunka, so both give the same bits.
#include <cstdint>

#include "numbers/uKomplex.h"

namespace velorin {

TKomplexniZlomek ZpBunka(uint64_t v);
// The cell is an element of Z_p as a Z_p matrix holds it: an exact whole 0 ... p - 1 in its fields, an exact
// zero imaginary part.
inline bool JePrvkemZp(const TKomplexniZlomek& b, uint32_t p)
{
    return b.Re.Typ != TypZlomku::Realny && b.Im.Typ != TypZlomku::Realny && !b.Re.Velky && !b.Im.Velky
        && b.Re.Citatel == 0 && b.Re.Jmenovatel == 1 && b.Im.Cela == 0 && b.Im.Citatel == 0 && b.Re.Cela >= 0
        && b.Re.Cela < int64_t(p);
}
// The whole part of a cell reduced to 0 ... p - 1 (a cell of a Z_p matrix is that already).
uint64_t ZpHodnota(const TKomplexniZlomek& b, uint32_t p);
inline uint64_t ZpSoucin(uint64_t a, uint64_t b, uint32_t p) { return a * b % p; }  // both below 2^31
inline uint64_t ZpOpacne(uint64_t a, uint32_t p) { return a == 0 ? 0 : p - a; }
// a^-1 for a not divisible by p, p prime; ENulovyJmenovatel otherwise.
uint64_t ZpPrevracena(uint64_t a, uint32_t p);
// "ℤ₇"
std::string NazevTelesa(uint32_t p);

} // namespace velorin
