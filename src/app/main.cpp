// Velorin 2: exact linear algebra on matrices in windows.
#include <QApplication>

#include "app/Aplikace.h"
#include "app/UklidHodnot.h"
#include "app/about.h"

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    velorin::gui::PojmenujAplikaci();
    velorin::gui::TAplikace formy;
    formy.MainForm.show();
    velorin::gui::UklizejPriCekani();
    return QApplication::exec();
}
