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

// Fields that the reducing constructor would give back unchanged: the denominator positive, the
// numerator smaller in size and of the whole part's sign, 0 only over 1, and the two coprime.
inline bool JeNormalni(int64_t cela, int64_t citatel, int64_t jmenovatel)
{
    if (citatel == 0)
        return jmenovatel == 1;
    const uint64_t velikost = citatel < 0 ? 0 - static_cast<uint64_t>(citatel) : static_cast<uint64_t>(citatel);
    return jmenovatel > 0 && velikost < static_cast<uint64_t>(jmenovatel) && (cela <= 0 || citatel > 0) &&
           (cela >= 0 || citatel < 0) && Nsd(citatel, jmenovatel) == 1;
}

// The stored fraction as the reducing constructor makes it, then the stored kind and value over what
// the constructor computed. What this program writes is already in that form (unless a fraction was
// kept unreduced), so such a record is taken as it stands instead of being normalised again.
inline TZlomek Cti(const unsigned char* p)
{
    const int64_t cela = CtiCele<int64_t>(p);
    const int64_t citatel = CtiCele<int64_t>(p + 8);
    const int64_t jmenovatel = CtiCele<int64_t>(p + 16);
    TZlomek z;
    if (JeNormalni(cela, citatel, jmenovatel)) {
        z.Cela = cela;
        z.Citatel = citatel;
        z.Jmenovatel = jmenovatel;
        z.Zkracovat = true;
    } else {
        z = TZlomek::Create(true, cela, citatel, jmenovatel);
    }
    z.Typ = CtiCele<int32_t>(p + 24);
    std::memcpy(&z.Hodnota, p + 28, 10);
    return z;
}

} // namespace velorin::zaznam
