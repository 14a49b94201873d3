#pragma once
// The big form of a fraction, over FLINT's rationals: what a value becomes with PresneBezOmezeni where its
// 64-bit fields or the limit would make it a real. For the number unit and the engine's exact paths only;
// it brings in FLINT's headers.
#include <cstdint>
#include <string>
#include <string_view>

#include <flint/fmpq.h>
#include <flint/fmpz.h>

#include "numbers/RozpocetVelkych.h"
#include "numbers/uZlomky.h"

namespace velorin::vnitrni {

// A store of big values. A value goes in once, when an operation makes it, and is never changed; the
// fractions that carry it hold its handle: its place (TZlomek::Cela) and its generation, a number no other
// value of any store ever had, as the magnitude of Citatel (whose sign is the value's). A value leaves only
// at a clean-up (Uklid.h), when no cell refers to it, and its place is taken again by a later value: the
// generation tells a handle of the value gone, or of a value of another store, from the value there now.
// Each thread uses one store: the one a TSkladBehu::TAktivni gave it (SkladBehu.h: a computation on a
// worker thread), otherwise the main store, which belongs to the thread that first used it (the window's
// thread, a test's main thread). A store is touched only by the thread that owns it; the threads that share
// a computation's row updates own none and touch no big value.
struct TVelke {
    fmpq_t q;  // canonical: reduced, positive denominator
    int64_t generace = 0;
    uint64_t kolo = 0;  // the clean-up that last found it in use
    uint64_t sber = 0;  // the round of a collection (Uklid.h) that found it held, or kSberTrvale
};
inline constexpr uint64_t kSberTrvale = UINT64_MAX;
// The big value of a fraction with Velky, from the calling thread's store. A handle whose value was freed, or
// of another store, raises Exception ("Vnitřní chyba: velké číslo již bylo uvolněno"); a thread that owns no
// store raises "Vnitřní chyba: velké číslo použito mimo vlákno, kterému patří": never another number.
const fmpq* VelkaHodnota(const TZlomek& z);

// FLINT's rational and integer as values that free themselves.
struct TRacionalni {
    fmpq_t q;
    TRacionalni() { fmpq_init(q); }
    ~TRacionalni() { fmpq_clear(q); }
    TRacionalni(const TRacionalni&) = delete;
    TRacionalni& operator=(const TRacionalni&) = delete;
};
struct TCele {
    fmpz_t x;
    TCele() { fmpz_init(x); }
    ~TCele() { fmpz_clear(x); }
    TCele(const TCele&) = delete;
    TCele& operator=(const TCele&) = delete;
};

// The exact value of z (any kind but a real) into q.
void NaZlomek(const TZlomek& z, fmpq_t q);
// The value q (canonical) with the given Zkracovat and kind: in the fields, reduced, when it fits them and the
// limit; in its big form otherwise.
TZlomek ZeZlomku(const fmpq_t q, bool Zkracovat, int32_t typ);
// cela + citatel / jmenovatel (jmenovatel not 0) exactly, as ZeZlomku gives it.
TZlomek ZPoli(bool Zkracovat, int64_t cela, int64_t citatel, int64_t jmenovatel);

// The exact operations on values of which neither is a real (the kind rule of Plus, Minus and Krat included).
TZlomek VelkySoucet(const TZlomek& a, const TZlomek& b, bool minus);
TZlomek VelkySoucin(const TZlomek& a, const TZlomek& b);
// v := t.Plus(p.Krat(k)) with the kind typ, for exact t and p, k of which one is big: the product's value
// is never kept, only the sum's. False (v unchanged) where the sum would not take the big path (t and a
// product other than zero both kept in the fields).
bool VelkyPlusSoucin(const TZlomek& t, const TZlomek& p, const TZlomek& k, int32_t typ, TZlomek& v);
TZlomek VelkaPrevracena(const TZlomek& a);
TZlomek VelkaOpacna(const TZlomek& a);

// Digits of a whole number, an optional minus first, into x, drawn on the budget of big values first.
void CtiCele(fmpz_t x, std::string_view text);
// The text of a big value: a decimal one of its digits where it is of the decimal kind and its decimal
// expansion ends; otherwise a fraction (OddelitCelouCast decides the form, as for the fields).
std::string TextVelkeho(const TZlomek& z);
// Whole part and fraction both not zero: the complex text puts such an imaginary part in brackets.
bool SmisenyVelky(const TZlomek& z);

} // namespace velorin::vnitrni
