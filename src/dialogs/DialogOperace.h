#pragma once
// What the three operation dialogs share: a form of labelled rows with OK and Cancel, the lists of open
// matrix windows (the main window's order, the active one selected), the commit of the pending cell before
// the matrices are read, the modal run through the question interface, the run of an operation of the table
// (its estimate, progress, partial result) and showing its result.
#include <functional>
#include <initializer_list>
#include <optional>

#include <QDialog>
#include <QList>
#include <QPointer>

#include "matrix/uVelorin.h"
#include "operace/Operace.h"

namespace velorin {
class TBehOperace;
}

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velorin::gui {

class TRamec;
class TMDIChild;

class TDialogOperace : public QDialog {
    Q_OBJECT
public:
    QPushButton* btnOK;      // default (Enter)
    QPushButton* btnCancel;  // Esc

    // The operation the dialog was last opened for; nullptr until then.
    const TOperace* Operace = nullptr;

    // True while an operation runs (on a thread of its own; OK waits, Cancel cancels the run).
    bool Pocita() const { return pocita_; }

public slots:
    void reject() override;

public:

protected:
    TDialogOperace(TRamec& hlavni, const char* jmeno);

    // One labelled row of the form: a drop-down list of the open matrix windows, or an edit box.
    QComboBox* PridejSeznam(QLabel*& popisek, const char* jmenoPopisku, const QString& text, const char* jmeno);
    QLineEdit* PridejPole(QLabel*& popisek, const char* jmenoPopisku, const QString& text, const char* jmeno,
                          const QString& vychozi);
    // A check box on a row of its own, under the labelled rows.
    QCheckBox* PridejVolbu(const char* jmeno, const QString& text);
    // Gives the finished form its size: at least `klient`, never smaller than its contents need.
    void NastavVelikost(QSize klient, bool pevna);

    // The opener's common steps. False (and nothing else happens) when no matrix window is open; otherwise
    // the active window's typed cell is committed, every list holds the open windows, and the dialog is for
    // `operace`, captioned with its title.
    bool Priprav(const TOperace& operace, std::initializer_list<QComboBox*> seznamy);
    // Shows the dialog modally.
    void Ukaz();
    // The matrix window at the list's selected position.
    TMDIChild& Okno(const QComboBox* seznam) const;
    // Names `vysledek` and opens it in a new matrix window.
    void Otevri(TVelorin vysledek, const QString& nazev);

    // Runs `operace` on `vstupy` as its command does: its requirements, the estimate before a long run, the
    // run with its progress on the gauge of `zdroj` (with its log when `postup` is given), and after a failed
    // elimination the question whether to keep the partial result. Nothing when the user declined.
    std::optional<TVysledekOperace> Vypocitej(const TOperace& operace, const TVstupyOperace& vstupy, TMDIChild& zdroj,
                                              TPostup* postup = nullptr);
    // Shows a result: each matrix opened, named `nazev`, or the value (`popis` names what it is of), or the
    // worked answer beside `zdroj`, then `poOtevreni`, then the warning about rounding errors when the
    // result is marked so.
    void ZobrazVysledek(const TOperace& operace, TVysledekOperace vysledek, const QString& nazev, TMDIChild& zdroj,
                        const QString& popis, const std::function<void()>& poOtevreni = {});
    void closeEvent(QCloseEvent* e) override;

    TRamec& hlavni_;

private:
    class TBeh;
    QGridLayout* radky_;
    bool pocita_ = false;
    TBehOperace* beh_ = nullptr;  // the run going, for its cancellation
    int pocetRadku_ = 0;
    QList<QPointer<TMDIChild>> okna_;  // list position p stands for okna_[p]
};

} // namespace velorin::gui
