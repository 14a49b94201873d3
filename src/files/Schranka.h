#pragma once
// A block of cells as the clipboard carries it to and from spreadsheets, text editors and LaTeX.
//
// Writing: every cell as the grid shows it (NaText, so the whole-part setting and the imaginary symbol
// apply). Reading: whatever people paste (tab-separated rows as spreadsheets write them, the program's own
// semicolon rows, space-separated rows, a bracketed "[1 2; 3 4]", an HTML table); every cell goes through
// the reader of a typed cell. A cell that does not read, or rows of different lengths, throw Exception
// with a Czech message naming the place.
//
// What each flavour carries, by the kind of cell:
// - tab-separated text: the grid's text of every cell, nothing else (a spreadsheet decides by its own
//   locale and options what it makes of "0,5" or "1/2");
// - HTML: the grid's text, and for a cell whose imaginary part is zero its value as a typed number (sdval
//   with sdnum, x:num) in the general format, so that it arrives as a number whatever the locale and never
//   as a date: whole numbers, fractions, decimals and reals alike (a spreadsheet holds a double; the only
//   fraction format it takes from HTML shows "-2 1/2", which reads back as -1.5). A complex cell, and a
//   whole number of more than 15 digits, carry the text format instead: they arrive as text, unchanged;
// - LaTeX: the values typeset (Latex.h).
#include <string>
#include <string_view>

#include "files/Latex.h"
#include "matrix/uVelorin.h"
#include "numbers/Exception.h"

namespace velorin {

// The clipboard's LaTeX flavour: the freedesktop type of TeX and LaTeX sources.
inline constexpr char kMimeLatex[] = "text/x-tex";

inline constexpr const char* ChybaPrazdnehoTextu = "Vkládaný text neobsahuje žádná data.";
inline constexpr const char* ChybaBezTabulky = "Vkládaný text HTML neobsahuje tabulku.";

std::string MaticeNaTsv(const TVelorin& A);    // tab between cells, LF after each row
std::string MaticeNaHtml(const TVelorin& A);   // a whole HTML document: a <table>, one <td> per cell
std::string MaticeNaHtmlTabulku(const TVelorin& A);  // that <table> alone, for a document of its own
std::string HtmlEscapovany(std::string_view t);      // & < > " as entities

// What a paste changed on its way, for the status bar.
struct TZpravaVlozeni {
    size_t Prazdnych = 0;  // empty cells, made 0
    // "3 prázdné buňky vloženy jako 0"; empty when there is nothing to say.
    std::string Text() const;
};

// The matrix gets `name`; it is never a system. An empty cell reads as 0, as an empty typed cell does.
// What other programs write otherwise is read as they mean it: a decimal point as the comma (unless the
// cell has a comma too), "1E+5" as "1E5", a typographic minus, "-2 1/2" as -2.5 (a typed cell reads it as
// -1.5). An HTML cell with a typed value (sdval, x:num) is read as HodnotaBunky says: the value where the
// text shown is a rounding of it or does not read ("50%", "1,234.50"), a date refused.
// Blank lines around the block are no rows. In rows without tabs or semicolons a blank separates cells,
// unless every line reads as one cell ("2 1/2"): then the block is one column.
// The rows and cells are counted before anything is built: a block too large for memory is refused with
// the matrix's size message. `zprava`, where given, gets what the paste changed.
TVelorin MaticeZTextu(const std::string& text, std::string name, TZpravaVlozeni* zprava = nullptr);

} // namespace velorin
