#pragma once
// Exact values of ℚ(i) at any size, on FLINT's rationals, and dense matrices of them: what the
// decompositions and the subspaces compute with, so that no answer depends on the 64-bit fields or on the
// setting that keeps values exact past them. Cells go in and out through the bridge of the number unit.
#include <cstdint>
#include <string>
#include <vector>

#include <flint/fmpq.h>

#include "matrix/uVelorin.h"

namespace velorin {

class TPresneCislo {
public:
    fmpq_t Re, Im;

    TPresneCislo();
    explicit TPresneCislo(int64_t cele);
    TPresneCislo(const TPresneCislo& o);
    TPresneCislo(TPresneCislo&& o) noexcept;
    TPresneCislo& operator=(const TPresneCislo& o);
    TPresneCislo& operator=(TPresneCislo&& o) noexcept;
    ~TPresneCislo();

    // A cell's exact value (the caller has refused real cells).
    static TPresneCislo ZBunky(const TKomplexniZlomek& b);
    // A computed cell.
    TKomplexniZlomek NaBunku() const;

    bool JeNula() const { return fmpq_is_zero(Re) && fmpq_is_zero(Im); }
    bool JeRealne() const { return fmpq_is_zero(Im); }
    TPresneCislo Sdruzene() const;
    // |z|², a rational.
    TPresneCislo Norma() const;

    friend TPresneCislo operator-(const TPresneCislo& a, const TPresneCislo& b);
    friend TPresneCislo operator*(const TPresneCislo& a, const TPresneCislo& b);
    // b is not zero.
    friend TPresneCislo operator/(const TPresneCislo& a, const TPresneCislo& b);
    TPresneCislo operator-() const;
    // self ∓= a·b in place, the one step every elimination repeats (a and b are not self).
    void OdectiSoucin(const TPresneCislo& a, const TPresneCislo& b);
    void PrictiSoucin(const TPresneCislo& a, const TPresneCislo& b);
    friend bool operator==(const TPresneCislo& a, const TPresneCislo& b);

    // As the grid writes the cell.
    std::string Text() const;
    // In math mode, as the export writes the cell.
    std::string Latex() const;
};

struct TPresnaMatice {
    int32_t Radku = 0, Sloupcu = 0;
    std::vector<TPresneCislo> Prvky;

    TPresnaMatice() = default;
    TPresnaMatice(int32_t radku, int32_t sloupcu)
        : Radku(radku), Sloupcu(sloupcu), Prvky(static_cast<size_t>(radku) * sloupcu) {}
    static TPresnaMatice Jednotkova(int32_t n);
    // A's cells; ENelze naming the first real cell.
    static TPresnaMatice ZVelorin(const TVelorin& A);
    TVelorin NaVelorin(std::string nazev) const;

    TPresneCislo& operator()(int32_t r, int32_t s) { return Prvky[static_cast<size_t>(r) * Sloupcu + s]; }
    const TPresneCislo& operator()(int32_t r, int32_t s) const { return Prvky[static_cast<size_t>(r) * Sloupcu + s]; }

    TPresnaMatice Sloupec(int32_t s) const;
    // The columns listed, in their order.
    TPresnaMatice Sloupce(const std::vector<int32_t>& ktere) const;
    TPresnaMatice Hermitovska() const;  // Aᴴ
    TPresnaMatice Transponovana() const;
    bool JeNulova() const;
};

// The decimal digits of a FLINT integer, a minus first.
std::string CeleNaText(const fmpz_t x);

TPresnaMatice operator*(const TPresnaMatice& A, const TPresnaMatice& B);
TPresnaMatice operator-(const TPresnaMatice& A, const TPresnaMatice& B);
// yᴴ·x of two columns of one height.
TPresneCislo SkalarniSoucin(const TPresnaMatice& x, const TPresnaMatice& y);
// [A | B] of one height.
TPresnaMatice VedleSebe(const TPresnaMatice& A, const TPresnaMatice& B);

} // namespace velorin
