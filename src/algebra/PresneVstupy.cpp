/*
 * Scans a matrix row by row for a cell with a real in either part and turns the first one found
 * into an ENelze naming its place; a matrix without one, an empty one included, passes silently.
 */
#include "algebra/PresneVstupy.h"

#include <string>

namespace velorin {

bool JeNepresne(const TKomplexniZlomek& c)
{
    return c.Re.Typ == TypZlomku::Realny || c.Im.Typ == TypZlomku::Realny;
}

std::optional<TBunka> PrvniNepresnaBunka(const TVelorin& A)
{
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            if (JeNepresne(A.Prvky[r][s]))
                return TBunka{r, s};
    return std::nullopt;
}

void OverPresnouVelorin(const TVelorin& A)
{
    if (const auto b = PrvniNepresnaBunka(A))
        throw ENelze("Tento výpočet potřebuje přesné hodnoty: buňka v řádku " + std::to_string(b->Radek + 1) +
                     ", sloupci " + std::to_string(b->Sloupec + 1) + " je reálné číslo.");
}

} // namespace velorin
