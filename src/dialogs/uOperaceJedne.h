#pragma once
// TfrmOperaceJedne: the dialog behind the commands that turn one open matrix into a new one (opposite,
// transpose, triangular, identity and diagonal forms, inverse, crop). It runs the engine, asks about a
// partial result when an elimination fails, opens the result and warns when it is inexact.
#include <cstdint>

#include "dialogs/uDialogOperace.h"

namespace velorin::gui {

class TfrmOperaceJedne : public TDialogOperace {
    Q_OBJECT
public:
    explicit TfrmOperaceJedne(TMainForm& hlavni);

    // Operation codes: 1 opposite, 2 transpose, 3 upper triangular, 4 lower triangular, 5 identity,
    // 6 diagonal, 7 inverse, 8 crop to the grid selection.
    int32_t Operace = 0;

    QLabel* lblVelorin;
    QComboBox* cmbVelorin;
    QLabel* lblVysledek;
    QLineEdit* edtVysledek;

    // Opens the dialog for operation `kod`; nothing when no matrix window is open.
    void Zobraz(int32_t kod);
    void btnOKClick();

    // True while an elimination runs (its steps let events through, OK and Cancel wait).
    bool Pocita() const { return pocita_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    class TBeh;
    void ProvedOperaci();
    // Codes 3 to 7: the result, or false when the user declined the partial result.
    bool Eliminuj(TMDIChild& W, TVelorin& R);
    TVelorin Vypocet(const TVelorin& S, const Prubeh& prubeh) const;
    TVelorin CastecnyVysledek(const TVelorin& S, const Prubeh& prubeh) const;

    bool pocita_ = false;
};

} // namespace velorin::gui
