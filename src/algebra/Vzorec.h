#pragma once
// How the formulas of a worked answer are written: once as the grid's text ("det M₁ = (−1)^(1+2)·3·det M₂",
// numbers as the grid writes cells) and once in LaTeX's math mode ("\det M_{1} = (-1)^{1+2}\cdot 3\cdot…",
// numbers as the export writes cells), from one piece of code that takes the notation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/uKomplex.h"

namespace velorin {

struct TVzorec {
    bool Latex = false;

    std::string Cislo(const TKomplexniZlomek& k) const;
    // A value as a factor: a negative or two-part one in parentheses.
    std::string Cinitel(const TKomplexniZlomek& k) const;
    // Words inside a formula: as they are, or \text{…} escaped.
    std::string Slova(std::string_view t) const;
    // A matrix's own name: as it is, or \text{…} escaped.
    std::string Jmeno(std::string_view jmeno) const;
    // "M₃", "M_{3}"; "A₁,₂", "A_{1,2}" (the numbers as given; a name already in the notation).
    std::string Index(std::string_view jmeno, int32_t i) const;
    std::string Index(std::string_view jmeno, int32_t i, int32_t j) const;
    std::string Det(const std::string& matice) const;  // "det A", "\det A"
    std::string Znamenko(int32_t r, int32_t s) const;  // "(−1)^(1+2)", "(-1)^{1+2}" (from 1)
    std::string Inverzni(const std::string& matice) const;  // "A⁻¹", "A^{-1}"
    std::string Transponovana(const std::string& matice) const;  // "Aᵀ", "A^{T}"
    const char* Krat() const { return Latex ? "\\cdot " : "·"; }
    const char* Minus() const { return Latex ? " - " : " − "; }
    const char* Tri() const { return Latex ? " \\dots " : " … "; }

    // Lines of a paragraph: joined by '\n', or each in $…$ and joined by LaTeX's line break.
    std::string Radky(const std::vector<std::string>& radky) const;
};

inline constexpr TVzorec kText{false};
inline constexpr TVzorec kLatex{true};

} // namespace velorin
