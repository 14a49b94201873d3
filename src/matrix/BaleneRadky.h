#pragma once
// The rows of a matrix under elimination, each kept packed while it is a row of reals with zero imaginary
// parts: the 80-bit values side by side and the signs of the zeros as bits. Once values have outgrown the
// fractions, every step of an elimination rebuilds such rows from such rows; packed, a step reads and
// writes 16 bytes per cell instead of a whole cell, and the cells a zero of the source row leaves alone
// are settled by the signs alone, a word of cells at a time. The results are bit for bit those of
// PrictiNasobekRadku: a step the packed rows cannot take exactly (an exact multiplier, a cell that would
// overflow or become invalid) runs on the cells. A packed row is written back into its cells when a step
// needs them and at the end (Zapis).
#include <cstdint>
#include <vector>

#include "matrix/uVelorin.h"

namespace velorin {

class TBaleneRadky {
public:
    explicit TBaleneRadky(TVelorin& M) : M(M), radky(M.Prvky.size()) {}

    // Every packed row back into its cells; the matrix is then the whole truth again.
    void Zapis();

    // The row as cells, for a step that changes them.
    TRadekVelorin& Radek(int32_t k);
    // The cell for an operation that may reduce its fractions in place: the matrix's own cell, or for a
    // packed row (reals and exact zeros, which nothing reduces) its copy in *kopie.
    TKomplexniZlomek& BunkaProOperaci(int32_t k, int32_t c, TKomplexniZlomek* kopie);
    bool JeNula(int32_t k, int32_t c) const;
    // A copy of cell (k, c) as it stands, changing nothing (for a log).
    TKomplexniZlomek Kopie(int32_t k, int32_t c) const;
    bool JeNulovyRadek(int32_t k) const;
    // cell := CreateInt(0)
    void NastavPresnouNulu(int32_t k, int32_t c);
    // row k := SectiRadky(row k, VynasobRadek(row r, f))
    void PrictiNasobek(int32_t k, int32_t r, const TKomplexniZlomek& f);
    // The multiplier of a step, f := Deleno(cell (k, c), cell (r, c), prevracena).Opacny(), for a pivot
    // (r, c) whose parts are both reals and its reciprocal |pivot|^-2 formed once. False when the pivot is
    // not such or a step of the division would not be finite: the cell operations decide then.
    bool RealnyNasobitel(int32_t k, int32_t r, int32_t c, const TZlomek& prevracena, TKomplexniZlomek& f) const;
    // row r := VydelRadek(row r, cell (r, c)) for a pivot whose parts are both reals; false, with the row
    // unchanged, when the divisor is not such or a division would not be finite.
    bool VydelRealne(int32_t r, int32_t c);
    // row r := VydelRadek(row r, cell (r, c)), on the values where VydelRealne applies; a pivot that a real
    // residue keeps from being exactly 1 is made 1. False when it had to be made so (the form is inexact).
    bool VydelNaJednicku(int32_t r, int32_t c);
    // Whether row k is packed: MalyRadek then reads no cell.
    bool Zabaleny(int32_t k) const { return radky[static_cast<size_t>(k)].stav != Stav::Bunky; }
    // Every value of row k finite, and below 2^4001 in magnitude (a cell that cannot be packed is read).
    bool MalyRadek(int32_t k) const;
    // The pivot (r, c) at least 2^-4001 in magnitude: its reciprocal and every multiplier of the step formed
    // from values as MalyRadek bounds them stay far inside the 80-bit range.
    bool MalyPivot(int32_t r, int32_t c) const;
    // Row r settled as a source of steps (packed where it can be, its cells up to date), so that steps on
    // other rows only read it.
    void PripravZdroj(int32_t r);
    void ProhodRadky(int32_t a, int32_t b);
    void OdeberRadek(int32_t k);

private:
    enum class Stav : uint8_t {
        Bunky,    // only the cells
        Stin,     // packed, and the cells say the same (the cells may hold exact values)
        Vlastni,  // packed is the truth; the cells are stale
    };
    struct Baleny {
        Stav stav = Stav::Bunky;
        bool nelze = false;  // the cells cannot be packed (known until they change)
        std::vector<long double> re;    // real parts
        std::vector<uint64_t> nula;     // real part is ±0
        std::vector<uint64_t> zaporna;  // sign bit of the real part
        std::vector<uint64_t> imZaporna;  // sign bit of the imaginary zero
        std::vector<int32_t> presneNuly;  // cells that are CreateInt(0) (only when Vlastni)
        int exponent = 0;  // no real part's biased exponent is above it
    };

    // The row packed (Stin or Vlastni), or nullptr when its cells are not all of zero imaginary parts and
    // finite real parts.
    Baleny* Zabal(int32_t k);
    void Rozbal(int32_t k);
    void ZmenaBunek(int32_t k);
    TKomplexniZlomek Bunka(const Baleny& b, size_t j) const;
    // The values of both parts of cell (k, c), and whether both are reals.
    bool Hodnoty(int32_t k, int32_t c, long double& re, long double& im) const;
    bool BalenyKrok(Baleny& cil, const Baleny& zdroj, const TKomplexniZlomek& f);
    void PrimyKrok(Baleny& cil, const Baleny& zdroj, long double r, bool zapornyR, bool zapornyS);
    bool OverenyKrok(Baleny& cil, const Baleny& zdroj, long double r, bool zapornyR, bool zapornyS);

    TVelorin& M;
    std::vector<Baleny> radky;
};

} // namespace velorin
