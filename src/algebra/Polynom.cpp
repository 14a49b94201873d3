// Exact polynomial arithmetic over the Gaussian rationals; see Polynom.h.
#include "algebra/Polynom.h"

#include "numbers/LatexCisla.h"

namespace velorin {

TKomplexniZlomek Soucet(TKomplexniZlomek a, TKomplexniZlomek b) { return a.Plus(b); }
TKomplexniZlomek Rozdil(TKomplexniZlomek a, TKomplexniZlomek b) { return a.Minus(b); }
TKomplexniZlomek Soucin(TKomplexniZlomek a, TKomplexniZlomek b) { return a.Krat(b); }
TKomplexniZlomek Podil(TKomplexniZlomek a, TKomplexniZlomek b) { return a.Deleno(b); }

TKomplexniZlomek Sdruzene(const TKomplexniZlomek& a) { return TKomplexniZlomek::CreateParts(a.Re, a.Im.Opacna()); }

bool Rovno(const TKomplexniZlomek& a, const TKomplexniZlomek& b) { return Rozdil(a, b).JeNula(); }

bool JeRacionalni(const TKomplexniZlomek& a) { return a.Im.JeNula(); }

// Restores the rule that the last coefficient is non-zero, on which degrees read from size() and
// divisions by back() depend. The zero polynomial ends up empty.
void Orizni(TPolynom& p)
{
    while (!p.empty() && p.back().JeNula())
        p.pop_back();
}

TPolynom SoucetPolynomu(const TPolynom& a, const TPolynom& b)
{
    TPolynom s(std::max(a.size(), b.size()), TKomplexniZlomek::Create());
    for (size_t i = 0; i < s.size(); ++i) {
        if (i < a.size())
            s[i] = Soucet(s[i], a[i]);
        if (i < b.size())
            s[i] = Soucet(s[i], b[i]);
    }
    // Leading terms can cancel: (x + 1) + (-x) leaves the coefficients 1, 0, which must shrink to
    // 1.
    Orizni(s);
    return s;
}

TPolynom SoucinPolynomu(const TPolynom& a, const TPolynom& b)
{
    // An empty operand has to leave here, because the size computed below assumes at least one
    // coefficient in each.
    if (a.empty() || b.empty())
        return {};
    TPolynom s(a.size() + b.size() - 1, TKomplexniZlomek::Create());
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i].JeNula())
            for (size_t j = 0; j < b.size(); ++j)
                s[i + j] = Soucet(s[i + j], Soucin(a[i], b[j]));
    Orizni(s);
    return s;
}

TPolynom NasobekPolynomu(const TPolynom& a, const TKomplexniZlomek& k)
{
    TPolynom s;
    for (const TKomplexniZlomek& c : a)
        s.push_back(Soucin(c, k));
    Orizni(s);
    return s;
}

// Long division from the highest power down. b must be trimmed, as its last coefficient is the
// divisor, and q and r must not be the same objects as b, since they are overwritten while b is
// still read. For x² - 1 by x - 1 the steps give c = 1 at k = 1 and c = 1 at k = 0, so q = x + 1
// and r is empty.
void VydelPolynom(const TPolynom& a, const TPolynom& b, TPolynom& q, TPolynom& r)
{
    r = a;
    Orizni(r);
    q.clear();
    // A dividend of lower degree is already the remainder, and q stays empty, meaning zero.
    if (r.size() < b.size())
        return;
    q.assign(r.size() - b.size() + 1, TKomplexniZlomek::Create());
    for (size_t k = q.size(); k-- > 0;) {
        const TKomplexniZlomek c = Podil(r[k + b.size() - 1], b.back());
        q[k] = c;
        if (c.JeNula())
            continue;
        for (size_t j = 0; j < b.size(); ++j)
            r[k + j] = Rozdil(r[k + j], Soucin(c, b[j]));
    }
    // Everything from the degree of b upwards has been cancelled, so cutting it loses nothing; the
    // remainder may still have lower leading zeros.
    r.resize(b.size() - 1);
    Orizni(r);
    Orizni(q);
}

// Expects a trimmed p, because it divides by the last coefficient; an empty or already monic one
// comes back unchanged.
TPolynom Normovany(const TPolynom& p)
{
    if (p.empty() || p.back().JeJedna())
        return p;
    TPolynom n;
    for (const TKomplexniZlomek& c : p)
        n.push_back(Podil(c, p.back()));
    return n;
}

TPolynom NsdPolynomu(TPolynom a, TPolynom b)
{
    Orizni(a);
    Orizni(b);
    // Euclid's algorithm: each remainder is shorter than b, so the loop ends, and if a has the
    // lower degree the first pass merely swaps the two. For x² - 1 and x² - 2x + 1 the remainder
    // is 2x - 2, which then divides evenly and is normalised to x - 1.
    while (!b.empty()) {
        TPolynom q, r;
        VydelPolynom(a, b, q, r);
        a = std::move(b);
        b = std::move(r);
    }
    return Normovany(a);
}

TKomplexniZlomek HodnotaPolynomu(const TPolynom& p, const TKomplexniZlomek& x)
{
    TKomplexniZlomek v = TKomplexniZlomek::Create();
    // Horner's scheme from the leading coefficient: 2 + 3x + x² at x = 2 runs through 1, 5, 12. An
    // empty polynomial gives 0.
    for (size_t i = p.size(); i-- > 0;)
        v = Soucet(Soucin(v, x), p[i]);
    return v;
}

TPolynom Linearni(const TKomplexniZlomek& r) { return {r.Opacny(), TKomplexniZlomek::CreateInt(1)}; }

bool MaRacionalniKoeficienty(const TPolynom& p)
{
    for (const TKomplexniZlomek& c : p)
        if (!JeRacionalni(c))
            return false;
    return true;
}

namespace {

std::string Mocnitel(size_t k) { return k <= 1 ? std::string() : HorniIndex(k); }

// A coefficient written after a sign: the sign it takes, and the value without it.
struct TClen {
    bool minus;
    TKomplexniZlomek hodnota;
};

TClen Clen(const TKomplexniZlomek& c)
{
    // A real or purely imaginary coefficient carries its sign out; a complex one stays whole in brackets.
    const bool minus = (c.Im.JeNula() && c.Re.JeZaporna()) || (c.Re.JeNula() && c.Im.JeZaporna());
    // So -3i becomes a minus and 3i, while -2 + i keeps its sign inside.
    return {minus, minus ? c.Opacny() : c};
}

// Shared by the text and LaTeX forms, which supply how a number and an exponent are written.
// minusZnak starts with a space for use between terms; a leading minus drops it. The coefficients
// -6, 0, -1 in x come out as "−x² − 6" in text.
template <class Cislo, class Mocnina>
std::string Zapis(const TPolynom& p, std::string_view x, Cislo cislo, Mocnina mocnina, std::string_view minusZnak)
{
    std::string t;
    for (size_t k = p.size(); k-- > 0;) {
        if (p[k].JeNula())
            continue;
        const TClen c = Clen(p[k]);
        if (t.empty())
            t = c.minus ? std::string(minusZnak.substr(minusZnak.find_first_not_of(' '))) : std::string();
        else
            t += c.minus ? std::string(minusZnak) + " " : std::string(" + ");
        // A complex coefficient, or one written with its whole part apart ("7+1/2"), in brackets.
        const std::string h = cislo(c.hodnota);
        const bool slozene = (!c.hodnota.Re.JeNula() && !c.hodnota.Im.JeNula()) || h.find('+') != std::string::npos;
        // A coefficient of 1 is left out except in the constant term, where nothing else would be
        // written.
        if (k == 0 || !c.hodnota.JeJedna())
            t += slozene ? "(" + h + ")" : h;
        if (k > 0)
            t += std::string(x) + mocnina(k);
    }
    // No coefficient other than zero (or none at all): the zero polynomial.
    return t.empty() ? "0" : t;
}

} // namespace

std::string HorniIndex(size_t k)
{
    // The digits are strings because each takes several bytes in UTF-8 and would not fit a char;
    // 12 becomes "¹²".
    static const char* const cifry[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string t;
    for (const char c : std::to_string(k))
        t += cifry[c - '0'];
    return t;
}

std::string DolniIndex(size_t k)
{
    static const char* const cifry[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string t;
    for (const char c : std::to_string(k))
        t += cifry[c - '0'];
    return t;
}

std::string TextPolynomu(const TPolynom& p, std::string_view x)
{
    return Zapis(p, x, [](const TKomplexniZlomek& c) { return c.NaText(); }, Mocnitel, " −");
}

std::string LatexPolynomu(const TPolynom& p, std::string_view x)
{
    // The braces keep an exponent of several digits together, as LaTeX would otherwise raise only
    // the first.
    return Zapis(
        p, x, [](const TKomplexniZlomek& c) { return CisloNaLatex(c); },
        [](size_t k) { return k == 1 ? std::string() : "^{" + std::to_string(k) + "}"; }, " -");
}

} // namespace velorin
