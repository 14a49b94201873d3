#pragma once
// The matrix equations A·X = B and X·A = B for any shapes, read off the reduced form of [A | B] (of
// [Aᵀ | Bᵀ] for X·A = B, which is its transpose): every solution, with parameters where A is singular, or
// the equation that admits none. Cells must be exact.
#include <cstdint>
#include <vector>

#include "algebra/Zprava.h"
#include "matrix/NastaveniVypoctu.h"
#include "matrix/Reseni.h"
#include "matrix/uVelorin.h"

namespace velorin {

inline constexpr const char* ZpravaRovniceZleva =
    "Pro rovnici A·X = B musí mít velorin A a B stejný počet řádků";
inline constexpr const char* ZpravaRovniceZprava =
    "Pro rovnici X·A = B musí mít velorin A a B stejný počet sloupců";

struct TReseniRovnice {
    TDruhReseni Druh = TDruhReseni::Jedine;
    int32_t HodnostA = 0;
    // One solution (every free unknown 0): n x p for A·X = B (A m x n, B m x p), p x m for X·A = B
    // (A m x n, B p x n); 0 x 0 when there is none.
    TVelorin Partikularni;
    // Nekonecne: the solutions are Partikularni + N·T for A·X = B, Partikularni + T·Nᵀ for X·A = B, with
    // N = Baze (the null space of A, resp. of Aᵀ, as Jadro gives it) and T any matrix of the right shape.
    TVelorin Baze;
    std::vector<int32_t> Volne;  // the free unknowns (rows of X, resp. columns), from 1
    // Zadne: the first column of B (row of B for X·A = B), from 1, whose system has no solution, and its
    // first equation that contradicts those before it (TReseni::Rozpor): a row of [A | B], resp. a column.
    int32_t RozporSloupec = 0;
    int32_t Rozpor = 0;
    TVelorin Redukovany;  // the reduced form of [A | B], resp. of [Aᵀ | Bᵀ]
    bool Nepresna = false;
};

// zleva: A·X = B, otherwise X·A = B; shapes that do not fit raise ENelze with the message above. prubeh is
// called before the system of every column of X (row for X·A = B) with its place, from 0.
TReseniRovnice ResitMaticovouRovnici(const TVelorin& A, const TVelorin& B, bool zleva,
                                     const TNastaveniVypoctu& nastaveni = {}, const Prubeh& prubeh = {});

// The working: the reduced form, then X, or X = X₀ + N·T with its free unknowns, or the contradiction.
TZprava ZpravaMaticoveRovnice(const TVelorin& A, const TVelorin& B, bool zleva,
                              const TNastaveniVypoctu& nastaveni = {}, const Prubeh& prubeh = {});

} // namespace velorin
