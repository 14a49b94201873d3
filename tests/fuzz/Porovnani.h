#pragma once
// What the fuzz targets compare: a value read back must be the value that was written.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "matrix/uVelorin.h"

namespace fuzz {

[[noreturn]] inline void Selhani(const char* co)
{
    std::fprintf(stderr, "invariant broken: %s\n", co);
    std::abort();
}

inline bool StejneBity(const velorin::TZlomek& a, const velorin::TZlomek& b)
{
    return a.Cela == b.Cela && a.Citatel == b.Citatel && a.Jmenovatel == b.Jmenovatel && a.Typ == b.Typ &&
           (a.Hodnota == b.Hodnota || (std::isnan(a.Hodnota) && std::isnan(b.Hodnota)));
}

// A decimal text keeps 15 significant digits and is read back with every one of them: within half a unit
// of the last, and the spacing of the reals where they get sparse.
inline bool Blizko(long double a, long double b)
{
    if (a == b || (std::isnan(a) && std::isnan(b)))
        return true;
    const long double d = std::fabs(a - b);
    return d <= 5.01e-15L * std::fmax(std::fabs(a), std::fabs(b)) + std::numeric_limits<long double>::denorm_min();
}

// Every exact value of `a` is in `b` as it was (reals aside): what the exact way of the text file promises.
inline void StejnePresne(const velorin::TVelorin& a, const velorin::TVelorin& b)
{
    if (a.PocetRadku != b.PocetRadku || a.PocetSloupcu != b.PocetSloupcu)
        Selhani("size changed");
    for (int r = 0; r < a.PocetRadku; ++r)
        for (int c = 0; c < a.PocetSloupcu; ++c)
            for (auto cast : {&velorin::TKomplexniZlomek::Re, &velorin::TKomplexniZlomek::Im}) {
                const velorin::TZlomek& x = a.Prvky[r][c].*cast;
                const velorin::TZlomek& y = b.Prvky[r][c].*cast;
                if (x.Typ == velorin::TypZlomku::Realny)
                    continue;
                if (y.Typ == velorin::TypZlomku::Realny || x.Cela != y.Cela || x.Citatel != y.Citatel
                    || x.Jmenovatel != y.Jmenovatel)
                    Selhani("an exact value changed");
            }
}

inline void StejneMatice(const velorin::TVelorin& a, const velorin::TVelorin& b, bool bitove)
{
    if (a.PocetRadku != b.PocetRadku || a.PocetSloupcu != b.PocetSloupcu)
        Selhani("size changed");
    if (a.Nazev != b.Nazev)
        Selhani("name changed");
    for (int r = 0; r < a.PocetRadku; ++r)
        for (int c = 0; c < a.PocetSloupcu; ++c) {
            const auto& x = a.Prvky[r][c];
            const auto& y = b.Prvky[r][c];
            const bool ok = bitove ? StejneBity(x.Re, y.Re) && StejneBity(x.Im, y.Im)
                                   : Blizko(x.Re.NaRealne(), y.Re.NaRealne()) &&
                                         Blizko(x.Im.NaRealne(), y.Im.NaRealne());
            if (!ok)
                Selhani(bitove ? "cell differs bit for bit" : "cell value differs");
        }
}

} // namespace fuzz
