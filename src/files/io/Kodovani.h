#pragma once
// Files keep their texts in the Central European single-byte code page (Windows-1250);
// in memory every text is UTF-8. These two conversions are the only crossing between them.
#include <string>
#include <string_view>

namespace velorin {

// A character the code page cannot hold (or a byte sequence that is not UTF-8) becomes "?".
std::string Utf8NaCp1250(std::string_view text);
// A byte the code page leaves undefined becomes "?".
std::string Cp1250NaUtf8(std::string_view bytes);

} // namespace velorin
