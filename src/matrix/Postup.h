#pragma once
// The log of an elimination: every row operation it did, in order, so that the working can be shown,
// replayed step by step and exported. Replaying a log on the source (joined with the identity for the
// inverse, SeJednotkovou) gives the elimination's result bit for bit.
//
// A log also holds where each pass began: every elimination call works on its own copy of the matrix,
// and the copy gives both parts of a cell the kind of its real part and clears the sign flag, so a
// composed form (the identity form: the upper pass, then the lower one on its result) replays that copy
// between its passes. The kind of a pass also tells which flags its steps keep.
//
// TPostup is not a std::vector<TKrok>: a step with its multiplier as a whole cell takes over 100 bytes,
// and the identity form of 1000 x 1001 logs about a million steps, more than the matrix itself. It keeps
// fixed 24-byte records in blocks instead, the multiplier inside the record when it is a real with a zero
// imaginary part (what a large elimination almost only meets) or a plain whole number (what an elimination
// over Z_p only meets), and any other multiplier in a side store;
// a step is read back as a TKrok, bit for bit what was logged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "matrix/uVelorin.h"

namespace velorin {

struct TKrok {
    // Odebrani: a row that became zero is removed (the forms drop such rows).
    enum TDruh { Prohozeni, Nasobeni, Deleni, Pricteni, Odebrani };
    TDruh Druh;
    int32_t Radek;          // 1-based row that changes (Prohozeni: one of the two)
    int32_t Zdroj = 0;      // Prohozeni: the other row; Pricteni: the row whose multiple is added
    TKomplexniZlomek K = {};  // Nasobeni: row := row * K; Deleni: row := row / K; Pricteni: row := row + K * Zdroj
    // 1-based pivot column the step works on, 0 for none. Pricteni: the cell in it is cleared, and a real
    // residue left there is made an exact 0. Deleni: row := row / its cell in it (K is that pivot), and a
    // real residue that keeps the pivot from 1 is made 1.
    int32_t Sloupec = 0;
};

// Items appended one by one in blocks of a fixed count, so a long log never copies itself whole while it
// grows and holds at most one block more than it needs; the last block grows as a vector does, so a short
// log stays small.
template <class T>
class TBloky {
public:
    void push_back(const T& x)
    {
        if (pocet % VelikostBloku == 0)
            bloky.emplace_back();
        bloky.back().push_back(x);
        ++pocet;
    }
    const T& operator[](size_t i) const { return bloky[i / VelikostBloku][i % VelikostBloku]; }
    size_t size() const { return pocet; }
    void clear()
    {
        bloky.clear();
        pocet = 0;
    }
    // The items from the od-th on, a block at a time: f(first item, count). From 0, each call gives a
    // whole block, from the start of its memory.
    template <class F>
    void ProUseky(size_t od, F&& f)
    {
        ProUseky(*this, od, f);
    }
    template <class F>
    void ProUseky(size_t od, F&& f) const
    {
        ProUseky(*this, od, f);
    }
    size_t Pamet() const
    {
        size_t b = bloky.capacity() * sizeof(TBlok);
        for (const TBlok& blok : bloky)
            b += blok.capacity() * sizeof(T);
        return b;
    }

private:
    static constexpr size_t VelikostBloku = 4096;
    // The rows' memory: cells kept here are found by a clean-up of big values like those of a matrix.
    using TBlok = std::vector<T, TAlokatorRadku<T>>;
    template <class Ja, class F>
    static void ProUseky(Ja& ja, size_t od, F& f)
    {
        for (size_t b = od / VelikostBloku; b < ja.bloky.size(); ++b) {
            const size_t zacatek = b == od / VelikostBloku ? od % VelikostBloku : 0;
            if (zacatek < ja.bloky[b].size())
                f(ja.bloky[b].data() + zacatek, ja.bloky[b].size() - zacatek);
        }
    }
    std::vector<TBlok> bloky;
    size_t pocet = 0;
};

// Horni: a swap toggles ZmenaZnamenka, every forced value marks Nepresna. Dolni: only a forced 1 marks it.
// Redukce (the solution set and null space): the steps touch neither flag. Hodnost: the rank's steps past
// the upper form's column limit, as Horni but on the same matrix, so without a copy (for the determinant,
// the upper form is the matrix where it begins).
enum class TPruchod : uint8_t { Horni, Dolni, Redukce, Hodnost };

struct TZacatekPruchodu {
    size_t Krok;  // index of the pass's first step (the log's size when it began)
    TPruchod Druh;
};

// A log is read like a vector of steps. The working shows fewer: a scaling of an elimination by exactly 1
// and its adding of 0 times a row change no value and are hidden, yet they stay in the log, because the
// replay needs them (they may still change the bits of a cell: its kind or its 80-bit shadow). Rows of
// the working: 0 is the source, r the visible step r (1-based). A log no elimination began (the user's
// own steps) hides nothing.
class TPostup {
public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TKrok;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TKrok;

        const_iterator(const TPostup* p, size_t i) : p(p), i(i) {}
        TKrok operator*() const { return (*p)[i]; }
        const_iterator& operator++()
        {
            ++i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator v = *this;
            ++i;
            return v;
        }
        bool operator==(const const_iterator& o) const { return i == o.i; }

    private:
        const TPostup* p;
        size_t i;
    };

    void push_back(const TKrok& k);
    size_t size() const { return zaznamy.size(); }
    bool empty() const { return zaznamy.size() == 0; }
    TKrok operator[](size_t i) const;
    void clear();
    // The prime p of a log made over Z_p (0 over the Gaussian rationals): its multipliers are whole numbers
    // 0 ... p - 1 and its replay computes modulo p.
    uint32_t Modul = 0;
    // Called by an elimination as it copies its source, before its first step.
    void ZacniPruchod(TPruchod druh) { pruchody.push_back({size(), druh}); }
    // In order; several may begin at one step (a pass without steps).
    const std::vector<TZacatekPruchodu>& Pruchody() const { return pruchody; }
    // The pass step i belongs to (Horni for a log that names none).
    TPruchod PruchodKroku(size_t i) const;
    // Step i changes no value and the working does not show it.
    bool Skryty(size_t i) const;
    size_t PocetViditelnych() const { return size() - skrytych; }
    // The index of visible step v (0-based); size() for v >= PocetViditelnych().
    size_t Viditelny(size_t v) const;
    // Visible steps among the first n.
    size_t ViditelnychPred(size_t n) const;
    // The steps replayed for row r of the working: through its step and the hidden steps after it, so the
    // last row is the result.
    size_t KrokuRadku(size_t r) const { return r == 0 ? 0 : Viditelny(r); }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // Bytes the log holds on the heap.
    size_t Pamet() const;
    // Names the multipliers logged apart since *od as held for good by a collection of big values
    // (numbers/Uklid.h), and moves *od past them.
    void DrzHodnoty(size_t& od) const;
    // The only cells of a log that may hold big values: the multipliers logged apart, a block at a time,
    // each from the start of its row memory: f(cells, count).
    template <class F>
    void ProHodnoty(F&& f)
    {
        jine.ProUseky(0, f);
    }

private:
    // How a record holds its multiplier.
    enum TForma : uint8_t {
        Vychozi,        // a default cell (the steps without a multiplier)
        Realna,         // a real, imaginary part +0: the 80-bit value in the record
        RealnaZaporna,  // the same with an imaginary part -0
        Jina,           // any other: the record holds its index in jine
        Cela,           // a whole number as CreateInts(v, 0) makes it (every multiplier over Z_p): v in the record
    };
    static constexpr uint8_t kSkryty = 0x80;  // in Druh
    // Hidden steps are counted per stretch of this many steps, so that finding a visible step reads
    // at most one stretch.
    static constexpr size_t kUsek = 4096;
    struct TZaznam {
        int32_t Radek;
        int32_t Zdroj;
        int32_t Sloupec;
        uint8_t Druh;  // TKrok::TDruh, with kSkryty
        uint8_t Forma;
        std::array<unsigned char, 10> Hodnota;  // the 80-bit real, or the index into jine
    };
    static_assert(sizeof(TZaznam) == 24);

    TBloky<TZaznam> zaznamy;
    TBloky<TKomplexniZlomek> jine;
    std::vector<TZacatekPruchodu> pruchody;
    std::vector<size_t> skrytychPredUsekem;  // hidden steps before each stretch of kUsek
    size_t skrytych = 0;
};

// One step on M in place, with the elimination's own row operations and the flags as the pass keeps
// them (modulo M.Modul for a matrix over Z_p). A step naming a row or column outside M raises EMimoRozsah
// and leaves M as it was.
void PouzijKrok(TVelorin& M, const TKrok& k, TPruchod pruchod = TPruchod::Horni);
// The matrix after the first kroku steps of p (all of them when kroku >= p.size()) on the source A: a copy
// of A as its first pass makes it, the steps, and the copy of every pass begun by then.
TVelorin Prehraj(const TVelorin& A, const TPostup& p, size_t kroku);
// M, the matrix after the first od steps, taken on to the matrix after the first kroku (od <= kroku): a
// replay from a kept matrix instead of from the source. A step that raises leaves M after the steps
// before it.
void Pokracuj(TVelorin& M, const TPostup& p, size_t od, size_t kroku);

} // namespace velorin
