// Elimination on random matrices: rank and determinant, inverse, and the identity form of a system.
// The counter "realne" is the number of result cells that ended as reals (kind 4).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Pamet.h"
#include "Vstupy.h"
#include "matrix/PametRadku.h"
#include "matrix/uVelorin.h"
#include "numbers/VelkyZlomek.h"

using namespace velorin;

namespace {

using bench::NahodnaVelorin;

double Realnych(const TVelorin& M)
{
    int pocet = 0;
    for (const TRadekVelorin& radek : M.Prvky)
        for (const TKomplexniZlomek& cell : radek)
            pocet += cell.Re.Typ == TypZlomku::Realny || cell.Im.Typ == TypZlomku::Realny;
    return pocet;
}

void HodnostADeterminant(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const TVelorin A = NahodnaVelorin(n, n, 1);
    TKomplexniZlomek D;
    int32_t h = 0;
    for (auto _ : state) {
        DeterminantAHodnost(A, D, h);
        benchmark::DoNotOptimize(h);
    }
    const TVelorin U = HorniTrojuhelnikova(A, false, false, true);
    state.counters["hodnost"] = h;
    state.counters["realne"] = Realnych(U);
    state.counters["bunek"] = static_cast<double>(U.PocetRadku) * U.PocetSloupcu;
    state.counters["nepresna"] = U.Nepresna;
}
BENCHMARK(HodnostADeterminant)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void Inverze(benchmark::State& state)
{
    const TVelorin A = NahodnaVelorin(6, 6, 2);
    TVelorin I;
    for (auto _ : state) {
        I = Inverzni(A);
        benchmark::DoNotOptimize(I.Prvky.data());
    }
    state.counters["realne"] = Realnych(I);
}
BENCHMARK(Inverze)->Unit(benchmark::kMicrosecond);

// An n x (n + 1) system whose right-hand side comes from a hidden solution of whole numbers -9..9;
// "spravne" counts the solution cells that came out exactly.
void JednotkovyTvar(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TVelorin S = NahodnaVelorin(n, n + 1, 3);
    std::mt19937 gen(4);
    std::uniform_int_distribution<int> cislo(-9, 9);
    std::vector<int64_t> x(n);
    for (int64_t& xi : x)
        xi = cislo(gen);
    for (int r = 0; r < n; ++r) {
        int64_t b = 0;
        for (int c = 0; c < n; ++c)
            b += S.Prvky[r][c].Re.Cela * x[c];
        S.Prvky[r][n] = TKomplexniZlomek::CreateInts(b, 0);
    }
    S.NastavSoustavu(true);
    TVelorin R;
    for (auto _ : state) {
        R = DolniTrojuhelnikova(HorniTrojuhelnikova(S, true, false, false), false, false, false);
        benchmark::DoNotOptimize(R.Prvky.data());
    }
    int spravne = 0;
    for (int r = 0; r < n && r < R.PocetRadku; ++r) {
        const TZlomek& v = R.Prvky[r][n].Re;
        spravne += v.Typ != TypZlomku::Realny && v.Citatel == 0 && v.Cela == x[r];
    }
    state.counters["realne"] = Realnych(R);
    state.counters["spravne"] = spravne;
    state.counters["nepresna"] = R.Nepresna;
}
BENCHMARK(JednotkovyTvar)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// Repeated exact products of a 10 x 10 with one 100 000-digit cell (each result times the matrix again),
// each result kept (as a window keeps it) and followed by the clean-up the program makes between commands: the memory the process holds at
// its peak and at the end, against what the kept values need.
void OpakovanySoucinVelkych(benchmark::State& state)
{
    const TBehSNastavenim cisla(TNastaveniVypoctu{.PresneBezOmezeni = true});
    TVelorin A = NahodnaVelorin(10, 10, 12);
    A.Prvky[0][0] = TKomplexniZlomek::CreateText("7" + std::string(99999, '3'));
    std::vector<TVelorin> vysledky;
    const long zacatekKb = bench::NulujSpicku();
    for (auto _ : state) {
        vysledky.push_back(Vynasob(vysledky.empty() ? A : vysledky.back(), A));
        UklidVelkychHodnot();
    }
    double bajtu = 0;
    for (const TVelorin& V : vysledky)
        for (const TRadekVelorin& radek : V.Prvky)
            for (const TKomplexniZlomek& c : radek)
                if (c.Re.Velky) {
                    const fmpq* q = vnitrni::VelkaHodnota(c.Re);
                    bajtu += static_cast<double>(fmpz_size(fmpq_numref(q)) + fmpz_size(fmpq_denref(q))) * 8;
                }
    state.counters["spicka_MiB"] = (bench::SpickaKb() - zacatekKb) / 1024.0;
    state.counters["rezidentni_MiB"] = (bench::StatusKb("VmRSS:") - zacatekKb) / 1024.0;
    state.counters["hodnoty_MiB"] = bajtu / 1048576.0;
}
BENCHMARK(OpakovanySoucinVelkych)->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
