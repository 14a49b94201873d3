#pragma once
// Seeded random inputs for the identity fixture: fractions, complex values and matrices of every kind the
// engine meets (whole, fraction, unreduced, decimal, near the limit, near the 64-bit range, reals with
// infinities and NaN), made the same way on every build. Only the generator's raw 64-bit output is used,
// never a library distribution, whose results may differ between library versions.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "matrix/uVelorin.h"

namespace velorin::identita {

class Nahoda {
public:
    explicit Nahoda(uint64_t seed) : stav(seed) {}

    // SplitMix64.
    uint64_t Dalsi()
    {
        uint64_t z = (stav += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // An integer in [lo, hi].
    int64_t Cislo(int64_t lo, int64_t hi)
    {
        const uint64_t rozsah = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
        return static_cast<int64_t>(static_cast<uint64_t>(lo) + (rozsah == 0 ? Dalsi() : Dalsi() % rozsah));
    }
    bool Mince(int ze = 2) { return Dalsi() % static_cast<uint64_t>(ze) == 0; }
    int64_t Znamenko(int64_t v) { return Mince() ? -v : v; }

private:
    uint64_t stav;
};

// Kinds of values the generators choose among.
enum class Druh { Cele, Zlomek, Nezkraceny, Desetinny, UMeze, Velky, Realny, Nekonecny, Nula, Pocet };

inline long double NahodnyReal(Nahoda& n)
{
    switch (n.Cislo(0, 5)) {
    case 0: return static_cast<long double>(n.Cislo(-1000000, 1000000)) / static_cast<long double>(n.Cislo(1, 997));
    case 1: return std::ldexp(static_cast<long double>(n.Cislo(-(1LL << 62), 1LL << 62)), static_cast<int>(n.Cislo(-16440, 16320)));
    case 2: return static_cast<long double>(n.Znamenko(n.Cislo(0, 9)));
    case 3: return std::ldexp(static_cast<long double>(n.Znamenko(n.Cislo(1, 1LL << 62))), 16320);  // near the top
    case 4: return static_cast<long double>(n.Znamenko(n.Cislo(1, 9))) / 10;
    default: return std::ldexp(static_cast<long double>(n.Znamenko(n.Cislo(1, 1000))), -16440);   // subnormal
    }
}

inline long double NekonecnyReal(Nahoda& n)
{
    switch (n.Cislo(0, 3)) {
    case 0: return std::numeric_limits<long double>::infinity();
    case 1: return -std::numeric_limits<long double>::infinity();
    case 2: return std::numeric_limits<long double>::quiet_NaN();
    default: return std::numeric_limits<long double>::max();
    }
}

// A number near the 64-bit range: one of the extremes or a random value above 2^61 in size.
inline int64_t Velke(Nahoda& n)
{
    switch (n.Cislo(0, 3)) {
    case 0: return INT64_MAX - n.Cislo(0, 3);
    case 1: return INT64_MIN + n.Cislo(0, 3);
    default: return n.Znamenko(n.Cislo(1LL << 61, INT64_MAX));
    }
}

inline int64_t NenulovyJmenovatel(Nahoda& n, int64_t mez) { return n.Znamenko(n.Cislo(1, mez)); }

inline TZlomek NahodnyZlomek(Nahoda& n, Druh d)
{
    const bool zk = !n.Mince(4);
    TZlomek z;
    switch (d) {
    case Druh::Cele: z = TZlomek::CreateInt(zk, n.Cislo(-20, 20)); break;
    case Druh::Zlomek: z = TZlomek::Create(zk, n.Cislo(-5, 5), n.Cislo(-40, 40), NenulovyJmenovatel(n, 40)); break;
    case Druh::Nezkraceny: {
        const int64_t k = n.Cislo(2, 12);
        z = TZlomek::Create(false, n.Cislo(-3, 3), k * n.Cislo(-9, 9), k * NenulovyJmenovatel(n, 9));
        break;
    }
    case Druh::Desetinny: {
        std::string t = std::to_string(n.Cislo(-99999, 99999)) + "," + std::to_string(n.Cislo(0, 99999999));
        if (n.Mince(3))
            t += "E" + std::to_string(n.Cislo(-25, 25));
        z = TZlomek::CreateText(t, zk);
        break;
    }
    case Druh::UMeze: {
        const int64_t m = 10000000000LL;
        z = TZlomek::Create(zk, n.Cislo(-3, 3), n.Znamenko(n.Cislo(m / 2, m + 3)), n.Znamenko(n.Cislo(m - 1000, m + 2)));
        break;
    }
    case Druh::Velky:
        z = TZlomek::Create(zk, Velke(n), n.Mince() ? 0 : n.Cislo(-1000, 1000), n.Mince() ? 1 : NenulovyJmenovatel(n, 10000000000LL));
        break;
    case Druh::Realny: z = TZlomek::CreateReal(NahodnyReal(n)); break;
    case Druh::Nekonecny: z = TZlomek::CreateReal(NekonecnyReal(n)); break;
    default: z = n.Mince() ? TZlomek::CreateInt(zk, 0) : TZlomek::CreateReal(n.Mince() ? 0.0L : -0.0L); break;
    }
    // Exact values of every exact kind: computed, read from text, whole, decimal.
    if (z.Typ != TypZlomku::Realny && n.Mince(3))
        z.Typ = static_cast<int32_t>(n.Cislo(TypZlomku::Vypocteny, TypZlomku::Desetinny));
    return z;
}

inline Druh NahodnyDruh(Nahoda& n) { return static_cast<Druh>(n.Cislo(0, static_cast<int>(Druh::Pocet) - 1)); }

// A complex value; its imaginary part is most often an exact or a real zero, as in most cells.
inline TKomplexniZlomek NahodnyKomplex(Nahoda& n, Druh re, Druh im)
{
    return TKomplexniZlomek::CreateParts(NahodnyZlomek(n, re), NahodnyZlomek(n, n.Mince(3) ? im : Druh::Nula));
}

// What a matrix is filled with.
enum class Naplneni { Cela, Zlomky, Komplexni, Realna, Smisena, UMeze, Nekonecna, Nulova, Ridka, Zavisla, Pocet };

inline TVelorin NahodnaMatice(Nahoda& n, int32_t radku, int32_t sloupcu, Naplneni p)
{
    TVelorin M = TVelorin::Create(radku, sloupcu, "");
    for (TRadekVelorin& radek : M.Prvky)
        for (TKomplexniZlomek& cell : radek) {
            switch (p) {
            case Naplneni::Cela: cell = TKomplexniZlomek::CreateInt(static_cast<int32_t>(n.Cislo(0, 9))); break;
            case Naplneni::Zlomky: cell = NahodnyKomplex(n, n.Mince() ? Druh::Zlomek : Druh::Cele, Druh::Nula); break;
            case Naplneni::Komplexni: cell = NahodnyKomplex(n, n.Mince() ? Druh::Zlomek : Druh::Cele, Druh::Cele); break;
            case Naplneni::Realna: cell = NahodnyKomplex(n, n.Mince(4) ? Druh::Cele : Druh::Realny, Druh::Realny); break;
            case Naplneni::UMeze: cell = NahodnyKomplex(n, n.Mince() ? Druh::UMeze : Druh::Velky, Druh::UMeze); break;
            case Naplneni::Nekonecna:
                cell = NahodnyKomplex(n, n.Mince(5) ? Druh::Nekonecny : Druh::Cele, n.Mince(4) ? Druh::Nekonecny : Druh::Cele);
                break;
            case Naplneni::Nulova: cell = NahodnyKomplex(n, Druh::Nula, Druh::Nula); break;
            case Naplneni::Ridka: cell = NahodnyKomplex(n, n.Mince(3) ? Druh::Zlomek : Druh::Nula, Druh::Nula); break;
            default: cell = NahodnyKomplex(n, NahodnyDruh(n), NahodnyDruh(n)); break;
            }
        }
    // Dependent rows: one row a multiple of another (a singular matrix).
    if (p == Naplneni::Zavisla && radku >= 2 && sloupcu >= 1) {
        for (TKomplexniZlomek& cell : M.Prvky[0])
            cell = NahodnyKomplex(n, n.Mince() ? Druh::Zlomek : Druh::Cele, Druh::Cele);
        TKomplexniZlomek k = NahodnyKomplex(n, Druh::Zlomek, Druh::Nula);
        M.Prvky[static_cast<size_t>(n.Cislo(1, radku - 1))] = VynasobRadek(M.Prvky[0], k);
    }
    M.NastavSoustavu(sloupcu == radku + 1);
    return M;
}

} // namespace velorin::identita
