/*
 * Ties the installation of Qt's Czech texts to the lifetime of one object.
 */
#include "app/PrekladQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace velorin::gui {

TPrekladQt::TPrekladQt()
{
    // && stops at the first failure, so the translator is installed only after its file has
    // loaded, and nacten_ is true only if both steps worked.
    nacten_ = prekladac_.load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                              QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
           && QCoreApplication::installTranslator(&prekladac_);
}

TPrekladQt::~TPrekladQt()
{
    if (nacten_)
        QCoreApplication::removeTranslator(&prekladac_);
}

} // namespace velorin::gui
