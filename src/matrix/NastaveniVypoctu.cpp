#include "matrix/NastaveniVypoctu.h"

#include "numbers/uZlomky.h"

namespace velorin {

// Written only when it differs: a run on a thread of its own holds the switch at the value the window's
// thread reads meanwhile (the menu item is locked while it runs), and a write of the same value from
// another thread would still be a race.
TBehSNastavenim::TBehSNastavenim(const TNastaveniVypoctu& nastaveni) : predtim_(velorin::PresneBezOmezeni)
{
    if (PresneBezOmezeni != nastaveni.PresneBezOmezeni)
        PresneBezOmezeni = nastaveni.PresneBezOmezeni;
}

TBehSNastavenim::~TBehSNastavenim()
{
    if (PresneBezOmezeni != predtim_)
        PresneBezOmezeni = predtim_;
}

} // namespace velorin
