#pragma once
// PARI as the peer of exact work: a matrix over Q(i) (or Q) kept on PARI's stack, and its inverse,
// determinant and the solution of a system, each computed anew on every call. In a file of its own, so that
// PARI's macros meet nothing else.
#include <vector>

namespace velorin::bench {

class TPariMatice {
public:
    // Entries re + im·i, row by row; the last `pravych` columns are right-hand sides.
    TPariMatice(const std::vector<long>& re, const std::vector<long>& im, int radku, int sloupcu, int pravych = 0);
    ~TPariMatice();
    TPariMatice(const TPariMatice&) = delete;
    TPariMatice& operator=(const TPariMatice&) = delete;
    void Inverze() const;
    void Determinant() const;
    void Reseni() const;

private:
    long matice = 0, prave = 0;  // PARI's GENs, as integers to keep its types out of this header
    unsigned long dno = 0;       // the stack top to return to after each computation
    unsigned long vrchol = 0;    // and before the matrix was made
};

} // namespace velorin::bench
