// The row steps of the eliminations: a tight 80-bit loop for cells whose parts are all reals with zero
// imaginary parts, the cell operations in their fixed order for every other cell.
#include "matrix/RadkovyKrok.h"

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

// The multiplier of a row of reals: f = r + s·i with both parts reals (TypZlomku::Realny), r finite and s = ±0.
struct RealnyNasobek {
    long double r;
    int exponentR;  // biased exponent of r
    int zapornyR;   // sign bits of r and s
    int zapornyS;
};

// Biased exponents: the largest finite one, and bounds under which neither p·r nor t + p·r can overflow:
// |p·r| ≤ 2^16382 when the exponents of p and r add up to at most 49146, and |t| < 2^16382 when t's is at
// most 32764, so the sum stays below 2^16383.
constexpr int NejvetsiExponent = 0x7ffe;
constexpr int MezExponentuSoucinu = 49146;
constexpr int MezExponentuScitance = 32764;

// CreateReal's fields.
void NastavRealnePole(TZlomek& z)
{
    z.Velky = false;
    z.Cela = 0;
    z.Citatel = 0;
    z.Jmenovatel = 1;
    z.Zkracovat = true;
    z.Typ = TypZlomku::Realny;
}

// Hodnota := +0 or -0, written as bits.
void NastavNulu(TZlomek& z, int zaporna)
{
    const uint64_t vyznamna = 0;
    const uint16_t znamenkoAExponent = static_cast<uint16_t>(zaporna << 15);
    std::memcpy(&z.Hodnota, &vyznamna, 8);
    std::memcpy(reinterpret_cast<char*>(&z.Hodnota) + 8, &znamenkoAExponent, 2);
}

// A cell of cil + zdroj · f that the 80-bit loop may take: f is such a multiplier, the imaginary parts q of
// zdroj's cell p + q·i and u of cil's cell t + u·i are ±0, and p and t are finite and within the bounds
// above. Every fraction operation then has a real operand, so each takes the real path on the Hodnota
// values, whatever the kinds of p, q, t and u; nothing overflows and no operation is invalid.
bool RealnaBunka(const TKomplexniZlomek& P, const TKomplexniZlomek& T, const RealnyNasobek& f)
{
    const Bity q = BityHodnoty(P.Im), u = BityHodnoty(T.Im);
    const int exponentP = BityHodnoty(P.Re).znamenkoAExponent & 0x7fff;
    const int exponentT = BityHodnoty(T.Re).znamenkoAExponent & 0x7fff;
    return (q.vyznamna | u.vyznamna) == 0 && ((q.znamenkoAExponent | u.znamenkoAExponent) & 0x7fff) == 0
           && exponentP <= NejvetsiExponent && exponentP + f.exponentR <= MezExponentuSoucinu
           && exponentT <= MezExponentuScitance;
}

// V := T + P · f for such a cell. The cell operations
// form qs = q·s, pr = p·r, pr − qs, qr = q·r, ps = p·s, ps + qr, then t + (pr − qs) and u + (ps + qr).
// Every product with a zero is a zero whose sign is the product of the signs; pr − qs is pr unless pr is a
// zero too, and a sum of two zeros is −0 only when both are −0. So the real part is t + pr (pr − qs for a
// zero pr) and the sign of the imaginary zero follows from the signs alone.
void RealnyVysledek(const TKomplexniZlomek& P, const TKomplexniZlomek& T, const RealnyNasobek& f, TKomplexniZlomek& V)
{
    const int zapornyP = BityHodnoty(P.Re).znamenkoAExponent >> 15;
    const int zapornyQ = BityHodnoty(P.Im).znamenkoAExponent >> 15;
    const int zapornyU = BityHodnoty(T.Im).znamenkoAExponent >> 15;
    long double pr = P.Re.Hodnota * f.r;
    if (pr == 0)
        pr = (zapornyP ^ f.zapornyR) && !(zapornyQ ^ f.zapornyS) ? -0.0L : 0.0L;
    const long double re = T.Re.Hodnota + pr;
    NastavRealnePole(V.Re);
    V.Re.Hodnota = re;
    NastavRealnePole(V.Im);
    NastavNulu(V.Im, zapornyU & (zapornyP ^ f.zapornyS) & (zapornyQ ^ f.zapornyR));
}

// The 80-bit loop from cell j on, into vysledek; returns the first cell it leaves to the cell operations.
size_t RealneBunky(const TRadekVelorin& zdroj, const TRadekVelorin& cil, TRadekVelorin& vysledek, size_t j,
                   const RealnyNasobek& f)
{
    for (; j < cil.size() && RealnaBunka(zdroj[j], cil[j], f); ++j)
        RealnyVysledek(zdroj[j], cil[j], f, vysledek[j]);
    return j;
}

} // namespace

void PrictiNasobekRadku(TRadekVelorin& cil, const TRadekVelorin& zdroj, const TKomplexniZlomek& f)
{
    if (cil.size() != zdroj.size()) {
        cil = SectiRadky(cil, VynasobRadek(zdroj, f));  // raises the helpers' error
        return;
    }
    // The multiplier is one copy for the whole row: an exact part reduced in place stays reduced for the
    // cells after it, as in VynasobRadek. Real parts are never changed, so the real loop may read it.
    TKomplexniZlomek k = f;
    const int bityR = BityHodnoty(k.Re).znamenkoAExponent;
    const RealnyNasobek rn{k.Re.Hodnota, bityR & 0x7fff, bityR >> 15, ZnamenkoNuly(k.Im)};
    const bool realne = k.Re.Typ == TypZlomku::Realny && k.Im.Typ == TypZlomku::Realny && rn.zapornyS >= 0
                        && rn.exponentR <= NejvetsiExponent;
    const TKomplexniZlomek::TPresnyNasobek presny = TKomplexniZlomek::PresnyNasobek(k);
    TRadekVelorin& vysledek = Pomocny(cil.size());
    try {
        for (size_t j = 0; j < cil.size(); ++j) {
            if (realne) {
                j = RealneBunky(zdroj, cil, vysledek, j, rn);
                if (j == cil.size())
                    break;
            }
            if (cil[j].PresnyPlusSoucin(zdroj[j], k, presny, vysledek[j]))
                continue;
            TKomplexniZlomek bunka = cil[j];
            vysledek[j] = bunka.PlusSoucin(zdroj[j], k);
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
    TZlomek prevracena;
    const bool pevna = TKomplexniZlomek::PevnaPrevracena(delitel, prevracena);
    for (size_t j = 0; j < radek.size(); ++j) {
        if (pevna && radek[j].PresnyPodil(delitel, prevracena, vysledek[j]))
            continue;
        TKomplexniZlomek bunka = radek[j];
        vysledek[j] = pevna ? bunka.Deleno(delitel, prevracena) : bunka.Deleno(delitel);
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

TKomplexniZlomek Nasobitel(TKomplexniZlomek& bunka, TKomplexniZlomek& pivot, TDelitel& d)
{
    if (d.druh == TDelitel::Nezjisteno)
        d.druh = TKomplexniZlomek::PevnaPrevracena(pivot, d.prevracena) ? TDelitel::Pevna : TDelitel::Pokazde;
    return (d.druh == TDelitel::Pevna ? bunka.Deleno(pivot, d.prevracena) : bunka.Deleno(pivot)).Opacny();
}

} // namespace velorin
