#pragma once
// The tools past elimination (the spectrum, expansions, decompositions, subspaces) answer exactly or not at
// all: a real cell (past the exact range, or typed with exact values off) would turn every answer into a
// guess, so they refuse it and name the cell.
#include <optional>

#include "matrix/NastaveniVypoctu.h"
#include "matrix/Souradnice.h"
#include "matrix/uVelorin.h"

namespace velorin {

// A real (TypZlomku::Realny) in either part: a value that is only an approximation.
bool JeNepresne(const TKomplexniZlomek& c);

// The first cell in row order whose real or imaginary part is a real (TypZlomku::Realny), if any.
std::optional<TBunka> PrvniNepresnaBunka(const TVelorin& A);

// Raises ENelze with a message naming that cell (rows and columns from 1).
void OverPresnouVelorin(const TVelorin& A);

// The settings such a tool computes with: the snapshot's, with values kept exact at any size (past the
// 64-bit fields a value would otherwise turn real, and a singular matrix could pass for a regular one).
inline TNastaveniVypoctu PresneVypocty(TNastaveniVypoctu n)
{
    n.PresneBezOmezeni = true;
    return n;
}
// The same for a tool that takes no other option of the snapshot (the spectrum).
inline constexpr TNastaveniVypoctu kPresneVypocty{.PresneBezOmezeni = true};

} // namespace velorin
