#pragma once
// The inputs of the benchmarks, made from fixed seeds so that every run and every peer sees the same.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "matrix/uVelorin.h"

namespace velorin::bench {

// Whole entries 0..9, row by row.
inline std::vector<int> NahodnaCisla(int radku, int sloupcu, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> cislo(0, 9);
    std::vector<int> a(static_cast<size_t>(radku) * sloupcu);
    for (int& x : a)
        x = cislo(gen);
    return a;
}

inline TVelorin VelorinZCisel(const std::vector<int>& a, int radku, int sloupcu)
{
    TVelorin M = TVelorin::Create(radku, sloupcu, "");
    for (int r = 0; r < radku; ++r)
        for (int c = 0; c < sloupcu; ++c)
            M.Prvky[r][c] = TKomplexniZlomek::CreateInt(a[static_cast<size_t>(r) * sloupcu + c]);
    return M;
}

inline TVelorin NahodnaVelorin(int radku, int sloupcu, unsigned seed)
{
    return VelorinZCisel(NahodnaCisla(radku, sloupcu, seed), radku, sloupcu);
}

// An n x n matrix of fractions whole 0..999 + 0..999 / 1..1000, reduced: what the file benchmarks store.
inline TVelorin NahodneZlomky(int32_t n)
{
    std::mt19937_64 g(2024);
    std::uniform_int_distribution<int64_t> d(0, 999);
    TVelorin A = TVelorin::Create(n, n, "Náhodná");
    for (auto& radek : A.Prvky)
        for (auto& bunka : radek)
            bunka.Re = TZlomek::Create(true, d(g), d(g), d(g) + 1);
    return A;
}

// Bytes the matrix holds: its cells and row vectors as allocated.
inline double VelikostMatice(const TVelorin& M)
{
    double b = sizeof(TVelorin) + M.Prvky.capacity() * sizeof(TRadekVelorin);
    for (const TRadekVelorin& radek : M.Prvky)
        b += radek.capacity() * sizeof(TKomplexniZlomek);
    return b;
}

} // namespace velorin::bench
