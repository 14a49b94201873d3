#pragma once
// Before a run whose estimate passes about ten seconds or a quarter of the memory, the user hears what it
// will cost and may decline it.
#include <QString>

#include "matrix/OdhadVypoctu.h"

namespace velorin::gui {

class TDotazy;

// "Výpočet potrvá odhadem asi 4 min a zabere asi 6,1 GB paměti (počítač má 23,5 GB). Má se spustit?"
QString TextOdhadu(const TOdhadVypoctu& odhad);
// True to run: at once when the run is not worth a question, otherwise the user's answer.
bool MaSeSpustit(TDotazy& dotazy, const TOdhadVypoctu& odhad);

} // namespace velorin::gui
