/*
 * Lays the formula out once and then paints it from the stored result. NastavPopis converts and
 * measures the texts, places the columns from left to right as blocks and keeps the total in
 * velikost_; paintEvent reads those blocks and not the description, so a change there shows only
 * after another NastavPopis. Radek and Nahore give the row positions to both the layout and the
 * painting, which keeps the two in agreement.
 */
#include "window/SloupceReseni.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>

#include "window/DlouheTexty.h"

namespace velorin::gui {

namespace {

constexpr int kOkraj = 8;      // around the whole formula
constexpr int kZavorka = 5;    // the width of a bracket's ticks
constexpr int kVnitrni = 5;    // between a bracket and its texts
constexpr int kMezera = 8;     // around "=" and "+ t₁·"

QStringList NaTexty(const std::vector<std::string>& texty)
{
    QStringList t;
    t.reserve(qsizetype(texty.size()));
    for (const std::string& s : texty)
        t.append(ZobrazenyText(s));
    return t;
}

} // namespace

TSloupceReseni::TSloupceReseni(QWidget* rodic) : QWidget(rodic)
{
    // paintEvent draws only strokes and texts and erases nothing, so the background has to be
    // filled before it.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

int TSloupceReseni::Radek() const { return fontMetrics().height() + 4; }

int TSloupceReseni::Nahore() const { return kOkraj + Radek(); }

int TSloupceReseni::Vyska(int radku) const { return Nahore() + radku * Radek() + kOkraj; }

void TSloupceReseni::NastavPopis(const TPopisReseni* popis)
{
    popis_ = popis;
    bloky_.clear();
    radku_ = 0;
    if (popis_ && !popis_->Sloupce.empty()) {
        const QFontMetrics fm = fontMetrics();
        // The unknowns set the row count for all columns. paintEvent indexes Texty up to it, so
        // each Hodnoty needs at least as many entries.
        radku_ = int(popis_->Nezname.size());
        auto sirka = [&](const QStringList& texty, const QString& nazev) {
            // The name may also span the brackets and their padding, 20 pixels together: a name 50
            // wide over texts of 12 and 18 gives a column of 30.
            int s = fm.horizontalAdvance(nazev) - 2 * (kZavorka + kVnitrni);
            for (const QString& t : texty)
                s = std::max(s, fm.horizontalAdvance(t));
            return s;
        };
        int x = kOkraj;
        auto pridej = [&](const QString& pred, const QString& nazev, QStringList texty) {
            TBlok b{x, 0, sirka(texty, nazev), pred, nazev, std::move(texty)};
            // With x at 40 and "=" 9 wide, the bracket starts at 40 + 8 + 9 + 8 = 65; a column 12
            // wide then moves x to 97.
            b.Levy = pred.isEmpty() ? x : x + kMezera + fm.horizontalAdvance(pred) + kMezera;
            x = b.Levy + 2 * (kZavorka + kVnitrni) + b.Sirka;
            bloky_.append(std::move(b));
        };
        pridej(QString(), QString(), NaTexty(popis_->Nezname));
        bool prvni = true;
        for (const TSloupecPopisu& s : popis_->Sloupce) {
            QString pred = prvni ? QStringLiteral("=") : QStringLiteral("+");
            if (!s.Koeficient.empty())
                pred += u' ' + ZobrazenyText(s.Koeficient) + u'·';
            pridej(pred, QString::fromStdString(s.Nazev), NaTexty(s.Hodnoty));
            prvni = false;
        }
        velikost_ = QSize(x + kOkraj, Vyska(radku_));
    } else {
        velikost_ = QSize(0, 0);
    }
    updateGeometry();
    // updateGeometry only notifies a layout; resize gives the widget its new size also where no
    // layout manages it.
    resize(sizeHint());
    update();
}

QSize TSloupceReseni::sizeHint() const { return velikost_; }

void TSloupceReseni::paintEvent(QPaintEvent* e)
{
    if (bloky_.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::Text));
    const int h = Radek();
    const int nahore = Nahore();
    const int dole = nahore + radku_ * h;
    const int stred = (nahore + dole) / 2;
    // Only the rows in view.
    const int od = std::clamp((e->rect().top() - nahore) / h, 0, radku_);
    // The end is exclusive, hence the + 1. With rows 20 high starting at 28, a rectangle from 100
    // to 159 gives od = 3 and po = 7, so rows 3 to 6 are drawn.
    const int po = std::clamp((e->rect().bottom() - nahore) / h + 1, 0, radku_);

    for (const TBlok& b : bloky_) {
        if (!b.Pred.isEmpty())
            p.drawText(QRect(b.Predtim + kMezera, stred - h / 2, b.Levy - b.Predtim - 2 * kMezera, h),
                       Qt::AlignCenter, b.Pred);
        const int pravy = b.Levy + 2 * (kZavorka + kVnitrni) + b.Sirka;
        if (!b.Nazev.isEmpty())
            p.drawText(QRect(b.Levy, kOkraj, pravy - b.Levy, h), Qt::AlignCenter, b.Nazev);
        // Square brackets: a vertical stroke with ticks at both ends.
        const int horni = nahore + 1;
        const int spodni = dole - 2;
        p.drawLine(b.Levy, horni, b.Levy, spodni);
        p.drawLine(b.Levy, horni, b.Levy + kZavorka, horni);
        p.drawLine(b.Levy, spodni, b.Levy + kZavorka, spodni);
        p.drawLine(pravy, horni, pravy, spodni);
        p.drawLine(pravy - kZavorka, horni, pravy, horni);
        p.drawLine(pravy - kZavorka, spodni, pravy, spodni);
        const int textVlevo = b.Levy + kZavorka + kVnitrni;
        for (int r = od; r < po; ++r)
            p.drawText(QRect(textVlevo, nahore + r * h, b.Sirka, h), Qt::AlignRight | Qt::AlignVCenter,
                       b.Texty[r]);
    }
}

} // namespace velorin::gui
