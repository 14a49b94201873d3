#pragma once
// New matrices and systems, and the random fills of the active matrix (menu, pop-up and tool buttons).
#include <string>

namespace velorin::gui {

class TMainForm;

// The name of a new matrix: the character of code 65 + the number of open matrix windows ("A" when none
// is open). Matrices read from a text file are named the same way.
std::string NazevNove(const TMainForm& f);

// Connects "new matrix", "new system" and the eight random fills to the main window's actions.
void PripojNoveANahodne(TMainForm& f);

} // namespace velorin::gui
