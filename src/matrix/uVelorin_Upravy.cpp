// Row and column edits of a matrix in place. Every edit checks all its arguments before it changes
// anything, so a rejected call leaves the matrix as it was.
#include <utility>

#include "matrix/Velikost.h"
#include "matrix/uVelorin.h"

namespace velorin {

namespace {
const char* const ZpravaCislaRadku = "Čísla řádků jsou mimo rozsah";
const char* const ZpravaCisloRadku = "Číslo řádku je mimo rozsah";
const char* const ZpravaCisloSloupce = "Číslo sloupce je mimo rozsah";
const char* const ZpravaZapornySloupcu = "Nelze přidat záporný počet sloupců";
const char* const ZpravaVlozeniRadku = "Špatné parametry pro vložení řádku";
const char* const ZpravaVlozeniSloupce = "Špatné parametry pro vložení sloupce";

TRadekVelorin NulovyRadek(int32_t delka)
{
    return TRadekVelorin(static_cast<size_t>(delka), TKomplexniZlomek::CreateInt(0));
}
// The arguments are checked by the caller.
void VlozNuloveSloupce(TVelorin& M, int32_t n, int32_t pos)
{
    OverVelikost(M.PocetRadku, int64_t{M.PocetSloupcu} + n);
    const TKomplexniZlomek nula = TKomplexniZlomek::CreateInt(0);
    for (TRadekVelorin& radek : M.Prvky)
        radek.insert(radek.begin() + pos, static_cast<size_t>(n), nula);
    M.PocetSloupcu += n;
}
// The rows or columns a..b given in either order, as first and last; raises `zprava` outside 0..pocet - 1.
std::pair<int32_t, int32_t> Usek(int32_t a, int32_t b, int32_t pocet, const char* zprava)
{
    if (a > b)
        std::swap(a, b);
    if (a < 0 || b >= pocet)
        throw EMimoRozsah(zprava);
    return {a, b};
}
} // namespace

void TVelorin::ProhodRadky(int32_t a, int32_t b)
{
    if (a < 0 || a >= PocetRadku || b < 0 || b >= PocetRadku)
        throw EMimoRozsah(ZpravaCislaRadku);
    std::swap(Prvky[a], Prvky[b]);
}

void TVelorin::OdeberRadek(int32_t i)
{
    OdeberRadky(i, i);
}

void TVelorin::OdeberRadky(int32_t od, int32_t po)
{
    const auto [a, b] = Usek(od, po, PocetRadku, ZpravaCisloRadku);
    Prvky.erase(Prvky.begin() + a, Prvky.begin() + b + 1);
    PocetRadku -= b - a + 1;
}

void TVelorin::OdeberSloupec(int32_t i)
{
    OdeberSloupce(i, i);
}

void TVelorin::OdeberSloupce(int32_t od, int32_t po)
{
    const auto [a, b] = Usek(od, po, PocetSloupcu, ZpravaCisloSloupce);
    for (TRadekVelorin& radek : Prvky)
        radek.erase(radek.begin() + a, radek.begin() + b + 1);
    PocetSloupcu -= b - a + 1;
    NastavSoustavu(JeSoustava);
}

void TVelorin::PridejSloupce(int32_t n)
{
    if (n < 0)
        throw EMimoRozsah(ZpravaZapornySloupcu);
    VlozNuloveSloupce(*this, n, PocetSloupcu);
}

void TVelorin::VlozRadky(int32_t n, int32_t pos)
{
    if (n < 1 || pos < 0 || pos > PocetRadku)
        throw EMimoRozsah(ZpravaVlozeniRadku);
    OverVelikost(int64_t{PocetRadku} + n, PocetSloupcu);
    Prvky.insert(Prvky.begin() + pos, static_cast<size_t>(n), NulovyRadek(PocetSloupcu));
    PocetRadku += n;
}

void TVelorin::PridejRadky(int32_t n)
{
    VlozRadky(n, PocetRadku);
}

void TVelorin::VlozSloupce(int32_t n, int32_t pos)
{
    if (n < 1 || pos < 0 || pos > PocetSloupcu)
        throw EMimoRozsah(ZpravaVlozeniSloupce);
    VlozNuloveSloupce(*this, n, pos);
}

} // namespace velorin
