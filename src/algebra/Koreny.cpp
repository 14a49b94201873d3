// Roots: factoring over ℚ (FLINT), the norm polynomial for Gaussian-rational coefficients, ball arithmetic
// (Arb) for the roots no field of ours holds; see Koreny.h.
#include "algebra/Koreny.h"

#include <acb.h>
#include <acb_poly.h>
#include <arb_fmpz_poly.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz_factor.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "numbers/LatexCisla.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {

namespace {

using vnitrni::TCele;
using vnitrni::TRacionalni;

TKomplexniZlomek ZCasti(const fmpq_t re, const fmpq_t im)
{
    return TKomplexniZlomek::CreateParts(vnitrni::ZeZlomku(re, true, TypZlomku::Vypocteny),
                                         vnitrni::ZeZlomku(im, true, TypZlomku::Vypocteny));
}

// The imaginary part is a fresh TRacionalni, so the result is real only as long as its constructor
// leaves zero there.
TKomplexniZlomek ZRacionalniho(const fmpq_t q)
{
    TRacionalni nula;
    return ZCasti(q, nula.q);
}

// Ties the FLINT polynomial to a scope, so it is cleared on every way out, exceptions included.
// Copying is deleted because two owners would clear the same memory.
struct TPolyZ {
    fmpz_poly_t p;
    TPolyZ() { fmpz_poly_init(p); }
    ~TPolyZ() { fmpz_poly_clear(p); }
    TPolyZ(const TPolyZ&) = delete;
    TPolyZ& operator=(const TPolyZ&) = delete;
};

// A rational polynomial made whole and primitive (the same roots).
void NaCele(const TPolynom& p, fmpz_poly_t z)
{
    fmpq_poly_t q;
    fmpq_poly_init(q);
    TRacionalni c;
    for (size_t k = 0; k < p.size(); ++k) {
        // Only the real parts are read, so p must have rational coefficients. KomplexniKoreny
        // keeps to this by passing p·p̄ and not p.
        vnitrni::NaZlomek(p[k].Re, c.q);
        fmpq_poly_set_coeff_fmpq(q, static_cast<slong>(k), c.q);
    }
    // FLINT keeps a rational polynomial as a whole numerator over one common denominator, so
    // taking the numerator multiplies that denominator away, and the primitive part then divides
    // by the content. 2/3·x + 4/3 gives 2x + 4, then x + 2.
    fmpq_poly_get_numerator(z, q);
    fmpz_poly_primitive_part(z, z);
    fmpq_poly_clear(q);
}

TPolynom ZCelych(const fmpz_poly_t z)
{
    // Divides by the leading coefficient, so the result is monic with the coefficient of xᵏ at
    // index k: 2x² − 3x + 1 becomes {1/2, −3/2, 1}.
    TPolynom p;
    TRacionalni c;
    for (slong k = 0; k <= fmpz_poly_degree(z); ++k) {
        fmpq_set_fmpz_frac(c.q, fmpz_poly_get_coeff_ptr(z, k), fmpz_poly_lead(z));
        p.push_back(ZRacionalniho(c.q));
    }
    return p;
}

long double NaLongDouble(const arb_t x)
{
    // A ball reaching over zero becomes exactly 0. That keeps a tiny imaginary remainder off a
    // real root, and PribliznyText compares with exactly 0 to decide which parts to print.
    if (arb_contains_zero(x))
        return 0;
    // The value goes through decimal text; 21 significant digits are enough to fix an 80-bit long
    // double. The string is allocated by FLINT, hence flint_free.
    char* t = arb_get_str(x, 21, ARB_STR_NO_RADIUS);
    const long double v = std::strtold(t, nullptr);
    flint_free(t);
    return v;
}

std::complex<long double> NaKomplexni(const acb_t z)
{
    return {NaLongDouble(acb_realref(z)), NaLongDouble(acb_imagref(z))};
}

TKoren PresnyKoren(const TKomplexniZlomek& r, int32_t nasobnost)
{
    // Every field follows from r itself; the factor is the linear x − r, so it is monic as TKoren
    // asks.
    TKoren k;
    k.Druh = TKoren::Presny;
    k.Hodnota = r;
    k.Priblizne = {r.Re.NaRealne(), r.Im.NaRealne()};
    k.Text = r.NaText();
    k.Latex = CisloNaLatex(r);
    k.Faktor = Linearni(r);
    k.Nasobnost = nasobnost;
    return k;
}

TKoren PriblizneKoren(std::complex<long double> z, const TPolynom& faktor, int32_t nasobnost)
{
    TKoren k;
    k.Druh = TKoren::Priblizny;
    k.Priblizne = z;
    k.Hodnota = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(z.real()), TZlomek::CreateReal(z.imag()));
    k.Text = PribliznyText(z);
    // The decimal comma as a comma of math mode, not a separator.
    k.Latex = "\\approx ";
    // The text starts with "≈ ", and that sign is already written as \approx, so copying begins
    // after the first space: "≈ 1,5" ends as "\approx 1{,}5".
    for (const char c : k.Text.substr(k.Text.find(' ') + 1))
        k.Latex += c == ',' ? std::string("{,}") : std::string(1, c);
    k.Faktor = faktor;
    k.Nasobnost = nasobnost;
    return k;
}

// b² − 4ac = t²·d with d square-free: the roots of ax² + bx + c are (−b ± t√d) / 2a.
void Diskriminant(const fmpz_poly_t g, fmpz_t t, fmpz_t d)
{
    // Factors D and splits each prime power between t and d. For x² − 2x − 4, D = 4 + 16 = 20 =
    // 2²·5, so t = 2 and d = 5.
    fmpz_t D;
    fmpz_init(D);
    fmpz_mul(D, fmpz_poly_get_coeff_ptr(g, 1), fmpz_poly_get_coeff_ptr(g, 1));
    fmpz_t ac;
    fmpz_init(ac);
    fmpz_mul(ac, fmpz_poly_get_coeff_ptr(g, 2), fmpz_poly_get_coeff_ptr(g, 0));
    fmpz_submul_ui(D, ac, 4);
    fmpz_factor_t f;
    fmpz_factor_init(f);
    fmpz_factor(f, D);
    // d starts as the sign of D, which is how a negative discriminant reaches it: x² + 4 has D =
    // −16, giving t = 4 and d = −1.
    fmpz_set_si(d, f->sign);
    fmpz_one(t);
    for (slong i = 0; i < f->num; ++i) {
        fmpz_t m;
        fmpz_init(m);
        // Half the exponent, rounded down, goes to t; an odd exponent leaves one p for d. So 2³
        // gives 2 to t and 2 to d.
        fmpz_pow_ui(m, f->p + i, f->exp[i] / 2);
        fmpz_mul(t, t, m);
        if (f->exp[i] % 2)
            fmpz_mul(d, d, f->p + i);
        fmpz_clear(m);
    }
    fmpz_factor_clear(f);
    fmpz_clear(ac);
    fmpz_clear(D);
}

// Bits of working precision: fixed for rational factors, the first attempt for KomplexniPriblizne.
constexpr slong kPresnost = 128;

// The roots of an irreducible rational g of degree ≥ 3, each the generator of ℚ[x]/(g).
std::vector<TKoren> RacionalniPriblizne(const fmpz_poly_t g, int32_t nasobnost)
{
    const slong n = fmpz_poly_degree(g);
    acb_ptr r = _acb_vec_init(n);
    // Needs a polynomial without repeated roots, which an irreducible g cannot have.
    arb_fmpz_poly_complex_roots(r, g, 0, kPresnost);
    fmpq_poly_t f;
    fmpq_poly_init(f);
    fmpq_poly_set_fmpz_poly(f, g);
    // One field serves all n roots. The generator is built from the field alone and does not say
    // which root is meant; Priblizne does.
    const auto teleso = TCiselneTeleso::Koren(f);
    fmpq_poly_clear(f);
    const TPolynom faktor = ZCelych(g);
    std::vector<TKoren> koreny;
    for (slong i = 0; i < n; ++i) {
        TKoren k = PriblizneKoren(NaKomplexni(r + i), faktor, nasobnost);
        k.Algebraicky = TAlgebraickeCislo::Generator(teleso);
        koreny.push_back(std::move(k));
    }
    _acb_vec_clear(r, n);
    return koreny;
}

// The roots (−b ± t√d) / 2a of an irreducible quadratic g, as a = −b/2a and b = t/2a.
struct TKvadratickeKoreny {
    TRacionalni a, b;
    TCele d;
    explicit TKvadratickeKoreny(const fmpz_poly_t g)
    {
        // For x² − 2x − 4 (t = 2, d = 5) the denominator 2a is 2, so a = −(−2)/2 = 1 and b = 2/2 =
        // 1: the roots 1 ± √5.
        TCele t, dva_a;
        Diskriminant(g, t.x, d.x);
        fmpz_mul_ui(dva_a.x, fmpz_poly_get_coeff_ptr(g, 2), 2);
        fmpq_set_fmpz_frac(a.q, fmpz_poly_get_coeff_ptr(g, 1), dva_a.x);
        fmpq_neg(a.q, a.q);
        fmpq_set_fmpz_frac(b.q, t.x, dva_a.x);
    }
    // d = −1: the two Gaussian rationals a ± bi.
    std::vector<TKomplexniZlomek> Gaussovske() const
    {
        std::vector<TKomplexniZlomek> r;
        // As d is square-free and g irreducible, √d lies in ℚ(i) only for d = −1. x² − 2x + 5 has
        // D = −16, t = 4, hence 1 ± 2i. For other d the list stays empty, and both callers take
        // that as the sign to go another way.
        if (fmpz_equal_si(d.x, -1))
            for (int znamenko : {1, -1}) {
                TRacionalni im;
                fmpq_mul_si(im.q, b.q, znamenko);
                r.push_back(ZCasti(a.q, im.q));
            }
        return r;
    }
};

// The two roots of an irreducible quadratic g (whole coefficients): a Gaussian-rational pair, or a ± b√d
// (approximations where d is past 64 bits).
std::vector<TKoren> KvadratickeKoreny(const fmpz_poly_t g, int32_t nasobnost)
{
    const TKvadratickeKoreny k2(g);
    const TRacionalni& a = k2.a;
    const TRacionalni& b = k2.b;
    std::vector<TKoren> koreny;
    for (const TKomplexniZlomek& r : k2.Gaussovske())
        koreny.push_back(PresnyKoren(r, nasobnost));
    if (!koreny.empty())
        return koreny;
    // fmpz_get_si below is meaningful only for a d that fits a machine word; otherwise the roots
    // are kept as approximations with the generator of ℚ[x]/(g).
    if (!fmpz_fits_si(k2.d.x))
        return RacionalniPriblizne(g, nasobnost);
    const auto teleso = TCiselneTeleso::Kvadraticke(fmpz_get_si(k2.d.x));
    const TPolynom faktor = ZCelych(g);
    // The root with +b comes first, and the stable sort in KorenyPolynomu keeps it there.
    for (int znamenko : {1, -1}) {
        TRacionalni bz;
        fmpq_mul_si(bz.q, b.q, znamenko);
        TKoren k;
        k.Druh = TKoren::Kvadraticky;
        k.Algebraicky = TAlgebraickeCislo::Linearni(teleso, vnitrni::ZeZlomku(a.q, true, TypZlomku::Vypocteny),
                                                    vnitrni::ZeZlomku(bz.q, true, TypZlomku::Vypocteny));
        k.Priblizne = k.Algebraicky->Priblizne();
        k.Hodnota = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(k.Priblizne.real()),
                                                  TZlomek::CreateReal(k.Priblizne.imag()));
        k.Text = k.Algebraicky->Text();
        k.Latex = k.Algebraicky->Latex();
        k.Faktor = faktor;
        k.Nasobnost = nasobnost;
        koreny.push_back(std::move(k));
    }
    return koreny;
}

// The roots of a square-free h with Gaussian-rational coefficients, isolated at a rising precision.
std::vector<TKoren> KomplexniPriblizne(const TPolynom& h, int32_t nasobnost)
{
    const slong n = static_cast<slong>(h.size()) - 1;
    acb_poly_t p;
    acb_poly_init(p);
    acb_ptr r = _acb_vec_init(n);
    std::vector<TKoren> koreny;
    // Each round doubles the precision, from 128 up to 65536 bits, and the loop ends once roots
    // have been stored. h must be square-free: balls around a repeated root never separate, so the
    // limit would be reached and the exception thrown.
    for (slong presnost = kPresnost; koreny.empty(); presnost *= 2) {
        if (presnost > 1 << 16)
            throw std::runtime_error("the roots of a square-free polynomial were not isolated");
        acb_poly_fit_length(p, n + 1);
        for (slong k = 0; k <= n; ++k) {
            TRacionalni re, im;
            vnitrni::NaZlomek(h[k].Re, re.q);
            vnitrni::NaZlomek(h[k].Im, im.q);
            // The balls are made anew from the exact rationals in each round, because enclosures
            // rounded at the former precision would not get any tighter.
            arb_set_fmpq(acb_realref(p->coeffs + k), re.q, presnost);
            arb_set_fmpq(acb_imagref(p->coeffs + k), im.q, presnost);
        }
        // The coefficients were written straight into the array, so the length has to be set by
        // hand before the polynomial is used.
        _acb_poly_set_length(p, n + 1);
        // The return value counts the isolated roots. Anything below n discards the whole round,
        // so no partial list gets out.
        if (acb_poly_find_roots(r, p, nullptr, 0, presnost) == n)
            for (slong i = 0; i < n; ++i)
                koreny.push_back(PriblizneKoren(NaKomplexni(r + i), h, nasobnost));
    }
    _acb_vec_clear(r, n);
    acb_poly_clear(p);
    return koreny;
}

// How many times q divides p (q of degree ≥ 1), p left as the quotient.
int32_t Nasobnost(TPolynom& p, const TPolynom& q)
{
    // p is replaced only after a division without remainder, so the quotient of the failed last
    // one is dropped. For p = (x − 1)²(x + 2) and q = x − 1 the result is 2 and p is left as x +
    // 2. p must not be zero, since zero would divide without end.
    int32_t k = 0;
    for (;;) {
        TPolynom podil, zbytek;
        VydelPolynom(p, q, podil, zbytek);
        if (!zbytek.empty())
            return k;
        p = std::move(podil);
        ++k;
    }
}

bool Drive(const TKoren& a, const TKoren& b)
{
    // The kinds sort in the order of the enum. Inexact roots of one kind count as equal, which
    // with the stable sort keeps the roots of a factor together.
    if (a.Druh != b.Druh)
        return a.Druh < b.Druh;
    if (a.Druh != TKoren::Presny)
        return false;
    const TKomplexniZlomek r = Rozdil(a.Hodnota, b.Hodnota);
    // The sign of the difference decides, the imaginary part only for equal real parts: −i comes
    // before i.
    return r.Re.JeNula() ? r.Im.JeZaporna() : r.Re.JeZaporna();
}

std::vector<TKoren> RacionalniKoreny(const TPolynom& p)
{
    TPolyZ z;
    NaCele(p, z.p);
    fmpz_poly_factor_t f;
    fmpz_poly_factor_init(f);
    fmpz_poly_factor(f, z.p);
    std::vector<TKoren> koreny;
    for (slong i = 0; i < f->num; ++i) {
        const fmpz_poly_struct* g = f->p + i;
        // The irreducible factors are distinct, so the exponent of a factor is the multiplicity of
        // each of its roots. The constant content that FLINT keeps apart has no roots and is not
        // read.
        const int32_t e = static_cast<int32_t>(f->exp[i]);
        std::vector<TKoren> k;
        if (fmpz_poly_degree(g) == 1) {
            TRacionalni r;
            // c₁x + c₀ has the root −c₀/c₁: 2x − 3 gives 3/2.
            fmpq_set_fmpz_frac(r.q, fmpz_poly_get_coeff_ptr(g, 0), fmpz_poly_get_coeff_ptr(g, 1));
            fmpq_neg(r.q, r.q);
            k.push_back(PresnyKoren(ZRacionalniho(r.q), e));
        } else if (fmpz_poly_degree(g) == 2)
            k = KvadratickeKoreny(g, e);
        else
            k = RacionalniPriblizne(g, e);
        for (TKoren& x : k)
            koreny.push_back(std::move(x));
    }
    fmpz_poly_factor_clear(f);
    return koreny;
}

// Gaussian-rational coefficients: every root of p is one of p·p̄, which is rational. Its factors of degree 1
// and its quadratic factors with a negative square discriminant give the candidates of the exact roots,
// each tested; of every other factor g, gcd(p, g) over ℚ(i) holds the roots p has among g's.
std::vector<TKoren> KomplexniKoreny(TPolynom p)
{
    // p is a copy because it is used up: Nasobnost divides the found roots out of it, and the loop
    // over the factors stops once a constant is left.
    TPolynom sdruzeny;
    for (const TKomplexniZlomek& c : p)
        sdruzeny.push_back(Sdruzene(c));
    TPolyZ z;
    NaCele(SoucinPolynomu(p, sdruzeny), z.p);
    fmpz_poly_factor_t f;
    fmpz_poly_factor_init(f);
    fmpz_poly_factor(f, z.p);
    std::vector<TKoren> koreny;
    for (slong i = 0; i < f->num && p.size() > 1; ++i) {
        const fmpz_poly_struct* g = f->p + i;
        std::vector<TKomplexniZlomek> kandidati;
        if (fmpz_poly_degree(g) == 1)
            kandidati.push_back(RacionalniKoreny(ZCelych(g)).front().Hodnota);
        else if (fmpz_poly_degree(g) == 2)
            kandidati = TKvadratickeKoreny(g).Gaussovske();
        // The exponents in p·p̄ do not fit p, so multiplicities are counted again by division. For
        // p = (x − 1)(x − i) the product is (x − 1)²(x² + 1): 1 divides p once, i once, and −i not
        // at all, so it is left out.
        for (const TKomplexniZlomek& r : kandidati)
            if (const int32_t e = Nasobnost(p, Linearni(r)); e > 0)
                koreny.push_back(PresnyKoren(r, e));
        // The candidates were all the roots of g, so nothing remains for the gcd. A quadratic such
        // as x² − 2 has no candidates and goes on.
        if (!kandidati.empty())
            continue;
        // g may split over ℚ(i) with only a part of it in p: p = x² − i gives p·p̄ = x⁴ + 1,
        // irreducible over ℚ, and h = x² − i. h is square-free because g is, as KomplexniPriblizne
        // needs.
        const TPolynom h = NsdPolynomu(p, ZCelych(g));
        if (h.size() < 2)
            continue;
        const int32_t e = Nasobnost(p, h);
        for (TKoren& k : h.size() == 2 ? std::vector<TKoren>{PresnyKoren(h[0].Opacny(), e)} : KomplexniPriblizne(h, e))
            koreny.push_back(std::move(k));
    }
    fmpz_poly_factor_clear(f);
    return koreny;
}

} // namespace

std::vector<TKoren> KorenyPolynomu(const TPolynom& p)
{
    if (p.size() < 2)
        throw std::invalid_argument("a polynomial of degree 0 has no roots");
    // The choice matters because NaCele would silently lose imaginary parts.
    std::vector<TKoren> koreny = MaRacionalniKoeficienty(p) ? RacionalniKoreny(p) : KomplexniKoreny(Normovany(p));
    std::stable_sort(koreny.begin(), koreny.end(), Drive);
    return koreny;
}

std::vector<TKomplexniZlomek> KandidatiKorenu(const TPolynom& p, size_t nejvic)
{
    TPolyZ z;
    NaCele(p, z.p);
    std::vector<TKomplexniZlomek> k;
    // Every whole number divides 0, so the test gives no finite list.
    if (fmpz_is_zero(fmpz_poly_get_coeff_ptr(z.p, 0)))
        return k;
    // Divisors are found in pairs i and n/i up to √n, with a square's root taken once: 12 gives 1,
    // 12, 2, 6, 3, 4 before sorting. A number past 64 bits gives an empty list, and then there are
    // no candidates at all.
    auto delitele = [](const fmpz_t x, size_t mez) {
        std::vector<int64_t> d;
        TCele a;
        fmpz_abs(a.x, x);
        if (!fmpz_fits_si(a.x))
            return d;
        const int64_t n = fmpz_get_si(a.x);
        for (int64_t i = 1; i * i <= n && d.size() < mez; ++i)
            if (n % i == 0) {
                d.push_back(i);
                if (i != n / i)
                    d.push_back(n / i);
            }
        std::sort(d.begin(), d.end());
        return d;
    };
    // The gcd test drops fractions that would repeat, such as 2/2. For a leading 2 and a constant
    // −3 the order is 1, −1, 3, −3, 1/2, −1/2, 3/2, −3/2.
    for (const int64_t q : delitele(fmpz_poly_lead(z.p), nejvic))
        for (const int64_t c : delitele(fmpz_poly_get_coeff_ptr(z.p, 0), nejvic))
            if (std::gcd(c, q) == 1)
                for (const int64_t s : {c, -c})
                    if (k.size() < nejvic)
                        k.push_back(TKomplexniZlomek::CreateParts(TZlomek::Create(true, 0, s, q),
                                                                  TZlomek::CreateInt(true, 0)));
    return k;
}

std::string PribliznyText(std::complex<long double> z)
{
    auto cast = [](long double x) {
        char b[64];
        std::snprintf(b, sizeof b, "%.15Lg", x);
        std::string t = b;
        std::replace(t.begin(), t.end(), '.', ',');
        return t;
    };
    std::string t = "≈ ";
    if (z.imag() == 0)
        return t + cast(z.real());
    // The sign of the imaginary part is written here and its absolute value below, so that the
    // sign stands before the imaginary unit: −2i gives "≈ -i2". A zero real part is left out,
    // together with the plus.
    if (z.real() != 0)
        t += cast(z.real()) + (z.imag() < 0 ? "-" : "+");
    else if (z.imag() < 0)
        t += '-';
    return t + ImaginarniZnak + cast(std::abs(z.imag()));
}

} // namespace velorin
