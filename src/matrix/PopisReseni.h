#pragma once
// The solution set of a system and the null space of a matrix in words and columns, as a textbook writes
// them: the classification with the two ranks, x = x₀ + t₁·v₁ + t₂·v₂, which free unknown is which
// parameter, and every vector as a column of cell texts. The window only lays these texts out.
//
// Cell texts are NaText, so they follow the imaginary symbol and the whole-part setting of the moment
// the description is made.
#include <cstdint>
#include <string>
#include <vector>

#include "matrix/Reseni.h"

namespace velorin {

// One column of the written solution: x₀ (no coefficient) or v₁ with the coefficient t₁.
struct TSloupecPopisu {
    std::string Nazev;       // "x₀", "v₁"
    std::string Koeficient;  // "", "t₁"
    std::vector<std::string> Hodnoty;
};

struct TPopisReseni {
    std::string Druh;       // "h(A) = 2, h(A|b) = 2: nekonečně mnoho řešení, 2 parametry"
    std::string Vzorec;     // "x = x₀ + t₁·v₁ + t₂·v₂"; empty when there is no solution
    std::string Parametry;  // "Volné neznámé: x₂ = t₁, x₄ = t₂"; empty without parameters
    std::vector<std::string> Nezname;    // "x₁" ... "xₙ"; empty when there is nothing to write out
    std::vector<TSloupecPopisu> Sloupce;  // x₀ first (when there is one), then v₁ ... v_k
};

// n ≥ 0 written with subscript digits: 12 -> "₁₂".
std::string DolniIndex(int32_t n);

// A system the command "Řešení soustavy" answers: one marked as a system, or of the shape of one
// (a column more than rows, as a matrix read from a file that cannot carry the mark).
bool JeSoustavou(const TVelorin& M);

// The matrix whose null space "Jádro" shows: the coefficient part of a matrix marked as a system (its
// window shows the last column as the right-hand side), any other matrix whole.
TVelorin MaticeJadra(const TVelorin& M);

TPopisReseni PopisReseni(const TReseni& reseni);

// The null space from the basis Jadro returns (n x k): the rank is n - k, and the free unknown of each
// column is its last non-zero row (the basis holds 1 there and nothing below it).
TPopisReseni PopisJadra(const TVelorin& baze);

} // namespace velorin
