#include "algebra/PresneVstupy.h"

#include <string>

namespace velorin {

std::optional<TBunka> PrvniNepresnaBunka(const TVelorin& A)
{
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s) {
            const TKomplexniZlomek& b = A.Prvky[r][s];
            if (b.Re.Typ == TypZlomku::Realny || b.Im.Typ == TypZlomku::Realny)
                return TBunka{r, s};
        }
    return std::nullopt;
}

void OverPresnouVelorin(const TVelorin& A)
{
    if (const auto b = PrvniNepresnaBunka(A))
        throw ENelze("Tento výpočet potřebuje přesné hodnoty: buňka v řádku " + std::to_string(b->Radek + 1) +
                     ", sloupci " + std::to_string(b->Sloupec + 1) + " je reálné číslo.");
}

} // namespace velorin
