/*
 * Multiplies one open matrix by a typed constant and opens the product as a new matrix. The
 * constructor builds the rows once, and Zobraz has Priprav refill the window list before each
 * modal run. OK then reads the selected window and both edit boxes.
 */
#include "dialogs/uNasobeniK.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell/Ramec.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

TfrmNasobeniK::TfrmNasobeniK(TRamec& hlavni) : TDialogOperace(hlavni, "frmNasobeniK")
{
    setWindowTitle(QStringLiteral("Násobení konstantou"));
    cmbVelorin = PridejSeznam(lblVelorin, "lblVelorin", QStringLiteral("Velorin"), "cmbVelorin");
    edtKonstanta = PridejPole(lblKonstanta, "lblKonstanta",
                              QStringLiteral("Konstanta"), "edtKonstanta", QStringLiteral("1"));
    edtVysledek = PridejPole(lblVysledek, "lblVysledek",
                             QStringLiteral("Výsledek:"), "edtVysledek", QStringLiteral("V"));
    NastavVelikost(QSize(216, 121), true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmNasobeniK::btnOKClick);
}

void TfrmNasobeniK::Zobraz()
{
    if (!Priprav({cmbVelorin}))
        return;
    Ukaz();
}

void TfrmNasobeniK::btnOKClick()
{
    // A constant that does not read ("Špatný formát čísla!") shows the error box; the dialog stays open
    // with the text as typed.
    hlavni_.Spust([this] {
        const TVelorin& S = Okno(cmbVelorin).Obsah();
        const TKomplexniZlomek k = TKomplexniZlomek::CreateText(edtKonstanta->text().toStdString());
        Otevri(VynasobK(S, k), edtVysledek->text());
        // Comes last on purpose: an exception from the parsing, the product or Otevri skips it.
        // Since the constant is read first, a bad one opens no window.
        accept();
    });
}

} // namespace velorin::gui
