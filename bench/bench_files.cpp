// Saving and loading a 1000 x 1000 matrix of random fractions in both file formats, and exporting
// it as a spreadsheet. Besides the time, each benchmark reports the resident memory before it
// (base_MiB), the peak during its run (peak_MiB; the peak is reset before it starts) and the file size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Pamet.h"
#include "Vstupy.h"
#include "export/FreeExcelSylk.h"
#include "files/Soubory.h"

using namespace velorin;

namespace {

constexpr int32_t kRozmer = 1000;

const TVelorin& Matice()
{
    static const TVelorin M = bench::NahodneZlomky(kRozmer);
    return M;
}

std::string Cesta(const char* jmeno)
{
    return (std::filesystem::temp_directory_path() / jmeno).string();
}

long ZakladKb = 0;

// Each benchmark sees its own peak, beside what is resident before it (the source matrix above all).
void NulujSpicku()
{
    ZakladKb = bench::NulujSpicku();
}

void Vykaz(benchmark::State& state, const std::string& soubor)
{
    state.counters["base_MiB"] = ZakladKb / 1024.0;
    state.counters["peak_MiB"] = bench::SpickaKb() / 1024.0;
    state.counters["file_MiB"] = std::filesystem::file_size(soubor) / 1048576.0;
}

void BM_UlozBinarni(benchmark::State& state)
{
    const TVelorin& A = Matice();
    NulujSpicku();
    for (auto _ : state)
        UlozBinarni(A, Cesta("bench_files.vl2"));
    Vykaz(state, Cesta("bench_files.vl2"));
}

void BM_NactiBinarni(benchmark::State& state)
{
    UlozBinarni(Matice(), Cesta("bench_files.vl2"));
    NulujSpicku();
    for (auto _ : state)
        benchmark::DoNotOptimize(NactiBinarni(Cesta("bench_files.vl2")));
    Vykaz(state, Cesta("bench_files.vl2"));
}

void BM_UlozText(benchmark::State& state)
{
    const TVelorin& A = Matice();
    NulujSpicku();
    for (auto _ : state)
        UlozText(A, Cesta("bench_files.csv"));
    Vykaz(state, Cesta("bench_files.csv"));
}

void BM_NactiText(benchmark::State& state)
{
    UlozText(Matice(), Cesta("bench_files.csv"));
    NulujSpicku();
    for (auto _ : state)
        benchmark::DoNotOptimize(NactiText(Cesta("bench_files.csv"), "A"));
    Vykaz(state, Cesta("bench_files.csv"));
}

void BM_ExportSylk(benchmark::State& state)
{
    const TVelorin& A = Matice();
    NulujSpicku();
    for (auto _ : state) {
        TFreeExcelS w(Cesta("bench_files.xls"));
        for (int32_t r = 0; r < A.PocetRadku; ++r)
            for (int32_t c = 0; c < A.PocetSloupcu; ++c)
                w.WriteNumber(r + 1, c + 1, static_cast<double>(A.Prvky[r][c].Re.NaRealne()), 0);
        w.Finish();
    }
    Vykaz(state, Cesta("bench_files.xls"));
}

void Uklid()
{
    for (const char* jmeno : {"bench_files.vl2", "bench_files.csv", "bench_files.xls"})
        std::filesystem::remove(Cesta(jmeno));
}

} // namespace

BENCHMARK(BM_UlozBinarni)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NactiBinarni)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UlozText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NactiText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportSylk)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Matice();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Uklid();
    return 0;
}
