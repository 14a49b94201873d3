#include "window/MaticeKroku.h"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QFont>

#include "matrix/PopisReseni.h"
#include "window/DlouheTexty.h"

namespace velorin::gui {

namespace {

const QColor kBarvaRadku(0xff, 0xf3, 0xc4);
const QColor kBarvaPivotu(0xf5, 0xc2, 0x6b);

} // namespace

void TMaticeKroku::Zobraz(TVelorin matice, const std::optional<TKrok>& krok)
{
    beginResetModel();
    matice_ = std::move(matice);
    texty_.clear();
    zmenene_.clear();
    pivotRadek_ = pivotSloupec_ = -1;
    if (krok) {
        // A removed row is gone: nothing of it is left to mark.
        if (krok->Druh != TKrok::Odebrani)
            zmenene_.push_back(krok->Radek - 1);
        if (krok->Druh == TKrok::Prohozeni)
            zmenene_.push_back(krok->Zdroj - 1);
        if (krok->Sloupec > 0 && krok->Druh != TKrok::Odebrani && krok->Druh != TKrok::Prohozeni) {
            // Adding a multiple clears a cell under (or over) the pivot of the row it adds.
            pivotRadek_ = (krok->Druh == TKrok::Pricteni ? krok->Zdroj : krok->Radek) - 1;
            pivotSloupec_ = krok->Sloupec - 1;
        }
    }
    endResetModel();
}

void TMaticeKroku::Vyprazdni()
{
    beginResetModel();
    matice_.reset();
    texty_.clear();
    endResetModel();
}

int TMaticeKroku::rowCount(const QModelIndex& rodic) const
{
    // Qt asks for the children of a cell through a valid parent; a flat table must answer 0.
    return rodic.isValid() || !matice_ ? 0 : matice_->PocetRadku;
}

int TMaticeKroku::columnCount(const QModelIndex& rodic) const
{
    return rodic.isValid() || !matice_ ? 0 : matice_->PocetSloupcu;
}

QVariant TMaticeKroku::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || !matice_)
        return {};
    const bool zmeneny = std::find(zmenene_.begin(), zmenene_.end(), i.row()) != zmenene_.end();
    const bool pivot = i.row() == pivotRadek_ && i.column() == pivotSloupec_;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // Written once per cell and matrix: a long value's text takes as long to write as to make.
        const auto [misto, novy] = texty_.try_emplace(size_t(i.row()) * size_t(matice_->PocetSloupcu) + size_t(i.column()));
        std::string& text = misto->second;
        if (novy)
            text = matice_->Prvky[size_t(i.row())][size_t(i.column())].NaText();
        // A tip only where the cell shows a beginning: it says what the number is.
        if (role == Qt::ToolTipRole)
            return text.size() > kNejdelsiZobrazeny ? QVariant(ShrnutiCisla(text)) : QVariant();
        return ZobrazenyText(text);
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (pivot)
            return QBrush(kBarvaPivotu);
        return zmeneny ? QVariant(QBrush(kBarvaRadku)) : QVariant();
    case Qt::FontRole:
        if (pivot) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case kZmenenyRadek:
        return zmeneny;
    case kPivot:
        return pivot;
    }
    return {};
}

QVariant TMaticeKroku::headerData(int sekce, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole || !matice_)
        return {};
    if (o == Qt::Vertical)
        return QString::fromStdString("ř" + DolniIndex(sekce + 1));
    // A system's right-hand side under "=", as the grid heads it.
    if (matice_->JeSoustava && sekce == matice_->PocetSloupcu - 1)
        return QStringLiteral("=");
    return QString::number(sekce + 1);
}

void TMaticeKroku::Obnov()
{
    // Numbers are written anew (another symbol, whole parts apart or not).
    texty_.clear();
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace velorin::gui
