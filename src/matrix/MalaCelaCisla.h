#pragma once
// Eliminations of small whole numbers without values kept exact: where the values the steps meet are shown,
// from a fraction-free elimination of the same matrix, to stay in the 64-bit fields and within the limit at
// every operation of every step, the steps need not be taken one cell at a time. Each result is then built
// by the same last operation the steps end with, on the values they reach, so cells, kinds, 80-bit values
// and flags are the ones the elimination gives. Each returns false, computing nothing, where the bounds do
// not show it (a real would arise, or may); the elimination then runs on the cells.
#include <cstdint>

#include "matrix/uVelorin.h"

namespace velorin {

// Inverzni(A) of a square matrix of whole exact cells (zero imaginary parts, reduced, no decimal).
bool InverzeMalychCelych(const TVelorin& A, TVelorin& X);
// DeterminantAHodnost(A) of such a matrix, where it is regular.
bool DeterminantMalychCelych(const TVelorin& A, TKomplexniZlomek& D, int32_t& h);
// The first steps of the upper form (with ones where Jednicky, never scaled to whole numbers) of a matrix of
// such cells with no more rows than columns, as many as the bounds show: M, the copy of A the elimination
// starts from, is left as the cell steps leave it after them, and their count is returned (0: M unchanged).
// The steps from there on are the elimination's own.
int32_t HorniZacatek(const TVelorin& A, bool Jednicky, TVelorin& M);

} // namespace velorin
