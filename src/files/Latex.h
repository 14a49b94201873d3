#pragma once
// Blocks of values as LaTeX matrices, every cell as CisloNaLatex writes it (numbers/LatexCisla.h, which this
// header brings in for the callers of both).
#include <cstdint>
#include <string>
#include <string_view>

#include "matrix/uVelorin.h"
#include "numbers/LatexCisla.h"

namespace velorin {

// pmatrix; an array with a bar after the first `predCarou` columns (0: none), and an array too for more
// than 10 columns, which pmatrix does not take without a setting of the document.
std::string MaticeNaLatex(const TVelorin& A, int32_t predCarou);
// The columns before a system's bar: all but its right-hand side; 0 (no bar) for another matrix.
int32_t SloupcuPredCarou(const TVelorin& A);
// The bar before a system's right-hand side.
std::string MaticeNaLatex(const TVelorin& A);

} // namespace velorin
