#include "matrix/ZpBunky.h"

#include <flint/ulong_extras.h>

#include "matrix/PopisReseni.h"

namespace velorin {

TKomplexniZlomek ZpBunka(uint64_t v) { return TKomplexniZlomek::CreateInts(int64_t(v), 0); }

uint64_t ZpHodnota(const TKomplexniZlomek& b, uint32_t p)
{
    const int64_t r = b.Re.Cela % int64_t(p);
    return uint64_t(r < 0 ? r + p : r);
}

uint64_t ZpPrevracena(uint64_t a, uint32_t p)
{
    // FLINT aborts the process on an impossible inverse: a division by 0 is refused before it.
    if (a % p == 0)
        throw ENulovyJmenovatel("Dělení nulou v " + NazevTelesa(p));
    return n_invmod(a % p, p);
}

std::string NazevTelesa(uint32_t p) { return "ℤ" + DolniIndex(int32_t(p)); }

} // namespace velorin
