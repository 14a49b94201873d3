#include "app/PrikazyZpravy.h"

#include <memory>

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include "app/BehVedle.h"
#include "app/MAIN.h"
#include "app/MAIN_Nove.h"
#include "app/SchrankaExportu.h"
#include "app/UmisteniVedle.h"
#include "files/ExportZpravy.h"
#include "shell/Dotazy.h"
#include "shell/SouborovyDialog.h"
#include "window/CHILDWIN.h"
#include "window/OknoZpravy.h"

namespace velorin::gui {

namespace {

// What every report window shares: the opener of step windows and one save dialog, which remembers the
// folder and the name between them.
struct TSdileneZpravy {
    TOtevreniPostupu OtevriPostup;
    TSouborovyDialog Ulozeni;
};
using TSdilene = std::shared_ptr<TSdileneZpravy>;

TOknoZpravy* NajdiOkno(const TMainForm& f, const TMDIChild& zdroj, std::string_view operace)
{
    for (QMdiSubWindow* p : f.Plocha()->subWindowList())
        if (auto* o = qobject_cast<TOknoZpravy*>(p->widget()); o && o->Zdroj() == &zdroj && o->Operace() == operace)
            return o;
    return nullptr;
}

void Spocitej(TMainForm& f, const TSdilene& s, TMDIChild& zdroj, const TOperace& operace, bool sPostupem);

TOknoZpravy* NoveOkno(TMainForm& f, const TSdilene& s, TMDIChild& zdroj, const TOperace& operace)
{
    auto* okno = new TOknoZpravy(zdroj, std::string(operace.Id), QString::fromUtf8(operace.Titulek));
    QMdiSubWindow* ram = f.Plocha()->addSubWindow(okno);
    ram->setAttribute(Qt::WA_DeleteOnClose);
    // "Zavřít" of the frame closes a result window in front by these keys; the frame's own Close would
    // compete with it for them and neither would act.
    for (QAction* a : ram->systemMenu()->actions())
        a->setShortcuts({});
    okno->PriOtevreni = [&f](TVelorin m) {
        f.Spust([&] {
            m.NastavNazev(NazevNove(f));
            f.ZobrazVOkne(std::move(m));
        });
    };
    // The window may close while a handler waits (a file dialog, a run): each works on copies and finds the
    // window again by a guarded pointer.
    const QPointer<TOknoZpravy> kde(okno);
    okno->PriPostupu = [&f, s](const TCastZpravy& cast) {
        f.Spust([&f, s, c = cast] {
            TVelorin m = c.Matice;
            m.NastavNazev(NazevNove(f));
            const QString nazev = QString::fromStdString(m.Nazev);
            f.ZobrazVOkne(std::move(m));
            if (TMDIChild* vysledek = f.AktivniOkno(); vysledek && s->OtevriPostup)
                s->OtevriPostup(*vysledek, {c.ZdrojPostupu, *c.Postup, 0,
                                            QString::fromStdString(c.Text) + QStringLiteral(" – ") + nazev, nazev, 0});
        });
    };
    okno->PriKopirovani = [&f, kde] {
        f.Spust([kde] {
            if (kde)
                ExportDoSchranky([kde](TFormatPostupu fm) { return kde->Export(fm); });
        });
    };
    okno->PriUlozeni = [&f, s, kde] {
        f.Spust([&f, s, kde] {
            const QString soubor = f.Dotazy().Ulozit(s->Ulozeni);
            if (soubor.isEmpty() || !kde || !kde->Zprava())
                return;
            UlozZpravu(*kde->Zprava(), kde->Nadpis(), QFile::encodeName(soubor).toStdString());
            s->Ulozeni.Zdarilo(soubor);
        });
    };
    // Only an answer of the table on one matrix is computed again here; one of two matrices comes from its
    // dialog, and the working of an expression from its line.
    if (operace.Vstup == TVstupOperace::Velorin && NajdiOperaci(operace.Id) == &operace)
        okno->PriPrepocitani = [&f, s, kde, &operace] {
            f.Spust([&f, s, kde, &operace] {
                if (TMDIChild* z = kde ? kde->Zdroj() : nullptr)
                    Spocitej(f, s, *z, operace, kde->SPostupem());
            });
        };
    return okno;
}

void Zobraz(TMainForm& f, const TSdilene& s, TMDIChild& zdroj, const TOperace& operace, TZprava zprava, bool zmeneno);

void Spocitej(TMainForm& f, const TSdilene& s, TMDIChild& zdroj, const TOperace& operace, bool sPostupem)
{
    std::optional<TVysledekVedle> beh = SpustVedle(f, zdroj, operace, {.SPostupem = sPostupem});
    if (!beh || !beh->Vysledek.Zprava)
        return;
    const bool nepresny = beh->Vysledek.Nepresny;
    Zobraz(f, s, *beh->Okno, operace, std::move(*beh->Vysledek.Zprava), beh->Zmeneno);
    if (nepresny && f.ZpravaNepresne())
        f.Dotazy().Varovani(QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný."));
}

void Zobraz(TMainForm& f, const TSdilene& s, TMDIChild& zdroj, const TOperace& operace, TZprava zprava, bool zmeneno)
{
    TOknoZpravy* okno = NajdiOkno(f, zdroj, operace.Id);
    const bool nove = !okno;
    if (nove)
        okno = NoveOkno(f, s, zdroj, operace);
    okno->Zobraz(std::move(zprava));
    if (zmeneno)
        okno->Zastaralo();
    QMdiSubWindow* ram = qobject_cast<QMdiSubWindow*>(okno->parentWidget());
    if (nove)
        UmistiVedle(f, ram, zdroj, 0);
    ram->show();
    f.Plocha()->setActiveSubWindow(ram);
}

} // namespace

void PripojZpravy(TMainForm& f, TOtevreniPostupu otevriPostup)
{
    const auto s = std::make_shared<TSdileneZpravy>();
    s->OtevriPostup = std::move(otevriPostup);
    s->Ulozeni.Titulek = QStringLiteral("Uložit výsledek");
    s->Ulozeni.Filtr = QStringLiteral("Text (*.txt);;HTML (*.html *.htm);;LaTeX (*.tex)");
    s->Ulozeni.VychoziPripona = QStringLiteral("txt");
    for (const TOperace& o : TabulkaOperaci())
        if (o.Vystup == TVystupOperace::Zprava && o.Vstup == TVstupOperace::Velorin)
            f.PripojOperaci(o.Id, [&f, s, &o] {
                if (TMDIChild* okno = f.AktivniOkno())
                    Spocitej(f, s, *okno, o, true);
            });
    // The dialogs' answers of this kind come through the frame.
    f.NastavZobrazeniZpravy([&f, s](TMDIChild& zdroj, const TOperace& o, TZprava z) {
        Zobraz(f, s, zdroj, o, std::move(z), false);
    });
}

} // namespace velorin::gui
