/*
 * Pastes or clears a rectangle directly in the matrix's cells; a paste may first grow the matrix,
 * then clips the block to its current size, so one copying loop serves both modes.
 */
#include "matrix/Blok.h"

#include <algorithm>
#include <utility>

#include "matrix/Velikost.h"

namespace velorin {

namespace {
const char* const ZpravaMistoBloku = "Místo vložení je mimo velorin";

// One past the last index, summed in 64 bits because a position near the int32_t maximum would
// overflow.
int64_t Konec(int32_t od, int32_t pocet) { return int64_t{od} + pocet; }
} // namespace

bool BlokPresahuje(const TVelorin& M, const TVelorin& blok, int32_t radek, int32_t sloupec)
{
    return Konec(radek, blok.PocetRadku) > M.PocetRadku || Konec(sloupec, blok.PocetSloupcu) > M.PocetSloupcu;
}

void VlozBlok(TVelorin& M, TVelorin blok, int32_t radek, int32_t sloupec, bool rozsirit)
{
    if (radek < 0 || sloupec < 0)
        throw EMimoRozsah(ZpravaMistoBloku);
    if (rozsirit && BlokPresahuje(M, blok, radek, sloupec)) {
        // A dimension that already suffices stays: a 2×2 block at (2, 0) in a 3×3 matrix asks for
        // 4 rows and 3 columns.
        const int64_t radku = std::max<int64_t>(M.PocetRadku, Konec(radek, blok.PocetRadku));
        const int64_t sloupcu = std::max<int64_t>(M.PocetSloupcu, Konec(sloupec, blok.PocetSloupcu));
        // Both sizes are checked before either grows, so a refused paste leaves the matrix whole.
        OverVelikost(radku, sloupcu);
        M.PridejSloupce(int32_t(sloupcu - M.PocetSloupcu));
        if (radku > M.PocetRadku)
            M.PridejRadky(int32_t(radku - M.PocetRadku));
        M.NastavSoustavu(M.JeSoustava);
    }
    // With 5 rows, a 3-row block at row 4 keeps 1 row; at row 7 the count is −2 and the loop
    // writes nothing.
    const int32_t radku = int32_t(std::min<int64_t>(blok.PocetRadku, int64_t{M.PocetRadku} - radek));
    const int32_t sloupcu = int32_t(std::min<int64_t>(blok.PocetSloupcu, int64_t{M.PocetSloupcu} - sloupec));
    // The block is this function's own by-value parameter, so its cells can be moved out.
    for (int32_t r = 0; r < radku; ++r)
        for (int32_t c = 0; c < sloupcu; ++c)
            M.Prvky[size_t(radek + r)][size_t(sloupec + c)] = std::move(blok.Prvky[size_t(r)][size_t(c)]);
}

void VynulujBlok(TVelorin& M, int32_t r0, int32_t c0, int32_t r1, int32_t c1)
{
    if (r0 < 0 || c0 < 0 || r1 >= M.PocetRadku || c1 >= M.PocetSloupcu || r0 > r1 || c0 > c1)
        throw EMimoRozsah(ZpravaMistoBloku);
    for (int32_t r = r0; r <= r1; ++r)
        for (int32_t c = c0; c <= c1; ++c)
            M.Prvky[size_t(r)][size_t(c)] = TKomplexniZlomek::CreateInt(0);
}

} // namespace velorin
