#pragma once
// The expansion of a determinant written out as a worked answer: the source and every minor of 3 x 3 and
// more as a matrix, each with its expansion (the chosen line, every term with its sign, the values and the
// sum), a 2 x 2 minor in one line (a·d − b·c), a 3 x 3 by Sarrus with its six products.
#include <string>

#include "algebra/Rozvoj.h"
#include "algebra/Zprava.h"

namespace velorin {

// The name a determinant of the tree goes by: the source's own (or "A"), a minor "M₃".
std::string NazevVRozvoji(const TPostupRozvoje& p, size_t i);

// Appends the working of p to z.
void PopisRozvoje(const TPostupRozvoje& p, TZprava& z);

// det A by DeterminantRozvojem with its working and the value at the end, marked inexact where a value
// fell back to a real.
TZprava ZpravaRozvoje(const TVelorin& A, TVolbaRozvoje volba = {}, const TNastaveniVypoctu& nastaveni = {},
                      const Prubeh& prubeh = {});

} // namespace velorin
