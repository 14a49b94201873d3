#include "app/BehVedle.h"

#include <algorithm>

#include <QScopeGuard>

#include "app/MAIN.h"
#include "matrix/OdhadVypoctu.h"
#include "operace/BehOperace.h"
#include "shell/OtazkaOdhadu.h"
#include "shell/ZamekNastaveni.h"
#include "window/BehPrubehu.h"
#include "window/CekaniNaBeh.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

std::optional<TVysledekVedle> SpustVedle(TMainForm& f, TMDIChild& zdroj, const TOperace& operace, const TBehVedle& jak)
{
    // A command given while a run goes on (events run meanwhile) starts no second one.
    if (f.Pocita())
        return std::nullopt;
    PotvrdBunku(&zdroj);
    // The run works on its own copy: the window may close or change while it runs.
    TVstupyOperace vstupy;
    vstupy.Matice.push_back(zdroj.Obsah());
    OverPozadavky(operace, vstupy);
    // The settings as they stand now, for the whole run; none of them can change while it runs.
    const TZamekNastaveni zamek(f);
    const TVelorin& S = vstupy.Matice.front();
    if (operace.Odhad
        && !MaSeSpustit(f.Dotazy(), OdhadVypoctu(jak.ProOdhad ? jak.ProOdhad(S) : S, *operace.Odhad, jak.SPostupem,
                                                  zamek.Nastaveni())))
        return std::nullopt;

    // While it runs the matrix may change (the answer is then stale at once) or its window close (there
    // is then nothing to answer: the run is cancelled). It counts as running until it has ended.
    const int kroku = jak.Kroku ? jak.Kroku(S) : S.PocetRadku;
    f.ZmenBehy(+1);
    const auto odpocet = qScopeGuard([&f] { f.ZmenBehy(-1); });
    TBehPrubehu prubeh(zdroj, std::max(1, kroku));
    TCekaniNaBeh cekani;
    TBehOperace beh(operace, false, std::move(vstupy), zamek.Nastaveni(), jak.SPostupem, cekani.Probuzeni());
    TVysledekVedle v;
    bool zavreno = false;
    v.Okno = &zdroj;
    const QMetaObject::Connection sledovani[] = {
        QObject::connect(&zdroj, &TMDIChild::ObsahZmenen, &zdroj, [&v] { v.Zmeneno = true; }),
        QObject::connect(&zdroj, &TMDIChild::Zavira, &zdroj, [&zavreno, &beh] {
            zavreno = true;
            beh.Zrus();
        }),
    };
    const auto konec = qScopeGuard([&sledovani] {
        for (const QMetaObject::Connection& c : sledovani)
            QObject::disconnect(c);
    });
    try {
        v.Vysledek = cekani.Pockej(beh, &prubeh);
    } catch (const EZruseno&) {
        return std::nullopt;
    }
    if (!v.Okno || zavreno)
        return std::nullopt;
    if (jak.SPostupem)
        v.Postup = beh.Postup();
    return v;
}

} // namespace velorin::gui
