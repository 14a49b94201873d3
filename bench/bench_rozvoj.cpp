// What the expansion of a determinant costs: an 8 x 8 (the largest it takes) of whole numbers 0-9 beside the
// elimination's determinant of the same matrix, the same expansion keeping its whole tree and written out as
// a worked answer (with the count of its minors and of the answer's parts), and the adjugate of a regular
// 20 x 20 (det A · A⁻¹) beside the inverse alone.
#include <benchmark/benchmark.h>

#include <string>

#include "TabulkaPomeru.h"
#include "Vstupy.h"
#include "algebra/Doplnky.h"
#include "algebra/PopisRozvoje.h"
#include "algebra/Rozvoj.h"
#include "matrix/uVelorin.h"

using namespace velorin;
using namespace velorin::bench;

namespace {

const TVelorin& Osm()
{
    static const TVelorin A = NahodnaVelorin(8, 8, 3);
    return A;
}

void Rozvojem(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DeterminantRozvojem(Osm()));
}

void Eliminaci(benchmark::State& state)
{
    for (auto _ : state) {
        TKomplexniZlomek d;
        int32_t h = 0;
        DeterminantAHodnost(Osm(), d, h);
        benchmark::DoNotOptimize(d);
    }
}

void SPopisem(benchmark::State& state)
{
    size_t casti = 0;
    for (auto _ : state) {
        const TZprava z = ZpravaRozvoje(Osm());
        casti = z.Casti.size();
        benchmark::DoNotOptimize(z.Casti.data());
    }
    TPostupRozvoje p;
    DeterminantRozvojem(Osm(), &p);
    state.counters["minoru"] = static_cast<double>(p.Determinanty.size());
    state.counters["casti"] = static_cast<double>(casti);
}

void Adjungovanou(benchmark::State& state)
{
    const TVelorin A = NahodnaVelorin(20, 20, 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(Adjungovana(A).Prvky.data());
}

void Inverzi(benchmark::State& state)
{
    const TVelorin A = NahodnaVelorin(20, 20, 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(Inverzni(A).Prvky.data());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark((std::string("Determinant8x8/") + kNase).c_str(), Rozvojem)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Determinant8x8/Eliminace", Eliminaci)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("RozvojSPopisem8x8/") + kNase).c_str(), SPopisem)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RozvojSPopisem8x8/BezPopisu", Rozvojem)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Adjungovana20x20/") + kNase).c_str(), Adjungovanou)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Adjungovana20x20/Inverze", Inverzi)->Unit(benchmark::kMillisecond);
    return SpustSTabulkou(argc, argv);
}
