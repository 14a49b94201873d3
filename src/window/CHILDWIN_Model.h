#pragma once
// The cell texts of one matrix window's grid. The grid keeps texts and the matrix keeps values: a text the
// user typed stays here, marked as edited, until the window commits it into the matrix.
#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractTableModel>

namespace velorin::gui {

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
    // Fills every cell at once from `text(r, c)`; one change notice for the whole grid.
    template <class F> void Vypln(F text)
    {
        for (int r = 0; r < radku_; ++r)
            for (int c = 0; c < sloupcu_; ++c)
                texty_[Pozice(r, c)] = text(r, c);
        std::fill(upraveno_.begin(), upraveno_.end(), false);
        OznamVse();
    }
    // A text written by the program (not typed): the cell is no longer edited.
    void NastavText(int r, int c, std::string text);
    const std::string& Text(int r, int c) const { return texty_[Pozice(r, c)]; }
    bool Upraveno(int r, int c) const { return upraveno_[Pozice(r, c)]; }

    void NastavSoustavu(bool soustava);
    bool JeSoustava() const { return soustava_; }

    // Texts and edited marks follow a dragged row or column (the others shift by one).
    void PresunRadek(int odkud, int kam);
    void PresunSloupec(int odkud, int kam);

signals:
    // The user changed a cell text in the editor.
    void TextUpraven();

private:
    size_t Pozice(int r, int c) const { return size_t(r) * size_t(sloupcu_) + size_t(c); }
    void OznamVse();

    int radku_ = 0;
    int sloupcu_ = 0;
    bool soustava_ = false;
    std::vector<std::string> texty_;  // row by row; short texts stay inside the string, no heap
    std::vector<bool> upraveno_;
};

} // namespace velorin::gui
