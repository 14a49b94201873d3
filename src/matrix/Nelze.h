#pragma once
// What an elimination may take for "this matrix cannot": a step that would read a cell outside the matrix
// (EGaussNelze) and a failure of the cell arithmetic (a zero denominator, a real out of range) — the
// program's own failures. A refusal (EOdmitnuti: a number or a matrix too large for memory), exhausted
// memory and any failure not of the program's own say nothing about the matrix: they pass through, to
// reach the user as what they are.
#include "numbers/Exception.h"

namespace velorin {

// Runs f: true when it finished, false when it failed as only the matrix can make it fail. Every other
// failure propagates.
template <class F>
bool ProvedNeboNelze(F&& f)
{
    try {
        f();
        return true;
    } catch (const EOdmitnuti&) {
        throw;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace velorin
