#include "shell/Obrazky.h"

#include <QDir>
#include <QString>

// Qt's resource initialiser must be called from the global namespace; the resources live in the static
// GUI library, and this call is what keeps the linker from dropping them.
static void NactiZdroje()
{
    Q_INIT_RESOURCE(obrazky);
}

namespace velorin::gui {

namespace {

void ZajistiZdroje()
{
    static const bool nacteno = (NactiZdroje(), true);
    (void)nacteno;
}

} // namespace

QIcon Obrazek(int cislo)
{
    if (cislo < 0 || cislo >= PocetObrazku)
        return {};
    ZajistiZdroje();
    // Every picture is drawn for 16 px and for 32 px, so it stays crisp on a screen of double density.
    const QString jmeno = QStringLiteral("%1.png").arg(cislo, 2, 10, QLatin1Char('0'));
    QIcon ikona;
    ikona.addFile(QStringLiteral(":/velorin/obrazky/16/") + jmeno, QSize(16, 16));
    ikona.addFile(QStringLiteral(":/velorin/obrazky/32/") + jmeno, QSize(32, 32));
    return ikona;
}

QIcon IkonaProgramu()
{
    ZajistiZdroje();
    // Whatever sizes were drawn: the window system picks the nearest.
    QIcon ikona;
    const QDir slozka(QStringLiteral(":/velorin/ikona"));
    for (const QString& soubor : slozka.entryList({QStringLiteral("*.png")}, QDir::Files))
        ikona.addFile(slozka.filePath(soubor));
    return ikona;
}

QPixmap ObrazekPozadi()
{
    ZajistiZdroje();
    return QPixmap(QStringLiteral(":/velorin/pozadi.png"));
}

} // namespace velorin::gui
