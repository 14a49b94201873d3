#pragma once
// Cramer's rule for a square system: x_j = det A_j / det A, A_j being A with its j-th column replaced by
// the right-hand side. Every determinant comes from the elimination (exact, any size); cells must be exact.
#include <vector>

#include "algebra/Zprava.h"
#include "matrix/NastaveniVypoctu.h"
#include "matrix/uVelorin.h"

namespace velorin {

inline constexpr const char* ZpravaCramerTvar =
    "Cramerovo pravidlo lze použít jen pro soustavu n rovnic o n neznámých";
inline constexpr const char* ZpravaCramerSingularni =
    "Determinant soustavy je 0: soustava nemá jediné řešení, Cramerovo pravidlo nelze použít. Všechna "
    "řešení zobrazí Řešení soustavy.";

struct TCramer {
    TKomplexniZlomek Determinant;                  // det A
    std::vector<TVelorin> Matice;                  // A_1 … A_n
    std::vector<TKomplexniZlomek> Determinanty;    // det A_1 … det A_n; empty when det A = 0
    TVelorin Reseni;                               // n x 1; 0 x 0 when det A = 0
};

// S is n x (n + 1), n ≥ 1 (ENelze ZpravaCramerTvar otherwise). prubeh is called before every determinant.
TCramer SpoctiCramer(const TVelorin& S, const TNastaveniVypoctu& nastaveni = {}, const Prubeh& prubeh = {});

// The solution column; ENelze ZpravaCramerSingularni when det A = 0.
TVelorin Cramer(const TVelorin& S, const TNastaveniVypoctu& nastaveni = {}, const Prubeh& prubeh = {});

// The working: det A, every A_j with its determinant, every x_j; for det A = 0 why the rule does not apply,
// and the solution set in its place.
TZprava ZpravaCramera(const TVelorin& S, const TNastaveniVypoctu& nastaveni = {}, const Prubeh& prubeh = {});

} // namespace velorin
