// The spectrum beside its peers on the same matrices: the characteristic polynomial beside FLINT's
// fmpq_mat_charpoly (which the rational path calls, so the ratio is the cost of the cells around it), and the
// polynomial, the eigenvalues with their vectors and the Jordan form beside SymPy's charpoly, eigenvects and
// jordan_form, each run once through python3 (spektrum_sympy.py next to this file) with a limit of
// VELORIN_SYMPY_LIMIT seconds (120 by default). Inputs: a random 0..9 matrix for the polynomial; for the
// eigenvalues and the Jordan form one of known structure, P·J·P⁻¹ with P = L·U of unit triangular 0/1
// factors (whole entries) and J of blocks of lengths 1..3 with eigenvalues −2..2.
#include <benchmark/benchmark.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <unistd.h>

#include "TabulkaPomeru.h"
#include "Vstupy.h"
#include "algebra/Spektrum.h"
#include "numbers/VelkyZlomek.h"

using namespace velorin;
using namespace velorin::bench;

namespace {

TVelorin Znama(int n, unsigned seed)
{
    std::mt19937 g(seed);
    std::uniform_int_distribution<int> bit(0, 1), lambda(-2, 2), delka(1, 3);
    TVelorin L = TVelorin::Create(n, n, ""), U = TVelorin::Create(n, n, ""), J = TVelorin::Create(n, n, "");
    for (int r = 0; r < n; ++r) {
        L.Prvky[r][r] = U.Prvky[r][r] = TKomplexniZlomek::CreateInt(1);
        for (int c = 0; c < r; ++c) {
            L.Prvky[r][c] = TKomplexniZlomek::CreateInt(bit(g));
            U.Prvky[c][r] = TKomplexniZlomek::CreateInt(bit(g));
        }
    }
    for (int i = 0; i < n;) {
        const int d = std::min(n - i, delka(g));
        const TKomplexniZlomek l = TKomplexniZlomek::CreateInt(lambda(g));
        for (int b = 0; b < d; ++b, ++i) {
            J.Prvky[i][i] = l;
            if (b > 0)
                J.Prvky[i - 1][i] = TKomplexniZlomek::CreateInt(1);
        }
    }
    TBehSNastavenim beh(kPresneVypocty);
    const TVelorin P = Vynasob(L, U);
    return Vynasob(Vynasob(P, J), Inverzni(P, {}, nullptr, kPresneVypocty));
}

struct TPripad {
    std::string jmeno, operace;
    TVelorin A;
};

std::map<std::string, double> nase, sympy;  // seconds per operation, by case

template <class F>
void Nase(benchmark::State& state, const TPripad& p, F f)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state)
        f(p.A);
    nase[p.jmeno] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()
                    / static_cast<double>(state.iterations());
}

void Flint(benchmark::State& state, const TVelorin& A)
{
    fmpq_mat_t M;
    fmpq_mat_init(M, A.PocetRadku, A.PocetSloupcu);
    for (int r = 0; r < A.PocetRadku; ++r)
        for (int c = 0; c < A.PocetSloupcu; ++c)
            vnitrni::NaZlomek(A.Prvky[r][c].Re, fmpq_mat_entry(M, r, c));
    fmpq_poly_t p;
    fmpq_poly_init(p);
    for (auto _ : state)
        fmpq_mat_charpoly(p, M);
    fmpq_poly_clear(p);
    fmpq_mat_clear(M);
}

std::string Skript() { return std::string(VELORIN_BENCH_DIR) + "/spektrum_sympy.py"; }

void SymPy(benchmark::State& state, const TPripad& p)
{
    const char* mez = std::getenv("VELORIN_SYMPY_LIMIT");
    const std::string prikaz = "timeout " + std::string(mez ? mez : "120") + " python3 " + Skript();
    for (auto _ : state) {
        // popen is one way: the matrix goes in through a file.
        const std::string vstup = "/tmp/velorin_sympy_" + std::to_string(getpid()) + ".txt";
        FILE* v = std::fopen(vstup.c_str(), "w");
        std::fprintf(v, "%s\n", p.operace.c_str());
        for (const auto& radek : p.A.Prvky) {
            for (const TKomplexniZlomek& x : radek)
                std::fprintf(v, "%s ", x.NaText().c_str());
            std::fprintf(v, "\n");
        }
        std::fclose(v);
        FILE* o = popen((prikaz + " < " + vstup).c_str(), "r");
        double s = -1;
        if (std::fscanf(o, "%lf", &s) != 1)
            s = -1;
        const int stav = pclose(o);
        std::remove(vstup.c_str());
        if (s < 0 || stav != 0) {
            state.SkipWithError("SymPy did not finish within the limit");
            sympy[p.jmeno] = -1;
            return;
        }
        state.SetIterationTime(s);
        sympy[p.jmeno] = s;
    }
}

} // namespace

int main(int argc, char** argv)
{
    static std::vector<TPripad> pripady;
    for (int n : {10, 50}) {
        const std::string r = std::to_string(n) + "x" + std::to_string(n);
        pripady.push_back({"Polynom" + r, "charpoly", NahodnaVelorin(n, n, 31)});
        pripady.push_back({"VlastniCisla" + r, "eigenvects", Znama(n, 37)});
        pripady.push_back({"Jordan" + r, "jordan_form", Znama(n, 37)});
    }
    for (const TPripad& p : pripady) {
        const std::string nasJmeno = p.jmeno + "/" + kNase;
        if (p.operace == "charpoly") {
            benchmark::RegisterBenchmark(nasJmeno.c_str(), [&p](benchmark::State& s) {
                Nase(s, p, [](const TVelorin& A) { benchmark::DoNotOptimize(CharakteristickyPolynom(A).data()); });
            })->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((p.jmeno + "/FLINT").c_str(), [&p](benchmark::State& s) { Flint(s, p.A); })
                ->Unit(benchmark::kMillisecond);
        } else if (p.operace == "eigenvects")
            benchmark::RegisterBenchmark(nasJmeno.c_str(), [&p](benchmark::State& s) {
                Nase(s, p, [](const TVelorin& A) { benchmark::DoNotOptimize(VlastniCisla(A).data()); });
            })->Unit(benchmark::kMillisecond);
        else
            benchmark::RegisterBenchmark(nasJmeno.c_str(), [&p](benchmark::State& s) {
                Nase(s, p, [](const TVelorin& A) { benchmark::DoNotOptimize(JordanuvTvar(A).Existuje); });
            })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SymPy_" + p.jmeno).c_str(), [&p](benchmark::State& s) { SymPy(s, p); })
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    return SpustSTabulkou(argc, argv, [] {
        std::printf("\n%-24s %12s %12s %14s\n", "case", "Velorin [s]", "SymPy [s]", "SymPy/Velorin");
        for (const auto& [jmeno, s] : nase) {
            const auto p = sympy.find(jmeno);
            if (p == sympy.end())
                continue;
            if (p->second < 0)
                std::printf("%-24s %12.3g %12s %14s\n", jmeno.c_str(), s, "limit", "-");
            else
                std::printf("%-24s %12.3g %12.3g %13.1fx\n", jmeno.c_str(), s, p->second, p->second / s);
        }
    });
}
