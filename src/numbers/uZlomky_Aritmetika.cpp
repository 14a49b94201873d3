// Arithmetic of fractions: exact in 64-bit fields while they fit, 80-bit real otherwise.
#include <cassert>

#include "numbers/VelkyZlomek.h"
#include "numbers/uZlomky.h"
#include "numbers/uZlomky_Vnitrni.h"

namespace velorin {

using vnitrni::CelyCitatel;
using vnitrni::JePresnaNula;
using vnitrni::Nula;
using vnitrni::PravidloTypu;
using vnitrni::Vytvor;

namespace {

// The denominator product of Plus and Krat; the operands are reduced in place first when it is over
// the limit (or does not fit). False when it does not fit even then.
bool SpolecnyJmenovatel(TZlomek& a, TZlomek& b, int64_t& d)
{
    if (!__builtin_mul_overflow(a.Jmenovatel, b.Jmenovatel, &d) && d != 0 && d <= MezZlomku && d >= -MezZlomku)
        return true;
    a.Zkratit();
    b.Zkratit();
    return !__builtin_mul_overflow(a.Jmenovatel, b.Jmenovatel, &d);
}

// The exact result of Plus, Minus or Krat: Create, reduced when asked, then the kind rule. Inlined, as it
// was before a fraction had a destructor of its own: it is most of each operation's own work.
[[gnu::always_inline]] inline TZlomek Vysledek(const TZlomek& a, const TZlomek& b, int64_t cela, int64_t citatel, int64_t jmenovatel, bool zkratit)
{
    TZlomek r;
    if (Vytvor(r, a.Zkracovat, cela, citatel, jmenovatel, zkratit))
        PravidloTypu(r, a, b);
    return r;
}

// What the exact path of Plus or Minus gives when one operand is the exact zero and the other, v, is
// normalised: Create on v's fields (negated for 0 - v) keeps them, reduces only what is not yet
// reduced (by the invariant, a value with Zkracovat or over the limit already is) and takes Hodnota
// from the fields. False when negating does not fit (the general path decides then).
bool SNulou(const TZlomek& a, const TZlomek& b, const TZlomek& v, bool opacne, bool zkratit, TZlomek& r)
{
    assert(v.DodrzujeInvariant());
    int64_t cela = v.Cela, citatel = v.Citatel;
    if (opacne && (__builtin_sub_overflow(0, cela, &cela) || __builtin_sub_overflow(0, citatel, &citatel)))
        return false;
    r.Cela = cela;
    r.Citatel = citatel;
    r.Jmenovatel = v.Jmenovatel;
    r.Zkracovat = a.Zkracovat;
    r.Typ = TypZlomku::Vypocteny;
    r.Hodnota = vnitrni::HodnotaPoli(cela, citatel, v.Jmenovatel);
    const bool nadMezi = vnitrni::NadMezi(r);
    if ((zkratit || a.Zkracovat) && !(v.Zkracovat || nadMezi))
        r.Zkratit();
    if (nadMezi)
        r.Typ = TypZlomku::Realny;
    PravidloTypu(r, a, b);
    return true;
}

// The 80-bit value of cela + citatel/jmenovatel given in 128 bits. The value is normalised first, so
// the final sum adds two like-signed parts and cancels no digits (products of two 64-bit fields always
// fit, so normalising cannot fail here).
long double Hodnota128(__int128 cela, __int128 citatel, __int128 jmenovatel)
{
    vnitrni::Normalizuj(cela, citatel, jmenovatel);
    return static_cast<long double>(cela)
           + static_cast<long double>(citatel) / static_cast<long double>(jmenovatel);
}

// The fall-back of an exact a + b or a - b whose 64-bit fields would not fit: formed in 128 bits
// (where products of two fields always fit), because the difference of the rounded values could
// lose every digit that cancels.
TZlomek RealnySoucet(const TZlomek& a, const TZlomek& b, bool minus)
{
    const __int128 x = static_cast<__int128>(a.Citatel) * b.Jmenovatel;
    const __int128 y = static_cast<__int128>(b.Citatel) * a.Jmenovatel;
    const __int128 cela = minus ? static_cast<__int128>(a.Cela) - b.Cela : static_cast<__int128>(a.Cela) + b.Cela;
    const __int128 citatel = minus ? x - y : x + y; // |x|, |y| < 2^126 as |Citatel| < Jmenovatel
    return TZlomek::CreateReal(Hodnota128(cela, citatel, static_cast<__int128>(a.Jmenovatel) * b.Jmenovatel));
}

} // namespace

TZlomek TZlomek::Plus(TZlomek& b)
{
    if (vnitrni::ZvlastniOperand(*this, b)) {
        if (Typ == TypZlomku::Realny || b.Typ == TypZlomku::Realny)
            return CreateReal(vnitrni::RealneSoucet(vnitrni::RealnaHodnota(*this), vnitrni::RealnaHodnota(b)));
        return vnitrni::VelkySoucet(*this, b, false);
    }
    if (JePresnaNula(*this) && JePresnaNula(b))
        return Nula(*this, b);
    TZlomek r;
    if ((JePresnaNula(b) && Jmenovatel <= MezZlomku && SNulou(*this, b, *this, false, true, r))
        || (JePresnaNula(*this) && b.Jmenovatel <= MezZlomku && SNulou(*this, b, b, false, true, r)))
        return r;
    int64_t d, cela, x, y, n;
    if (!SpolecnyJmenovatel(*this, b, d) || __builtin_add_overflow(Cela, b.Cela, &cela)
        || __builtin_mul_overflow(Citatel, b.Jmenovatel, &x) || __builtin_mul_overflow(b.Citatel, Jmenovatel, &y)
        || __builtin_add_overflow(x, y, &n))
        return PresneBezOmezeni ? vnitrni::VelkySoucet(*this, b, false) : RealnySoucet(*this, b, false);
    return Vysledek(*this, b, cela, n, d, true);
}

TZlomek TZlomek::Minus(const TZlomek& b) const
{
    if (vnitrni::ZvlastniOperand(*this, b)) {
        if (Typ == TypZlomku::Realny || b.Typ == TypZlomku::Realny)
            return CreateReal(vnitrni::RealnyRozdil(vnitrni::RealnaHodnota(*this), vnitrni::RealnaHodnota(b)));
        return vnitrni::VelkySoucet(*this, b, true);
    }
    if (JePresnaNula(*this) && JePresnaNula(b))
        return Nula(*this, b);
    TZlomek r;
    if ((JePresnaNula(b) && SNulou(*this, b, *this, false, false, r))
        || (JePresnaNula(*this) && SNulou(*this, b, b, true, false, r)))
        return r;
    int64_t d, cela, x, y, n;
    if (__builtin_mul_overflow(Jmenovatel, b.Jmenovatel, &d) || __builtin_sub_overflow(Cela, b.Cela, &cela)
        || __builtin_mul_overflow(Citatel, b.Jmenovatel, &x) || __builtin_mul_overflow(b.Citatel, Jmenovatel, &y)
        || __builtin_sub_overflow(x, y, &n))
        return PresneBezOmezeni ? vnitrni::VelkySoucet(*this, b, true) : RealnySoucet(*this, b, true);
    return Vysledek(*this, b, cela, n, d, false);
}

TZlomek TZlomek::Krat(TZlomek& b)
{
    if (vnitrni::ZvlastniOperand(*this, b)) {
        if (Typ == TypZlomku::Realny || b.Typ == TypZlomku::Realny)
            return CreateReal(vnitrni::RealnySoucin(vnitrni::RealnaHodnota(*this), vnitrni::RealnaHodnota(b)));
        return vnitrni::VelkySoucin(*this, b);
    }
    if (vnitrni::NulovySoucin(*this, b))
        return Nula(*this, b);
    int64_t d, na, nb, n;
    if (!SpolecnyJmenovatel(*this, b, d) || !CelyCitatel(*this, na) || !CelyCitatel(b, nb)
        || __builtin_mul_overflow(na, nb, &n))
        return PresneBezOmezeni ? vnitrni::VelkySoucin(*this, b)
                                : CreateReal(NaRealne() * b.NaRealne()); // both exact: no cancelling, no overflow
    return Vysledek(*this, b, 0, n, d, true);
}

TZlomek TZlomek::Prevracena() const
{
    if (Typ == TypZlomku::Realny)
        return CreateReal(vnitrni::RealnaPrevracena(Hodnota));
    int64_t n;
    if (Velky || (!CelyCitatel(*this, n) && PresneBezOmezeni))
        return vnitrni::VelkaPrevracena(*this);
    if (!CelyCitatel(*this, n))
        return CreateReal(1 / NaRealne()); // a value beyond 2^63 in size
    if (n == 0)
        throw ENulovyJmenovatel("Jmenovatel nesmí být 0!");
    TZlomek r;
    if (Vytvor(r, Zkracovat, 0, Jmenovatel, n) && Typ >= TypZlomku::Desetinny)
        r.Typ = Typ;
    return r;
}

TZlomek TZlomek::Deleno(const TZlomek& b) { return vnitrni::KratPrevracenou(*this, b.Prevracena()); }

namespace vnitrni {

TZlomek KratPrevracenou(TZlomek& a, TZlomek p)
{
    if (a.Typ == TypZlomku::Realny || p.Typ == TypZlomku::Realny)
        return TZlomek::CreateReal(RealnySoucin(RealnaHodnota(a), RealnaHodnota(p)));
    return a.Krat(p);
}

} // namespace vnitrni

TZlomek TZlomek::Opacna() const
{
    // Within the limit, Create of the negated fields changes nothing else: they keep the invariant, and
    // are reduced exactly when these are.
    if (Jmenovatel <= MezZlomku && Cela != INT64_MIN && Citatel != INT64_MIN) {
        assert(DodrzujeInvariant());
        TZlomek r = *this;
        r.Cela = -Cela;
        r.Citatel = -Citatel;
        if (Typ < TypZlomku::Desetinny)
            r.Typ = TypZlomku::Vypocteny;
        r.Hodnota = -Hodnota;
        return r;
    }
    if (Velky)
        return vnitrni::VelkaOpacna(*this);
    TZlomek r;
    int64_t cela, citatel;
    const bool preteceni = __builtin_sub_overflow(0, Cela, &cela) || __builtin_sub_overflow(0, Citatel, &citatel);
    if (preteceni && PresneBezOmezeni && Typ != TypZlomku::Realny)
        return vnitrni::VelkaOpacna(*this);
    if (preteceni)
        r = CreateReal(0);
    else if (Vytvor(r, Zkracovat, cela, citatel, Jmenovatel) && Typ >= TypZlomku::Desetinny)
        r.Typ = Typ;
    if (!r.Velky)
        r.Hodnota = -Hodnota;
    return r;
}

} // namespace velorin
