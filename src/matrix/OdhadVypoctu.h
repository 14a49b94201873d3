#pragma once
// What an elimination will cost, estimated before it begins from the size of its matrix, the kind of its
// cells and the settings, so that a run of minutes or gigabytes can be declined before it starts.
//
// The model counts the cell operations of its passes (a row of the working side rebuilt per pivot) and
// prices each by the path the values take: 64-bit fields and reals cost the same at any size; big values
// (kept exact with "Přesně bez omezení") grow with every step, about one row's worth of bits per pivot, and
// every intermediate value stays in the store until the program waits again; FLINT's routines (exact
// rationals, no log) work on whole numbers of the same size in far fewer steps. The constants were measured
// on a 15-core machine with the exact logged inverse of whole numbers 0-9 (n = 30 ... 100) and the plain
// inverse (n = 100 ... 600); they are meant to be right within a factor of two or so.
#include "matrix/NastaveniVypoctu.h"
#include "matrix/uVelorin.h"

namespace velorin {

struct TOdhadVypoctu {
    double Sekund = 0;
    double Bajtu = 0;
};

enum class TDruhVypoctu { Horni, Dolni, Jednotkova, Diagonalni, Inverzni, Reseni };

// `sPostupem`: the steps are logged, so that FLINT's routines are not taken.
TOdhadVypoctu OdhadVypoctu(const TVelorin& A, TDruhVypoctu druh, bool sPostupem, const TNastaveniVypoctu& nastaveni);

// Worth a question before it begins: about ten seconds or more, or a quarter of the memory.
bool StojiZaOtazku(const TOdhadVypoctu& odhad);

} // namespace velorin
