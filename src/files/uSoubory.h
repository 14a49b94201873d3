#pragma once
// The two files of a matrix: the program's own binary file (".vl2"), which keeps every value exactly,
// and the semicolon-separated text file (".csv"). Both keep texts in Windows-1250.
//
// Every failure of reading throws Exception(ChybaCteniSouboru), every failure of writing
// Exception(ChybaZapisuSouboru). Saving never damages an existing file: it is replaced only by a
// complete new one, which keeps its permissions.
#include <string>

#include "matrix/uVelorin.h"

namespace velorin {

inline constexpr const char* ChybaCteniSouboru = "Chyba při čtení souboru. Zřejmě špatný formát Velorin.";
inline constexpr const char* ChybaZapisuSouboru = "Nelze zapisovat do souboru";

// The matrix keeps its name; it is never a system and every fraction reduces (Zkracovat).
TVelorin NactiBinarni(const std::string& path);
void UlozBinarni(const TVelorin& M, const std::string& path);

// One line per row, cells separated by ";", read with the complex-number reader; the matrix gets
// the given name.
TVelorin NactiText(const std::string& path, std::string name);
// Every cell in its decimal form, lines ended by CR LF.
void UlozText(const TVelorin& M, const std::string& path);

} // namespace velorin
