// Replaying a log: each step through the packed rows, the very operations the elimination runs, so the
// replay matches it bit for bit.
#include "matrix/Postup.h"

#include "matrix/BaleneRadky.h"
#include "matrix/RadkovyKrok.h"

namespace velorin {

namespace {

const char* const ZpravaKrokMimo = "Krok postupu se týká řádku mimo velorin";

bool RadekUvnitr(const TVelorin& M, int32_t r) { return r >= 1 && r <= M.PocetRadku; }

void Over(const TVelorin& M, const TKrok& k)
{
    const bool sZdrojem = k.Druh == TKrok::Prohozeni || k.Druh == TKrok::Pricteni;
    if (!RadekUvnitr(M, k.Radek) || (sZdrojem && !RadekUvnitr(M, k.Zdroj))
        || k.Sloupec < 0 || k.Sloupec > M.PocetSloupcu)
        throw EMimoRozsah(ZpravaKrokMimo);
}

void Proved(TBaleneRadky& b, const TKrok& k)
{
    const int32_t r = k.Radek - 1, c = k.Sloupec - 1;
    switch (k.Druh) {
    case TKrok::Prohozeni:
        b.ProhodRadky(r, k.Zdroj - 1);
        break;
    case TKrok::Nasobeni:
        VynasobRadekNaMiste(b.Radek(r), k.K);
        break;
    case TKrok::Deleni:
        if (k.Sloupec > 0)
            b.VydelNaJednicku(r, c);
        else
            VydelRadekNaMiste(b.Radek(r), k.K);
        break;
    case TKrok::Pricteni:
        b.PrictiNasobek(r, k.Zdroj - 1, k.K);
        if (k.Sloupec > 0 && !b.JeNula(r, c))
            b.NastavPresnouNulu(r, c);
        break;
    case TKrok::Odebrani:
        b.OdeberRadek(r);
        break;
    }
}

} // namespace

void PouzijKrok(TVelorin& M, const TKrok& k)
{
    Over(M, k);
    TBaleneRadky b{M};
    Proved(b, k);
    b.Zapis();
}

TVelorin Prehraj(const TVelorin& A, const TPostup& p, size_t kroku)
{
    TVelorin M = TVelorin::CreateCopy(A, A.Nazev);
    TBaleneRadky b{M};
    const size_t n = kroku < p.size() ? kroku : p.size();
    for (size_t i = 0; i < n; ++i) {
        const TKrok k = p[i];
        Over(M, k);
        Proved(b, k);
    }
    b.Zapis();
    return M;
}

} // namespace velorin
