// Text to integer the way the number texts need it: leading blanks, one sign, decimal digits.
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/uZlomky_Vnitrni.h"

namespace velorin::vnitrni {

int64_t NaCele(std::string_view text, int64_t min, int64_t max)
{
    const auto chyba = [&] { return Exception("'" + std::string(text) + "' is not a valid integer value"); };
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool zaporne = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        zaporne = text[i++] == '-';
    if (i == text.size())
        throw chyba();
    // Magnitudes in unsigned, so that the most negative value is read without overflow.
    const uint64_t mez = zaporne ? 0 - static_cast<uint64_t>(min) : static_cast<uint64_t>(max);
    uint64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9' || v > (mez - static_cast<uint64_t>(c - '0')) / 10)
            throw chyba();
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (zaporne)
        return v == 0 ? 0 : static_cast<int64_t>(0 - v); // two's complement: 0 - v is the negative value
    return static_cast<int64_t>(v);
}

} // namespace velorin::vnitrni
