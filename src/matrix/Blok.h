#pragma once
// A block of cells copied out of a matrix, written into it or cleared in it, as the clipboard commands of
// a matrix window need them. Those that change the matrix check everything before they change anything.
#include "matrix/Souradnice.h"
#include "matrix/uVelorin.h"

namespace velorin {

// The cells of `oblast` as a matrix of their own: Vyrizni of the block, with its checks and message.
TVelorin VyrizniOblast(const TVelorin& M, const TOblast& oblast);

// Whether `blok` placed with its top-left cell at `kde` reaches past the matrix.
bool BlokPresahuje(const TVelorin& M, const TVelorin& blok, TBunka kde);
// The cells of M that `blok` placed at `kde` covers: the part of it inside the matrix (empty when none).
TOblast CastVMatici(const TVelorin& M, const TVelorin& blok, TBunka kde);

// Writes the cells of `blok` into M from `kde` on. With `rozsirit` the matrix first grows by zero rows and
// columns at its end until the whole block fits (a system grown out of its shape stops being one);
// without it the part of the block past the matrix is left out. Raises the size message of OverVelikost
// when the grown matrix would not fit, and EMimoRozsah when `kde` is before the matrix.
void VlozBlok(TVelorin& M, TVelorin blok, TBunka kde, bool rozsirit);

// Sets the cells of `oblast` (not empty, inside the matrix) to 0.
void VynulujBlok(TVelorin& M, const TOblast& oblast);

} // namespace velorin
