#pragma once
// The distinct roots of a polynomial with Gaussian-rational coefficients, with their multiplicities: the
// rational and Gaussian-rational ones exact; for a rational polynomial the roots of an irreducible quadratic
// factor exact in ℚ(√d); the others as certified approximations (isolated by ball arithmetic, shown to 15
// significant digits).
#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algebra/AlgebraickeCislo.h"
#include "algebra/Polynom.h"

namespace velorin {

struct TKoren {
    enum TDruh { Presny, Kvadraticky, Priblizny } Druh = Presny;
    TKomplexniZlomek Hodnota;                 // Presny: the value; otherwise its 80-bit approximation
    std::complex<long double> Priblizne;      // the value as a complex long double (every kind)
    // Kvadraticky: the root a ± b·√d in ℚ(√d); Priblizny of a rational polynomial: the generator of
    // ℚ[x]/(Faktor), this root being the one Priblizne names.
    std::optional<TAlgebraickeCislo> Algebraicky;
    std::string Text, Latex;                  // "3", "1/2+1/2·√5", "≈ 1,32471795724475"
    TPolynom Faktor;                          // monic irreducible factor whose root it is
    int32_t Nasobnost = 0;
};

// p of degree ≥ 1; exact roots first (ordered by real, then imaginary part), then the quadratic ones, then
// the approximations, a factor's roots together.
std::vector<TKoren> KorenyPolynomu(const TPolynom& p);

// The divisors p/q (q > 0) of the rational-root test for a polynomial with rational coefficients made
// whole: p divides the constant term, q the leading one (at most `nejvic` of them; none for a zero constant).
std::vector<TKomplexniZlomek> KandidatiKorenu(const TPolynom& p, size_t nejvic = 64);

// "≈ 1,32471795724475", "≈ -0,662358978622373+i0,562279512062301": 15 significant digits, decimal comma.
std::string PribliznyText(std::complex<long double> z);

} // namespace velorin
