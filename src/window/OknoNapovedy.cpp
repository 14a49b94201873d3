/*
 * Builds the help window and ties three ways of finding a section, the contents, the keywords and
 * the search, to one browser. The items of all three lists carry the index of their section in
 * Oddily(), and a click or activation hands it to UkazOddil(), which loads that section's address.
 * The constructor fills the contents and the keywords once, while Hledej() refills the results at
 * every change of the query. The window keeps only a reference to the index, so the index must
 * outlive it and keep its sections in the same order while items point to them.
 */
#include "window/OknoNapovedy.h"

#include <map>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/RejstrikNapovedy.h"

namespace velorin::gui {

namespace {

constexpr int kOddil = Qt::UserRole;  // an item's section, into TRejstrikNapovedy::Oddily()

// A tab page with an optional field above a list; the contents have no field and pass null. The
// layout makes both widgets children of the page, so they are deleted with it.
QWidget* Karta(QWidget* pole, QWidget* seznam)
{
    auto* k = new QWidget;
    auto* l = new QVBoxLayout(k);
    l->setContentsMargins(4, 4, 4, 4);
    if (pole)
        l->addWidget(pole);
    l->addWidget(seznam);
    return k;
}

} // namespace

// The widgets are made without a parent and get one later from the layouts, the tabs and the
// splitter. One left out of them would be neither shown nor deleted with the window.
TOknoNapovedy::TOknoNapovedy(const TRejstrikNapovedy& rejstrik, QWidget* rodic)
    : QWidget(rodic, Qt::Window),
      rejstrik_(rejstrik),
      prohlizec_(new QTextBrowser),
      karty_(new QTabWidget),
      obsah_(new QTreeWidget),
      hledaneHeslo_(new QLineEdit),
      hesla_(new QListWidget),
      dotaz_(new QLineEdit),
      nalezene_(new QListWidget)
{
    setObjectName(QStringLiteral("frmNapoveda"));
    setWindowTitle(QStringLiteral("Nápověda – Velorin 2"));
    setMinimumSize(560, 360);
    resize(900, 640);

    prohlizec_->setObjectName(QStringLiteral("prohlizec"));
    // Links to web addresses go to the system's browser, while links among the help pages open
    // here.
    prohlizec_->setOpenExternalLinks(true);
    obsah_->setObjectName(QStringLiteral("obsah"));
    obsah_->setHeaderHidden(true);
    hledaneHeslo_->setObjectName(QStringLiteral("hledaneHeslo"));
    hledaneHeslo_->setPlaceholderText(QStringLiteral("Heslo"));
    hledaneHeslo_->setClearButtonEnabled(true);
    hesla_->setObjectName(QStringLiteral("hesla"));
    dotaz_->setObjectName(QStringLiteral("dotaz"));
    dotaz_->setPlaceholderText(QStringLiteral("Hledaná slova"));
    dotaz_->setClearButtonEnabled(true);
    nalezene_->setObjectName(QStringLiteral("nalezene"));

    QTreeWidgetItem* stranka = nullptr;
    const auto& oddily = rejstrik_.Oddily();
    for (int i = 0; i < int(oddily.size()); ++i) {
        // A section of level 1 opens a page at the top of the tree, and the others hang directly
        // under the last page, however deep their level: levels 1, 2, 3, 1 give two top items, the
        // first with two children. A section that comes before any page goes to the top as well,
        // but takes no children.
        auto* polozka = oddily[i].Uroven == 1 || !stranka ? new QTreeWidgetItem(obsah_) : new QTreeWidgetItem(stranka);
        if (oddily[i].Uroven == 1)
            stranka = polozka;
        polozka->setText(0, oddily[i].Nadpis);
        polozka->setData(0, kOddil, i);
    }
    // A keyword of several sections names the page of each.
    std::map<QString, int> vyskyty;
    // The counting needs a pass of its own, as the first item of a repeated keyword must already
    // know that others follow. Lower case makes keywords that differ only in capitals count as
    // one.
    for (const THesloNapovedy& h : rejstrik_.Hesla())
        ++vyskyty[h.Heslo.toLower()];
    for (const THesloNapovedy& h : rejstrik_.Hesla()) {
        const QString stranka = rejstrik_.NazevStranky(oddily[size_t(h.Oddil)].Stranka);
        auto* polozka = new QListWidgetItem(vyskyty[h.Heslo.toLower()] > 1 ? h.Heslo + QStringLiteral(" – ") + stranka : h.Heslo,
                                            hesla_);
        polozka->setData(kOddil, h.Oddil);
    }

    karty_->setObjectName(QStringLiteral("karty"));
    karty_->addTab(Karta(nullptr, obsah_), QStringLiteral("Obsah"));
    karty_->addTab(Karta(hledaneHeslo_, hesla_), QStringLiteral("Rejstřík"));
    karty_->addTab(Karta(dotaz_, nalezene_), QStringLiteral("Hledat"));

    auto* zpet = new QPushButton(QStringLiteral("Zpět"));
    zpet->setObjectName(QStringLiteral("btnZpet"));
    auto* vpred = new QPushButton(QStringLiteral("Vpřed"));
    vpred->setObjectName(QStringLiteral("btnVpred"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(zpet);
    tlacitka->addWidget(vpred);
    tlacitka->addStretch();
    auto* vpravo = new QWidget;
    auto* sloupec = new QVBoxLayout(vpravo);
    sloupec->setContentsMargins(0, 4, 4, 4);
    sloupec->addLayout(tlacitka);
    sloupec->addWidget(prohlizec_);

    auto* delic = new QSplitter;
    delic->addWidget(karty_);
    delic->addWidget(vpravo);
    // Extra width goes to the browser and the cards keep theirs; the starting sizes 260 and 640
    // add up to the window's 900.
    delic->setStretchFactor(1, 1);
    delic->setSizes({260, 640});
    delic->setChildrenCollapsible(false);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(delic);

    // A card with a field is there to be typed into.
    connect(karty_, &QTabWidget::currentChanged, this, [this](int karta) {
        // These are tab positions in the order of the addTab() calls above: 1 the keywords, 2 the
        // search.
        if (karta == 1)
            hledaneHeslo_->setFocus();
        else if (karta == 2)
            dotaz_->setFocus();
    });
    connect(zpet, &QPushButton::clicked, prohlizec_, &QTextBrowser::backward);
    connect(vpred, &QPushButton::clicked, prohlizec_, &QTextBrowser::forward);
    connect(prohlizec_, &QTextBrowser::backwardAvailable, zpet, &QPushButton::setEnabled);
    connect(prohlizec_, &QTextBrowser::forwardAvailable, vpred, &QPushButton::setEnabled);
    // There is no history yet, and the browser signals only changes, so the buttons have to start
    // disabled.
    zpet->setEnabled(false);
    vpred->setEnabled(false);
    // Activation covers the Enter key, the click signal a single click with the mouse. Where one
    // click raises both, the same address is set twice.
    connect(obsah_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* p) { UkazOddil(p->data(0, kOddil).toInt()); });
    connect(obsah_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* p) { UkazOddil(p->data(0, kOddil).toInt()); });
    for (QListWidget* seznam : {hesla_, nalezene_}) {
        connect(seznam, &QListWidget::itemActivated, this,
                [this](QListWidgetItem* p) { UkazOddil(p->data(kOddil).toInt()); });
        connect(seznam, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* p) { UkazOddil(p->data(kOddil).toInt()); });
    }
    connect(hledaneHeslo_, &QLineEdit::textChanged, this, &TOknoNapovedy::FiltrujHesla);
    connect(hledaneHeslo_, &QLineEdit::returnPressed, this, [this] {
        // The current item is the one FiltrujHesla() moved to or the user picked; without one,
        // Enter does nothing.
        if (QListWidgetItem* p = hesla_->currentItem())
            UkazOddil(p->data(kOddil).toInt());
    });
    connect(dotaz_, &QLineEdit::textChanged, this, &TOknoNapovedy::Hledej);
    connect(dotaz_, &QLineEdit::returnPressed, this, [this] {
        // Enter opens the first result, whichever is selected, so a query can be typed and opened
        // without leaving the field.
        if (nalezene_->count() > 0)
            UkazOddil(nalezene_->item(0)->data(kOddil).toInt());
    });
}

void TOknoNapovedy::Ukaz(const QString& kotva)
{
    // An unknown anchor falls back to the first section; with no sections at all the browser keeps
    // what it shows and the window still comes up.
    if (const TOddilNapovedy* o = rejstrik_.Najdi(kotva))
        prohlizec_->setSource(rejstrik_.Adresa(*o));
    else if (!rejstrik_.Oddily().empty())
        prohlizec_->setSource(rejstrik_.Adresa(rejstrik_.Oddily().front()));
    show();
    // show() alone leaves a minimized window minimized. Raising then puts it above the other
    // windows, and activating asks for the keyboard focus.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

QUrl TOknoNapovedy::Zobrazeno() const { return prohlizec_->source(); }

void TOknoNapovedy::UkazOddil(int oddil) { prohlizec_->setSource(rejstrik_.Adresa(rejstrik_.Oddily().at(oddil))); }

void TOknoNapovedy::Hledej(const QString& dotaz)
{
    // Clearing deletes the old items, so no pointer to a result may be kept from one query to the
    // next.
    nalezene_->clear();
    const auto& oddily = rejstrik_.Oddily();
    for (const int i : rejstrik_.Hledej(dotaz)) {
        const TOddilNapovedy& o = oddily[i];
        // A subsection's heading may repeat on several pages, so the page name follows it; a
        // section of level 1 stands under its own heading.
        const QString nazev = o.Uroven == 1 ? o.Nadpis : o.Nadpis + QStringLiteral(" – ") + rejstrik_.NazevStranky(o.Stranka);
        auto* polozka = new QListWidgetItem(nazev, nalezene_);
        polozka->setData(kOddil, i);
    }
}

void TOknoNapovedy::FiltrujHesla(const QString& zacatek)
{
    // Keeps the whole list and moves to the first keyword that begins with the typed text, as typed or
    // without its diacritics.
    const QString bez = TRejstrikNapovedy::BezDiakritiky(zacatek);
    // The first match from the top wins, and without one the selection stays where it was. The
    // page name added to a repeated keyword stands behind it, so it does not disturb the
    // comparison of beginnings.
    for (int i = 0; i < hesla_->count(); ++i)
        if (TRejstrikNapovedy::BezDiakritiky(hesla_->item(i)->text()).startsWith(bez)) {
            hesla_->setCurrentRow(i);
            // With the match at the top of the view, the keywords that follow it are in sight
            // below.
            hesla_->scrollToItem(hesla_->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
}

} // namespace velorin::gui
