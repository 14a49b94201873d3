#pragma once
// The reduced row echelon form of an exact matrix, the one form the subspaces are read from: its pivot
// columns choose a basis from the columns, its rows span the row space, its free columns give the null space.
#include <cstdint>
#include <vector>

#include "algebra/PresneCislo.h"

namespace velorin {

struct TRedukovanyTvar {
    TPresnaMatice R;               // pivot rows first, each pivot 1 and alone in its column; zero rows last
    std::vector<int32_t> Pivotni;  // the pivot column of each non-zero row
};

// `prubeh` is called with the column before each is cleared.
TRedukovanyTvar Redukuj(TPresnaMatice M, const Prubeh& prubeh = {});

// A basis of the null space of the matrix reduced (n × (n − rank)): each free unknown 1 in turn, the pivot
// unknowns read off R.
TPresnaMatice BazeJadra(const TRedukovanyTvar& t);

} // namespace velorin
