#pragma once
// The user's own settings store: a machine-wide one cannot be written by an ordinary user.
#include <QSettings>

namespace velorin::gui {

inline QSettings Uloziste()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zvarnok"), QStringLiteral("Velorin2"));
}

} // namespace velorin::gui
