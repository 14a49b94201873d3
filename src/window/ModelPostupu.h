#pragma once
// The list of a log's steps as a model: row 0 is the source, row r the visible step r (Postup.h). Its
// texts are written when the view asks for them, so a log of a million steps opens at once and only the
// rows in sight cost anything.
#include <QAbstractTableModel>

#include "matrix/Postup.h"

namespace velorin::gui {

class TModelPostupu : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TSloupec { Cislo, Uprava, Duvod, Determinant };

    // `postup` must outlive the model; `determinant`: a column with each step's effect on it.
    TModelPostupu(const TPostup& postup, bool determinant, QObject* rodic = nullptr);

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation o, int role) const override;

    // The texts follow the settings of the moment (the imaginary symbol, the whole part).
    void Obnov();

private:
    const TPostup& postup_;
    bool determinant_;
};

} // namespace velorin::gui
