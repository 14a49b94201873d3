/*
 * Runs a command and turns whatever it throws into a message for the user: Proved catches,
 * ZpravaVyjimky picks the wording, TextChyby ends it and the callback shows it.
 */
#include "shell/Chyby.h"

#include <exception>
#include <new>

#include "shell/Dotazy.h"

namespace velorin::gui {

QString TextChyby(const QString& zprava)
{
    // The empty test must come first, as back() needs a character; an empty message becomes ".".
    if (!zprava.isEmpty() && zprava.back().unicode() <= u'.')
        return zprava;
    return zprava + u'.';
}

QString ZpravaVyjimky(const std::exception& e)
{
    // Works because Proved catches by reference, which keeps the dynamic type.
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QString::fromUtf16(ZpravaPameti);
    return QString::fromUtf8(e.what());
}

bool Proved(const std::function<void()>& prikaz, const std::function<void(const QString&)>& ohlas)
{
    QString zprava;
    try {
        prikaz();
        return true;
    } catch (const std::exception& e) {
        zprava = ZpravaVyjimky(e);
    } catch (...) {
        zprava = QString::fromUtf16(ZpravaNezname);
    }
    // Reported outside the handler so that a nested exception cannot escape from it.
    ohlas(TextChyby(zprava));
    return false;
}

bool Proved(TDotazy& dotazy, const std::function<void()>& prikaz)
{
    return Proved(prikaz, [&dotazy](const QString& text) { dotazy.Chyba(text); });
}

} // namespace velorin::gui
