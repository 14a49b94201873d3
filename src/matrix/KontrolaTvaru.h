#pragma once
// The verdict on a matrix that the user reduces by hand: is it in the upper (row echelon) form, in the
// identity (reduced row echelon) form, and is it the program's own reduced form of the matrix it started
// from. The user's steps never drop a row, so zero rows count as part of both forms, provided they come
// last.
#include <functional>
#include <string>

#include "matrix/uVelorin.h"

namespace velorin {

struct TKontrolaTvaru {
    // Every non-zero row begins (its first non-zero cell) right of where the row above begins, and the
    // zero rows are the last ones.
    bool Horni = false;
    // Upper, and every row begins with a 1 that is the only non-zero cell of its column.
    bool Jednotkovy = false;
    // Cell for cell the reduced form of the original (RedukovanyTvar), by the program's arithmetic.
    bool JakoRedukce = false;
    // Reals took part (in the matrix or the reduction): equality then depends on rounding.
    bool Nepresna = false;
    // Why the reduced form could not be computed (the arithmetic of reals at their limits); empty when it was.
    std::string ChybaRedukce;
};

// The reduced form of the original is computed as `nastaveni` says (by default every option off), or by
// `redukuj` where given (the reduced form in another field).
TKontrolaTvaru ZkontrolujTvar(const TVelorin& M, const TVelorin& puvodni, const TNastaveniVypoctu& nastaveni = {},
                              const std::function<TVelorin(const TVelorin&)>& redukuj = {});

// The verdict as the program says it, in Czech sentences.
std::string PopisKontroly(const TKontrolaTvaru& k);

} // namespace velorin
