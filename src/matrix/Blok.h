#pragma once
// A block of cells written into a matrix or cleared in it, as the clipboard commands of a matrix window
// need them. Both check everything before they change anything.
#include <cstdint>

#include "matrix/uVelorin.h"

namespace velorin {

// Whether `blok` placed with its top-left cell at (radek, sloupec) reaches past the matrix.
bool BlokPresahuje(const TVelorin& M, const TVelorin& blok, int32_t radek, int32_t sloupec);

// Writes the cells of `blok` into M from (radek, sloupec) on. With `rozsirit` the matrix first grows by
// zero rows and columns at its end until the whole block fits (a system grown out of its shape stops being
// one); without it the part of the block past the matrix is left out. Raises the size message of
// OverVelikost when the grown matrix would not fit, and EMimoRozsah when (radek, sloupec) is negative.
void VlozBlok(TVelorin& M, TVelorin blok, int32_t radek, int32_t sloupec, bool rozsirit);

// Sets the cells of rows r0..r1 and columns c0..c1 (both included, inside the matrix) to 0.
void VynulujBlok(TVelorin& M, int32_t r0, int32_t c0, int32_t r1, int32_t c1);

} // namespace velorin
