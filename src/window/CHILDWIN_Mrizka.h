#pragma once
// The grid of a matrix window: a table view over the cell texts with painted header numbers, the "="
// header and the black separator of a system's right-hand side, fixed row heights for large matrices.
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

namespace velorin::gui {

class TModelBunek;

// Header cells: grey, numbers by position, "=" over a system's last column, no lines between them.
class THlavicka : public QHeaderView {
    Q_OBJECT
public:
    THlavicka(Qt::Orientation smer, QWidget* rodic);
    // The fixed thickness: the height of the header row or the width of the header column.
    void NastavTloustku(int pixely);
    int Tloustka() const { return tloustka_; }
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* p, const QRect& obdelnik, int sekce) const override;

private:
    int tloustka_;
};

// Cell editor: every keystroke goes straight into the model, as the grid keeps the typed text. It takes a
// text of any length an editor can hold (DlouheTexty.h); a longer one it shows read-only and never hands
// back. A cell that cuts its text off shows the whole text as a tool tip, or what the number is.
class TEditorBunky : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* p, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* e, QAbstractItemView* pohled, const QStyleOptionViewItem& volby,
                   const QModelIndex& index) override;

    // The open editor and its cell, if any.
    mutable QPointer<QWidget> Editor;
    mutable QPersistentModelIndex BunkaEditoru;

signals:
    // The cell's text, of `znaku` characters, is too long to edit: the editor opened read-only.
    void JenKeCteni(qint64 znaku) const;
};

class TMrizka : public QTableView {
    Q_OBJECT
public:
    explicit TMrizka(QWidget* rodic);
    void NastavModel(TModelBunek* model);
    TModelBunek* Model() const { return model_; }
    THlavicka* HlavickaRadku() const { return radky_; }
    THlavicka* HlavickaSloupcu() const { return sloupce_; }

    // In-place editing on (the usual state) or off (while an area is being selected).
    void PovolitEditaci(bool povolit);
    bool EditaceZapnuta() const { return editTriggers() != NoEditTriggers; }
    // An open editor shows the cell's text again after the program rewrote it.
    void ObnovEditor();
    QWidget* OtevrenyEditor() const { return editor_->Editor; }

    // Fits every column to its longest text, never narrower than the default width. A large grid is
    // measured on its visible rows and an evenly spread sample of the others, so fitting stays quick.
    void PrizpusobitSloupce();
    // The width that shows the longest text of a column (double-clicking the column border fits to it).
    int sizeHintForColumn(int sloupec) const override;
    // The widths follow a column whose data was dragged from `odkud` to `kam`.
    void PresunSirkuSloupce(int odkud, int kam);

signals:
    void MysUvolnena();
    // The cell editor was closed by Enter, its text handed to the model.
    void EditorOdeslan(const QModelIndex& bunka);
    // The cell editor opened read-only on a text of `znaku` characters.
    void EditorJenKeCteni(qint64 znaku);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The width of the longest text of a column among at most `vzorek` rows besides the visible ones.
    int SirkaObsahu(int sloupec, int vzorek) const;

    TModelBunek* model_ = nullptr;
    THlavicka* radky_;
    THlavicka* sloupce_;
    TEditorBunky* editor_;
    QWidget* roh_ = nullptr;
};

} // namespace velorin::gui
