#pragma once
// The editing commands on the active matrix: rename, select an area, remove or add rows and columns,
// show the rank and determinant panel. They act on the matrix as it is, without committing a cell text
// still being typed.
namespace velorin::gui {

class TMainForm;
class TfrmPridat;

// Connects the commands to the main window's actions; adding rows and columns opens `pridat`.
void PripojUpravy(TMainForm& f, TfrmPridat& pridat);

} // namespace velorin::gui
