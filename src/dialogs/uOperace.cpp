#include "dialogs/uOperace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/MAIN.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

TfrmOperaceDvou::TfrmOperaceDvou(TMainForm& hlavni) : TDialogOperace(hlavni, "frmOperaceDvou")
{
    cmbVelorin1 = PridejSeznam(Label1, "Label1", QStringLiteral("1. velorin"), "cmbVelorin1");
    cmbVelorin2 = PridejSeznam(Label2, "Label2", QStringLiteral("2. velorin"), "cmbVelorin2");
    edtVysledek = PridejPole(Label3, "Label3", QStringLiteral("Výsledek:"), "edtVysledek", QStringLiteral("V"));
    NastavVelikost(QSize(216, 121), true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmOperaceDvou::btnOKClick);
}

void TfrmOperaceDvou::Zobraz(int32_t kod)
{
    if (!Priprav({cmbVelorin1, cmbVelorin2}))
        return;
    Operace = kod;
    switch (kod) {
    case 1: setWindowTitle(QStringLiteral("Sčítání")); break;
    case 2: setWindowTitle(QStringLiteral("Odčítání")); break;
    case 3: setWindowTitle(QStringLiteral("Násobení")); break;
    default: break;
    }
    Ukaz();
}

void TfrmOperaceDvou::btnOKClick()
{
    // A failure (different sizes, cell arithmetic) shows the error box and leaves the dialog open.
    hlavni_.Spust([this] {
        if (Operace >= 1 && Operace <= 3) {
            const TVelorin& A = Okno(cmbVelorin1).Obsah();
            const TVelorin& B = Okno(cmbVelorin2).Obsah();
            TVelorin R = Operace == 1 ? Secti(A, B) : Operace == 2 ? Odecti(A, B) : Vynasob(A, B);
            Otevri(std::move(R), edtVysledek->text());
        }
        accept();
    });
}

} // namespace velorin::gui
