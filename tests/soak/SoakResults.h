#pragma once
// Shared by the soak commands that make new windows: the names typed for them and the check of the window
// that comes out.
#include "soak/SoakContext.h"

namespace soak {

// Names typed for results and renames: the code page's letters, blanks, Qt's caption placeholder, an
// ampersand, a separator of the text file, and letters the code page does not have.
inline const QStringList kNazvy = {
    "V", "W", "X1", "Výsledek", "Řešení č. 2", "A", "", "   ", "a;b", "[*]", "&Ž", "€ 5", "名前",
    "ĚŠČŘŽÝÁÍÉ ěščřžýáíéůú", "Dlouhý název velorin s mezerami 0123456789 abcdefghijklmnopqrstuvwxyz",
};

namespace detail {

// The result window of an operation: named as typed, captioned with the name, active.
inline TMDIChild* OverVysledek(Soak& s, const QList<TMDIChild*>& pred, const QString& nazev)
{
    ++s.ocekavanoOken;
    TMDIChild* o = Soak::Nove(pred, s.Okna());
    if (!o) {
        s.Problem(QStringLiteral("no result window opened"));
        return nullptr;
    }
    if (o != s.Aktivni())
        s.Problem(QStringLiteral("the result window is not the active one"));
    if (Q(o->Obsah().Nazev) != nazev || o->Soubor != QString())
        s.Problem(QStringLiteral("result named \"%1\", expected \"%2\"").arg(Q(o->Obsah().Nazev), nazev));
    return o;
}

} // namespace detail

} // namespace soak
