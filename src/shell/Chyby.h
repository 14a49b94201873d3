#pragma once
// The program's one error handler. Every command (menu item, tool button, dialog button) runs through
// Proved: an exception ends the command, its message goes to the error box, and the program goes on.
// No exception ever reaches the Qt event loop.
#include <functional>

#include <QString>

namespace velorin::gui {

class TDotazy;

// The error box text: the message with a full stop appended, unless it already ends with a character
// at or below "." in character code order ("Nelze zapisovat do souboru" -> "Nelze zapisovat do souboru.").
QString TextChyby(const QString& zprava);

// Runs `prikaz`; on an exception shows TextChyby of its message through `dotazy` and returns false.
bool Proved(TDotazy& dotazy, const std::function<void()>& prikaz);

} // namespace velorin::gui
