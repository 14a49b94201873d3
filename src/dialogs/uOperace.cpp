#include "dialogs/uOperace.h"

#include <optional>
#include <utility>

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

void TfrmOperaceDvou::Zobraz(const TOperace& operace)
{
    if (!Priprav(operace, {cmbVelorin1, cmbVelorin2}))
        return;
    Ukaz();
}

void TfrmOperaceDvou::btnOKClick()
{
    if (Pocita())
        return;
    // A failure (different sizes, cell arithmetic) shows the error box and leaves the dialog open.
    hlavni_.Spust([this] {
        if (Operace) {
            // Events run while it runs: the windows may close and the name be retyped meanwhile.
            TMDIChild& A = Okno(cmbVelorin1);
            const QString zdroj = A.Titulek();
            const QString N = edtVysledek->text();
            TVstupyOperace vstupy;
            vstupy.Matice = {A.Obsah(), Okno(cmbVelorin2).Obsah()};
            std::optional<TVysledekOperace> vysledek = Vypocitej(*Operace, vstupy, A);
            if (!vysledek)
                return;
            ZobrazVysledek(*Operace, std::move(*vysledek), N, A, zdroj);
        }
        accept();
    });
}

} // namespace velorin::gui
