#pragma once
// The budget of big values: what the digits of one file, one paste or one result may take in all, a quarter of
// the memory the program may have. A big value draws on it before its digits are made, so a number that would
// not fit is refused before it costs anything, and numbers that fit one by one cannot add up past it.
namespace velorin {

// The budget of one file, paste or result, open on this thread while the object lives: every number read on the
// thread meanwhile draws its digits on it, and a result what its maker draws. One opened inside it is part of
// it. Where none is open, each number has the whole budget to itself.
class TRozpocetVelkych {
public:
    TRozpocetVelkych();
    ~TRozpocetVelkych();
    TRozpocetVelkych(const TRozpocetVelkych&) = delete;
    TRozpocetVelkych& operator=(const TRozpocetVelkych&) = delete;
};

// Draws so many bits of memory on the open budget. Past what is left: EPametCisla "Číslo této velikosti se
// nevejde do paměti počítače", and nothing is drawn.
void CerpejBity(double bitu);
// What making a number of so many decimal digits takes at its peak, in bits of memory: its text, the conversion
// and the value itself, many times what the value alone holds.
double BituCislic(double cislic);

namespace vnitrni {
// The whole budget, in bits of memory: a quarter of what the program may have. Tests may lower it.
extern double MezBitu;
// A value or a result whose numerators and denominators hold so many bits, on its own past the whole
// budget: EPametCisla. Draws nothing: for the values an operation makes on its way, which do not stay.
void HlidejBity(double bitu);
} // namespace vnitrni

} // namespace velorin
