/*
 * Combines two open matrices by the operation that the caller passes to Zobraz. That operation is
 * kept in Operace, which sets the window title and later tells btnOKClick what to compute. The
 * result opens in a new window under the typed name, and the dialog closes after it.
 */
#include "dialogs/uOperace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell/Ramec.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

TfrmOperaceDvou::TfrmOperaceDvou(TRamec& hlavni) : TDialogOperace(hlavni, "frmOperaceDvou")
{
    cmbVelorin1 = PridejSeznam(lblVelorin1, "lblVelorin1", QStringLiteral("1. velorin"), "cmbVelorin1");
    cmbVelorin2 = PridejSeznam(lblVelorin2, "lblVelorin2", QStringLiteral("2. velorin"), "cmbVelorin2");
    edtVysledek = PridejPole(lblVysledek, "lblVysledek",
                             QStringLiteral("Výsledek:"), "edtVysledek", QStringLiteral("V"));
    NastavVelikost(QSize(216, 121), true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmOperaceDvou::btnOKClick);
}

void TfrmOperaceDvou::Zobraz(TOperaceDvou operace)
{
    if (!Priprav({cmbVelorin1, cmbVelorin2}))
        return;
    // Stored only after Priprav succeeded, so a refused opening leaves the previous operation in
    // place.
    Operace = operace;
    switch (operace) {
    case TOperaceDvou::Scitat: setWindowTitle(QStringLiteral("Sčítání")); break;
    case TOperaceDvou::Odecitat: setWindowTitle(QStringLiteral("Odčítání")); break;
    case TOperaceDvou::Nasobit: setWindowTitle(QStringLiteral("Násobení")); break;
    case TOperaceDvou::Zadna: break;
    }
    Ukaz();
}

void TfrmOperaceDvou::btnOKClick()
{
    // A failure (different sizes, cell arithmetic) shows the error box and leaves the dialog open.
    hlavni_.Spust([this] {
        if (Operace != TOperaceDvou::Zadna) {
            const TVelorin& A = Okno(cmbVelorin1).Obsah();
            const TVelorin& B = Okno(cmbVelorin2).Obsah();
            // The last branch takes whatever is neither sum nor difference; the test for Zadna
            // above leaves only the product for it. Operand order matters for Odecti and Vynasob.
            TVelorin R = Operace == TOperaceDvou::Scitat     ? Secti(A, B)
                       : Operace == TOperaceDvou::Odecitat ? Odecti(A, B)
                                                           : Vynasob(A, B);
            Otevri(std::move(R), edtVysledek->text());
        }
        accept();
    });
}

} // namespace velorin::gui
