// The complex cell value: construction and arithmetic, every step a fraction operation in a fixed
// order (the left operand decides reduction and kind, and operands may be reduced in place).
#include "numbers/uKomplex.h"

#include <exception>

#include "numbers/PresneCasti.h"
#include "numbers/VelkyZlomek.h"
#include "numbers/uZlomky_Vnitrni.h"

namespace velorin {

TKomplexniZlomek TKomplexniZlomek::Create() { return CreateInt(0); }

TKomplexniZlomek TKomplexniZlomek::CreateInt(int32_t a) { return CreateInts(a, 0); }

TKomplexniZlomek TKomplexniZlomek::CreateInts(int64_t re, int64_t im)
{
    return CreateParts(TZlomek::CreateInt(true, re), TZlomek::CreateInt(true, im));
}

TKomplexniZlomek TKomplexniZlomek::CreateParts(TZlomek re, TZlomek im)
{
    TKomplexniZlomek z;
    z.Re = re;
    z.Im = im;
    return z;
}

TKomplexniZlomek TKomplexniZlomek::CreateCopyNormalizovana(const TKomplexniZlomek& s)
{
    // Create() and then Prevezmi: the zero Prevezmi replaces leaves nothing behind.
    return CreateParts(TZlomek::CreateCopy(s.Re, true), TZlomek::CreateCopy(s.Im, true));
}

void TKomplexniZlomek::Prevezmi(const TKomplexniZlomek& s)
{
    TZlomek re = TZlomek::CreateCopy(s.Re, true);
    TZlomek im = TZlomek::CreateCopy(s.Im, true);
    Re = re;
    Im = im;
}

TKomplexniZlomek TKomplexniZlomek::Plus(TKomplexniZlomek& b)
{
    TZlomek re = Re.Plus(b.Re);
    TZlomek im = Im.Plus(b.Im);
    return CreateParts(re, im);
}

TKomplexniZlomek TKomplexniZlomek::Minus(TKomplexniZlomek& b)
{
    TZlomek re = Re.Minus(b.Re);
    TZlomek im = Im.Minus(b.Im);
    return CreateParts(re, im);
}

TKomplexniZlomek TKomplexniZlomek::Krat(TKomplexniZlomek& b)
{
    TKomplexniZlomek v;
    if (PresnySoucinBunek(b, v))
        return v;
    // (p + qi)(r + si): q·s, p·r, then Re = pr − qs; q·r, p·s, then Im = ps + qr.
    TZlomek qs = Im.Krat(b.Im);
    TZlomek pr = Re.Krat(b.Re);
    TZlomek re = pr.Minus(qs);
    TZlomek qr = Im.Krat(b.Re);
    TZlomek ps = Re.Krat(b.Im);
    TZlomek im = ps.Plus(qr);
    return CreateParts(re, im);
}

namespace {

// A part that no operation reduces in place: a real, or an exact value that is reduced already (by the
// invariant, one with Zkracovat or over the limit).
bool Stala(const TZlomek& z) { return z.Typ == TypZlomku::Realny || z.Zkracovat || vnitrni::NadMezi(z); }

// r² + s², the denominator of a division by r + si, formed as every division forms it.
TZlomek CtverecVelikosti(TKomplexniZlomek& b)
{
    TZlomek ss = b.Im.Krat(b.Im);
    TZlomek rr = b.Re.Krat(b.Re);
    return rr.Plus(ss);
}

// CtverecVelikosti(b).Prevracena() for b = r + si with r a simple exact part other than zero and s an exact
// zero, from the fields: r·r, then + s·s (a zero, which keeps r·r's fields), then the reciprocal, whose
// fields need no reduction (a numerator and denominator without common factor, swapped). False where the
// operations themselves must run.
bool PresnaPrevracena(const TKomplexniZlomek& b, TZlomek& p)
{
    using namespace vnitrni;
    const TZlomek &r = b.Re, &s = b.Im;
    int64_t nr, n;
    TZlomek rr;
    if (!NulovaCast(s) || !JednoduchyCinitel(r, nr) || nr == 0 || !PresnySoucin(r, nr, r, nr, rr, false))
        return false;
    const int32_t typN = TypVysledku(rr.Typ, TypVysledku(s.Typ, s.Typ));
    CelyCitatel(rr, n);  // a square: positive, and it fits as r·r's numerator did
    const long double hodnota = HodnotaPoli(0, rr.Jmenovatel, n);
    if (!NastavPole(p, 0, rr.Jmenovatel, n))
        return false;
    p.Zkracovat = rr.Zkracovat;
    p.Typ = typN == TypZlomku::Desetinny ? typN : TypZlomku::Vypocteny;
    p.Hodnota = hodnota;
    return true;
}

} // namespace

TKomplexniZlomek TKomplexniZlomek::Deleno(TKomplexniZlomek& b) { return Podil(b, nullptr); }

TKomplexniZlomek TKomplexniZlomek::Deleno(TKomplexniZlomek& b, const TZlomek& pevnaPrevracena)
{
    return Podil(b, &pevnaPrevracena);
}

bool TKomplexniZlomek::PevnaPrevracena(TKomplexniZlomek& b, TZlomek& p)
{
    if (!Stala(b.Re) || !Stala(b.Im))
        return false;
    if (PresnaPrevracena(b, p))
        return true;
    try {
        p = CtverecVelikosti(b).Prevracena();
    } catch (const std::exception&) {
        return false;  // each division raises it at its own step
    }
    return true;
}

bool TKomplexniZlomek::NulovyPodil(const TKomplexniZlomek& b, const TZlomek& p) const
{
    using vnitrni::JePresnaNula;
    using vnitrni::NulovySoucin;
    // For an exact zero, whose parts both take the zero short path with any factor alike.
    return JePresnaNula(Re) && JePresnaNula(Im) && NulovySoucin(Re, b.Re) && NulovySoucin(Re, b.Im)
           && NulovySoucin(Re, p);
}

TKomplexniZlomek TKomplexniZlomek::NulaDelena(const TKomplexniZlomek& b, const TZlomek& p) const
{
    // The steps of the division below, each a zero product, sum or difference of exact zeros.
    using vnitrni::Nula;
    const TZlomek qs = Nula(Im, b.Im), pr = Nula(Re, b.Re);
    const TZlomek re = Nula(Nula(pr, qs), p);
    const TZlomek ps = Nula(Re, b.Im), qr = Nula(Im, b.Re);
    const TZlomek im = Nula(Nula(qr, ps), p);
    return CreateParts(re, im);
}

TKomplexniZlomek TKomplexniZlomek::Podil(TKomplexniZlomek& b, const TZlomek* pevnaPrevracena)
{
    // (p + qi)/(r + si) = ((pr + qs) + (qr − ps)i) / (r² + s²); the denominator is formed anew for
    // each part, so every step sees its operands as the steps before it left them. When no step can
    // change the divisor's parts, forming it again gives the same value and the same reciprocal, so the
    // first ones serve both parts (and, given, every division by the same divisor).
    if (pevnaPrevracena != nullptr) {
        if (NulovyPodil(b, *pevnaPrevracena))
            return NulaDelena(b, *pevnaPrevracena);
        TKomplexniZlomek v;
        if (PresnyPodil(b, *pevnaPrevracena, v))
            return v;
    }
    const bool stalyDelitel = pevnaPrevracena != nullptr || (Stala(b.Re) && Stala(b.Im));
    TZlomek n;
    if (pevnaPrevracena == nullptr)
        n = CtverecVelikosti(b);
    TZlomek qs = Im.Krat(b.Im);
    TZlomek pr = Re.Krat(b.Re);
    TZlomek citatelRe = pr.Plus(qs);
    TZlomek prevracena = pevnaPrevracena != nullptr ? *pevnaPrevracena : n.Prevracena();
    TZlomek re = vnitrni::KratPrevracenou(citatelRe, prevracena);
    if (!stalyDelitel)
        n = CtverecVelikosti(b);
    TZlomek ps = Re.Krat(b.Im);
    TZlomek qr = Im.Krat(b.Re);
    TZlomek citatelIm = qr.Minus(ps);
    if (!stalyDelitel)
        prevracena = n.Prevracena();
    TZlomek im = vnitrni::KratPrevracenou(citatelIm, prevracena);
    return CreateParts(re, im);
}

bool TKomplexniZlomek::PresnySoucinBunek(const TKomplexniZlomek& b, TKomplexniZlomek& v) const
{
    using namespace vnitrni;
    // (p + qi)(r + si) with p and r simple exact parts and q and s exact zeros: every product with a zero
    // factor takes the zero short path, and so do sums and differences of zeros. pr − qs keeps pr's fields
    // and takes its value from them. No step reduces an operand in place.
    const TZlomek &p = Re, &q = Im, &r = b.Re, &s = b.Im;
    int64_t np, nr;
    if (!NulovaCast(q) || !NulovaCast(s) || !JednoduchyCinitel(p, np) || !JednoduchyCinitel(r, nr))
        return false;
    const int32_t typQS = TypVysledku(q.Typ, s.Typ);
    if (np == 0 || nr == 0) {
        NastavNulu(v.Re, p.Zkracovat, TypVysledku(TypVysledku(p.Typ, r.Typ), typQS));
    } else {
        if (!PresnySoucin(p, np, r, nr, v.Re, false))
            return false;
        v.Re.Typ = TypVysledku(v.Re.Typ, typQS);
        v.Re.Hodnota = HodnotaPoli(v.Re.Cela, v.Re.Citatel, v.Re.Jmenovatel);
    }
    NastavNulu(v.Im, p.Zkracovat, TypVysledku(TypVysledku(p.Typ, s.Typ), TypVysledku(q.Typ, r.Typ)));
    return true;
}

bool TKomplexniZlomek::PresnyPodil(const TKomplexniZlomek& b, const TZlomek& P, TKomplexniZlomek& v) const
{
    using namespace vnitrni;
    // (p + qi)/(r + si) given P = 1/(r² + s²), with p, r and P simple exact parts, r not zero, and q and s
    // exact zeros: the imaginary part is a chain of zero products and differences, and the real part is
    // ((p·r) + q·s) · P, where adding the zero q·s keeps p·r's fields. No step reduces an operand in place.
    const TZlomek &p = Re, &q = Im, &r = b.Re, &s = b.Im;
    int64_t np, nr, nP, npr;
    if (!NulovaCast(q) || !NulovaCast(s) || !JednoduchyCinitel(p, np) || !JednoduchyCinitel(r, nr)
        || !JednoduchyCinitel(P, nP) || nr == 0)
        return false;
    const int32_t typIm = TypVysledku(TypVysledku(TypVysledku(q.Typ, r.Typ), TypVysledku(p.Typ, s.Typ)), P.Typ);
    if (np == 0) {
        // An exact zero: NulaDelena's zeros.
        NastavNulu(v.Re, p.Zkracovat, TypVysledku(TypVysledku(TypVysledku(p.Typ, r.Typ), TypVysledku(q.Typ, s.Typ)), P.Typ));
        NastavNulu(v.Im, q.Zkracovat, typIm);
        return true;
    }
    NastavNulu(v.Im, q.Zkracovat, typIm);
    const int32_t typPr = TypVysledku(TypVysledku(p.Typ, r.Typ), TypVysledku(q.Typ, s.Typ));
    if (PodilPrimo(np, r, nr, P, nP, v.Re)) {
        v.Re.Zkracovat = p.Zkracovat;
        v.Re.Typ = TypVysledku(typPr, P.Typ);
        return true;
    }
    TZlomek pr;
    if (!PresnySoucin(p, np, r, nr, pr, false))
        return false;
    pr.Typ = typPr;
    CelyCitatel(pr, npr);  // pr is within the limit and its whole part came from a fitting quotient
    return PresnySoucin(pr, npr, P, nP, v.Re, true);
}

bool TKomplexniZlomek::PodilPrimo(int64_t np, const TZlomek& r, int64_t nr, const TZlomek& P, int64_t nP, TZlomek& v) const
{
    using vnitrni::NsdSJmenovatelem;
    using vnitrni::Vydel;
    // P is 1/r², so (p·r)·P is p/r. Where p·r is within the limit unreduced, it is within it reduced and
    // stays exact, and where the second product cannot leave 64 bits even unreduced, neither step falls
    // back to a real: the result is then p/r reduced, and its value the same quotient rounded.
    const int64_t pJ = Re.Jmenovatel, rJ = r.Jmenovatel;
    int64_t d, n, d2, n2;
    if (__builtin_mul_overflow(pJ, rJ, &d) || d > MezZlomku || __builtin_mul_overflow(np, nr, &n) || n > MezZlomku
        || n < -MezZlomku || __builtin_mul_overflow(d, P.Jmenovatel, &d2) || __builtin_mul_overflow(n, nP, &n2))
        return false;
    // p/r = (np·rJ)/(pJ·nr); np is prime to pJ and nr to rJ.
    const int64_t g1 = NsdSJmenovatelem(np, nr < 0 ? -nr : nr), g2 = NsdSJmenovatelem(pJ, rJ);
    int64_t citatel = Vydel(np, g1) * Vydel(rJ, g2), jmenovatel = Vydel(pJ, g2) * Vydel(nr, g1);
    if (jmenovatel < 0) {
        citatel = -citatel;
        jmenovatel = -jmenovatel;
    }
    if (!vnitrni::NastavPole(v, 0, citatel, jmenovatel))
        return false;
    v.Hodnota = vnitrni::HodnotaPoli(0, citatel, jmenovatel);
    return true;
}

TKomplexniZlomek TKomplexniZlomek::Opacny() const
{
    TKomplexniZlomek z = CreateCopy(*this);
    z.Re = z.Re.Opacna();
    z.Im = z.Im.Opacna();
    return z;
}

void TKomplexniZlomek::KratSe(TKomplexniZlomek& b) { *this = Krat(b); }

void TKomplexniZlomek::PlusSe(TKomplexniZlomek& b) { *this = Plus(b); }

namespace {

// PlusSoucin for t + ui += (p + qi)(r + si) with u, q and s exact zeros, every part exact and reduced, and
// p or r big, as the steps of an elimination meet them once values have outgrown the fields: the real part
// is t + (pr − qs), where pr takes the big path and subtracting the zero qs keeps its value, and the sum takes
// the big path too unless t and pr both stay in the fields (false then); t plus a zero pr is t. The imaginary part is a chain of
// zero products and sums, whose kinds follow from the kinds alone. No operand is reduced in place.
bool VelkyPlusSoucin(const TKomplexniZlomek& T, const TKomplexniZlomek& P, const TKomplexniZlomek& k, TKomplexniZlomek& v)
{
    using namespace vnitrni;
    const TZlomek &t = T.Re, &u = T.Im, &p = P.Re, &q = P.Im, &r = k.Re, &s = k.Im;
    if (!(p.Velky || r.Velky) || !PresnyTyp(t.Typ) || !PresnyTyp(p.Typ) || !PresnyTyp(r.Typ) || !NulovaCast(u)
        || !NulovaCast(q) || !NulovaCast(s) || !(t.Zkracovat && u.Zkracovat && p.Zkracovat && q.Zkracovat
                                                 && r.Zkracovat && s.Zkracovat))
        return false;
    const int32_t typRe = TypVysledku(t.Typ, TypVysledku(TypVysledku(p.Typ, r.Typ), TypVysledku(q.Typ, s.Typ)));
    TZlomek re;
    if (!vnitrni::VelkyPlusSoucin(t, p, r, typRe, re))
        return false;
    v.Re = re;
    NastavNulu(v.Im, u.Zkracovat, TypVysledku(u.Typ, TypVysledku(TypVysledku(p.Typ, s.Typ), TypVysledku(q.Typ, r.Typ))));
    return true;
}

} // namespace

TKomplexniZlomek TKomplexniZlomek::PlusSoucin(const TKomplexniZlomek& p, TKomplexniZlomek& k)
{
    using vnitrni::JePresnaNula;
    using vnitrni::Nula;
    using vnitrni::NulovySoucin;
    // The cells left of the pivot are exact zeros in every row: when every product in 0 · k takes the zero
    // short path, they are formed here without the calls. CreateCopy gives a part of p with Zkracovat and
    // the same kind; k is left as it is.
    TKomplexniZlomek v;
    if (PresnyPlusSoucin(p, k, v) || VelkyPlusSoucin(*this, p, k, v))
        return v;
    if (JePresnaNula(p.Re) && JePresnaNula(p.Im) && NulovySoucin(p.Re, k.Re) && NulovySoucin(p.Re, k.Im)) {
        TZlomek sRe = p.Re, sIm = p.Im;
        sRe.Zkracovat = sIm.Zkracovat = true;
        const TZlomek pr = Nula(sRe, k.Re), qs = Nula(sIm, k.Im);
        const TZlomek ps = Nula(sRe, k.Im), qr = Nula(sIm, k.Re);
        TZlomek re = Nula(pr, qs), im = Nula(ps, qr);  // pr − qs and ps + qr of exact zeros
        TZlomek vRe = Re.Plus(re);  // the real part first: its error is the one raised
        TZlomek vIm = Im.Plus(im);
        return CreateParts(vRe, vIm);
    }
    TKomplexniZlomek soucin = CreateCopy(p);
    soucin.KratSe(k);
    return Plus(soucin);
}

TKomplexniZlomek::TPresnyNasobek TKomplexniZlomek::PresnyNasobek(const TKomplexniZlomek& k)
{
    using namespace vnitrni;
    TPresnyNasobek n;
    if (!NulovaCast(k.Im))
        return n;
    if (k.Re.Typ == TypZlomku::Realny)
        n.druh = TPresnyNasobek::Realny;
    else if (JednoduchyCinitel(k.Re, n.citatel))
        n.druh = TPresnyNasobek::Presny;
    return n;
}

bool TKomplexniZlomek::PresnyPlusSoucin(const TKomplexniZlomek& P, const TKomplexniZlomek& k, TKomplexniZlomek& v) const
{
    return PresnyPlusSoucin(P, k, PresnyNasobek(k), v);
}

bool TKomplexniZlomek::PresnyPlusSoucin(const TKomplexniZlomek& P, const TKomplexniZlomek& k, const TPresnyNasobek& kn,
                                        TKomplexniZlomek& v) const
{
    using namespace vnitrni;
    // t + ui += (p + qi)(r + si) with t, p and r simple exact parts and u, q and s exact zeros. Every product
    // with a zero factor then takes the zero short path, and so does every sum or difference of zeros: the
    // imaginary part and the kinds follow from the kinds alone. CreateCopy leaves p as it is, and no step
    // reduces t, p, r or s in place. What is left is t + (pr − 0).
    const TZlomek &t = Re, &u = Im, &p = P.Re, &q = P.Im, &r = k.Re, &s = k.Im;
    const int64_t nr = kn.citatel;
    int64_t np;
    if (kn.druh == TPresnyNasobek::Realny) {
        // A real multiplier with an exact zero imaginary part, once the pivot's values have outgrown the
        // fractions: the products with r, and every sum with them, take the real path in the same order
        // (q·s and p·s are exact zeros, whose values are +0).
        if (!NulovaCast(q) || !JednoduchyCinitel(p, np))
            return false;
        const long double re = RealnyRozdil(RealnySoucin(p.Hodnota, r.Hodnota), 0.0L);
        const long double im = RealneSoucet(0.0L, RealnySoucin(q.Hodnota, r.Hodnota));
        v.Re = TZlomek::CreateReal(RealneSoucet(t.Hodnota, re));
        v.Im = TZlomek::CreateReal(RealneSoucet(u.Hodnota, im));
        return true;
    }
    if (kn.druh != TPresnyNasobek::Presny || !NulovaCast(u) || !NulovaCast(q) || !JednoduchaCast(t)
        || !JednoduchyCinitel(p, np))
        return false;
    const int32_t typQS = TypVysledku(q.Typ, s.Typ);
    // u + ((p·s) + (q·r)), all zeros.
    const int32_t typIm = TypVysledku(u.Typ, TypVysledku(TypVysledku(p.Typ, s.Typ), TypVysledku(q.Typ, r.Typ)));
    if (np == 0 || nr == 0) {
        // pr and pr − qs are zeros: t + 0 keeps t's fields and takes the value from them.
        const int32_t typ = TypVysledku(t.Typ, TypVysledku(TypVysledku(p.Typ, r.Typ), typQS));
        v.Re = t;
        v.Re.Typ = typ;
        v.Re.Hodnota = HodnotaPoli(t.Cela, t.Citatel, t.Jmenovatel);
    } else {
        TZlomek pr;
        if (!PresnySoucin(p, np, r, nr, pr, false))
            return false;
        // pr − qs: pr's fields, the kind by the rule with qs.
        pr.Typ = TypVysledku(pr.Typ, typQS);
        if (JePresnaNula(t)) {
            const int32_t typ = TypVysledku(t.Typ, pr.Typ);
            const bool zkracovat = t.Zkracovat;
            v.Re = pr;
            v.Re.Zkracovat = zkracovat;
            v.Re.Typ = typ;
            v.Re.Hodnota = HodnotaPoli(pr.Cela, pr.Citatel, pr.Jmenovatel);
        } else if (!PresnySoucet(t, pr, v.Re)) {
            return false;
        }
    }
    NastavNulu(v.Im, u.Zkracovat, typIm);
    return true;
}

namespace {

// NastavTyp of a real kind on a cell with a value beyond the fields: such a value made real keeps its
// nearest value alone, as every real does. Apart, so that the ordinary retyping needs no frame.
[[gnu::cold, gnu::noinline]] void NaRealneVelke(TKomplexniZlomek& c, int32_t t)
{
    for (TZlomek* z : {&c.Re, &c.Im})
        if (z->Velky)
            *z = TZlomek::CreateReal(z->Hodnota);
    c.NastavTyp(t);
}

} // namespace

void TKomplexniZlomek::NastavTyp(int32_t t)
{
    if (t == TypZlomku::Realny && (Re.Velky | Im.Velky)) [[unlikely]]
        return NaRealneVelke(*this, t);
    // A real part's fraction fields do not hold its value: retyping it exact would corrupt it.
    if (Re.Typ != TypZlomku::Realny)
        Re.Typ = t;
    if (Im.Typ != TypZlomku::Realny)
        Im.Typ = t;
}

} // namespace velorin
