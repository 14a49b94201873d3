#pragma once
// The cell texts of one matrix window's grid. The grid keeps texts and the matrix keeps values: a text the
// user typed stays here, marked as edited, until the window commits it into the matrix.
#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "matrix/Souradnice.h"

namespace velorin::gui {

// The matrix cell of a grid index: the grid's rows and columns are the matrix's.
inline TBunka BunkaIndexu(const QModelIndex& i) { return {i.row(), i.column()}; }

class TModelBunek : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // From the cell editor: stores the typed text and marks the cell edited.
    bool setData(const QModelIndex& index, const QVariant& hodnota, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Numbers by position; the last column of a system is headed "=".
    QVariant headerData(int sekce, Qt::Orientation smer, int role) const override;

    // New size; every text empty and unedited.
    void NastavRozmer(int radky, int sloupce);
    // Fills every cell at once from `text(bunka)`; one change notice for the whole grid.
    template <class F> void Vypln(F text)
    {
        for (int r = 0; r < radku_; ++r)
            for (int c = 0; c < sloupcu_; ++c)
                texty_[Pozice({r, c})] = text(TBunka{r, c});
        std::fill(upraveno_.begin(), upraveno_.end(), false);
        OznamVse();
    }
    // A text written by the program (not typed): the cell is no longer edited.
    void NastavText(TBunka bunka, std::string text);
    const std::string& Text(TBunka bunka) const { return texty_[Pozice(bunka)]; }
    bool Upraveno(TBunka bunka) const { return upraveno_[Pozice(bunka)]; }

    void NastavSoustavu(bool soustava);
    bool JeSoustava() const { return soustava_; }

    // Texts and edited marks follow a dragged row or column (the others shift by one).
    void PresunRadek(int odkud, int kam);
    void PresunSloupec(int odkud, int kam);

signals:
    // The user changed a cell text in the editor.
    void TextUpraven();

private:
    size_t Pozice(TBunka b) const { return size_t(b.Radek) * size_t(sloupcu_) + size_t(b.Sloupec); }
    void OznamVse();

    int radku_ = 0;
    int sloupcu_ = 0;
    bool soustava_ = false;
    std::vector<std::string> texty_;  // row by row; short texts stay inside the string, no heap
    std::vector<bool> upraveno_;
};

} // namespace velorin::gui
