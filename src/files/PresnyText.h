#pragma once
// What the decimal form of a cell in the semicolon text loses, and the exact form that loses nothing.
#include <string>

#include "numbers/uKomplex.h"

namespace velorin {

// Whether the decimal form of z (NaTextProSoubor) reads back to every exact value of z. A real is only what
// its decimal says, and a value beyond the fields is written whole: only the other exact parts can lose.
bool DesetinnyZachova(const TKomplexniZlomek& z);

// z in the exact way: its decimal form where that keeps every exact value, else as the grid writes it with
// every exact part a fraction; the reader gives back each exact value as it was.
std::string PresnyText(const TKomplexniZlomek& z);

} // namespace velorin
