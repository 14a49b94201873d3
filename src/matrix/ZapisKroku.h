#pragma once
// A row operation written by hand, in the notation of the step log: "ř2 := ř2 - 3/2 ř1", "ř1 <-> ř3",
// "ř2 := ř2 * (-2)", "ř3 := ř3 / 4", and the log's own "ř₂ := ř₂ − 3/2·ř₁", "ř₁ ↔ ř₃", "ř₂ := ř₂ · 1/4".
// "r" stands for "ř", spaces are optional, rows are 1-based, and a number is anything a cell accepts
// (read by TKomplexniZlomek::CreateText); a number with a sign inside it (a complex one, a mixed number)
// goes in parentheses.
#include <cstdint>
#include <string>

#include "matrix/PopisPostupu.h"
#include "matrix/Postup.h"
#include "numbers/Exception.h"

namespace velorin {

// A row operation that cannot be done on the matrix as written; the message says why, in Czech.
class ESpatnyKrok : public Exception {
public:
    using Exception::Exception;
};

// Whether `k` is an elementary row operation on a matrix of `radku` rows that keeps it equivalent:
// its rows exist, a row is neither swapped with nor added to itself, and scaling is never by zero.
// Raises ESpatnyKrok otherwise.
void OverKrok(const TKrok& k, int32_t radku);

// One typed row operation as a step (Sloupec 0), checked by OverKrok. Raises ESpatnyKrok.
TKrok CtiKrok(const std::string& zapis, int32_t radku);

// A step written by ZapisKroku (PopisPostupu.h) reads back to the same step. This one writes a step whose
// number is still text, as typed (Prohozeni ignores it, Pricteni adds it).
std::string ZapisKroku(TKrok::TDruh druh, int32_t radek, int32_t zdroj, const std::string& cislo);

} // namespace velorin
