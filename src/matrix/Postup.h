#pragma once
// The log of an elimination: every row operation it did, in order, so that the working can be shown,
// replayed step by step and exported. Replaying a log on the source (joined with the identity for the
// inverse) with PouzijKrok gives the elimination's result bit for bit.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "matrix/uVelorin.h"

namespace velorin {

struct TKrok {
    // Odebrani: a row that became zero is removed (the forms drop such rows).
    enum TDruh { Prohozeni, Nasobeni, Deleni, Pricteni, Odebrani };
    TDruh Druh;
    int32_t Radek;          // 1-based row that changes (Prohozeni: one of the two)
    int32_t Zdroj = 0;      // Prohozeni: the other row; Pricteni: the row whose multiple is added
    TKomplexniZlomek K;     // Nasobeni: row := row * K; Deleni: row := row / K; Pricteni: row := row + K * Zdroj
    // 1-based pivot column the step works on, 0 for none. Pricteni: the cell in it is cleared, and a real
    // residue left there is made an exact 0. Deleni: row := row / its cell in it (K is that pivot), and a
    // real residue that keeps the pivot from 1 is made 1.
    int32_t Sloupec = 0;
};

// A log is read like a vector of steps.
class TPostup {
public:
    void push_back(const TKrok& k) { kroky.push_back(k); }
    size_t size() const { return kroky.size(); }
    bool empty() const { return kroky.empty(); }
    TKrok operator[](size_t i) const { return kroky[i]; }
    void clear() { kroky.clear(); }

private:
    std::vector<TKrok> kroky;
};

// One step on M in place, with the elimination's own row operations. A step naming a row outside M
// raises EMimoRozsah and leaves M as it was.
void PouzijKrok(TVelorin& M, const TKrok& k);
// A after the first kroku steps of p (all of them when kroku >= p.size()).
TVelorin Prehraj(const TVelorin& A, const TPostup& p, size_t kroku);

} // namespace velorin
