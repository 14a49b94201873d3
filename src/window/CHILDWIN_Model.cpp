/*
 * Stores the cell texts and their edited marks in two flat arrays that share one index, and serves
 * them to the view. Typed text arrives through setData, which sets the mark, while program text
 * arrives through NastavText, which clears it. NastavRozmer has to size the arrays before a cell
 * is read or written, since positions are computed without a range check.
 */
#include "window/CHILDWIN_Model.h"

#include <algorithm>
#include <iterator>

#include "window/DlouheTexty.h"

namespace velorin::gui {

namespace {

// Moves element `odkud` to `kam` in [prvni, prvni + pocet * krok) taken with stride `krok`; the elements
// between shift by one place, as when a grid row is dragged.
template <class It> void Presun(It prvni, int odkud, int kam, size_t krok)
{
    if (odkud == kam)
        return;
    auto prvek = [&](int i) { return prvni + std::ptrdiff_t(size_t(i) * krok); };
    // value_type, not auto: a vector<bool> element is a proxy that would follow the shifting.
    typename std::iterator_traits<It>::value_type hodnota = std::move(*prvek(odkud));
    // Each loop runs from the gap towards the target, so an element is read before it is
    // overwritten: moving 1 to 3 turns A B C D into A C D B.
    if (odkud < kam)
        for (int i = odkud; i < kam; ++i)
            *prvek(i) = std::move(*prvek(i + 1));
    else
        for (int i = odkud; i > kam; --i)
            *prvek(i) = std::move(*prvek(i - 1));
    *prvek(kam) = std::move(hodnota);
}

} // namespace

int TModelBunek::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : radku_; }

int TModelBunek::columnCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : sloupcu_; }

QVariant TModelBunek::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Shown, a long text is its beginning; edited, it is whole while an editor can take it (a longer one
    // opens read-only).
    const std::string& text = Text(BunkaIndexu(index));
    // The limit is compared with the UTF-8 length in bytes, not characters.
    if (role == Qt::EditRole && text.size() <= kNejdelsiUpravitelny)
        return QString::fromStdString(text);
    return ZobrazenyText(text);
}

bool TModelBunek::setData(const QModelIndex& index, const QVariant& hodnota, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    std::string text = hodnota.toString().toStdString();
    const size_t p = Pozice(BunkaIndexu(index));
    // An unchanged text counts as accepted but sets no mark and sends no signal, so a commit
    // repeating what was already stored has no effect.
    if (texty_[p] == text)
        return true;
    texty_[p] = std::move(text);
    upraveno_[p] = true;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit TextUpraven();
    return true;
}

Qt::ItemFlags TModelBunek::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant TModelBunek::headerData(int sekce, Qt::Orientation smer, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (smer == Qt::Horizontal && soustava_ && sekce == sloupcu_ - 1)
        return QStringLiteral("=");
    return QString::number(sekce + 1);
}

void TModelBunek::NastavRozmer(int radky, int sloupce)
{
    beginResetModel();
    radku_ = radky;
    sloupcu_ = sloupce;
    texty_.assign(size_t(radky) * size_t(sloupce), std::string());
    upraveno_.assign(texty_.size(), false);
    endResetModel();
}

void TModelBunek::NastavText(TBunka bunka, std::string text)
{
    const size_t p = Pozice(bunka);
    // Cleared before the comparison, or a typed text equal to the program's would stay marked as
    // edited.
    upraveno_[p] = false;
    if (texty_[p] == text)
        return;
    texty_[p] = std::move(text);
    const QModelIndex i = index(bunka.Radek, bunka.Sloupec);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void TModelBunek::NastavSoustavu(bool soustava)
{
    if (soustava_ == soustava)
        return;
    soustava_ = soustava;
    if (sloupcu_ > 0)
        emit headerDataChanged(Qt::Horizontal, sloupcu_ - 1, sloupcu_ - 1);
}

void TModelBunek::PresunRadek(int odkud, int kam)
{
    // A column's cells lie sloupcu_ apart: with 3 columns, column 1 is at positions 1, 4, 7. Texts
    // and marks must move alike to stay paired.
    for (int c = 0; c < sloupcu_; ++c) {
        Presun(texty_.begin() + c, odkud, kam, size_t(sloupcu_));
        Presun(upraveno_.begin() + c, odkud, kam, size_t(sloupcu_));
    }
    OznamVse();
}

void TModelBunek::PresunSloupec(int odkud, int kam)
{
    for (int r = 0; r < radku_; ++r) {
        Presun(texty_.begin() + std::ptrdiff_t(Pozice({r, 0})), odkud, kam, 1);
        Presun(upraveno_.begin() + std::ptrdiff_t(Pozice({r, 0})), odkud, kam, 1);
    }
    OznamVse();
}

// Moves are announced as changed data, not as moved rows or columns, so persistent indexes keep
// their positions. An empty grid has no corner cells to name.
void TModelBunek::OznamVse()
{
    if (radku_ > 0 && sloupcu_ > 0)
        emit dataChanged(index(0, 0), index(radku_ - 1, sloupcu_ - 1), {Qt::DisplayRole, Qt::EditRole});
}

} // namespace velorin::gui
