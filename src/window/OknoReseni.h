#pragma once
// TOknoReseni: the solution set of a matrix window's system, or the null space of its matrix, in a window
// of its own that the user keeps beside the matrix. It shows the classification with the ranks, the
// formula, which free unknown is which parameter and the vectors as columns; a button opens x₀ and the
// basis as ordinary matrix windows.
//
// It belongs to its matrix window: it closes with it, and once the matrix changes it says that it no
// longer answers it and offers to compute again (it does not recompute by itself: a large system would
// then be solved again after every typed cell).
#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "matrix/PopisReseni.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace velorin::gui {

class TMDIChild;
class TSloupceReseni;

class TOknoReseni : public QWidget {
    Q_OBJECT
public:
    // `jadro`: the null space of the matrix (of a system's coefficients), else the solution of the system.
    TOknoReseni(TMDIChild& zdroj, bool jadro, QWidget* rodic = nullptr);

    // The answer for the matrix as it is now; the window answers it again.
    void ZobrazReseni(TReseni reseni);
    void ZobrazJadro(TVelorin baze);
    // The matrix changed since the answer was computed.
    void Zastaralo();
    bool JeZastarale() const { return zastarale_; }
    // Writes the cell texts again, as after a change of the imaginary symbol.
    void Obnov();

    TMDIChild* Zdroj() const { return zdroj_; }
    bool JeJadro() const { return jadro_; }
    const TPopisReseni& Popis() const { return popis_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The matrices "Otevřít jako velorin" opens: x₀ (when there is one), then the basis (when not empty).
    // They live as long as the answer shown.
    std::vector<const TVelorin*> Vysledky() const;

    // Set by the frame: compute again for the matrix as it is ("Přepočítat"), and open matrices.
    std::function<void()> PriPrepocitani;
    std::function<void(std::vector<TVelorin>)> PriOtevreni;

private:
    void Popsat();

    QPointer<TMDIChild> zdroj_;
    bool jadro_;
    bool zastarale_ = false;
    std::optional<TReseni> reseni_;
    TVelorin baze_;
    TPopisReseni popis_;

    QLabel* lblDruh;
    QLabel* lblVzorec;
    QLabel* lblParametry;
    QLabel* lblZastarale;
    QScrollArea* sbxSloupce;
    TSloupceReseni* pnlSloupce;
    QPushButton* btnOtevrit;
    QPushButton* btnPrepocitat;
    QPushButton* btnZavrit;
};

} // namespace velorin::gui
