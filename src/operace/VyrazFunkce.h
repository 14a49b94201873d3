#pragma once
// The functions an expression calls: every operation of the table, by its Id or one of its short names, and
// the determinant and the rank, which the table does not hold (the window shows them beside the grid).
#include <string_view>

#include "operace/Operace.h"

namespace velorin {

// The operation `jmeno` calls, letter case aside: the table's first, then det and hod/rank; nullptr for none.
const TOperace* FunkceVyrazu(std::string_view jmeno);

} // namespace velorin
