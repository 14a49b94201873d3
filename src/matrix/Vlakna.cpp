// The row updates of a step on TBB's threads; see Vlakna.h. TBB rather than a fork and join of a fixed team:
// a step is done when its rows are, whichever threads took them, so on a busy machine a thread that the
// system has not scheduled holds nothing up.
#include "matrix/Vlakna.h"

#include <sched.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <memory>
#include <mutex>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "numbers/SkladBehu.h"

namespace velorin {

namespace {

// Below this many cell updates a step is over before the threads are awake (measured with bench_srovnani).
constexpr int64_t kMezSoubehu = 16384;

int ZProstredi()
{
    if (const char* v = std::getenv("VELORIN_VLAKNA")) {
        const long n = std::strtol(v, nullptr, 10);
        if (n >= 1)
            return static_cast<int>(std::min<long>(n, 1024));
    }
    cpu_set_t jadra;
    if (sched_getaffinity(0, sizeof jadra, &jadra) == 0)
        return std::max(1, CPU_COUNT(&jadra));
    return 1;
}

std::atomic<int> vlaken{0};
std::atomic<int64_t> mez{kMezSoubehu};

} // namespace

int PocetVlaken()
{
    int n = vlaken.load(std::memory_order_relaxed);
    if (n == 0) {
        n = ZProstredi();
        vlaken.store(n, std::memory_order_relaxed);
    }
    return n;
}

void NastavPocetVlaken(int n) { vlaken.store(std::max(1, n), std::memory_order_relaxed); }

void NastavMezSoubehu(int64_t bunek) { mez.store(bunek < 0 ? kMezSoubehu : bunek, std::memory_order_relaxed); }

bool StojiZaSoubeh(int64_t bunek) { return PocetVlaken() > 1 && bunek >= mez.load(std::memory_order_relaxed); }

void ProKazdy(int32_t n, const std::function<void(int32_t)>& f)
{
    // One arena per count, made again when the count changes (tests and benchmarks change it).
    static std::mutex zamek;
    static std::unique_ptr<tbb::task_arena> arena;
    tbb::task_arena* a;
    {
        std::lock_guard<std::mutex> z(zamek);
        if (!arena || arena->max_concurrency() != PocetVlaken())
            arena = std::make_unique<tbb::task_arena>(PocetVlaken());
        a = arena.get();
    }
    // The threads own no store: they work under the caller's, so the rows they make are recorded as its
    // (PametRadku.h), and a big value they touched would raise the thread error.
    vnitrni::TSklad* sklad = SkladVlakna();
    a->execute([&] {
        tbb::parallel_for(tbb::blocked_range<int32_t>(0, n), [&](const tbb::blocked_range<int32_t>& usek) {
            const TPujcenySklad pujceny(sklad);
            for (int32_t i = usek.begin(); i != usek.end(); ++i)
                f(i);
        });
    });
}

} // namespace velorin
