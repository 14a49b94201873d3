#include "app/PrikazyPostupu.h"

#include <memory>

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>

#include "app/MAIN.h"
#include "app/UmisteniVedle.h"
#include "dialogs/uOperaceJedne.h"
#include "files/Schranka.h"
#include "shell/Dotazy.h"
#include "window/CHILDWIN.h"
#include "window/OknoPostupu.h"

namespace velorin::gui {

namespace {

void DoSchranky(const TOknoPostupu& okno)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(okno.Export(TFormatPostupu::Text)));
    data->setHtml(QString::fromStdString(okno.Export(TFormatPostupu::Html)));
    data->setData(QLatin1String(kMimeLatex), QByteArray::fromStdString(okno.Export(TFormatPostupu::Latex)));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void Uloz(TMainForm& f, TSouborovyDialog& dialog, const TOknoPostupu& okno)
{
    const QString soubor = f.Dotazy().Ulozit(dialog);
    if (soubor.isEmpty())
        return;
    const TDataPostupu& d = okno.Data();
    UlozPostup(d.Zdroj, d.Postup, {d.Nadpis.toStdString(), okno.RadkyExportu(), d.Determinant},
               QFile::encodeName(soubor).toStdString());
    dialog.Zdarilo(soubor);
}

} // namespace

void PripojPostup(TMainForm& f, TfrmOperaceJedne& jedne)
{
    // One save dialog for every step window: it remembers the folder and the name between them.
    auto dialog = std::make_shared<TSouborovyDialog>();
    dialog->Titulek = QStringLiteral("Uložit postup");
    dialog->Filtr = QStringLiteral("Text (*.txt);;HTML (*.html *.htm);;LaTeX (*.tex)");
    dialog->VychoziPripona = QStringLiteral("txt");

    jedne.PriPostupu = [&f, dialog](TDataPostupu data) {
        TMDIChild* vysledek = f.AktivniOkno();
        if (!vysledek)
            return;
        auto* okno = new TOknoPostupu(*vysledek, std::move(data));
        QMdiSubWindow* ram = f.Plocha()->addSubWindow(okno);
        ram->setAttribute(Qt::WA_DeleteOnClose);
        // "Zavřít" of the frame closes the window in front by these keys; the frame's own Close would
        // compete with it for them and neither would act.
        for (QAction* a : ram->systemMenu()->actions())
            a->setShortcuts({});
        okno->Spust = [&f](const std::function<void()>& prikaz) { return f.Spust(prikaz); };
        okno->PriKopirovani = [&f, okno] { f.Spust([okno] { DoSchranky(*okno); }); };
        okno->PriUlozeni = [&f, dialog, okno] { f.Spust([&f, dialog, okno] { Uloz(f, *dialog, *okno); }); };
        UmistiVedle(f, ram, *vysledek, 0);
        ram->show();
        f.Plocha()->setActiveSubWindow(ram);
        okno->setFocus();
    };
}

} // namespace velorin::gui
