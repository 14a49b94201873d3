#pragma once
// Where a window that answers a matrix window opens: beside it.
class QMdiSubWindow;

namespace velorin::gui {

class TMainForm;
class TMDIChild;

// On the right of `zdroj` where the workspace leaves room, else at the workspace's right edge; the size
// its contents ask for, at least a useful one, at most the workspace. `posun` title bars lower and to the
// right: the other windows beside the same matrix stay in sight.
void UmistiVedle(const TMainForm& f, QMdiSubWindow* ram, const TMDIChild& zdroj, int posun);

} // namespace velorin::gui
