#pragma once
// Subspaces of ℚ(i)ᵐ given by spanning columns: the bases of the column, row and null space read off the
// reduced form, the sum and the intersection of two subspaces (Zassenhaus), coordinates in a basis and the
// change of basis. Every answer exact; ENelze for a real cell. `prubeh` is called with the column before each
// column of an elimination is cleared (the cancellation's check).
#include <cstdint>
#include <vector>

#include "algebra/Zprava.h"
#include "matrix/uVelorin.h"

namespace velorin {

struct TBazeSloupcu {
    TVelorin B;                    // the pivot columns of A, as they are in A
    std::vector<int32_t> Sloupce;  // their places in A (from 0)
};
TBazeSloupcu BazeSloupcu(const TVelorin& A, const Prubeh& prubeh = {});
// The non-zero rows of the reduced form (rank × n).
TVelorin BazeRadku(const TVelorin& A, const Prubeh& prubeh = {});
// n × (n − rank).
TVelorin BazeJadra(const TVelorin& A, const Prubeh& prubeh = {});
// The three bases with the rank and the dimensions.
TZprava ZpravaBazi(const TVelorin& A, const Prubeh& prubeh = {});

// U and V: spanning columns of one height (ENelze otherwise). A basis as columns; m × 0 for {o}.
TVelorin Soucet(const TVelorin& U, const TVelorin& V, const Prubeh& prubeh = {});
TVelorin Prunik(const TVelorin& U, const TVelorin& V, const Prubeh& prubeh = {});
// Both with the dimensions and dim(U + V) + dim(U ∩ V) = dim U + dim V.
TZprava ZpravaSouctuAPruniku(const TVelorin& U, const TVelorin& V, const Prubeh& prubeh = {});

// The coordinates of each column of X in the basis of B's columns: B·C = X. ENelze where B's columns are
// dependent or a column of X lies outside their span.
TVelorin Souradnice(const TVelorin& B, const TVelorin& X, const Prubeh& prubeh = {});
TZprava ZpravaSouradnic(const TVelorin& B, const TVelorin& X, const Prubeh& prubeh = {});

// T with B1 = B2·T, for two bases (as columns) of one subspace: [x]_B2 = T·[x]_B1. ENelze where either set is
// dependent or they span different subspaces.
TVelorin MaticePrechodu(const TVelorin& B1, const TVelorin& B2, const Prubeh& prubeh = {});
TZprava ZpravaPrechodu(const TVelorin& B1, const TVelorin& B2, const Prubeh& prubeh = {});

} // namespace velorin
