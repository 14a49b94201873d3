#include "shell/Chyby.h"

#include <exception>

#include "shell/Dotazy.h"

namespace velorin::gui {

QString TextChyby(const QString& zprava)
{
    if (!zprava.isEmpty() && zprava.back().unicode() <= u'.')
        return zprava;
    return zprava + u'.';
}

bool Proved(TDotazy& dotazy, const std::function<void()>& prikaz)
{
    QString zprava;
    try {
        prikaz();
        return true;
    } catch (const std::exception& e) {
        zprava = QString::fromUtf8(e.what());
    } catch (...) {
        zprava = QStringLiteral("Neznámá chyba");
    }
    // Shown outside the handler so that a nested exception cannot escape from it.
    dotazy.Chyba(TextChyby(zprava));
    return false;
}

} // namespace velorin::gui
