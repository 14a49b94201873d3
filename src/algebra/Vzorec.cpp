// The two notations of the worked answers' formulas; see Vzorec.h.
#include "algebra/Vzorec.h"

#include "matrix/PopisPostupu.h"
#include "matrix/PopisReseni.h"
#include "numbers/LatexCisla.h"

namespace velorin {

std::string TVzorec::Cislo(const TKomplexniZlomek& k) const { return Latex ? CisloNaLatex(k) : k.NaText(); }

std::string TVzorec::Cinitel(const TKomplexniZlomek& k) const
{
    // The velorin:: prefix reaches the free function, which the member of the same name would
    // otherwise hide. In text the default marks of TZnacky are used unchanged.
    if (!Latex)
        return velorin::Cinitel(TZnacky{}, k);
    // The parentheses come from Leva and Prava here, and the Cislo hook makes the number inside
    // them LaTeX as well.
    TZnacky z{.Minus = "-", .Krat = "\\cdot ", .Prohodit = " \\leftrightarrow ", .Leva = "\\left(", .Prava = "\\right)"};
    z.Cislo = [](const TKomplexniZlomek& c) { return CisloNaLatex(c); };
    return velorin::Cinitel(z, k);
}

std::string TVzorec::Slova(std::string_view t) const
{
    // Escaping belongs to LaTeX alone; in text the words pass through untouched.
    return Latex ? "\\text{" + LatexText(t) + "}" : std::string(t);
}

std::string TVzorec::Jmeno(std::string_view jmeno) const { return Slova(jmeno); }

std::string TVzorec::Index(std::string_view jmeno, int32_t i) const
{
    // The braces keep an index of several digits together: i = 12 gives M_{12}, where a bare M_12
    // would lower just the 1.
    return Latex ? std::string(jmeno) + "_{" + std::to_string(i) + "}" : std::string(jmeno) + DolniIndex(i);
}

std::string TVzorec::Index(std::string_view jmeno, int32_t i, int32_t j) const
{
    return Latex ? std::string(jmeno) + "_{" + std::to_string(i) + "," + std::to_string(j) + "}"
                 : std::string(jmeno) + DolniIndex(i) + "," + DolniIndex(j);
}

std::string TVzorec::Det(const std::string& matice) const { return (Latex ? "\\det " : "det ") + matice; }

std::string TVzorec::Znamenko(int32_t r, int32_t s) const
{
    const std::string soucet = std::to_string(r) + "+" + std::to_string(s);
    // The exponent stays an unevaluated sum, so r = 1, s = 2 shows 1+2 and not 3.
    return Latex ? "(-1)^{" + soucet + "}" : "(−1)^(" + soucet + ")";
}

std::string TVzorec::Inverzni(const std::string& matice) const { return matice + (Latex ? "^{-1}" : "⁻¹"); }

std::string TVzorec::Transponovana(const std::string& matice) const { return matice + (Latex ? "^{T}" : "ᵀ"); }

std::string TVzorec::Radky(const std::vector<std::string>& radky) const
{
    std::string t;
    // The separator goes before a line once t has text, so nothing trails the last one.
    for (const std::string& r : radky)
        t += (t.empty() ? "" : Latex ? " \\\\\n" : "\n") + (Latex ? "$" + r + "$" : r);
    return t;
}

} // namespace velorin
