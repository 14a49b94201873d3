#pragma once
// Expected cells of a sheet read back (position, value or text, borders, font) and the first difference
// between them and the sheet: shared by the layout tests of the core and the export dialog's tests.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "export/SylkCteni.h"

namespace velorin::test {

const std::string kPismo = "P;ECourier New CE;M200;L9";
const std::string kTucne = "P;ECourier New CE;M200;SB;L9";
const std::string kSOkraji = "P;ECourier New CE;M200;S;L9";

// One expected cell: a number when `text` is null.
struct Ocek {
    int Y, X;
    const char* text;
    double cislo;
    const char* okraje;
    int pismo;
};
inline Ocek N(int Y, int X, double v, const char* okraje, int pismo) { return {Y, X, nullptr, v, okraje, pismo}; }
inline Ocek T(int Y, int X, const char* t, const char* okraje, int pismo) { return {Y, X, t, 0, okraje, pismo}; }

// The first difference between the sheet and the expected cells (as a reader shows them: the last record of
// each place), or an empty text. Places not expected must not be written at all.
inline std::string Rozdil(const sylk::List& l, const std::vector<Ocek>& ocek)
{
    std::set<std::pair<int, int>> mista;
    for (const sylk::Bunka& b : l.Bunky)
        mista.insert({b.Y, b.X});
    for (const Ocek& o : ocek) {
        const std::string kde = "(" + std::to_string(o.Y) + ", " + std::to_string(o.X) + "): ";
        const sylk::Bunka* b = l.Na(o.Y, o.X);
        if (!b)
            return kde + "missing";
        mista.erase({o.Y, o.X});
        const std::string videno = b->JeText ? "the text " + b->Text : "the number " + std::to_string(b->Cislo);
        if (o.text && (!b->JeText || b->Text != o.text))
            return kde + "expected the text " + o.text + ", got " + videno;
        if (!o.text && (b->JeText || std::fabs(b->Cislo - o.cislo) > 1e-14 * std::max(1.0, std::fabs(o.cislo))))
            return kde + "expected the number " + std::to_string(o.cislo) + ", got " + videno;
        if (b->Okraje != o.okraje)
            return kde + "borders " + b->Okraje + " instead of " + o.okraje;
        if (b->Pismo != o.pismo)
            return kde + "font " + std::to_string(b->Pismo) + " instead of " + std::to_string(o.pismo);
    }
    if (!mista.empty())
        return "an unexpected cell at (" + std::to_string(mista.begin()->first) + ", "
               + std::to_string(mista.begin()->second) + ")";
    return {};
}

} // namespace velorin::test
