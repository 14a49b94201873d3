#pragma once
// The upper form together with the rank it leads to, for the rank and determinant of a matrix.
#include <cstdint>
#include <functional>

#include "matrix/uVelorin.h"

namespace velorin {

// Runs HorniTrojuhelnikova(A, false, false, false) and hands its result U to horni; then goes on with the
// same steps past the column limit, over every column, and returns the number of rows that stay: the rank.
// Raises what the steps raise (EGaussNelze for the upper form itself). Given a log, both parts append
// their steps to it. The steps decide from `nastaveni`; the caller holds the number unit's switch at it.
int32_t HorniTvarAHodnost(const TVelorin& A, const std::function<void(TVelorin& U)>& horni, TPostup* postup,
                          const TNastaveniVypoctu& nastaveni);

} // namespace velorin
