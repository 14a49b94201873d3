#pragma once
// TfrmRadkovaUprava: "Řádková úprava…", the user's own elementary row operations on the active matrix
// window, one at a time and undoable, with the engine doing the arithmetic. The step is typed in the
// notation of the step log, or put together from a kind, rows and a number; "Zkontrolovat" says how far
// the matrix has come towards its reduced form. Not modal: the user watches the matrix meanwhile.
#include <functional>

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace velorin::gui {

class TMDIChild;
class TRamec;

class TfrmRadkovaUprava : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRadkovaUprava(TRamec& hlavni);

    QLabel* lblVelorin;   // the window the steps go to
    QLabel* lblUprava;
    QLineEdit* edtUprava;  // the step as text; Enter applies it
    QLabel* lblDruh;
    QComboBox* cmbDruh;
    QLabel* lblRadek;
    QSpinBox* spnRadek;
    QLabel* lblZdroj;
    QSpinBox* spnZdroj;
    QLabel* lblCislo;
    QLineEdit* edtCislo;
    QLabel* lblVysledek;  // the step done last, or the verdict
    QPushButton* btnPouzit;
    QPushButton* btnZkontrolovat;
    QPushButton* btnPostup;  // the window's own steps in the step window
    QPushButton* btnZavrit;  // and Esc

    // Opens the step window over the window's own log (the composition root supplies it).
    std::function<void(TMDIChild&)> PriPostupu;

    // Shows the dialog for the active matrix window; nothing when no matrix window is open.
    void Zobraz();
    void btnPouzitClick();
    void btnZkontrolovatClick();
    void btnPostupClick();

protected:
    // Back in the dialog, the active matrix window may be another one.
    void changeEvent(QEvent* e) override;

private:
    // The step of the kind, rows and number written into edtUprava.
    void Sestav();
    void ObnovOkno();
    void SAktivnimOknem(const std::function<void(TMDIChild&)>& prikaz);

    TRamec& hlavni_;
};

} // namespace velorin::gui
