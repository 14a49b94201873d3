#pragma once
// The windows beside matrices (a solution set, a working) that commands leave open. They keep their values
// across every later command and the clean-up after it, so each is read again after every command: its
// values as they were when it was left open, and a working's replay of a step. The soak keeps only texts
// of them: a copy of their cells would keep their big values alive by itself.
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "soak/SoakMatrices.h"
#include "window/OknoPostupu.h"
#include "window/OknoReseni.h"
#include "window/OknoZpravy.h"

namespace soak {

using velorin::gui::TOknoPostupu;
using velorin::gui::TOknoReseni;
using velorin::gui::TOknoZpravy;

namespace detail {

inline QString OtiskMatice(const TVelorin& M)
{
    QString t = QStringLiteral("%1x%2:").arg(M.PocetRadku).arg(M.PocetSloupcu);
    for (const velorin::TRadekVelorin& radek : M.Prvky)
        for (const TKomplexniZlomek& c : radek)
            t += Popis(c.Re) + Popis(c.Im);
    return t;
}

// Texts of big values in one form whatever the whole-part setting, which the soak toggles.
struct TBezCeleCasti {
    const bool oddelit = velorin::OddelitCelouCast;
    TBezCeleCasti() { velorin::OddelitCelouCast = false; }
    ~TBezCeleCasti() { velorin::OddelitCelouCast = oddelit; }
};

} // namespace detail

// The values a window beside holds, exactly: the answer's matrices, or the working's source and multipliers.
inline QString OtiskVedle(QWidget* w)
{
    const detail::TBezCeleCasti forma;
    QString t;
    if (auto* r = qobject_cast<TOknoReseni*>(w))
        for (const TVelorin* m : r->Vysledky())
            t += detail::OtiskMatice(*m);
    if (auto* p = qobject_cast<TOknoPostupu*>(w)) {
        t = detail::OtiskMatice(p->Data().Zdroj);
        for (const velorin::TKrok& k : p->Data().Postup)
            t += Popis(k.K.Re) + Popis(k.K.Im);
    }
    if (auto* z = qobject_cast<TOknoZpravy*>(w); z && z->Zprava())
        for (const velorin::TCastZpravy& c : z->Zprava()->Casti)
            t += QString::fromStdString(c.Text) + detail::OtiskMatice(c.Matice);
    return t;
}

inline bool JeVedle(const QMdiSubWindow* p)
{
    return qobject_cast<TOknoReseni*>(p->widget()) || qobject_cast<TOknoPostupu*>(p->widget())
        || qobject_cast<TOknoZpravy*>(p->widget());
}

// A working shows the matrix of a step: selected, then replayed in portions between events.
inline bool ZobrazKrok(TOknoPostupu& p, size_t radek)
{
    p.VyberRadek(radek);
    for (int i = 0; i < 1000 && !p.JeZobrazeno(); ++i)
        QCoreApplication::processEvents();
    return p.JeZobrazeno();
}

} // namespace soak
