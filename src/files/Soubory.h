#pragma once
// The two files of a matrix: the program's own binary file (".vl2"), which keeps every value exactly,
// and the semicolon-separated text file (".csv"). Both keep texts in Windows-1250.
//
// Every failure of reading throws Exception(ChybaCteniSouboru), every failure of writing
// Exception(ChybaZapisuSouboru). Saving never damages an existing file: it is replaced only by a
// complete new one, which keeps its permissions.
#include <exception>
#include <string>

#include "matrix/uVelorin.h"
#include "numbers/Exception.h"
#include "numbers/RozpocetVelkych.h"

namespace velorin {

inline constexpr const char* ChybaCteniSouboru = "Chyba při čtení souboru. Zřejmě špatný formát Velorin.";
inline constexpr const char* ChybaZapisuSouboru = "Nelze zapisovat do souboru";

// Run `cteni` (`zapis`), the reading (writing) of a file, so that whatever fails the user learns only the
// one message above. The only place where file failures are translated: the matrix files and the sheet
// export go through them. A read has one budget for all its big values. A reading refused because the
// matrix or a number it holds would not fit in memory says so with its own message: the file is not
// damaged, this computer is too small for it.
template <class F> auto PriCteni(F&& cteni) -> decltype(cteni())
{
    try {
        TRozpocetVelkych rozpocet;
        return cteni();
    } catch (const EOdmitnuti&) {
        throw;
    } catch (const std::exception&) {
        throw Exception(ChybaCteniSouboru);
    }
}
template <class F> void PriZapisu(F&& zapis)
{
    try {
        zapis();
    } catch (const std::exception&) {
        throw Exception(ChybaZapisuSouboru);
    }
}

// The matrix keeps its name; it is never a system and every fraction reduces (Zkracovat).
TVelorin NactiBinarni(const std::string& path);
void UlozBinarni(const TVelorin& M, const std::string& path);

// One line per row, cells separated by ";", read with the complex-number reader; the matrix gets
// the given name. A matrix too large for memory is refused before it is made.
TVelorin NactiText(const std::string& path, std::string name);

// Every cell in its decimal form, lines ended by CR LF.
void UlozText(const TVelorin& M, const std::string& path);
// The same, but a cell whose decimal form would not read back to its exact values is written in its exact
// form (fractions, as the grid writes them).
void UlozTextPresne(const TVelorin& M, const std::string& path);
// Whether the decimal form of every cell reads back to its exact values: then both ways write the same.
bool DesetinneZachova(const TVelorin& M);
// The two ways, as a window remembers the one chosen for its file.
enum class TZapisTextu { Desetinne, Presne };

} // namespace velorin
