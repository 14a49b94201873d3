#pragma once
// TfrmOperaceDvou: the dialog behind the operations of the table that take two open matrices (the sum,
// the difference, the product). The first list gives the left operand, the second the right one (they may
// be the same window).

#include "dialogs/DialogOperace.h"

namespace velorin::gui {

class TfrmOperaceDvou : public TDialogOperace {
    Q_OBJECT
public:
    explicit TfrmOperaceDvou(TRamec& hlavni);


    QLabel* lblVelorin1;
    QComboBox* cmbVelorin1;
    QLabel* lblVelorin2;
    QComboBox* cmbVelorin2;
    QLabel* lblVysledek;
    QLineEdit* edtVysledek;

    // Opens the dialog for `operace`; nothing when no matrix window is open.
    void Zobraz(const TOperace& operace);
    void btnOKClick();
};

} // namespace velorin::gui
