#pragma once
// The matrix after one step as a read-only model: the cell texts as the grid writes them, the rows the
// step changed and its pivot marked. Texts are written when the view asks for them.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QAbstractTableModel>

#include "matrix/Postup.h"

namespace velorin::gui {

class TMaticeKroku : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kZmenenyRadek = Qt::UserRole + 1;  // bool: a row the step changed
    static constexpr int kPivot = Qt::UserRole + 2;         // bool: the pivot of the step

    using QAbstractTableModel::QAbstractTableModel;

    // The matrix after `krok` (none for the source); nothing shown while a replay is on its way.
    void Zobraz(TVelorin matice, const std::optional<TKrok>& krok);
    void Vyprazdni();
    bool JePrazdna() const { return !matice_; }

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation o, int role) const override;

    void Obnov();

private:
    std::optional<TVelorin> matice_;
    // The texts of the cells shown so far (by row · columns + column): only those are ever written.
    mutable std::unordered_map<size_t, std::string> texty_;
    std::vector<int> zmenene_;  // 0-based rows
    int pivotRadek_ = -1, pivotSloupec_ = -1;
};

} // namespace velorin::gui
