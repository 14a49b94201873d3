#include "matrix/Velikost.h"

#include <unistd.h>

#include <cstdint>
#include <limits>

#include "matrix/uVelorin.h"

namespace velorin {

namespace {

// A quarter of the physical memory for the cells: the window's cell texts and an elimination's working
// copy need about as much again each.
int64_t NejvicBunek()
{
    static const int64_t nejvic = [] {
        const long stranky = sysconf(_SC_PHYS_PAGES);
        const long velikost = sysconf(_SC_PAGE_SIZE);
        if (stranky <= 0 || velikost <= 0)
            return int64_t{1} << 24;
        const long double pamet = static_cast<long double>(stranky) * static_cast<long double>(velikost);
        return static_cast<int64_t>(pamet / 4 / sizeof(TKomplexniZlomek));
    }();
    return nejvic;
}

} // namespace

void OverVelikost(int64_t rows, int64_t cols)
{
    constexpr int64_t nejvicRadku = std::numeric_limits<int32_t>::max();
    if (rows > nejvicRadku || cols > nejvicRadku || (rows > 0 && cols > NejvicBunek() / rows))
        throw EPametVelorinu(ZpravaPamet);
}

} // namespace velorin
