#pragma once
// A cell and a block of cells of a matrix, as every function inside the program takes them: row first,
// from 0. A block is half-open: rows Radek0 .. Radek1 - 1 and columns Sloupec0 .. Sloupec1 - 1, so its
// counts are differences, the loops over it run to `< Radek1`, and a block without rows or columns holds
// nothing. Only the fixed interfaces keep their own order (Vyrizni: first column, first row and the
// counts; the grid's handlers: grid column and row from 1) and convert where they are called.
#include <algorithm>
#include <cstdint>

namespace velorin {

struct TBunka {
    int32_t Radek = 0, Sloupec = 0;

    friend bool operator==(const TBunka&, const TBunka&) = default;
};

struct TOblast {
    int32_t Radek0 = 0, Sloupec0 = 0, Radek1 = 0, Sloupec1 = 0;

    friend bool operator==(const TOblast&, const TOblast&) = default;

    // The block of one cell, and the whole of a matrix of radku x sloupcu cells.
    static TOblast Bunka(TBunka b) { return {b.Radek, b.Sloupec, b.Radek + 1, b.Sloupec + 1}; }
    static TOblast Cela(int32_t radku, int32_t sloupcu) { return {0, 0, radku, sloupcu}; }

    int32_t Radku() const { return Radek1 - Radek0; }
    int32_t Sloupcu() const { return Sloupec1 - Sloupec0; }
    bool JePrazdna() const { return Radek1 <= Radek0 || Sloupec1 <= Sloupec0; }
    TBunka Prvni() const { return {Radek0, Sloupec0}; }
    bool Obsahuje(TBunka b) const
    {
        return b.Radek >= Radek0 && b.Radek < Radek1 && b.Sloupec >= Sloupec0 && b.Sloupec < Sloupec1;
    }
    // The cells this block and `jina` have both (empty when none).
    TOblast Prunik(const TOblast& jina) const
    {
        return {std::max(Radek0, jina.Radek0), std::max(Sloupec0, jina.Sloupec0), std::min(Radek1, jina.Radek1),
                std::min(Sloupec1, jina.Sloupec1)};
    }
};

} // namespace velorin
