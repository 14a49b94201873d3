// Handing a matrix and a log to a run and back; see PredaniBehu.h.
#include "matrix/PredaniBehu.h"

#include "matrix/PametRadku.h"
#include "numbers/Uklid.h"

namespace velorin {

namespace {

// Each block of cells from the start of its row memory: f(cells, count).
template <class F>
void ProBloky(TVelorin& M, F f)
{
    for (TRadekVelorin& radek : M.Prvky)
        if (radek.capacity() > 0)
            f(radek.data(), radek.size());
}
template <class F>
void ProBloky(TPostup& p, F f)
{
    p.ProHodnoty(f);
}

// The values first, then the rows' record: a clean-up that reads them meanwhile (on this thread, so never
// during the call) finds either state consistent with the store the rows name.
template <class T>
void Predej(TSkladBehu& beh, T& co, bool doBehu)
{
    const uint64_t sklad = doBehu ? beh.Cislo() : CisloSkladu();
    ProBloky(co, [&](TKomplexniZlomek* bunky, size_t pocet) {
        if (doBehu)
            Prevezmi(beh, bunky, pocet);
        else
            Vrat(beh, bunky, pocet);
        PredejBunky(bunky, sklad);
    });
}

} // namespace

void PrevezmiVelorin(TSkladBehu& do_, TVelorin& M) { Predej(do_, M, true); }
void VratVelorin(TSkladBehu& z, TVelorin& M) { Predej(z, M, false); }
void PrevezmiPostup(TSkladBehu& do_, TPostup& p) { Predej(do_, p, true); }
void VratPostup(TSkladBehu& z, TPostup& p) { Predej(z, p, false); }

} // namespace velorin
