// A value's LaTeX read off the texts of its two parts.
#include "numbers/LatexCisla.h"

#include <optional>
#include <string_view>
#include <utility>

namespace velorin {

namespace {

// One part: its sign apart from the rest, so the complex value can put the sign between the parts.
struct TCast {
    bool Zaporna = false;
    std::string Latex;     // without the sign
    bool Mocnina = false;  // ends in a power of ten: a unit after it is set off by a thin space
};

bool JeCislice(char c) { return c >= '0' && c <= '9'; }

class TCteniCasti {
public:
    explicit TCteniCasti(std::string_view t) : t(t) {}

    bool Je(char c)
    {
        if (i >= t.size() || t[i] != c)
            return false;
        ++i;
        return true;
    }
    std::string_view Cislice()
    {
        const size_t od = i;
        while (i < t.size() && JeCislice(t[i]))
            ++i;
        return t.substr(od, i - od);
    }
    bool Konec() const { return i == t.size(); }

private:
    std::string_view t;
    size_t i = 0;
};

std::string Zlomek(const char* prikaz, std::string_view a, std::string_view b)
{
    return std::string(prikaz) + "{" + std::string(a) + "}{" + std::string(b) + "}";
}

// The forms the grid writes a part in: "5", "5/3", "1+2/3" (and "-1-2/3"), "3,25", "1,5E-7", "1E15".
// nullopt for any other text.
std::optional<TCast> Rozloz(std::string_view t)
{
    TCteniCasti c(t);
    TCast v;
    v.Zaporna = c.Je('-');
    const std::string_view cela = c.Cislice();
    if (cela.empty())
        return std::nullopt;
    if (c.Konec()) {
        v.Latex = cela;
        return v;
    }
    if (c.Je('/')) {
        const std::string_view jmenovatel = c.Cislice();
        if (jmenovatel.empty() || !c.Konec())
            return std::nullopt;
        v.Latex = Zlomek("\\frac", cela, jmenovatel);
        return v;
    }
    // A mixed number: the fraction carries the sign of the whole part.
    if (c.Je(v.Zaporna ? '-' : '+')) {
        const std::string_view citatel = c.Cislice();
        if (citatel.empty() || !c.Je('/'))
            return std::nullopt;
        const std::string_view jmenovatel = c.Cislice();
        if (jmenovatel.empty() || !c.Konec())
            return std::nullopt;
        v.Latex = std::string(cela) + Zlomek("\\tfrac", citatel, jmenovatel);
        return v;
    }
    std::string mantisa(cela);
    if (c.Je(',')) {
        const std::string_view desetinne = c.Cislice();
        if (desetinne.empty())
            return std::nullopt;
        mantisa += "{,}" + std::string(desetinne);
    }
    if (c.Je('E') || c.Je('e')) {
        std::string exponent;
        if (c.Je('-'))
            exponent = "-";
        else
            c.Je('+');
        const std::string_view cislice = c.Cislice();
        if (cislice.empty() || !c.Konec())
            return std::nullopt;
        exponent += cislice;
        v.Latex = (mantisa == "1" ? std::string() : mantisa + "\\cdot ") + "10^{" + exponent + "}";
        v.Mocnina = true;
        return v;
    }
    if (!c.Konec())
        return std::nullopt;
    v.Latex = mantisa;
    return v;
}

// A part as the grid writes it; the real values outside every form, and any text no form describes,
// stay readable.
TCast Cast(const TZlomek& z)
{
    const std::string t = z.NaText();
    if (auto v = Rozloz(t))
        return *v;
    if (t == "INF" || t == "-INF")
        return {t[0] == '-', "\\infty", false};
    return {false, t == "NAN" ? "\\mathrm{NaN}" : "\\text{" + LatexText(t) + "}", false};
}

std::string SeZnamenkem(const TCast& c) { return (c.Zaporna ? "-" : "") + c.Latex; }

} // namespace

std::string CisloNaLatex(const TKomplexniZlomek& z)
{
    if (z.Im.JeNula())
        return SeZnamenkem(Cast(z.Re));
    const TCast im = Cast(z.Im);
    // The coefficient before the unit; none for ±1.
    std::string imaginarni;
    if (!z.Im.JeJedna() && !z.Im.JeMinusJedna())
        imaginarni = im.Latex + (im.Mocnina ? "\\," : "");
    imaginarni += ImaginarniZnak;
    if (z.Re.JeNula())
        return (im.Zaporna ? "-" : "") + imaginarni;
    return SeZnamenkem(Cast(z.Re)) + (im.Zaporna ? "-" : "+") + imaginarni;
}

namespace {

// The signs of the worked answers and the steps that the document's input encoding does not take, written
// as LaTeX writes them in text mode.
constexpr std::pair<std::string_view, std::string_view> kZnaky[] = {
    {"₀", "\\textsubscript{0}"}, {"₁", "\\textsubscript{1}"}, {"₂", "\\textsubscript{2}"},
    {"₃", "\\textsubscript{3}"}, {"₄", "\\textsubscript{4}"}, {"₅", "\\textsubscript{5}"},
    {"₆", "\\textsubscript{6}"}, {"₇", "\\textsubscript{7}"}, {"₈", "\\textsubscript{8}"},
    {"₉", "\\textsubscript{9}"}, {"ᵢ", "\\textsubscript{i}"}, {"ₖ", "\\textsubscript{k}"},
    {"ᴴ", "\\textsuperscript{H}"}, {"ᵀ", "\\textsuperscript{T}"}, {"ᵏ", "\\textsuperscript{k}"},
    {"√", "\\ensuremath{\\surd}"}, {"‖", "\\ensuremath{\\|}"}, {"⟨", "\\ensuremath{\\langle}"},
    {"⟩", "\\ensuremath{\\rangle}"}, {"∩", "\\ensuremath{\\cap}"}, {"→", "\\ensuremath{\\to}"},
    {"↔", "\\ensuremath{\\leftrightarrow}"}, {"Δ", "\\ensuremath{\\Delta}"}, {"Σ", "\\ensuremath{\\Sigma}"},
    {"−", "\\ensuremath{-}"}, {"·", "\\ensuremath{\\cdot}"}, {"≠", "\\ensuremath{\\neq}"},
    {"≈", "\\ensuremath{\\approx}"}, {"…", "\\ldots{}"}, {"„", ",,"},
};

// A combining tilde after a letter: R̃.
constexpr std::string_view kVlnovka = "\xCC\x83";

} // namespace

std::string LatexText(std::string_view s)
{
    std::string t;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && s.substr(i + 1).starts_with(kVlnovka)) {
            t += "\\~{" + std::string(1, c) + "}";
            i += kVlnovka.size();
            continue;
        }
        bool znak = false;
        for (const auto& [z, latex] : kZnaky)
            if (s.substr(i).starts_with(z)) {
                t += latex;
                i += z.size() - 1;
                znak = true;
                break;
            }
        if (znak)
            continue;
        switch (c) {
        case '\\': t += "\\textbackslash{}"; break;
        case '{': case '}': case '#': case '$': case '%': case '&': case '_': t += '\\'; t += c; break;
        case '^': t += "\\^{}"; break;
        case '~': t += "\\~{}"; break;
        default: t += c;
        }
    }
    return t;
}

} // namespace velorin
