#pragma once
// The program's pictures, shipped as Qt resources: the shared picture list by number, the program icon
// and the background of the frame.
#include <QIcon>
#include <QPixmap>

namespace velorin::gui {

constexpr int PocetObrazku = 46;

// Picture number `cislo` (0 .. PocetObrazku - 1) of the shared list; a null icon for -1.
QIcon Obrazek(int cislo);
QIcon IkonaProgramu();
// The 300 x 200 picture centred on the black background of the frame.
QPixmap ObrazekPozadi();

} // namespace velorin::gui
