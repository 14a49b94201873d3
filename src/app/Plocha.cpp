/*
 * Loads the background picture once, at construction, and draws it over the black brush at each
 * repaint.
 */
#include "app/Plocha.h"

#include <QPainter>

#include "shell/Obrazky.h"

namespace velorin::gui {

TPlocha::TPlocha(QWidget* rodic) : QMdiArea(rodic), pozadi_(ObrazekPozadi())
{
    setBackground(Qt::black);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TPlocha::paintEvent(QPaintEvent* e)
{
    QMdiArea::paintEvent(e);
    if (pozadi_.isNull())
        return;
    QPainter p(viewport());
    const QSize velikost = pozadi_.deviceIndependentSize().toSize();
    const QRect r = viewport()->rect();
    // QRect::center() rounds down, hence the + 1: a viewport 800 wide has its centre at 399, so a
    // picture 200 wide starts at 399 - 100 + 1 = 300.
    p.drawPixmap(r.center().x() - velikost.width() / 2 + 1, r.center().y() - velikost.height() / 2 + 1, pozadi_);
}

} // namespace velorin::gui
