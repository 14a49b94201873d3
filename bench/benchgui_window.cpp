// Opening a matrix in a window (ZobrazVOkne, which fills the grid with Obnov), refilling it, painting the
// visible part of the grid and fitting every column to its texts, for 100 x 100 and 1000 x 1000 matrices
// of fractions; then the peak memory of the program with the large one open. Fitting is set against Qt's
// own resizeColumnsToContents over the same cells, run alongside. An undoable cell edit and its undo and redo
// on the large matrix are set against the floor of typing the text into the grid, and the memory each kind
// of step keeps is printed. Run offscreen:
// QT_QPA_PLATFORM=offscreen build/benchgui_window
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

#include "app/MAIN.h"
#include "window/CHILDWIN.h"
#include "window/CHILDWIN_Model.h"
#include "window/CHILDWIN_Mrizka.h"
#include "window/ZasobnikKroku.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// The window keeps its grid to itself; it is found by its name.
TMrizka* Mrizka(const TMDIChild* o) { return o->findChild<TMrizka*>(QStringLiteral("stgVelorin")); }

// Whole numbers, fractions and mixed numbers, so the cell texts have the usual lengths.
TVelorin Matice(int n)
{
    std::mt19937 nahoda(7);
    std::uniform_int_distribution<int> d(0, 99);
    TVelorin m = TVelorin::Create(n, n, "A");
    for (auto& radek : m.Prvky)
        for (auto& bunka : radek)
            bunka = TKomplexniZlomek::CreateParts(TZlomek::Create(false, d(nahoda) - 50, d(nahoda), d(nahoda) + 1),
                                                  TZlomek::CreateInt(true, 0));
    return m;
}

// Created in main, after the application object, and gone before it.
TMainForm* hlavni = nullptr;

TMainForm& Okno() { return *hlavni; }

void ZavriVse(TMainForm& f)
{
    // Changed windows would ask before closing.
    for (TMDIChild* o : f.OknaMatic())
        o->OznacUlozeni();
    f.Plocha()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ZobrazVOkne(benchmark::State& state)
{
    TMainForm& f = Okno();
    const TVelorin m = Matice(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        TVelorin kopie = m;
        state.ResumeTiming();
        f.ZobrazVOkne(std::move(kopie));
        state.PauseTiming();
        ZavriVse(f);
        state.ResumeTiming();
    }
    state.counters["cells"] = double(state.range(0) * state.range(0));
}
BENCHMARK(BM_ZobrazVOkne)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Obnov(benchmark::State& state)
{
    TMainForm& f = Okno();
    f.ZobrazVOkne(Matice(int(state.range(0))));
    TMDIChild* okno = f.AktivniOkno();
    for (auto _ : state)
        okno->Obnov();
    ZavriVse(f);
}
BENCHMARK(BM_Obnov)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// One repaint of the visible cells after scrolling to the middle of the grid.
void BM_Vykresleni(benchmark::State& state)
{
    TMainForm& f = Okno();
    f.ZobrazVOkne(Matice(int(state.range(0))));
    TMrizka* g = Mrizka(f.AktivniOkno());
    int krok = 0;
    for (auto _ : state) {
        g->verticalScrollBar()->setValue((g->verticalScrollBar()->maximum() / 2 + krok) % (g->verticalScrollBar()->maximum() + 1));
        krok += 7;
        benchmark::DoNotOptimize(g->viewport()->grab());
    }
    ZavriVse(f);
}
BENCHMARK(BM_Vykresleni)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Mean seconds of one fit, by its name and size, for the comparison printed at the end.
std::map<std::pair<std::string, int64_t>, double> prumery;

template <class Prizpusob> void Prizpusobovat(benchmark::State& state, QTableView& g, const char* jmeno, Prizpusob fit)
{
    double celkem = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int c = 0; c < g.model()->columnCount(); ++c)
            g.setColumnWidth(c, 64);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        fit();
        celkem += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    prumery[{jmeno, state.range(0)}] = celkem / double(state.iterations());
}

// "Přizpůsobit šířku sloupců": the visible rows and a bounded sample of each column.
void BM_PrizpusobitSloupce(benchmark::State& state)
{
    TMainForm& f = Okno();
    f.ZobrazVOkne(Matice(int(state.range(0))));
    TMDIChild* o = f.AktivniOkno();
    Prizpusobovat(state, *Mrizka(o), "fit", [o] { o->PrizpusobitSloupce(); });
    ZavriVse(f);
}
BENCHMARK(BM_PrizpusobitSloupce)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The peer: a plain table view of the same size over the same cells, fitted by Qt (which measures up to
// 1000 rows of every column with the delegate).
void BM_QtResizeColumnsToContents(benchmark::State& state)
{
    TMainForm& f = Okno();
    f.ZobrazVOkne(Matice(int(state.range(0))));
    TMDIChild* o = f.AktivniOkno();
    QTableView g;
    g.setModel(Mrizka(o)->Model());
    g.setFont(Mrizka(o)->font());
    g.resize(Mrizka(o)->size());
    g.show();
    Prizpusobovat(state, g, "Qt", [&g] { g.resizeColumnsToContents(); });
    g.setModel(nullptr);
    ZavriVse(f);
}
BENCHMARK(BM_QtResizeColumnsToContents)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);

// A typed text committed into a cell of the open matrix: one undoable step. Each round writes another
// value, so every commit changes the cell.
void BM_UpravaBunky(benchmark::State& state)
{
    TMainForm& f = Okno();
    f.ZobrazVOkne(Matice(int(state.range(0))));
    TMDIChild* o = f.AktivniOkno();
    TModelBunek* m = Mrizka(o)->Model();
    const QModelIndex bunka = m->index(500 % m->rowCount(), 700 % m->columnCount());
    const QString texty[] = {QStringLiteral("7/3"), QStringLiteral("-2 1/5")};
    o->AktRadek = bunka.row();
    o->AktSloupec = bunka.column();
    int i = 0;
    double celkem = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m->setData(bunka, texty[i++ % 2], Qt::EditRole);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        o->stgVelorinSelectCell(bunka.column() + 1, bunka.row() + 1);
        celkem += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    prumery[{"edit", state.range(0)}] = celkem / double(state.iterations());
    state.counters["steps"] = double(o->Kroky().Pocet());
    ZavriVse(f);
}
BENCHMARK(BM_UpravaBunky)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor: the text typed into the grid's cell, which every edit costs before its commit.
void BM_TextBunky(benchmark::State& state)
{
    TMainForm& f = Okno();
    f.ZobrazVOkne(Matice(int(state.range(0))));
    TModelBunek* m = Mrizka(f.AktivniOkno())->Model();
    const QModelIndex bunka = m->index(500 % m->rowCount(), 700 % m->columnCount());
    const QString texty[] = {QStringLiteral("7/3"), QStringLiteral("-2 1/5")};
    int i = 0;
    double celkem = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        m->setData(bunka, texty[i++ % 2], Qt::EditRole);
        celkem += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    prumery[{"typing", state.range(0)}] = celkem / double(state.iterations());
    ZavriVse(f);
}
BENCHMARK(BM_TextBunky)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Undo and redo of one cell edit.
void BM_ZpetZnovuBunky(benchmark::State& state)
{
    TMainForm& f = Okno();
    f.ZobrazVOkne(Matice(int(state.range(0))));
    TMDIChild* o = f.AktivniOkno();
    o->NastavPrvek({500 % o->Obsah().PocetRadku, 700 % o->Obsah().PocetSloupcu}, TKomplexniZlomek::CreateText("7/3"));
    double celkem = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        o->Zpet();
        o->Znovu();
        celkem += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    prumery[{"undo+redo", state.range(0)}] = celkem / double(state.iterations());
    ZavriVse(f);
}
BENCHMARK(BM_ZpetZnovuBunky)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The bytes each kind of step keeps on a 1000 x 1000 matrix of fractions.
void VypisPametKroku(TMainForm& f)
{
    const struct {
        const char* krok;
        std::function<void(TMDIChild*)> proved;
    } kroky[] = {
        {"cell edit", [](TMDIChild* o) { o->NastavPrvek({3, 4}, TKomplexniZlomek::CreateInt(9)); }},
        {"rename", [](TMDIChild* o) { o->Prejmenuj("B"); }},
        {"row drag", [](TMDIChild* o) { o->PresunRadek(0, 999); }},
        {"10 rows inserted", [](TMDIChild* o) { o->VlozRadky(10, 0); }},
        {"1 row removed", [](TMDIChild* o) { o->OdeberRadky(5, 5); }},
        {"1 column removed", [](TMDIChild* o) { o->OdeberSloupce(5, 5); }},
        {"10 x 10 block pasted", [](TMDIChild* o) { o->VlozBlok(TVelorin::Create(10, 10, ""), {0, 0}, false); }},
        {"random fill (the old matrix)",
         [](TMDIChild* o) {
             std::mt19937 nahoda(1);
             o->VyplnNahodne(nahoda, 100, TDruhNahody::Zlomky);
         }},
    };
    f.ZobrazVOkne(Matice(1000));
    TMDIChild* o = f.AktivniOkno();
    std::printf("memory kept by one step on a 1000 x 1000 matrix (a cell holds %zu bytes):\n", sizeof(TKomplexniZlomek));
    for (const auto& k : kroky) {
        const size_t pred = o->Kroky().Pamet();
        k.proved(o);
        std::printf("  %-30s %12zu bytes\n", k.krok, o->Kroky().Pamet() - pred);
    }
    ZavriVse(f);
}

long SpickaPametiMiB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication aplikace(argc, argv);
    TMainForm okno;
    okno.resize(1200, 900);
    okno.show();
    hlavni = &okno;

    // Peak memory with the large matrix open in its window, measured first, in a fresh process.
    TMainForm& f = Okno();
    QCoreApplication::processEvents();
    const long predtim = SpickaPametiMiB();
    f.ZobrazVOkne(Matice(1000));
    QCoreApplication::processEvents();
    std::printf("peak memory of the program: %ld MiB at start, %ld MiB with the 1000 x 1000 window open\n", predtim,
                SpickaPametiMiB());
    ZavriVse(f);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto edit = prumery.find({"edit", 1000});
    const auto psani = prumery.find({"typing", 1000});
    const auto zpet = prumery.find({"undo+redo", 1000});
    if (edit != prumery.end() && psani != prumery.end() && zpet != prumery.end())
        std::printf("undoable cell edit on 1000 x 1000: %.1f us (%.1fx the typing of its text, %.1f us); undo and redo "
                    "of it %.1f us\n",
                    edit->second * 1e6, edit->second / psani->second, psani->second * 1e6, zpet->second * 1e6);
    VypisPametKroku(f);
    for (int64_t n : {100, 1000}) {
        const auto fit = prumery.find({"fit", n});
        const auto qt = prumery.find({"Qt", n});
        if (fit != prumery.end() && qt != prumery.end())
            std::printf("fitting the columns of %lld x %lld: %.1f ms, Qt's resizeColumnsToContents %.1f ms (%.0fx)\n",
                        static_cast<long long>(n), static_cast<long long>(n), fit->second * 1e3, qt->second * 1e3,
                        qt->second / fit->second);
    }
    return 0;
}
