#pragma once
// The tools that answer with a worked answer beside the matrix (run at once on the active window): any of
// them from its menu item. The oracle is the same entry of the table run directly on the same matrix with
// the same settings: it refuses exactly when the command's error box comes, with its text, and otherwise
// the window beside the matrix shows exactly the answer it gives. The window is then left open, a matrix
// of it opened, or closed again.
#include <typeinfo>
#include <vector>

#include <QPushButton>

#include "algebra/Zprava.h"
#include "files/ExportZpravy.h"
#include "matrix/OdhadVypoctu.h"
#include "operace/Operace.h"
#include "operace/ZpOperace.h"
#include "shell/OtazkaOdhadu.h"
#include "soak/SoakContext.h"
#include "soak/SoakVedle.h"

namespace soak {

inline std::vector<const velorin::TOperace*> OperaceZprav()
{
    std::vector<const velorin::TOperace*> z;
    for (const velorin::TOperace& o : velorin::TabulkaOperaci())
        if (o.Vystup == velorin::TVystupOperace::Zprava && o.Vstup == velorin::TVstupOperace::Velorin)
            z.push_back(&o);
    return z;
}

inline void Zprava(Soak& s)
{
    static const std::vector<const velorin::TOperace*> operace = OperaceZprav();
    if (operace.empty())
        return;
    const velorin::TOperace& o = *operace[size_t(s.Nahodne(0, int(operace.size()) - 1))];
    TMDIChild* okno = s.Aktivni();
    QAction* akce = s.f.AkceOperace(o.Id);
    s.log.Dopln(Q(std::string(o.Id)));
    if (!akce->isEnabled())
        return s.log.Dopln(QStringLiteral("disabled"));
    velorin::gui::PotvrdBunku(okno);
    const TVelorin S = okno->Obsah();
    s.PovolAritmetiku({&S});

    // The oracle: the same run, here and now.
    velorin::TVstupyOperace vstupy;
    vstupy.Matice.push_back(S);
    const velorin::TNastaveniVypoctu n = s.f.NastaveniVypoctu();
    std::optional<velorin::TZprava> cekana;
    try {
        velorin::OverPozadavky(o, vstupy);
        velorin::TPostup postup;
        velorin::TVysledekOperace v = velorin::ProvedeniPro(o, vstupy, false)(vstupy, n, {}, &postup, velorin::TZruseni{});
        cekana = std::move(v.Zprava);
    } catch (const velorin::Exception& e) {
        s.Povol(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        QStringList bunky;
        for (const velorin::TRadekVelorin& radek : S.Prvky)
            for (const TKomplexniZlomek& c : radek)
                bunky.append(Q(c.NaText()));
        return s.Problem(QStringLiteral("the run itself raised \"%1\" (%2) for %3 x %4: %5")
                             .arg(QString::fromUtf8(e.what()), QString::fromUtf8(typeid(e).name()))
                             .arg(S.PocetRadku)
                             .arg(S.PocetSloupcu)
                             .arg(bunky.join(QStringLiteral(" | "))));
    }
    std::optional<velorin::TOdhadVypoctu> odhad;
    if (o.Odhad)
        odhad = velorin::OdhadVypoctu(S, *o.Odhad, true, n);
    const bool ptaSe = odhad && velorin::StojiZaOtazku(*odhad);
    s.odp.yesNo = [&](const SoakAnswers::Question& q) {
        if (!ptaSe || q.text != velorin::gui::TextOdhadu(*odhad))
            s.Problem(QStringLiteral("unexpected question \"%1\"").arg(q.text));
        return false;
    };

    akce->trigger();
    if (!s.Chyby().isEmpty())
        return;  // allowed or not, Zkontroluj judges the box
    if (ptaSe)
        return s.log.Pocitej(QStringLiteral("long worked answers declined"));
    if (!cekana)
        return s.Problem(QStringLiteral("the window answered what the run directly refuses"));

    TOknoZpravy* v = nullptr;
    for (auto* z : s.f.Plocha()->findChildren<TOknoZpravy*>())
        if (z->Zdroj() == okno && z->Operace() == o.Id)
            v = z;
    if (!v || v->JeZastarale() || !v->Zprava())
        return s.Problem(QStringLiteral("no fresh window of the worked answer"));
    const std::string nadpis = v->Nadpis();
    if (v->Export(velorin::TFormatPostupu::Text) != velorin::ExportujZpravu(*cekana, nadpis, velorin::TFormatPostupu::Text))
        return s.Problem(QStringLiteral("the window shows another answer than the run gives"));
    s.log.Pocitej(QStringLiteral("worked answers checked"));

    size_t matic = 0;
    for (const velorin::TCastZpravy& c : v->Zprava()->Casti)
        matic += c.Druh == velorin::TCastZpravy::Velorin;
    if (matic > 0 && s.Sance(0.3)) {
        v->OtevriMatici(size_t(s.Nahodne(0, int(matic) - 1)));
        ++s.ocekavanoOken;
        s.log.Dopln(QStringLiteral("opened a matrix of it"));
    } else if (s.Sance(0.4)) {
        return s.NechVedle(v);
    }
    if (s.Sance(0.5))
        v->findChild<QPushButton*>(QStringLiteral("btnZavrit"))->click();
    else
        s.NechVedle(v);
}

} // namespace soak
