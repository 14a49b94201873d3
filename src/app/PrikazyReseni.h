#pragma once
// "Řešení soustavy" and "Jádro": the whole solution set of the active window's system, or the null space
// of its matrix, in a result window beside it (window/OknoReseni.h).
namespace velorin::gui {

class TMainForm;

void PripojReseni(TMainForm& f);

} // namespace velorin::gui
