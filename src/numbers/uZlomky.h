#pragma once
// Exact fraction: whole part + proper fraction in 64-bit integers, with an 80-bit real copy of the value.
//
// Invariant after every constructor: Jmenovatel >= 1; |Citatel| < Jmenovatel; Citatel == 0 implies
// Jmenovatel == 1; Cela and Citatel never have opposite signs; reduced when Zkracovat (or when the limit
// forced it). A fraction that cannot be kept within MezZlomku, or whose 64-bit arithmetic would not fit,
// becomes a real (TypZlomku::Realny): only Hodnota counts from then on; with PresneBezOmezeni it stays exact
// in its big form instead (see Velky).
#include <cassert>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "numbers/Exception.h"

namespace velorin {

static_assert(std::numeric_limits<long double>::digits == 64, "80-bit extended real expected");

class ENulovyJmenovatel : public Exception {
public:
    using Exception::Exception;
};
class ESpatnyFormat : public Exception {
public:
    using Exception::Exception;
};
// A value kept exact beyond the fields would not fit in memory: refused before it is computed.
class EPametCisla : public EOdmitnuti {
public:
    using EOdmitnuti::EOdmitnuti;
};

// The kinds of a fraction (TZlomek::Typ). The matrix file stores the code, so it stays a plain number.
// Kinds 0 to 2 behave alike in every operation and text; a decimal is exact too, but written as a
// decimal and handed on to results; a real switches every operation to Hodnota alone. Where a result
// takes the larger kind of its operands, this order is what it means.
namespace TypZlomku {
inline constexpr int32_t Vypocteny = 0;  // exact, computed by an operation
inline constexpr int32_t ZTextu = 1;     // exact, read from an integer or fraction text
inline constexpr int32_t Cely = 2;       // exact, made from a whole number
inline constexpr int32_t Desetinny = 3;  // exact, read from a decimal text or marked as decimal
inline constexpr int32_t Realny = 4;     // real: only Hodnota counts
} // namespace TypZlomku

// The limit of numerator and denominator: a constant, so that no first use is left for two threads to race on.
inline constexpr int64_t MezZlomku = 10'000'000'000;
// Show the whole part separately in fraction texts; the shell keeps it equal to its menu check mark.
extern bool OddelitCelouCast;
// Keep values exact beyond the 64-bit fields and the limit (default off); the shell keeps it equal to its menu
// check mark. Off, a value that would not fit falls back to a real.
extern bool PresneBezOmezeni;

// Greatest common divisor of |x| and |y|; Nsd(x, 0) = |x|, and 0 where it would be 2^63.
int64_t Nsd(int64_t x, int64_t y);
// Least common multiple; 0 when it does not fit in 64 bits (never a valid multiple of two denominators).
int64_t Nsn(int64_t x, int64_t y);

class TZlomek {
public:
    int64_t Cela = 0;
    int64_t Citatel = 0;
    int64_t Jmenovatel = 1;
    bool Zkracovat = true;
    // A value beyond the fields, in its big form: an exact rational kept in the store of big values (see
    // VelkyZlomek.h), never changed, shared by every copy. Its fields then say only this: Cela is its place
    // in the store, Citatel its sign times the generation of the value in that place (never 0, so that
    // JeZaporna reads the sign of either form alike) and Jmenovatel JmenovatelVelkeho, which is over the
    // limit, so that every shortcut for simple fractions passes it by. Typ is its exact kind (never a real)
    // and Hodnota its nearest 80-bit value, kept off 0 and ±1, which it never equals. The fraction stays a plain
    // trivially copyable value: copies cost what they always did, and the store frees what no cell refers to.
    bool Velky = false;
    int32_t Typ = TypZlomku::Vypocteny;
    long double Hodnota = 0;

    static constexpr int64_t JmenovatelVelkeho = INT64_MAX;

    static TZlomek Create(bool Zkracovat, int64_t Cela, int64_t Citatel, int64_t Jmenovatel);
    static TZlomek CreateInt(bool Zkracovat, int64_t v);
    static TZlomek CreateReal(long double x);
    // With the same Zkracovat, normalising a value that keeps the invariant leaves every field as it is.
    static TZlomek CreateCopy(const TZlomek& s, bool Zkracovat)
    {
        if (Zkracovat != s.Zkracovat)
            return CreateCopyNormalizovana(s, Zkracovat);
        assert(s.DodrzujeInvariant());
        return s;
    }
    static TZlomek CreateText(const std::string& text, bool Zkracovat);

    // Plus, Krat and Deleno may reduce self and the operand in place (value unchanged, only how it is written).
    TZlomek Plus(TZlomek& b);
    TZlomek Plus(TZlomek&& b) { return Plus(b); }
    TZlomek Minus(const TZlomek& b) const;
    TZlomek Krat(TZlomek& b);
    TZlomek Krat(TZlomek&& b) { return Krat(b); }
    TZlomek Deleno(const TZlomek& b);
    TZlomek Prevracena() const;
    TZlomek Opacna() const;

    bool JeNula() const { return Hodnota == 0; }
    bool JeJedna() const { return Hodnota == 1; }
    bool JeMinusJedna() const { return Hodnota == -1; }
    // The one reader of the sign, of the fields and of a big value's handle alike (its Cela is never < 0).
    bool JeZaporna() const { return Cela < 0 || Citatel < 0; }
    long double NaRealne() const;

    void Zkratit();
    // The invariant above holds (asserted after every construction in debug builds).
    bool DodrzujeInvariant() const;
    // Whole units of the fraction into Cela; fields whose sum would not fit make self the real Hodnota.
    void VyjmiCelou();

    std::string NaText() const;
    std::string NaTextProSoubor() const;

private:
    static TZlomek CreateCopyNormalizovana(const TZlomek& s, bool Zkracovat);
};

// The fields as they always were, and one more flag in their padding.
static_assert(sizeof(TZlomek) == 48 && std::is_trivially_copyable_v<TZlomek> && std::is_standard_layout_v<TZlomek>);

} // namespace velorin
