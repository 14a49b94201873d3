// How close the estimate before a long run comes to the run itself: each case runs once and reports its
// estimate beside what it took (time, peak memory) and the ratio of the two, for the paths the estimate
// prices apart: big values on the cells (the exact logged runs), fixed-size cells (real and complex) and
// FLINT's routines. A ratio far from 1 means the constants in src/matrix/OdhadVypoctu.cpp need measuring anew.
// Run each case in a process of its own (--benchmark_filter=PresnaInverzeSPostupem/60): the estimate is of a
// first run, and in one process a run with big values after another takes the memory that one freed and is
// several times faster (the peak then hardly grows either).
#include <benchmark/benchmark.h>

#include <chrono>

#include "Pamet.h"
#include "Vstupy.h"
#include "matrix/OdhadVypoctu.h"
#include "matrix/PametRadku.h"
#include "matrix/Postup.h"
#include "matrix/uVelorin.h"

using namespace velorin;
using namespace velorin::bench;

namespace {

TVelorin Komplexni(int n)
{
    TVelorin M = NahodnaVelorin(n, n, 7);
    const TVelorin Im = NahodnaVelorin(n, n, 8);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            M.Prvky[r][c] = TKomplexniZlomek::CreateParts(M.Prvky[r][c].Re, Im.Prvky[r][c].Re);
    return M;
}

void Porovnej(benchmark::State& state, const TVelorin& A, TDruhVypoctu druh, bool sPostupem, bool presne)
{
    TNastaveniVypoctu n;
    n.PresneBezOmezeni = presne;
    const TOdhadVypoctu odhad = OdhadVypoctu(A, druh, sPostupem, n);
    double sekund = 0, mib = 0;
    for (auto _ : state) {
        UklidVelkychHodnot(true);
        const long pred = NulujSpicku();
        const auto zacatek = std::chrono::steady_clock::now();
        {
            TPostup postup;
            TPostup* p = sPostupem ? &postup : nullptr;
            if (druh == TDruhVypoctu::Inverzni)
                benchmark::DoNotOptimize(Inverzni(A, {}, p, n).Prvky.data());
            else
                benchmark::DoNotOptimize(DolniTrojuhelnikova(HorniTrojuhelnikova(A, true, false, false, {}, p, n), false,
                                                             false, false, {}, p, n).Prvky.data());
        }
        sekund = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
        mib = static_cast<double>(SpickaKb() - pred) / 1024;
    }
    UklidVelkychHodnot(true);
    state.counters["odhad_s"] = odhad.Sekund;
    state.counters["pomer_casu"] = sekund / odhad.Sekund;
    state.counters["odhad_MiB"] = odhad.Bajtu / 1048576;
    state.counters["spicka_MiB"] = mib;
}

void PresnaInverzeSPostupem(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Porovnej(state, NahodnaVelorin(n, n, 5), TDruhVypoctu::Inverzni, true, true);
}
void PresnyJednotkovySPostupem(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Porovnej(state, NahodnaVelorin(n, n + 1, 5), TDruhVypoctu::Jednotkova, true, true);
}
void PresnaKomplexniInverze(benchmark::State& state)
{
    Porovnej(state, Komplexni(static_cast<int>(state.range(0))), TDruhVypoctu::Inverzni, false, true);
}
void InverzeFlint(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Porovnej(state, NahodnaVelorin(n, n, 5), TDruhVypoctu::Inverzni, false, true);
}
void Inverze(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Porovnej(state, NahodnaVelorin(n, n, 5), TDruhVypoctu::Inverzni, false, false);
}
void KomplexniInverze(benchmark::State& state)
{
    Porovnej(state, Komplexni(static_cast<int>(state.range(0))), TDruhVypoctu::Inverzni, false, false);
}

} // namespace

BENCHMARK(PresnaInverzeSPostupem)->Arg(30)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PresnyJednotkovySPostupem)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PresnaKomplexniInverze)->Arg(25)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(InverzeFlint)->Arg(150)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Inverze)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(KomplexniInverze)->Arg(250)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
