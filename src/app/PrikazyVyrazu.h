#pragma once
// The expression line (window/RadekVyrazu.h) under the tool bars: what Enter evaluates, on a thread of its
// own, and where its answer goes (a new matrix window, or a value in the line and the status bar). Its check
// item in "&Okna" shows or hides it, Ctrl+L moves to it; its history is kept in the user's settings store.
namespace velorin::gui {

class TMainForm;

void PripojRadekVyrazu(TMainForm& f);

} // namespace velorin::gui
