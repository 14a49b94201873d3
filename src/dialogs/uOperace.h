#pragma once
// TfrmOperaceDvou: the dialog behind the sum, the difference and the product of two open matrices. The
// first list gives the left operand, the second the right one (they may be the same window).
#include <cstdint>

#include "dialogs/DialogOperace.h"

namespace velorin::gui {

// The operations of the dialog; Zadna until the dialog is first opened.
enum class TOperaceDvou { Zadna, Scitat, Odecitat, Nasobit };

class TfrmOperaceDvou : public TDialogOperace {
    Q_OBJECT
public:
    explicit TfrmOperaceDvou(TRamec& hlavni);

    TOperaceDvou Operace = TOperaceDvou::Zadna;

    QLabel* lblVelorin1;
    QComboBox* cmbVelorin1;
    QLabel* lblVelorin2;
    QComboBox* cmbVelorin2;
    QLabel* lblVysledek;
    QLineEdit* edtVysledek;

    // Opens the dialog for `operace`; nothing when no matrix window is open.
    void Zobraz(TOperaceDvou operace);
    void btnOKClick();
};

} // namespace velorin::gui
