#pragma once
// A worked answer (algebra/Zprava.h) for the clipboard, for files and for its window: plain text, HTML
// (the window shows the same HTML, with links that open its matrices) or a LaTeX document, in the step
// log's manner (ExportPostupu.h): headings, paragraphs, matrices aligned, as tables or as pmatrix.
#include <string>

#include "algebra/Zprava.h"
#include "files/ExportPostupu.h"

namespace velorin {

// Links the window's HTML carries after each matrix part i (from 0): "otevrit:i" opens the matrix, and
// "postup:i", where the part has a log, shows the elimination that made it.
inline constexpr const char* OdkazOtevrit = "otevrit:";
inline constexpr const char* OdkazPostup = "postup:";

// `nadpis` heads the document ("Vlastní čísla a vektory – A"); `odkazy` adds the window's links (HTML only).
std::string ExportujZpravu(const TZprava& z, const std::string& nadpis, TFormatPostupu f, bool odkazy = false);

// Into a file in the format its name asks for (FormatSouboru), which takes the target's place only when
// complete; a failed write throws the write message.
void UlozZpravu(const TZprava& z, const std::string& nadpis, const std::string& path);

} // namespace velorin
