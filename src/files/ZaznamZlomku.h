#pragma once
// One fraction's 38-byte record in the body of the binary file: Cela, Citatel, Jmenovatel (int64 each),
// Typ (int32), all little-endian, then the 10 bytes of the 80-bit Hodnota. Inline: the reader runs it
// for every cell part of a file, and the call would cost more than the work.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "numbers/uZlomky.h"

namespace velorin::zaznam {

inline constexpr size_t kDelka = 38;

template <typename T>
T CtiCele(const unsigned char* p)
{
    if constexpr (std::endian::native == std::endian::little) {
        T v;
        std::memcpy(&v, p, sizeof v);
        return v;
    } else {
        std::make_unsigned_t<T> v = 0;
        for (size_t i = 0; i < sizeof v; ++i)
            v |= static_cast<std::make_unsigned_t<T>>(p[i]) << (8 * i);
        return static_cast<T>(v);
    }
}

template <typename T>
void ZapisCele(unsigned char* p, T v)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, sizeof v);
    } else {
        for (size_t i = 0; i < sizeof v; ++i)
            p[i] = static_cast<unsigned char>(static_cast<std::make_unsigned_t<T>>(v) >> (8 * i));
    }
}

// Hodnota travels as its 10 bytes, copied and never computed with, so that any value, even one
// no arithmetic would produce, comes back bit for bit.
inline void Zapis(unsigned char* p, const TZlomek& z)
{
    ZapisCele(p, z.Cela);
    ZapisCele(p + 8, z.Citatel);
    ZapisCele(p + 16, z.Jmenovatel);
    ZapisCele(p + 24, z.Typ);
    std::memcpy(p + 28, &z.Hodnota, 10);
}

// The stored fraction as the reducing constructor makes it, then the stored kind and value over what
// the constructor computed. What this program writes already keeps the fraction's invariant, reduced
// (unless a fraction was kept unreduced), and the constructor would give such fields back unchanged:
// that record is taken as it stands instead of being normalised again.
inline TZlomek Cti(const unsigned char* p)
{
    TZlomek z;
    z.Cela = CtiCele<int64_t>(p);
    z.Citatel = CtiCele<int64_t>(p + 8);
    z.Jmenovatel = CtiCele<int64_t>(p + 16);
    z.Zkracovat = true;
    if (!z.DodrzujeInvariant())
        z = TZlomek::Create(true, z.Cela, z.Citatel, z.Jmenovatel);
    z.Typ = CtiCele<int32_t>(p + 24);
    std::memcpy(&z.Hodnota, p + 28, 10);
    return z;
}

} // namespace velorin::zaznam
