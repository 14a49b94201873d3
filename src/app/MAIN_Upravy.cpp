#include "app/MAIN_Upravy.h"

#include <QAction>

#include "shell/Dotazy.h"
#include "app/MAIN.h"
#include "window/CHILDWIN.h"
#include "dialogs/uPridat.h"

namespace velorin::gui {

namespace {

void mnuNazevClick(TMainForm& f)
{
    TMDIChild* okno = f.AktivniOkno();
    if (!okno)
        return;
    QString nazev = QString::fromStdString(okno->Obsah().Nazev);
    // Any answer is taken as typed, an empty one included.
    if (f.Dotazy().Vstup(QStringLiteral("Změnit název"), QStringLiteral("Nový název velorin ") + nazev, nazev))
        okno->Prejmenuj(nazev.toStdString());
}

void mnuVybratClick(TMainForm& f)
{
    TMDIChild* okno = f.AktivniOkno();
    if (!okno)
        return;
    // The next mouse-button release over the grid ends the selection and releases the button.
    okno->ZacitVyberOblasti();
    f.Akce(TPrikaz::tobVybrat)->setChecked(true);
}

// Removes the selected rows (or columns); never all of them, a matrix keeps at least one.
void Odebrat(TMainForm& f, bool radky)
{
    TMDIChild* okno = f.AktivniOkno();
    if (!okno)
        return;
    const TOblast v = okno->Vyber();
    const TVelorin& m = okno->Obsah();
    const int32_t od = radky ? v.Radek0 : v.Sloupec0;
    const int32_t po = (radky ? v.Radek1 : v.Sloupec1) - 1;
    // An empty matrix has no selection inside it: there is nothing to remove either.
    if ((radky ? v.Radku() : v.Sloupcu()) >= (radky ? m.PocetRadku : m.PocetSloupcu))
        return;
    if (radky)
        okno->OdeberRadky(od, po);
    else
        okno->OdeberSloupce(od, po);
}

} // namespace

void PripojUpravy(TMainForm& f, TfrmPridat& pridat)
{
    f.Pripoj(TPrikaz::mnuNazev, [&f] { mnuNazevClick(f); });
    f.Pripoj(TPrikaz::mnuVybrat, [&f] { mnuVybratClick(f); });
    f.Pripoj(TPrikaz::mnuRadkyOdebrat, [&f] { Odebrat(f, true); });
    f.Pripoj(TPrikaz::mnuSloupceOdebrat, [&f] { Odebrat(f, false); });
    f.Pripoj(TPrikaz::mnuRadkyPridat, [&pridat] { pridat.Zobraz(0); });
    f.Pripoj(TPrikaz::mnuSloupcePridat, [&pridat] { pridat.Zobraz(1); });
    f.Pripoj(TPrikaz::mnuZobrazitParametry, [&f] {
        if (TMDIChild* okno = f.AktivniOkno())
            okno->ZobrazitParametry();
    });
}

} // namespace velorin::gui
