#pragma once
// The program's one error funnel. Every command (menu item, tool button, dialog button) and every handler
// of a matrix window's own runs through Proved: an exception ends it, its message goes to the error box,
// and the program goes on. No exception ever reaches the Qt event loop.
#include <exception>
#include <functional>

#include <QString>

namespace velorin::gui {

class TDotazy;

// The error box text: the message with a full stop appended, unless it already ends with a character
// at or below "." in character code order ("Nelze zapisovat do souboru" -> "Nelze zapisovat do souboru.").
QString TextChyby(const QString& zprava);

// What the error box says of an exception that is no std::exception (it carries no message).
inline constexpr const char16_t* ZpravaNezname = u"Neznámá chyba";
// What the program says of exhausted memory: the library's own text is English and says nothing to a user.
inline constexpr const char16_t* ZpravaPameti = u"Pro tento výpočet není v počítači dost paměti";

// The message of an exception as the user reads it.
QString ZpravaVyjimky(const std::exception& e);

// Runs `prikaz`; on an exception of any kind hands the error box text to `ohlas` and returns false.
bool Proved(const std::function<void()>& prikaz, const std::function<void(const QString&)>& ohlas);
// The same, the text shown in the error box of `dotazy`.
bool Proved(TDotazy& dotazy, const std::function<void()>& prikaz);

} // namespace velorin::gui
