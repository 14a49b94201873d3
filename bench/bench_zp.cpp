// Rank and inverse of a 500 x 500 matrix over Z_100003, the program's way (its cells read into FLINT and the
// result written back as cells) beside FLINT's nmod_mat on the same values, in one run.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include <flint/nmod_mat.h>

#include "TabulkaPomeru.h"
#include "algebra/ZpEliminace.h"
#include "matrix/ZpBunky.h"

using namespace velorin;
using namespace velorin::bench;

namespace {

constexpr uint32_t kP = 100003;
constexpr int32_t kN = 500;

// Building the matrix inside a function-local static means it is filled once, on the first call,
// and shared by all four benchmarks, so both sides work on the same cells.
const TVelorin& Vstup()
{
    static const TVelorin A = [] {
        std::mt19937_64 g(1);
        // Both bounds of this distribution are inclusive, so the draws run from 0 to 100002, the
        // reduced residues modulo kP.
        std::uniform_int_distribution<uint64_t> d(0, kP - 1);
        TVelorin M = TVelorin::Create(kN, kN, "A");
        M.Modul = kP;
        for (auto& radek : M.Prvky)
            for (TKomplexniZlomek& b : radek)
                b = ZpBunka(d(g));
        return M;
    }();
    return A;
}

// Copies the cells into FLINT's own storage in the constructor, so a benchmark that builds one
// before its loop leaves the conversion out of its time.
struct TNmod {
    nmod_mat_t M;
    TNmod()
    {
        nmod_mat_init(M, kN, kN, kP);
        for (int32_t r = 0; r < kN; ++r)
            for (int32_t s = 0; s < kN; ++s)
                nmod_mat_entry(M, r, s) = uint64_t(Vstup().Prvky[r][s].Re.Cela);
    }
    ~TNmod() { nmod_mat_clear(M); }
};

void Hodnost(benchmark::State& state)
{
    for (auto _ : state) {
        TKomplexniZlomek D;
        int32_t h = 0;
        ZpDeterminantAHodnost(Vstup(), kP, D, h);
        benchmark::DoNotOptimize(h);
    }
}

void HodnostFlint(benchmark::State& state)
{
    const TNmod A;
    for (auto _ : state)
        benchmark::DoNotOptimize(nmod_mat_rank(A.M));
}

void Inverzni(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ZpInverzni(Vstup(), kP).Prvky.data());
}

void InverzniFlint(benchmark::State& state)
{
    const TNmod A;
    nmod_mat_t X;
    // The target is allocated once and overwritten in each round; the value kept from the loop is
    // the flag telling whether A was invertible.
    nmod_mat_init(X, kN, kN, kP);
    for (auto _ : state)
        benchmark::DoNotOptimize(nmod_mat_inv(X, A.M));
    nmod_mat_clear(X);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark((std::string("ZpHodnost500/") + kNase).c_str(), Hodnost)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ZpHodnost500/nmod_mat", HodnostFlint)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("ZpInverzni500/") + kNase).c_str(), Inverzni)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ZpInverzni500/nmod_mat", InverzniFlint)->Unit(benchmark::kMillisecond);
    return SpustSTabulkou(argc, argv);
}
