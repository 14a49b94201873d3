// Row helpers: copies, multiples, quotients and sums of rows, and the scaling of a row to whole numbers.
#include "matrix/RadkyDo.h"

namespace velorin {

// One copy of k serves the whole row and KratSe gets that same object for each cell, so the
// caller's multiplier stays untouched whatever a cell operation does to it.
void NasobekDo(const TRadekVelorin& radek, TKomplexniZlomek k, TRadekVelorin& vysledek)
{
    vysledek.resize(radek.size());
    for (size_t j = 0; j < radek.size(); ++j) {
        vysledek[j] = radek[j];
        vysledek[j].KratSe(k);
    }
}

void PodilDo(const TRadekVelorin& radek, TKomplexniZlomek d, TRadekVelorin& vysledek)
{
    vysledek.resize(radek.size());
    for (size_t j = 0; j < radek.size(); ++j) {
        // The division runs on a copy of the cell, which keeps the source row intact if a later
        // cell raises.
        TKomplexniZlomek a = radek[j];
        vysledek[j] = a.Deleno(d);
    }
}

void SoucetSNasobkemDo(const TRadekVelorin& radek, const TRadekVelorin& pivotni, TKomplexniZlomek f,
                       TRadekVelorin& vysledek)
{
    vysledek.resize(radek.size());
    for (size_t j = 0; j < radek.size(); ++j) {
        // The product is formed in its own cell first, then added to a copy of the target cell, so
        // neither source row is written to.
        TKomplexniZlomek soucin = pivotni[j];
        soucin.KratSe(f);
        TKomplexniZlomek a = radek[j];
        vysledek[j] = a.Plus(soucin);
    }
}

bool NasobekNaCela(const TRadekVelorin& radek, int64_t& v)
{
    // The denominators are read from the fields whatever the kind, as the scaling has always done.
    v = 1;
    for (const TKomplexniZlomek& cell : radek) {
        v = Nsn(v, cell.Re.Jmenovatel);
        // A zero from Nsn means the multiple no longer fits, so it must not be fed into the next
        // call. Denominators 2, 3 and 4 take v through 2 and 6 to 12; an empty row leaves it at 1.
        if (v != 0)
            v = Nsn(v, cell.Im.Jmenovatel);
        if (v == 0)
            return false;
    }
    return true;
}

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
    TRadekVelorin vysledek;
    NasobekDo(KopirujRadek(row), k, vysledek);
    return vysledek;
}

TRadekVelorin VydelRadek(const TRadekVelorin& row, const TKomplexniZlomek& d)
{
    TRadekVelorin vysledek;
    PodilDo(row, d, vysledek);
    return vysledek;
}

TRadekVelorin SectiRadky(const TRadekVelorin& a, const TRadekVelorin& b)
{
    // The check comes before any allocation or indexing, because the loop reads b at every index
    // of a.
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

// An empty row counts as zero.
bool JeNulovyRadek(const TRadekVelorin& row)
{
    for (const TKomplexniZlomek& cell : row)
        if (!cell.JeNula())
            return false;
    return true;
}

// Cells 1/2 and 2/3 give v = 6 and the row 3, 4. When no 64-bit multiple exists, the caller still
// gets a valid row, just an unscaled copy.
TRadekVelorin RadekNaCela(const TRadekVelorin& row)
{
    int64_t v;
    if (!NasobekNaCela(row, v))
        return KopirujRadek(row);
    return VynasobRadek(row, TKomplexniZlomek::CreateInts(v, 0));
}

} // namespace velorin
