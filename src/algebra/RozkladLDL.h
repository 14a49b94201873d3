#pragma once
// A = L·D·Lᴴ of a symmetric or Hermitian matrix, exact, by the symmetric elimination without row swaps;
// its definiteness by Sylvester's criterion on the leading minors (the products of D's first entries), or by
// the signs of D where the criterion says nothing; the Cholesky factor where one exists.
#include <optional>
#include <vector>

#include "algebra/Zprava.h"
#include "matrix/uVelorin.h"

namespace velorin {

enum class TDefinitnost { PozitivneDefinitni, NegativneDefinitni, PozitivneSemidefinitni, NegativneSemidefinitni,
                          Indefinitni };

struct TRozkladLDL {
    TVelorin L;  // n × n, lower, ones on the diagonal
    TVelorin D;  // n × n, diagonal, real
    std::vector<TKomplexniZlomek> HlavniMinory;  // Δ₁ … Δₙ
    TDefinitnost Definitnost = TDefinitnost::Indefinitni;
    // A = C·Cᴴ with C = L·√D, where every entry of D is the square of a rational (none negative).
    std::optional<TVelorin> Cholesky;
    TZprava Zprava;
};

// ENelze for a matrix that is not square, not Hermitian, has a real cell, or needs a row swap (a zero pivot
// with entries below it).
TRozkladLDL RozkladLDL(const TVelorin& A, const Prubeh& prubeh = {});

} // namespace velorin
