#pragma once
// Names of table rows in parameterized tests, made from a text that shows the row: letters and digits
// stay, signs become words, and the row number goes in front so that rows with equal texts stay apart.
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

inline std::string NazevRadku(size_t index, std::string_view text)
{
    std::string n = "R" + std::to_string(index);
    if (!text.empty())
        n += '_';
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            n += c;
        else if (c == '-')
            n += "Minus";
        else if (c == '+')
            n += "Plus";
        else if (c == '/')
            n += "Over";
        else if (c == ',')
            n += "Comma";
        else if (c == '.')
            n += "Dot";
        else if (n.back() != '_')
            n += '_';
    }
    if (n.back() == '_')
        n.pop_back();
    return n;
}
