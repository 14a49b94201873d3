#pragma once
// TfrmExport: the dialog "Exportovat..." that lays the active window's matrix out on a spreadsheet and
// saves it as a SYLK file under the extension .xls. Created once at start-up; every option keeps the state
// the user left it in from one export to the next.
#include <QDialog>

#include "shell/Dotazy.h"
#include "matrix/uVelorin.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velorin::gui {

class TRamec;

class TfrmExport : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExport(TRamec& f);

    // The matrix being exported, as Zobraz got it; the dialog neither copies nor changes it. Set only while
    // the dialog is shown.
    const TVelorin* Vstup = nullptr;

    QLabel* lblFormat;
    QComboBox* cmbFormat;  // the one format there is; the export never reads it
    QGroupBox* grbMoznosti;
    QCheckBox* chkNazev;
    QCheckBox* chkRamecek;
    QCheckBox* chkOdReseni;  // enabled only for a system
    QCheckBox* chkOcislovat;
    QCheckBox* chkOcisTucne;  // enabled only while chkOcislovat is checked
    QCheckBox* chkOdsadit;
    QFrame* Panel1;
    QLabel* lblZlomky;
    QRadioButton* rdbZlomkyPrevest;
    QRadioButton* rdbZlomkyText;
    QFrame* Panel2;
    QLabel* lblKomplex;
    QRadioButton* rdbKomplexVlozitText;
    QRadioButton* rdbKomplexReaIm;
    QPushButton* btnOK;
    QPushButton* btnStorno;

    // The save dialog; it keeps the last chosen name.
    TSouborovyDialog dlgExport;

    // Shows the dialog modally for `matice`. The separation of a system's solution is offered only for a
    // system; a plain matrix also unchecks it, and it stays unchecked until the user checks it again.
    void Zobraz(const TVelorin& matice);
    // Asks for the file name and writes the sheet; closes the dialog on success. A cancelled save dialog
    // or a failed export leaves it open.
    void btnOKClick();
    void chkOcislovatClick();

private:
    void Exportuj(const std::string& soubor) const;

    TRamec& f_;
};

} // namespace velorin::gui
