#pragma once
// Values whose texts are longer than a field can show: a cell shows the beginning of the text and "…", a
// field or a tool tip that would show it whole says how many digits the number has instead, and the cell
// editor takes a text whole up to the length it stays quick with. Nothing that shows a text cuts the value:
// the text itself is made once and kept whole.
#include <cstddef>
#include <string>

#include <QString>

namespace velorin::gui {

// Characters a field or a tool tip shows whole.
inline constexpr size_t kNejdelsiZobrazeny = 1000;
// Characters the cell editor takes (beyond them a keystroke takes a noticeable time); a longer text opens
// read-only.
inline constexpr size_t kNejdelsiUpravitelny = 1'000'000;

// The text as a cell shows it: whole up to `nejvic` characters, else its beginning and "…".
QString ZobrazenyText(const std::string& text, size_t nejvic = kNejdelsiZobrazeny);
// "číslo o 100 000 číslicích".
QString ShrnutiCisla(const std::string& text);
// The text whole, or its summary past kNejdelsiZobrazeny characters: for fields and tool tips.
QString CeleNeboShrnuti(const std::string& text);

} // namespace velorin::gui
