#pragma once
// The frame's commands that open the operation dialogs, the export dialog and the row operation dialog.
namespace velorin::gui {

class TRamec;
class TfrmExport;
class TfrmNasobeniK;
class TfrmOperaceDvou;
class TfrmOperaceJedne;
class TfrmRadkovaUprava;

// Connects the command of every operation of the table (its tool button is the same action) to the dialog
// for what the operation takes.
void PripojOperace(TRamec& f, TfrmOperaceDvou& dvou, TfrmNasobeniK& konstanta, TfrmOperaceJedne& jedne);

// Connects "Export..." of the frame: the dialog for the active window's matrix, nothing without one.
void PripojExport(TRamec& f, TfrmExport& dialog);

// Connects "Řádková úprava…": the dialog for the active window, nothing without one.
void PripojRadkovouUpravu(TRamec& f, TfrmRadkovaUprava& dialog);

} // namespace velorin::gui
