#pragma once
// Polynomials over the Gaussian rationals as the spectrum tools keep them: c[0] + c[1]·x + … + c[n]·xⁿ, the
// cells' own exact values as coefficients (c[n] not zero, the zero polynomial empty). Everything here is
// exact: the callers hold the big form on (TBehSNastavenim) for as long as they work with them.
#include <string>
#include <string_view>
#include <vector>

#include "numbers/uKomplex.h"

namespace velorin {

using TPolynom = std::vector<TKomplexniZlomek>;

// The four operations on values, the operands left as they were.
TKomplexniZlomek Soucet(TKomplexniZlomek a, TKomplexniZlomek b);
TKomplexniZlomek Rozdil(TKomplexniZlomek a, TKomplexniZlomek b);
TKomplexniZlomek Soucin(TKomplexniZlomek a, TKomplexniZlomek b);
TKomplexniZlomek Podil(TKomplexniZlomek a, TKomplexniZlomek b);
TKomplexniZlomek Sdruzene(const TKomplexniZlomek& a);
bool Rovno(const TKomplexniZlomek& a, const TKomplexniZlomek& b);
// Both parts exactly whole, rational, Gaussian rational: no real part (the exact tools take no other).
bool JeRacionalni(const TKomplexniZlomek& a);

// Leading zero coefficients dropped.
void Orizni(TPolynom& p);
TPolynom SoucetPolynomu(const TPolynom& a, const TPolynom& b);
TPolynom SoucinPolynomu(const TPolynom& a, const TPolynom& b);
TPolynom NasobekPolynomu(const TPolynom& a, const TKomplexniZlomek& k);
// a = q·b + r with deg r < deg b (b not zero).
void VydelPolynom(const TPolynom& a, const TPolynom& b, TPolynom& q, TPolynom& r);
// The monic greatest common divisor (empty when both are zero).
TPolynom NsdPolynomu(TPolynom a, TPolynom b);
TPolynom Normovany(const TPolynom& p);
TKomplexniZlomek HodnotaPolynomu(const TPolynom& p, const TKomplexniZlomek& x);
// x − r.
TPolynom Linearni(const TKomplexniZlomek& r);
bool MaRacionalniKoeficienty(const TPolynom& p);

// The digits of k as superscripts ("²³") and as subscripts ("₁₂").
std::string HorniIndex(size_t k);
std::string DolniIndex(size_t k);

// As Czech textbooks write it, in the variable `x` ("λ"): "λ³ − 6λ² + 11λ − 6", coefficients as the grid
// writes values, a complex one in brackets; and its LaTeX twin ("\lambda^{3} - 6\lambda^{2} + …").
std::string TextPolynomu(const TPolynom& p, std::string_view x = "λ");
std::string LatexPolynomu(const TPolynom& p, std::string_view x = "\\lambda");

} // namespace velorin
