#pragma once
// Random contents of a matrix: the four plain fills and the four random systems whose right-hand sides
// are computed exactly from a hidden solution of non-zero whole (or complex whole) numbers.
#include <cstdint>
#include <random>

#include "matrix/uVelorin.h"

namespace velorin {

enum class TDruhNahody { Cela, Zlomky, Desetinna, Komplex };

// The range of the draws taken from the maximum the user typed: its low 32 bits, unsigned.
uint32_t RozsahZMaxima(int64_t maximum);

// Every cell, column by column, a new random value of the kind; size, name and system flag stay. Over Z_p
// (M.Modul) every cell and every value of the hidden solution is drawn uniformly from the field (the
// solution from its non-zero elements), whatever the range and kind.
void VyplnNahodne(TVelorin& M, std::mt19937& nahoda, uint32_t rozsah, TDruhNahody druh);

// Raises ENeniSoustava unless the matrix has one column more than rows.
void OverSoustavu(const TVelorin& M);
// Random coefficients and the exact right-hand sides of a hidden random solution (never 0).
void VyplnSoustavu(TVelorin& M, std::mt19937& nahoda, uint32_t rozsah, TDruhNahody druh);

} // namespace velorin
