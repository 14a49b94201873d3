#pragma once
// TfrmNasobeniK: the dialog behind the operations of the table that take an open matrix and a constant
// typed in the complex text form ("Násobit konstantou": every cell times the constant).
#include "dialogs/DialogOperace.h"

namespace velorin::gui {

class TfrmNasobeniK : public TDialogOperace {
    Q_OBJECT
public:
    explicit TfrmNasobeniK(TRamec& hlavni);

    QLabel* lblVelorin;
    QComboBox* cmbVelorin;
    QLabel* lblKonstanta;
    QLineEdit* edtKonstanta;
    QLabel* lblVysledek;
    QLineEdit* edtVysledek;


    // Opens the dialog for `operace`; nothing when no matrix window is open.
    void Zobraz(const TOperace& operace);
    void btnOKClick();
};

} // namespace velorin::gui
