#pragma once
// P·A = L·U of any shape, exact: the elimination that takes in each column the first row with a non-zero
// entry as its pivot, its multipliers kept below the diagonal of L and its row swaps in P.
#include <memory>

#include "algebra/Zprava.h"
#include "matrix/Postup.h"
#include "matrix/uVelorin.h"

namespace velorin {

struct TRozkladLU {
    TVelorin P;  // m × m permutation
    TVelorin L;  // m × m, lower, ones on the diagonal
    TVelorin U;  // m × n, row echelon form
    // The swaps and row steps as a log that replays on A to U (the step window shows it beside U).
    std::shared_ptr<const TPostup> Postup;
    TZprava Zprava;  // every swap and row step, then the factors
};

// `prubeh` is called with the column before each is cleared. ENelze for a real cell.
TRozkladLU RozkladLU(const TVelorin& A, const Prubeh& prubeh = {});

} // namespace velorin
