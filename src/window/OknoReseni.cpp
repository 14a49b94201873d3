#include "window/OknoReseni.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "window/CHILDWIN.h"
#include "window/SloupceReseni.h"
#include "window/ZavreniVedle.h"

namespace velorin::gui {

namespace {

QLabel* Popisek(QWidget* rodic, const char* jmeno)
{
    auto* l = new QLabel(rodic);
    l->setObjectName(QLatin1String(jmeno));
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TOknoReseni::TOknoReseni(TMDIChild& zdroj, bool jadro, QWidget* rodic)
    : QWidget(rodic),
      zdroj_(&zdroj),
      jadro_(jadro),
      lblDruh(Popisek(this, "lblDruh")),
      lblVzorec(Popisek(this, "lblVzorec")),
      lblParametry(Popisek(this, "lblParametry")),
      lblZastarale(Popisek(this, "lblZastarale")),
      sbxSloupce(new QScrollArea(this)),
      pnlSloupce(new TSloupceReseni),
      btnOtevrit(Tlacitko(this, "btnOtevrit", QStringLiteral("Otevřít &jako velorin"))),
      btnPrepocitat(Tlacitko(this, "btnPrepocitat", QStringLiteral("&Přepočítat"))),
      btnZavrit(Tlacitko(this, "btnZavrit", QStringLiteral("&Zavřít")))
{
    setObjectName(QStringLiteral("OknoReseni"));
    QFont tucne = lblDruh->font();
    tucne.setBold(true);
    lblDruh->setFont(tucne);
    PripravZastarani(*lblZastarale);
    // The formula, the free unknowns and the columns scroll together: a long answer never stretches the
    // window, which keeps the classification and the buttons in view at any size.
    auto* obsah = new QWidget;
    auto* vObsahu = new QVBoxLayout(obsah);
    vObsahu->addWidget(lblVzorec);
    vObsahu->addWidget(lblParametry);
    vObsahu->addWidget(pnlSloupce);
    vObsahu->addStretch();
    sbxSloupce->setObjectName(QStringLiteral("sbxSloupce"));
    sbxSloupce->setWidget(obsah);
    sbxSloupce->setWidgetResizable(true);
    sbxSloupce->setBackgroundRole(QPalette::Base);
    pnlSloupce->setObjectName(QStringLiteral("pnlSloupce"));
    // The formula a little larger than the text around it: its subscripts stay legible.
    QFont vetsi = lblVzorec->font();
    vetsi.setPointSizeF(vetsi.pointSizeF() * 1.2);
    lblVzorec->setFont(vetsi);
    pnlSloupce->setFont(vetsi);
    btnOtevrit->setToolTip(jadro_ ? QStringLiteral("Otevře bázi jádra jako novou velorin")
                                  : QStringLiteral("Otevře x₀ a bázi jako nové velorin"));

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(btnOtevrit);
    tlacitka->addStretch();
    tlacitka->addWidget(btnPrepocitat);
    tlacitka->addWidget(btnZavrit);
    auto* vse = new QVBoxLayout(this);
    vse->addWidget(lblDruh);
    vse->addWidget(lblZastarale);
    vse->addWidget(sbxSloupce, 1);
    // Takes the height the columns leave when there are none to show.
    vse->addStretch();
    vse->addLayout(tlacitka);

    connect(btnOtevrit, &QPushButton::clicked, this, [this] {
        if (!PriOtevreni)
            return;
        std::vector<TVelorin> kopie;
        for (const TVelorin* m : Vysledky())
            kopie.push_back(*m);
        PriOtevreni(std::move(kopie));
    });
    connect(btnPrepocitat, &QPushButton::clicked, this, [this] {
        if (PriPrepocitani)
            PriPrepocitani();
    });

    // The answer belongs to its matrix: stale when it changes, gone when its window closes.
    connect(&zdroj, &TMDIChild::ObsahZmenen, this, [this] { Zastaralo(); });
    PripojZavreni(*this, *btnZavrit, zdroj);
}

QSize TOknoReseni::sizeHint() const
{
    // The whole answer without scrolling, at least a comfortable width. Counted here: the scroll area
    // remembers the size of what it first held, and a wrapped label asks for a width of its own liking.
    constexpr int kNejmeneSirky = 340;
    const QMargins okraj = layout()->contentsMargins();
    const int mezera = layout()->spacing();
    const QWidget* obsah = sbxSloupce->widget();
    const QMargins okrajObsahu = obsah->layout()->contentsMargins();
    const int ram = 2 * sbxSloupce->frameWidth();
    const int sirkaObsahu = pnlSloupce->sizeHint().width() + okrajObsahu.left() + okrajObsahu.right();
    // The classification on one line when that is not too wide.
    constexpr int kNejviceProDruh = 560;
    const int druh = std::min(kNejviceProDruh, lblDruh->fontMetrics().horizontalAdvance(lblDruh->text()) + 2);
    const int sirka = std::max({kNejmeneSirky, druh, sirkaObsahu + ram}) + okraj.left() + okraj.right();
    const int uvnitr = sirka - okraj.left() - okraj.right();
    int vyska = okraj.top() + okraj.bottom() + lblDruh->heightForWidth(uvnitr);
    if (!lblZastarale->isHidden())
        vyska += mezera + lblZastarale->heightForWidth(uvnitr);
    if (!sbxSloupce->isHidden())
        vyska += mezera + ram + obsah->layout()->totalHeightForWidth(uvnitr - ram);
    vyska += mezera + btnZavrit->sizeHint().height();
    return {sirka, vyska};
}

QSize TOknoReseni::minimumSizeHint() const
{
    // The wrapped texts above the columns are as tall as the narrowest window makes them; the layout
    // alone would count them as one line each and let the columns run under the buttons.
    QSize s = QWidget::minimumSizeHint();
    const QMargins okraj = layout()->contentsMargins();
    const int sirka = s.width() - okraj.left() - okraj.right();
    for (const QLabel* l : {lblDruh, lblZastarale})
        if (!l->isHidden())
            s.rheight() += std::max(0, l->heightForWidth(sirka) - l->minimumSizeHint().height());
    return s;
}

void TOknoReseni::ZobrazReseni(TReseni reseni)
{
    reseni_ = std::move(reseni);
    zastarale_ = false;
    Popsat();
}

void TOknoReseni::ZobrazJadro(TVelorin baze)
{
    baze_ = std::move(baze);
    zastarale_ = false;
    Popsat();
}

void TOknoReseni::Zastaralo()
{
    zastarale_ = true;
    lblZastarale->show();
    btnOtevrit->setEnabled(false);
}

void TOknoReseni::Obnov() { Popsat(); }

std::vector<const TVelorin*> TOknoReseni::Vysledky() const
{
    std::vector<const TVelorin*> v;
    if (jadro_) {
        if (baze_.PocetSloupcu > 0)
            v.push_back(&baze_);
        return v;
    }
    if (!reseni_ || reseni_->Druh == TDruhReseni::Zadne)
        return v;
    if (reseni_->Partikularni.PocetRadku > 0)
        v.push_back(&reseni_->Partikularni);
    if (reseni_->Baze.PocetSloupcu > 0)
        v.push_back(&reseni_->Baze);
    return v;
}

void TOknoReseni::Popsat()
{
    if (!jadro_ && !reseni_)
        return;
    popis_ = jadro_ ? PopisJadra(baze_) : PopisReseni(*reseni_);
    const QString nazev = zdroj_ ? zdroj_->Titulek() : QString();
    setWindowTitle((jadro_ ? QStringLiteral("Jádro – ") : QStringLiteral("Řešení soustavy – ")) + nazev);
    lblDruh->setText(QString::fromStdString(popis_.Druh));
    lblVzorec->setText(QString::fromStdString(popis_.Vzorec));
    lblVzorec->setVisible(!popis_.Vzorec.empty());
    lblParametry->setText(QString::fromStdString(popis_.Parametry));
    lblParametry->setVisible(!popis_.Parametry.empty());
    pnlSloupce->NastavPopis(&popis_);
    // At the window's smallest size the formula and the first rows of the columns still show.
    constexpr int kNejmeneRadku = 4;
    const QWidget* obsah = sbxSloupce->widget();
    sbxSloupce->setMinimumHeight(
        lblVzorec->sizeHint().height() + pnlSloupce->Vyska(std::min(int(popis_.Nezname.size()), kNejmeneRadku))
        + obsah->layout()->contentsMargins().top() + obsah->layout()->spacing() + 2 * sbxSloupce->frameWidth()
        + sbxSloupce->horizontalScrollBar()->sizeHint().height());
    sbxSloupce->setVisible(!popis_.Vzorec.empty());
    lblZastarale->setVisible(zastarale_);
    btnOtevrit->setEnabled(!zastarale_ && !Vysledky().empty());
}

} // namespace velorin::gui
