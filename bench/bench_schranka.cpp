// A 1000 x 1000 block of fractions through the clipboard: copied as HTML beside the same block as
// tab-separated text, pasted from HTML beside the paste from that text, and the paste from text beside
// the cell reader alone on the same cell texts (what the splitting costs). The table at the end gives
// the three ratios; each copy also reports its peak resident growth and the size of its text.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Pamet.h"
#include "TabulkaPomeru.h"
#include "Vstupy.h"
#include "files/Schranka.h"

using namespace velorin;
using velorin::bench::kNase;

namespace {

constexpr int32_t kRozmer = 1000;

const TVelorin& Matice()
{
    static const TVelorin M = bench::NahodneZlomky(kRozmer);
    return M;
}

const std::string& Tsv()
{
    static const std::string t = MaticeNaTsv(Matice());
    return t;
}

const std::string& Html()
{
    static const std::string h = MaticeNaHtml(Matice());
    return h;
}

template <class F> void Kopie(benchmark::State& state, F kopiruj)
{
    const TVelorin& A = Matice();
    const long zaklad = bench::NulujSpicku();
    size_t bajtu = 0;
    for (auto _ : state) {
        std::string t = kopiruj(A);
        bajtu = t.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["text_MiB"] = double(bajtu) / 1048576.0;
    state.counters["peak_growth_MiB"] = double(bench::SpickaKb() - zaklad) / 1024.0;
}

void Vlozeni(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MaticeZTextu(text, "B"));
}

void BM_KopieHtml(benchmark::State& state) { Kopie(state, MaticeNaHtml); }
void BM_KopieTsv(benchmark::State& state) { Kopie(state, MaticeNaTsv); }
void BM_VlozeniHtml(benchmark::State& state) { Vlozeni(state, Html()); }
void BM_VlozeniTsv(benchmark::State& state) { Vlozeni(state, Tsv()); }

// The cell reader alone: every cell text of the block, split beforehand, read as a typed cell is.
void BM_Ctecka(benchmark::State& state)
{
    std::vector<std::string> texty;
    for (const auto& radek : Matice().Prvky)
        for (const auto& bunka : radek)
            texty.push_back(bunka.NaText());
    for (auto _ : state) {
        TVelorin M = TVelorin::Create(kRozmer, kRozmer, "B");
        size_t k = 0;
        for (auto& radek : M.Prvky)
            for (auto& bunka : radek)
                bunka = TKomplexniZlomek::CreateText(texty[k++]);
        benchmark::DoNotOptimize(M);
    }
}

} // namespace

// "<case>/<side>": the side measured first, then what it is set beside.
BENCHMARK(BM_KopieHtml)->Name(std::string("KopieHtml/") + kNase)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_KopieTsv)->Name("KopieHtml/Tsv")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_VlozeniHtml)->Name(std::string("VlozeniHtml/") + kNase)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_VlozeniTsv)->Name("VlozeniHtml/Tsv")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_VlozeniTsv)->Name(std::string("VlozeniTsv/") + kNase)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Ctecka)->Name("VlozeniTsv/Ctecka")->Unit(benchmark::kMillisecond)->MinTime(1);

int main(int argc, char** argv) { return bench::SpustSTabulkou(argc, argv); }
