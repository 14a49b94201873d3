#pragma once
// Waiting on the window's thread for an operation that runs on a thread of its own (operace/BehOperace.h):
// the program's events go on meanwhile (every window repaints and takes input), and the source window's
// gauge follows the run from its reports, about fifty times a second.
#include <functional>

#include <QEventLoop>

#include "operace/BehOperace.h"

namespace velorin::gui {

class TBehPrubehu;

class TCekaniNaBeh {
public:
    // What the run calls on its thread when it ends: it wakes the waiting. Give it to the run, made after
    // this object (so that the run's thread has ended before this object goes).
    std::function<void()> Probuzeni();
    // Waits until `beh` ends, showing its progress on `prubeh` (when given) and calling `tik` at every
    // look; then its result in the store of this thread, or what it raised. When the program quits
    // meanwhile, the run is cancelled (EZruseno).
    TVysledekOperace Pockej(TBehOperace& beh, TBehPrubehu* prubeh, const std::function<void()>& tik = {});

private:
    QEventLoop cekani_;
};

} // namespace velorin::gui
