/*
 * Lists the steps of an elimination and replays the log to show the matrix after the row in focus.
 * A row change reaches ZmenaRadku, which empties the matrix view and calls Prehravej; that moves
 * prehravac_ forward in short portions, with casovac_ re-armed between them so events get through.
 * zobrazeny_ ties it together: it equals the current row once that row's matrix is on view and
 * SIZE_MAX while none is. When data_.Determinant is positive, the same loop then runs on to the
 * end of the log and fills determinant_.
 */
#include "window/OknoPostupu.h"

#include <algorithm>

#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "matrix/PopisPostupu.h"
#include "matrix/ZpBunky.h"
#include "window/CHILDWIN.h"
#include "window/MaticeKroku.h"
#include "window/ModelPostupu.h"
#include "window/ZavreniVedle.h"

namespace velorin::gui {

namespace {

// A portion of replay between events: long enough to make progress, short enough to keep keys and
// painting immediate.
constexpr int kPortionMs = 30;
// The limit given to each Posun call. The clock is read between calls, so a portion may outlast
// kPortionMs by the length of one call.
constexpr size_t kKrokuNaZkousku = 64;

QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setAutoDefault(false);
    return b;
}

// Rows of one fixed height: the view never measures a million rows.
QTableView* Tabulka(QWidget* rodic, const char* jmeno)
{
    auto* t = new QTableView(rodic);
    t->setObjectName(QLatin1String(jmeno));
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->setWordWrap(false);
    return t;
}

} // namespace

// The replayer and the model are built from data_, not from the parameter, which has been moved
// from by then. Members initialise in the order of the class declaration, so data_ has to stay
// declared before both.
TOknoPostupu::TOknoPostupu(TMDIChild& vysledek, TDataPostupu data, QWidget* rodic)
    : QWidget(rodic),
      vysledek_(&vysledek),
      data_(std::move(data)),
      prehravac_(data_.Zdroj, data_.Postup),
      model_(new TModelPostupu(data_.Postup, data_.Determinant > 0, this)),
      matice_(new TMaticeKroku(this)),
      tabKroky(Tabulka(this, "tabKroky")),
      tabMatice(Tabulka(this, "tabMatice")),
      lblStav(new QLabel(this)),
      lblDeterminant(new QLabel(this)),
      cmbRozsah(new QComboBox(this)),
      btnKopirovat(Tlacitko(this, "btnKopirovat", QStringLiteral("&Kopírovat"))),
      btnUlozit(Tlacitko(this, "btnUlozit", QStringLiteral("&Uložit..."))),
      btnZavrit(Tlacitko(this, "btnZavrit", QStringLiteral("&Zavřít")))
{
    setObjectName(QStringLiteral("OknoPostupu"));
    setWindowTitle(QStringLiteral("Postup – ") + data_.Nadpis);
    lblStav->setObjectName(QStringLiteral("lblStav"));
    lblDeterminant->setObjectName(QStringLiteral("lblDeterminant"));
    lblDeterminant->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblDeterminant->setWordWrap(true);
    lblDeterminant->hide();
    cmbRozsah->setObjectName(QStringLiteral("cmbRozsah"));
    // RadkyExportu tells the two choices apart by position: index 0 is the whole log.
    cmbRozsah->addItems({QStringLiteral("Celý postup"), QStringLiteral("Vybrané kroky")});
    cmbRozsah->setToolTip(QStringLiteral("Co kopírovat a ukládat"));
    btnKopirovat->setToolTip(QStringLiteral("Zkopíruje postup do schránky jako text, HTML a LaTeX"));
    btnUlozit->setToolTip(QStringLiteral("Uloží postup jako text, HTML nebo LaTeX"));

    tabKroky->setModel(model_);
    tabKroky->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabKroky->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabKroky->verticalHeader()->hide();
    QHeaderView* hlavicka = tabKroky->horizontalHeader();
    hlavicka->setStretchLastSection(true);
    const QFontMetrics m = tabKroky->fontMetrics();
    // The last number is the longest one; the width of the heading word serves as its margin.
    hlavicka->resizeSection(TModelPostupu::Cislo,
                            m.horizontalAdvance(QString::number(qulonglong(data_.Postup.PocetViditelnych())) + QStringLiteral("Krok")));
    int uprava = m.horizontalAdvance(QStringLiteral("ř₁₀ := ř₁₀ − 123/456·ř₁₀"));
    // Over Z_p a step says how it divided, with numbers as long as p's.
    if (const uint32_t p = data_.Postup.Modul; p != 0) {
        const TZnacky z{.Modul = p};
        // p − 1 is the largest residue, so no other has more digits: for p = 101 it is 100. The
        // column takes the widest of the division sample, the addition sample and the fractional
        // sample above.
        for (const TKrok& k : {TKrok{TKrok::Deleni, 10, 0, ZpBunka(p - 1), 1},
                               TKrok{TKrok::Pricteni, 10, 10, ZpBunka(p - 1), 1}})
            uprava = std::max(uprava,
                              m.horizontalAdvance(QString::fromStdString(ZapisKroku(k, z)) + QStringLiteral("  ")));
    }
    hlavicka->resizeSection(TModelPostupu::Uprava, uprava);
    hlavicka->resizeSection(TModelPostupu::Duvod, m.horizontalAdvance(QStringLiteral("nulujeme prvek pod pivotem  ")));

    tabMatice->setModel(matice_);
    tabMatice->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Focus by click alone keeps Tab from stopping here, so keyboard movement stays with the list
    // of steps.
    tabMatice->setFocusPolicy(Qt::ClickFocus);
    tabMatice->horizontalHeader()->setDefaultSectionSize(m.horizontalAdvance(QStringLiteral("-123/456")) + 8);

    auto* delic = new QSplitter(Qt::Vertical, this);
    delic->setObjectName(QStringLiteral("splKroky"));
    delic->addWidget(tabKroky);
    delic->addWidget(tabMatice);
    delic->setChildrenCollapsible(false);
    // At the smallest size three rows of each stay in sight, under the header and above a scroll bar.
    tabKroky->setMinimumHeight(3 * tabKroky->verticalHeader()->defaultSectionSize() + hlavicka->sizeHint().height()
                               + tabKroky->horizontalScrollBar()->sizeHint().height() + 2 * tabKroky->frameWidth());
    tabMatice->setMinimumHeight(tabKroky->minimumHeight());

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(cmbRozsah);
    tlacitka->addWidget(btnKopirovat);
    tlacitka->addWidget(btnUlozit);
    tlacitka->addStretch();
    tlacitka->addWidget(btnZavrit);
    auto* vse = new QVBoxLayout(this);
    vse->addWidget(delic, 1);
    vse->addWidget(lblStav);
    vse->addWidget(lblDeterminant);
    vse->addLayout(tlacitka);

    casovac_.setSingleShot(true);
    connect(&casovac_, &QTimer::timeout, this, &TOknoPostupu::Prehravej);
    // setModel gives the view its selection model, so this connection has to follow it.
    connect(tabKroky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TOknoPostupu::ZmenaRadku);
    connect(btnKopirovat, &QPushButton::clicked, this, [this] {
        if (PriKopirovani)
            PriKopirovani();
    });
    connect(btnUlozit, &QPushButton::clicked, this, [this] {
        if (PriUlozeni)
            PriUlozeni();
    });
    // Ctrl+C in the list copies the working; the frame's own Copy, meant for the grid, must not take it.
    tabKroky->installEventFilter(this);
    // The working explains its result: it goes when the result's window closes.
    PripojZavreni(*this, *btnZavrit, vysledek);

    setFocusProxy(tabKroky);
    // Making row 0 current fires currentRowChanged, which starts the first replay through
    // ZmenaRadku; the connections and both models must be ready by now. Spust is still empty at
    // this point, so that call replays nothing and merely arms the timer.
    tabKroky->setCurrentIndex(model_->index(0, TModelPostupu::Uprava));
}

TOknoPostupu::~TOknoPostupu() = default;

TMDIChild* TOknoPostupu::Vysledek() const { return vysledek_; }

// Copy arrives twice. Accepting the ShortcutOverride makes Qt deliver the key to the list as an
// ordinary KeyPress instead of firing a shortcut; that KeyPress then clicks the button. Both are
// swallowed, so the view's own copying of a cell does not run.
bool TOknoPostupu::eventFilter(QObject* o, QEvent* e)
{
    // The type is tested before the cast, since the filter sees events of other classes too; these
    // two types are both QKeyEvent.
    const bool kopie = (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy);
    if (o != tabKroky || !kopie)
        return QWidget::eventFilter(o, e);
    e->accept();
    if (e->type() == QEvent::KeyPress)
        btnKopirovat->click();
    return true;
}

QSize TOknoPostupu::sizeHint() const { return {560, 460}; }

void TOknoPostupu::VyberRadek(size_t radek)
{
    // The upper bound is the count itself, not the count less one, because row 0 is the source.
    // With 5 visible steps the rows run from 0 to 5, and a request for 9 selects 5.
    const int r = int(std::min(radek, data_.Postup.PocetViditelnych()));
    tabKroky->setCurrentIndex(model_->index(r, TModelPostupu::Uprava));
    tabKroky->scrollTo(tabKroky->currentIndex());
}

size_t TOknoPostupu::AktualniRadek() const
{
    const QModelIndex i = tabKroky->currentIndex();
    // With no current index the source row stands in, so callers get a valid row in every case.
    return i.isValid() ? size_t(i.row()) : 0;
}

bool TOknoPostupu::JeZobrazeno() const { return zobrazeny_ == AktualniRadek(); }

QString TOknoPostupu::TextDeterminantu() const
{
    return determinant_ ? QString::fromStdString(*determinant_) : QString();
}

void TOknoPostupu::ZmenaRadku()
{
    if (JeZobrazeno())
        return;
    matice_->Vyprazdni();
    // Needed for a quick return: going from row 5 to 9 and back before 9 is reached would
    // otherwise find 5 still recorded as shown, although its matrix has just been emptied.
    zobrazeny_ = SIZE_MAX;
    Prehravej();
}

// One portion of replay: first towards the row in focus, then (for a square source) on to the end, whose
// matrix gives the determinant. A portion that reaches the row in focus shows its matrix at once.
void TOknoPostupu::Prehravej()
{
    // Rows count visible steps while the replayer counts entries of the log, so the row is
    // translated first.
    const size_t cil = data_.Postup.KrokuRadku(AktualniRadek());
    const bool kDeterminantu = data_.Determinant > 0 && !determinant_;
    if (JeZobrazeno() && !kDeterminantu)
        return;
    // The row in focus goes first. If it ends at entry 40 of a log of 900, kam is 40 until its
    // matrix is shown and 900 afterwards. A row change in between makes JeZobrazeno false and
    // turns the target back to the new row.
    const size_t kam = JeZobrazeno() ? data_.Postup.size() : cil;
    bool hotovo = false;
    // The replay runs inside Spust, which reports failure by returning false. While Spust is empty
    // the lambda is not called: hotovo stays false and the timer tries again later.
    const bool probehlo = !Spust || Spust([&] {
        QElapsedTimer t;
        t.start();
        // Posun comes before the clock in the condition, so even a slow portion makes at least one
        // call.
        while (!(hotovo = prehravac_.Posun(kam, kKrokuNaZkousku)) && t.elapsed() < kPortionMs) {
        }
    });
    // Returning before the timer is armed ends the attempt; another row change starts a new one.
    if (!probehlo) {
        lblStav->setText(QStringLiteral("Krok nelze přehrát."));
        return;
    }
    if (hotovo && kam == cil && !JeZobrazeno())
        ZobrazMatici();
    // If the row in focus already ends the log, the same portion shows its matrix and also gets
    // here.
    if (hotovo && kam == data_.Postup.size() && kDeterminantu) {
        const auto d = DeterminantPostupu(data_.Determinant, prehravac_.Matice(), data_.Postup);
        const std::string matice = data_.Matice.toStdString();
        // A failed reading stores its message in determinant_ as well, so the work counts as
        // finished and the timer does not repeat it.
        determinant_ = d ? velorin::TextDeterminantu(*d, matice, TZnacky{.Modul = data_.Postup.Modul}) : NazevDeterminantu(matice) + " nelze z postupu určit";
        lblDeterminant->setText(QString::fromStdString(*determinant_));
        lblDeterminant->show();
    }
    // Evaluated afresh, because the blocks above may have just completed either goal.
    const bool dal = !JeZobrazeno() || (data_.Determinant > 0 && !determinant_);
    lblStav->setText(JeZobrazeno() ? QString() : QStringLiteral("Přehrávám kroky %1 z %2...")
                                                     .arg(qulonglong(data_.Postup.ViditelnychPred(prehravac_.Pozice())))
                                                     .arg(qulonglong(AktualniRadek())));
    lblStav->setVisible(!JeZobrazeno());
    // Zero delay returns to the event loop first. Starting a timer that is already running
    // restarts it, so a direct call from ZmenaRadku does not create a second chain of portions.
    if (dal)
        casovac_.start(0);
}

// Expects the replayer to stand exactly at the end of the current row, which Prehravej checks
// before calling.
void TOknoPostupu::ZobrazMatici()
{
    const size_t r = AktualniRadek();
    std::optional<TKrok> krok;
    // Row r is visible step r − 1, which Viditelny turns into an index in the log: row 3 looks up
    // Viditelny(2). Row 0 has no step, so krok stays empty.
    if (r > 0)
        krok = data_.Postup[data_.Postup.Viditelny(r - 1)];
    matice_->Zobraz(prehravac_.Matice(), krok);
    zobrazeny_ = r;
}

std::vector<size_t> TOknoPostupu::RadkyExportu() const
{
    if (cmbRozsah->currentIndex() == 0)
        return CelyPostup(data_.Postup);
    std::vector<size_t> radky;
    for (const QModelIndex& i : tabKroky->selectionModel()->selectedRows())
        radky.push_back(size_t(i.row()));
    // The selection model does not promise row order; sorting puts rows picked as 7, then 2, back
    // into the order of the log. An empty selection gives an empty list.
    std::sort(radky.begin(), radky.end());
    return radky;
}

TZadaniExportu TOknoPostupu::Zadani() const
{
    return {data_.Nadpis.toStdString(), RadkyExportu(), data_.Determinant, data_.Matice.toStdString(), data_.PredCarou};
}

std::string TOknoPostupu::Export(TFormatPostupu f) const { return ExportujPostup(data_.Zdroj, data_.Postup, Zadani(), f); }

void TOknoPostupu::Obnov()
{
    model_->Obnov();
    matice_->Obnov();
    // Clearing the finished text makes Prehravej treat the determinant as pending and write it
    // again. One not yet written needs no reset, as it will be formatted when its replay ends.
    if (determinant_) {
        determinant_.reset();
        Prehravej();
    }
}

} // namespace velorin::gui
