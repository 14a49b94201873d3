#pragma once
// The working of an elimination for the clipboard and for files: each step in the textbook notation with
// its reason (and, for a square matrix, what it does to the determinant) followed by the matrix after it,
// as plain text, HTML or a LaTeX document (matrices as pmatrix, a system and [A | I] as an array with the
// bar before the right-hand side, values as Latex.h writes them). Texts in Czech. The steps the working
// hides (Postup.h) are left out and the others numbered as the working numbers them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "matrix/Postup.h"

namespace velorin {

enum class TFormatPostupu { Text, Html, Latex };

struct TZadaniExportu {
    std::string Nadpis;               // "Horní trojúhelníková velorin z A"
    // The rows of the working to write, ascending: 0 is the source, r the visible step r and the matrix
    // after it.
    std::vector<size_t> Radky;
    // The order of the square source whose determinant the steps follow, 0 for none.
    int32_t Determinant = 0;
    std::string Matice;  // the source's name, for "det B"
    // Columns before a bar that the matrices' own mark does not give: for [A | I] the order of A. A
    // system's bar comes with its mark.
    int32_t PredCarou = 0;
};

// A matrix as plain text: each row on a line of its own, indented by two spaces, the columns aligned to the
// right, " | " after the first `predCarou` columns (0: none).
std::string ZarovnanaMatice(const TVelorin& M, int32_t predCarou);

// The row list of the whole working: 0 .. p.PocetViditelnych().
std::vector<size_t> CelyPostup(const TPostup& p);

// The steps replay on `zdroj` (for the inverse, the source joined with the identity).
std::string ExportujPostup(const TVelorin& zdroj, const TPostup& p, const TZadaniExportu& z, TFormatPostupu f);

// The format a file name asks for: .html/.htm HTML, .tex LaTeX, anything else plain text.
TFormatPostupu FormatSouboru(const std::string& path);
// The export into a file, which takes the target's place only when complete; a failed write throws the
// write message.
void UlozPostup(const TVelorin& zdroj, const TPostup& p, const TZadaniExportu& z, const std::string& path);

} // namespace velorin
