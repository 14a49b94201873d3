// The budget of big values: a quarter of the memory, drawn on by every big value before it is made.
#include "numbers/RozpocetVelkych.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "numbers/uZlomky.h"

namespace velorin {

namespace {

// What a decimal digit of a big value costs at the peak of its making, in bytes, measured on numbers of 10^7
// digits and more: 8.6 for a long decimal in the semicolon file (the file's bytes, their text, the cell's
// text, its digits, GMP's conversion and the value), 5 in the binary file, 4 for its text when it is shown.
// Its value alone holds 0.42.
constexpr double kBajtuNaCislici = 9;

// The memory the program may have: the machine's, or less where the process is held to less.
double Pamet()
{
    const long stranek = sysconf(_SC_PHYS_PAGES), velikost = sysconf(_SC_PAGESIZE);
    double pamet = stranek > 0 && velikost > 0 ? static_cast<double>(stranek) * static_cast<double>(velikost) : 16e9;
    rlimit mez;
    if (getrlimit(RLIMIT_AS, &mez) == 0 && mez.rlim_cur != RLIM_INFINITY)
        pamet = std::min(pamet, static_cast<double>(mez.rlim_cur));
    return pamet;
}

struct TOtevreny {
    int hloubka = 0;    // budgets open on this thread, one inside another
    double cerpano = 0; // bits drawn on the outermost
};
thread_local TOtevreny Otevreny;

[[noreturn]] void Odmitni() { throw EPametCisla("Číslo této velikosti se nevejde do paměti počítače"); }

} // namespace

namespace vnitrni {

double MezBitu = Pamet() / 4 * 8;

void HlidejBity(double bitu)
{
    if (bitu > MezBitu)
        Odmitni();
}

} // namespace vnitrni

TRozpocetVelkych::TRozpocetVelkych()
{
    if (Otevreny.hloubka++ == 0)
        Otevreny.cerpano = 0;
}

TRozpocetVelkych::~TRozpocetVelkych() { --Otevreny.hloubka; }

void CerpejBity(double bitu)
{
    const double po = (Otevreny.hloubka > 0 ? Otevreny.cerpano : 0) + bitu;
    if (po > vnitrni::MezBitu)
        Odmitni();
    if (Otevreny.hloubka > 0)
        Otevreny.cerpano = po;
}

double BituCislic(double cislic) { return cislic * kBajtuNaCislici * 8; }

} // namespace velorin
