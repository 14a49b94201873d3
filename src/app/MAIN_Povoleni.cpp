// The enabling of the main window's commands: one recompute of every state from what the program shows,
// run by each event that can change one.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "app/MAIN.h"
#include "app/MAIN_Schranka.h"
#include "dialogs/DialogOperace.h"
#include "matrix/PopisReseni.h"
#include "operace/Operace.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

// "&Zpět" or "&Zpět: úprava buňky 2, 3"; the tool tip alike, without the accelerator.
void PopisKroku(QAction* a, const QString& prikaz, bool povolen, const QString& krok)
{
    const QString text = krok.isEmpty() ? prikaz : prikaz + QStringLiteral(": ") + krok;
    a->setEnabled(povolen);
    a->setText(text);
    a->setToolTip(QString(text).remove(u'&'));
}

} // namespace

void TMainForm::NastavZobrazeniZpravy(std::function<void(TMDIChild&, const TOperace&, TZprava)> zobraz)
{
    zobrazeniZpravy_ = std::move(zobraz);
}

void TMainForm::ZobrazZpravu(TMDIChild& zdroj, const TOperace& operace, TZprava zprava)
{
    if (zobrazeniZpravy_)
        zobrazeniZpravy_(zdroj, operace, std::move(zprava));
}

bool TMainForm::Pocita() const
{
    // The operations of the table run in their dialogs, the frame's children, or (the solution set)
    // without one, counted here: a run whose source window closed meanwhile still runs until it ends.
    if (behyBezDialogu_ > 0)
        return true;
    for (const TDialogOperace* d : findChildren<TDialogOperace*>(Qt::FindDirectChildrenOnly))
        if (d->Pocita())
            return true;
    return false;
}

void TMainForm::ZmenBehy(int zmena)
{
    behyBezDialogu_ += zmena;
    AktualizujPrikazy();
}

void TMainForm::SledujTextovePole()
{
    QObject::disconnect(sledovaniPole_);
    QObject::disconnect(sledovaniTextu_);
    if (auto* pole = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        sledovaniPole_ = connect(pole, &QLineEdit::selectionChanged, this, &TMainForm::AktualizujPrikazy);
        sledovaniTextu_ = connect(pole, &QLineEdit::textChanged, this, &TMainForm::AktualizujPrikazy);
    }
}

void TMainForm::AktualizujPrikazy()
{
    // A closed window is listed until it is deleted.
    const bool otevreno = std::ranges::any_of(OknaMatic(), [](const TMDIChild* o) { return !o->Zavreno(); });
    // The next window's shape counts once it is activated with its matrix.
    if (!otevreno)
        tvarSoustavy_ = false;

    // The matrix and window commands: with a matrix window open.
    for (QAction* a : {mnuVelorin->menuAction(), mnuNazev, mnuVybrat, mnuRadky->menuAction(), mnuRadkyPridat,
                       mnuRadkyOdebrat, mnuSloupce->menuAction(), mnuSloupcePridat, mnuSloupceOdebrat,
                       mnuNahodne->menuAction(), mnuZobrazitParametry, mnuUlozit, mnuUlozitJako, mnuExport,
                       tobNahodne, tobZobrazitParametry, tobVybrat, mnuRadkovaUprava, mnuZavrit,
                       mnuKaskadne, mnuDlazdiceH, mnuDlazdiceV, mnuMinimalizovatVse, tobKaskadne, tobDlazdiceV,
                       tobDlazdiceH, mnuPrizpusobitSloupce})
        a->setEnabled(otevreno);
    // The operations of the table: with a matrix window open, none while one of them runs; one that takes
    // only a system, for a system. Unlike the random system fill, that follows the matrix as it is now.
    const TMDIChild* aktivni = aktivni_.data();
    const bool operace = otevreno && !Pocita();
    const bool jeSoustava = aktivni && aktivni->MaObsah() && JeSoustavou(aktivni->Obsah());
    const std::span<const TOperace> tabulka = TabulkaOperaci();
    for (size_t i = 0; i < tabulka.size(); ++i)
        akceOperaci_.at(qsizetype(i))->setEnabled(operace && (!(tabulka[i].Pozadavky & kSoustava) || jeSoustava));
    const bool soustava = otevreno && tvarSoustavy_;
    mnuNahodneSoustava->menuAction()->setEnabled(soustava);
    tobNahodneSoustava->setEnabled(soustava);

    // Cut, copy and paste act on the focused text field: in practice the grid's cell editor. Without one
    // they act on blocks of cells of the active matrix.
    auto* pole = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const QMimeData* schranka = QGuiApplication::clipboard()->mimeData();
    const bool blokVeSchrance = MaBlokKVlozeni(schranka);
    const TMDIChild* okno = pole ? nullptr : aktivni;
    const bool bunky = okno && okno->MaObsah() && okno->Obsah().PocetRadku > 0 && okno->Obsah().PocetSloupcu > 0;
    if (pole) {
        const bool vyber = pole->hasSelectedText();
        mnuVyjmout->setEnabled(vyber);
        mnuKopirovat->setEnabled(vyber);
        mnuVlozit->setEnabled(schranka && schranka->hasText());
    } else {
        mnuVyjmout->setEnabled(bunky && JeVybranBlok(*okno));
        mnuKopirovat->setEnabled(bunky);
        mnuVlozit->setEnabled(okno && blokVeSchrance);
    }
    mnuKopirovatLatex->setEnabled(bunky);
    mnuVlozitNovou->setEnabled(blokVeSchrance);

    // Undo and redo likewise: the text field's typing, or the active window's steps.
    const QString zpet = QStringLiteral("&Zpět");
    const QString znovu = QStringLiteral("Znov&u");
    if (pole && !pole->isReadOnly()) {
        PopisKroku(mnuZpet, zpet, pole->isUndoAvailable(), {});
        PopisKroku(mnuZnovu, znovu, pole->isRedoAvailable(), {});
    } else {
        PopisKroku(mnuZpet, zpet, aktivni && aktivni->MuzeZpet(), aktivni ? aktivni->TextZpet() : QString());
        PopisKroku(mnuZnovu, znovu, aktivni && aktivni->MuzeZnovu(), aktivni ? aktivni->TextZnovu() : QString());
    }
}

} // namespace velorin::gui
