#pragma once
// What one pasted cell holds: its shown text read as a typed cell reads it, or the typed number a
// spreadsheet gave it, whichever says more.
#include <cstddef>
#include <string>
#include <string_view>

#include "files/HtmlTabulka.h"
#include "matrix/Souradnice.h"
#include "numbers/uKomplex.h"

namespace velorin {

// The text without blanks (and no-break spaces) around it.
std::string_view OrezBunky(std::string_view t);

// The value of the block's cell `kde` as the paste takes it:
// - with a typed number: the number where the shown text is a rounding of it ("0,33" of 0,333333333333333,
//   "1E-07" of 1E-7), read with either decimal separator; the shown text where it reads otherwise (a
//   fraction "1/3", a text cell); the number where the text does not read ("50 %", "1 234,50");
// - a date (by its number format, or a text shaped as a date or a time) is refused, whatever its number;
// - without one: the shown text.
// `pracovni` is scratch memory the caller keeps from cell to cell. Throws Exception naming the cell.
TKomplexniZlomek HodnotaBunky(const TVlozenaBunka& b, TBunka kde, std::string& pracovni);

// Does the text read as one typed cell?
bool JeBunka(std::string_view text, std::string& pracovni);

// Is the shown decimal text `text` the number `cislo` rounded to the digits it shows? Both in any of the
// forms the paste reads ("-1,5", "0.25", "1,2E-07", "1e+05"); false where either is no decimal number.
bool JeZaokrouhlenim(std::string_view text, std::string_view cislo);

} // namespace velorin
