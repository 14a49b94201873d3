#pragma once
// Blocks of cells for the clipboard tests: one of every kind a cell has, and the texts the grid shows.
#include <string>
#include <vector>

#include "matrix/uVelorin.h"

namespace velorin::test {

using Texty = std::vector<std::vector<std::string>>;

inline TKomplexniZlomek Cislo(const std::string& text) { return TKomplexniZlomek::CreateText(text); }

inline TKomplexniZlomek Realne(long double re, long double im = 0)
{
    return TKomplexniZlomek::CreateParts(TZlomek::CreateReal(re), im == 0 ? TZlomek::CreateInt(true, 0)
                                                                          : TZlomek::CreateReal(im));
}

inline TVelorin Blok(const std::vector<TRadekVelorin>& radky, const std::string& nazev = "A")
{
    TVelorin M = TVelorin::Create(static_cast<int32_t>(radky.size()),
                                  radky.empty() ? 0 : static_cast<int32_t>(radky[0].size()), nazev);
    M.Prvky = radky;
    return M;
}

// 5 × 5: whole numbers, fractions with and without a whole part, complex values, decimals and reals,
// both signs, in every row and column.
inline TVelorin KazdyDruh()
{
    return Blok({
        {Cislo("5"), Cislo("-7"), Cislo("1/2"), Cislo("-2-1/2"), Cislo("3+i2")},
        {Cislo("0"), Cislo("2+1/3"), Cislo("-i"), Cislo("0,25"), Realne(1.0L / 3)},
        {Cislo("-1/7"), Cislo("i(2+1/2)"), Cislo("-1,5"), Realne(-2.0L / 3), Cislo("1234567")},
        {Cislo("1/2-i1/3"), Cislo("-0,125"), Cislo("12/5"), Realne(1e-5L), Cislo("-3-i")},
        {Realne(123456789012345678.0L), Cislo("99/100"), Cislo("-i4"), Cislo("10"), Cislo("-5+1/8")},
    });
}

inline Texty TextyMrizky(const TVelorin& M)
{
    Texty t;
    for (const auto& radek : M.Prvky) {
        t.emplace_back();
        for (const auto& bunka : radek)
            t.back().push_back(bunka.NaText());
    }
    return t;
}

} // namespace velorin::test
