#pragma once
// "Zobrazit postup" of the one-matrix dialog: the step window beside the result it explains
// (window/OknoPostupu.h), its copy to the clipboard and its save to a file; and the same window over the
// user's own row operations of a matrix window ("Řádková úprava…").
#include <functional>

#include "window/OknoPostupu.h"

namespace velorin::gui {

class TMainForm;
class TfrmOperaceJedne;
class TfrmRadkovaUprava;

// Returns what opens a step window beside a result window, for the other answers that carry a working.
using TOtevreniPostupu = std::function<void(TMDIChild& vysledek, TDataPostupu data)>;
TOtevreniPostupu PripojPostup(TMainForm& f, TfrmOperaceJedne& jedne, TfrmRadkovaUprava& radkova);

} // namespace velorin::gui
