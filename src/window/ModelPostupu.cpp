/*
 * Turns a step log into table cells on demand. Nothing is cached: data() goes from a row to a
 * visible step, from that to the step's index in the whole log, and formats the text for the
 * column asked. The row count is read from the log at each call, while Obnov() announces changed
 * texts only, not added or removed rows.
 */
#include "window/ModelPostupu.h"

#include "matrix/PopisPostupu.h"

namespace velorin::gui {

TModelPostupu::TModelPostupu(const TPostup& postup, bool determinant, QObject* rodic)
    : QAbstractTableModel(rodic), postup_(postup), determinant_(determinant)
{
}

int TModelPostupu::rowCount(const QModelIndex& rodic) const
{
    // One row more than the visible steps, for the source: 5 visible steps give rows 0 to 5.
    return rodic.isValid() ? 0 : int(postup_.PocetViditelnych() + 1);
}

int TModelPostupu::columnCount(const QModelIndex& rodic) const
{
    // Determinant must stay last in TSloupec, as a count of 3 is what leaves it out.
    return rodic.isValid() ? 0 : (determinant_ ? 4 : 3);
}

QVariant TModelPostupu::data(const QModelIndex& i, int role) const
{
    if (!i.isValid())
        return {};
    if (role == Qt::TextAlignmentRole && i.column() == Cislo)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const size_t radek = size_t(i.row());
    if (radek == 0)
        return i.column() == Uprava ? QStringLiteral("Výchozí velorin") : QVariant();
    // Row 3 is visible step 2 counted from 0; `krok` is its index in the whole log.
    const size_t krok = postup_.Viditelny(radek - 1);
    const TKrok k = postup_[krok];
    switch (i.column()) {
    case Cislo: return QString::number(qulonglong(radek));
    case Uprava: return QString::fromStdString(ZapisKroku(k, TZnacky{.Modul = postup_.Modul}));
    case Duvod: return QString::fromStdString(DuvodKroku(postup_, krok));
    case Determinant: return QString::fromStdString(UcinekNaDeterminant(k, TZnacky{.Modul = postup_.Modul}));
    }
    return {};
}

QVariant TModelPostupu::headerData(int sekce, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (sekce) {
    case Cislo: return QStringLiteral("Krok");
    case Uprava: return QStringLiteral("Úprava");
    case Duvod: return QStringLiteral("Důvod");
    case Determinant: return QStringLiteral("Determinant");
    }
    return {};
}

void TModelPostupu::Obnov()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace velorin::gui
