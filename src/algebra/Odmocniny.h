#pragma once
// Square roots of non-negative rationals written as a textbook writes them: the square factor taken out,
// the root of a fraction with a whole number under it ("√6/2", "1/√3"), both as text and in LaTeX. The
// orthonormal basis, the QR form and the Cholesky factor are exact only so written.
#include <string>

#include <flint/fmpq.h>

namespace velorin {

struct TZapisOdmocniny {
    std::string Text;
    std::string Latex;
};

// √x (x ≥ 0).
TZapisOdmocniny Odmocnina(const fmpq_t x);
// 1/√x (x > 0) as √q/√p for x = p/q: "1/√3", "√2/√3".
TZapisOdmocniny PrevracenaOdmocnina(const fmpq_t x);
// x is the square of a rational, whose non-negative root goes into odmocnina.
bool JeCtverec(const fmpq_t x, fmpq_t odmocnina);

} // namespace velorin
