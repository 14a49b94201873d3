// Number fields on FLINT's rational polynomials, reduced modulo the field's polynomial; see AlgebraickeCislo.h.
#include "algebra/AlgebraickeCislo.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "algebra/Polynom.h"
#include "numbers/LatexCisla.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {

// Leaves the zero polynomial, which is no field yet; Kvadraticke and Koren fill it before handing
// the object out as const.
TCiselneTeleso::TCiselneTeleso() { fmpq_poly_init(f_); }
TCiselneTeleso::~TCiselneTeleso() { fmpq_poly_clear(f_); }

// Builds the field from x² − d, so d = 5 stores the coefficients −5, 0, 1. The values 0 and 1 are
// refused because x² and x² − 1 split over the rationals.
std::shared_ptr<const TCiselneTeleso> TCiselneTeleso::Kvadraticke(int64_t d)
{
    if (d == 0 || d == 1)
        throw std::invalid_argument("ℚ(√d) needs d other than 0 and 1");
    std::shared_ptr<TCiselneTeleso> t(new TCiselneTeleso);
    fmpq_poly_set_coeff_si(t->f_, 2, 1);
    fmpq_poly_set_coeff_si(t->f_, 0, -d);
    t->d_ = d;
    return t;
}

// The polynomial must be irreducible, since division relies on it; only the degree is tested here.
// Scaling to a leading 1 keeps the roots: 2x³ − 4 becomes x³ − 2.
std::shared_ptr<const TCiselneTeleso> TCiselneTeleso::Koren(const fmpq_poly_t f)
{
    if (fmpq_poly_degree(f) < 2)
        throw std::invalid_argument("a field's polynomial has degree 2 at least");
    std::shared_ptr<TCiselneTeleso> t(new TCiselneTeleso);
    fmpq_poly_make_monic(t->f_, f);
    return t;
}

int32_t TCiselneTeleso::Stupen() const { return static_cast<int32_t>(fmpq_poly_degree(f_)); }

// Picks one of the two roots of x² − d: the positive one for d > 0, the one on the upper imaginary
// axis for d < 0, so d = −4 would give 2i.
std::complex<long double> TCiselneTeleso::HodnotaGeneratoru() const
{
    if (d_ > 0)
        return {std::sqrt(static_cast<long double>(d_)), 0};
    if (d_ < 0)
        return {0, std::sqrt(static_cast<long double>(-d_))};
    throw std::logic_error("the generator of ℚ[x]/(f) has no value of its own: the caller names the root");
}

TAlgebraickeCislo::TAlgebraickeCislo(std::shared_ptr<const TCiselneTeleso> teleso) : teleso_(std::move(teleso))
{
    fmpq_poly_init(p_);
}

// Delegating first initialises p_ before it is written, and also means the destructor clears it if
// the check below throws.
TAlgebraickeCislo::TAlgebraickeCislo(std::shared_ptr<const TCiselneTeleso> teleso, const TKomplexniZlomek& h)
    : TAlgebraickeCislo(std::move(teleso))
{
    vnitrni::TRacionalni q;
    vnitrni::NaZlomek(h.Re, q.q);
    fmpq_poly_set_fmpq(p_, q.q);
    // A real value lies in every field, so it is accepted before D() is looked at. An imaginary
    // part becomes the generator's coefficient, which is right only where the generator is i.
    if (h.Im.JeNula())
        return;
    if (teleso_->D() != -1)
        throw std::invalid_argument("a Gaussian rational lies in ℚ(√-1) only");
    vnitrni::NaZlomek(h.Im, q.q);
    fmpq_poly_set_coeff_fmpq(p_, 1, q.q);
}

// The generator is the polynomial x itself, already reduced because both factories give a modulus
// of degree 2 or more.
TAlgebraickeCislo TAlgebraickeCislo::Generator(std::shared_ptr<const TCiselneTeleso> teleso)
{
    TAlgebraickeCislo g(std::move(teleso));
    fmpq_poly_set_coeff_si(g.p_, 1, 1);
    return g;
}

TAlgebraickeCislo TAlgebraickeCislo::Linearni(std::shared_ptr<const TCiselneTeleso> teleso, const TZlomek& a,
                                              const TZlomek& b)
{
    TAlgebraickeCislo v(std::move(teleso));
    vnitrni::TRacionalni q;
    vnitrni::NaZlomek(a, q.q);
    fmpq_poly_set_coeff_fmpq(v.p_, 0, q.q);
    vnitrni::NaZlomek(b, q.q);
    fmpq_poly_set_coeff_fmpq(v.p_, 1, q.q);
    return v;
}

TAlgebraickeCislo::TAlgebraickeCislo(const TAlgebraickeCislo& o) : teleso_(o.teleso_)
{
    fmpq_poly_init(p_);
    fmpq_poly_set(p_, o.p_);
}

// p_ is already initialised here, unlike in the copy constructor, so it is only overwritten. The
// field is shared, the coefficients are copied.
TAlgebraickeCislo& TAlgebraickeCislo::operator=(const TAlgebraickeCislo& o)
{
    teleso_ = o.teleso_;
    fmpq_poly_set(p_, o.p_);
    return *this;
}

TAlgebraickeCislo::~TAlgebraickeCislo() { fmpq_poly_clear(p_); }

namespace {

// Called before any arithmetic on two numbers, because the result takes this operand's field and
// modulus, and equal powers of different generators cannot be combined.
void OverTeleso(const TAlgebraickeCislo& a, const TAlgebraickeCislo& b)
{
    if (a.Teleso() != b.Teleso())
        throw std::invalid_argument("numbers of two different fields");
}

} // namespace

// Adding two reduced polynomials cannot raise the degree, so no remainder is needed.
TAlgebraickeCislo TAlgebraickeCislo::operator+(const TAlgebraickeCislo& b) const
{
    OverTeleso(*this, b);
    TAlgebraickeCislo v(teleso_);
    fmpq_poly_add(v.p_, p_, b.p_);
    return v;
}

TAlgebraickeCislo TAlgebraickeCislo::operator-(const TAlgebraickeCislo& b) const
{
    OverTeleso(*this, b);
    TAlgebraickeCislo v(teleso_);
    fmpq_poly_sub(v.p_, p_, b.p_);
    return v;
}

TAlgebraickeCislo TAlgebraickeCislo::operator*(const TAlgebraickeCislo& b) const
{
    OverTeleso(*this, b);
    TAlgebraickeCislo v(teleso_);
    fmpq_poly_mul(v.p_, p_, b.p_);
    // The product of two reduced polynomials can reach degree 2n − 2 in a field of degree n; the
    // remainder brings it below n. For √2·√2, x² modulo x² − 2 leaves 2.
    fmpq_poly_rem(v.p_, v.p_, teleso_->Modul());
    return v;
}

// Multiplies by the inverse found by the extended Euclidean algorithm. For 1/(1+√2), (x + 1)(x −
// 1) − (x² − 2) = 1, so s = x − 1 and the quotient is −1+√2. Zero is refused before the
// temporaries are initialised, so that throw leaves nothing to clear.
TAlgebraickeCislo TAlgebraickeCislo::operator/(const TAlgebraickeCislo& b) const
{
    OverTeleso(*this, b);
    if (b.JeNula())
        throw ENulovyJmenovatel("Dělení nulou");
    // b·s + f·t = gcd = 1, f irreducible: s is b's inverse modulo f.
    fmpq_poly_t g, s, t;
    fmpq_poly_init(g);
    fmpq_poly_init(s);
    fmpq_poly_init(t);
    fmpq_poly_xgcd(g, s, t, b.p_, teleso_->Modul());
    TAlgebraickeCislo v(teleso_);
    fmpq_poly_mul(v.p_, p_, s);
    fmpq_poly_rem(v.p_, v.p_, teleso_->Modul());
    fmpq_poly_clear(g);
    fmpq_poly_clear(s);
    fmpq_poly_clear(t);
    return v;
}

TAlgebraickeCislo TAlgebraickeCislo::Opacne() const
{
    TAlgebraickeCislo v(teleso_);
    fmpq_poly_neg(v.p_, p_);
    return v;
}

// Comparing the polynomial with zero is enough because p_ is kept reduced: a multiple of the
// modulus has already become 0.
bool TAlgebraickeCislo::JeNula() const { return fmpq_poly_is_zero(p_); }

// Swaps the two roots of x² − d by negating the generator's coefficient. In a real field this
// differs from complex conjugation: 3+2√5 becomes 3−2√5.
TAlgebraickeCislo TAlgebraickeCislo::Sdruzene() const
{
    if (teleso_->D() == 0)
        throw std::logic_error("conjugation is of a quadratic field");
    TAlgebraickeCislo v(*this);
    // A length of 0 or 1 means a rational number, which is its own conjugate.
    if (fmpq_poly_length(v.p_) > 1) {
        vnitrni::TRacionalni q;
        fmpq_poly_get_coeff_fmpq(q.q, v.p_, 1);
        fmpq_neg(q.q, q.q);
        fmpq_poly_set_coeff_fmpq(v.p_, 1, q.q);
    }
    return v;
}

// A power above the stored length yields 0, which lets Zapis ask for every k below the field's
// degree.
TZlomek TAlgebraickeCislo::Koeficient(int32_t k) const
{
    vnitrni::TRacionalni q;
    fmpq_poly_get_coeff_fmpq(q.q, p_, k);
    return vnitrni::ZeZlomku(q.q, true, TypZlomku::Vypocteny);
}

namespace {

// Terms c·gᵏ joined by their signs: `cislo` writes |c|, `clen` the power of the generator after a coefficient
// (with its "·" or none), `sam` the power alone (a coefficient of 1).
template <class Cislo, class Clen>
std::string Zapis(const TAlgebraickeCislo& a, int32_t stupen, Cislo cislo, Clen clen)
{
    std::string t;
    for (int32_t k = 0; k < stupen; ++k) {
        const TZlomek c = a.Koeficient(k);
        if (c.JeNula())
            continue;
        // The sign is written apart from the magnitude, and a plus appears only after an earlier
        // term, so 1 and −1 give "1-√2" and a leading positive term has no sign.
        if (c.JeZaporna())
            t += '-';
        else if (!t.empty())
            t += '+';
        const TZlomek m = c.JeZaporna() ? c.Opacna() : c;
        // A value written with its whole part apart ("3+3/4") in brackets.
        std::string h = m.JeJedna() && k > 0 ? std::string() : cislo(m);
        if (h.find('+') != std::string::npos)
            h = "(" + h + ")";
        // An empty h marks a coefficient of 1 on a power of the generator, which is then written
        // alone: "√2", but "2·√2" for 2. The constant term keeps its "1".
        t += k == 0 ? h : h.empty() ? clen(k, false) : h + clen(k, true);
    }
    return t.empty() ? "0" : t;
}

} // namespace

// With d other than 0 the degree is 2, so k = 1 is the only power asked for and the root's text
// needs no exponent. With d equal to 0 that text goes unused and α is written instead.
std::string TAlgebraickeCislo::Text() const
{
    const int64_t d = teleso_->D();
    const std::string odmocnina = d == -1 ? std::string(1, ImaginarniZnak)
                                  : d < 0 ? std::string(1, ImaginarniZnak) + "√" + std::to_string(-d)
                                          : "√" + std::to_string(d);
    return Zapis(
        *this, teleso_->Stupen(), [](const TZlomek& c) { return c.NaText(); },
        [&](int32_t k, bool po) {
            const std::string g = d != 0 ? odmocnina : k == 1 ? "α" : "α" + HorniIndex(static_cast<size_t>(k));
            return po ? "·" + g : g;
        });
}

std::string TAlgebraickeCislo::Latex() const
{
    const int64_t d = teleso_->D();
    const std::string odmocnina = d == -1 ? "i" : d < 0 ? "i\\sqrt{" + std::to_string(-d) + "}"
                                                        : "\\sqrt{" + std::to_string(d) + "}";
    // CisloNaLatex takes a complex value, so the rational coefficient is passed with a zero
    // imaginary part.
    const auto cislo = [](const TZlomek& c) { return CisloNaLatex(TKomplexniZlomek::CreateParts(c, TZlomek::CreateInt(true, 0))); };
    return Zapis(*this, teleso_->Stupen(), cislo, [&](int32_t k, bool) {
        return d != 0 ? odmocnina : k == 1 ? std::string("\\alpha") : "\\alpha^{" + std::to_string(k) + "}";
    });
}

// Evaluates by Horner's rule from the highest coefficient down; g must be the chosen root of the
// field's polynomial. For −1+√2 with g ≈ 1.4142, v goes 0, 1, 0.4142. The zero number has length
// 0, skips the loop and gives 0.
std::complex<long double> TAlgebraickeCislo::Priblizne(std::complex<long double> g) const
{
    std::complex<long double> v = 0;
    for (slong k = fmpq_poly_length(p_); k-- > 0;)
        v = v * g + Koeficient(static_cast<int32_t>(k)).NaRealne();
    return v;
}

} // namespace velorin
