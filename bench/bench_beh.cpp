// What a run on a thread of its own costs beside the same run of the table on the caller's thread: the
// thread, the copy of the inputs and the hand-over of big values into the run's store and back.
#include <benchmark/benchmark.h>

#include <string>

#include "TabulkaPomeru.h"
#include "Vstupy.h"
#include "matrix/NastaveniVypoctu.h"
#include "matrix/PametRadku.h"
#include "operace/BehOperace.h"
#include "operace/Operace.h"

using namespace velorin;

namespace {

using bench::NahodnaVelorin;

const TNastaveniVypoctu kPresne{.PresneBezOmezeni = true};

void NaVlakne(benchmark::State& state, const char* id, const TVelorin& A, const TNastaveniVypoctu& n)
{
    const TBehSNastavenim sNastavenim(n);
    for (auto _ : state) {
        TBehOperace beh(Operace(id), false, {{A}}, n, false);
        benchmark::DoNotOptimize(beh.Vysledek().Matice.data());
    }
    UklidVelkychHodnot(true);
}

void Primo(benchmark::State& state, const char* id, const TVelorin& A, const TNastaveniVypoctu& n)
{
    const TBehSNastavenim sNastavenim(n);
    const TZruseni zruseni;
    for (auto _ : state)
        benchmark::DoNotOptimize(Operace(id).Proved({{A}}, n, {}, nullptr, zruseni).Matice.data());
    UklidVelkychHodnot(true);
}

// An exact inverse whose big values go into the run's store and its result back.
TVelorin VelkaInverze()
{
    const TBehSNastavenim sNastavenim(kPresne);
    return Inverzni(NahodnaVelorin(40, 40, 3), {}, nullptr, kPresne);
}

void Registruj(const std::string& pripad, const char* id, TVelorin A, const TNastaveniVypoctu& n,
               benchmark::TimeUnit jednotka)
{
    benchmark::RegisterBenchmark((pripad + "/" + bench::kNase).c_str(),
                                 [=](benchmark::State& s) { NaVlakne(s, id, A, n); })
        ->Unit(jednotka);
    benchmark::RegisterBenchmark((pripad + "/Primo").c_str(), [=](benchmark::State& s) { Primo(s, id, A, n); })
        ->Unit(jednotka);
}

} // namespace

int main(int argc, char** argv)
{
    Registruj("Opacna6x6", "Opacna", NahodnaVelorin(6, 6, 1), {}, benchmark::kMicrosecond);
    Registruj("Inverze6x6", "Inverzni", NahodnaVelorin(6, 6, 2), {}, benchmark::kMicrosecond);
    Registruj("Jednotkova100x101", "Jednotkova", NahodnaVelorin(100, 101, 4), {}, benchmark::kMillisecond);
    // The inverse of an exact inverse: every input cell a big value.
    Registruj("PresnaInverzeVelkych40x40", "Inverzni", VelkaInverze(), kPresne, benchmark::kMillisecond);
    return bench::SpustSTabulkou(argc, argv);
}
