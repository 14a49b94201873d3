#pragma once
// The field Z_p of a matrix: which p are allowed, and how a value of the Gaussian rationals, a typed
// text or a whole matrix becomes a cell of Z_p (matrix/ZpBunky.h: a whole number 0 ... p - 1). A value
// that has no image there is refused with the reason, never approximated.
#include <cstdint>
#include <string>

#include "matrix/uVelorin.h"

namespace velorin {

inline constexpr int64_t NejvetsiModul = (int64_t(1) << 31) - 1;

// p as the order of a field: ENelze unless 2 <= p < 2^31 and p is prime, naming a factor of a composite.
// "Řád tělesa musí být prvočíslo od 2 do …": the refusal of an order that is no number or out of range.
std::string ZpravaRaduTelesa();
uint32_t OverPrvocislo(int64_t p);

// The image of an exact value: a whole number reduced modulo p, a fraction a/b as a·b⁻¹. ENelze for a real,
// a value with an imaginary part, or a denominator that p divides ("7 není v ℤ₇ invertibilní").
TKomplexniZlomek ZpZBunky(const TKomplexniZlomek& b, uint32_t p);
// A text typed into a cell over Z_p: what the cell text reads as ("-1", "1/2", "0,5"), then ZpZBunky; whole
// numbers and fractions of any length.
TKomplexniZlomek ZpZTextu(const std::string& text, uint32_t p);
// A copy of A over Z_p, every cell converted; a cell refused is named with its position (from 1).
TVelorin ZpZVelorin(const TVelorin& A, uint32_t p);
// A matrix over Z_p as it is: each cell is one (ENelze naming the first that is not).
void OverZpVelorin(const TVelorin& A, uint32_t p);

} // namespace velorin
