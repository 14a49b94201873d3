#include "window/CHILDWIN_Mrizka.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <QAbstractButton>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "window/CHILDWIN_Model.h"
#include "window/DlouheTexty.h"
#include "window/Geometrie.h"

namespace velorin::gui {

namespace {

const QColor kSedaHlavicky(233, 233, 233);
// How many cell texts fitting all columns looks at, at most, besides the visible rows: a 1000 x 1000
// grid is fitted on about 260 rows per column.
constexpr int kRozpocetMereni = 1 << 18;
const QAbstractItemView::EditTriggers kEditace =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;

QFont PismoMrizky()
{
    QFont f(QStringLiteral("Courier"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(12);
    return f;
}

bool JeOddelovac(const QAbstractItemModel* model, int sloupec)
{
    auto* m = qobject_cast<const TModelBunek*>(model);
    return m && m->JeSoustava() && sloupec == m->columnCount() - 1;
}

// Characters of a UTF-8 text: the grid font is fixed-pitch, so the longest text is the widest.
int PocetZnaku(const std::string& s)
{
    return int(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

THlavicka::THlavicka(Qt::Orientation smer, QWidget* rodic)
    : QHeaderView(smer, rodic), tloustka_(smer == Qt::Horizontal ? kVyskaRadku : kSirkaSloupce)
{
    setSectionsMovable(true);
    setSectionsClickable(true);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setDefaultSectionSize(smer == Qt::Horizontal ? kSirkaSloupce : kVyskaRadku);
    // Columns are widened by dragging their border (dragging elsewhere on the header moves them);
    // rows keep their fixed height.
    setSectionResizeMode(smer == Qt::Horizontal ? QHeaderView::Interactive : QHeaderView::Fixed);
    setFont(PismoMrizky());
    // Past the last row or column the grid is plain white, as the cells' background.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    setPalette(pal);
}

void THlavicka::NastavTloustku(int pixely)
{
    tloustka_ = pixely;
    updateGeometry();
}

QSize THlavicka::sizeHint() const
{
    // Fixed: measuring every section's text would cost time on a large matrix.
    return orientation() == Qt::Horizontal ? QSize(length(), tloustka_) : QSize(tloustka_, length());
}

void THlavicka::paintSection(QPainter* p, const QRect& obdelnik, int sekce) const
{
    p->save();
    p->fillRect(obdelnik, kSedaHlavicky);
    p->setPen(Qt::black);
    p->setFont(font());
    p->drawText(obdelnik, Qt::AlignCenter, model()->headerData(sekce, orientation()).toString());
    if (orientation() == Qt::Horizontal && JeOddelovac(model(), sekce))
        p->drawLine(obdelnik.topLeft(), obdelnik.bottomLeft());
    p->restore();
}

QWidget* TEditorBunky::createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const
{
    auto* e = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(rodic, volby, index));
    if (!e)
        return nullptr;
    e->setFrame(false);
    // The line edit's own limit of 32 767 characters would cut a long value at its commit.
    e->setMaxLength(std::numeric_limits<int>::max());
    if (auto* m = qobject_cast<const TModelBunek*>(index.model())) {
        const size_t znaku = m->Text(BunkaIndexu(index)).size();
        if (znaku > kNejdelsiUpravitelny) {
            e->setReadOnly(true);
            emit JenKeCteni(qint64(znaku));
        }
    }
    QPersistentModelIndex bunka(index);
    connect(e, &QLineEdit::textEdited, e, [bunka](const QString& text) {
        if (bunka.isValid())
            const_cast<QAbstractItemModel*>(bunka.model())->setData(bunka, text, Qt::EditRole);
    });
    Editor = e;
    BunkaEditoru = bunka;
    return e;
}

void TEditorBunky::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Setting the same text again would move the caret to the end while the user types.
    auto* e = qobject_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (e && e->text() != text)
        e->setText(text);
}

void TEditorBunky::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A read-only editor shows the beginning of a text too long for it: it has nothing to hand back.
    if (auto* e = qobject_cast<QLineEdit*>(editor); e && e->isReadOnly())
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
}

void TEditorBunky::paint(QPainter* p, const QStyleOptionViewItem& volby, const QModelIndex& index) const
{
    QStyleOptionViewItem o(volby);
    o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QStyledItemDelegate::paint(p, o, index);
    if (JeOddelovac(index.model(), index.column())) {
        p->save();
        p->setPen(Qt::black);
        p->drawLine(volby.rect.left(), volby.rect.top() - 1, volby.rect.left(), volby.rect.bottom() + 1);
        p->restore();
    }
}

bool TEditorBunky::helpEvent(QHelpEvent* e, QAbstractItemView* pohled, const QStyleOptionViewItem& volby,
                             const QModelIndex& index)
{
    if (e->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(e, pohled, volby, index);
    // Only for a cut-off text: a tip repeating what the cell shows would be noise. A text too long for a
    // tip is said by what the number is.
    if (sizeHint(volby, index).width() > volby.rect.width()) {
        auto* m = qobject_cast<const TModelBunek*>(index.model());
        QToolTip::showText(e->globalPos(), m ? CeleNeboShrnuti(m->Text(BunkaIndexu(index))) : index.data().toString(),
                           pohled->viewport(), volby.rect);
    } else {
        QToolTip::hideText();
    }
    return true;
}

TMrizka::TMrizka(QWidget* rodic)
    : QTableView(rodic),
      radky_(new THlavicka(Qt::Vertical, this)),
      sloupce_(new THlavicka(Qt::Horizontal, this)),
      editor_(new TEditorBunky(this))
{
    setVerticalHeader(radky_);
    setHorizontalHeader(sloupce_);
    setItemDelegate(editor_);
    connect(editor_, &TEditorBunky::JenKeCteni, this, &TMrizka::EditorJenKeCteni);
    // After the view's own handling: the editor is closed and its text is in the model.
    connect(editor_, &QAbstractItemDelegate::closeEditor, this, [this](QWidget*, QAbstractItemDelegate::EndEditHint jak) {
        if (jak == QAbstractItemDelegate::SubmitModelCache && editor_->BunkaEditoru.isValid())
            emit EditorOdeslan(editor_->BunkaEditoru);
    });
    setFont(PismoMrizky());
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(kEditace);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    // The corner cell is part of the grey header; it is painted here, the view's own button is a style box.
    for (auto* b : findChildren<QAbstractButton*>())
        if (qstrcmp(b->metaObject()->className(), "QTableCornerButton") == 0) {
            roh_ = b;
            b->installEventFilter(this);
        }
}

void TMrizka::NastavModel(TModelBunek* model)
{
    model_ = model;
    setModel(model);
}

void TMrizka::PovolitEditaci(bool povolit) { setEditTriggers(povolit ? kEditace : NoEditTriggers); }

void TMrizka::ObnovEditor()
{
    if (editor_->Editor && editor_->BunkaEditoru.isValid())
        editor_->setEditorData(editor_->Editor, editor_->BunkaEditoru);
}

int TMrizka::SirkaObsahu(int sloupec, int vzorek) const
{
    const int radku = model_ ? model_->rowCount() : 0;
    if (radku == 0)
        return 0;
    int nejdelsi = 0;
    int delka = -1;
    auto zvaz = [&](int r) {
        const int d = PocetZnaku(model_->Text({r, sloupec}));
        if (d > delka) {
            delka = d;
            nejdelsi = r;
        }
    };
    if (radku <= vzorek) {
        for (int r = 0; r < radku; ++r)
            zvaz(r);
    } else {
        for (int k = 0; k < vzorek; ++k)
            zvaz(int(int64_t(k) * radku / vzorek));
        const int prvni = std::max(0, rowAt(0));
        const int dole = rowAt(viewport()->height() - 1);
        for (int r = prvni, posledni = dole < 0 ? radku - 1 : dole; r <= posledni; ++r)
            zvaz(r);
    }
    // Only the chosen text is measured, by the delegate that paints it.
    QStyleOptionViewItem volby;
    initViewItemOption(&volby);
    const QModelIndex i = model_->index(nejdelsi, sloupec);
    return editor_->sizeHint(volby, i).width() + (showGrid() ? 1 : 0);
}

int TMrizka::sizeHintForColumn(int sloupec) const
{
    return std::max(kSirkaSloupce, SirkaObsahu(sloupec, kRozpocetMereni));
}

void TMrizka::PrizpusobitSloupce()
{
    const int sloupcu = model_ ? model_->columnCount() : 0;
    if (sloupcu == 0)
        return;
    const int vzorek = std::max(1, kRozpocetMereni / sloupcu);
    for (int c = 0; c < sloupcu; ++c)
        sloupce_->resizeSection(c, std::max({kSirkaSloupce, SirkaObsahu(c, vzorek), sloupce_->sectionSizeHint(c)}));
}

void TMrizka::PresunSirkuSloupce(int odkud, int kam)
{
    const int od = std::min(odkud, kam);
    const int po = std::max(odkud, kam);
    std::vector<int> sirky;
    for (int c = od; c <= po; ++c)
        sirky.push_back(sloupce_->sectionSize(c));
    if (odkud < kam)
        std::rotate(sirky.begin(), sirky.begin() + 1, sirky.end());
    else
        std::rotate(sirky.rbegin(), sirky.rbegin() + 1, sirky.rend());
    for (int c = od; c <= po; ++c)
        sloupce_->resizeSection(c, sirky[size_t(c - od)]);
}

void TMrizka::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    emit MysUvolnena();
}

bool TMrizka::eventFilter(QObject* o, QEvent* e)
{
    if (o == roh_ && e->type() == QEvent::Paint) {
        QPainter p(roh_);
        p.fillRect(roh_->rect(), kSedaHlavicky);
        return true;
    }
    return QTableView::eventFilter(o, e);
}

} // namespace velorin::gui
