#pragma once
// Arithmetic on matrices over Z_p (cells 0 ... p - 1, algebra/ZpTeleso.h), each result marked with
// Modul = p. The shapes are checked as by Secti, Odecti and Vynasob, with their exceptions; a cell that is
// not an element of Z_p raises ENelze.
#include <cstdint>

#include "matrix/uVelorin.h"

namespace velorin {

TVelorin ZpSecti(const TVelorin& A, const TVelorin& B, uint32_t p);
TVelorin ZpOdecti(const TVelorin& A, const TVelorin& B, uint32_t p);
// FLINT's nmod_mat product.
TVelorin ZpVynasob(const TVelorin& A, const TVelorin& B, uint32_t p);
TVelorin ZpVynasobK(const TVelorin& A, const TKomplexniZlomek& k, uint32_t p);
TVelorin ZpOpacna(const TVelorin& A, uint32_t p);
TVelorin ZpTransponovana(const TVelorin& A, uint32_t p);

} // namespace velorin
