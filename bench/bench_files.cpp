// Saving and loading a 1000 x 1000 matrix of random fractions in both file formats, and exporting
// it as a spreadsheet. Besides the time, each benchmark reports the resident memory before it
// (base_MiB), the peak during its run (peak_MiB; the peak is reset before it starts) and the file size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "export/FreeExcelSylk.h"
#include "files/uSoubory.h"

using namespace velorin;

namespace {

constexpr int32_t kRozmer = 1000;

const TVelorin& Matice()
{
    static const TVelorin M = [] {
        std::mt19937_64 g(2024);
        std::uniform_int_distribution<int64_t> d(0, 999);
        TVelorin A = TVelorin::Create(kRozmer, kRozmer, "Náhodná");
        for (auto& radek : A.Prvky)
            for (auto& bunka : radek)
                bunka.Re = TZlomek::Create(true, d(g), d(g), d(g) + 1);
        return A;
    }();
    return M;
}

std::string Cesta(const char* jmeno)
{
    return (std::filesystem::temp_directory_path() / jmeno).string();
}

long StatusKb(const char* pole)
{
    std::ifstream f("/proc/self/status");
    std::string radek;
    while (std::getline(f, radek))
        if (radek.rfind(pole, 0) == 0)
            return std::stol(radek.substr(std::string(pole).size()));
    return -1;
}

long ZakladKb = 0;

// Resets the peak resident size (Linux keeps it in VmHWM) so that each benchmark sees its own, and
// notes what is resident before it (the source matrix above all).
void NulujSpicku()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    ZakladKb = StatusKb("VmRSS:");
}

void Vykaz(benchmark::State& state, const std::string& soubor)
{
    state.counters["base_MiB"] = ZakladKb / 1024.0;
    state.counters["peak_MiB"] = StatusKb("VmHWM:") / 1024.0;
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
