#pragma once
// Elimination over Z_p: the reduced form, the inverse, rank and determinant, the solution set and the null
// space of matrices whose cells are whole numbers 0 ... p - 1 (p prime, algebra/ZpTeleso.h), in the
// conventions of their counterparts over the Gaussian rationals (matrix/Reseni.h, matrix/uVelorin.h).
// Without a log FLINT's nmod_mat computes; with one, a Gauss-Jordan elimination logs every row operation,
// its multipliers cells of Z_p (the log's Modul is p): the pivot is the first row with a non-zero cell, made
// 1 by a division, and every other cell of its column cleared by adding a multiple of it. The log replays
// (Prehraj) to the result bit for bit. Every result is marked with Modul = p; a cell that is not an element
// of Z_p raises ENelze. prubeh is called before every column step with its number (from 0), and with -1
// before FLINT computes.
#include <cstdint>

#include "matrix/Postup.h"
#include "matrix/Reseni.h"
#include "matrix/uVelorin.h"

namespace velorin {

// The upper form: below each pivot (the first row with a non-zero cell) zeros, the pivot made 1 with
// `jednicky`; rows left zero are removed, as the forms over the Gaussian rationals remove them.
TVelorin ZpHorniTrojuhelnikova(const TVelorin& A, uint32_t p, bool jednicky, TPostup* postup = nullptr,
                               const Prubeh& prubeh = {});
// The lower form, the mirror of the upper one: pivot rows from the last one up, pivot columns from the last
// of the leading square part leftwards (the pivot the nearest row above with a non-zero cell there), zeros
// above each pivot; rows left zero are removed. The diagonal form is the lower form of the upper form.
TVelorin ZpDolniTrojuhelnikova(const TVelorin& A, uint32_t p, bool jednicky, TPostup* postup = nullptr,
                               const Prubeh& prubeh = {});
TVelorin ZpDiagonalni(const TVelorin& A, uint32_t p, TPostup* postup = nullptr,
                      const Prubeh& prubeh = {});
// Pivot rows first, each pivot 1 and alone in its column, then the zero rows: A's shape.
TVelorin ZpRedukovanyTvar(const TVelorin& A, uint32_t p, TPostup* postup = nullptr,
                          const Prubeh& prubeh = {});
// ENelze(ZpravaJenCtvercova) for a matrix that is not square, "Inverzní velorin neexistuje" for a singular one.
// A log replays on SeJednotkovou(A), and its result's right half is the inverse.
TVelorin ZpInverzni(const TVelorin& A, uint32_t p, TPostup* postup = nullptr,
                    const Prubeh& prubeh = {});
// h the rank; D the determinant of a square A, 0 for another shape.
void ZpDeterminantAHodnost(const TVelorin& A, uint32_t p, TKomplexniZlomek& D, int32_t& h, TPostup* postup = nullptr,
                           const Prubeh& prubeh = {});
// As ResitSoustavu: soustava m x (n + 1), ENeniSoustava without columns; Rozpor the first equation that
// contradicts those before it.
TReseni ZpResitSoustavu(const TVelorin& soustava, uint32_t p, TPostup* postup = nullptr,
                        const Prubeh& prubeh = {});
// As Jadro: n x (n - rank), column j sets the free unknown Volne[j] to 1 and the other free unknowns 0.
TVelorin ZpJadro(const TVelorin& A, uint32_t p, TPostup* postup = nullptr,
                 const Prubeh& prubeh = {});

} // namespace velorin
