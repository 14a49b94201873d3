#include "app/PrikazyPostupu.h"

#include <memory>

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/MAIN.h"
#include "app/SchrankaExportu.h"
#include "app/UmisteniVedle.h"
#include "dialogs/uOperaceJedne.h"
#include "dialogs/uRadkovaUprava.h"
#include "shell/Dotazy.h"
#include "window/CHILDWIN.h"
#include "window/OknoPostupu.h"

namespace velorin::gui {

namespace {

void Uloz(TMainForm& f, TSouborovyDialog& dialog, const TOknoPostupu& okno)
{
    const QString soubor = f.Dotazy().Ulozit(dialog);
    if (soubor.isEmpty())
        return;
    const TDataPostupu& d = okno.Data();
    UlozPostup(d.Zdroj, d.Postup, okno.Zadani(), QFile::encodeName(soubor).toStdString());
    dialog.Zdarilo(soubor);
}

void Otevri(TMainForm& f, const std::shared_ptr<TSouborovyDialog>& dialog, TMDIChild& matice, TDataPostupu data)
{
    auto* okno = new TOknoPostupu(matice, std::move(data));
    QMdiSubWindow* ram = f.Plocha()->addSubWindow(okno);
    ram->setAttribute(Qt::WA_DeleteOnClose);
    // "Zavřít" of the frame closes the window in front by these keys; the frame's own Close would
    // compete with it for them and neither would act.
    for (QAction* a : ram->systemMenu()->actions())
        a->setShortcuts({});
    okno->Spust = [&f](const std::function<void()>& prikaz) { return f.Spust(prikaz); };
    okno->PriKopirovani = [&f, okno] { f.Spust([okno] { ExportDoSchranky([okno](TFormatPostupu fm) { return okno->Export(fm); }); }); };
    okno->PriUlozeni = [&f, dialog, okno] { f.Spust([&f, dialog, okno] { Uloz(f, *dialog, *okno); }); };
    UmistiVedle(f, ram, matice, 0);
    ram->show();
    f.Plocha()->setActiveSubWindow(ram);
    okno->setFocus();
}

} // namespace

TOtevreniPostupu PripojPostup(TMainForm& f, TfrmOperaceJedne& jedne, TfrmRadkovaUprava& radkova)
{
    // One save dialog for every step window: it remembers the folder and the name between them.
    auto dialog = std::make_shared<TSouborovyDialog>();
    dialog->Titulek = QStringLiteral("Uložit postup");
    dialog->Filtr = QStringLiteral("Text (*.txt);;HTML (*.html *.htm);;LaTeX (*.tex)");
    dialog->VychoziPripona = QStringLiteral("txt");

    jedne.PriPostupu = [&f, dialog](TDataPostupu data) {
        if (TMDIChild* vysledek = f.AktivniOkno())
            Otevri(f, dialog, *vysledek, std::move(data));
    };
    // The user's own row operations since the matrix last changed otherwise, replayed on the matrix
    // they started from. No determinant line: the user's steps need not end in a triangular form.
    radkova.PriPostupu = [&f, dialog](TMDIChild& okno) {
        const TVelorin& zdroj = okno.PredUpravami();
        Otevri(f, dialog, okno,
               {zdroj, okno.PostupUprav(), 0,
                QStringLiteral("Řádkové úpravy velorin %1").arg(okno.Titulek()), okno.Titulek(), 0});
    };
    return [&f, dialog](TMDIChild& vysledek, TDataPostupu data) { Otevri(f, dialog, vysledek, std::move(data)); };
}

} // namespace velorin::gui
