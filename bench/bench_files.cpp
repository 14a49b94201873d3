// Saving and loading a 1000 x 1000 matrix of random fractions in both file formats, exporting it as a
// spreadsheet, and refusing files that claim more than this computer holds. Besides the time, each benchmark reports the resident memory before it
// (base_MiB), the peak during its run (peak_MiB; the peak is reset before it starts) and the file size.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Pamet.h"
#include "Vstupy.h"
#include "export/FreeExcelSylk.h"
#include "files/Soubory.h"
#include "matrix/Velikost.h"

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

// The exact way on a matrix whose decimals keep every value (each cell is read back to see that) and on one
// of fractions they lose: what the question's check and the exact cells add to a save.
void BM_UlozTextPresne(benchmark::State& state)
{
    static const TVelorin desetinna = [] {
        TVelorin M = TVelorin::CreateCopy(Matice(), "D");
        for (auto& radek : M.Prvky)
            for (auto& bunka : radek)
                bunka = TKomplexniZlomek::CreateParts(TZlomek::Create(true, 0, bunka.Re.Citatel % 100, 4),
                                                      TZlomek::CreateInt(true, 0));
        return M;
    }();
    const TVelorin& A = state.range(0) ? desetinna : Matice();
    NulujSpicku();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DesetinneZachova(A));
        UlozTextPresne(A, Cesta("bench_files.csv"));
    }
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

// Hostile files that claim more than this computer holds. A 9000 x 9000 .vl2 of 18 MB: its header, then
// 18 MB of a stream that starts the body; and a 40 KB semicolon text of one line of 10 000 fields and
// 9 999 empty lines, 10^8 cells. Both are refused by their size before anything is made: the benchmarks
// show what a refusal costs.
const std::string& VelkyVl2()
{
    static const std::string cesta = [] {
        const std::string c = Cesta("bench_files_9000.vl2");
        std::ofstream f(c, std::ios::binary);
        f.write("VLR\x01\x01\x01\x00\x00\x00X", 10);
        for (int32_t v : {9000, 9000})
            f.write(reinterpret_cast<const char*>(&v), 4);
        // Made a block at a time, so that making it leaves no memory behind to blur the refusal's peak.
        z_stream z{};
        deflateInit(&z, 1);
        std::mt19937_64 g(9000);
        std::vector<unsigned char> vstup(1 << 16), vystup(1 << 17);
        for (size_t zapsano = 0; zapsano < (18u << 20);) {
            for (unsigned char& b : vstup)
                b = static_cast<unsigned char>(g());
            z.next_in = vstup.data();
            z.avail_in = static_cast<uInt>(vstup.size());
            z.next_out = vystup.data();
            z.avail_out = static_cast<uInt>(vystup.size());
            deflate(&z, Z_NO_FLUSH);
            f.write(reinterpret_cast<const char*>(vystup.data()), static_cast<std::streamsize>(vystup.size() - z.avail_out));
            zapsano += vystup.size() - z.avail_out;
        }
        deflateEnd(&z);
        return c;
    }();
    return cesta;
}

const std::string& VelkyCsv()
{
    static const std::string cesta = [] {
        const std::string c = Cesta("bench_files_1e8.csv");
        std::string obsah;
        for (int i = 0; i < 10000; ++i)
            obsah += "0;";
        for (int i = 1; i < 10000; ++i)
            obsah += "\r\n";
        std::ofstream(c, std::ios::binary) << obsah;
        return c;
    }();
    return cesta;
}

void Odmitnuti(benchmark::State& state, const std::string& soubor, TVelorin (*cteni)(const std::string&))
{
    NulujSpicku();
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(cteni(soubor));
            state.SkipWithError("the file was read");
            break;
        } catch (const Exception&) {
        }
    }
    Vykaz(state, soubor);
}

void BM_OdmitnutiVl2_9000x9000(benchmark::State& state)
{
    Odmitnuti(state, VelkyVl2(), [](const std::string& p) { return NactiBinarni(p); });
}

void BM_OdmitnutiCsv_1e8(benchmark::State& state)
{
    // On a computer that holds 10^8 cells the file is no hostile case: it would be read, and take 9.6 GB.
    try {
        OverVelikost(10000, 10000);
        state.SkipWithError("10^8 cells fit this computer");
        return;
    } catch (const Exception&) {
    }
    Odmitnuti(state, VelkyCsv(), [](const std::string& p) { return NactiText(p, "A"); });
}

void Uklid()
{
    for (const char* jmeno : {"bench_files.vl2", "bench_files.csv", "bench_files.xls", "bench_files_9000.vl2",
                              "bench_files_1e8.csv"})
        std::filesystem::remove(Cesta(jmeno));
}

} // namespace

BENCHMARK(BM_UlozBinarni)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NactiBinarni)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UlozText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NactiText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UlozTextPresne)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportSylk)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OdmitnutiVl2_9000x9000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OdmitnutiCsv_1e8)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The source matrix is made by the first benchmark that needs it, before its measurement: a run of the
    // refusals alone holds nothing else, and its whole process shows what a refusal takes.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Uklid();
    return 0;
}
