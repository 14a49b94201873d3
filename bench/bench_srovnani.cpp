// Velorin beside its peers on the same inputs, in one run: exact work beside FLINT's rational matrices and
// PARI, exact complex work beside PARI over Q(i), eliminations that end in reals beside a plain 80-bit
// Gauss–Jordan loop, and the .vl2 file beside zlib alone on its body. Each case runs as "<case>/Velorin"
// and "<case>/<peer>" for each peer; a table of the ratios follows the usual output. The whole solution set of a system runs beside the identity form of
// the same system, its peer in cost.
//
// Beside the load, the empty matrix of the same size against the same inflate shows what the fresh
// memory of its cells alone costs.
//
// The cases that end in reals run on each thread count of --vlakna=1,4,8 (by default one thread and the
// program's own count), named "<case>@<threads>vl".
//
// The identity form of a 1000 x 1001 system, the exact inverse of a 200 x 200 of 12-digit entries and that of
// a 200 x 200 of whole numbers 0-9 with a log take seconds, so the default run leaves them out; run them with
// --benchmark_filter=Jednotkovy1000x1001 and --benchmark_filter=PresneInverze200x200. It also reports its peak memory: how much the
// resident size grew over what was resident before (the source matrix included) and that growth in
// units of the source matrix itself.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Pamet.h"
#include "ProtejsekPari.h"
#include "Protejsky.h"
#include "TabulkaPomeru.h"
#include "Vstupy.h"
#include "files/Soubory.h"
#include "matrix/Postup.h"
#include "matrix/PresneFlint.h"
#include "matrix/Reseni.h"
#include "matrix/Vlakna.h"
#include "matrix/uVelorin.h"
#include "operace/Operace.h"

using namespace velorin;
using namespace velorin::bench;

namespace {

// Cases of many seconds, which the default run leaves out.
constexpr const char* kVelke = "(Jednotkovy1000x1001|PresneInverze200x200)";
constexpr double kMiB = 1048576.0;

using Mereni = std::function<void(benchmark::State&)>;

void Registruj(const std::string& pripad, const std::string& protejsek, Mereni nase, Mereni jeho,
               benchmark::TimeUnit jednotka, int opakovani = 0)
{
    for (auto* b : {benchmark::RegisterBenchmark((pripad + "/" + kNase).c_str(), nase),
                    benchmark::RegisterBenchmark((pripad + "/" + protejsek).c_str(), jeho)}) {
        b->Unit(jednotka);
        if (opakovani > 0)
            b->Iterations(opakovani);
    }
}

// One more peer of a case that Registruj made.
void PridejProtejsek(const std::string& pripad, const std::string& protejsek, Mereni jeho, benchmark::TimeUnit jednotka)
{
    benchmark::RegisterBenchmark((pripad + "/" + protejsek).c_str(), jeho)->Unit(jednotka);
}

std::vector<long> NaLong(const std::vector<int>& a) { return {a.begin(), a.end()}; }

// PARI's computation co on the matrix of whole numbers a (its last `pravych` columns the right-hand sides).
Mereni Pari(std::vector<long> re, int radku, int sloupcu, int pravych, void (TPariMatice::*co)() const,
            std::vector<long> im = {})
{
    if (im.empty())
        im.assign(re.size(), 0);
    return [=](benchmark::State& state) {
        const TPariMatice P(re, im, radku, sloupcu, pravych);
        for (auto _ : state)
            (P.*co)();
    };
}

// What the command of the table's operation `id` makes of S, in the mode of `n`, with a log when given one.
TVelorin Prikazem(std::string_view id, const TVelorin& S, const TNastaveniVypoctu& n = {}, TPostup* postup = nullptr)
{
    const TZruseni zruseni;
    return Operace(id).Proved({{S}}, n, {}, postup, zruseni).Matice.at(0);
}

// The identity form as the program takes it without exact values (the two passes, the upper one with ones).
TVelorin Jednotkova(const TVelorin& S) { return Prikazem("Jednotkova", S); }

// The engine's two passes of the identity form run apart in the mode of `n`: what the command runs with a
// log, without the log's cost.
TVelorin DvaPruchody(const TVelorin& S, const TNastaveniVypoctu& n = {})
{
    const TVelorin U = HorniTrojuhelnikova(S, true, false, false, {}, nullptr, n);
    return DolniTrojuhelnikova(U, false, false, false, {}, nullptr, n);
}

// FLINT's reduced echelon form of the same random whole numbers as NahodnaVelorin(radku, sloupcu, seminko).
Mereni FlintRref(int radku, int sloupcu, unsigned seminko)
{
    return [=](benchmark::State& state) {
        TFlintMatice A(NahodnaCisla(radku, sloupcu, seminko), radku, sloupcu), B(radku, sloupcu);
        for (auto _ : state)
            benchmark::DoNotOptimize(fmpq_mat_rref(*B, *A));
    };
}

// ---- exact work beside FLINT ----

void PresnePripady()
{
    Registruj(
        "Inverze6x6", "FLINT",
        [](benchmark::State& state) {
            const TVelorin A = NahodnaVelorin(6, 6, 2);
            for (auto _ : state)
                benchmark::DoNotOptimize(Inverzni(A).Prvky.data());
        },
        [](benchmark::State& state) {
            TFlintMatice A(NahodnaCisla(6, 6, 2), 6, 6), B(6, 6);
            for (auto _ : state)
                benchmark::DoNotOptimize(fmpq_mat_inv(*B, *A));
        },
        benchmark::kMicrosecond);
    PridejProtejsek("Inverze6x6", "PARI", Pari(NaLong(NahodnaCisla(6, 6, 2)), 6, 6, 0, &TPariMatice::Inverze),
                    benchmark::kMicrosecond);

    Registruj(
        "Determinant10x10", "FLINT",
        [](benchmark::State& state) {
            const TVelorin A = NahodnaVelorin(10, 10, 5);
            TKomplexniZlomek D;
            int32_t h = 0;
            for (auto _ : state) {
                DeterminantAHodnost(A, D, h);
                benchmark::DoNotOptimize(D);
            }
        },
        [](benchmark::State& state) {
            TFlintMatice A(NahodnaCisla(10, 10, 5), 10, 10);
            fmpq_t d;
            fmpq_init(d);
            for (auto _ : state) {
                fmpq_mat_det(d, *A);
                benchmark::DoNotOptimize(d);
            }
            fmpq_clear(d);
        },
        benchmark::kMicrosecond);
    PridejProtejsek("Determinant10x10", "PARI", Pari(NaLong(NahodnaCisla(10, 10, 5)), 10, 10, 0, &TPariMatice::Determinant),
                    benchmark::kMicrosecond);

    // The engine gives the rank only together with the determinant.
    Registruj(
        "Hodnost10x10", "FLINT",
        [](benchmark::State& state) {
            const TVelorin A = NahodnaVelorin(10, 10, 6);
            TKomplexniZlomek D;
            int32_t h = 0;
            for (auto _ : state) {
                DeterminantAHodnost(A, D, h);
                benchmark::DoNotOptimize(h);
            }
            state.counters["hodnost"] = h;
        },
        [](benchmark::State& state) {
            TFlintMatice A(NahodnaCisla(10, 10, 6), 10, 10);
            long h = 0;
            for (auto _ : state)
                benchmark::DoNotOptimize(h = FlintHodnost(*A));
            state.counters["hodnost"] = static_cast<double>(h);
        },
        benchmark::kMicrosecond);

    Registruj(
        "Jednotkovy20x21", "FLINT",
        [](benchmark::State& state) {
            const TVelorin S = NahodnaVelorin(20, 21, 7);
            for (auto _ : state)
                benchmark::DoNotOptimize(Jednotkova(S).Prvky.data());
        },
        FlintRref(20, 21, 7), benchmark::kMicrosecond);
    PridejProtejsek("Jednotkovy20x21", "PARI", Pari(NaLong(NahodnaCisla(20, 21, 7)), 20, 21, 1, &TPariMatice::Reseni),
                    benchmark::kMicrosecond);
}

// ---- exact at any size (values kept exact) beside FLINT ----

constexpr TNastaveniVypoctu kPresne{.PresneBezOmezeni = true};
using N = const TNastaveniVypoctu&;

// The engine with values kept exact beyond the fields: krok(M, kPresne) each iteration, then the clean-up of
// big values the program makes between commands (it reads the cells only when the store has doubled), so that
// memory stays as in the program.
template <class F>
Mereni BezOmezeni(TVelorin M, F krok)
{
    return [M = std::move(M), krok](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(krok(M, kPresne).Prvky.data());
            UklidVelkychHodnot();
        }
    };
}

TVelorin Soustava(TVelorin S)
{
    S.NastavSoustavu(true);
    return S;
}

void BezOmezeniPripady()
{
    Registruj(
        "PresneInverze10x10", "FLINT",
        BezOmezeni(NahodnaVelorin(10, 10, 9), [](const TVelorin& A, N n) { return Inverzni(A, {}, nullptr, n); }),
        [](benchmark::State& state) {
            TFlintMatice A(NahodnaCisla(10, 10, 9), 10, 10), B(10, 10);
            for (auto _ : state)
                benchmark::DoNotOptimize(fmpq_mat_inv(*B, *A));
        },
        benchmark::kMicrosecond);
    PridejProtejsek("PresneInverze10x10", "PARI", Pari(NaLong(NahodnaCisla(10, 10, 9)), 10, 10, 0, &TPariMatice::Inverze),
                    benchmark::kMicrosecond);

    // The identity form in one step, and as the upper form with ones followed by the lower form, which
    // makes the upper form with its large fractions on the way.
    Registruj("PresneJednotkovy100x101", "FLINT", BezOmezeni(NahodnaVelorin(100, 101, 10), [](const TVelorin& S, N n) {
                  TVelorin R;
                  PresnyJednotkovyTvar(S, n, R);
                  return R;
              }),
              FlintRref(100, 101, 10), benchmark::kMillisecond);
    Registruj("PresneHorniADolni100x101", "FLINT", BezOmezeni(NahodnaVelorin(100, 101, 10), DvaPruchody),
              FlintRref(100, 101, 10), benchmark::kMillisecond);
    // The same two passes with a log, as "Zobrazit postup" runs them.
    Registruj("PresneHorniADolni100x101_postup", "FLINT",
              BezOmezeni(NahodnaVelorin(100, 101, 10), [](const TVelorin& S, N n) {
                  TPostup postup;
                  return DolniTrojuhelnikova(HorniTrojuhelnikova(S, true, false, false, {}, &postup, n), false, false,
                                             false, {}, &postup, n);
              }),
              FlintRref(100, 101, 10), benchmark::kMillisecond);
    // The same on the cells, as every logged run stepped before the steps came from the fraction-free
    // elimination.
    Registruj("PresneHorniADolni100x101_postup_bunky", "FLINT",
              BezOmezeni(NahodnaVelorin(100, 101, 10), [](const TVelorin& S, N n) {
                  PostupyZBareisse = false;
                  TPostup postup;
                  TVelorin R = DolniTrojuhelnikova(HorniTrojuhelnikova(S, true, false, false, {}, &postup, n), false,
                                                   false, false, {}, &postup, n);
                  PostupyZBareisse = true;
                  return R;
              }),
              FlintRref(100, 101, 10), benchmark::kMillisecond);
    Registruj("PresneJednotkovy100x101_postup", "FLINT",
              BezOmezeni(NahodnaVelorin(100, 101, 10), [](const TVelorin& S, N n) {
                  TPostup postup;
                  return JednotkovyTvar(S, {}, &postup, n);
              }),
              FlintRref(100, 101, 10), benchmark::kMillisecond);
    // The inverse of whole numbers 0-9 with a log.
    for (const int n : {60, 200})
        Registruj(
            "PresneInverze" + std::to_string(n) + "x" + std::to_string(n) + "_postup", "FLINT",
            BezOmezeni(NahodnaVelorin(n, n, 12),
                       [](const TVelorin& A, N n) {
                           TPostup postup;
                           return Inverzni(A, {}, &postup, n);
                       }),
            [=](benchmark::State& state) {
                TFlintMatice A(NahodnaCisla(n, n, 12), n, n), X(n, n);
                for (auto _ : state)
                    benchmark::DoNotOptimize(fmpq_mat_inv(*X, *A));
            },
            benchmark::kMillisecond, n > 100 ? 1 : 0);
    for (const char* pripad : {"PresneJednotkovy100x101", "PresneHorniADolni100x101"})
        PridejProtejsek(pripad, "PARI", Pari(NaLong(NahodnaCisla(100, 101, 10)), 100, 101, 1, &TPariMatice::Reseni),
                        benchmark::kMillisecond);

    // The inverse of whole numbers of 12 digits, whose result is all big values.
    for (const int n : {100, 200}) {
        std::mt19937_64 g(70 + n);
        std::uniform_int_distribution<long> cislo(0, 999999999999L);
        std::vector<long> a(static_cast<size_t>(n) * n);
        for (long& x : a)
            x = cislo(g);
        TVelorin A = TVelorin::Create(n, n, "");
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                A.Prvky[r][c] = TKomplexniZlomek::CreateInts(a[static_cast<size_t>(r) * n + c], 0);
        const std::string pripad = "PresneInverze" + std::to_string(n) + "x" + std::to_string(n) + "_12cifer";
        Registruj(
            pripad, "FLINT", BezOmezeni(A, [](const TVelorin& M, N n) { return Inverzni(M, {}, nullptr, n); }),
            [=](benchmark::State& state) {
                TFlintMatice Q(a, n, n), X(n, n);
                for (auto _ : state)
                    benchmark::DoNotOptimize(fmpq_mat_inv(*X, *Q));
            },
            benchmark::kMillisecond, n > 100 ? 1 : 0);
        PridejProtejsek(pripad, "PARI", Pari(a, n, n, 0, &TPariMatice::Inverze), benchmark::kMillisecond);
    }
    // The whole solution set reads FLINT's reduced form.
    Registruj("PresneReseni100x101", "FLINT",
              BezOmezeni(Soustava(NahodnaVelorin(100, 101, 11)),
                         [](const TVelorin& S, N n) { return ResitSoustavu(S, {}, nullptr, n).Baze; }),
              FlintRref(100, 101, 11), benchmark::kMillisecond);
}

// ---- exact complex values (values kept exact) beside PARI over Q(i) ----

// Entries re + im·i, both parts whole 0..9.
TVelorin KomplexniVelorin(const std::vector<int>& re, const std::vector<int>& im, int radku, int sloupcu)
{
    TVelorin M = TVelorin::Create(radku, sloupcu, "");
    for (int r = 0; r < radku; ++r)
        for (int c = 0; c < sloupcu; ++c) {
            const size_t i = static_cast<size_t>(r) * sloupcu + c;
            M.Prvky[r][c] = TKomplexniZlomek::CreateInts(re[i], im[i]);
        }
    return M;
}

// The identity form as the program makes it: with exact values in one step where it can be.
TVelorin JednotkovyTvarProgramu(const TVelorin& S, N n) { return Prikazem("Jednotkova", S, n); }

// Also reports the first run of the case in this process (prvni_s) beside the later ones.
template <class F>
Mereni SPrvnimBehem(TVelorin M, F krok)
{
    const Mereni m = BezOmezeni(M, krok);
    auto prvni = std::make_shared<double>(-1);  // seconds, once measured
    return [m, M, krok, prvni](benchmark::State& state) {
        if (*prvni < 0) {
            const auto zacatek = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(krok(M, kPresne).Prvky.data());
            *prvni = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
            UklidVelkychHodnot();
        }
        m(state);
        state.counters["prvni_s"] = *prvni;
    };
}

void KomplexniPripady()
{
    for (const int n : {20, 60}) {
        const std::vector<int> re = NahodnaCisla(n, n + 1, 30 + n), im = NahodnaCisla(n, n + 1, 31 + n);
        const std::string rozmer = std::to_string(n) + "x" + std::to_string(n);
        std::vector<int> reA, imA;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                reA.push_back(re[static_cast<size_t>(r) * (n + 1) + c]);
                imA.push_back(im[static_cast<size_t>(r) * (n + 1) + c]);
            }
        const TVelorin A = KomplexniVelorin(reA, imA, n, n), S = KomplexniVelorin(re, im, n, n + 1);
        const auto pari = [=](auto co, int sloupcu, int pravych) {
            return sloupcu == n ? Pari(NaLong(reA), n, sloupcu, pravych, co, NaLong(imA))
                                : Pari(NaLong(re), n, sloupcu, pravych, co, NaLong(im));
        };
        Registruj("KomplexniInverze" + rozmer, "PARI",
                  SPrvnimBehem(A, [](const TVelorin& M, N n) { return Inverzni(M, {}, nullptr, n); }),
                  pari(&TPariMatice::Inverze, n, 0), benchmark::kMillisecond);
        Registruj("KomplexniDeterminant" + rozmer, "PARI", SPrvnimBehem(A, [](const TVelorin& M, N n) {
                      TKomplexniZlomek D;
                      int32_t h = 0;
                      DeterminantAHodnost(M, D, h, nullptr, n);
                      return TVelorin();
                  }),
                  pari(&TPariMatice::Determinant, n, 0), benchmark::kMillisecond);
        Registruj("KomplexniJednotkovy" + std::to_string(n) + "x" + std::to_string(n + 1), "PARI",
                  SPrvnimBehem(S, JednotkovyTvarProgramu), pari(&TPariMatice::Reseni, n + 1, 1),
                  benchmark::kMillisecond);
        // The upper form with ones, then the lower form: the two passes apart.
        Registruj("KomplexniHorniADolni" + std::to_string(n) + "x" + std::to_string(n + 1), "PARI",
                  SPrvnimBehem(S, DvaPruchody), pari(&TPariMatice::Reseni, n + 1, 1), benchmark::kMillisecond);
    }
}

// ---- work that ends in reals beside the plain 80-bit loop ----

// The thread counts the cases that end in reals run with, each beside the same single-core floor:
// --vlakna=1,4,8 on the command line; by default today's single thread and the count the program takes.
std::vector<int> PoctyVlaken = {1};

std::string SVlakny(const std::string& pripad, int vlaken) { return pripad + "@" + std::to_string(vlaken) + "vl"; }

// Velorin's side on the given count of threads, the count restored afterwards.
Mereni NaVlaknech(int vlaken, Mereni m)
{
    return [vlaken, m](benchmark::State& state) {
        const int puvodni = PocetVlaken();
        NastavPocetVlaken(vlaken);
        m(state);
        NastavPocetVlaken(puvodni);
        state.counters["vlaken"] = vlaken;
    };
}

void JednotkovyPripad(int n, int opakovani)
{
    const std::string pripad = "Jednotkovy" + std::to_string(n) + "x" + std::to_string(n + 1);
    const Mereni nase = [n](benchmark::State& state) {
        const TVelorin S = NahodnaVelorin(n, n + 1, 8);
        const long zakladKb = NulujSpicku();
        for (auto _ : state)
            benchmark::DoNotOptimize(Jednotkova(S).Prvky.data());
        const double narust = (SpickaKb() - zakladKb) * 1024.0;
        state.counters[kMatice] = VelikostMatice(S) / kMiB;
        state.counters[kNarust] = narust / kMiB;
        state.counters[kNarustKuMatici] = narust / VelikostMatice(S);
    };
    const Mereni podlaha = [n](benchmark::State& state) {
        const std::vector<long double> S = Realne(NahodnaCisla(n, n + 1, 8));
        for (auto _ : state) {
            std::vector<long double> a = S;
            GaussJordan80(a, n, n + 1);
            benchmark::DoNotOptimize(a.data());
        }
    };
    for (const int vlaken : PoctyVlaken)
        Registruj(SVlakny(pripad, vlaken), "80bit", NaVlaknech(vlaken, nase), podlaha, benchmark::kMillisecond,
                  opakovani);
}

// The solution set reads everything off one reduced form; it should cost little more than the identity
// form, which answers only a system with one solution.
void ReseniPripad(int n)
{
    const std::string pripad = "Reseni" + std::to_string(n) + "x" + std::to_string(n + 1);
    const TVelorin S = NahodnaVelorin(n, n + 1, 16);
    Registruj(
        pripad, "Jednotkovy",
        [S](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(Operace("ReseniSoustavy").Proved({{S}}, {}, {}, nullptr, TZruseni{}).Reseni->Partikularni.Prvky.data());
        },
        [S](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(Jednotkova(S).Prvky.data());
        },
        benchmark::kMillisecond);
}

void RealnePripady()
{
    ReseniPripad(100);
    JednotkovyPripad(200, 0);
    JednotkovyPripad(300, 0);
    JednotkovyPripad(1000, 1);

    for (const int vlaken : PoctyVlaken)
        Registruj(
            SVlakny("Inverze100x100", vlaken), "80bit", NaVlaknech(vlaken, [](benchmark::State& state) {
                const TVelorin A = NahodnaVelorin(100, 100, 9);
                for (auto _ : state)
                    benchmark::DoNotOptimize(Inverzni(A).Prvky.data());
            }),
            [](benchmark::State& state) {
                const std::vector<long double> B = SJednotkovou(NahodnaCisla(100, 100, 9), 100);
                for (auto _ : state) {
                    std::vector<long double> a = B;
                    GaussJordan80(a, 100, 200);
                    benchmark::DoNotOptimize(a.data());
                }
            },
            benchmark::kMillisecond);
}

// ---- the .vl2 file beside zlib on its body ----

std::string Cesta()
{
    return (std::filesystem::temp_directory_path() / "bench_srovnani.vl2").string();
}

// The file's zlib stream and the body it holds, taken from a file the program saved.
struct TTeloSouboru {
    std::vector<unsigned char> Proud;
    std::vector<unsigned char> Telo;
};

TTeloSouboru TeloSouboru(const std::string& cesta, size_t delkaTela)
{
    std::ifstream f(cesta, std::ios::binary);
    std::vector<unsigned char> soubor{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    int32_t delkaJmena;
    std::memcpy(&delkaJmena, soubor.data() + 5, 4);
    TTeloSouboru t;
    t.Proud.assign(soubor.begin() + 17 + delkaJmena, soubor.end());
    t.Telo.resize(delkaTela);
    uLongf n = delkaTela;
    if (uncompress(t.Telo.data(), &n, t.Proud.data(), t.Proud.size()) != Z_OK || n != delkaTela)
        throw std::runtime_error("the saved body does not inflate");
    return t;
}

void SouborovePripady()
{
    constexpr int32_t n = 1000;
    constexpr size_t delkaTela = size_t{n} * n * 76;
    Registruj(
        "UlozeniVl2_1000x1000", "zlib",
        [](benchmark::State& state) {
            const TVelorin A = NahodneZlomky(n);
            for (auto _ : state)
                UlozBinarni(A, Cesta());
        },
        [](benchmark::State& state) {
            UlozBinarni(NahodneZlomky(n), Cesta());
            const TTeloSouboru t = TeloSouboru(Cesta(), delkaTela);
            std::vector<unsigned char> proud(compressBound(delkaTela));
            for (auto _ : state) {
                uLongf delka = proud.size();
                if (compress2(proud.data(), &delka, t.Telo.data(), t.Telo.size(), Z_DEFAULT_COMPRESSION) != Z_OK)
                    state.SkipWithError("deflate");
                benchmark::DoNotOptimize(proud.data());
            }
        },
        benchmark::kMillisecond);

    const Mereni rozbaleni = [](benchmark::State& state) {
        UlozBinarni(NahodneZlomky(n), Cesta());
        const TTeloSouboru t = TeloSouboru(Cesta(), delkaTela);
        std::vector<unsigned char> telo(delkaTela);
        for (auto _ : state) {
            uLongf delka = telo.size();
            if (uncompress(telo.data(), &delka, t.Proud.data(), t.Proud.size()) != Z_OK)
                state.SkipWithError("inflate");
            benchmark::DoNotOptimize(telo.data());
        }
    };
    // Loading ends with the matrix in memory; freeing it belongs to whoever closes it.
    Registruj(
        "NacteniVl2_1000x1000", "zlib",
        [](benchmark::State& state) {
            UlozBinarni(NahodneZlomky(n), Cesta());
            for (auto _ : state) {
                TVelorin M = NactiBinarni(Cesta());
                state.PauseTiming();
                M = TVelorin();
                state.ResumeTiming();
            }
        },
        rozbaleni, benchmark::kMillisecond);
    // What a matrix of that size costs before any value is read: fresh memory for 10^6 cells.
    Registruj(
        "PrazdnaVelorin1000x1000", "zlib",
        [](benchmark::State& state) {
            for (auto _ : state) {
                TVelorin M = TVelorin::Create(n, n, "");
                state.PauseTiming();
                M = TVelorin();
                state.ResumeTiming();
            }
        },
        rozbaleni, benchmark::kMillisecond);
}

// Takes --vlakna=a,b,… out of the arguments.
void CtiPoctyVlaken(int& argc, char** argv)
{
    PoctyVlaken = {1};
    if (PocetVlaken() > 1)
        PoctyVlaken.push_back(PocetVlaken());
    const std::string volba = "--vlakna=";
    int zbyva = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind(volba, 0) != 0) {
            argv[zbyva++] = argv[i];
            continue;
        }
        PoctyVlaken.clear();
        for (size_t od = volba.size(); od < a.size();) {
            const size_t carka = std::min(a.find(',', od), a.size());
            PoctyVlaken.push_back(std::max(1, std::stoi(a.substr(od, carka - od))));
            od = carka + 1;
        }
    }
    argc = zbyva;
}

} // namespace

int main(int argc, char** argv)
{
    CtiPoctyVlaken(argc, argv);
    std::printf("threads: %d of this machine (VELORIN_VLAKNA or every core); real cases on %s\n", PocetVlaken(),
                [] {
                    std::string t;
                    for (const int v : PoctyVlaken)
                        t += (t.empty() ? "" : ", ") + std::to_string(v);
                    return t;
                }()
                    .c_str());
    PresnePripady();
    BezOmezeniPripady();
    KomplexniPripady();
    RealnePripady();
    SouborovePripady();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (benchmark::GetBenchmarkFilter().empty())
        benchmark::SetBenchmarkFilter(std::string("-") + kVelke);
    TTabulkaPomeru tabulka;
    benchmark::RunSpecifiedBenchmarks(&tabulka);
    tabulka.VytiskniTabulku();
    benchmark::Shutdown();
    std::filesystem::remove(Cesta());
    return 0;
}
