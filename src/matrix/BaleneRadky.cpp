// Packed rows of reals for the eliminations; see BaleneRadky.h.
#include "matrix/BaleneRadky.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "matrix/RadkovyKrok.h"
#include "matrix/Vlakna.h"

namespace velorin {

namespace {

size_t Slov(size_t bunek) { return (bunek + 63) / 64; }
bool Bit(const std::vector<uint64_t>& v, size_t j) { return (v[j / 64] >> (j % 64)) & 1; }
void NastavBit(std::vector<uint64_t>& v, size_t j, bool b)
{
    const uint64_t m = uint64_t{1} << (j % 64);
    v[j / 64] = b ? v[j / 64] | m : v[j / 64] & ~m;
}
uint64_t Maska(bool b) { return b ? ~uint64_t{0} : 0; }

// Biased exponents under which neither p·r nor t + p·r can overflow: |p·r| ≤ 2^16382 when the exponents
// of p and r add up to at most 49146, and |t| < 2^16382 when t's is at most 32764, so the sum stays below
// 2^16383.
constexpr int MezExponentuSoucinu = 49146;
constexpr int MezExponentuScitance = 32764;

// The 80-bit value as bits: 64 bits of significand, then sign and exponent.
struct Bity {
    uint64_t vyznamna;
    uint16_t znamenkoAExponent;
};

Bity BityHodnoty(const long double& x)
{
    Bity b;
    std::memcpy(&b.vyznamna, &x, 8);
    std::memcpy(&b.znamenkoAExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return b;
}

// A finite value in the form arithmetic gives: the significand's top bit set exactly for exponents above
// zero. (A file may hold other bit patterns; the cell operations decide what they do.)
bool KonecnaRadna(const long double& x)
{
    const Bity b = BityHodnoty(x);
    const int exponent = b.znamenkoAExponent & 0x7fff;
    return exponent != 0x7fff && (exponent != 0) == ((b.vyznamna >> 63) != 0);
}

// The cells of a packed row whose real part is not zero, in word w.
template <class B>
uint64_t Nenulove(const B& b, size_t w)
{
    uint64_t m = ~b.nula[w];
    const size_t n = b.re.size();
    if ((w + 1) * 64 > n)
        m &= (uint64_t{1} << (n % 64)) - 1;
    return m;
}

bool Konecna(long double x) { return x - x == 0; }

// A cell written back costs about this many times less than a cell of an elimination step.
constexpr int64_t kBunekNaZapis = 16;

// Scratch of the steps, one per thread: rows of different steps may run on several at once.
thread_local std::vector<long double> vysledky;

// Biased exponents of values below 2^4001 and at least 2^-4001 in magnitude.
constexpr int Posun = 16383;
constexpr int MezMalych = Posun + 4000;
constexpr int MezNejmensich = Posun - 4000;

int Exponent(const long double& x) { return BityHodnoty(x).znamenkoAExponent & 0x7fff; }
bool MalaHodnota(const long double& x) { return KonecnaRadna(x) && Exponent(x) <= MezMalych; }

// (p + qi) / (r + si) by the steps of the cell division, given the reciprocal P of r² + s², for a divisor
// whose parts are reals: every step then has a real operand and is one 80-bit operation on the values,
// whatever the kinds of p and q. False when a step is not finite: the cell operation raises there, or
// carries an infinity on.
bool PodilRealnym(long double p, long double q, long double r, long double s, long double P, long double& re,
                  long double& im)
{
    const long double qs = q * s, pr = p * r, citatelRe = pr + qs;
    re = citatelRe * P;
    const long double ps = p * s, qr = q * r, citatelIm = qr - ps;
    im = citatelIm * P;
    return Konecna(qs) && Konecna(pr) && Konecna(citatelRe) && Konecna(re) && Konecna(ps) && Konecna(qr)
           && Konecna(citatelIm) && Konecna(im);
}

// CreateReal(x), without the call: a row's worth of them per division.
void NastavRealnou(TZlomek& z, long double x)
{
    z.Velky = false;
    z.Cela = 0;
    z.Citatel = 0;
    z.Jmenovatel = 1;
    z.Zkracovat = true;
    z.Typ = TypZlomku::Realny;
    z.Hodnota = x;
}

} // namespace

TBaleneRadky::Baleny* TBaleneRadky::Zabal(int32_t k)
{
    Baleny& b = radky[static_cast<size_t>(k)];
    if (b.stav != Stav::Bunky)
        return &b;
    if (b.nelze)
        return nullptr;
    const TRadekVelorin& radek = M.Prvky[static_cast<size_t>(k)];
    const size_t n = radek.size();
    for (const TKomplexniZlomek& cell : radek)
        if (!(cell.Im.Hodnota == 0 && KonecnaRadna(cell.Im.Hodnota)) || !KonecnaRadna(cell.Re.Hodnota)) {
            b.nelze = true;
            return nullptr;
        }
    b.re.resize(n);
    b.nula.assign(Slov(n), 0);
    b.zaporna.assign(Slov(n), 0);
    b.imZaporna.assign(Slov(n), 0);
    b.presneNuly.clear();
    b.exponent = 0;
    for (size_t j = 0; j < n; ++j) {
        b.re[j] = radek[j].Re.Hodnota;
        const Bity x = BityHodnoty(b.re[j]);
        const uint64_t bit = uint64_t{1} << (j % 64);
        b.nula[j / 64] |= x.vyznamna == 0 && (x.znamenkoAExponent & 0x7fff) == 0 ? bit : 0;
        b.zaporna[j / 64] |= x.znamenkoAExponent >> 15 ? bit : 0;
        b.imZaporna[j / 64] |= BityHodnoty(radek[j].Im.Hodnota).znamenkoAExponent >> 15 ? bit : 0;
        b.exponent = std::max(b.exponent, x.znamenkoAExponent & 0x7fff);
    }
    b.stav = Stav::Stin;
    return &b;
}

TKomplexniZlomek TBaleneRadky::Bunka(const Baleny& b, size_t j) const
{
    if (std::find(b.presneNuly.begin(), b.presneNuly.end(), static_cast<int32_t>(j)) != b.presneNuly.end())
        return TKomplexniZlomek::CreateInt(0);
    TKomplexniZlomek z;
    NastavRealnou(z.Re, b.re[j]);
    NastavRealnou(z.Im, Bit(b.imZaporna, j) ? -0.0L : 0.0L);
    return z;
}

void TBaleneRadky::Rozbal(int32_t k)
{
    Baleny& b = radky[static_cast<size_t>(k)];
    if (b.stav != Stav::Vlastni)
        return;
    TRadekVelorin& radek = M.Prvky[static_cast<size_t>(k)];
    for (size_t j = 0; j < radek.size(); ++j) {
        NastavRealnou(radek[j].Re, b.re[j]);
        NastavRealnou(radek[j].Im, Bit(b.imZaporna, j) ? -0.0L : 0.0L);
    }
    for (const int32_t j : b.presneNuly)
        radek[static_cast<size_t>(j)] = TKomplexniZlomek::CreateInt(0);
    b.stav = Stav::Stin;
}

void TBaleneRadky::ZmenaBunek(int32_t k)
{
    Rozbal(k);
    Baleny& b = radky[static_cast<size_t>(k)];
    b.stav = Stav::Bunky;
    b.nelze = false;
}

void TBaleneRadky::Zapis()
{
    // Each row writes only its own cells, and none of them a big value.
    const int32_t n = static_cast<int32_t>(radky.size());
    if (StojiZaSoubeh(int64_t{n} * M.PocetSloupcu / kBunekNaZapis))
        ProKazdy(n, [&](int32_t k) { ZmenaBunek(k); });
    else
        for (int32_t k = 0; k < n; ++k)
            ZmenaBunek(k);
}

TRadekVelorin& TBaleneRadky::Radek(int32_t k)
{
    ZmenaBunek(k);
    return M.Prvky[static_cast<size_t>(k)];
}

TKomplexniZlomek& TBaleneRadky::BunkaProOperaci(int32_t k, int32_t c, TKomplexniZlomek* kopie)
{
    const Baleny& b = radky[static_cast<size_t>(k)];
    if (b.stav == Stav::Vlastni) {
        *kopie = Bunka(b, static_cast<size_t>(c));
        return *kopie;
    }
    TKomplexniZlomek& cell = M.Prvky[static_cast<size_t>(k)][static_cast<size_t>(c)];
    // An exact part may be reduced in place, and a reduced value may be written differently.
    if (cell.Re.Typ != TypZlomku::Realny || cell.Im.Typ != TypZlomku::Realny)
        ZmenaBunek(k);
    return cell;
}

TKomplexniZlomek TBaleneRadky::Kopie(int32_t k, int32_t c) const
{
    const Baleny& b = radky[static_cast<size_t>(k)];
    if (b.stav == Stav::Vlastni)
        return Bunka(b, static_cast<size_t>(c));
    return M.Prvky[static_cast<size_t>(k)][static_cast<size_t>(c)];
}

bool TBaleneRadky::JeNula(int32_t k, int32_t c) const
{
    const Baleny& b = radky[static_cast<size_t>(k)];
    if (b.stav == Stav::Bunky)
        return M.Prvky[static_cast<size_t>(k)][static_cast<size_t>(c)].JeNula();
    return Bit(b.nula, static_cast<size_t>(c));
}

bool TBaleneRadky::JeNulovyRadek(int32_t k) const
{
    const Baleny& b = radky[static_cast<size_t>(k)];
    if (b.stav == Stav::Bunky)
        return velorin::JeNulovyRadek(M.Prvky[static_cast<size_t>(k)]);
    for (size_t w = 0; w < b.nula.size(); ++w)
        if (Nenulove(b, w) != 0)
            return false;
    return true;
}

void TBaleneRadky::NastavPresnouNulu(int32_t k, int32_t c)
{
    Baleny& b = radky[static_cast<size_t>(k)];
    if (b.stav != Stav::Vlastni) {
        Radek(k)[static_cast<size_t>(c)] = TKomplexniZlomek::CreateInt(0);
        return;
    }
    // Its value is that of a real +0 with a +0 imaginary part; only writing it back tells them apart.
    const size_t j = static_cast<size_t>(c);
    b.re[j] = 0.0L;
    NastavBit(b.nula, j, true);
    NastavBit(b.zaporna, j, false);
    NastavBit(b.imZaporna, j, false);
    b.presneNuly.push_back(c);
}

bool TBaleneRadky::MalyRadek(int32_t k) const
{
    const Baleny& b = radky[static_cast<size_t>(k)];
    if (b.stav != Stav::Bunky)
        return b.exponent <= MezMalych;
    for (const TKomplexniZlomek& cell : M.Prvky[static_cast<size_t>(k)])
        if (!MalaHodnota(cell.Re.Hodnota) || !MalaHodnota(cell.Im.Hodnota))
            return false;
    return true;
}

bool TBaleneRadky::MalyPivot(int32_t r, int32_t c) const
{
    const TKomplexniZlomek p = Kopie(r, c);
    return std::max(Exponent(p.Re.Hodnota), Exponent(p.Im.Hodnota)) >= MezNejmensich;
}

void TBaleneRadky::PripravZdroj(int32_t r)
{
    Zabal(r);
    Rozbal(r);
}

void TBaleneRadky::ProhodRadky(int32_t a, int32_t b)
{
    M.ProhodRadky(a, b);
    std::swap(radky[static_cast<size_t>(a)], radky[static_cast<size_t>(b)]);
}

void TBaleneRadky::OdeberRadek(int32_t k)
{
    M.OdeberRadek(k);
    radky.erase(radky.begin() + k);
}

// The real path of PrictiNasobekRadku for a multiplier f = r + s·i (r finite, s = ±0) on packed rows:
// each real part becomes t + p·r, where a zero product takes the sign of p·r − q·s, and each imaginary
// zero the sign u ∧ (p ⊕ s) ∧ (q ⊕ r) of signs. Where p is ±0, t + p·r is t unless t is ±0 too, and a
// sum of two zeros is −0 only when both are: those cells need the signs only, a word at a time. False,
// with the target unchanged, when a sum is not finite: the cells must then show what the cell operations
// raise.
bool TBaleneRadky::BalenyKrok(Baleny& cil, const Baleny& zdroj, const TKomplexniZlomek& f)
{
    const long double r = f.Re.Hodnota;
    const bool zapornyR = std::signbit(r), zapornyS = std::signbit(f.Im.Hodnota);
    const int exponentR = BityHodnoty(r).znamenkoAExponent & 0x7fff;
    if (cil.exponent <= MezExponentuScitance && zdroj.exponent + exponentR <= MezExponentuSoucinu) {
        PrimyKrok(cil, zdroj, r, zapornyR, zapornyS);
        // |t + p·r| < 2 max(|t|, |p·r|), and p·r's exponent is at most the sum less the bias.
        cil.exponent = std::max(cil.exponent, zdroj.exponent + exponentR - 16382) + 1;
    } else if (!OverenyKrok(cil, zdroj, r, zapornyR, zapornyS)) {
        return false;
    }
    cil.presneNuly.clear();
    cil.stav = Stav::Vlastni;
    return true;
}

namespace {

// p·r, a zero taking the sign of p·r − q·s.
long double Soucin(long double p, long double r, bool zapornyP, bool zapornyQ, bool zapornyR, bool zapornyS)
{
    const long double pr = p * r;
    if (pr != 0)
        return pr;
    return zapornyP != zapornyR && zapornyQ == zapornyS ? -0.0L : 0.0L;
}

// The cells of word w whose p is ±0: only the signs of zeros change.
template <class B>
void ZnamenkaNul(B& cil, const B& zdroj, size_t w, uint64_t nenulove, bool zapornyR, bool zapornyS)
{
    const uint64_t zp = zdroj.zaporna[w], zq = zdroj.imZaporna[w];
    const uint64_t zapornySoucin = (zp ^ Maska(zapornyR)) & ~(zq ^ Maska(zapornyS));  // p·r − q·s is −0
    // A −0 t turns +0 where p·r − q·s is +0.
    for (uint64_t m = cil.zaporna[w] & cil.nula[w] & ~nenulove & ~zapornySoucin; m != 0; m &= m - 1)
        cil.re[w * 64 + static_cast<size_t>(__builtin_ctzll(m))] = 0.0L;
    cil.zaporna[w] &= ~(cil.nula[w] & ~nenulove) | zapornySoucin;
    cil.imZaporna[w] &= (zp ^ Maska(zapornyS)) & (zq ^ Maska(zapornyR));
}

} // namespace

// The step written in place, one pass: the bounds of the exponents leave every sum finite.
void TBaleneRadky::PrimyKrok(Baleny& cil, const Baleny& zdroj, long double r, bool zapornyR, bool zapornyS)
{
    const long double* p = zdroj.re.data();
    long double* t = cil.re.data();
    for (size_t w = 0; w < zdroj.nula.size(); ++w) {
        const uint64_t nenulove = Nenulove(zdroj, w);
        if (nenulove == 0 && (cil.nula[w] & cil.zaporna[w]) == 0 && cil.imZaporna[w] == 0)
            continue;  // nothing a zero p changes
        const uint64_t zp = zdroj.zaporna[w], zq = zdroj.imZaporna[w];
        ZnamenkaNul(cil, zdroj, w, nenulove, zapornyR, zapornyS);
        uint64_t nula = 0, zaporna = 0;
        for (uint64_t m = nenulove; m != 0; m &= m - 1) {
            const unsigned b = static_cast<unsigned>(__builtin_ctzll(m));
            const size_t j = w * 64 + b;
            const long double soucet = t[j] + Soucin(p[j], r, (zp >> b) & 1, (zq >> b) & 1, zapornyR, zapornyS);
            t[j] = soucet;
            // Signs by comparison, without a branch: they are as likely one way as the other.
            zaporna |= uint64_t{soucet < 0} << b;
            if (soucet == 0) {
                nula |= uint64_t{1} << b;
                zaporna |= uint64_t{std::signbit(t[j])} << b;
            }
        }
        cil.nula[w] = (cil.nula[w] & ~nenulove) | nula;
        cil.zaporna[w] = (cil.zaporna[w] & ~nenulove) | zaporna;
    }
}

// The step near the ends of the range: every sum formed and checked before the first is written.
bool TBaleneRadky::OverenyKrok(Baleny& cil, const Baleny& zdroj, long double r, bool zapornyR, bool zapornyS)
{
    const size_t slov = zdroj.nula.size(), n = zdroj.re.size();
    const long double* p = zdroj.re.data();
    long double* t = cil.re.data();
    vysledky.resize(n);
    long double* v = vysledky.data();
    size_t i = 0;
    for (size_t w = 0; w < slov; ++w)
        for (uint64_t m = Nenulove(zdroj, w); m != 0; m &= m - 1, ++i) {
            const size_t j = w * 64 + static_cast<size_t>(__builtin_ctzll(m));
            const long double soucet = t[j] + Soucin(p[j], r, Bit(zdroj.zaporna, j), Bit(zdroj.imZaporna, j), zapornyR, zapornyS);
            if (!Konecna(soucet))
                return false;
            v[i] = soucet;
        }
    i = 0;
    cil.exponent = 0;
    for (size_t w = 0; w < slov; ++w) {
        const uint64_t nenulove = Nenulove(zdroj, w);
        ZnamenkaNul(cil, zdroj, w, nenulove, zapornyR, zapornyS);
        uint64_t nula = 0, zaporna = 0;
        for (uint64_t m = nenulove; m != 0; m &= m - 1, ++i) {
            const unsigned b = static_cast<unsigned>(__builtin_ctzll(m));
            std::memcpy(&t[w * 64 + b], &v[i], sizeof(long double));
            const Bity x = BityHodnoty(v[i]);
            nula |= uint64_t{x.vyznamna == 0 && (x.znamenkoAExponent & 0x7fff) == 0} << b;
            zaporna |= uint64_t{static_cast<uint64_t>(x.znamenkoAExponent >> 15)} << b;
        }
        cil.nula[w] = (cil.nula[w] & ~nenulove) | nula;
        cil.zaporna[w] = (cil.zaporna[w] & ~nenulove) | zaporna;
    }
    for (const long double& x : cil.re)
        cil.exponent = std::max(cil.exponent, BityHodnoty(x).znamenkoAExponent & 0x7fff);
    return true;
}

bool TBaleneRadky::Hodnoty(int32_t k, int32_t c, long double& re, long double& im) const
{
    const Baleny& b = radky[static_cast<size_t>(k)];
    const size_t j = static_cast<size_t>(c);
    if (b.stav == Stav::Vlastni) {
        re = b.re[j];
        im = Bit(b.imZaporna, j) ? -0.0L : 0.0L;
        return std::find(b.presneNuly.begin(), b.presneNuly.end(), c) == b.presneNuly.end();
    }
    const TKomplexniZlomek& cell = M.Prvky[static_cast<size_t>(k)][j];
    re = cell.Re.Hodnota;
    im = cell.Im.Hodnota;
    return cell.Re.Typ == TypZlomku::Realny && cell.Im.Typ == TypZlomku::Realny;
}

bool TBaleneRadky::RealnyNasobitel(int32_t k, int32_t r, int32_t c, const TZlomek& prevracena, TKomplexniZlomek& f) const
{
    long double pr, pi, re, im;
    Hodnoty(k, c, re, im);
    if (!Hodnoty(r, c, pr, pi) || prevracena.Typ != TypZlomku::Realny
        || !PodilRealnym(re, im, pr, pi, prevracena.Hodnota, re, im))
        return false;
    NastavRealnou(f.Re, -re);
    NastavRealnou(f.Im, -im);
    return true;
}

bool TBaleneRadky::VydelNaJednicku(int32_t r, int32_t c)
{
    const bool realne = VydelRealne(r, c);
    TRadekVelorin& radek = Radek(r);
    if (!realne)
        VydelRadekNaMiste(radek, radek[c]);
    if (radek[c].JeJedna())
        return true;
    radek[c] = TKomplexniZlomek::CreateInt(1);
    return false;
}

bool TBaleneRadky::VydelRealne(int32_t r, int32_t c)
{
    Baleny& b = radky[static_cast<size_t>(r)];
    long double dr, di;
    if (!Hodnoty(r, c, dr, di))
        return false;
    TKomplexniZlomek delitel = b.stav == Stav::Vlastni ? Bunka(b, static_cast<size_t>(c))
                                                       : M.Prvky[static_cast<size_t>(r)][static_cast<size_t>(c)];
    TZlomek prevracena;
    if (!TKomplexniZlomek::PevnaPrevracena(delitel, prevracena) || prevracena.Typ != TypZlomku::Realny)
        return false;
    TRadekVelorin& radek = M.Prvky[static_cast<size_t>(r)];
    vysledky.resize(2 * radek.size());
    for (size_t j = 0; j < radek.size(); ++j) {
        long double re, im;
        Hodnoty(r, static_cast<int32_t>(j), re, im);
        if (!PodilRealnym(re, im, dr, di, prevracena.Hodnota, vysledky[2 * j], vysledky[2 * j + 1]))
            return false;
    }
    // Every cell is written anew, so the packed values are not written back first.
    b.stav = Stav::Bunky;
    b.nelze = false;
    for (size_t j = 0; j < radek.size(); ++j) {
        NastavRealnou(radek[j].Re, vysledky[2 * j]);
        NastavRealnou(radek[j].Im, vysledky[2 * j + 1]);
    }
    return true;
}

void TBaleneRadky::PrictiNasobek(int32_t k, int32_t r, const TKomplexniZlomek& f)
{
    const bool realny = f.Re.Typ == TypZlomku::Realny && f.Im.Typ == TypZlomku::Realny && f.Im.Hodnota == 0
                        && KonecnaRadna(f.Im.Hodnota) && KonecnaRadna(f.Re.Hodnota)
                        && M.Prvky[static_cast<size_t>(k)].size() == M.Prvky[static_cast<size_t>(r)].size();
    if (realny) {
        Baleny* zdroj = Zabal(r);
        Baleny* cil = zdroj ? Zabal(k) : nullptr;
        if (cil && BalenyKrok(*cil, *zdroj, f))
            return;
    }
    Rozbal(r);
    PrictiNasobekRadku(Radek(k), M.Prvky[static_cast<size_t>(r)], f);
}

} // namespace velorin
