#pragma once
// TfrmOperaceDvou: the dialog behind the sum, the difference and the product of two open matrices. The
// first list gives the left operand, the second the right one (they may be the same window).
#include <cstdint>

#include "dialogs/uDialogOperace.h"

namespace velorin::gui {

class TfrmOperaceDvou : public TDialogOperace {
    Q_OBJECT
public:
    explicit TfrmOperaceDvou(TMainForm& hlavni);

    // Operation codes: 1 sum, 2 difference, 3 product.
    int32_t Operace = 0;

    QLabel* lblVelorin1;
    QComboBox* cmbVelorin1;
    QLabel* lblVelorin2;
    QComboBox* cmbVelorin2;
    QLabel* lblVysledek;
    QLineEdit* edtVysledek;

    // Opens the dialog for operation `kod`; nothing when no matrix window is open.
    void Zobraz(int32_t kod);
    void btnOKClick();
};

} // namespace velorin::gui
