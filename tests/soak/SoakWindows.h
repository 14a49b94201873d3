/*
 * Random choices drive the program's own menu actions, buttons and boxes, and most commands then
 * compare the window's state with an expectation worked out apart from it. The shared Soak context
 * carries this: its random source picks the case, f supplies the actions, odp holds the answers to
 * boxes, and log and Problem take the outcome. Whatever a box will ask has to be planned in odp
 * before the action is triggered, because the box is answered during the trigger. State needed for
 * comparison, such as an old name or check mark, is likewise read before the trigger.
 */
#pragma once
// Soak commands of the windows and the settings: rename, activating and closing windows, the settings, the
// window arrangement, the rank and determinant panel and the about box.
#include <optional>

#include <QClipboard>
#include <QGuiApplication>

#include "algebra/ZpEliminace.h"
#include "soak/SoakContext.h"
#include "soak/SoakResults.h"
#include "gui/PrvkyOkna.h"
#include "window/DlouheTexty.h"

namespace soak {

inline void Prejmenovat(Soak& s)
{
    TMDIChild* o = s.Aktivni();
    QAction* akce = s.Sance(0.5) ? s.f.Akce(TPrikaz::mnuNazev) : s.f.Akce(TPrikaz::mnuNazev);
    // Without a window the action is still triggered, with no answer planned and nothing compared
    // afterwards.
    if (!o)
        return akce->trigger();
    const QString stary = Q(o->Obsah().Nazev);
    // nullopt stands for Cancel, as in the other input scripts.
    const std::optional<QString> novy = s.Sance(0.2) ? std::nullopt : std::optional<QString>(s.Jeden(kNazvy));
    InputScript skript;
    // The box must come with this title, a prompt ending in the old name, and the old name already
    // filled in; novy is what the script answers.
    skript.Add({QStringLiteral("Změnit název"), QStringLiteral("Nový název velorin ") + stary, stary, novy});
    s.odp.input = skript.Handler(s.problemy);
    s.log.Dopln(QStringLiteral("\"%1\" -> %2").arg(stary, novy ? u'"' + *novy + u'"' : QStringLiteral("Cancel")));
    akce->trigger();
    if (!skript.Empty())
        s.Problem(QStringLiteral("rename asked nothing"));
    // After Cancel value_or falls back to the old name, so a matrix "A" must still be "A".
    if (Q(o->Obsah().Nazev) != novy.value_or(stary))
        s.Problem(QStringLiteral("renamed to \"%1\"").arg(Q(o->Obsah().Nazev)));
}

inline void Aktivovat(Soak& s)
{
    const QList<TMDIChild*> okna = s.Okna();
    if (okna.isEmpty())
        return;
    TMDIChild* o = s.Jeden(okna);
    // Read before the switch, since afterwards o is the active window and the comparison would
    // tell nothing.
    const bool jine = o != s.Aktivni();
    if (s.Sance(0.3)) {
        // Through the window list of "Okna": one item per matrix window (the windows beside them have
        // none) in the order they were opened, the active one checked.
        emit s.f.Akce(TPrikaz::mnuOkna)->menu()->aboutToShow();
        QList<QMdiSubWindow*> poradi = s.f.Plocha()->subWindowList(QMdiArea::CreationOrder);
        poradi.removeIf([](const QMdiSubWindow* p) { return JeVedle(p); });
        const QList<QAction*> akce = s.f.Akce(TPrikaz::mnuOkna)->menu()->actions();
        // The window items are the tail of the menu, after its fixed commands: with 12 actions and
        // 3 windows the first one is at index 9.
        const qsizetype prvni = akce.size() - poradi.size();
        for (qsizetype i = 0; i < poradi.size(); ++i) {
            // value() gives a null pointer for an index out of range, even a negative one, so a
            // menu with too few items is reported below.
            const QAction* a = akce.value(prvni + i);
            const auto* okno = qobject_cast<TMDIChild*>(poradi[i]->widget());
            QString titulek = okno ? okno->Titulek() : QString();
            // A single & in a menu text marks the shortcut letter, so a caption "A&B" has to stand
            // in the item as "A&&B".
            titulek.replace(u'&', QStringLiteral("&&"));
            if (!a || !a->text().endsWith(titulek) || a->isChecked() != (okno == s.Aktivni()))
                return s.Problem(QStringLiteral("the window list item %1 reads \"%2\"").arg(i).arg(a ? a->text() : QString()));
        }
        s.log.Dopln(QStringLiteral("\"%1\" from the window list").arg(o->Titulek()));
        akce[prvni + poradi.indexOf(o->Ram())]->trigger();
    } else {
        s.log.Dopln(QStringLiteral("\"%1\"").arg(o->Titulek()));
        s.f.Plocha()->setActiveSubWindow(o->Ram());
    }
    if (s.Aktivni() != o)
        return s.Problem(QStringLiteral("the window did not become the active one"));
    // Each activation recomputes the system rule from the shape.
    const bool soustava = o->Obsah().PocetSloupcu == o->Obsah().PocetRadku + 1;
    // A 3 x 4 matrix must enable the fill, a 3 x 3 one disable it. A window that was already
    // active got no new activation, so its state is not judged.
    if (jine && s.f.Akce(TPrikaz::mnuNahodneSoustava)->isEnabled() != soustava)
        s.Problem(QStringLiteral("the system fill is %1 for a %2 x %3 matrix")
                      .arg(soustava ? "disabled" : "enabled")
                      .arg(o->Obsah().PocetRadku)
                      .arg(o->Obsah().PocetSloupcu));
}

inline void Nastaveni(Soak& s)
{
    TMainForm& f = s.f;
    // Each kind of setting has two of the eight numbers; 6 and 7 go on to the custom letter below
    // the switch.
    switch (s.Nahodne(0, 7)) {
    case 0:
    case 1: {
        QAction* zvolena = s.Sance(0.5) ? f.Akce(TPrikaz::mnuGaussJednicky) : f.Akce(TPrikaz::mnuGaussCela);
        QAction* druha = zvolena == f.Akce(TPrikaz::mnuGaussJednicky) ? f.Akce(TPrikaz::mnuGaussCela) : f.Akce(TPrikaz::mnuGaussJednicky);
        const bool bylo = zvolena->isChecked(), druheBylo = druha->isChecked();
        zvolena->trigger();
        s.log.Dopln(QStringLiteral("%1 %2").arg(zvolena->text()).arg(zvolena->isChecked() ? "on" : "off"));
        // Turning one option on turns the other off, and turning it off leaves both off. With the
        // chosen one off and the other on, druheBylo && bylo is false, so the other must end
        // unchecked.
        if (zvolena->isChecked() == bylo || druha->isChecked() != (druheBylo && bylo))
            s.Problem(QStringLiteral("the triangular options did not toggle as expected"));
        return;
    }
    case 2:
    case 3: {
        QAction* a = f.Akce(s.Jeden(QList<TPrikaz>{TPrikaz::mnuZpravaNepresne, TPrikaz::mnuOddelitCelouCast,
                                                    TPrikaz::mnuPresneBezOmezeni}));
        const bool bylo = a->isChecked();
        a->trigger();
        s.log.Dopln(QStringLiteral("%1 %2").arg(a->text()).arg(a->isChecked() ? "on" : "off"));
        if (a->isChecked() == bylo)
            s.Problem(QStringLiteral("the setting did not toggle"));
        return;
    }
    case 4:
    case 5: {
        QAction* a = s.Sance(0.5) ? f.Akce(TPrikaz::mnuImgI) : f.Akce(TPrikaz::mnuImgJ);
        a->trigger();
        s.log.Dopln(QStringLiteral("symbol %1").arg(QChar(velorin::ImaginarniZnak)));
        // Unlike the toggles above, choosing the symbol already in use must leave it checked.
        if (!a->isChecked() || velorin::ImaginarniZnak != (a == f.Akce(TPrikaz::mnuImgI) ? 'i' : 'j'))
            s.Problem(QStringLiteral("the symbol did not change"));
        return;
    }
    default:
        break;
    }
    // A custom letter: answers that are refused come back, then a letter or Cancel.
    const char predtim = velorin::ImaginarniZnak;
    const char vlastni = f.VlastniZnak();
    InputScript skript;
    QString text;
    std::optional<QString> odpoved;
    // The whole conversation is planned before the first box opens: each round adds one box, and
    // the loop ends with Cancel or a single letter from a to z.
    for (;;) {
        // An empty field is filled with the custom letter in use, if there is one.
        if (text.isEmpty() && vlastni != 0)
            text = QChar(vlastni);
        const int volba = s.Nahodne(0, 9);
        odpoved = volba == 0 ? std::nullopt
                : volba <= 2 ? std::optional<QString>(s.Jeden(QStringList{"Q", "7", "č", "-", " ", "ab", "", "xyz"}))
                             : std::optional<QString>(QChar(char('a' + s.Nahodne(0, 25))));
        skript.Add({QStringLiteral("Vlastní imaginární znak"), QStringLiteral("Zadejte imaginární znak:"), text, odpoved});
        if (!odpoved)
            break;
        text = *odpoved;
        // A refused single character is not offered again: after "7" the next box starts empty or
        // with the custom letter, while after "ab" it starts with "ab".
        if (text.size() == 1 && !(text[0] >= u'a' && text[0] <= u'z'))
            text.clear();
        if (text.size() == 1)
            break;
    }
    s.odp.input = skript.Handler(s.problemy);
    const bool bylaVlastni = f.Akce(TPrikaz::mnuImgVlastni)->isChecked();
    f.Akce(TPrikaz::mnuImgVlastni)->trigger();
    s.log.Dopln(QStringLiteral("custom symbol %1").arg(odpoved ? *odpoved : QStringLiteral("Cancel")));
    if (!skript.Empty())
        s.Problem(QStringLiteral("fewer symbol boxes than expected"));
    if (!odpoved) {
        // Triggering a checkable action can change its mark by itself, so Cancel has to leave the
        // mark as well as the symbol as they were, even after refused answers.
        if (velorin::ImaginarniZnak != predtim || f.Akce(TPrikaz::mnuImgVlastni)->isChecked() != bylaVlastni)
            s.Problem(QStringLiteral("Cancel changed the symbol"));
        return;
    }
    // The loop ended without Cancel, so the answer has exactly one character and at(0) is valid.
    const QChar znak = odpoved->at(0);
    if (velorin::ImaginarniZnak != znak.toLatin1() || f.VlastniZnak() != znak.toLatin1() || !f.Akce(TPrikaz::mnuImgVlastni)->isChecked()
        || f.Akce(TPrikaz::mnuImgVlastni)->text() != QStringLiteral("Vlastní ( %1 )...").arg(znak))
        s.Problem(QStringLiteral("the custom symbol %1 was not taken").arg(znak));
}

inline void Usporadat(Soak& s)
{
    TMainForm& f = s.f;
    QAction* a = s.Jeden(std::vector<QAction*>{f.Akce(TPrikaz::mnuKaskadne), f.Akce(TPrikaz::mnuDlazdiceH), f.Akce(TPrikaz::mnuDlazdiceV), f.Akce(TPrikaz::mnuMinimalizovatVse),
                                               f.Akce(TPrikaz::tobKaskadne), f.Akce(TPrikaz::tobDlazdiceH), f.Akce(TPrikaz::tobDlazdiceV), f.Akce(TPrikaz::mnuPrizpusobitSloupce)});
    s.log.Dopln(a->objectName());
    a->trigger();
}

inline void Panel(Soak& s)
{
    TMDIChild* o = s.Aktivni();
    if (!o)
        return s.log.Dopln(QStringLiteral("no active window"));
    // 0 and 1 switch the automatic recalculation, 2 and 3 hide the panel, 4 and 5 recalculate if
    // the button is enabled; the rest, and 4 and 5 with a disabled button, ask for the panel.
    const int volba = s.Nahodne(0, 9);
    if (volba < 2) {
        Prvky(o).chkPrepocitavat->click();
        return s.log.Dopln(QStringLiteral("recalculate automatically %1").arg(Prvky(o).chkPrepocitavat->isChecked()));
    }
    // A user narrows the window again before it grows beyond any screen.
    if (volba < 4 || o->Ram()->width() > 1500) {
        s.log.Dopln(QStringLiteral("Skrýt"));
        // isHidden() tells the panel's own state; isVisible() would also be false whenever a
        // window around it is not shown.
        if (!Prvky(o).pnlParametry->isHidden())
            Prvky(o).btnSkryt->click();
        if (!Prvky(o).pnlParametry->isHidden())
            s.Problem(QStringLiteral("the panel stayed shown"));
        return;
    }
    if (volba < 6 && Prvky(o).btnPrepocitat->isEnabled()) {
        s.log.Dopln(QStringLiteral("Přepočítat"));
        Prvky(o).btnPrepocitat->click();
    } else {
        s.log.Dopln(QStringLiteral("Hodnost a Determinant"));
        (s.Sance(0.5) ? s.f.Akce(TPrikaz::mnuZobrazitParametry) : s.f.Akce(TPrikaz::tobZobrazitParametry))->trigger();
        if (Prvky(o).pnlParametry->isHidden())
            s.Problem(QStringLiteral("the panel is not shown"));
    }
    // The expected values come from the cells as they are after the click: by elimination in the
    // field when Modul is a prime, otherwise over ℚ(i) with the current calculation settings.
    TKomplexniZlomek D = TKomplexniZlomek::CreateInt(0);
    int32_t h = 0;
    if (o->Obsah().Modul != 0)
        velorin::ZpDeterminantAHodnost(o->Obsah(), o->Obsah().Modul, D, h);
    else
        velorin::DeterminantAHodnost(o->Obsah(), D, h, nullptr, s.f.NastaveniVypoctu());
    // A long value is said by its digits in the field; the field's "Kopírovat" gives it whole.
    const std::string text = D.NaText();
    if (Prvky(o).edtHodnost->text() != QString::number(h) || Prvky(o).edtDeterminant->text() != velorin::gui::CeleNeboShrnuti(text))
        s.Problem(QStringLiteral("the panel shows rank %1 and determinant %2, expected %3 and %4")
                      .arg(Prvky(o).edtHodnost->text(), Prvky(o).edtDeterminant->text())
                      .arg(h)
                      .arg(velorin::gui::CeleNeboShrnuti(text)));
    // Only a text over the display limit is tried here, and the comparison is with the full text,
    // not the summary in the field. The clipboard's earlier content is lost.
    if (text.size() > velorin::gui::kNejdelsiZobrazeny) {
        PrvekOkna<QAction>(o, "mnuKopirovatDeterminant")->trigger();
        if (QGuiApplication::clipboard()->text() != Q(text))
            s.Problem(QStringLiteral("the panel's Kopírovat did not give the whole determinant"));
        s.log.Pocitej(QStringLiteral("long determinants copied from the panel"));
    }
}

inline void OAplikaci(Soak& s)
{
    // Set before the trigger, because the box is answered while the action runs; accept() closes
    // it even when its title is wrong.
    s.odp.dialog = [&](QDialog& d) {
        if (d.windowTitle() != QStringLiteral("O aplikaci"))
            s.Problem(QStringLiteral("the about box came as \"%1\"").arg(d.windowTitle()));
        d.accept();
    };
    s.f.Akce(TPrikaz::mnuOAplikaci)->trigger();
    // Exactly one dialog must have come, so a second box is reported as well as none.
    if (s.odp.Count(Kind::Dialog) != 1)
        s.Problem(QStringLiteral("the about box was not shown"));
}

} // namespace soak
