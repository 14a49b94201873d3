// The row steps of the eliminations: a tight 80-bit loop for cells whose parts are all reals with zero
// imaginary parts, the cell operations in their fixed order for every other cell.
#include "matrix/RadkovyKrok.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <utility>

namespace velorin {

namespace {

// Each step builds its row here and swaps it in: a step that raises leaves its row as it was, and no
// row is allocated per step.
thread_local TRadekVelorin pomocny;

TRadekVelorin& Pomocny(size_t delka)
{
    pomocny.resize(delka);
    return pomocny;
}

// The 80-bit value as bits: 64 bits of significand, then sign and exponent.
struct Bity {
    uint64_t vyznamna;
    uint16_t znamenkoAExponent;
};

Bity BityHodnoty(const TZlomek& z)
{
    Bity b;
    std::memcpy(&b.vyznamna, &z.Hodnota, 8);
    std::memcpy(&b.znamenkoAExponent, reinterpret_cast<const char*>(&z.Hodnota) + 8, 2);
    return b;
}

// The sign bit of a zero part, or -1 when the part's value is not ±0.
int ZnamenkoNuly(const TZlomek& z)
{
    const Bity b = BityHodnoty(z);
    if (b.vyznamna != 0 || (b.znamenkoAExponent & 0x7fff) != 0)
        return -1;
    return b.znamenkoAExponent >> 15;
}

// The multiplier of a row of reals: f = r + s·i with both parts reals (kind 4) and s = ±0.
struct RealnyNasobek {
    long double r;
    int zapornyR;  // sign bits of r and s
    int zapornyS;
};

const long double Nuly[2] = {0.0L, -0.0L};

void NastavRealnou(TZlomek& z, long double x)
{
    // CreateReal's fields.
    z.Cela = 0;
    z.Citatel = 0;
    z.Jmenovatel = 1;
    z.Zkracovat = true;
    z.Typ = 4;
    z.Hodnota = x;
}

// The cells of cil + zdroj · f from cell j on, as long as f is such a multiplier and the imaginary parts q of
// zdroj's cell p + q·i and u of cil's cell t + u·i are ±0; returns the first cell it leaves to the cell
// operations. Every fraction operation then has a real operand, so each takes the real path on the
// Hodnota values, whatever the kinds of p, q, t and u. The cell operations form qs = q·s, pr = p·r,
// pr − qs, qr = q·r, ps = p·s, ps + qr, then t + (pr − qs) and u + (ps + qr). With p, r and t finite every
// product with a zero is a zero whose sign is the product of the signs, nothing overflows but pr and the
// sum, and a sum of two zeros is −0 only when both are −0: so the real part is t + (p·r − qs) and the sign
// of the imaginary zero follows from the signs alone. A real part that is not finite (an operand was not,
// or something overflowed) is left to the cell operations, which give the value or raise the error.
size_t RealneBunky(const TKomplexniZlomek* zdroj, const TKomplexniZlomek* cil, TKomplexniZlomek* vysledek, size_t j,
                   size_t n, const RealnyNasobek& f)
{
    const long double r = f.r;
    for (; j < n; ++j) {
        const Bity q = BityHodnoty(zdroj[j].Im), u = BityHodnoty(cil[j].Im);
        if ((q.vyznamna | u.vyznamna) != 0 || ((q.znamenkoAExponent | u.znamenkoAExponent) & 0x7fff) != 0)
            return j;
        const int zapornyQ = q.znamenkoAExponent >> 15, zapornyU = u.znamenkoAExponent >> 15;
        const long double re = cil[j].Re.Hodnota + (zdroj[j].Re.Hodnota * r - Nuly[zapornyQ ^ f.zapornyS]);
        if (!std::isfinite(re))
            return j;
        const int zapornyP = BityHodnoty(zdroj[j].Re).znamenkoAExponent >> 15;
        NastavRealnou(vysledek[j].Re, re);
        NastavRealnou(vysledek[j].Im, Nuly[zapornyU & (zapornyP ^ f.zapornyS) & (zapornyQ ^ f.zapornyR)]);
    }
    return n;
}

} // namespace

void PrictiNasobekRadku(TRadekVelorin& cil, const TRadekVelorin& zdroj, const TKomplexniZlomek& f)
{
    if (cil.size() != zdroj.size()) {
        cil = SectiRadky(cil, VynasobRadek(zdroj, f));  // raises the helpers' error
        return;
    }
    TRadekVelorin& vysledek = Pomocny(cil.size());
    // The multiplier is one copy for the whole row: an exact part reduced in place stays reduced for the
    // cells after it, as in VynasobRadek. Real parts are never changed, so the real loop may read it.
    TKomplexniZlomek k = f;
    const bool realne = k.Re.Typ == 4 && k.Im.Typ == 4 && ZnamenkoNuly(k.Im) >= 0;
    const RealnyNasobek rn{k.Re.Hodnota, BityHodnoty(k.Re).znamenkoAExponent >> 15, ZnamenkoNuly(k.Im)};
    try {
        for (size_t j = 0; j < cil.size(); ++j) {
            if (realne) {
                j = RealneBunky(zdroj.data(), cil.data(), vysledek.data(), j, cil.size(), rn);
                if (j == cil.size())
                    break;
            }
            TKomplexniZlomek soucin = TKomplexniZlomek::CreateCopy(zdroj[j]);
            soucin.KratSe(k);
            TKomplexniZlomek bunka = cil[j];
            vysledek[j] = bunka.Plus(soucin);
        }
    } catch (const std::exception&) {
        // The helpers form every product before the first sum, so the error they raise can be that of a
        // later cell: let them raise it. The row is still as it was.
        cil = SectiRadky(cil, VynasobRadek(zdroj, f));
        return;
    }
    std::swap(cil, vysledek);
}

void VynasobRadekNaMiste(TRadekVelorin& radek, const TKomplexniZlomek& k)
{
    TRadekVelorin& vysledek = Pomocny(radek.size());
    TKomplexniZlomek nasobek = k;
    for (size_t j = 0; j < radek.size(); ++j) {
        vysledek[j] = TKomplexniZlomek::CreateCopy(radek[j]);
        vysledek[j].KratSe(nasobek);
    }
    std::swap(radek, vysledek);
}

void VydelRadekNaMiste(TRadekVelorin& radek, const TKomplexniZlomek& d)
{
    TRadekVelorin& vysledek = Pomocny(radek.size());
    TKomplexniZlomek delitel = d;
    for (size_t j = 0; j < radek.size(); ++j) {
        TKomplexniZlomek bunka = radek[j];
        vysledek[j] = bunka.Deleno(delitel);
    }
    std::swap(radek, vysledek);
}

bool NasobekNaCela(const TRadekVelorin& radek, int64_t& v)
{
    // The denominators are read from the fields whatever the kind, as the scaling has always done.
    v = 1;
    for (const TKomplexniZlomek& cell : radek) {
        v = Nsn(v, cell.Re.Jmenovatel);
        if (v != 0)
            v = Nsn(v, cell.Im.Jmenovatel);
        if (v == 0)
            return false;
    }
    return true;
}

} // namespace velorin
