#pragma once
// Blocks of cells through the clipboard. While no cell is being edited, "Vyjmout", "Kopírovat" and
// "Vložit" act on the selected block of the active matrix (the frame decides which of its text and
// block commands runs); "Kopírovat jako LaTeX" and "Vložit jako nový velorin" only ever act on blocks.
//
// A copy puts three flavours on the clipboard: tab-separated text (text/plain), an HTML table
// (text/html) and LaTeX (kMimeLatex). With no block selected (the current cell alone) the copies take
// the whole matrix: one cell's text is what copying inside the cell editor gives already.
#include <QString>

#include "files/Schranka.h"

class QMimeData;

namespace velorin::gui {

class TMainForm;
class TMDIChild;

// The clipboard carries something a paste can try to read (text or HTML); only the formats are looked
// at, so that the enabling never fetches a large block.
bool MaBlokKVlozeni(const QMimeData* data);
// What a paste reads: the HTML when it holds a table (or the clipboard carries no text), else the plain
// text; a null text when it carries neither.
QString TextKVlozeni(const QMimeData* data);
// A block of more than one cell is selected in the window's grid.
bool JeVybranBlok(const TMDIChild& okno);

// The selected block, or the whole matrix, in all three flavours.
void KopirovatBlok(TMainForm& f);
// Copies the selected block, then sets its cells to 0 in one change; nothing without a block.
void VyjmoutBlok(TMainForm& f);
// The selected block, or the whole matrix, as LaTeX in the plain text flavour.
void KopirovatJakoLatex(TMainForm& f);
// Writes the clipboard's block into the active matrix from the top-left cell of the selection on. Asks
// before the matrix grows; "Ne" pastes what fits. One change of the matrix; a text that does not read
// changes nothing.
void VlozitBlok(TMainForm& f);
// Opens the clipboard's block as a new matrix, named as a new one is.
void VlozitJakoNovou(TMainForm& f);

} // namespace velorin::gui
