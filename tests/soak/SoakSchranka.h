#pragma once
// Soak command of blocks through the clipboard: the selection (or the whole matrix) copied and pasted
// back, into the active matrix at a random cell (growing it or not, as the answer goes) or as a new window.
// What the program copies always pastes back, as the copied texts typed into cells would.
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

#include "app/MAIN_Schranka.h"
#include "files/Schranka.h"
#include "gui/PrvkyOkna.h"
#include "soak/SoakCells.h"
#include "soak/SoakContext.h"

namespace soak {

inline void SchrankaBloku(Soak& s)
{
    TMDIChild* o = detail::AktivniSBunkou(s);
    if (!o)
        return;
    // In a cell editor the commands act on its text: the user first goes back to the grid.
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        Mrizka(o)->setFocus();
        s.log.Dopln(QStringLiteral("left the cell editor"));
    }
    s.f.Akce(TPrikaz::mnuKopirovat)->trigger();
    const QString tsv = QGuiApplication::clipboard()->text();
    TVelorin blok;
    try {
        blok = velorin::MaticeZTextu(tsv.toStdString(), "");
    } catch (const std::exception& e) {
        // A value beyond the fields is copied whole: with the setting that keeps such values off, its digits
        // are refused, as they would be typed into a cell.
        if (!velorin::PresneBezOmezeni && velorin::MaVelkeHodnoty(o->Obsah()))
            return s.log.Pocitej(QStringLiteral("copies of big values refused with the setting off"));
        return s.Problem(QStringLiteral("the copy does not read back: %1").arg(QString::fromUtf8(e.what())));
    }
    // The copied cells (the selected block, or the whole matrix) read back as their shown texts typed into
    // cells would.
    const velorin::TOblast v = o->Vyber();
    const TVelorin zdroj = velorin::gui::JeVybranBlok(*o)
                               ? o->Obsah().Vyrizni(v.Sloupec0, v.Radek0, v.Sloupec1 - v.Sloupec0, v.Radek1 - v.Radek0)
                               : o->Obsah();
    if (blok.PocetRadku != zdroj.PocetRadku || blok.PocetSloupcu != zdroj.PocetSloupcu)
        return s.Problem(QStringLiteral("the copy reads back as %1 x %2").arg(blok.PocetRadku).arg(blok.PocetSloupcu));
    for (int i = 0; i < zdroj.PocetRadku; ++i)
        for (int j = 0; j < zdroj.PocetSloupcu; ++j) {
            const std::string text = zdroj.Prvky[size_t(i)][size_t(j)].NaText();
            const std::string zpet = blok.Prvky[size_t(i)][size_t(j)].NaText();
            std::string napsano;
            try {
                napsano = TKomplexniZlomek::CreateText(text).NaText();
            } catch (const std::exception& e) {
                napsano = "(" + std::string(e.what()) + ")";
            }
            if (zpet != napsano)
                return s.Problem(QStringLiteral("copied cell (%1, %2) \"%3\" reads back as \"%4\"")
                                     .arg(i).arg(j).arg(Q(text), Q(zpet)));
        }

    // A paste reads the HTML first, which carries the double of each real and decimal: such a cell comes back as
    // that number, every other cell as its text.
    TVelorin vlozeny = blok;
    if (const QMimeData* mime = QGuiApplication::clipboard()->mimeData(); mime && mime->hasHtml()) {
        try {
            vlozeny = velorin::MaticeZTextu(mime->html().toStdString(), "");
        } catch (const std::exception& e) {
            return s.Problem(QStringLiteral("the HTML copy does not read back: %1").arg(QString::fromUtf8(e.what())));
        }
        for (int i = 0; i < zdroj.PocetRadku; ++i)
            for (int j = 0; j < zdroj.PocetSloupcu; ++j) {
                const TKomplexniZlomek& z = zdroj.Prvky[size_t(i)][size_t(j)];
                // A real's text, and a decimal's that does not end, are roundings (to 15 digits) of what the HTML carries.
                const bool realna = z.Re.Typ >= velorin::TypZlomku::Desetinny || z.Im.Typ >= velorin::TypZlomku::Desetinny;
                const TKomplexniZlomek& v = vlozeny.Prvky[size_t(i)][size_t(j)];
                const auto blizko = [](long double a, long double b) {
                    return std::fabs(a - b) <= 1e-14L * std::max(std::fabs(a), std::fabs(b)) || (std::isinf(a) && a == b);
                };
                if (realna && !(blizko(z.Re.Hodnota, v.Re.Hodnota) && blizko(z.Im.Hodnota, v.Im.Hodnota)))
                    return s.Problem(QStringLiteral("copied real (%1, %2) \"%3\" reads back from HTML as \"%4\"")
                                         .arg(i).arg(j).arg(Q(z.NaText()), Q(v.NaText())));
                if (!realna && v.NaText() != blok.Prvky[size_t(i)][size_t(j)].NaText())
                    return s.Problem(QStringLiteral("copied cell (%1, %2) \"%3\" reads back from HTML as \"%4\"")
                                         .arg(i).arg(j).arg(Q(z.NaText()), Q(vlozeny.Prvky[size_t(i)][size_t(j)].NaText())));
            }
    }

    if (s.Sance(0.3)) {
        s.log.Dopln(QStringLiteral("%1 x %2 as a new window").arg(blok.PocetRadku).arg(blok.PocetSloupcu));
        const QList<TMDIChild*> pred = s.Okna();
        s.f.Akce(TPrikaz::mnuVlozitNovou)->trigger();
        s.Usadit();
        ++s.ocekavanoOken;
        TMDIChild* nove = Soak::Nove(pred, s.Okna());
        if (!nove || velorin::MaticeNaTsv(nove->Obsah()) != velorin::MaticeNaTsv(vlozeny) || nove->Obsah().JeSoustava)
            s.Problem(QStringLiteral("the new window does not hold the copied block"));
        return;
    }
    const TVelorin pred = o->Obsah();
    const int r = s.Nahodne(0, pred.PocetRadku - 1), c = s.Nahodne(0, pred.PocetSloupcu - 1);
    Mrizka(o)->setCurrentIndex(Mrizka(o)->model()->index(r, c));
    const int radku = std::max(pred.PocetRadku, r + vlozeny.PocetRadku);
    const int sloupcu = std::max(pred.PocetSloupcu, c + blok.PocetSloupcu);
    const bool presahuje = radku > pred.PocetRadku || sloupcu > pred.PocetSloupcu;
    // Growing stays within the sizes that keep the eliminations quick.
    const bool rozsirit = presahuje && radku <= kMaxRadku && sloupcu <= kMaxSloupcu && s.Sance(0.5);
    bool zeptano = false;
    s.odp.yesNo = [&](const SoakAnswers::Question& q) {
        zeptano = true;
        if (q.text != QStringLiteral("Vkládaná data přesahují velorin. Rozšířit ji?"))
            s.Problem(QStringLiteral("paste asked \"%1\"").arg(q.text));
        return rozsirit;
    };
    s.log.Dopln(QStringLiteral("%1 x %2 into (%3, %4)%5").arg(blok.PocetRadku).arg(blok.PocetSloupcu).arg(r).arg(c)
                    .arg(presahuje ? (rozsirit ? ", grown" : ", what fits") : ""));
    s.f.Akce(TPrikaz::mnuVlozit)->trigger();
    if (zeptano != presahuje)
        s.Problem(QStringLiteral("the question to grow was %1asked").arg(zeptano ? "" : "not "));
    const TVelorin& po = o->Obsah();
    if (po.PocetRadku != (rozsirit ? radku : pred.PocetRadku) || po.PocetSloupcu != (rozsirit ? sloupcu : pred.PocetSloupcu))
        return s.Problem(QStringLiteral("after the paste %1 x %2").arg(po.PocetRadku).arg(po.PocetSloupcu));
    for (int i = 0; i < po.PocetRadku; ++i)
        for (int j = 0; j < po.PocetSloupcu; ++j) {
            const bool vlozena = i >= r && j >= c && i - r < vlozeny.PocetRadku && j - c < vlozeny.PocetSloupcu;
            const bool stara = i < pred.PocetRadku && j < pred.PocetSloupcu;
            const std::string ocekavano = vlozena ? vlozeny.Prvky[size_t(i - r)][size_t(j - c)].NaText()
                                          : stara ? pred.Prvky[size_t(i)][size_t(j)].NaText() : "0";
            if (po.Prvky[size_t(i)][size_t(j)].NaText() != ocekavano)
                return s.Problem(QStringLiteral("after the paste cell (%1, %2) holds %3").arg(i).arg(j)
                                     .arg(Q(po.Prvky[size_t(i)][size_t(j)].NaText())));
        }
    if (!o->Zmeneno())
        s.Problem(QStringLiteral("the paste left the window unmarked"));
}

} // namespace soak
