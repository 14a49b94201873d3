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

// Cell editor: every keystroke goes straight into the model, as the grid keeps the typed text.
class TEditorBunky : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void paint(QPainter* p, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;

    // The open editor and its cell, if any.
    mutable QPointer<QWidget> Editor;
    mutable QPersistentModelIndex BunkaEditoru;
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

signals:
    void MysUvolnena();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TModelBunek* model_ = nullptr;
    THlavicka* radky_;
    THlavicka* sloupce_;
    TEditorBunky* editor_;
    QWidget* roh_ = nullptr;
};

} // namespace velorin::gui
