#pragma once
// TfrmPridat: the small dialog that inserts zero rows or columns into the active matrix, at the start,
// before or after the selection, or at the end. Created once; the position and count stay as the user
// left them.
#include <cstdint>

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace velorin::gui {

class TRamec;

class TfrmPridat : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPridat(TRamec& f);

    // 0 adds rows, 1 adds columns; set by each Zobraz.
    int32_t Rezim = 0;

    QLabel* lblUmisteni;
    QComboBox* cmbUmisteni;  // "Na začátek", "Před výběr", "Za výběr", "Na konec"
    QLabel* lblPocet;
    QSpinBox* spnPocet;
    QPushButton* btnOK;
    QPushButton* btnStorno;

    // Shows the dialog modally for rows (0) or columns (1); nothing when no matrix window is open.
    void Zobraz(int32_t rezim);
    // Inserts and closes; an error leaves the matrix as it was and the dialog open.
    void btnOKClick();

private:
    void Vloz();

    TRamec& f_;
};

} // namespace velorin::gui
