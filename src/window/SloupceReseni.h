#pragma once
// The solution written out as a textbook does: the column of unknowns, "=", x₀ and each basis vector as
// a bracketed column, joined by "+ t₁·" and so on, the vector's name above it. Only the rows in view are
// painted, so a system of thousands of unknowns scrolls as lightly as a small one.
#include <QList>
#include <QStringList>
#include <QWidget>

#include "matrix/PopisReseni.h"

namespace velorin::gui {

class TSloupceReseni : public QWidget {
    Q_OBJECT
public:
    explicit TSloupceReseni(QWidget* rodic = nullptr);

    // Lays out `popis` (kept by reference: the owner keeps it alive and calls this again after a change).
    void NastavPopis(const TPopisReseni* popis);

    // The height that shows the names and the first `radku` rows.
    int Vyska(int radku) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // One bracketed column and what stands before it ("=", "+ t₁·").
    struct TBlok {
        int Predtim;     // left edge of the text before the column
        int Levy;        // left edge of the opening bracket
        int Sirka;       // width of the cell texts
        QString Pred;    // "=" or "+ t₁·"
        QString Nazev;   // above the column: "x₀", "v₁"
        QStringList Texty;
    };
    int Radek() const;   // the height of one row
    int Nahore() const;  // the top of the first row

    const TPopisReseni* popis_ = nullptr;
    QList<TBlok> bloky_;
    int radku_ = 0;
    QSize velikost_;
};

} // namespace velorin::gui
