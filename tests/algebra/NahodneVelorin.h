/*
 * Draws small matrices cell by cell from a generator the caller owns, or builds them from literal
 * rows, and judges results by elimination and cell-by-cell comparison. A test can draw a matrix,
 * force a dependent column into it and run a tool, then glue matrices side by side: the rank stays
 * the same exactly when the added columns lie in the old span. The generator is the state the
 * draws share, so their order decides the values.
 */
#pragma once
// Random exact matrices for the algebra tests, and the engine's own computations that check them.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "matrix/uVelorin.h"

namespace velorin::test {

enum class TDruhBunek { Cela, Zlomky, Komplexni };

// These names end up in parameterized test names, where GoogleTest accepts only letters, digits
// and underscores.
inline const char* NazevDruhu(TDruhBunek d)
{
    return d == TDruhBunek::Cela ? "cela" : d == TDruhBunek::Zlomky ? "zlomky" : "komplexni";
}

inline TKomplexniZlomek NahodnaBunka(std::mt19937& g, TDruhBunek druh)
{
    // Numerators run from −5 to 5, so a cell may be zero; denominators start at 1, so none is
    // zero.
    std::uniform_int_distribution<int> c(-5, 5), j(1, 4);
    auto cast = [&](bool zlomek) {
        return TZlomek::CreateText(std::to_string(c(g)) + (zlomek ? "/" + std::to_string(j(g)) : ""), true);
    };
    const TZlomek re = cast(druh != TDruhBunek::Cela);
    return TKomplexniZlomek::CreateParts(re, druh == TDruhBunek::Komplexni ? cast(true) : TZlomek::CreateInt(true, 0));
}

inline TVelorin Nahodna(std::mt19937& g, int32_t radku, int32_t sloupcu, TDruhBunek druh, std::string nazev = "A")
{
    TVelorin A = TVelorin::Create(radku, sloupcu, std::move(nazev));
    for (auto& radek : A.Prvky)
        for (auto& b : radek)
            b = NahodnaBunka(g, druh);
    return A;
}

inline TVelorin Cela(std::initializer_list<std::initializer_list<int>> radky)
{
    // The width comes from the first row: there must be at least one row, and no later row may be
    // longer.
    TVelorin A = TVelorin::Create(static_cast<int32_t>(radky.size()), static_cast<int32_t>(radky.begin()->size()), "A");
    int32_t r = 0;
    for (const auto& radek : radky) {
        int32_t s = 0;
        for (int x : radek)
            A.Prvky[r][s++] = TKomplexniZlomek::CreateInt(x);
        ++r;
    }
    return A;
}

// Column `cil` made the sum of columns a and b: a dependent column on purpose.
inline void ZavislySloupec(TVelorin& A, int32_t cil, int32_t a, int32_t b)
{
    // a and b may be equal, which doubles the column: (1, 0, 0) writes 2·a₁ into the second.
    for (auto& radek : A.Prvky)
        radek[cil] = TKomplexniZlomek::CreateCopy(radek[a]).Plus(TKomplexniZlomek::CreateCopy(radek[b]));
}

inline TVelorin VedleSebe(const TVelorin& A, const TVelorin& B)
{
    // The height is A's, so B needs as many rows.
    TVelorin C = TVelorin::Create(A.PocetRadku, A.PocetSloupcu + B.PocetSloupcu, "C");
    for (int32_t r = 0; r < A.PocetRadku; ++r) {
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            C.Prvky[r][s] = A.Prvky[r][s];
        for (int32_t s = 0; s < B.PocetSloupcu; ++s)
            C.Prvky[r][A.PocetSloupcu + s] = B.Prvky[r][s];
    }
    return C;
}

// The engine's elimination.
inline int32_t Hodnost(const TVelorin& A)
{
    // An empty basis has rank 0 without going through elimination.
    if (A.PocetSloupcu == 0)
        return 0;
    TKomplexniZlomek D;
    int32_t h = 0;
    DeterminantAHodnost(A, D, h, nullptr, TNastaveniVypoctu{.PresneBezOmezeni = true});
    return h;
}

inline TKomplexniZlomek Determinant(const TVelorin& A)
{
    TKomplexniZlomek D;
    int32_t h = 0;
    DeterminantAHodnost(A, D, h, nullptr, TNastaveniVypoctu{.PresneBezOmezeni = true});
    return D;
}

inline bool Rovne(const TKomplexniZlomek& a, const TKomplexniZlomek& b)
{
    return TKomplexniZlomek::CreateCopy(a).Minus(TKomplexniZlomek::CreateCopy(b)).JeNula();
}

inline ::testing::AssertionResult Rovne(const TVelorin& X, const TVelorin& Y)
{
    // Shapes first: the loops index Y by X's bounds.
    if (X.PocetRadku != Y.PocetRadku || X.PocetSloupcu != Y.PocetSloupcu)
        return ::testing::AssertionFailure() << X.PocetRadku << "×" << X.PocetSloupcu << " against " << Y.PocetRadku
                                             << "×" << Y.PocetSloupcu;
    for (int32_t r = 0; r < X.PocetRadku; ++r)
        for (int32_t s = 0; s < X.PocetSloupcu; ++s)
            if (!Rovne(X.Prvky[r][s], Y.Prvky[r][s]))
                return ::testing::AssertionFailure() << "cell (" << r + 1 << ", " << s + 1 << "): "
                                                     << X.Prvky[r][s].NaText() << " against " << Y.Prvky[r][s].NaText();
    return ::testing::AssertionSuccess();
}

inline bool JeNulova(const TVelorin& X)
{
    // A matrix without cells passes, so check its dimensions separately.
    for (const auto& radek : X.Prvky)
        for (const auto& b : radek)
            if (!b.JeNula())
                return false;
    return true;
}

} // namespace velorin::test
