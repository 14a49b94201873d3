#pragma once
// The eigen tools that have a meaning over Z_p: the characteristic polynomial of a square matrix over Z_p
// and its roots there (its eigenvalues in the field), on FLINT's nmod_mat and nmod_poly.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "algebra/Zprava.h"
#include "matrix/uVelorin.h"

namespace velorin {

// det(x·I − A), its coefficients from x^0 to x^n (monic); ENelze(ZpravaJenCtvercova) for a matrix that is
// not square, ENelze for a cell that is not an element of Z_p.
std::vector<uint64_t> ZpCharakteristickyPolynom(const TVelorin& A, uint32_t p);
// The roots of f in Z_p, ascending, each with its multiplicity; none for the zero polynomial.
std::vector<std::pair<uint64_t, int32_t>> ZpKorenyPolynomu(const std::vector<uint64_t>& f, uint32_t p);
// "x³ + 6x + 2", the coefficients as cells of Z_p; "0" for the zero polynomial.
std::string ZpTextPolynomu(const std::vector<uint64_t>& f);
// The worked answer for A: the polynomial, and its roots in Z_p with their multiplicities (or that it has
// none there).
TZprava ZpVlastniCisla(const TVelorin& A, uint32_t p);

} // namespace velorin
