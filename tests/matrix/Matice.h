#pragma once
// A matrix written as the texts of its cells, row by row: the one way every test, core or window, builds one.
#include <string>
#include <vector>

#include "matrix/uVelorin.h"

namespace velorin::test {

using Texty = std::vector<std::vector<std::string>>;

// Every row must have the same number of cells.
inline TVelorin Matice(const Texty& radky, const std::string& nazev = "A")
{
    const int32_t sloupcu = radky.empty() ? 0 : static_cast<int32_t>(radky[0].size());
    TVelorin M = TVelorin::Create(static_cast<int32_t>(radky.size()), sloupcu, nazev);
    for (size_t r = 0; r < radky.size(); ++r)
        for (size_t c = 0; c < radky[r].size(); ++c)
            M.Prvky[r][c] = TKomplexniZlomek::CreateText(radky[r][c]);
    return M;
}

// The same, marked as a system of equations.
inline TVelorin Soustava(const Texty& radky, const std::string& nazev = "A")
{
    TVelorin M = Matice(radky, nazev);
    M.NastavSoustavu(true);
    return M;
}

} // namespace velorin::test
