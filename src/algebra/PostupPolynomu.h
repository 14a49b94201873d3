#pragma once
// The working of det(λI − A) as a student writes it: the rule of Sarrus for 3 × 3, the expansion along the
// row or column with the most zeros up to 5 × 5, Berkowitz's recurrence over the leading submatrices above;
// and the rational-root test with the factorisation that follows from it.
#include <string>
#include <vector>

#include "algebra/Koreny.h"
#include "algebra/Polynom.h"
#include "algebra/Zprava.h"
#include "matrix/uVelorin.h"

namespace velorin {

// The parts of the working of det(λI − A) appended to z (A square and exact), ending with p(λ).
void PostupDeterminantu(const TVelorin& A, TZprava& z, const Prubeh& prubeh = {});
// The candidates of the rational-root test with those that are roots, for a rational p; for Gaussian
// rational coefficients, how the exact roots were found.
void PostupKorenu(const TPolynom& p, TZprava& z);
// "(λ − 1)(λ − 2)²(λ² − λ − 1)" from the roots, and its LaTeX: the linear factors of the exact roots, every
// other irreducible factor written once as a polynomial.
std::string TextRozkladu(const std::vector<TKoren>& koreny, bool latex = false);
// "p(λ) = λ³ − 6λ² + 11λ − 6 = (λ − 1)(λ − 2)(λ − 3)" (no factorisation where p has no root of ours), in
// the letter `jmeno`; its LaTeX into latex.
std::string RovnostPolynomu(std::string_view jmeno, const TPolynom& p, const std::vector<TKoren>& koreny,
                            std::string& latex);

} // namespace velorin
