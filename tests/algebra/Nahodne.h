#pragma once
// Random exact matrices for the tools past elimination, checked against a second computation.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "matrix/Nahodne.h"
#include "matrix/uVelorin.h"

namespace velorin::test {

// Exact values kept exact past the 64-bit fields, on both sides of every comparison.
inline constexpr TNastaveniVypoctu kPresne{.PresneBezOmezeni = true};

inline bool Rovno(const TKomplexniZlomek& a, const TKomplexniZlomek& b)
{
    const TBehSNastavenim beh(kPresne);
    TKomplexniZlomek x = a, y = b;
    return x.Minus(y).JeNula();
}

inline bool Rovno(const TVelorin& A, const TVelorin& B)
{
    if (A.PocetRadku != B.PocetRadku || A.PocetSloupcu != B.PocetSloupcu)
        return false;
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            if (!Rovno(A.Prvky[r][s], B.Prvky[r][s]))
                return false;
    return true;
}

// radku x sloupcu random cells of the kind; `zavisla`: the last row made the sum of the first two (the
// first one where there is one row), so the rank drops.
inline TVelorin Nahodna(int32_t radku, int32_t sloupcu, TDruhNahody druh, bool zavisla, std::mt19937& nahoda,
                        std::string nazev = "A")
{
    TVelorin M = TVelorin::Create(radku, sloupcu, std::move(nazev));
    VyplnNahodne(M, nahoda, 9, druh);
    const TBehSNastavenim beh(kPresne);
    if (zavisla && radku >= 1)
        for (int32_t s = 0; s < sloupcu; ++s) {
            TKomplexniZlomek a = M.Prvky[0][s];
            M.Prvky[radku - 1][s] = radku >= 3 ? a.Plus(TKomplexniZlomek::CreateCopy(M.Prvky[1][s]))
                                               : TKomplexniZlomek::CreateInt(0);
        }
    return M;
}

inline TKomplexniZlomek DeterminantEliminaci(const TVelorin& A)
{
    TKomplexniZlomek d;
    int32_t h = 0;
    DeterminantAHodnost(A, d, h, nullptr, kPresne);
    return d;
}

inline int32_t Hodnost(const TVelorin& A)
{
    TKomplexniZlomek d;
    int32_t h = 0;
    DeterminantAHodnost(A, d, h, nullptr, kPresne);
    return h;
}

inline const char* Nazev(TDruhNahody d)
{
    switch (d) {
    case TDruhNahody::Cela: return "cela";
    case TDruhNahody::Zlomky: return "zlomky";
    case TDruhNahody::Komplex: return "komplex";
    default: return "desetinna";
    }
}

} // namespace velorin::test
