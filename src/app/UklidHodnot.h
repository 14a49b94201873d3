#pragma once
// Big values that no cell holds any more are freed while the program waits for the user.
#include <QMetaObject>

namespace velorin::gui {

// From now on, whenever the outermost event loop is about to wait, the store of big values is cleaned up
// (when it has grown enough). Only there is no command half done: a computation that lets events through
// does so without waiting, and a modal dialog waits in a loop of its own.
QMetaObject::Connection UklizejPriCekani();

} // namespace velorin::gui
