// Velorin 2: exact linear algebra on matrices in windows.
#include <cstdio>

#include <QApplication>
#include <QTimer>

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
    // "--kontrola-startu": starts as ever, says what of its help it found and ends, with 1 when none; an
    // installed program is checked so.
    if (QApplication::arguments().contains(QStringLiteral("--kontrola-startu")))
        QTimer::singleShot(0, &aplikace, [&formy] {
            const velorin::gui::TRejstrikNapovedy& r = formy.Napoveda.Rejstrik();
            std::printf("Nápověda: %d stránek, %d oddílů\n", int(r.Stranky().size()), int(r.Oddily().size()));
            std::fflush(stdout);
            QApplication::exit(r.Stranky().isEmpty() ? 1 : 0);
        });
    return QApplication::exec();
}
