#pragma once
// What the three operation dialogs share: a form of labelled rows with OK and Cancel, the lists of open
// matrix windows (the main window's order, the active one selected), the commit of the pending cell before
// the matrices are read, the modal run through the question interface, and opening a named result.
#include <initializer_list>

#include <QDialog>
#include <QList>
#include <QPointer>

#include "matrix/uVelorin.h"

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
    // the active window's typed cell is committed and every list holds the open windows.
    bool Priprav(std::initializer_list<QComboBox*> seznamy);
    // Shows the dialog modally.
    void Ukaz();
    // The matrix window at the list's selected position.
    TMDIChild& Okno(const QComboBox* seznam) const;
    // Names `vysledek` and opens it in a new matrix window.
    void Otevri(TVelorin vysledek, const QString& nazev);
    TRamec& hlavni_;

private:
    QGridLayout* radky_;
    int pocetRadku_ = 0;
    QList<QPointer<TMDIChild>> okna_;  // list position p stands for okna_[p]
};

} // namespace velorin::gui
