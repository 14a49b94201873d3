/*
 * Runs the solution or null space computation for a matrix window and shows the answer in a result
 * window beside it. A command and a result window's own recalculation both go through Spocitej,
 * which waits for the run, then reuses or creates the window, fills it and brings it to the front.
 * There is one result window per source window and kind, found again by searching the workspace.
 */
#include "app/PrikazyReseni.h"

#include <optional>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/BehVedle.h"
#include "app/MAIN.h"
#include "app/MAIN_Nove.h"
#include "app/UmisteniVedle.h"
#include "matrix/PopisReseni.h"
#include "shell/Dotazy.h"
#include "window/CHILDWIN.h"
#include "window/OknoReseni.h"

namespace velorin::gui {

namespace {

// The result window of `zdroj` of the kind asked for, if one is open.
TOknoReseni* NajdiOkno(const TMainForm& f, const TMDIChild& zdroj, bool jadro)
{
    for (QMdiSubWindow* p : f.Plocha()->subWindowList())
        if (auto* o = qobject_cast<TOknoReseni*>(p->widget()); o && o->Zdroj() == &zdroj && o->JeJadro() == jadro)
            return o;
    return nullptr;
}

TOknoReseni* NoveOkno(TMainForm& f, TMDIChild& zdroj, bool jadro)
{
    auto* okno = new TOknoReseni(zdroj, jadro);
    QMdiSubWindow* ram = f.Plocha()->addSubWindow(okno);
    ram->setAttribute(Qt::WA_DeleteOnClose);
    // "Zavřít" of the frame closes a result window in front by these keys; the frame's own Close would
    // compete with it for them and neither would act.
    for (QAction* a : ram->systemMenu()->actions())
        a->setShortcuts({});

    // The matrices are captured by reference, so Spust must finish the command before it returns.
    // Each one is named only after the previous one has been shown.
    okno->PriOtevreni = [&f](std::vector<TVelorin> matice) {
        f.Spust([&] {
            for (TVelorin& m : matice) {
                m.NastavNazev(NazevNove(f));
                f.ZobrazVOkne(std::move(m));
            }
        });
    };
    return okno;
}

// Beside its matrix window; the other answer of the same matrix (the null space beside the solution)
// stays in sight.
void Umisti(const TMainForm& f, QMdiSubWindow* ram, const TMDIChild& zdroj)
{
    // The new frame is already in the workspace, so it is left out of the count. With the solution
    // open, a new null space window gets 1.
    int posun = 0;
    for (QMdiSubWindow* p : f.Plocha()->subWindowList())
        if (auto* o = qobject_cast<TOknoReseni*>(p->widget()); o && p != ram && o->Zdroj() == &zdroj)
            ++posun;
    UmistiVedle(f, ram, zdroj, posun);
}

void Spocitej(TMainForm& f, TMDIChild& zdroj, bool jadro)
{
    const TBehVedle jak{
        .ProOdhad = [jadro](const TVelorin& S) { return jadro ? MaticeJadra(S) : S; },
        .Kroku = [jadro](const TVelorin& S) { return jadro ? MaticeJadra(S).PocetSloupcu : S.PocetSloupcu - 1; },
    };
    // An empty result ends the command before any window is created or altered.
    std::optional<TVysledekVedle> beh = SpustVedle(f, zdroj, Operace(jadro ? "Jadro" : "ReseniSoustavy"), jak);
    if (!beh)
        return;
    TVysledekOperace& v = beh->Vysledek;
    const bool zmeneno = beh->Zmeneno;
    // From here on the window is the one the run handed back; zdroj is not used again.
    TMDIChild* okno = beh->Okno;

    TOknoReseni* vysledek = NajdiOkno(f, *okno, jadro);
    const bool nove = !vysledek;
    if (nove) {
        vysledek = NoveOkno(f, *okno, jadro);
        // Set once per window. The source may be gone by then, and nothing happens. Otherwise
        // Spocitej finds this same window again and refills it in place.
        vysledek->PriPrepocitani = [&f, vysledek] {
            f.Spust([&] {
                if (TMDIChild* z = vysledek->Zdroj())
                    Spocitej(f, *z, vysledek->JeJadro());
            });
        };
    }
    const bool nepresna = v.Nepresny;
    if (jadro)
        vysledek->ZobrazJadro(std::move(v.Matice.at(0)));
    else
        vysledek->ZobrazReseni(std::move(*v.Reseni));
    if (zmeneno)
        vysledek->Zastaralo();
    QMdiSubWindow* ram = qobject_cast<QMdiSubWindow*>(vysledek->parentWidget());
    // Only a new window is placed; a reused one stays where the user moved it.
    if (nove)
        Umisti(f, ram, *okno);
    ram->show();
    f.Plocha()->setActiveSubWindow(ram);
    if (nepresna && f.ZpravaNepresne())
        f.Dotazy().Varovani(QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný."));
}

} // namespace

// Both identifiers must match those Spocitej passes to Operace.
void PripojReseni(TMainForm& f)
{
    f.PripojOperaci("ReseniSoustavy", [&f] {
        if (TMDIChild* okno = f.AktivniOkno())
            Spocitej(f, *okno, false);
    });
    f.PripojOperaci("Jadro", [&f] {
        if (TMDIChild* okno = f.AktivniOkno())
            Spocitej(f, *okno, true);
    });
}

} // namespace velorin::gui
