#pragma once
// TfrmOperaceJedne: the dialog behind the operations of the table that take one open matrix (opposite,
// transpose, triangular, identity and diagonal forms, inverse, crop, and those that give a value). It runs
// the operation, asks about a partial result when an elimination fails, opens the result and warns when it
// is inexact. With "Zobrazit postup" on, an elimination records its steps and the frame shows them beside
// the result.
#include <functional>

#include "dialogs/DialogOperace.h"
#include "window/OknoPostupu.h"

namespace velorin::gui {

class TfrmOperaceJedne : public TDialogOperace {
    Q_OBJECT
public:
    explicit TfrmOperaceJedne(TRamec& hlavni);


    QLabel* lblVelorin;
    QComboBox* cmbVelorin;
    QLabel* lblVysledek;
    QLineEdit* edtVysledek;
    QCheckBox* chkPostup;  // kept between openings; only the eliminations have steps to show

    // Set by the frame: the steps of the result just opened (the active window).
    std::function<void(TDataPostupu)> PriPostupu;

    // Opens the dialog for `operace`; nothing when no matrix window is open.
    void Zobraz(const TOperace& operace);
    void btnOKClick();

private:
    void ProvedOperaci();
    TDataPostupu DataPostupu(const QString& zdroj, const QString& nazev, const TVelorin& S, TPostup postup) const;
};

} // namespace velorin::gui
