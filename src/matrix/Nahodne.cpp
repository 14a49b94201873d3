/*
 * Fills a matrix with random cells, or builds a system of equations that is sure to have a
 * solution. Where Modul is not 0 the cells are elements of Z_p, and the range and kind are
 * ignored; otherwise NahodnaBunka draws them by kind. All draws come from the caller's generator,
 * so their order decides which matrix a given generator state leads to.
 */
#include "matrix/Nahodne.h"

#include "matrix/ZpBunky.h"

namespace velorin {

namespace {

// A uniform whole number from 0 to rozsah - 1, taken as a signed 32-bit value; 0 when the range is 0.
int32_t Tah(std::mt19937& nahoda, uint32_t rozsah)
{
    // Without this, 0 - 1 would wrap to 4294967295 and draw from the whole 32-bit range.
    if (rozsah == 0)
        return 0;
    std::uniform_int_distribution<uint32_t> rozdeleni(0, rozsah - 1);
    return static_cast<int32_t>(rozdeleni(nahoda));
}

// x + 1 in 32-bit arithmetic that wraps instead of overflowing.
int32_t PlusJedna(int32_t x) { return static_cast<int32_t>(static_cast<uint32_t>(x) + 1u); }

// One random cell. A system's fractions are reduced, a plain fill keeps them as drawn (2/4 stays 2/4).
TKomplexniZlomek NahodnaBunka(std::mt19937& nahoda, uint32_t rozsah, TDruhNahody druh, bool zkracovat)
{
    switch (druh) {
    case TDruhNahody::Cela:
        return TKomplexniZlomek::CreateInt(Tah(nahoda, rozsah));
    case TDruhNahody::Zlomky:
    case TDruhNahody::Desetinna: {
        // Separate statements: the draws happen in this order.
        const int32_t cela = Tah(nahoda, rozsah);
        const int32_t citatel = Tah(nahoda, rozsah);
        // Shifted by one to keep 0 out of the denominator: a range of 10 gives 1 to 10.
        const int32_t jmenovatel = PlusJedna(Tah(nahoda, rozsah));
        TKomplexniZlomek z = TKomplexniZlomek::CreateParts(TZlomek::Create(zkracovat, cela, citatel, jmenovatel),
                                                           TZlomek::CreateInt(true, 0));
        // Decimals take the same three draws as fractions and differ only in the kind set here.
        if (druh == TDruhNahody::Desetinna)
            z.NastavTyp(TypZlomku::Desetinny);
        return z;
    }
    case TDruhNahody::Komplex: {
        const int32_t re = Tah(nahoda, rozsah);
        const int32_t im = Tah(nahoda, rozsah);
        return TKomplexniZlomek::CreateInts(re, im);
    }
    }
    return TKomplexniZlomek::CreateInt(0);
}

// One value of the hidden solution: from 1 to the range, both parts for complex numbers.
TKomplexniZlomek NahodneReseni(std::mt19937& nahoda, uint32_t rozsah, TDruhNahody druh)
{
    if (druh == TDruhNahody::Komplex) {
        // Two statements again, since C++ leaves the order in which arguments are evaluated open.
        const int32_t re = PlusJedna(Tah(nahoda, rozsah));
        const int32_t im = PlusJedna(Tah(nahoda, rozsah));
        return TKomplexniZlomek::CreateInts(re, im);
    }
    return TKomplexniZlomek::CreateInt(PlusJedna(Tah(nahoda, rozsah)));
}

// A uniform element of Z_p from `od` on.
uint64_t TahZp(std::mt19937& nahoda, uint32_t p, uint32_t od = 0)
{
    // Both bounds are included: p = 7 gives 0 to 6, or 1 to 6 with `od` = 1. It needs `od` < p, as
    // p - 1 would wrap for p = 0.
    return std::uniform_int_distribution<uint32_t>(od, p - 1)(nahoda);
}

} // namespace

// Keeps the low 32 bits: 10 stays 10, -1 becomes 4294967295, and 4294967296 becomes 0, for which
// Tah gives only zeros.
uint32_t RozsahZMaxima(int64_t maximum) { return static_cast<uint32_t>(static_cast<uint64_t>(maximum)); }

void VyplnNahodne(TVelorin& M, std::mt19937& nahoda, uint32_t rozsah, TDruhNahody druh)
{
    if (M.Modul != 0) {
        // Column by column, unlike the systems below, which are drawn by rows.
        for (int32_t j = 0; j < M.PocetSloupcu; ++j)
            for (int32_t i = 0; i < M.PocetRadku; ++i)
                M.Prvky[i][j] = ZpBunka(TahZp(nahoda, M.Modul));
        return;
    }
    for (int32_t j = 0; j < M.PocetSloupcu; ++j)
        for (int32_t i = 0; i < M.PocetRadku; ++i)
            M.Prvky[i][j] = NahodnaBunka(nahoda, rozsah, druh, false);
}

void OverSoustavu(const TVelorin& M)
{
    if (M.PocetSloupcu != M.PocetRadku + 1)
        throw ENeniSoustava("Velorin pro soustavu musí mít r+1 sloupců.");
}

void VyplnSoustavu(TVelorin& M, std::mt19937& nahoda, uint32_t rozsah, TDruhNahody druh)
{
    // Raises before anything is drawn or written. Past it, k equals the number of rows: as many
    // unknowns as equations.
    OverSoustavu(M);
    const int32_t k = M.PocetSloupcu - 1;
    if (const uint32_t p = M.Modul; p != 0) {
        std::vector<uint64_t> x;
        for (int32_t j = 0; j < k; ++j)
            x.push_back(TahZp(nahoda, p, 1));
        for (TRadekVelorin& radek : M.Prvky) {
            uint64_t soucet = 0;
            for (int32_t j = 0; j < k; ++j) {
                const uint64_t a = TahZp(nahoda, p);
                radek[j] = ZpBunka(a);
                // Reduced at each step so the sum stays below p. For p = 7, coefficients 4, 6 and
                // solution 3, 5: 12 leaves 5, then 5 + 30 leaves 0, the right side.
                soucet = (soucet + ZpSoucin(a, x[size_t(j)], p)) % p;
            }
            radek[k] = ZpBunka(soucet);
        }
        return;
    }
    std::vector<TKomplexniZlomek> x;
    x.reserve(static_cast<size_t>(k));
    // Drawn once, before the rows, so that one solution satisfies them all. It need not be the
    // only one, as the random coefficients may be dependent.
    for (int32_t j = 0; j < k; ++j)
        x.push_back(NahodneReseni(nahoda, rozsah, druh));
    for (TRadekVelorin& radek : M.Prvky) {
        TKomplexniZlomek soucet = TKomplexniZlomek::CreateInt(0);
        for (int32_t j = 0; j < k; ++j) {
            radek[j] = NahodnaBunka(nahoda, rozsah, druh, true);
            // Coefficients 2, 3 with solution 4, 1 add up to 8 + 3 = 11, which becomes the last
            // cell of the row.
            soucet.PlusSe(radek[j].Krat(x[j]));
        }
        radek[k] = TKomplexniZlomek::CreateCopy(soucet);
    }
}

} // namespace velorin
