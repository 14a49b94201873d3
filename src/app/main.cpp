// Velorin 2: exact linear algebra on matrices in windows.
#include <QApplication>

#include "app/Aplikace.h"

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velorin 2"));
    velorin::gui::TAplikace formy;
    formy.MainForm.show();
    return QApplication::exec();
}
