#pragma once
// TOknoPostupu: the working of an elimination beside its result. The list of steps in the textbook
// notation with their reasons (and, for a square matrix, their effect on the determinant); the matrix
// after the step in focus below it, the rows the step changed and its pivot marked. The arrow keys and
// Page Up/Down move through the steps. The whole log or the selected steps go to the clipboard or a file.
//
// The matrix of a step is replayed from checkpoints when it is asked for; a long replay runs in portions
// between events, so the window never stops answering. It belongs to its result window and closes with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "files/ExportPostupu.h"
#include "matrix/PrehravacPostupu.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace velorin::gui {

class TMDIChild;
class TMaticeKroku;
class TModelPostupu;

// What the window shows: the log and the matrix it replays on.
struct TDataPostupu {
    TVelorin Zdroj;  // the source (for the inverse joined with the identity)
    TPostup Postup;
    int32_t Determinant = 0;  // the order of a square source whose determinant the steps follow, else 0
    QString Nadpis;           // "Horní trojúhelníková velorin V z A"
    QString Matice;           // the source's name, for "det A"
    int32_t PredCarou = 0;    // for [A | I] the order of A: the bar before I (a system's comes with its mark)
};

class TOknoPostupu : public QWidget {
    Q_OBJECT
public:
    TOknoPostupu(TMDIChild& vysledek, TDataPostupu data, QWidget* rodic = nullptr);
    ~TOknoPostupu() override;

    TMDIChild* Vysledek() const;
    const TDataPostupu& Data() const { return data_; }

    // Row 0 is the source, row r the visible step r (Postup.h) and the matrix after it.
    void VyberRadek(size_t radek);
    size_t AktualniRadek() const;
    // The matrix of the current row is shown (false while its replay is on its way).
    bool JeZobrazeno() const;
    // The determinant read off the log once its end was replayed; empty before and for other matrices.
    QString TextDeterminantu() const;

    // The rows the export takes: all, or the selected ones as "Vybrané kroky" says.
    std::vector<size_t> RadkyExportu() const;
    // What the copy and the save write.
    TZadaniExportu Zadani() const;
    std::string Export(TFormatPostupu f) const;
    // Texts again, after a change of the imaginary symbol or the whole-part setting.
    void Obnov();

    QSize sizeHint() const override;

    // Set by the frame: the copy to the clipboard, the save to a file, and the error funnel for a replay.
    std::function<void()> PriKopirovani;
    std::function<void()> PriUlozeni;
    std::function<bool(const std::function<void()>&)> Spust;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZmenaRadku();
    void Prehravej();
    void ZobrazMatici();

    QPointer<TMDIChild> vysledek_;
    TDataPostupu data_;
    TPrehravac prehravac_;
    std::optional<std::string> determinant_;
    size_t zobrazeny_ = SIZE_MAX;  // the row whose matrix is shown
    QTimer casovac_;

    TModelPostupu* model_;
    TMaticeKroku* matice_;
    QTableView* tabKroky;
    QTableView* tabMatice;
    QLabel* lblStav;
    QLabel* lblDeterminant;
    QComboBox* cmbRozsah;
    QPushButton* btnKopirovat;
    QPushButton* btnUlozit;
    QPushButton* btnZavrit;
};

} // namespace velorin::gui
