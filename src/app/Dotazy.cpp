/*
 * Answers the program's questions with modal Qt dialogs parented to rodic_. Both file questions
 * share one helper, which reads and updates the caller's TSouborovyDialog and returns an empty
 * string on cancel.
 */
#include "app/Dotazy.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace velorin::gui {

namespace {

const QString kTitulekVarovani = QStringLiteral("Warning");

QString ZeptejSeNaSoubor(QWidget* rodic, TSouborovyDialog& d, bool otevrit)
{
    QFileDialog dlg(rodic, d.Titulek);
    dlg.setNameFilter(d.Filtr);
    dlg.setDefaultSuffix(d.VychoziPripona);
    dlg.setAcceptMode(otevrit ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(otevrit ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // With this set, the save dialog returns the name of an existing file without asking about
    // overwriting it.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!d.Jmeno.isEmpty())
        dlg.selectFile(d.Jmeno);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    // Stored only on acceptance, so the next dialog for the same TSouborovyDialog starts at this
    // file and a cancel keeps the earlier name.
    d.Jmeno = dlg.selectedFiles().constFirst();
    return d.Jmeno;
}

} // namespace

bool TQtDotazy::Vstup(const QString& titulek, const QString& vyzva, QString& text)
{
    bool ok = false;
    const QString odpoved = QInputDialog::getText(rodic_, titulek, vyzva, QLineEdit::Normal, text, &ok);
    // An empty answer confirmed with OK still counts; cancelling leaves text untouched.
    if (ok)
        text = odpoved;
    return ok;
}

bool TQtDotazy::AnoNe(const QString& zprava)
{
    // Yes is the default button, so Enter confirms; a result other than Yes gives false.
    return QMessageBox::warning(rodic_, kTitulekVarovani, zprava, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::Yes)
        == QMessageBox::Yes;
}

void TQtDotazy::Varovani(const QString& zprava)
{
    QMessageBox::warning(rodic_, kTitulekVarovani, zprava, QMessageBox::Ok);
}

void TQtDotazy::Chyba(const QString& zprava)
{
    QMessageBox::critical(rodic_, QStringLiteral("Velorin 2"), zprava, QMessageBox::Ok);
}

QString TQtDotazy::Otevrit(TSouborovyDialog& dialog) { return ZeptejSeNaSoubor(rodic_, dialog, true); }

QString TQtDotazy::Ulozit(TSouborovyDialog& dialog) { return ZeptejSeNaSoubor(rodic_, dialog, false); }

void TQtDotazy::Modalne(QDialog& dialog) { dialog.exec(); }

} // namespace velorin::gui
