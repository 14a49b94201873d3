// Row helpers: copies, multiples, quotients and sums of rows, and the scaling of a row to whole numbers.
#include "matrix/RadkovyKrok.h"

namespace velorin {

TRadekVelorin KopirujRadek(const TRadekVelorin& row)
{
    TRadekVelorin kopie;
    kopie.reserve(row.size());
    for (const TKomplexniZlomek& cell : row)
        kopie.push_back(TKomplexniZlomek::CreateCopy(cell));
    return kopie;
}

TRadekVelorin VynasobRadek(const TRadekVelorin& row, const TKomplexniZlomek& k)
{
    TRadekVelorin vysledek = row;
    VynasobRadekNaMiste(vysledek, k);
    return vysledek;
}

TRadekVelorin VydelRadek(const TRadekVelorin& row, const TKomplexniZlomek& d)
{
    TRadekVelorin vysledek = row;
    VydelRadekNaMiste(vysledek, d);
    return vysledek;
}

TRadekVelorin SectiRadky(const TRadekVelorin& a, const TRadekVelorin& b)
{
    if (a.size() != b.size())
        throw ERadkyVelikost("Nelze sčítat různě dlouhé řádky");
    TRadekVelorin vysledek(a.size());
    for (size_t j = 0; j < a.size(); ++j) {
        TKomplexniZlomek x = a[j];
        TKomplexniZlomek y = b[j];
        vysledek[j] = x.Plus(y);
    }
    return vysledek;
}

bool JeNulovyRadek(const TRadekVelorin& row)
{
    // From the right: a row that an elimination has cleared from the left shows a non-zero cell soonest there.
    for (auto cell = row.rbegin(); cell != row.rend(); ++cell)
        if (!cell->JeNula())
            return false;
    return true;
}

TRadekVelorin RadekNaCela(const TRadekVelorin& row)
{
    int64_t v;
    if (!NasobekNaCela(row, v))
        return KopirujRadek(row);
    return VynasobRadek(row, TKomplexniZlomek::CreateInts(v, 0));
}

} // namespace velorin
