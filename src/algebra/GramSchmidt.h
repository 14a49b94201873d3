#pragma once
// Orthogonality over ℚ(i) with the inner product ⟨x, y⟩ = yᴴ·x: the Gram–Schmidt process on the columns
// (exact, not normalised; the orthonormal basis and the QR form written with the roots of the norms), the
// orthogonal projection onto the column space, its orthogonal complement, and least squares.
#include <vector>

#include "algebra/Zprava.h"
#include "matrix/uVelorin.h"

namespace velorin {

struct TGramSchmidt {
    TVelorin V;  // m × r: the orthogonal columns v₁ … v_r (r = rank), the columns of dependent vectors left out
    TVelorin R;  // r × n: A = V·R, R in row echelon form with 1 at each kept column
    std::vector<int32_t> Vynechane;  // the columns of A (from 0) that depend on those before them
    TZprava Zprava;  // every vᵢ with its coefficients, V, the orthonormal basis, the QR form
};

// `prubeh` is called with the column before each. ENelze for a real cell.
TGramSchmidt GramSchmidt(const TVelorin& A, const Prubeh& prubeh = {});

// The orthogonal projection onto the column space of A (m × m): Σ vᵢ·vᵢᴴ / ⟨vᵢ, vᵢ⟩ over the orthogonal basis.
TVelorin Projekce(const TVelorin& A, const Prubeh& prubeh = {});
// A basis of the orthogonal complement of the column space, the null space of Aᴴ, as columns (m × (m − rank)).
// `prubeh` as for the process.
TVelorin OrtogonalniDoplnek(const TVelorin& A, const Prubeh& prubeh = {});
TZprava ZpravaProjekce(const TVelorin& A, const Prubeh& prubeh = {});
TZprava ZpravaDoplnku(const TVelorin& A, const Prubeh& prubeh = {});

struct TNejmensiCtverce {
    TVelorin X;        // n × 1: the solution of Aᴴ·A·x = Aᴴ·b
    TVelorin Reziduum;  // m × 1: b − A·x, orthogonal to the columns of A
    TKomplexniZlomek CtverecNormyRezidua;  // ‖b − A·x‖²
    TZprava Zprava;
};

// S = [A | b] (the last column the right-hand side); ENelze where A's columns are dependent (the normal
// equations would not fix one solution) or a cell is real. `prubeh`: the column of each elimination step.
TNejmensiCtverce NejmensiCtverce(const TVelorin& S, const Prubeh& prubeh = {});

} // namespace velorin
