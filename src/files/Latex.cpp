// Blocks of values as LaTeX matrices.
#include "files/Latex.h"

namespace velorin {

std::string MaticeNaLatex(const TVelorin& A, int32_t predCarou)
{
    // A bar needs a column on both sides: zero, a negative count or one reaching the last column
    // gives none.
    const bool cara = predCarou > 0 && predCarou < A.PocetSloupcu;
    const bool pole = cara || A.PocetSloupcu > 10;
    std::string l;
    if (pole) {
        std::string sloupce(size_t(A.PocetSloupcu), 'c');
        // With 3 of 4 columns before the bar this gives "ccc|c".
        if (cara)
            sloupce.insert(size_t(predCarou), "|");
        // Unlike pmatrix, array draws no parentheses of its own; the \right) in the return must
        // pair with this \left(.
        l = "\\left(\\begin{array}{" + sloupce + "}\n";
    } else {
        l = "\\begin{pmatrix}\n";
    }
    for (size_t i = 0; i < A.Prvky.size(); ++i) {
        const auto& radek = A.Prvky[i];
        for (size_t j = 0; j < radek.size(); ++j) {
            if (j > 0)
                l += " & ";
            l += CisloNaLatex(radek[j]);
        }
        l += i + 1 < A.Prvky.size() ? " \\\\\n" : "\n";
    }
    return l + (pole ? "\\end{array}\\right)" : "\\end{pmatrix}");
}

// A system of a single column also gives 0, so no bar.
int32_t SloupcuPredCarou(const TVelorin& A) { return A.JeSoustava ? A.PocetSloupcu - 1 : 0; }

std::string MaticeNaLatex(const TVelorin& A) { return MaticeNaLatex(A, SloupcuPredCarou(A)); }

} // namespace velorin
