// What the log of an elimination costs: the identity form of a 200 x 201 system logged beside the same
// run without a log (the ratio is the cost of logging), and the memory the log of the identity form of a
// 1000 x 1001 system holds beside the memory of the matrix itself (the form runs once, some seconds).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "TabulkaPomeru.h"
#include "Vstupy.h"
#include "matrix/Postup.h"
#include "matrix/uVelorin.h"

using namespace velorin;
using namespace velorin::bench;

namespace {

constexpr const char* kVelky = "Postup1000x1001";
constexpr double kMiB = 1048576.0;


void SeZaznamem(benchmark::State& state)
{
    const TVelorin S = NahodnaVelorin(200, 201, 8);
    TPostup postup;
    for (auto _ : state) {
        postup.clear();
        benchmark::DoNotOptimize(JednotkovyTvar(S, {}, &postup).Prvky.data());
    }
    state.counters["kroku"] = static_cast<double>(postup.size());
}

void BezZaznamu(benchmark::State& state)
{
    const TVelorin S = NahodnaVelorin(200, 201, 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(JednotkovyTvar(S).Prvky.data());
}

struct TPametPostupu {
    double postup = 0;
    double matice = 0;
    size_t kroku = 0;
};
TPametPostupu pamet;

void PametPostupu(benchmark::State& state)
{
    const TVelorin S = NahodnaVelorin(1000, 1001, 8);
    for (auto _ : state) {
        TPostup postup;
        benchmark::DoNotOptimize(JednotkovyTvar(S, {}, &postup).Prvky.data());
        pamet = {static_cast<double>(postup.Pamet()), VelikostMatice(S), postup.size()};
    }
    state.counters["kroku"] = static_cast<double>(pamet.kroku);
    state.counters["postup_MiB"] = pamet.postup / kMiB;
    state.counters[kMatice] = pamet.matice / kMiB;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark((std::string("Jednotkovy200x201/") + kNase).c_str(), SeZaznamem)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Jednotkovy200x201/BezZaznamu", BezZaznamu)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kVelky, PametPostupu)->Unit(benchmark::kSecond)->Iterations(1);
    return SpustSTabulkou(argc, argv, [] {
        if (pamet.kroku > 0)
            std::printf("%s: the log of %zu steps holds %.1f MiB = %.2fx the matrix (%.1f MiB)\n", kVelky,
                        pamet.kroku, pamet.postup / kMiB, pamet.postup / pamet.matice, pamet.matice / kMiB);
    });
}
