#pragma once
// The determinant by expansion, as an exam writes it: along a row or a column (the one with most zeros
// unless chosen), every minor expanded again down to 2 x 2, or a 3 x 3 by Sarrus's rule; the whole tree
// of minors with their signs is kept, so the working can be written out (PopisRozvoje.h).
//
// Arithmetic is the number unit's, under the settings snapshot: exact fractions, kept exact past the
// 64-bit fields when the snapshot says so. The expansion of an n x n costs about n! products, so above
// kNejvetsiRozvoj it is refused before any work, with a message that offers elimination.
#include <cstdint>
#include <vector>

#include "matrix/NastaveniVypoctu.h"
#include "matrix/uVelorin.h"

namespace velorin {

inline constexpr int32_t kNejvetsiRozvoj = 8;
inline constexpr const char* ZpravaRozvojVelky =
    "Rozvoj determinantu velorin n x n stojí řádově n! součinů, proto jej lze provést jen pro velorin nejvýše "
    "8 x 8. Determinant větší velorin vypočtěte eliminací.";
inline constexpr const char* ZpravaRozvojJenCtvercova = "Determinant lze vypočítat jen pro čtvercovou velorin n x n";

enum class TZpusobRozvoje {
    NejviceNul,  // along the row or column with most zeros (a row on a tie), at every level
    Radek,       // along the row Index at the top, then most zeros
    Sloupec,     // along the column Index at the top, then most zeros
    Sarrus,      // every 3 x 3 (the matrix or a minor) by Sarrus's rule, larger ones as NejviceNul
};

struct TVolbaRozvoje {
    TZpusobRozvoje Zpusob = TZpusobRozvoje::NejviceNul;
    int32_t Index = 0;  // Radek, Sloupec: from 0
};

// One term of an expansion: (−1)^(i+j) · a_ij · det M_ij, kept only for a_ij ≠ 0.
struct TClenRozvoje {
    int32_t Radek = 0, Sloupec = 0;  // of the cell, from 0, in the matrix expanded
    TKomplexniZlomek Prvek;
    bool Zaporny = false;            // i + j odd
    int32_t Minor = 0;               // the minor's place in TPostupRozvoje::Determinanty
    TKomplexniZlomek Hodnota;        // the term's value
};

// One determinant of the tree: the matrix and how its value was made.
struct TDeterminantRozvoje {
    enum TDruh { Prvek, Primo, Sarrus, PodleRadku, PodleSloupce } Druh = Prvek;  // Primo: 2 x 2, a·d − b·c
    TVelorin M;
    int32_t Rodic = -1;              // the determinant whose term this minor is (-1 for the source)
    int32_t Index = 0;               // PodleRadku, PodleSloupce: the line, from 0
    std::vector<TClenRozvoje> Cleny;
    // Primo: a·d and b·c; Sarrus: the three products along the diagonals, then the three along the others.
    std::vector<TKomplexniZlomek> Soucin;
    TKomplexniZlomek Hodnota;
};

// Every determinant computed, in the order of the working: the source first, each determinant before its
// minors, the minors of one expansion in the order of their terms, each followed by its own.
struct TPostupRozvoje {
    std::vector<TDeterminantRozvoje> Determinanty;
};

// The minor of A without row r and column s (from 0), unnamed.
TVelorin Minor(const TVelorin& A, int32_t r, int32_t s);

// det A of a square matrix of exact cells (OverPresnouVelorin), at most kNejvetsiRozvoj x kNejvetsiRozvoj
// (ENelze with ZpravaRozvojVelky, before any work); a chosen line outside A raises EMimoRozsah. prubeh is
// called before every determinant of the tree with the place (from 0) of the source's term it belongs to;
// with a postup the tree goes in it.
TKomplexniZlomek DeterminantRozvojem(const TVelorin& A, TPostupRozvoje* postup = nullptr, TVolbaRozvoje volba = {},
                                     const TNastaveniVypoctu& nastaveni = {}, const Prubeh& prubeh = {});

} // namespace velorin
