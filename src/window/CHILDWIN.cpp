#include "window/CHILDWIN.h"

#include <exception>
#include <new>
#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

#include "algebra/ZpEliminace.h"
#include "algebra/ZpTeleso.h"
#include "matrix/Blok.h"
#include "matrix/ZpBunky.h"
#include "matrix/ZapisKroku.h"
#include "shell/Chyby.h"
#include "window/CHILDWIN_Model.h"
#include "window/CHILDWIN_Mrizka.h"
#include "window/DlouheTexty.h"
#include "window/Geometrie.h"
#include "window/ZasobnikKroku.h"

namespace velorin::gui {

namespace {

QString NaQString(const std::string& s) { return QString::fromStdString(s); }

// Characters of a typed text a message quotes: a pasted page would not fit the status bar.
constexpr size_t kNejdelsiCitovany = 60;

// Where index i ends up when the element at `odkud` moves to `kam`.
int PoPresunu(int i, int odkud, int kam)
{
    if (i == odkud)
        return kam;
    if (odkud < i && i <= kam)
        return i - 1;
    if (kam <= i && i < odkud)
        return i + 1;
    return i;
}

// Puts the dragged header section back, so the numbers stay by position; the data moves instead.
void VratSekci(QHeaderView* h, int odkud, int kam)
{
    const QSignalBlocker b(h);
    h->moveSection(kam, odkud);
}

} // namespace

TMDIChild::TMDIChild(QWidget* rodic)
    : QWidget(rodic),
      stgVelorin(new TMrizka(this)),
      gauProgress(new QProgressBar(this)),
      pnlParametry(new QFrame(this)),
      model_(new TModelBunek(this)),
      kroky_(new TZasobnikKroku(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Named, so that tests can reach the controls the window keeps to itself.
    stgVelorin->setObjectName(QStringLiteral("stgVelorin"));
    gauProgress->setObjectName(QStringLiteral("gauProgress"));
    pnlParametry->setObjectName(QStringLiteral("pnlParametry"));
    stgVelorin->NastavModel(model_);
    stgVelorin->move(kOkrajMrizky, kOkrajMrizky);

    gauProgress->setTextVisible(false);
    gauProgress->hide();
    gauProgress->installEventFilter(this);
    VytvorPanel();
    VytvorPopup();

    // Connected after the view's own handler, so an open editor has already handed its text to the model.
    connect(stgVelorin->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& nova) { PriZmeneBunky(nova); });
    connect(stgVelorin->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit VyberZmenen(); });
    connect(model_, &TModelBunek::TextUpraven, this, [this] {
        btnPrepocitat->setEnabled(true);
        emit KrokyZmeneny();
    });
    connect(kroky_, &TZasobnikKroku::StavZmenen, this, &TMDIChild::KrokyZmeneny);
    connect(kroky_, &TZasobnikKroku::ZahozenyStare, this, [this] {
        emit Hlaseni(QStringLiteral("Nejstarší úpravy již nelze vrátit: paměť pro vracení úprav je plná"));
    });
    connect(stgVelorin->HlavickaRadku(), &QHeaderView::sectionMoved, this,
            [this](int, int odkud, int kam) {
                Bezpecne([&] {
                    VratSekci(stgVelorin->HlavickaRadku(), odkud, kam);
                    PresunRadek(odkud, kam);
                });
            });
    connect(stgVelorin->HlavickaSloupcu(), &QHeaderView::sectionMoved, this,
            [this](int, int odkud, int kam) {
                Bezpecne([&] {
                    VratSekci(stgVelorin->HlavickaSloupcu(), odkud, kam);
                    PresunSloupec(odkud, kam);
                });
            });
    // Any other change starts the log of row operations afresh: it would no longer lead from the
    // matrix it kept to this one.
    connect(this, &TMDIChild::ObsahZmenen, this, [this] {
        if (!upravujeRadky_)
            postupUprav_.clear();
    });
    connect(stgVelorin, &TMrizka::EditorJenKeCteni, this, [this](qint64 znaku) {
        emit Hlaseni(QStringLiteral("Text buňky má %1 znaků, víc, než lze upravovat: buňka je otevřena jen ke čtení")
                         .arg(QLocale(QLocale::Czech).toString(znaku)));
    });
    connect(stgVelorin, &TMrizka::EditorOdeslan, this, [this](const QModelIndex& bunka) { PoOdeslaniEditoru(bunka); });
    connect(stgVelorin, &TMrizka::MysUvolnena, this, [this] {
        stgVelorin->PovolitEditaci(true);
        emit VyberOblastiSkoncil();
    });

    // FormCreate
    titulek_ = QStringLiteral("MDI Child");
    setWindowTitle(titulek_);
    NastavSoubor(QString());
}

void TMDIChild::VytvorPanel()
{
    pnlParametry->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlParametry->setLineWidth(1);
    pnlParametry->setAutoFillBackground(true);
    pnlParametry->hide();

    lblHodnost = new QLabel(QStringLiteral("Hodnost:"), pnlParametry);
    edtHodnost = new QLineEdit(QStringLiteral("0"), pnlParametry);
    lblDeterminant = new QLabel(QStringLiteral("Determinant:"), pnlParametry);
    edtDeterminant = new QLineEdit(QStringLiteral("0"), pnlParametry);
    chkPrepocitavat = new QCheckBox(pnlParametry);
    btnPrepocitat = new QPushButton(QStringLiteral("Přepočítat"), pnlParametry);
    btnSkryt = new QPushButton(QStringLiteral("Skrýt"), pnlParametry);
    lblHodnost->setObjectName(QStringLiteral("lblHodnost"));
    edtHodnost->setObjectName(QStringLiteral("edtHodnost"));
    lblDeterminant->setObjectName(QStringLiteral("lblDeterminant"));
    edtDeterminant->setObjectName(QStringLiteral("edtDeterminant"));
    chkPrepocitavat->setObjectName(QStringLiteral("chkPrepocitavat"));
    btnPrepocitat->setObjectName(QStringLiteral("btnPrepocitat"));
    btnSkryt->setObjectName(QStringLiteral("btnSkryt"));

    edtHodnost->setReadOnly(true);
    // A long value does not fit the field: it stays selectable, its tool tip shows it whole (or says what
    // it is), and the field's pop-up copies it whole.
    edtDeterminant->setReadOnly(true);
    edtDeterminant->setContextMenuPolicy(Qt::ActionsContextMenu);
    mnuKopirovatDeterminant = new QAction(QStringLiteral("Kopírovat"), edtDeterminant);
    mnuKopirovatDeterminant->setObjectName(QStringLiteral("mnuKopirovatDeterminant"));
    mnuKopirovatDeterminant->setEnabled(false);
    edtDeterminant->addAction(mnuKopirovatDeterminant);
    connect(mnuKopirovatDeterminant, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(determinant_)); });
    btnPrepocitat->setEnabled(false);
    chkPrepocitavat->setToolTip(QStringLiteral("Přepočítávat automaticky"));

    // Compact enough for the window of a 3-row matrix.
    lblHodnost->setGeometry(8, 4, 101, 16);
    edtHodnost->setGeometry(8, 20, 101, 22);
    lblDeterminant->setGeometry(8, 46, 101, 16);
    edtDeterminant->setGeometry(8, 62, 101, 22);
    chkPrepocitavat->setGeometry(8, 93, 17, 17);
    btnPrepocitat->setGeometry(28, 90, 81, 23);
    btnSkryt->setGeometry(28, 117, 81, 23);

    connect(btnPrepocitat, &QPushButton::clicked, this, [this] { Bezpecne([&] { btnPrepocitatClick(); }); });
    connect(btnSkryt, &QPushButton::clicked, this, [this] { Bezpecne([&] { btnSkrytClick(); }); });
}

void TMDIChild::VytvorPopup()
{
    ppmMrizka = new QMenu(this);
    ppmMrizka->setObjectName(QStringLiteral("ppmMrizka"));
    mnuPrizpusobitSloupce = ppmMrizka->addAction(QStringLiteral("&Přizpůsobit šířku sloupců"));
    mnuPrizpusobitSloupce->setObjectName(QStringLiteral("mnuPrizpusobitSloupce"));
    connect(mnuPrizpusobitSloupce, &QAction::triggered, this, [this] { PrizpusobitSloupce(); });
    for (QWidget* w : {static_cast<QWidget*>(stgVelorin), static_cast<QWidget*>(stgVelorin->HlavickaSloupcu())}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& kde) {
            // The grid reports the place in its viewport.
            QWidget* plocha = w == stgVelorin ? stgVelorin->viewport() : w;
            ppmMrizka->popup(plocha->mapToGlobal(kde));
        });
    }
}

void TMDIChild::PridejDoNabidky(const QList<QAction*>& akce)
{
    ppmMrizka->addSeparator();
    ppmMrizka->addActions(akce);
}

void TMDIChild::Bezpecne(const std::function<void()>& prikaz)
{
    Proved(prikaz, [this](const QString& text) { emit Selhani(text); });
}

void TMDIChild::NastavTitulek(const QString& titulek)
{
    titulek_ = titulek;
    // "[*]" is Qt's placeholder for the modified mark; "[*][*]" shows it literally.
    QString t = titulek;
    t.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(t);
    // The frame takes the title over from this widget only when it is not empty: an empty caption is set
    // on the frame itself, or it would keep showing the previous one.
    if (QMdiSubWindow* r = Ram())
        r->setWindowTitle(t);
}

void TMDIChild::NastavSoubor(const QString& jmeno)
{
    if (jmeno != Soubor)
        ZapisTextu.reset();
    Soubor = jmeno;
    QString titulek = titulek_;
    if (maObsah_)
        titulek = NaQString(obsah_.Nazev);
    if (maObsah_ && obsah_.Modul != 0)
        titulek += QStringLiteral(" (") + NaQString(NazevTelesa(obsah_.Modul)) + u')';
    if (!Soubor.isEmpty())
        titulek += QStringLiteral(" (") + QFileInfo(Soubor).fileName() + u')';
    NastavTitulek(titulek);
}

QMdiSubWindow* TMDIChild::Ram() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

// ---- the mutators ----

void TMDIChild::NastavObsah(TVelorin obsah)
{
    obsah_ = std::move(obsah);
    maObsah_ = true;
    NastavSoubor(Soubor);
    Obnov();
    kroky_->Vyprazdni(true);
    emit ObsahZmenen();
}

void TMDIChild::VlozBlok(TVelorin blok, TBunka kde, bool rozsirit)
{
    // Pasted values reduce as typed ones do; a cell without an image refuses the whole paste.
    if (obsah_.Modul != 0)
        blok = ZpZVelorin(blok, obsah_.Modul);
    const QString text = QStringLiteral("vložení");
    auto zmena = [&](TVelorin& M) { velorin::VlozBlok(M, std::move(blok), kde, rozsirit); };
    if (rozsirit && BlokPresahuje(obsah_, blok, kde))
        return ZmenCelou(text, zmena);
    // The part inside the matrix is all that changes. A place before the matrix is refused by the paste
    // itself.
    ZmenOblast(text, CastVMatici(obsah_, blok, kde), zmena);
}

void TMDIChild::VynulujBlok(const TOblast& oblast)
{
    // The step keeps what is inside the matrix; a block reaching past it is refused by the clearing itself.
    ZmenOblast(QStringLiteral("vyjmutí"), oblast.Prunik(TOblast::Cela(obsah_.PocetRadku, obsah_.PocetSloupcu)),
               [&](TVelorin& M) { velorin::VynulujBlok(M, oblast); });
}

void TMDIChild::VyplnNahodne(std::mt19937& nahoda, uint32_t rozsah, TDruhNahody druh)
{
    ZmenCelou(QStringLiteral("náhodné hodnoty"), [&](TVelorin& M) { velorin::VyplnNahodne(M, nahoda, rozsah, druh); });
}

void TMDIChild::VyplnSoustavu(std::mt19937& nahoda, uint32_t rozsah, TDruhNahody druh)
{
    ZmenCelou(QStringLiteral("náhodná soustava"), [&](TVelorin& M) { velorin::VyplnSoustavu(M, nahoda, rozsah, druh); });
}

void TMDIChild::ZmenTeleso(uint32_t p)
{
    if (p == obsah_.Modul)
        return;
    ZmenCelou(QStringLiteral("změna tělesa"), [p](TVelorin& M) {
        if (p != 0) {
            M = ZpZVelorin(M, p);
            return;
        }
        M.Modul = 0;  // whole numbers keep their values
    });
    NastavSoubor(Soubor);
}

void TMDIChild::UpravRadky(TKrok krok)
{
    krok.Sloupec = 0;  // the user's own arithmetic: nothing is forced
    // Over Z_p the number typed is taken into the field, as a typed cell is.
    if (obsah_.Modul != 0 && krok.Druh != TKrok::Prohozeni) {
        try {
            krok.K = ZpZBunky(krok.K, obsah_.Modul);
        } catch (const ENelze& e) {
            throw ESpatnyKrok(e.what());
        }
        postupUprav_.Modul = obsah_.Modul;
    }
    OverKrok(krok, obsah_.PocetRadku);
    TVelorin pred = postupUprav_.empty() ? obsah_ : TVelorin();
    upravujeRadky_ = true;
    const auto konec = qScopeGuard([this] { upravujeRadky_ = false; });
    std::vector<int32_t> radky{krok.Radek - 1};
    if (krok.Druh == TKrok::Prohozeni)
        radky.push_back(krok.Zdroj - 1);
    if (!ZmenRadky(QStringLiteral("řádková úprava %1").arg(QString::fromStdString(ZapisKroku(krok))), std::move(radky),
                   [&](TVelorin& M) { PouzijKrok(M, krok); }))
        return;
    if (postupUprav_.empty())
        predUpravami_ = std::move(pred);
    postupUprav_.push_back(krok);
}

void TMDIChild::ZobrazPrubeh(int rozsah)
{
    rozsahPrubehu_ = rozsah;
    gauProgress->setRange(0, rozsah);
    gauProgress->setValue(0);
    NastavTextPrubehu(QString());
    gauProgress->show();
    emit PrubehZmenen(true);
}

void TMDIChild::NastavTextPrubehu(const QString& text)
{
    gauProgress->setFormat(text);
    gauProgress->setTextVisible(!text.isEmpty());
}

void TMDIChild::NastavPrubeh(int krok)
{
    // -1: a step of unknown length runs; the gauge shows it is busy until steps are counted again.
    if (krok < 0) {
        gauProgress->setRange(0, 0);
        return;
    }
    if (gauProgress->maximum() != rozsahPrubehu_)
        gauProgress->setRange(0, rozsahPrubehu_);
    gauProgress->setValue(krok);
}

void TMDIChild::SkryjPrubeh()
{
    gauProgress->hide();
    emit PrubehZmenen(false);
}

// ---- filling and committing ----

void TMDIChild::Obnov()
{
    const int m = obsah_.PocetRadku;
    const int n = obsah_.PocetSloupcu;
    const bool novyRozmer = model_->rowCount() != m || model_->columnCount() != n;
    if (novyRozmer)
        model_->NastavRozmer(m, n);
    model_->NastavSoustavu(obsah_.JeSoustava);
    model_->Vypln([this](TBunka b) { return obsah_.Prvky[size_t(b.Radek)][size_t(b.Sloupec)].NaText(); });
    if (novyRozmer && m > 0 && n > 0) {
        // The reset forgot the current cell. AktRadek and AktSloupec stay, and the next commit resets an
        // index past the matrix to 0: the grid's current cell goes to that same cell, so a text typed
        // there next is the one committed (elsewhere it would stay shown but never reach the matrix).
        NastavAktualniBunku({AktRadek < m ? AktRadek : 0, AktSloupec < n ? AktSloupec : 0});
    }
    stgVelorin->ObnovEditor();
}

void TMDIChild::NastavAktualniBunku(TBunka bunka)
{
    potlacitPotvrzeni_ = true;
    stgVelorin->setCurrentIndex(model_->index(bunka.Radek, bunka.Sloupec));
    potlacitPotvrzeni_ = false;
}

void TMDIChild::PriZmeneBunky(const QModelIndex& nova)
{
    if (potlacitPotvrzeni_ || !nova.isValid())
        return;
    Bezpecne([&] { stgVelorinSelectCell(nova.column() + 1, nova.row() + 1); });
}

void TMDIChild::ZobrazPrvek(TBunka bunka)
{
    model_->NastavText(bunka, obsah_.Prvky[size_t(bunka.Radek)][size_t(bunka.Sloupec)].NaText());
    stgVelorin->ObnovEditor();
}

std::optional<TKomplexniZlomek> TMDIChild::PrectiRozepsanou()
{
    const std::string& text = model_->Text(Aktualni());
    try {
        if (obsah_.Modul != 0)
            return ZpZTextu(text, obsah_.Modul);
        return TKomplexniZlomek::CreateText(text);
    } catch (const ENelze& e) {
        // Over Z_p: a value without an image there (a denominator p divides, an imaginary part).
        emit Hlaseni(ZpravaVyjimky(e) + QStringLiteral(" — buňka ponechána beze změny"));
        return std::nullopt;
    } catch (const EOdmitnuti& e) {
        // A number that would not fit in memory is no typing error: said as what it is.
        emit Hlaseni(ZpravaVyjimky(e) + QStringLiteral(" — buňka ponechána beze změny"));
        return std::nullopt;
    } catch (const std::bad_alloc& e) {
        emit Hlaseni(ZpravaVyjimky(e) + QStringLiteral(" — buňka ponechána beze změny"));
        return std::nullopt;
    } catch (const std::exception&) {
        // A text that does not parse is dropped and the old value's text comes back. No box interrupts the
        // typing, but the user learns why the cell did not change and how a complex number is written.
        const QString i(QChar::fromLatin1(ImaginarniZnak));
        emit Hlaseni(QStringLiteral("Neplatné číslo „%1“ — buňka ponechána beze změny. Komplexní čísla pište 3+%2, -%3, %4")
                         .arg(ZobrazenyText(text, kNejdelsiCitovany), i + u'2', i + QStringLiteral("(1/2)"), i));
        return std::nullopt;
    }
}

void TMDIChild::PoOdeslaniEditoru(const QModelIndex& bunka)
{
    // Enter leaves the cell current and the text pending; a text that cannot be taken goes at once.
    if (BunkaIndexu(bunka) != Aktualni() || !Rozepsana())
        return;
    if (!PrectiRozepsanou()) {
        ZobrazPrvek(Aktualni());
        emit KrokyZmeneny();
    }
}

void TMDIChild::stgVelorinSelectCell(int sloupec, int radek)
{
    if (AktSloupec >= obsah_.PocetSloupcu)
        AktSloupec = 0;
    if (AktRadek >= obsah_.PocetRadku)
        AktRadek = 0;
    if (AktRadek < obsah_.PocetRadku && AktSloupec < obsah_.PocetSloupcu
        && AktRadek < model_->rowCount() && AktSloupec < model_->columnCount()) {
        // Only a typed text is read back: the displayed text of a real or a long decimal is rounded.
        std::optional<TKomplexniZlomek> nova;
        if (model_->Upraveno(Aktualni()))
            nova = PrectiRozepsanou();
        if (nova)
            NastavPrvek(Aktualni(), std::move(*nova));
        else
            ZobrazPrvek(Aktualni());
    }
    AktSloupec = sloupec - 1;
    AktRadek = radek - 1;
    if (chkPrepocitavat->isChecked())
        btnPrepocitatClick();
    // The typed text is gone or now belongs to another cell.
    emit KrokyZmeneny();
}

void TMDIChild::FormActivate() { emit Aktivovano(this); }

void TMDIChild::FormDeactivate()
{
    Bezpecne([&] { stgVelorinSelectCell(AktSloupec + 1, AktRadek + 1); });
}

void PotvrdBunku(TMDIChild* aktivni)
{
    if (aktivni)
        aktivni->stgVelorinSelectCell(aktivni->AktSloupec + 1, aktivni->AktRadek + 1);
}

void TMDIChild::closeEvent(QCloseEvent* e)
{
    // Closing leaves the window: a text still being typed is committed as then, so the question
    // below knows about it.
    FormDeactivate();
    if (PredZavrenim && !PredZavrenim(*this)) {
        e->ignore();
        return;
    }
    zavreno_ = true;
    emit Zavira(this);
    e->accept();
}

// ---- dragging rows and columns ----

void TMDIChild::PresunRadekBezKroku(int odkud, int kam)
{
    TRadekVelorin radek = std::move(obsah_.Prvky[size_t(odkud)]);
    obsah_.OdeberRadek(odkud);
    obsah_.VlozRadky(1, kam);
    obsah_.Prvky[size_t(kam)] = std::move(radek);
    model_->PresunRadek(odkud, kam);
    // The current cell goes with its row, so a typed text is committed where it now stands. An index
    // past the matrix stands for 0, as the next commit reads it (and as Obnov placed the grid's cell).
    AktRadek = PoPresunu(AktRadek < obsah_.PocetRadku ? AktRadek : 0, odkud, kam);
    const QModelIndex i = stgVelorin->currentIndex();
    if (i.isValid())
        NastavAktualniBunku({PoPresunu(i.row(), odkud, kam), i.column()});
    stgVelorin->viewport()->update();
}

void TMDIChild::PresunSloupecBezKroku(int odkud, int kam)
{
    TRadekVelorin sloupec;
    sloupec.reserve(size_t(obsah_.PocetRadku));
    for (auto& radek : obsah_.Prvky)
        sloupec.push_back(std::move(radek[size_t(odkud)]));
    // Removing a column re-evaluates the system flag with one column fewer: a moved system is a system no more.
    obsah_.OdeberSloupec(odkud);
    obsah_.VlozSloupce(1, kam);
    for (size_t r = 0; r < obsah_.Prvky.size(); ++r)
        obsah_.Prvky[r][size_t(kam)] = std::move(sloupec[r]);
    model_->PresunSloupec(odkud, kam);
    stgVelorin->PresunSirkuSloupce(odkud, kam);
    model_->NastavSoustavu(obsah_.JeSoustava);
    AktSloupec = PoPresunu(AktSloupec < obsah_.PocetSloupcu ? AktSloupec : 0, odkud, kam);
    const QModelIndex i = stgVelorin->currentIndex();
    if (i.isValid())
        NastavAktualniBunku({i.row(), PoPresunu(i.column(), odkud, kam)});
    stgVelorin->viewport()->update();
    stgVelorin->HlavickaSloupcu()->viewport()->update();
}

// ---- region selection ----

void TMDIChild::ZacitVyberOblasti() { stgVelorin->PovolitEditaci(false); }

TOblast TMDIChild::Vyber() const
{
    const QItemSelection vyber = stgVelorin->selectionModel()->selection();
    if (vyber.isEmpty()) {
        const QModelIndex i = stgVelorin->currentIndex();
        return TOblast::Bunka(i.isValid() ? BunkaIndexu(i) : Aktualni());
    }
    // Qt's ranges include their bottom-right cell; the rectangle around all of them.
    TOblast v{vyber.first().top(), vyber.first().left(), vyber.first().bottom() + 1, vyber.first().right() + 1};
    for (const QItemSelectionRange& rozsah : vyber) {
        v.Radek0 = std::min(v.Radek0, rozsah.top());
        v.Sloupec0 = std::min(v.Sloupec0, rozsah.left());
        v.Radek1 = std::max(v.Radek1, rozsah.bottom() + 1);
        v.Sloupec1 = std::max(v.Sloupec1, rozsah.right() + 1);
    }
    return v;
}

// ---- the rank and determinant panel ----

void TMDIChild::btnPrepocitatClick()
{
    TKomplexniZlomek d = TKomplexniZlomek::CreateInt(0);
    int32_t h = 0;
    QString hodnost, selhani;
    try {
        if (obsah_.Modul != 0)
            ZpDeterminantAHodnost(obsah_, obsah_.Modul, d, h);
        else
            DeterminantAHodnost(obsah_, d, h, nullptr, NastaveniVypoctu ? NastaveniVypoctu() : TNastaveniVypoctu{});
        hodnost = QString::number(h);
    } catch (const std::exception& e) {
        // Not an answer about the matrix (numbers too large for memory, say): said where the value would
        // stand, the rank left empty, never a rank and determinant of 0.
        selhani = ZpravaVyjimky(e);
    }
    UkazDeterminant(selhani, hodnost.isEmpty() ? std::string() : d.NaText());
    edtHodnost->setText(hodnost);
    // The values say their field; the labels are as narrow as the panel, so a long name is cut there and
    // said whole by the tool tip.
    const QString teleso = obsah_.Modul != 0 ? QStringLiteral(" v ") + QString::fromStdString(NazevTelesa(obsah_.Modul))
                                             : QString();
    const auto popisek = [&teleso](QLabel* l, const QString& text, const QString& kratky) {
        const QString cely = (teleso.isEmpty() ? text : kratky + teleso) + QLatin1Char(':');
        l->setText(l->fontMetrics().elidedText(cely, Qt::ElideRight, l->width()));
        l->setToolTip(teleso.isEmpty() ? QString() : text + teleso);
    };
    popisek(lblHodnost, QStringLiteral("Hodnost"), QStringLiteral("Hodnost"));
    popisek(lblDeterminant, QStringLiteral("Determinant"), QStringLiteral("Det."));
}

void TMDIChild::UkazDeterminant(const QString& zprava, std::string hodnota)
{
    // A value too long for the field is said by what it is; its whole text is one "Kopírovat" away.
    determinant_ = std::move(hodnota);
    const bool dlouhy = determinant_.size() > kNejdelsiZobrazeny;
    edtDeterminant->setText(determinant_.empty() ? zprava : CeleNeboShrnuti(determinant_));
    edtDeterminant->setCursorPosition(0);
    edtDeterminant->setToolTip(dlouhy ? edtDeterminant->text() + QStringLiteral(" (celé je zkopíruje „Kopírovat“ v místní nabídce)")
                                      : edtDeterminant->text());
    mnuKopirovatDeterminant->setEnabled(!determinant_.empty());
}

void TMDIChild::ZobrazitParametry()
{
    pnlParametry->show();
    if (QMdiSubWindow* r = Ram()) {
        r->resize(r->width() + kSirkaPanelu, r->height());
        DrzetPanelCely();
    }
    Rozmistit();
    const int levy = pnlParametry->x();
    NastavSirkuBilo(levy - kBiloKratsi);
    NastavSirkuMrizky(levy - kMrizkaPredPanelem);
    btnPrepocitatClick();
}

void TMDIChild::btnSkrytClick()
{
    pnlParametry->hide();
    QMdiSubWindow* r = Ram();
    if (!r)
        return;
    r->setMinimumSize(0, 0);
    r->resize(r->width() - kSirkaPanelu, r->height());
    NastavSirkuBilo(r->width() - kBiloKratsi);
    NastavSirkuMrizky(r->width() - kRamVedleMrizkyBezPanelu);
}

void TMDIChild::DrzetPanelCely()
{
    QMdiSubWindow* r = Ram();
    const QMargins okraj = r->contentsMargins();  // the frame's title bar and borders
    r->setMinimumSize(kSirkaPanelu + kMinSirkaMrizky + okraj.left() + okraj.right(),
                      kVyskaPanelu + okraj.top() + okraj.bottom());
    const QWidget* plocha = r->parentWidget();
    if (!plocha || r->isMinimized() || r->isMaximized())
        return;
    // A window widened past the workspace would hide the panel: it moves back in, and is narrowed only
    // when the workspace itself is narrower.
    QRect g = r->geometry();
    g.setSize(g.size().boundedTo(plocha->size()).expandedTo(r->minimumSize()));
    g.moveLeft(std::max(0, std::min(g.left(), plocha->width() - g.width())));
    g.moveTop(std::max(0, std::min(g.top(), plocha->height() - g.height())));
    r->setGeometry(g);
}

void TMDIChild::PrizpusobitSloupce()
{
    const QHeaderView* sloupce = stgVelorin->HlavickaSloupcu();
    const int pred = sloupce->length();
    const bool videtVse = pred <= stgVelorin->viewport()->width();
    stgVelorin->PrizpusobitSloupce();
    // A window that showed its whole grid widens with it, as far as the workspace allows; it is then the
    // size cascading gives it.
    QMdiSubWindow* r = Ram();
    if (!videtVse || !r || !r->parentWidget() || r->isMinimized() || r->isMaximized())
        return;
    const int sirka = std::min(r->width() + sloupce->length() - pred, r->parentWidget()->width() - r->x());
    if (sirka <= r->width())
        return;
    puvodniVelikost_.rwidth() += sirka - r->width();
    r->resize(sirka, r->height());
}

QSize TMDIChild::PuvodniVelikost() const
{
    QSize v = puvodniVelikost_;
    if (!pnlParametry->isHidden())
        v.rwidth() += kSirkaPanelu;
    if (const QMdiSubWindow* r = Ram())
        v = v.expandedTo(r->minimumSize());
    return v;
}

// ---- sizes and painting ----

void TMDIChild::NastavSirkuHlavicky(int pixely) { stgVelorin->HlavickaRadku()->NastavTloustku(pixely); }

int TMDIChild::SirkaHlavicky() const { return stgVelorin->HlavickaRadku()->Tloustka(); }

void TMDIChild::NastavSirkuMrizky(int pixely)
{
    mrizkaVpravo_ = width() - kOkrajMrizky - pixely;
    Rozmistit();
}

void TMDIChild::NastavVyskuMrizky(int pixely)
{
    mrizkaDole_ = height() - kOkrajMrizky - pixely;
    Rozmistit();
}

void TMDIChild::NastavSirkuBilo(int pixely)
{
    biloSirka_ = pixely;
    biloVpravo_ = width() - kLevyKrajBilo - pixely;
    update();
}

void TMDIChild::resizeEvent(QResizeEvent*)
{
    biloSirka_ = width() - kLevyKrajBilo - biloVpravo_;
    Rozmistit();
}

void TMDIChild::Rozmistit()
{
    const int w = width();
    const int h = height();
    const int panel = pnlParametry->isHidden() ? 0 : kSirkaPanelu;
    pnlParametry->setGeometry(w - kSirkaPanelu, 0, kSirkaPanelu, h);
    gauProgress->setGeometry(0, h - kVyskaUkazatele, w - panel, kVyskaUkazatele);
    stgVelorin->setGeometry(kOkrajMrizky, kOkrajMrizky, std::max(0, w - kOkrajMrizky - mrizkaVpravo_),
                            std::max(0, h - kOkrajMrizky - mrizkaDole_));
    update();
}

bool TMDIChild::eventFilter(QObject* o, QEvent* e)
{
    if (o == gauProgress && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
        update();
    return QWidget::eventFilter(o, e);
}

void TMDIChild::paintEvent(QPaintEvent*)
{
    // A rounded frame whose middle is covered by a white backdrop: only its ends stay, like brackets
    // around the grid.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int sirka = width() - (pnlParametry->isHidden() ? 0 : kSirkaPanelu);
    const int vyska = height() - (gauProgress->isHidden() ? 0 : kVyskaUkazatele);
    if (sirka <= 0 || vyska <= 0)
        return;
    const qreal polomer = std::min(sirka, vyska) / 8.0;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, sirka - 3, vyska - 3), polomer, polomer);
    p.fillRect(QRect(kLevyKrajBilo, -10, biloSirka_, height() + 20), Qt::white);
}

} // namespace velorin::gui
