#pragma once
// The whole solution set of a system of linear equations and the null space of any matrix, read off the
// reduced row echelon form. Unlike the identity form, the reduction skips a column without a pivot
// instead of failing, so singular, wide, tall and inconsistent systems are all answered.
//
// Arithmetic is that of the elimination: exact complex fractions with the real fall-back, a cell is zero
// when JeNula holds, and a cell that should have become exactly 0 or 1 but did not (a real residue) is
// forced and marks the answer inexact.
//
// Pivots. The pivot columns are the leftmost ones: a column gets a pivot whenever one of the rows not yet
// used has a non-zero cell there. Among those rows an exact cell is preferred, and among exact cells the
// one of the earliest source equation; when every candidate is a real, the one of the largest modulus is
// taken, so a rounding residue never becomes a pivot while a true value is at hand. For exact systems the
// reduced form does not depend on this choice; the equations chosen as pivots are then, in order, every
// equation that is not a combination of those before it.
#include <cstdint>
#include <vector>

#include "matrix/uVelorin.h"

namespace velorin {

enum class TDruhReseni { Jedine, Zadne, Nekonecne };

struct TReseni {
    TDruhReseni Druh = TDruhReseni::Jedine;
    int32_t HodnostA = 0;          // rank of the coefficient part
    int32_t HodnostRozsirene = 0;  // rank of the whole system (solvable iff equal)
    TVelorin Partikularni;         // n x 1 with every free unknown 0; 0 x 0 when Zadne
    // n x k, k = n - HodnostA: column j sets the free unknown Volne[j] to 1 and the other free unknowns
    // to 0. Filled for Zadne too: it then spans the solutions of the system with a zero right-hand side.
    TVelorin Baze;
    std::vector<int32_t> Volne;    // free unknowns, 1-based, increasing
    // Zadne: the first equation (1-based) that contradicts those before it. The equations before it have a
    // solution, and none of their solutions satisfies this one: its left side is a combination of theirs,
    // its right side is not the same combination of their right sides. (In an inexact answer, whose pivots
    // follow the moduli, it is an equation that the pivot equations contradict.)
    int32_t Rozpor = 0;
    bool Nepresna = false;         // a value fell back to a real or had to be forced (or the source was marked)
};

// soustava is m x (n + 1), any m: n unknowns and the right-hand side in the last column; a matrix without
// columns raises ENeniSoustava. prubeh is called before every column step with the column (0 ... n - 1).
// Partikularni and Baze carry the answer's Nepresna; their names are empty. Each of the three below decides
// from `nastaveni` (by default every option off) and runs with the number unit's switch of it throughout.
TReseni ResitSoustavu(const TVelorin& soustava, const Prubeh& prubeh = {}, TPostup* postup = nullptr,
                      const TNastaveniVypoctu& nastaveni = {});

// n x k basis of {x : A x = 0} for an m x n matrix A, in the convention of TReseni::Baze (k = n - rank; the
// zero matrix, and a matrix without rows, give the identity). Marked Nepresna as the answer above.
TVelorin Jadro(const TVelorin& A, const Prubeh& prubeh = {}, TPostup* postup = nullptr,
               const TNastaveniVypoctu& nastaveni = {});

// The reduced row echelon form of A, every column reduced: the pivot rows first, then the zero rows, so it
// keeps A's shape. Marked Nepresna as the answers above; the name is empty.
TVelorin RedukovanyTvar(const TVelorin& A, const TNastaveniVypoctu& nastaveni = {});

} // namespace velorin
