/*
 * Hooks the cleanup of big values to the moment before the event dispatcher goes to sleep.
 */
#include "app/UklidHodnot.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include "matrix/PametRadku.h"

namespace velorin::gui {

QMetaObject::Connection UklizejPriCekani()
{
    // The dispatcher must already exist, so the application object has to be created first.
    // loopLevel() is 1 in the outermost loop and 2 inside a modal dialog opened from it, where the
    // cleanup is skipped.
    return QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
        if (QThread::currentThread()->loopLevel() == 1)
            UklidVelkychHodnot();
    });
}

} // namespace velorin::gui
