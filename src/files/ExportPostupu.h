#pragma once
// The working of an elimination for the clipboard and for files: each step in the textbook notation with
// its reason (and, for a square matrix, what it does to the determinant) followed by the matrix after it,
// as plain text, HTML or a LaTeX document (matrices as pmatrix, a system as an array with the bar before
// the last column, fractions as \frac). Texts in Czech.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "matrix/Postup.h"

namespace velorin {

enum class TFormatPostupu { Text, Html, Latex };

struct TZadaniExportu {
    std::string Nadpis;               // "Horní trojúhelníková velorin z A"
    // The rows of the step list to write, ascending: 0 is the source, i the matrix after step i.
    std::vector<size_t> Radky;
    // The order of the square source whose determinant the steps follow, 0 for none.
    int32_t Determinant = 0;
};

// The row list of the whole log: 0 .. p.size().
std::vector<size_t> CelyPostup(const TPostup& p);

// The steps replay on `zdroj` (for the inverse, the source joined with the identity).
std::string ExportujPostup(const TVelorin& zdroj, const TPostup& p, const TZadaniExportu& z, TFormatPostupu f);

// The format a file name asks for: .html/.htm HTML, .tex LaTeX, anything else plain text.
TFormatPostupu FormatSouboru(const std::string& path);
// The export into a file, which takes the target's place only when complete; a failed write throws the
// write message.
void UlozPostup(const TVelorin& zdroj, const TPostup& p, const TZadaniExportu& z, const std::string& path);

} // namespace velorin
