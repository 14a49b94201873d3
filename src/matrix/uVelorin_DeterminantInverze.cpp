// Rank and determinant from the upper form, and the inverse by eliminating the matrix joined with the
// identity.
#include <utility>

#include "matrix/HorniAHodnost.h"
#include "matrix/MalaCelaCisla.h"
#include "matrix/Nelze.h"
#include "matrix/PresneFlint.h"

namespace velorin {

void DeterminantAHodnost(const TVelorin& A, TKomplexniZlomek& D, int32_t& h, TPostup* postup,
                         const TNastaveniVypoctu& nastaveni)
{
    const TBehSNastavenim beh(nastaveni);
    D = TKomplexniZlomek::CreateInt(0);
    h = 0;
    // A failure of the matrix leaves D and h as far as they got (an elimination that fails gives 0 and 0);
    // any other failure is no answer about the matrix, and is said.
    ProvedNeboNelze([&] {
        if (postup == nullptr && PresnyDeterminantAHodnost(A, nastaveni, D, h))
            return;
        if (postup == nullptr && !nastaveni.PresneBezOmezeni && DeterminantMalychCelych(A, D, h))
            return;
        h = HorniTvarAHodnost(A, [&](TVelorin& U) {
            h = U.PocetRadku;
            if (h == A.PocetRadku) {
                D = TKomplexniZlomek::CreateInt(1);
                for (int32_t j = 0; j < h; ++j)
                    D.KratSe(U.Prvky[j][j]);
                if (U.ZmenaZnamenka)
                    D.KratSe(TKomplexniZlomek::CreateInt(-1));
            }
            // Where rows are left dependent a diagonal cell is 0, so D is already right.
        }, postup, nastaveni);
    });
}

TVelorin SeJednotkovou(const TVelorin& A)
{
    const int32_t n = A.PocetRadku;
    TVelorin B = TVelorin::CreateCopy(A, std::string());
    B.PridejSloupce(n);
    for (int32_t j = 0; j < n; ++j)
        B.Prvky[j][A.PocetSloupcu + j] = TKomplexniZlomek::CreateInt(1);
    return B;
}

TVelorin Inverzni(const TVelorin& A, const Prubeh& prubeh, TPostup* postup, const TNastaveniVypoctu& nastaveni,
                  const PrubehCasti& casti)
{
    const TBehSNastavenim beh(nastaveni);
    if (TVelorin X; postup == nullptr && PresnaInverzni(A, nastaveni, X, prubeh))
        return X;
    if (TVelorin X; postup == nullptr && !nastaveni.PresneBezOmezeni && InverzeMalychCelych(A, X)) {
        // The progress the two passes report: the upper one before each of its n steps and once past them,
        // the lower one before each of its steps.
        for (int cast = 1; cast <= 2; ++cast) {
            if (casti)
                casti(cast, 2);
            for (int32_t krok = 0; krok <= A.PocetRadku - (cast - 1) && prubeh; ++krok)
                prubeh(krok);
        }
        return X;
    }
    const int32_t n = A.PocetRadku;
    if (A.PocetSloupcu != n)
        throw ENelze(ZpravaJenCtvercova);
    // A singular matrix and every failure the matrix makes (of the forms, of the cut-out) give the one
    // answer; a refusal or a lack of memory is said as itself.
    TVelorin X;
    const bool spocitano = ProvedNeboNelze([&] {
        if (casti)
            casti(1, 2);
        TVelorin U = HorniTrojuhelnikova(SeJednotkovou(A), true, false, false, prubeh, postup, nastaveni);
        bool singularni = U.PocetRadku < n;
        for (int32_t j = 0; j < n && !singularni; ++j)
            singularni = U.Prvky[j][j].JeNula();
        if (singularni)
            throw ENelze("Inverzní velorin neexistuje");
        if (casti)
            casti(2, 2);
        const TVelorin L = DolniTrojuhelnikova(std::move(U), true, false, false, prubeh, postup, nastaveni);
        X = L.Vyrizni(n, 0, n, n);
    });
    if (!spocitano)
        throw ENelze("Inverzní velorin neexistuje");
    return X;
}

} // namespace velorin
