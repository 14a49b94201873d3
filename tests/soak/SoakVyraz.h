#pragma once
// The expression line: a line of a random form over open windows (named by their numbers, "#2", so that any
// caption serves), typed and entered as a user does. The oracle is the evaluator run directly on the same
// matrices with the same settings: a failure is said in the line with its message, a value shown there, a
// matrix opened in a new window with exactly its cells.
#include <map>
#include <vector>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QTest>

#include "operace/Vyraz.h"
#include "soak/SoakZp.h"
#include "window/RadekVyrazu.h"

namespace soak {

namespace detail {

inline QStringList TextyBunek(const TVelorin& M)
{
    QStringList t{QStringLiteral("%1x%2").arg(M.PocetRadku).arg(M.PocetSloupcu)};
    for (const velorin::TRadekVelorin& radek : M.Prvky)
        for (const TKomplexniZlomek& c : radek)
            t.append(Q(c.NaText()));
    return t;
}

} // namespace detail

inline void Vyraz(Soak& s)
{
    auto* radek = s.f.findChild<velorin::gui::TRadekVyrazu*>();
    if (!radek || !radek->isVisible())
        return s.log.Dopln(QStringLiteral("no line"));
    QList<TMDIChild*> okna;
    for (QMdiSubWindow* p : s.f.Plocha()->subWindowList(QMdiArea::CreationOrder))
        if (auto* o = qobject_cast<TMDIChild*>(p->widget()))
            okna.append(o);
    if (okna.isEmpty())
        return;
    velorin::gui::PotvrdBunku(s.f.AktivniOkno());
    const QString a = QStringLiteral("#%1").arg(s.Nahodne(1, int(okna.size())));
    const QString b = QStringLiteral("#%1").arg(s.Nahodne(1, int(okna.size())));
    static const char* const tvary[] = {
        "%1+%2", "%1-%2", "%1*%2", "%1·%2", "2*%1", "-%1^2", "%1^T", "%1'", "%1^H", "inv(%1)", "det(%1)", "tr(%1)",
        "%1^-1", "%1\\%2", "%2/%1", "hod(%1)", "rref(%1)", "ref(%1)", "%1+E", "(%1-2E)^2", "%1*%2'", "%1^0", "%1+",
        "#99*%1", "X = %1 + %1",
    };
    const QString vyraz = QString::fromUtf8(tvary[s.Nahodne(0, int(std::size(tvary)) - 1)]).arg(a, b);
    s.log.Dopln(vyraz);

    std::map<std::string, TVelorin> matice;
    for (int i = 0; i < okna.size(); ++i)
        matice.emplace("#" + std::to_string(i + 1), TVelorin::CreateCopy(okna[i]->Obsah(), "#" + std::to_string(i + 1)));
    for (const auto& [jmeno, M] : matice)
        s.PovolAritmetiku({&M});
    // Over Z_p the line refuses at once: matrices over two fields (the first named against the first that
    // differs), or over Z_p, where expressions have no meaning.
    std::vector<uint32_t> telesa;
    for (const std::string& jmeno : velorin::JmenaVeVyrazu(vyraz.toStdString()))
        if (const auto m = matice.find(jmeno); m != matice.end())
            telesa.push_back(m->second.Modul);
    const QString odmitnuti = detail::OdmitnutiPoli(telesa, QStringLiteral("Výraz"), false);
    velorin::TVysledekVyrazu cekany = velorin::Vyhodnot(vyraz.toStdString(), matice, s.f.NastaveniVypoctu());
    if (!odmitnuti.isEmpty())
        cekany.Chyba = odmitnuti.toStdString();
    matice.clear();

    QLineEdit* pole = radek->Pole();
    pole->setFocus();
    // Back in the grid afterwards, as a user clicks into it: keys typed in the line are the line's own.
    const auto zpet = qScopeGuard([&s] {
        if (TMDIChild* o = s.Aktivni())
            Mrizka(o)->setFocus();
    });
    pole->setText(vyraz);
    const int pred = int(s.Okna().size());
    QTest::keyClick(pole, Qt::Key_Return);
    const QString stitek = radek->findChild<QLabel*>(QStringLiteral("lblVysledekVyrazu"))->text();
    if (!cekany.Chyba.empty()) {
        if (stitek != QString::fromStdString(cekany.Chyba))
            s.Problem(QStringLiteral("the line said \"%1\", the evaluator \"%2\"").arg(stitek, Q(cekany.Chyba)));
        return s.log.Pocitej(QStringLiteral("expression lines refused"));
    }
    if (!cekany.JeMatice) {
        if (radek->Hodnota() != Q(cekany.Hodnota.NaText()))
            s.Problem(QStringLiteral("the line's value %1, the evaluator's %2").arg(radek->Hodnota(), Q(cekany.Hodnota.NaText())));
        return s.log.Pocitej(QStringLiteral("expression values checked"));
    }
    ++s.ocekavanoOken;
    if (int(s.Okna().size()) != pred + 1 || !s.Aktivni())
        return s.Problem(QStringLiteral("no window opened for the line's matrix"));
    const TVelorin& M = s.Aktivni()->Obsah();
    if (detail::TextyBunek(M) != detail::TextyBunek(cekany.Matice) || (!cekany.Nazev.empty() && M.Nazev != cekany.Nazev))
        return s.Problem(QStringLiteral("the line's matrix differs from the evaluator's"));
    s.log.Pocitej(QStringLiteral("expression matrices checked"));
}

} // namespace soak
