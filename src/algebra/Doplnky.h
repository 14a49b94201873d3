#pragma once
// The cofactors of a square matrix, its adjugate, and the inverse as adj(A) / det A with its working.
// The minors' determinants come from the elimination (exact, any size): of a regular matrix through its
// inverse, of one of rank n − 1 one by one, of a lower rank none (all are 0). The arithmetic is the number
// unit's under the settings snapshot. Cells must be exact (OverPresnouVelorin).
#include <string>

#include "algebra/Zprava.h"
#include "matrix/NastaveniVypoctu.h"
#include "matrix/uVelorin.h"

namespace velorin {

inline constexpr const char* ZpravaDoplnkyJenCtvercova =
    "Algebraické doplňky lze vypočítat jen pro čtvercovou velorin n x n";

struct TDoplnky {
    TVelorin Minory;       // det M_ij: the determinant of A without row i and column j
    TVelorin Doplnky;      // A_ij = (−1)^(i+j) · det M_ij
    TVelorin Adjungovana;  // the transpose of Doplnky
    TKomplexniZlomek Determinant;  // det A = a_11·A_11 + … + a_1n·A_1n
};

// prubeh is called before every step of the inverse, or before every minor with its row (from 0). A matrix without rows has no cofactors: refused like one that is not square.
TDoplnky SpoctiDoplnky(const TVelorin& A, const TNastaveniVypoctu& nastaveni = {}, const Prubeh& prubeh = {});

TVelorin AlgebraickeDoplnky(const TVelorin& A, const TNastaveniVypoctu& nastaveni = {}, const Prubeh& prubeh = {});
TVelorin Adjungovana(const TVelorin& A, const TNastaveniVypoctu& nastaveni = {}, const Prubeh& prubeh = {});

// The working: every cofactor from its minor, the cofactor matrix, the adjugate, det A expanded along the
// first row, and A⁻¹ = 1/det A · adj A as its last part, or why there is none.
TZprava ZpravaInverzePresAdjungovanou(const TVelorin& A, const TNastaveniVypoctu& nastaveni = {},
                                      const Prubeh& prubeh = {});

} // namespace velorin
