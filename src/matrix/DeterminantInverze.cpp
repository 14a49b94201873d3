// Rank and determinant from the upper form, and the inverse by eliminating the matrix joined with the
// identity.
#include <exception>
#include <utility>

#include "matrix/uVelorin.h"

namespace velorin {

namespace {

int32_t VedouciSloupec(const TRadekVelorin& radek)
{
    for (size_t c = 0; c < radek.size(); ++c)
        if (!radek[c].JeNula())
            return static_cast<int32_t>(c);
    return static_cast<int32_t>(radek.size());
}

// The upper form stops before a column at or past its number of rows, so rows it never reached can be
// left dependent (rows (0,0,0,1,0,0), (0,0,0,0,1,0), (0,0,0,0,2,0) stay three). Rows whose leading cells
// stand in strictly increasing columns are independent, so only such a left-over needs the rest of the
// elimination, over every column, to count the rank.
int32_t Hodnost(TVelorin U)
{
    bool stupnovita = true;
    for (int32_t j = 1; j < U.PocetRadku && stupnovita; ++j)
        stupnovita = VedouciSloupec(U.Prvky[j - 1]) < VedouciSloupec(U.Prvky[j]);
    if (stupnovita)
        return U.PocetRadku;
    int32_t r = 0;
    for (int32_t c = 0; c < U.PocetSloupcu && r < U.PocetRadku; ++c) {
        int32_t p = r;
        while (p < U.PocetRadku && U.Prvky[p][c].JeNula())
            ++p;
        if (p == U.PocetRadku)
            continue;
        U.ProhodRadky(p, r);
        for (int32_t k = r + 1; k < U.PocetRadku; ++k) {
            if (U.Prvky[k][c].JeNula())
                continue;
            const TKomplexniZlomek f = U.Prvky[k][c].Deleno(U.Prvky[r][c]).Opacny();
            U.Prvky[k] = SectiRadky(U.Prvky[k], VynasobRadek(U.Prvky[r], f));
            U.Prvky[k][c] = TKomplexniZlomek::CreateInt(0);  // zero by construction, also for reals
        }
        ++r;
    }
    return r;
}

} // namespace

void DeterminantAHodnost(const TVelorin& A, TKomplexniZlomek& D, int32_t& h)
{
    D = TKomplexniZlomek::CreateInt(0);
    h = 0;
    // Never raises: a failure leaves D and h as far as they got (an elimination that fails gives 0 and 0).
    try {
        TVelorin U = HorniTrojuhelnikova(A, false, false, false);
        h = U.PocetRadku;
        if (h == A.PocetRadku) {
            D = TKomplexniZlomek::CreateInt(1);
            for (int32_t j = 0; j < h; ++j)
                D.KratSe(U.Prvky[j][j]);
            if (U.ZmenaZnamenka)
                D.KratSe(TKomplexniZlomek::CreateInt(-1));
        }
        // Where rows are left dependent a diagonal cell is 0, so D is already right.
        h = Hodnost(std::move(U));
    } catch (const std::exception&) {
    }
}

TVelorin Inverzni(const TVelorin& A, const Prubeh& prubeh)
{
    const int32_t n = A.PocetRadku;
    if (A.PocetSloupcu != n)
        throw ENelze(ZpravaJenCtvercova);
    try {
        TVelorin B = TVelorin::CreateCopy(A, std::string());
        B.PridejSloupce(n);
        for (int32_t j = 0; j < n; ++j)
            B.Prvky[j][n + j] = TKomplexniZlomek::CreateInt(1);
        const TVelorin U = HorniTrojuhelnikova(B, true, false, false, prubeh);
        bool singularni = U.PocetRadku < n;
        for (int32_t j = 0; j < n && !singularni; ++j)
            singularni = U.Prvky[j][j].JeNula();
        if (!singularni) {
            const TVelorin L = DolniTrojuhelnikova(U, true, false, false, prubeh);
            return L.Vyrizni(n, 0, n, n);
        }
    } catch (const std::exception&) {
    }
    throw ENelze("Inverzní velorin neexistuje");
}

} // namespace velorin
