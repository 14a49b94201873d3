#pragma once
// The entries of the decompositions and the subspaces, appended to the table of operations.
#include <vector>

#include "operace/Operace.h"

namespace velorin {

void PridejRozklady(std::vector<TOperace>& t);

} // namespace velorin
