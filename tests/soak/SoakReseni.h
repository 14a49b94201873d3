#pragma once
// The solution set and the null space: the command from the menu (or the grid's pop-up, the same action),
// the answer in its window checked by arithmetic, sometimes opened as matrix windows, then the window closed
// again by its button or by "Zavřít".
#include <QPushButton>

#include "matrix/OdhadVypoctu.h"
#include "matrix/PopisReseni.h"
#include "shell/OtazkaOdhadu.h"
#include "soak/SoakZp.h"
#include "window/OknoReseni.h"

namespace soak {

inline void Reseni(Soak& s)
{
    TMDIChild* o = s.Aktivni();
    QAction* reseni = s.f.Akce(TPrikaz::mnuReseniSoustavy);
    const bool jeSoustava = velorin::JeSoustavou(o->Obsah());
    if (reseni->isEnabled() != jeSoustava)
        s.Problem(QStringLiteral("\"Řešení soustavy\" %1 for a %2 x %3 matrix")
                      .arg(reseni->isEnabled() ? "enabled" : "disabled")
                      .arg(o->Obsah().PocetRadku)
                      .arg(o->Obsah().PocetSloupcu));
    const bool jadro = !jeSoustava || s.Sance(0.4);
    s.log.Dopln(jadro ? QStringLiteral("null space") : QStringLiteral("solution set"));
    // The command commits a typed text first; the soak's oracle reads the matrix as it is then.
    velorin::gui::PotvrdBunku(o);
    const TVelorin S = o->Obsah();
    s.PovolAritmetiku({&S});
    // A run estimated long (values grown large make even a small system one) is asked about first, with its
    // estimate: declined, nothing runs.
    const velorin::TOdhadVypoctu odhad = velorin::OdhadVypoctu(jadro ? velorin::MaticeJadra(S) : S,
                                                               velorin::TDruhVypoctu::Reseni, false, s.f.NastaveniVypoctu());
    const bool ptaSe = velorin::StojiZaOtazku(odhad);
    s.odp.yesNo = [&](const SoakAnswers::Question& q) {
        if (!ptaSe || q.text != velorin::gui::TextOdhadu(odhad))
            s.Problem(QStringLiteral("unexpected question \"%1\"").arg(q.text));
        s.log.Dopln(QStringLiteral("estimate declined: ") + q.text);
        return false;
    };

    (jadro ? s.f.Akce(TPrikaz::mnuJadro) : reseni)->trigger();
    if (!s.Chyby().isEmpty())
        return;  // allowed or not, Zkontroluj judges the box
    if (s.odp.Count(Kind::YesNo) != (ptaSe ? 1 : 0))
        return s.Problem(QStringLiteral("the estimate was asked about %1 times").arg(s.odp.Count(Kind::YesNo)));
    if (ptaSe) {
        s.log.Pocitej(QStringLiteral("long solution sets declined"));
        if (s.odp.Count(Kind::Warning) != 0)
            s.Problem(QStringLiteral("a warning after a declined run"));
        return;
    }

    velorin::gui::TOknoReseni* v = nullptr;
    for (auto* r : s.f.Plocha()->findChildren<velorin::gui::TOknoReseni*>())
        if (r->Zdroj() == o && r->JeJadro() == jadro)
            v = r;
    if (!v || v->JeZastarale())
        return s.Problem(QStringLiteral("no fresh result window"));

    // By arithmetic alone: A x₀ = b and A v = 0 where the values are exact.
    const int32_t n = S.PocetSloupcu - (jadro ? 0 : 1);
    const std::vector<const TVelorin*> vysledky = v->Vysledky();
    bool nepresna = false;
    const uint32_t pole = S.Modul;
    if (pole != 0) {
        // Over Z_p the field's own functions on the same cells: A x₀ = b and A v = 0 there.
        TVelorin A = velorin::MaticeJadra(S);
        A.Modul = pole;
        if (jadro) {
            const TVelorin B = velorin::ZpJadro(A, pole);
            if (vysledky.size() != (B.PocetSloupcu > 0 ? 1u : 0u) || (!vysledky.empty() && RozdilPresne(B, *vysledky.front()) != QString()))
                s.Problem(QStringLiteral("the window's basis differs from the null space in %1").arg(NazevPole(pole)));
            if (B.PocetSloupcu > 0 && A.PocetRadku > 0 && !detail::NulovaZp(velorin::ZpVynasob(A, B, pole)))
                s.Problem(QStringLiteral("a basis vector of the null space is not in it in %1").arg(NazevPole(pole)));
            s.log.Pocitej(QStringLiteral("null spaces over Z_p checked"));
        } else if (n > 0 && S.PocetRadku > 0) {
            const velorin::TReseni r = velorin::ZpResitSoustavu(S, pole);
            A = S.Vyrizni(0, 0, n, S.PocetRadku);
            A.Modul = pole;
            if ((r.Druh == velorin::TDruhReseni::Zadne) != vysledky.empty())
                s.Problem(QStringLiteral("the window offers %1 matrices for \"%2\"").arg(vysledky.size()).arg(Q(v->Popis().Druh)));
            for (const TVelorin* x : vysledky) {
                TVelorin Ax = velorin::ZpVynasob(A, *x, pole);
                if (x == vysledky.front() && r.Partikularni.PocetRadku > 0) {
                    TVelorin b = S.Vyrizni(n, 0, 1, S.PocetRadku);
                    b.Modul = pole;
                    Ax = velorin::ZpOdecti(Ax, b, pole);
                }
                if (!detail::NulovaZp(Ax))
                    s.Problem(QStringLiteral("the answer's matrix does not solve the system in %1").arg(NazevPole(pole)));
            }
            s.log.Pocitej(QStringLiteral("solution sets over Z_p checked"));
        }
    } else if (!jadro && n > 0 && S.PocetRadku > 0) {
        const TVelorin A = S.Vyrizni(0, 0, n, S.PocetRadku);
        const TVelorin b = S.Vyrizni(n, 0, 1, S.PocetRadku);
        const velorin::TReseni r = velorin::ResitSoustavu(S, {}, nullptr, s.f.NastaveniVypoctu());
        nepresna = r.Nepresna;
        if ((r.Druh == velorin::TDruhReseni::Zadne) != vysledky.empty())
            s.Problem(QStringLiteral("the window offers %1 matrices for \"%2\"").arg(vysledky.size()).arg(Q(v->Popis().Druh)));
        for (const TVelorin* x : vysledky) {
            const TVelorin Ax = velorin::Vynasob(A, *x);
            // x₀ comes first when there is one.
            const bool partikularni = x == vysledky.front() && r.Partikularni.PocetRadku > 0;
            if (Presna(S) && Presna(*x) && Presna(Ax))
                for (int32_t i = 0; i < Ax.PocetRadku; ++i)
                    for (int32_t j = 0; j < Ax.PocetSloupcu; ++j)
                        if (!StejnaHodnota(Ax.Prvky[size_t(i)][size_t(j)],
                                           partikularni ? b.Prvky[size_t(i)][0] : velorin::TKomplexniZlomek::CreateInt(0)))
                            s.Problem(QStringLiteral("row %1 of the answer's column %2 is not solved").arg(i).arg(j));
        }
        s.log.Pocitej(QStringLiteral("solution sets checked"));
    } else if (jadro) {
        // A system's null space is that of its coefficients.
        const TVelorin A = velorin::MaticeJadra(S);
        const TVelorin B = velorin::Jadro(A, {}, nullptr, s.f.NastaveniVypoctu());
        nepresna = B.Nepresna;
        if (vysledky.size() != (B.PocetSloupcu > 0 ? 1u : 0u) || (!vysledky.empty() && RozdilPresne(B, *vysledky.front()) != QString()))
            s.Problem(QStringLiteral("the window's basis differs from the null space"));
        if (B.PocetSloupcu > 0 && A.PocetRadku > 0 && Presna(A) && Presna(B)) {
            const TVelorin AB = velorin::Vynasob(A, B);
            if (Presna(AB))
                for (const velorin::TRadekVelorin& radek : AB.Prvky)
                    for (const velorin::TKomplexniZlomek& c : radek)
                        if (!c.JeNula())
                            s.Problem(QStringLiteral("a basis vector of the null space is not in it"));
        }
        s.log.Pocitej(QStringLiteral("null spaces checked"));
    }
    const QStringList varovani = nepresna && s.f.ZpravaNepresne()
        ? QStringList{QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný.")}
        : QStringList{};
    if (s.odp.Messages(Kind::Warning) != varovani)
        s.Problem(QStringLiteral("warnings [%1], expected [%2]").arg(s.odp.Messages(Kind::Warning).join(" | "), varovani.join(" | ")));

    auto* otevrit = v->findChild<QPushButton*>(QStringLiteral("btnOtevrit"));
    if (otevrit->isEnabled() != !vysledky.empty())
        s.Problem(QStringLiteral("\"Otevřít jako velorin\" enabled with %1 matrices to open").arg(vysledky.size()));
    const bool otevreno = otevrit->isEnabled() && s.Sance(0.3);
    if (otevreno) {
        otevrit->click();
        s.ocekavanoOken += int(vysledky.size());
        s.log.Dopln(QStringLiteral("opened %1 matrices").arg(vysledky.size()));
    }
    // Left open beside its matrix now and then, for the commands that follow.
    if (!otevreno && s.Sance(0.4))
        return s.NechVedle(v);
    // "Zavřít" of the frame closes the result window while it is in front.
    if (!otevreno && s.Sance(0.5))
        s.f.Akce(TPrikaz::mnuZavrit)->trigger();
    else
        v->findChild<QPushButton*>(QStringLiteral("btnZavrit"))->click();
}

} // namespace soak
