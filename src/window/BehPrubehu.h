#pragma once
// One long run on a matrix: the window's gauge shows its progress and pending events run between the steps,
// so every window repaints. The gauge is hidden however the run ends. The window is reached through a
// guarded pointer, because it may be closed while events run.
#include <QCoreApplication>
#include <QPointer>

#include "window/CHILDWIN.h"

namespace velorin::gui {

class TBehPrubehu {
public:
    TBehPrubehu(TMDIChild& okno, int rozsah) : okno_(&okno) { okno_->ZobrazPrubeh(rozsah); }
    ~TBehPrubehu()
    {
        if (okno_)
            okno_->SkryjPrubeh();
    }
    TBehPrubehu(const TBehPrubehu&) = delete;
    TBehPrubehu& operator=(const TBehPrubehu&) = delete;

    Prubeh Hlaseni()
    {
        return [this](int krok) {
            if (okno_)
                okno_->NastavPrubeh(krok);
            QCoreApplication::processEvents();
        };
    }

private:
    QPointer<TMDIChild> okno_;
};

} // namespace velorin::gui
