#pragma once
// Undo and redo in the soak: a few steps of the active window undone (by the menu, the tool button or the
// keys) and often redone, each checked against the matrices the window went through; an open editor's
// typing undone instead; and at the end every window undone to the matrix it was opened with and redone
// to where it was.
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

#include "soak/SoakContext.h"

namespace soak {

namespace detail {

// The matrix fields besides the cells; empty when equal.
inline QString RozdilPriznaku(const TVelorin& a, const TVelorin& b)
{
    if (a.Nazev != b.Nazev || a.JeSoustava != b.JeSoustava || a.ZmenaZnamenka != b.ZmenaZnamenka
        || a.Nepresna != b.Nepresna)
        return QStringLiteral("name \"%1\" system %2 sign %3 inexact %4, expected \"%5\" %6 %7 %8")
            .arg(Q(b.Nazev))
            .arg(b.JeSoustava)
            .arg(b.ZmenaZnamenka)
            .arg(b.Nepresna)
            .arg(Q(a.Nazev))
            .arg(a.JeSoustava)
            .arg(a.ZmenaZnamenka)
            .arg(a.Nepresna);
    return {};
}

inline QString RozdilCele(const TVelorin& ocekavana, const TVelorin& skutecna)
{
    const QString t = RozdilPriznaku(ocekavana, skutecna);
    return t.isEmpty() ? RozdilPresne(ocekavana, skutecna) : t;
}

// Undo (or redo) as a user asks for it: the menu item, the tool button or a key.
inline void Spust(Soak& s, TMDIChild* o, bool zpet)
{
    switch (s.Nahodne(0, 2)) {
    case 0:
        s.f.Akce(zpet ? TPrikaz::mnuZpet : TPrikaz::mnuZnovu)->trigger();
        break;
    case 1:
        s.f.findChild<QToolButton*>(zpet ? QStringLiteral("tobZpet") : QStringLiteral("tobZnovu"))->click();
        break;
    default: {
        QWidget* kam = QApplication::focusWidget() ? QApplication::focusWidget() : Mrizka(o);
        if (zpet)
            QTest::keyClick(kam, Qt::Key_Z, Qt::ControlModifier);
        else if (s.Sance(0.5))
            QTest::keyClick(kam, Qt::Key_Y, Qt::ControlModifier);
        else
            QTest::keyClick(kam, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    }
}

// A text typed into the current cell waits for its commit.
inline bool Rozepsana(TMDIChild* o)
{
    const velorin::gui::TModelBunek* m = Soak::Model(o);
    return o->AktRadek < m->rowCount() && o->AktSloupec < m->columnCount() && m->Upraveno({o->AktRadek, o->AktSloupec});
}

} // namespace detail

inline void ZpetAZnovu(Soak& s)
{
    TMDIChild* o = s.Aktivni();
    const TVelorin pred = o->Obsah();
    auto* editor = qobject_cast<QLineEdit*>(Mrizka(o)->OtevrenyEditor());
    if (editor && QApplication::focusWidget() == editor) {
        if (s.Sance(0.4)) {
            // The editor's typing goes back; the matrix and its steps stay.
            const QString text = o->TextZpet();
            detail::Spust(s, o, s.Sance(0.7));
            s.log.Dopln(QStringLiteral("in the editor: \"%1\"").arg(editor->text()));
            if (QString d = detail::RozdilCele(pred, o->Obsah()); !d.isEmpty())
                s.Problem(QStringLiteral("undo in the cell editor changed the matrix: ") + d);
            if (o->TextZpet() != text)
                s.Problem(QStringLiteral("undo in the cell editor changed the window's steps"));
            return;
        }
        // Escape closes the editor; its text stays in the grid, not yet committed.
        QTest::keyClick(editor, Qt::Key_Escape);
        s.Usadit();
    }
    if (detail::Rozepsana(o)) {
        if (s.Sance(0.5)) {
            // Undone before it was committed: the matrix stays as it was, the cell shows its value.
            detail::Spust(s, o, true);
            s.log.Dopln(QStringLiteral("a pending text undone"));
            if (QString d = detail::RozdilCele(pred, o->Obsah()); !d.isEmpty())
                s.Problem(QStringLiteral("undoing a pending text changed the matrix: ") + d);
            if (detail::Rozepsana(o))
                s.Problem(QStringLiteral("the text stayed pending after its undo"));
            return;
        }
        velorin::gui::PotvrdBunku(o);
    }

    std::vector<TVelorin> stavy{o->Obsah()};
    for (int i = s.Nahodne(1, 4); i > 0; --i) {
        const bool muze = o->MuzeZpet();
        const QString text = o->TextZpet();
        if (!qobject_cast<QLineEdit*>(QApplication::focusWidget()) && muze != s.f.Akce(TPrikaz::mnuZpet)->isEnabled())
            s.Problem(QStringLiteral("\"Zpět\" %1 while the window %2 undo").arg(muze ? "disabled" : "enabled", muze ? "can" : "cannot"));
        detail::Spust(s, o, true);
        if (!muze) {
            if (QString d = detail::RozdilCele(stavy.back(), o->Obsah()); !d.isEmpty())
                s.Problem(QStringLiteral("undo with nothing to undo changed the matrix: ") + d);
            break;
        }
        s.log.Dopln(QStringLiteral("undone \"%1\"").arg(text));
        if (o->TextZnovu() != text)
            s.Problem(QStringLiteral("after undoing \"%1\" redo offers \"%2\"").arg(text, o->TextZnovu()));
        stavy.push_back(o->Obsah());
    }
    if (stavy.size() == 1 || s.Sance(0.3))
        return;
    for (size_t j = stavy.size() - 1; j > 0; --j) {
        detail::Spust(s, o, false);
        if (QString d = detail::RozdilCele(stavy[j - 1], o->Obsah()); !d.isEmpty())
            return s.Problem(QStringLiteral("redo %1 of %2: %3").arg(stavy.size() - j).arg(stavy.size() - 1).arg(d));
    }
    s.log.Dopln(QStringLiteral("redone"));
}

// Every window undone to the matrix it was opened with, then redone to where it was; the grid shows each.
inline void ZpetVse(Soak& s)
{
    for (TMDIChild* o : s.Okna()) {
        const TVelorin* puvodni = s.Otevreno(o);
        if (!puvodni)
            continue;
        const QString jmeno = QStringLiteral("window \"%1\"").arg(o->Titulek());
        velorin::gui::PotvrdBunku(o);
        const TVelorin ted = o->Obsah();
        size_t kroku = 0;
        for (; o->MuzeZpet() && kroku <= o->Kroky().Pocet(); ++kroku)
            o->Zpet();
        if (QString d = detail::RozdilCele(*puvodni, o->Obsah()); !d.isEmpty())
            s.Problem(jmeno + QStringLiteral(" undone to the start: ") + d);
        s.ZkontrolujOkno(o);
        for (size_t i = 0; i < kroku; ++i)
            o->Znovu();
        if (QString d = detail::RozdilCele(ted, o->Obsah()); !d.isEmpty())
            s.Problem(jmeno + QStringLiteral(" redone to the end: ") + d);
        s.ZkontrolujOkno(o);
        s.log.Pocitej(QStringLiteral("windows undone to the start and redone"));
    }
}

} // namespace soak
