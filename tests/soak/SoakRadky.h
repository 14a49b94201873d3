#pragma once
// The user's own row operations: "Řádková úprava…" from the menu, a random step typed (now and then one
// the program must refuse), the matrix after it checked against the step done on a copy, the window's log
// replayed from the matrix it started with, now and then the verdict, and the dialog sometimes closed.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "algebra/ZpEliminace.h"
#include "algebra/ZpTeleso.h"
#include "dialogs/uRadkovaUprava.h"
#include "matrix/KontrolaTvaru.h"
#include "matrix/ZapisKroku.h"
#include "soak/SoakContext.h"

namespace soak {

inline QString NahodnyKrok(Soak& s, int32_t radku)
{
    // Rows just outside the matrix, and numbers that are zero or no numbers at all, are refused.
    const auto radek = [&] { return s.Sance(0.05) ? s.Nahodne(0, 1) * (radku + 1) : s.Nahodne(1, std::max(1, radku)); };
    static const char* const cisla[] = {"2", "-3/2", "1 1/2", "0,25", "i2", "1-i", "-1", "0", "x"};
    const std::string cislo = s.Jeden(cisla);
    const int32_t a = radek();
    const int32_t b = radek();
    switch (s.Nahodne(0, 4)) {
    case 0:
        return QStringLiteral("r%1 <-> r%2").arg(a).arg(b);
    case 1:
        return QStringLiteral("ř%1 := ř%1 * (%2)").arg(a).arg(Q(cislo));
    case 2:
        return QStringLiteral("r%1 := r%1 / (%2)").arg(a).arg(Q(cislo));
    case 3:
        return QStringLiteral("ř%1 := ř%1 - (%2) ř%3").arg(a).arg(Q(cislo)).arg(b);
    default: {
        const velorin::TKrok::TDruh druhy[] = {velorin::TKrok::Prohozeni, velorin::TKrok::Nasobeni,
                                              velorin::TKrok::Deleni, velorin::TKrok::Pricteni};
        return Q(velorin::ZapisKroku(s.Jeden(druhy), a, b, cislo));
    }
    }
}

inline void RadkovaUprava(Soak& s)
{
    TMDIChild* o = s.Aktivni();
    velorin::gui::TfrmRadkovaUprava& d = s.app.frmRadkovaUprava;
    s.f.Akce(TPrikaz::mnuRadkovaUprava)->trigger();
    if (!d.isVisible())
        return s.Problem(QStringLiteral("\"Řádková úprava…\" shows no dialog"));
    // Applying commits a typed text first; the oracle starts from the matrix as it is then.
    velorin::gui::PotvrdBunku(o);
    const TVelorin pred = o->Obsah();
    TVelorin ocekavana = pred;
    const size_t kroku = o->PostupUprav().size();
    const QString zapis = NahodnyKrok(s, ocekavana.PocetRadku);
    s.log.Dopln(zapis);
    s.PovolAritmetiku({&ocekavana});
    bool provedeno = false;
    try {
        velorin::TKrok krok = velorin::CtiKrok(zapis.toStdString(), ocekavana.PocetRadku);
        // Over Z_p the number typed is taken into the field, or the step refused.
        if (pred.Modul != 0 && krok.Druh != velorin::TKrok::Prohozeni)
            krok.K = velorin::ZpZBunky(krok.K, pred.Modul);
        velorin::OverKrok(krok, ocekavana.PocetRadku);  // a number the field takes to 0 is refused there
        velorin::PouzijKrok(ocekavana, krok);
        provedeno = true;
    } catch (const std::exception& e) {
        s.Povol(Soak::TextChyby(e));
    }

    d.edtUprava->setText(zapis);
    d.btnPouzit->click();
    // A refused step (or one the arithmetic failed) changes nothing.
    provedeno = provedeno && s.Chyby().isEmpty();
    if (const QString r = RozdilPresne(provedeno ? ocekavana : pred, o->Obsah()); !r.isEmpty())
        s.Problem(QStringLiteral("after \"%1\": %2").arg(zapis, r));
    if (o->PostupUprav().size() != (provedeno ? kroku + 1 : kroku))
        s.Problem(QStringLiteral("the log has %1 steps, had %2").arg(o->PostupUprav().size()).arg(kroku));
    // Whatever happened in between, the log leads from the matrix it kept to the matrix now: value for
    // value, as the replay works on a copy, which gives an imaginary part the kind of its real part.
    const TVelorin prehrano = velorin::Prehraj(o->PredUpravami(), o->PostupUprav(), o->PostupUprav().size());
    if (!RozdilTvaru(prehrano).isEmpty() || prehrano.PocetRadku != o->Obsah().PocetRadku
        || prehrano.PocetSloupcu != o->Obsah().PocetSloupcu)
        return s.Problem(QStringLiteral("the log of row operations replays to another shape"));
    for (int32_t r = 0; r < prehrano.PocetRadku; ++r)
        for (int32_t c = 0; c < prehrano.PocetSloupcu; ++c)
            if (!StejnaHodnota(prehrano.Prvky[size_t(r)][size_t(c)], o->Obsah().Prvky[size_t(r)][size_t(c)]))
                s.Problem(QStringLiteral("the log of row operations replays to another value in (%1, %2)").arg(r).arg(c));
    s.log.Pocitej(QStringLiteral("row operations"));

    if (s.Sance(0.3)) {
        d.btnZkontrolovat->click();
        // Over Z_p the reduced form to compare with is the field's.
        const uint32_t p = o->Obsah().Modul;
        const auto redukceZp = [p](const TVelorin& A) { return velorin::ZpRedukovanyTvar(A, p); };
        const velorin::TKontrolaTvaru k = velorin::ZkontrolujTvar(
            o->Obsah(), o->PredUpravami(), s.f.NastaveniVypoctu(),
            p ? std::function<TVelorin(const TVelorin&)>(redukceZp) : nullptr);
        const QString verdikt = Q(velorin::PopisKontroly(k));
        if (d.lblVysledek->text() != verdikt)
            s.Problem(QStringLiteral("verdict \"%1\", expected \"%2\"").arg(d.lblVysledek->text(), verdikt));
    }
    // The steps so far in a working beside the matrix, left open.
    if (s.Sance(0.2)) {
        const QList<TOknoPostupu*> pred = s.f.Plocha()->findChildren<TOknoPostupu*>();
        d.btnPostup->click();
        TOknoPostupu* okno = nullptr;
        for (TOknoPostupu* p : s.f.Plocha()->findChildren<TOknoPostupu*>())
            if (!pred.contains(p))
                okno = p;
        if (!okno || okno->Vysledek() != o || okno->Data().Postup.size() != o->PostupUprav().size())
            s.Problem(QStringLiteral("\"Postup\" shows no working of the window's %1 steps").arg(o->PostupUprav().size()));
        else
            s.NechVedle(okno);
    }
    // Closed, or left open; either way the user goes back to the matrices, and the frame is the active
    // window again (without a window manager nothing hands the activation back by itself).
    if (s.Sance(0.3))
        d.btnZavrit->click();
    s.f.activateWindow();
    if (!QTest::qWaitForWindowActive(&s.f))
        s.Problem(QStringLiteral("the main window does not become active again"));
}

} // namespace soak
