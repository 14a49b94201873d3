// The exact number layer: arithmetic of fractions and complex values, reading and writing texts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "numbers/uKomplex.h"
#include "numbers/uZlomky.h"

using namespace velorin;

namespace {

// Operands as an elimination meets them: mixed numbers with denominators of a few digits.
std::vector<TZlomek> Zlomky()
{
    std::vector<TZlomek> v;
    // The remainders bound each part: whole -5..5, numerator -8..8, denominator 1..19, so no
    // denominator is zero. For i = 1 the call gets 2, 5 and 6.
    for (int i = 1; i <= 64; ++i)
        v.push_back(TZlomek::Create(true, (i * 7) % 11 - 5, (i * 13) % 17 - 8, (i * 5) % 19 + 1));
    return v;
}

std::vector<TKomplexniZlomek> Komplexy()
{
    const std::vector<TZlomek> z = Zlomky();
    std::vector<TKomplexniZlomek> v;
    // Since 7 and 64 have no common factor, the index visits each fraction once as an imaginary
    // part (i = 0 takes number 3), and no value gets the same element for both parts.
    for (size_t i = 0; i < z.size(); ++i)
        v.push_back(TKomplexniZlomek::CreateParts(z[i], z[(i * 7 + 3) % z.size()]));
    return v;
}

// Times op on pairs walked by two strides through v, which must not be empty because its size is
// the divisor. With 64 operands the pairs start (0, 1), (1, 6), (2, 11), never join an element
// with itself and repeat after 64 iterations. The index arithmetic is timed along with op.
template <class T, class Op>
void Dvojice(benchmark::State& state, std::vector<T> v, Op op)
{
    size_t i = 0;
    for (auto _ : state) {
        T& a = v[i % v.size()];
        T& b = v[(i * 5 + 1) % v.size()];
        benchmark::DoNotOptimize(op(a, b));
        ++i;
    }
}

void ZlomekPlus(benchmark::State& s) { Dvojice(s, Zlomky(), [](TZlomek& a, TZlomek& b) { return a.Plus(b); }); }
void ZlomekMinus(benchmark::State& s) { Dvojice(s, Zlomky(), [](TZlomek& a, TZlomek& b) { return a.Minus(b); }); }
void ZlomekKrat(benchmark::State& s) { Dvojice(s, Zlomky(), [](TZlomek& a, TZlomek& b) { return a.Krat(b); }); }
void ZlomekDeleno(benchmark::State& s)
{
    // A zero divisor yields a instead of a division; the test itself is part of the measured time.
    Dvojice(s, Zlomky(), [](TZlomek& a, TZlomek& b) { return b.JeNula() ? a : a.Deleno(b); });
}
void ZlomekRealnyKrat(benchmark::State& s)
{
    std::vector<TZlomek> v;
    for (int i = 1; i <= 64; ++i)
        v.push_back(TZlomek::CreateReal(i * 0.37L));
    Dvojice(s, v, [](TZlomek& a, TZlomek& b) { return a.Krat(b); });
}
void ZlomekKratPreteceni(benchmark::State& s)
{
    // denominators near the limit: every product takes the real fall-back
    std::vector<TZlomek> v;
    // Numerators of 1 leave nothing to cancel, so a product's denominator is near 10^20, above the
    // 64-bit limit of about 9.2 * 10^18.
    for (int64_t i = 1; i <= 64; ++i)
        v.push_back(TZlomek::Create(true, 0, 1, 9999999999 - 2 * i));
    Dvojice(s, v, [](TZlomek& a, TZlomek& b) { return a.Krat(b); });
}

void KomplexPlus(benchmark::State& s)
{
    Dvojice(s, Komplexy(), [](TKomplexniZlomek& a, TKomplexniZlomek& b) { return a.Plus(b); });
}
void KomplexKrat(benchmark::State& s)
{
    Dvojice(s, Komplexy(), [](TKomplexniZlomek& a, TKomplexniZlomek& b) { return a.Krat(b); });
}
void KomplexDeleno(benchmark::State& s)
{
    Dvojice(s, Komplexy(), [](TKomplexniZlomek& a, TKomplexniZlomek& b) { return b.JeNula() ? a : a.Deleno(b); });
}

// The string is built before the loop, so its construction from the literal is not timed.
void Cti(benchmark::State& state, const char* text)
{
    const std::string t = text;
    for (auto _ : state)
        benchmark::DoNotOptimize(TZlomek::CreateText(t, true));
}

void CtiKomplex(benchmark::State& state, const char* text)
{
    const std::string t = text;
    for (auto _ : state)
        benchmark::DoNotOptimize(TKomplexniZlomek::CreateText(t));
}

// Works for both number types, as each offers the two writers; the choice by soubor is made inside
// the timed loop.
template <class T>
void Pis(benchmark::State& state, T z, bool soubor)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(soubor ? z.NaTextProSoubor() : z.NaText());
}

} // namespace

BENCHMARK(ZlomekPlus);
BENCHMARK(ZlomekMinus);
BENCHMARK(ZlomekKrat);
BENCHMARK(ZlomekDeleno);
BENCHMARK(ZlomekRealnyKrat);
BENCHMARK(ZlomekKratPreteceni);
BENCHMARK(KomplexPlus);
BENCHMARK(KomplexKrat);
BENCHMARK(KomplexDeleno);

BENCHMARK_CAPTURE(Cti, cele, "12345");
BENCHMARK_CAPTURE(Cti, smisene, "-3 1/7");
BENCHMARK_CAPTURE(Cti, zlomek, "22/7");
BENCHMARK_CAPTURE(Cti, desetinne, "3,14159265358979");
BENCHMARK_CAPTURE(Cti, exponent, "1,23456789012346E17");
// This equals -1 / (4 * 10^19), a denominator that 64 bits cannot hold.
BENCHMARK_CAPTURE(Cti, exponent_realny, "-2,5E-20");
BENCHMARK_CAPTURE(CtiKomplex, realny, "-3 1/7");
BENCHMARK_CAPTURE(CtiKomplex, plny, "1/2+i(2+1/2)");

// The sign goes into both the whole part and the numerator: -3 and -1 over 7 stand for -3 1/7.
BENCHMARK_CAPTURE(Pis, zlomek, TZlomek::Create(true, -3, -1, 7), false);
BENCHMARK_CAPTURE(Pis, desetinne, TZlomek::CreateReal(1.0L / 3), false);
BENCHMARK_CAPTURE(Pis, zlomek_soubor, TZlomek::Create(true, -3, -1, 7), true);
BENCHMARK_CAPTURE(Pis, komplex,
                  TKomplexniZlomek::CreateParts(TZlomek::Create(true, 0, 1, 2), TZlomek::Create(true, 2, 1, 2)), false);
BENCHMARK_CAPTURE(Pis, komplex_soubor,
                  TKomplexniZlomek::CreateParts(TZlomek::Create(true, 0, 1, 2), TZlomek::Create(true, 2, 1, 2)), true);

BENCHMARK_MAIN();
