#pragma once
// The main window's commands that open the three operation dialogs.
namespace velorin::gui {

class TMainForm;
class TfrmNasobeniK;
class TfrmOperaceDvou;
class TfrmOperaceJedne;

// Connects every menu item of the one-matrix, two-matrix and constant operations (their tool buttons
// trigger the menu items) to the dialogs.
void PripojOperace(TMainForm& f, TfrmOperaceDvou& dvou, TfrmNasobeniK& konstanta, TfrmOperaceJedne& jedne);

} // namespace velorin::gui
