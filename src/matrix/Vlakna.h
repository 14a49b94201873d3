#pragma once
// The threads that the row updates of one elimination step may share. The count comes from VELORIN_VLAKNA
// in the environment (1: every step on the calling thread), otherwise every core; a step is spread only
// when it has enough cells to pay for waking the threads.
#include <cstdint>
#include <functional>

namespace velorin {

int PocetVlaken();
// For tests and benchmarks: the count (at least 1) and the cells a step needs before it is spread (the
// default when negative).
void NastavPocetVlaken(int vlaken);
void NastavMezSoubehu(int64_t bunek);
// Whether a step of this many cell updates is spread.
bool StojiZaSoubeh(int64_t bunek);

// f(0) … f(n − 1) on the threads, each index once, in no particular order; f must not throw.
void ProKazdy(int32_t n, const std::function<void(int32_t)>& f);

} // namespace velorin
