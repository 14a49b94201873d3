/*
 * Computes with complex numbers held as pairs of FLINT fractions and builds dense matrix
 * operations on them. Values enter from grid cells through ZBunky and return through NaBunku,
 * which the text and LaTeX forms also use; the arithmetic between is exact. Every constructor
 * initialises both fractions and the destructor clears them, so each number owns its FLINT memory.
 * The matrix operations fill a new result and do not compare the sizes of their operands, so the
 * caller must pass matching ones.
 */
#include "algebra/PresneCislo.h"

#include <utility>

#include "algebra/PresneVstupy.h"
#include "numbers/LatexCisla.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {

// fmpq_init sets the value to 0. The other constructors run this one first, and a new matrix
// relies on it for its zero cells.
TPresneCislo::TPresneCislo()
{
    fmpq_init(Re);
    fmpq_init(Im);
}

TPresneCislo::TPresneCislo(int64_t cele) : TPresneCislo() { fmpq_set_si(Re, cele, 1); }

TPresneCislo::TPresneCislo(const TPresneCislo& o) : TPresneCislo()
{
    fmpq_set(Re, o.Re);
    fmpq_set(Im, o.Im);
}

// The swap leaves o as an initialised zero, so its destructor can still clear it. With noexcept,
// std::vector moves its elements when it grows and does not copy them.
TPresneCislo::TPresneCislo(TPresneCislo&& o) noexcept : TPresneCislo()
{
    fmpq_swap(Re, o.Re);
    fmpq_swap(Im, o.Im);
}

TPresneCislo& TPresneCislo::operator=(const TPresneCislo& o)
{
    // FLINT accepts the same source and target, so self-assignment needs no test.
    fmpq_set(Re, o.Re);
    fmpq_set(Im, o.Im);
    return *this;
}

TPresneCislo& TPresneCislo::operator=(TPresneCislo&& o) noexcept
{
    // The old value passes to o and is released when o is destroyed or overwritten.
    fmpq_swap(Re, o.Re);
    fmpq_swap(Im, o.Im);
    return *this;
}

TPresneCislo::~TPresneCislo()
{
    fmpq_clear(Re);
    fmpq_clear(Im);
}

TPresneCislo TPresneCislo::ZBunky(const TKomplexniZlomek& b)
{
    TPresneCislo z;
    vnitrni::NaZlomek(b.Re, z.Re);
    vnitrni::NaZlomek(b.Im, z.Im);
    return z;
}

TKomplexniZlomek TPresneCislo::NaBunku() const
{
    return TKomplexniZlomek::CreateParts(vnitrni::ZeZlomku(Re, true, TypZlomku::Vypocteny),
                                         vnitrni::ZeZlomku(Im, true, TypZlomku::Vypocteny));
}

TPresneCislo TPresneCislo::Sdruzene() const
{
    TPresneCislo z(*this);
    fmpq_neg(z.Im, z.Im);
    return z;
}

// The imaginary part stays 0, and the result is 0 only for the number 0. For 3 + 4i it is 25.
TPresneCislo TPresneCislo::Norma() const
{
    TPresneCislo z;
    fmpq_mul(z.Re, Re, Re);
    fmpq_addmul(z.Re, Im, Im);
    return z;
}

TPresneCislo operator-(const TPresneCislo& a, const TPresneCislo& b)
{
    TPresneCislo z;
    fmpq_sub(z.Re, a.Re, b.Re);
    fmpq_sub(z.Im, a.Im, b.Im);
    return z;
}

TPresneCislo operator*(const TPresneCislo& a, const TPresneCislo& b)
{
    // Written into a fresh z, so a and b may be the same object. (1 + 2i)(3 + 4i) gives Re = 3 − 8
    // = −5 and Im = 4 + 6 = 10.
    TPresneCislo z;
    fmpq_mul(z.Re, a.Re, b.Re);
    fmpq_submul(z.Re, a.Im, b.Im);
    fmpq_mul(z.Im, a.Re, b.Im);
    fmpq_addmul(z.Im, a.Im, b.Re);
    return z;
}

TPresneCislo operator/(const TPresneCislo& a, const TPresneCislo& b)
{
    // Extending by the conjugate leaves a rational divisor, |b|². (1 + 2i)/(3 + 4i) becomes (11 +
    // 2i)/25.
    TPresneCislo z = a * b.Sdruzene();
    const TPresneCislo n = b.Norma();
    fmpq_div(z.Re, z.Re, n.Re);
    fmpq_div(z.Im, z.Im, n.Re);
    return z;
}

TPresneCislo TPresneCislo::operator-() const
{
    TPresneCislo z;
    fmpq_neg(z.Re, Re);
    fmpq_neg(z.Im, Im);
    return z;
}

void TPresneCislo::OdectiSoucin(const TPresneCislo& a, const TPresneCislo& b)
{
    // Re is changed before Im is computed from a and b, so if either were this object, the later
    // lines would read the new value.
    fmpq_submul(Re, a.Re, b.Re);
    // Two real factors have no imaginary product: Im stays as it is and three multiplications are
    // saved.
    if (a.JeRealne() && b.JeRealne())
        return;
    fmpq_addmul(Re, a.Im, b.Im);
    fmpq_submul(Im, a.Re, b.Im);
    fmpq_submul(Im, a.Im, b.Re);
}

void TPresneCislo::PrictiSoucin(const TPresneCislo& a, const TPresneCislo& b)
{
    fmpq_addmul(Re, a.Re, b.Re);
    if (a.JeRealne() && b.JeRealne())
        return;
    fmpq_submul(Re, a.Im, b.Im);
    fmpq_addmul(Im, a.Re, b.Im);
    fmpq_addmul(Im, a.Im, b.Re);
}

bool operator==(const TPresneCislo& a, const TPresneCislo& b)
{
    return fmpq_equal(a.Re, b.Re) && fmpq_equal(a.Im, b.Im);
}

std::string TPresneCislo::Text() const { return NaBunku().NaText(); }

std::string CeleNaText(const fmpz_t x)
{
    // A null buffer makes FLINT allocate the string, which must go back through flint_free.
    char* s = fmpz_get_str(nullptr, 10, x);
    std::string t(s);
    flint_free(s);
    return t;
}

std::string TPresneCislo::Latex() const { return CisloNaLatex(NaBunku()); }

TPresnaMatice TPresnaMatice::Jednotkova(int32_t n)
{
    TPresnaMatice I(n, n);
    for (int32_t i = 0; i < n; ++i)
        I(i, i) = TPresneCislo(1);
    return I;
}

TPresnaMatice TPresnaMatice::ZVelorin(const TVelorin& A)
{
    // Must come before the loop: the conversion of a single cell relies on real cells having been
    // refused already.
    OverPresnouVelorin(A);
    TPresnaMatice M(A.PocetRadku, A.PocetSloupcu);
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            M(r, s) = TPresneCislo::ZBunky(A.Prvky[r][s]);
    return M;
}

TVelorin TPresnaMatice::NaVelorin(std::string nazev) const
{
    TVelorin A = TVelorin::Create(Radku, Sloupcu, std::move(nazev));
    for (int32_t r = 0; r < Radku; ++r)
        for (int32_t s = 0; s < Sloupcu; ++s)
            A.Prvky[r][s] = (*this)(r, s).NaBunku();
    return A;
}

// The braces make a list holding the one index s.
TPresnaMatice TPresnaMatice::Sloupec(int32_t s) const { return Sloupce({s}); }

TPresnaMatice TPresnaMatice::Sloupce(const std::vector<int32_t>& ktere) const
{
    TPresnaMatice M(Radku, static_cast<int32_t>(ktere.size()));
    for (int32_t r = 0; r < Radku; ++r)
        for (int32_t j = 0; j < M.Sloupcu; ++j)
            M(r, j) = (*this)(r, ktere[static_cast<size_t>(j)]);
    return M;
}

TPresnaMatice TPresnaMatice::Hermitovska() const
{
    TPresnaMatice M(Sloupcu, Radku);
    for (int32_t r = 0; r < Radku; ++r)
        for (int32_t s = 0; s < Sloupcu; ++s)
            M(s, r) = (*this)(r, s).Sdruzene();
    return M;
}

TPresnaMatice TPresnaMatice::Transponovana() const
{
    TPresnaMatice M(Sloupcu, Radku);
    for (int32_t r = 0; r < Radku; ++r)
        for (int32_t s = 0; s < Sloupcu; ++s)
            M(s, r) = (*this)(r, s);
    return M;
}

// A matrix without cells counts as zero.
bool TPresnaMatice::JeNulova() const
{
    for (const TPresneCislo& x : Prvky)
        if (!x.JeNula())
            return false;
    return true;
}

TPresnaMatice operator*(const TPresnaMatice& A, const TPresnaMatice& B)
{
    TPresnaMatice C(A.Radku, B.Sloupcu);
    for (int32_t r = 0; r < A.Radku; ++r)
        for (int32_t k = 0; k < A.Sloupcu; ++k) {
            // A zero here would add nothing along the whole row k of B, so the inner loop is
            // skipped, which pays off for sparse matrices.
            if (A(r, k).JeNula())
                continue;
            for (int32_t s = 0; s < B.Sloupcu; ++s)
                C(r, s).PrictiSoucin(A(r, k), B(k, s));
        }
    return C;
}

TPresnaMatice operator-(const TPresnaMatice& A, const TPresnaMatice& B)
{
    TPresnaMatice C(A.Radku, A.Sloupcu);
    // Cells are paired by their place in the flat storage, which matches only when both matrices
    // have the same shape.
    for (size_t i = 0; i < C.Prvky.size(); ++i)
        C.Prvky[i] = A.Prvky[i] - B.Prvky[i];
    return C;
}

TPresneCislo SkalarniSoucin(const TPresnaMatice& x, const TPresnaMatice& y)
{
    TPresneCislo s;
    // Reads column 0 of each and conjugates y, so a column with itself gives the sum of its
    // squared magnitudes: for the single entry i, (−i)·i = 1.
    for (int32_t r = 0; r < x.Radku; ++r)
        s.PrictiSoucin(y(r, 0).Sdruzene(), x(r, 0));
    return s;
}

TPresnaMatice VedleSebe(const TPresnaMatice& A, const TPresnaMatice& B)
{
    TPresnaMatice C(A.Radku, A.Sloupcu + B.Sloupcu);
    for (int32_t r = 0; r < A.Radku; ++r) {
        for (int32_t s = 0; s < A.Sloupcu; ++s)
            C(r, s) = A(r, s);
        // B's columns follow A's, shifted by A.Sloupcu; B must have at least as many rows as A.
        for (int32_t s = 0; s < B.Sloupcu; ++s)
            C(r, A.Sloupcu + s) = B(r, s);
    }
    return C;
}

} // namespace velorin
