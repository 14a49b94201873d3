#pragma once
// TfrmOperaceJedne: the dialog behind the commands that turn one open matrix into a new one (opposite,
// transpose, triangular, identity and diagonal forms, inverse, crop). It runs the engine, asks about a
// partial result when an elimination fails, opens the result and warns when it is inexact. With
// "Zobrazit postup" on, an elimination records its steps and the frame shows them beside the result.
#include <cstdint>
#include <functional>

#include "dialogs/DialogOperace.h"
#include "window/OknoPostupu.h"

namespace velorin::gui {

// The operations of the dialog; Zadna until the dialog is first opened.
enum class TOperaceJedne {
    Zadna,
    Opacna,
    Transponovat,
    HorniTrojuh,
    DolniTrojuh,
    Jednotkova,
    Diagonalni,
    Inverzni,
    Oriznout,  // to the grid selection
};

class TfrmOperaceJedne : public TDialogOperace {
    Q_OBJECT
public:
    explicit TfrmOperaceJedne(TRamec& hlavni);

    TOperaceJedne Operace = TOperaceJedne::Zadna;

    QLabel* lblVelorin;
    QComboBox* cmbVelorin;
    QLabel* lblVysledek;
    QLineEdit* edtVysledek;
    QCheckBox* chkPostup;  // kept between openings; only the eliminations have steps to show

    // Set by the frame: the steps of the result just opened (the active window).
    std::function<void(TDataPostupu)> PriPostupu;

    // Opens the dialog for `operace`; nothing when no matrix window is open.
    void Zobraz(TOperaceJedne operace);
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
    // The eliminations (triangular, identity and diagonal forms, inverse): the result, or false when the user
    // declined the run (its estimate) or the partial result.
    bool Eliminuj(TMDIChild& W, const TVelorin& S, TVelorin& R, TPostup* postup, const TNastaveniVypoctu& nastaveni);
    TVelorin Vypocet(const TVelorin& S, const TNastaveniVypoctu& n, const Prubeh& prubeh, const PrubehCasti& casti,
                     TPostup* postup) const;
    TVelorin CastecnyVysledek(const TVelorin& S, const TNastaveniVypoctu& n, const Prubeh& prubeh,
                              TPostup* postup) const;
    TDataPostupu DataPostupu(const QString& zdroj, const TVelorin& S, TPostup postup) const;

    bool pocita_ = false;
};

} // namespace velorin::gui
