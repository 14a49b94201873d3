#pragma once
// The row steps of an elimination, done in place on whole rows. Each gives exactly what the row helpers
// give (the same cells, kinds, fields and 80-bit values, the same exception), without building new rows:
// a row of reals with zero imaginary parts runs through a tight 80-bit loop, every other cell through
// the cell operations in their fixed order. A step that raises leaves its row as it was.
#include <cstdint>

#include "matrix/uVelorin.h"

namespace velorin {

// cil := SectiRadky(cil, VynasobRadek(zdroj, f))
void PrictiNasobekRadku(TRadekVelorin& cil, const TRadekVelorin& zdroj, const TKomplexniZlomek& f);
// radek := VynasobRadek(radek, k)
void VynasobRadekNaMiste(TRadekVelorin& radek, const TKomplexniZlomek& k);
// radek := VydelRadek(radek, d)
void VydelRadekNaMiste(TRadekVelorin& radek, const TKomplexniZlomek& d);
// The least common multiple of the denominators of both parts of every cell (RadekNaCela's multiplier);
// false when it does not fit in 64 bits (the row is then left unscaled).
bool NasobekNaCela(const TRadekVelorin& radek, int64_t& v);

// How a step divides by its pivot: by its reciprocal |pivot|^-2 formed once, at the first row, when no
// division can change the pivot; otherwise by the pivot itself each time.
struct TDelitel {
    TZlomek prevracena;
    enum { Nezjisteno, Pevna, Pokazde } druh = Nezjisteno;
};
// The multiplier of a step, −(bunka / pivot), as every step of an elimination forms it (settling d at the
// first row of the step); the division may reduce either operand in place.
TKomplexniZlomek Nasobitel(TKomplexniZlomek& bunka, TKomplexniZlomek& pivot, TDelitel& d);

} // namespace velorin
