#include "matrix/NastaveniVypoctu.h"

#include "numbers/uZlomky.h"

namespace velorin {

TNastaveniVypoctu TNastaveniVypoctu::Platne()
{
    TNastaveniVypoctu n;
    n.PresneBezOmezeni = velorin::PresneBezOmezeni;
    return n;
}

TBehSNastavenim::TBehSNastavenim(const TNastaveniVypoctu& nastaveni) : predtim_(velorin::PresneBezOmezeni)
{
    PresneBezOmezeni = nastaveni.PresneBezOmezeni;
}

TBehSNastavenim::~TBehSNastavenim() { PresneBezOmezeni = predtim_; }

} // namespace velorin
