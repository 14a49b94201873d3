#pragma once
// A run of a table operation on a matrix window's matrix, for an answer shown in a window beside it (the
// solution set, the null space, a worked answer): the cell being edited committed, the settings locked,
// the estimate asked before a long run, the run on its own copy off the window's thread with the window's
// gauge, cancelled when the window closes. Whether the matrix changed while it ran is reported, so the
// answer can say at once that it is stale.
#include <functional>
#include <optional>

#include <QPointer>

#include "operace/Operace.h"

namespace velorin::gui {

class TMainForm;
class TMDIChild;

struct TBehVedle {
    bool SPostupem = false;
    // The matrix the estimate is made for (the run's input unless said), and the gauge's step count.
    std::function<TVelorin(const TVelorin&)> ProOdhad;
    std::function<int(const TVelorin&)> Kroku;
};

struct TVysledekVedle {
    TVysledekOperace Vysledek;
    TPostup Postup;
    bool Zmeneno = false;  // the matrix changed while it ran
    QPointer<TMDIChild> Okno;
};

// Nothing when a run already goes, the estimate was declined, the run was cancelled or the window closed.
std::optional<TVysledekVedle> SpustVedle(TMainForm& f, TMDIChild& zdroj, const TOperace& operace, const TBehVedle& jak = {});

} // namespace velorin::gui
