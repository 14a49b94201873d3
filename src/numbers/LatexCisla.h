#pragma once
// Values in LaTeX as mathematicians write them: an improper fraction as \frac{5}{3}, a mixed
// number (with the whole part written apart) as 1\tfrac{2}{3}, the decimal comma as {,}, an exponent as
// \cdot 10^{e}, the coefficient before the imaginary unit (-\frac{3}{2}-4i, \frac{9}{2}i, i alone for
// ±1). Each part starts from the text the grid writes for it, so the whole-part setting, the imaginary
// symbol and every digit the grid shows apply. Nothing ends with a newline: the text goes inside
// \[ … \] as it is.
#include <string>
#include <string_view>

#include "numbers/uKomplex.h"

namespace velorin {

// One value in math mode.
std::string CisloNaLatex(const TKomplexniZlomek& z);

// Text for text mode (\text{…}, a heading): the characters LaTeX reserves escaped, and the signs of the
// working that the input encoding does not take (subscripts, ᴴ, √, ‖, ⟨⟩, ∩, →, Δ, −, ·, R̃) written in LaTeX.
std::string LatexText(std::string_view s);

} // namespace velorin
