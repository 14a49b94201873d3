#pragma once
// Points the user's settings store at a fresh temporary folder for the life of the object, so a test
// never reads or writes the real settings. The number unit's switch, which a main window keeps equal to its
// menu check, is off while the object is made and put back as it was when it ends.
#include <QSettings>
#include <QTemporaryDir>

#include "matrix/NastaveniVypoctu.h"

class TestSettings {
public:
    TestSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path()); }

    // The store the program uses (organisation "Zvarnok", application "Velorin2").
    static QSettings store()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zvarnok"),
                         QStringLiteral("Velorin2"));
    }

private:
    QTemporaryDir dir_;
    const velorin::TBehSNastavenim cisla_{velorin::TNastaveniVypoctu{}};
};
