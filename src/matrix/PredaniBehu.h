#pragma once
// A matrix and a log handed to a computation on a worker thread and back (numbers/SkladBehu.h): their big
// values move to the run's store or from it, and their rows are recorded as that store's, so that a
// clean-up on the other thread leaves them alone while the worker writes them. Called on the window's
// thread before the worker starts (the inputs: Prevezmi…) and after it was joined (the results: Vrat…). A
// value held in several rows is copied once per row. On an exception (a stale handle, memory) the matrix or
// log may be left half handed over: it is to be thrown away.
#include "matrix/Postup.h"
#include "matrix/uVelorin.h"
#include "numbers/SkladBehu.h"

namespace velorin {

void PrevezmiVelorin(TSkladBehu& do_, TVelorin& M);
void VratVelorin(TSkladBehu& z, TVelorin& M);
void PrevezmiPostup(TSkladBehu& do_, TPostup& p);
void VratPostup(TSkladBehu& z, TPostup& p);

} // namespace velorin
