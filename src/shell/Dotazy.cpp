/*
 * Asks the user through Qt dialogs and reports the answers in the program's own types. The message
 * boxes all go through Zprava, which picks the parent, relabels the buttons, waits and restores
 * the focus; the public methods differ in icon, caption and buttons, and the questions map the
 * pressed one to a bool or a TOdpoved. Otevrit and Ulozit share ZeptejSeNaSoubor, which records
 * the chosen name in the caller's TSouborovyDialog. The starting folder moves only when the caller
 * reports success through Zdarilo.
 */
#include "shell/Dotazy.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "shell/SouborovyDialog.h"

namespace velorin::gui {

void TSouborovyDialog::Zdarilo(const QString& jmeno) { Slozka = QFileInfo(jmeno).absolutePath(); }

QString TSouborovyDialog::PocatecniSlozka() const
{
    // The folder is tested again at each use because it may have been removed since.
    if (!Slozka.isEmpty() && QFileInfo(Slozka).isDir())
        return Slozka;
    return QDir::homePath();
}

// Needs at least one title, since takeLast on an empty list is invalid. Titles A, B, C give „A“,
// „B“ a „C“ with the plural verb.
QString TextNeulozenych(const QStringList& titulky)
{
    QStringList jmena;
    for (const QString& t : titulky)
        jmena.append(QStringLiteral("„%1“").arg(t));
    if (jmena.size() == 1)
        return QStringLiteral("Velorin %1 obsahuje neuložené změny. Uložit je?").arg(jmena.constFirst());
    const QString posledni = jmena.takeLast();
    // Passing both texts in one arg call keeps a title that contains %2 from being taken for a
    // placeholder.
    return QStringLiteral("Velorin %1 a %2 obsahují neuložené změny. Uložit je?")
        .arg(jmena.join(QStringLiteral(", ")), posledni);
}

namespace {

const QString kTitulekVarovani = QStringLiteral("Warning");

struct TTlacitko {
    QMessageBox::StandardButton druh;
    QString text;
};

// A message box whose buttons carry exactly the given texts: the standard ones would come translated.
// It belongs to the window in use (a dialog of the program's, say) and gives the focus back to the control
// that had it: closed, a box would otherwise hand the keys to the main window's grid.
QMessageBox::StandardButton Zprava(QWidget* rodic, QMessageBox::Icon ikona, const QString& titulek,
                                   const QString& zprava, std::initializer_list<TTlacitko> tlacitka,
                                   QMessageBox::StandardButton esc)
{
    // A QPointer, because the widget may be destroyed while the box is open; it then reads as null
    // and the focus is left alone.
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    QWidget* aktivni = QApplication::activeWindow();
    QMessageBox box(ikona, titulek, zprava, QMessageBox::NoButton,
                    aktivni && rodic && aktivni != rodic->window() && aktivni->isAncestorOf(fokus) ? aktivni : rodic);
    for (const TTlacitko& t : tlacitka)
        box.addButton(t.druh)->setText(t.text);
    // Enter takes the first button by default, so the order of the list matters and it must not be
    // empty.
    box.setDefaultButton(tlacitka.begin()->druh);
    box.setEscapeButton(esc);
    box.exec();
    if (fokus && fokus->isVisible()) {
        fokus->window()->activateWindow();
        fokus->setFocus(Qt::OtherFocusReason);
    }
    return box.standardButton(box.clickedButton());
}

} // namespace

TQtDotazy::TQtDotazy(QWidget* rodic) : rodic_(rodic), ikony_(std::make_unique<TIkonyPodleJmena>()) {}

// Defined here because unique_ptr needs the complete TIkonyPodleJmena to delete it, and the header
// only declares that class.
TQtDotazy::~TQtDotazy() = default;

bool TQtDotazy::Vstup(const QString& titulek, const QString& vyzva, QString& text)
{
    bool ok = false;
    const QString odpoved = QInputDialog::getText(rodic_, titulek, vyzva, QLineEdit::Normal, text, &ok);
    // An empty text confirmed with OK is an answer too, so ok decides and not the text.
    if (ok)
        text = odpoved;
    return ok;
}

bool TQtDotazy::AnoNe(const QString& zprava)
{
    return Zprava(rodic_, QMessageBox::Warning, kTitulekVarovani, zprava,
                  {{QMessageBox::Yes, QStringLiteral("&Yes")}, {QMessageBox::No, QStringLiteral("&No")}},
                  QMessageBox::No)
        == QMessageBox::Yes;
}

TOdpoved TQtDotazy::AnoNeZrusit(const QString& zprava)
{
    return Volba(zprava, QStringLiteral("&Ano"), QStringLiteral("&Ne"));
}

TOdpoved TQtDotazy::Volba(const QString& zprava, const QString& ano, const QString& ne)
{
    switch (Zprava(rodic_, QMessageBox::Warning, kTitulekVarovani, zprava,
                   {{QMessageBox::Yes, ano}, {QMessageBox::No, ne}, {QMessageBox::Cancel, QStringLiteral("&Zrušit")}},
                   QMessageBox::Cancel)) {
    case QMessageBox::Yes: return TOdpoved::Ano;
    case QMessageBox::No: return TOdpoved::Ne;
    // Esc and closing the box arrive here too, as Cancel is the escape button.
    default: return TOdpoved::Zrusit;
    }
}

void TQtDotazy::Varovani(const QString& zprava)
{
    Zprava(rodic_, QMessageBox::Warning, kTitulekVarovani, zprava, {{QMessageBox::Ok, QStringLiteral("OK")}},
           QMessageBox::Ok);
}

void TQtDotazy::Chyba(const QString& zprava)
{
    Zprava(rodic_, QMessageBox::Critical, QStringLiteral("Velorin 2"), zprava,
           {{QMessageBox::Ok, QStringLiteral("OK")}}, QMessageBox::Ok);
}

QString TQtDotazy::Otevrit(TSouborovyDialog& dialog) { return ZeptejSeNaSoubor(dialog, true); }

QString TQtDotazy::Ulozit(TSouborovyDialog& dialog) { return ZeptejSeNaSoubor(dialog, false); }

QString TQtDotazy::ZeptejSeNaSoubor(TSouborovyDialog& d, bool otevrit)
{
    TOknoSouboru dlg(rodic_, d, otevrit, ikony_.get());
    // Returning early leaves d.Jmeno with the previous choice.
    if (dlg.exec() != QDialog::Accepted || dlg.Zvoleny().isEmpty())
        return {};
    d.Jmeno = dlg.Zvoleny();
    return d.Jmeno;
}

void TQtDotazy::Informace(const QString& zprava)
{
    Zprava(rodic_, QMessageBox::Information, QStringLiteral("Velorin 2"), zprava, {{QMessageBox::Ok, QStringLiteral("OK")}},
           QMessageBox::Ok);
}

// Not exec(): a long run lets other windows take input, and for that its dialog is shown again without
// modality (TDialogOperace), which would end exec's loop. This loop ends only when the dialog is done.
void TQtDotazy::Modalne(QDialog& dialog)
{
    QEventLoop cekani;
    // Hiding a dialog does not emit finished, so it can be hidden and shown again while this loop
    // keeps waiting.
    QObject::connect(&dialog, &QDialog::finished, &cekani, &QEventLoop::quit);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.show();
    cekani.exec(QEventLoop::DialogExec);
}

} // namespace velorin::gui
