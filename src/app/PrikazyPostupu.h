#pragma once
// "Zobrazit postup" of the one-matrix dialog: the step window beside the result it explains
// (window/OknoPostupu.h), its copy to the clipboard and its save to a file.
namespace velorin::gui {

class TMainForm;
class TfrmOperaceJedne;

void PripojPostup(TMainForm& f, TfrmOperaceJedne& jedne);

} // namespace velorin::gui
