#pragma once
// The tools of the table that answer with a worked answer (TVystupOperace::Zprava): those on one matrix run
// at once on the active window, and every answer (theirs, or one a dialog computed) is shown in a window
// beside its matrix (window/OknoZpravy.h), one per matrix and tool, again when asked again.
#include "app/PrikazyPostupu.h"
#include "operace/Operace.h"

namespace velorin::gui {

class TMainForm;

void PripojZpravy(TMainForm& f, TOtevreniPostupu otevriPostup);

} // namespace velorin::gui
