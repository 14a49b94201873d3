#pragma once
// The fields of one line of the semicolon text: what the text file reads and what a paste of its rows reads.
#include <string_view>

namespace velorin {

// Hands every field of `radek` to `pole`, exactly as it stands. The split stops at an empty field: the
// rest, which then starts with ";", is handed over as one field (and refused by the number reader).
// A trailing ";" adds nothing; an empty line has no field.
template <class F> void PoleStredniku(std::string_view radek, F&& pole)
{
    size_t p;
    while ((p = radek.find(';')) != std::string_view::npos && p >= 1) {
        pole(radek.substr(0, p));
        radek.remove_prefix(p + 1);
    }
    if (!radek.empty())
        pole(radek);
}

} // namespace velorin
