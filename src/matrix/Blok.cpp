/*
 * Copies, pastes and clears rectangular areas of a matrix, held as half-open ranges of rows and
 * columns. VlozBlok checks the place, grows the matrix if asked, and only then has CastVMatici
 * clip the block to the matrix. No state is kept between calls.
 */
#include "matrix/Blok.h"

#include <algorithm>
#include <utility>

#include "matrix/Velikost.h"

namespace velorin {

namespace {
const char* const ZpravaMistoBloku = "Místo vložení je mimo velorin";

// In 64 bits: a place far out plus a block's size does not fit 32.
int64_t Konec(int32_t od, int32_t pocet) { return int64_t{od} + pocet; }
} // namespace

TVelorin VyrizniOblast(const TVelorin& M, const TOblast& oblast)
{
    // Vyrizni takes the column before the row, and sizes instead of ends.
    return M.Vyrizni(oblast.Sloupec0, oblast.Radek0, oblast.Sloupcu(), oblast.Radku());
}

bool BlokPresahuje(const TVelorin& M, const TVelorin& blok, TBunka kde)
{
    return Konec(kde.Radek, blok.PocetRadku) > M.PocetRadku || Konec(kde.Sloupec, blok.PocetSloupcu) > M.PocetSloupcu;
}

TOblast CastVMatici(const TVelorin& M, const TVelorin& blok, TBunka kde)
{
    // std::min brings each end back into 32 bits. A 2×2 block at (2, 3) of a 3×4 matrix ends at
    // row min(4, 3) = 3 and column min(5, 4) = 4, which leaves one cell.
    const TOblast konce{kde.Radek, kde.Sloupec, int32_t(std::min<int64_t>(Konec(kde.Radek, blok.PocetRadku), M.PocetRadku)),
                        int32_t(std::min<int64_t>(Konec(kde.Sloupec, blok.PocetSloupcu), M.PocetSloupcu))};
    return konce.Prunik(TOblast::Cela(M.PocetRadku, M.PocetSloupcu));
}

void VlozBlok(TVelorin& M, TVelorin blok, TBunka kde, bool rozsirit)
{
    if (kde.Radek < 0 || kde.Sloupec < 0)
        throw EMimoRozsah(ZpravaMistoBloku);
    if (rozsirit && BlokPresahuje(M, blok, kde)) {
        const int64_t radku = std::max<int64_t>(M.PocetRadku, Konec(kde.Radek, blok.PocetRadku));
        const int64_t sloupcu = std::max<int64_t>(M.PocetSloupcu, Konec(kde.Sloupec, blok.PocetSloupcu));
        // Both sizes are checked before either grows, so a refused paste leaves the matrix whole.
        OverVelikost(radku, sloupcu);
        M.PridejSloupce(int32_t(sloupcu - M.PocetSloupcu));
        if (radku > M.PocetRadku)
            M.PridejRadky(int32_t(radku - M.PocetRadku));
        M.NastavSoustavu(M.JeSoustava);
    }
    // Taken after the growth, so a block the matrix grew for is written whole.
    const TOblast cast = CastVMatici(M, blok, kde);
    for (int32_t r = cast.Radek0; r < cast.Radek1; ++r)
        for (int32_t c = cast.Sloupec0; c < cast.Sloupec1; ++c)
            M.Prvky[size_t(r)][size_t(c)] = std::move(blok.Prvky[size_t(r - kde.Radek)][size_t(c - kde.Sloupec)]);
}

void VynulujBlok(TVelorin& M, const TOblast& oblast)
{
    // Inside means that the intersection changes nothing: rows 2 to 5 of a 4-row matrix come back
    // as 2 to 4 and are refused.
    if (oblast.JePrazdna() || oblast.Prunik(TOblast::Cela(M.PocetRadku, M.PocetSloupcu)) != oblast)
        throw EMimoRozsah(ZpravaMistoBloku);
    for (int32_t r = oblast.Radek0; r < oblast.Radek1; ++r)
        for (int32_t c = oblast.Sloupec0; c < oblast.Sloupec1; ++c)
            M.Prvky[size_t(r)][size_t(c)] = TKomplexniZlomek::CreateInt(0);
}

} // namespace velorin
