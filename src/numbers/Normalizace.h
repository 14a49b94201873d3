#pragma once
// The one normalising routine and the one greatest common divisor of the number unit, for 64-bit fields
// and for the 128-bit intermediates of the real fall-back and the decimal reader.
#include <cstdint>

namespace velorin::vnitrni {

inline int NulovychBitu(uint64_t x) { return __builtin_ctzll(x); }
inline int NulovychBitu(unsigned __int128 x)
{
    const uint64_t dolni = static_cast<uint64_t>(x);
    return dolni != 0 ? __builtin_ctzll(dolni) : 64 + __builtin_ctzll(static_cast<uint64_t>(x >> 64));
}

// Binary (Stein's) greatest common divisor of two magnitudes: shifts and subtractions, no division. Each
// step keeps the smaller odd value and the difference without a branch (a conditional move): the branch
// of the plain form goes either way at random and its mispredictions cost more than the arithmetic.
template <class U>
U NsdVelikosti(U a, U b)
{
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    int za = NulovychBitu(a);
    const int zb = NulovychBitu(b);
    const int spolecne = za < zb ? za : zb;
    b >>= zb;
    for (;;) {
        a >>= za;  // both odd
        // b - a wraps when a > b, but has the trailing zeros of |a - b| either way.
        const U rozdil = b - a;
        if (rozdil == 0)
            return b << spolecne;
        za = NulovychBitu(rozdil);
        const U mensi = a < b ? a : b;
        a = a < b ? rozdil : a - b;
        b = mensi;
    }
}

template <class T>
T Absolutne(T x)
{
    return x < 0 ? -x : x;
}

// The fraction invariant for cela + citatel / jmenovatel (jmenovatel != 0): the sign goes to the numerator,
// whole units to the whole part, a zero numerator gets the denominator 1, and the whole part and the
// fraction never have opposite signs. False (arguments as they were) when a step does not fit in T: a sum
// that wrapped is undone by wrapping back, off the path that fits, so that this path keeps no copies.
template <class T>
bool Normalizuj(T& cela, T& citatel, T& jmenovatel)
{
    if (jmenovatel < 0) {
        if (__builtin_sub_overflow(T(0), jmenovatel, &jmenovatel))
            return false;  // the most negative value negates to itself
        if (__builtin_sub_overflow(T(0), citatel, &citatel)) {
            jmenovatel = -jmenovatel;
            return false;
        }
    }
    if (jmenovatel == 1) {
        if (__builtin_add_overflow(cela, citatel, &cela)) {
            (void)__builtin_sub_overflow(cela, citatel, &cela);
            return false;
        }
        citatel = 0;
    } else if (citatel >= jmenovatel || citatel <= -jmenovatel) {
        // Jmenovatel is positive here, so citatel / jmenovatel cannot overflow.
        const T cele = citatel / jmenovatel;
        if (__builtin_add_overflow(cela, cele, &cela)) {
            (void)__builtin_sub_overflow(cela, cele, &cela);
            return false;
        }
        citatel %= jmenovatel;
    }
    if (citatel == 0) {
        jmenovatel = 1;
        return true;
    }
    // Now |citatel| < jmenovatel, so these steps cannot overflow.
    if (cela < 0 && citatel > 0) {
        citatel -= jmenovatel;
        cela += 1;
    } else if (cela > 0 && citatel < 0) {
        citatel += jmenovatel;
        cela -= 1;
    }
    return true;
}

} // namespace velorin::vnitrni
