#include "dialogs/uNasobeniK.h"

#include <optional>
#include <utility>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell/Ramec.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

TfrmNasobeniK::TfrmNasobeniK(TRamec& hlavni) : TDialogOperace(hlavni, "frmNasobeniK")
{
    cmbVelorin = PridejSeznam(lblVelorin, "lblVelorin", QStringLiteral("Velorin"), "cmbVelorin");
    edtKonstanta = PridejPole(lblKonstanta, "lblKonstanta",
                              QStringLiteral("Konstanta"), "edtKonstanta", QStringLiteral("1"));
    edtVysledek = PridejPole(lblVysledek, "lblVysledek",
                             QStringLiteral("Výsledek:"), "edtVysledek", QStringLiteral("V"));
    NastavVelikost(QSize(216, 121), true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmNasobeniK::btnOKClick);
}

void TfrmNasobeniK::Zobraz(const TOperace& operace)
{
    if (!Priprav(operace, {cmbVelorin}))
        return;
    Ukaz();
}

void TfrmNasobeniK::btnOKClick()
{
    if (Pocita())
        return;
    // A constant that does not read ("Špatný formát čísla!") shows the error box; the dialog stays open
    // with the text as typed.
    hlavni_.Spust([this] {
        if (Operace) {
            // Events run while it runs: the window may close and the name be retyped meanwhile.
            TMDIChild& W = Okno(cmbVelorin);
            const QString zdroj = W.Titulek();
            const QString N = edtVysledek->text();
            TVstupyOperace vstupy;
            vstupy.Matice.push_back(W.Obsah());
            vstupy.Konstanta = TKomplexniZlomek::CreateText(edtKonstanta->text().toStdString());
            std::optional<TVysledekOperace> vysledek = Vypocitej(*Operace, vstupy, W);
            if (!vysledek)
                return;
            ZobrazVysledek(*Operace, std::move(*vysledek), N, W, zdroj);
        }
        accept();
    });
}

} // namespace velorin::gui
