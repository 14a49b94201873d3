#pragma once
// The operations of the table over Z_p: the run each has for inputs whose matrices are over a field Z_p
// (their Modul), and which run a command takes for its inputs. An operation without a run over Z_p has no
// meaning there (a real, a conjugate) and is disabled for such a matrix, never approximated.
#include <cstdint>
#include <vector>

#include "operace/Operace.h"

namespace velorin {

// Called once by the table as it is built: sets ProvedZp of the entries that have one.
void PridejProvedeniZp(std::vector<TOperace>& tabulka);

// The field of the inputs: 0 for the Gaussian rationals, p for Z_p; ENelze for matrices over two fields.
uint32_t TelesoVstupu(const TVstupyOperace& vstupy);
// The run for these inputs: ProvedZp over Z_p, the partial or the whole run otherwise. ENelze for matrices
// over two fields; an operation without a run over Z_p raises Exception (no partial result to offer).
const TProvedeni& ProvedeniPro(const TOperace& operace, const TVstupyOperace& vstupy, bool castecne);

} // namespace velorin
