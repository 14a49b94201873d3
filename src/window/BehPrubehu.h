#pragma once
// One long run on a matrix: the window's gauge shows its progress. A run on the window's thread lets pending
// events run between its steps (Hlaseni), so every window repaints; a run on a thread of its own is shown
// from its reports (Ukaz, Cast). The gauge never runs backwards: a run made of parts (the upper form, then the
// lower) has them one after another on the gauge, which names the part running ("2/2: dolní tvar"). The
// gauge is hidden however the run ends. The window is reached through a guarded pointer, because it may be
// closed while events run.
#include <algorithm>

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include "window/CHILDWIN.h"

namespace velorin::gui {

class TBehPrubehu {
public:
    // `rozsah`: the steps of one part; `casti`: the names of the parts, when there are several.
    TBehPrubehu(TMDIChild& okno, int rozsah, QStringList casti = {}) : okno_(&okno), rozsah_(rozsah)
    {
        Znovu(std::move(casti));
    }
    ~TBehPrubehu()
    {
        if (okno_)
            okno_->SkryjPrubeh();
    }
    TBehPrubehu(const TBehPrubehu&) = delete;
    TBehPrubehu& operator=(const TBehPrubehu&) = delete;

    // A run of its own begins on the same window (the partial result after a failed one): the gauge from 0.
    void Znovu(QStringList casti = {})
    {
        casti_ = std::move(casti);
        cast_ = 0;
        hodnota_ = 0;
        if (okno_)
            okno_->ZobrazPrubeh(rozsah_ * std::max<int>(1, int(casti_.size())));
    }

    // The step `krok` of the part running (from 0) on the gauge.
    void Ukaz(int krok)
    {
        if (!okno_)
            return;
        if (krok < 0) {
            okno_->NastavPrubeh(krok);
        } else {
            hodnota_ = std::max(hodnota_, cast_ * rozsah_ + std::min(krok, rozsah_));
            okno_->NastavPrubeh(hodnota_);
        }
    }
    // The part that begins, from 1, of `casti`.
    void Cast(int cast, int casti)
    {
        cast_ = cast - 1;
        if (okno_ && cast_ < casti_.size())
            okno_->NastavTextPrubehu(QStringLiteral("%1/%2: %3").arg(cast).arg(casti).arg(casti_[cast_]));
    }

    // The steps of a run on the window's thread, each from 0: pending events run after each.
    Prubeh Hlaseni()
    {
        return [this](int krok) {
            Ukaz(krok);
            QCoreApplication::processEvents();
        };
    }
    PrubehCasti Casti()
    {
        return [this](int cast, int casti) { Cast(cast, casti); };
    }

private:
    QPointer<TMDIChild> okno_;
    int rozsah_;
    QStringList casti_;
    int cast_ = 0;
    int hodnota_ = 0;
};

} // namespace velorin::gui
