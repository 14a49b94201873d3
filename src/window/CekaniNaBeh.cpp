#include "window/CekaniNaBeh.h"

#include <QTimer>

#include "window/BehPrubehu.h"

namespace velorin::gui {

namespace {

// How often the gauge follows the run: also the longest a cancelled run keeps the window waiting beyond
// the step it is in.
constexpr int kObnova = 20;

} // namespace

std::function<void()> TCekaniNaBeh::Probuzeni()
{
    return [this] { QMetaObject::invokeMethod(&cekani_, &QEventLoop::quit, Qt::QueuedConnection); };
}

TVysledekOperace TCekaniNaBeh::Pockej(TBehOperace& beh, TBehPrubehu* prubeh, const std::function<void()>& tik)
{
    int cast = 0;
    const auto ukaz = [&] {
        if (!prubeh)
            return;
        if (beh.Cast() != cast && beh.Cast() > 0)
            prubeh->Cast(cast = beh.Cast(), beh.Casti());
        prubeh->Ukaz(beh.Krok());
    };
    if (!beh.Hotovo()) {
        QTimer hodiny;
        hodiny.setInterval(kObnova);
        QObject::connect(&hodiny, &QTimer::timeout, &cekani_, [&] {
            if (tik)
                tik();
            ukaz();
            if (beh.Hotovo())
                cekani_.quit();
        });
        hodiny.start();
        cekani_.exec();
        // The waiting was ended from outside (the program quits): the run is cancelled, not waited out.
        if (!beh.Hotovo())
            beh.Zrus();
    }
    // The gauge ends where the run did.
    ukaz();
    return beh.Vysledek();
}

} // namespace velorin::gui
