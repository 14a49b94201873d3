/*
 * Copies the settings and disables the three actions behind them, then gives each its earlier
 * enabled state on destruction.
 */
#include "shell/ZamekNastaveni.h"

#include <QAction>

#include "shell/Ramec.h"

namespace velorin::gui {

TZamekNastaveni::TZamekNastaveni(TRamec& ramec) : nastaveni_(ramec.NastaveniVypoctu())
{
    // The items behind the snapshot's values.
    for (TPrikaz p : {TPrikaz::mnuGaussJednicky, TPrikaz::mnuGaussCela, TPrikaz::mnuPresneBezOmezeni}) {
        QAction* a = ramec.Akce(p);
        // Read before disabling: inside another lock it is false and stays false afterwards.
        akce_.emplace_back(a, a->isEnabled());
        a->setEnabled(false);
    }
}

TZamekNastaveni::~TZamekNastaveni()
{
    for (const auto& [akce, povolena] : akce_)
        if (akce)
            akce->setEnabled(povolena);
}

} // namespace velorin::gui
