/*
 * Brings an exact matrix to reduced row echelon form by clearing each pivot column both above and
 * below its pivot, then builds a null space basis from that form. The basis relies on the pivots
 * being 1 and alone in their columns, so it takes a finished reduction, not a half-cleared matrix.
 */
#include "algebra/Redukce.h"

#include <utility>

namespace velorin {

TRedukovanyTvar Redukuj(TPresnaMatice M, const Prubeh& prubeh)
{
    TRedukovanyTvar t;
    int32_t radek = 0;
    for (int32_t s = 0; s < M.Sloupcu && radek < M.Radku; ++s) {
        if (prubeh)
            prubeh(s);
        int32_t p = radek;
        while (p < M.Radku && M(p, s).JeNula())
            ++p;
        // A column without a pivot leaves radek unchanged, so the next column looks for its pivot
        // in the same row.
        if (p == M.Radku)
            continue;
        if (p != radek)
            for (int32_t j = 0; j < M.Sloupcu; ++j)
                std::swap(M(p, j), M(radek, j));
        // Taken before the loop, whose first step overwrites the pivot with 1.
        const TPresneCislo prevracena = TPresneCislo(1) / M(radek, s);
        for (int32_t j = s; j < M.Sloupcu; ++j)
            if (!M(radek, j).JeNula())
                M(radek, j) = M(radek, j) * prevracena;
        for (int32_t r = 0; r < M.Radku; ++r) {
            if (r == radek || M(r, s).JeNula())
                continue;
            const TPresneCislo k = M(r, s);
            for (int32_t j = s; j < M.Sloupcu; ++j)
                if (!M(radek, j).JeNula())
                    M(r, j).OdectiSoucin(k, M(radek, j));
        }
        t.Pivotni.push_back(s);
        ++radek;
    }
    t.R = std::move(M);
    return t;
}

TPresnaMatice BazeJadra(const TRedukovanyTvar& t)
{
    const int32_t n = t.R.Sloupcu;
    std::vector<bool> pivotni(static_cast<size_t>(n), false);
    for (int32_t p : t.Pivotni)
        pivotni[static_cast<size_t>(p)] = true;
    TPresnaMatice N(n, n - static_cast<int32_t>(t.Pivotni.size()));
    int32_t k = 0;
    for (int32_t volna = 0; volna < n; ++volna) {
        if (pivotni[static_cast<size_t>(volna)])
            continue;
        N(volna, k) = TPresneCislo(1);
        // Row i of R says x_pivot = −R(i, volna)·x_volna when the other free unknowns are 0. For R
        // with rows (1, 2, 0) and (0, 0, 1) the free column 1 gives the vector (−2, 1, 0).
        for (size_t i = 0; i < t.Pivotni.size(); ++i)
            N(t.Pivotni[i], k) = -t.R(static_cast<int32_t>(i), volna);
        ++k;
    }
    return N;
}

} // namespace velorin
