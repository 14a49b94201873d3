#include "algebra/Odmocniny.h"

#include <flint/fmpz_factor.h>
#include <flint/ulong_extras.h>

#include "algebra/PresneCislo.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {

namespace {

using vnitrni::TCele;

void PridejMocninu(const fmpz_t p, ulong exponent, fmpz_t s, fmpz_t t)
{
    TCele mocnina;
    fmpz_pow_ui(mocnina.x, p, exponent / 2);
    fmpz_mul(s, s, mocnina.x);
    if (exponent % 2)
        fmpz_mul(t, t, p);
}

// n = s²·t (n > 0), t square-free where n is factored whole: numbers of up to 96 bits. A larger one is
// not factored (that could take hours): only its prime factors below 2¹⁶ and a square cofactor come out.
void BezCtvercu(const fmpz_t n, fmpz_t s, fmpz_t t)
{
    fmpz_one(s);
    fmpz_one(t);
    if (fmpz_bits(n) <= 96) {
        fmpz_factor_t f;
        fmpz_factor_init(f);
        fmpz_factor(f, n);
        for (slong i = 0; i < f->num; ++i)
            PridejMocninu(f->p + i, f->exp[i], s, t);
        fmpz_factor_clear(f);
        return;
    }
    TCele zbytek, p;
    fmpz_set(zbytek.x, n);
    for (ulong q = 2; q < (1u << 16) && !fmpz_is_one(zbytek.x); q = n_nextprime(q, 1)) {
        fmpz_set_ui(p.x, q);
        const slong e = fmpz_remove(zbytek.x, zbytek.x, p.x);
        if (e > 0)
            PridejMocninu(p.x, static_cast<ulong>(e), s, t);
    }
    if (fmpz_is_square(zbytek.x)) {
        fmpz_sqrt(zbytek.x, zbytek.x);
        fmpz_mul(s, s, zbytek.x);
    } else
        fmpz_mul(t, t, zbytek.x);
}

// a·√t (√t alone for a = 1, a alone for t = 1), as text or in LaTeX.
std::string Cast(const fmpz_t a, const fmpz_t t, bool latex)
{
    if (fmpz_is_one(t))
        return CeleNaText(a);
    const std::string koren = latex ? "\\sqrt{" + CeleNaText(t) + "}" : "√" + CeleNaText(t);
    return fmpz_is_one(a) ? koren : CeleNaText(a) + koren;
}

// a·√ta / (b·√tb), the factors 1 left out.
TZapisOdmocniny Zapis(const fmpz_t a, const fmpz_t ta, const fmpz_t b, const fmpz_t tb)
{
    TZapisOdmocniny z;
    if (fmpz_is_one(b) && fmpz_is_one(tb)) {
        z.Text = Cast(a, ta, false);
        z.Latex = Cast(a, ta, true);
        return z;
    }
    const bool zavorky = !fmpz_is_one(b) && !fmpz_is_one(tb);
    const std::string jmenovatel = Cast(b, tb, false);
    z.Text = Cast(a, ta, false) + "/" + (zavorky ? "(" + jmenovatel + ")" : jmenovatel);
    z.Latex = "\\frac{" + Cast(a, ta, true) + "}{" + Cast(b, tb, true) + "}";
    return z;
}

} // namespace

TZapisOdmocniny Odmocnina(const fmpq_t x)
{
    // √(p/q) = √(p·q)/q = s·√t/q, reduced.
    TCele pq, s, t, g, q, jedna;
    fmpz_one(jedna.x);
    if (fmpq_is_zero(x))
        return Zapis(s.x, jedna.x, jedna.x, jedna.x);
    fmpz_mul(pq.x, fmpq_numref(x), fmpq_denref(x));
    BezCtvercu(pq.x, s.x, t.x);
    fmpz_gcd(g.x, s.x, fmpq_denref(x));
    fmpz_divexact(s.x, s.x, g.x);
    fmpz_divexact(q.x, fmpq_denref(x), g.x);
    return Zapis(s.x, t.x, q.x, jedna.x);
}

TZapisOdmocniny PrevracenaOdmocnina(const fmpq_t x)
{
    // 1/√(p/q) = √q/√p, each root with its square factor taken out.
    TCele sp, tp, sq, tq;
    BezCtvercu(fmpq_numref(x), sp.x, tp.x);
    BezCtvercu(fmpq_denref(x), sq.x, tq.x);
    return Zapis(sq.x, tq.x, sp.x, tp.x);
}

bool JeCtverec(const fmpq_t x, fmpq_t odmocnina)
{
    if (fmpq_sgn(x) < 0 || !fmpz_is_square(fmpq_numref(x)) || !fmpz_is_square(fmpq_denref(x)))
        return false;
    fmpz_sqrt(fmpq_numref(odmocnina), fmpq_numref(x));
    fmpz_sqrt(fmpq_denref(odmocnina), fmpq_denref(x));
    return true;
}

} // namespace velorin
