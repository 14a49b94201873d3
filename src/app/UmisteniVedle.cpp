/*
 * Computes the geometry of an answer window from its contents, its matrix window and the
 * workspace, then applies it in one step.
 */
#include "app/UmisteniVedle.h"

#include <algorithm>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include "app/MAIN.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

constexpr int kSirka = 360;
constexpr int kVyska = 280;

} // namespace

void UmistiVedle(const TMainForm& f, QMdiSubWindow* ram, const TMDIChild& zdroj, int posun)
{
    const QSize plocha = f.Plocha()->viewport()->size();
    // Without a frame the empty rectangle has right() = -1 and top() = 0, so the window starts at
    // the top left corner, moved only by the offset.
    const QRect vedle = zdroj.Ram() ? zdroj.Ram()->geometry() : QRect();
    const QMargins okraj = ram->contentsMargins();  // the title bar and the borders
    const QSize chce = (ram->widget()->sizeHint() + QSize(okraj.left() + okraj.right(), okraj.top() + okraj.bottom()))
                           .expandedTo(QSize(kSirka, std::max(kVyska, vedle.height())));
    const int sirka = std::min(chce.width(), plocha.width());
    const int vyska = std::min(chce.height(), plocha.height());
    const int o = posun * ram->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // In a workspace 1000 wide, a window 360 wide beside a right edge at 499 opens at 500; beside
    // one at 799 it is pulled back from 800 to 640. The outer max keeps the left edge visible.
    const int x = std::max(0, std::min(vedle.right() + 1 + o, plocha.width() - sirka));
    const int y = std::max(0, std::min(vedle.top() + o, plocha.height() - vyska));
    ram->setGeometry(x, y, sirka, vyska);
}

} // namespace velorin::gui
