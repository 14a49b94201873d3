#include "matrix/NastaveniVypoctu.h"

#include "numbers/uZlomky.h"

namespace velorin {

TBehSNastavenim::TBehSNastavenim(const TNastaveniVypoctu& nastaveni) : predtim_(velorin::PresneBezOmezeni)
{
    PresneBezOmezeni = nastaveni.PresneBezOmezeni;
}

TBehSNastavenim::~TBehSNastavenim() { PresneBezOmezeni = predtim_; }

} // namespace velorin
