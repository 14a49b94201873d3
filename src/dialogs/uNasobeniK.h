#pragma once
// TfrmNasobeniK: the dialog behind "Násobit konstantou": every cell of an open matrix times a constant
// typed in the complex text form.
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

    // Opens the dialog; nothing when no matrix window is open.
    void Zobraz();
    void btnOKClick();
};

} // namespace velorin::gui
