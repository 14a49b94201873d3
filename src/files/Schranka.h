#pragma once
// A block of cells as the clipboard carries it to and from spreadsheets, text editors and LaTeX.
//
// Writing: every cell as the grid shows it. Reading: whatever people paste (tab-separated rows as
// spreadsheets write them, the program's own semicolon rows, space-separated rows, a bracketed
// "[1 2; 3 4]", an HTML table); every cell goes through the reader of a typed cell. A cell that does not
// read, or rows of different lengths, throw Exception with a Czech message naming the place.
#include <string>

#include "matrix/uVelorin.h"
#include "numbers/Exception.h"

namespace velorin {

std::string MaticeNaTsv(const TVelorin& A);    // tab between cells, LF after each row
std::string MaticeNaHtml(const TVelorin& A);   // a <table>, one <td> per cell
std::string MaticeNaLatex(const TVelorin& A);  // pmatrix; a system as an array with | before the last column
TVelorin MaticeZTextu(const std::string& text, std::string name);

} // namespace velorin
