#pragma once
// Row operations that write their result into a row the caller keeps, so the elimination can reuse one
// scratch row instead of building new rows for every step. The source row is untouched until the caller
// swaps the result in, so a failing cell leaves the row as it was.
//
// The cells of the source rows are normalised copies (every matrix the elimination works on is a matrix
// copy): copying such a cell plainly gives exactly what a fresh cell copy would give.
#include <cstdint>

#include "matrix/uVelorin.h"

namespace velorin {

// vysledek[j] := radek[j] * k
void NasobekDo(const TRadekVelorin& radek, TKomplexniZlomek k, TRadekVelorin& vysledek);
// vysledek[j] := radek[j] / d
void PodilDo(const TRadekVelorin& radek, TKomplexniZlomek d, TRadekVelorin& vysledek);
// vysledek[j] := radek[j] + pivotni[j] * f  (the rows have the same length)
void SoucetSNasobkemDo(const TRadekVelorin& radek, const TRadekVelorin& pivotni, TKomplexniZlomek f,
                       TRadekVelorin& vysledek);
// The least common multiple of the denominators of both parts of every cell; false when it does not fit
// in 64 bits (the row is then left unscaled).
bool NasobekNaCela(const TRadekVelorin& radek, int64_t& v);

} // namespace velorin
