#pragma once
// A working or a worked answer goes to the clipboard in every format at once: plain text, HTML and LaTeX,
// so that whatever it is pasted into takes the form it reads best.
#include <functional>
#include <string>

#include "files/ExportPostupu.h"

namespace velorin::gui {

void ExportDoSchranky(const std::function<std::string(TFormatPostupu)>& exportuj);

} // namespace velorin::gui
