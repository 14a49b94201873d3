// Solving a 100 x 101 random system (digits 0..9, fixed seed) against its identity form (the upper form with
// ones on the diagonal, then the lower form) in the same run. At the end the ratio of the median CPU times
// of the two is printed: the whole solution set should cost at most 1.2 times the identity form.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "matrix/Reseni.h"

using namespace velorin;

namespace {

constexpr int kNeznamych = 100;

const TVelorin& Soustava()
{
    static const TVelorin S = [] {
        std::mt19937 gen(16);
        std::uniform_int_distribution<int> cislo(0, 9);
        TVelorin M = TVelorin::Create(kNeznamych, kNeznamych + 1, "");
        for (TRadekVelorin& radek : M.Prvky)
            for (TKomplexniZlomek& cell : radek)
                cell = TKomplexniZlomek::CreateInt(cislo(gen));
        M.NastavSoustavu(true);
        return M;
    }();
    return S;
}

void ReseniSoustavy(benchmark::State& state)
{
    TReseni v;
    for (auto _ : state) {
        v = ResitSoustavu(Soustava());
        benchmark::DoNotOptimize(v.Partikularni.Prvky.data());
    }
    state.counters["hodnost"] = v.HodnostA;
    state.counters["nepresna"] = v.Nepresna;
}
BENCHMARK(ReseniSoustavy)->Unit(benchmark::kMillisecond);

void JednotkovyTvar(benchmark::State& state)
{
    TVelorin R;
    for (auto _ : state) {
        R = DolniTrojuhelnikova(HorniTrojuhelnikova(Soustava(), true, false, false), true, false, false);
        benchmark::DoNotOptimize(R.Prvky.data());
    }
    state.counters["radku"] = R.PocetRadku;
    state.counters["nepresna"] = R.Nepresna;
}
BENCHMARK(JednotkovyTvar)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps the CPU time per iteration of every run by benchmark, and the median of the
// repetitions where the library computed one (it is the only figure left with aggregates only).
class Zaznam : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration)
                casy[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            else if (run.aggregate_name == "median")
                mediany[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Median(const std::string& nazev)
    {
        if (mediany.count(nazev))
            return mediany[nazev];
        std::vector<double> t = casy[nazev];
        if (t.empty())
            return 0;
        std::nth_element(t.begin(), t.begin() + t.size() / 2, t.end());
        return t[t.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> casy;
    std::map<std::string, double> mediany;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Zaznam zaznam;
    benchmark::RunSpecifiedBenchmarks(&zaznam);
    const double reseni = zaznam.Median("ReseniSoustavy");
    const double jednotkovy = zaznam.Median("JednotkovyTvar");
    if (reseni > 0 && jednotkovy > 0)
        std::printf("ReseniSoustavy / JednotkovyTvar = %.3f (target <= 1.2)\n", reseni / jednotkovy);
    benchmark::Shutdown();
    return 0;
}
