#pragma once
// The working of an elimination in words, as Czech textbooks write it: every step as a row operation
// ("ř₂ := ř₂ − 3/2·ř₁", "ř₁ ↔ ř₃", "ř₂ := ř₂ · 1/4"), a short reason for it, and what it does to the
// determinant of a square matrix. The notation is plain enough to be typed back: subscript digits, "−",
// "·", "↔", ":=". Multipliers are written as the grid writes cells (NaText: the whole-part setting and the
// imaginary symbol of the moment apply).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "matrix/Postup.h"

namespace velorin {

// The signs and names a notation is written with; Unicode text by default, other forms (LaTeX) give their own.
struct TZnacky {
    std::string Minus = "−";
    std::string Krat = "·";
    std::string Prohodit = " ↔ ";
    std::string Leva = "(";
    std::string Prava = ")";
    std::function<std::string(int32_t)> Radek;                     // default "ř₂"
    std::function<std::string(const TKomplexniZlomek&)> Cislo;     // a value; default its cell text
    std::function<std::string(const std::string&)> Slovo;          // words; default as they are
    // A quotient of two terms, each given whole with its sign; default "a / b", a divisor in parentheses
    // where its own fraction bar or sign would read as the quotient's.
    std::function<std::string(const std::string&, const std::string&)> Podil;
};

// A value as a factor: a negative or two-part number in parentheses ("(−2)", "(1+i2)"), as the steps write it.
std::string Cinitel(const TZnacky& z, const TKomplexniZlomek& k);

// "ř₂ := ř₂ − 3/2·ř₁"
std::string ZapisKroku(const TKrok& k, const TZnacky& z = {});

// Why step i of p is done, from the step and the steps before it: "nulujeme prvek pod pivotem",
// "prohazujeme, pivot je 0", "pivot na jedničku"...
std::string DuvodKroku(const TPostup& p, size_t i);

// The factor a step multiplies the determinant by: −1 for a swap, K for a scaling, 1/K for a division,
// 1 for adding a multiple, 0 for removing a row (it was zero, so is the determinant).
TKomplexniZlomek NasobekDeterminantu(const TKrok& k);
// "det · (−1)", "det · 1/4", "det se nemění", "det = 0"
std::string UcinekNaDeterminant(const TKrok& k, const TZnacky& z = {});

// The determinant of a square source read off its elimination: the steps multiplied it by Nasobek, so
// det A = (product of the result's diagonal) / Nasobek. A removed row makes it 0.
struct TDeterminantPostupu {
    TKomplexniZlomek SoucinDiagonaly;
    TKomplexniZlomek Nasobek;
    TKomplexniZlomek Determinant;
    bool NulovyRadek = false;  // a row became zero and was removed
};
// "det B = součin diagonály / součin činitelů úprav = 30 / (−4) = −15/2", for the matrix named `matice`.
std::string TextDeterminantu(const TDeterminantPostupu& d, const std::string& matice, const TZnacky& z = {});
// "det B", or "det" for a matrix without a name.
std::string NazevDeterminantu(const std::string& matice);
// Nothing when the source is not square; `vysledek` is the source after every step of p. For a source
// joined with the identity (the inverse), only its first n columns count.
std::optional<TDeterminantPostupu> DeterminantPostupu(int32_t n, const TVelorin& vysledek, const TPostup& p);

} // namespace velorin
