#pragma once
// What Velorin is measured against: FLINT's rational matrices for exact work, and a plain 80-bit
// Gauss–Jordan loop as the floor of work that ends in reals.
#include <flint/fmpq_mat.h>
#include <flint/fmpz_mat.h>
#include <flint/fmpz_vec.h>

#include <cmath>
#include <utility>
#include <vector>

namespace velorin::bench {

// An fmpq_mat_t that frees itself.
class TFlintMatice {
public:
    TFlintMatice(int radku, int sloupcu) { fmpq_mat_init(M, radku, sloupcu); }
    template <class T>
    TFlintMatice(const std::vector<T>& a, int radku, int sloupcu) : TFlintMatice(radku, sloupcu)
    {
        for (int r = 0; r < radku; ++r)
            for (int c = 0; c < sloupcu; ++c)
                fmpq_set_si(fmpq_mat_entry(M, r, c), a[static_cast<size_t>(r) * sloupcu + c], 1);
    }
    ~TFlintMatice() { fmpq_mat_clear(M); }
    TFlintMatice(const TFlintMatice&) = delete;
    TFlintMatice& operator=(const TFlintMatice&) = delete;

    fmpq_mat_struct* operator*() { return M; }

private:
    fmpq_mat_t M;
};

// The rank of a rational matrix. This FLINT offers no fmpq_mat_rank: as a rational rank does, clear the
// denominators row by row and take the rank of the integer matrix.
inline long FlintHodnost(fmpq_mat_struct* A)
{
    fmpz_mat_t cela;
    fmpz_mat_init(cela, A->r, A->c);
    fmpz* jmenovatele = _fmpz_vec_init(A->r);
    fmpq_mat_get_fmpz_mat_rowwise(cela, jmenovatele, A);
    const long h = fmpz_mat_rank(cela);
    _fmpz_vec_clear(jmenovatele, A->r);
    fmpz_mat_clear(cela);
    return h;
}

// Gauss–Jordan on a row-major radku x sloupcu array: in each of the first radku columns the largest
// pivot, its row scaled to 1, every other row cleared; the columns past radku are carried along.
inline void GaussJordan80(std::vector<long double>& a, int radku, int sloupcu)
{
    for (int k = 0; k < radku && k < sloupcu; ++k) {
        int p = k;
        for (int i = k + 1; i < radku; ++i)
            if (std::fabs(a[static_cast<size_t>(i) * sloupcu + k]) > std::fabs(a[static_cast<size_t>(p) * sloupcu + k]))
                p = i;
        long double* rk = &a[static_cast<size_t>(k) * sloupcu];
        if (p != k)
            std::swap_ranges(rk, rk + sloupcu, &a[static_cast<size_t>(p) * sloupcu]);
        if (rk[k] == 0)
            continue;
        const long double inverze = 1 / rk[k];
        for (int j = k; j < sloupcu; ++j)
            rk[j] *= inverze;
        for (int i = 0; i < radku; ++i) {
            long double* ri = &a[static_cast<size_t>(i) * sloupcu];
            const long double f = ri[k];
            if (i == k || f == 0)
                continue;
            for (int j = k; j < sloupcu; ++j)
                ri[j] -= f * rk[j];
        }
    }
}

inline std::vector<long double> Realne(const std::vector<int>& a)
{
    return std::vector<long double>(a.begin(), a.end());
}

// A joined with the identity, n x 2n, for the inverse by Gauss–Jordan.
inline std::vector<long double> SJednotkovou(const std::vector<int>& a, int n)
{
    std::vector<long double> b(static_cast<size_t>(n) * 2 * n, 0);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            b[static_cast<size_t>(r) * 2 * n + c] = a[static_cast<size_t>(r) * n + c];
        b[static_cast<size_t>(r) * 2 * n + n + r] = 1;
    }
    return b;
}

} // namespace velorin::bench
