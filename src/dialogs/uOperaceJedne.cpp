#include "dialogs/uOperaceJedne.h"

#include <optional>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/Ramec.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

TfrmOperaceJedne::TfrmOperaceJedne(TRamec& hlavni) : TDialogOperace(hlavni, "frmOperaceJedne")
{
    cmbVelorin = PridejSeznam(lblVelorin, "lblVelorin", QStringLiteral("Velorin"), "cmbVelorin");
    edtVysledek = PridejPole(lblVysledek, "lblVysledek",
                             QStringLiteral("Výsledek:"), "edtVysledek", QStringLiteral("V"));
    chkPostup = PridejVolbu("chkPostup", QStringLiteral("Zobrazit &postup"));
    chkPostup->setToolTip(QStringLiteral("Vedle výsledku ukáže jednotlivé řádkové úpravy"));
    NastavVelikost(QSize(211, 105), false);
    connect(btnOK, &QPushButton::clicked, this, &TfrmOperaceJedne::btnOKClick);
}

void TfrmOperaceJedne::Zobraz(const TOperace& operace)
{
    if (!Priprav(operace, {cmbVelorin}))
        return;
    chkPostup->setEnabled(operace.Eliminace);
    // A value needs no name of a new matrix.
    const bool matice = operace.Vystup == TVystupOperace::Velorin;
    lblVysledek->setVisible(matice);
    edtVysledek->setVisible(matice);
    Ukaz();
}

void TfrmOperaceJedne::btnOKClick()
{
    if (Pocita())
        return;
    hlavni_.Spust([this] { ProvedOperaci(); });
}

void TfrmOperaceJedne::ProvedOperaci()
{
    if (!Operace)
        return;
    const TOperace& operace = *Operace;
    TMDIChild& W = Okno(cmbVelorin);
    const QString N = edtVysledek->text();
    // Events run between the steps and while the questions are open: the source window may close
    // meanwhile, so the run works on its own copy.
    TVstupyOperace vstupy;
    vstupy.Matice.push_back(W.Obsah());
    if (operace.Vstup == TVstupOperace::VelorinAOblast)
        vstupy.Oblast = W.Vyber();
    const QString zdroj = W.Titulek();
    std::optional<TPostup> postup;
    if (operace.Eliminace && chkPostup->isChecked())
        postup.emplace();
    std::optional<TVysledekOperace> vysledek = Vypocitej(operace, vstupy, W, postup ? &*postup : nullptr);
    if (!vysledek)
        return;  // the run or the partial result was declined: the dialog stays open
    std::optional<TDataPostupu> data;
    if (postup)
        data = DataPostupu(zdroj, N, vstupy.Matice.front(), std::move(*postup));
    ZobrazVysledek(operace, std::move(*vysledek), N, W, zdroj, [&] {
        if (data && PriPostupu)
            PriPostupu(std::move(*data));
    });
    accept();
}

TDataPostupu TfrmOperaceJedne::DataPostupu(const QString& zdroj, const QString& nazev, const TVelorin& S,
                                           TPostup postup) const
{
    const bool sJednotkovou = Operace->PostupSJednotkovou;
    // The steps change the determinant of a square matrix in a way worth following; a system has none.
    const bool ctvercova = S.PocetRadku == S.PocetSloupcu && !S.JeSoustava;
    TDataPostupu d{sJednotkovou ? SeJednotkovou(S) : S, std::move(postup), ctvercova ? S.PocetRadku : 0,
                   windowTitle() + QLatin1Char(' ') + nazev + QStringLiteral(" z ") + zdroj, zdroj,
                   sJednotkovou ? S.PocetSloupcu : 0};
    return d;
}

} // namespace velorin::gui
