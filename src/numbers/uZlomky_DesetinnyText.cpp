// The decimal text of an 80-bit real: at most 15 significant digits, fixed notation for decimal
// exponents from -3 to 15, scientific otherwise, always with the comma (whatever the locale says).
#include <charconv>
#include <cmath>
#include <string>

#include "numbers/uZlomky_Vnitrni.h"

namespace velorin::vnitrni {

std::string DesetinnyText(long double x)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";
    if (x == 0)
        return "0";
    // Correctly rounded to 15 digits: "-d.dddddddddddddde+XX".
    char buf[64];
    const auto konec = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
    const char* p = buf;
    const bool zaporne = *p == '-';
    if (zaporne)
        ++p;
    char cislice[16];
    int n = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            cislice[n++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), konec, exponent);
    while (n > 1 && cislice[n - 1] == '0')
        --n;

    std::string t;
    if (zaporne)
        t += '-';
    const int X = exponent + 1; // the value is 0.d1d2...dn * 10^X
    if (X >= -3 && X <= 15) {
        if (X >= 1) {
            for (int i = 0; i < X; ++i)
                t += i < n ? cislice[i] : '0';
            if (n > X) {
                t += DesetinnyOddelovac;
                t.append(cislice + X, static_cast<size_t>(n - X));
            }
        } else {
            t += '0';
            t += DesetinnyOddelovac;
            t.append(static_cast<size_t>(-X), '0');
            t.append(cislice, static_cast<size_t>(n));
        }
    } else {
        t += cislice[0];
        if (n > 1) {
            t += DesetinnyOddelovac;
            t.append(cislice + 1, static_cast<size_t>(n - 1));
        }
        t += 'E';
        t += std::to_string(X - 1);
    }
    return t;
}

} // namespace velorin::vnitrni
