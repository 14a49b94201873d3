/*
 * Words an estimate of time and memory as a question and asks it only when StojiZaOtazku finds the
 * run worth asking about.
 */
#include "shell/OtazkaOdhadu.h"

#include <cmath>

#include "matrix/Velikost.h"
#include "shell/Dotazy.h"

namespace velorin::gui {

namespace {

// One decimal with the comma, whatever the process locale.
QString Desetinne(double x) { return QString::number(x, 'f', 1).replace(u'.', u','); }

// Rounded to the unit shown: 89 gives "89 s", 90 gives "2 min" (1.5 rounded up) and 5400 gives
// "1,5 h".
QString Cas(double s)
{
    if (s < 90)
        return QStringLiteral("%1 s").arg(std::lround(s));
    if (s < 5400)
        return QStringLiteral("%1 min").arg(std::lround(s / 60));
    return Desetinne(s / 3600) + QStringLiteral(" h");
}

QString Pamet(double bajtu)
{
    constexpr double kMB = 1024.0 * 1024.0, kGB = kMB * 1024.0;
    return bajtu < kGB ? QStringLiteral("%1 MB").arg(std::lround(bajtu / kMB)) : Desetinne(bajtu / kGB) + QStringLiteral(" GB");
}

} // namespace

QString TextOdhadu(const TOdhadVypoctu& odhad)
{
    return QStringLiteral("Výpočet potrvá odhadem asi %1 a zabere asi %2 paměti (počítač má %3). Má se spustit?")
        .arg(Cas(odhad.Sekund), Pamet(odhad.Bajtu), Pamet(PametPocitace()));
}

bool MaSeSpustit(TDotazy& dotazy, const TOdhadVypoctu& odhad)
{
    // When no question is due, || skips AnoNe and the run may start.
    return !StojiZaOtazku(odhad) || dotazy.AnoNe(TextOdhadu(odhad));
}

} // namespace velorin::gui
