#pragma once
// The lines and the fields of the semicolon text: what the text file reads and what a paste of its rows reads.
#include <string_view>

namespace velorin {

// Every line of the text to `radek`: a line ends with CR LF, LF or CR, the break not part of it, and a
// break at the very end adds no line. The breaks and ";" are the same bytes in the code page and in
// UTF-8, so the bytes of a file are split as they are.
template <class F> void Radky(std::string_view text, F&& radek)
{
    size_t i = 0;
    while (i < text.size()) {
        size_t konec = text.find_first_of("\r\n", i);
        if (konec == std::string_view::npos)
            konec = text.size();
        radek(text.substr(i, konec - i));
        i = konec + (text.compare(konec, 2, "\r\n") == 0 ? 2 : 1);
    }
}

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
