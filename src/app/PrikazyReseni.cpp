#include "app/PrikazyReseni.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>

#include "app/MAIN.h"
#include "app/MAIN_Nove.h"
#include "app/UmisteniVedle.h"
#include "matrix/PopisReseni.h"
#include "matrix/OdhadVypoctu.h"
#include "shell/Dotazy.h"
#include "shell/OtazkaOdhadu.h"
#include "shell/ZamekNastaveni.h"
#include "window/BehPrubehu.h"
#include "operace/BehOperace.h"
#include "window/CekaniNaBeh.h"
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
    int posun = 0;
    for (QMdiSubWindow* p : f.Plocha()->subWindowList())
        if (auto* o = qobject_cast<TOknoReseni*>(p->widget()); o && p != ram && o->Zdroj() == &zdroj)
            ++posun;
    UmistiVedle(f, ram, zdroj, posun);
}

void Spocitej(TMainForm& f, TMDIChild& zdroj, bool jadro)
{
    // A command given while a run goes on (events run meanwhile) starts no second one.
    if (f.Pocita())
        return;
    PotvrdBunku(&zdroj);
    const TOperace& operace = Operace(jadro ? "Jadro" : "ReseniSoustavy");
    // The run works on its own copy: the window may close or change while it runs.
    TVstupyOperace vstupy;
    vstupy.Matice.push_back(zdroj.Obsah());
    OverPozadavky(operace, vstupy);
    // The settings as they stand now, for the whole run; none of them can change while it runs.
    const TZamekNastaveni zamek(f);
    const TVelorin& S = vstupy.Matice.front();
    if (!MaSeSpustit(f.Dotazy(), OdhadVypoctu(jadro ? MaticeJadra(S) : S, TDruhVypoctu::Reseni, false,
                                              zamek.Nastaveni())))
        return;

    // While it runs the matrix may change (the answer is then stale at once) or its window close (there
    // is then nothing to answer: the run is cancelled). It counts as running until it has ended.
    const int32_t sloupcu = jadro ? MaticeJadra(S).PocetSloupcu : S.PocetSloupcu - 1;
    f.ZmenBehy(+1);
    const auto odpocet = qScopeGuard([&f] { f.ZmenBehy(-1); });
    TBehPrubehu prubeh(zdroj, std::max(1, sloupcu));
    TCekaniNaBeh cekani;
    TBehOperace beh(operace, false, std::move(vstupy), zamek.Nastaveni(), false, cekani.Probuzeni());
    bool zmeneno = false;
    bool zavreno = false;
    const QPointer<TMDIChild> okno(&zdroj);
    const QMetaObject::Connection sledovani[] = {
        QObject::connect(&zdroj, &TMDIChild::ObsahZmenen, &zdroj, [&zmeneno] { zmeneno = true; }),
        QObject::connect(&zdroj, &TMDIChild::Zavira, &zdroj, [&zavreno, &beh] {
            zavreno = true;
            beh.Zrus();
        }),
    };
    const auto konec = qScopeGuard([&sledovani] {
        for (const QMetaObject::Connection& c : sledovani)
            QObject::disconnect(c);
    });
    TVysledekOperace v;
    try {
        v = cekani.Pockej(beh, &prubeh);
    } catch (const EZruseno&) {
        return;
    }
    if (!okno || zavreno)
        return;

    TOknoReseni* vysledek = NajdiOkno(f, *okno, jadro);
    const bool nove = !vysledek;
    if (nove) {
        vysledek = NoveOkno(f, *okno, jadro);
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
    if (nove)
        Umisti(f, ram, *okno);
    ram->show();
    f.Plocha()->setActiveSubWindow(ram);
    if (nepresna && f.ZpravaNepresne())
        f.Dotazy().Varovani(QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný."));
}

} // namespace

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
