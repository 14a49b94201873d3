// The working of the characteristic polynomial and of its roots; see PostupPolynomu.h.
#include "algebra/PostupPolynomu.h"

#include <algorithm>

#include "algebra/Spektrum.h"
#include "numbers/LatexCisla.h"

namespace velorin {

namespace {

using TPolynomialniMatice = std::vector<std::vector<TPolynom>>;

// λI − A, cell by cell.
TPolynomialniMatice Charakteristicka(const TVelorin& A)
{
    TPolynomialniMatice M(A.PocetRadku);
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s) {
            // Coefficients run from the constant term up, so a diagonal cell 3 becomes {−3, 1},
            // which is λ − 3, and a cell off the diagonal stays a constant.
            TPolynom e{A.Prvky[r][s].Opacny()};
            if (r == s)
                e.push_back(TKomplexniZlomek::CreateInt(1));
            // Later steps recognise a zero cell by empty(), so a 0 off the diagonal must end up as
            // the empty polynomial and not as a list holding one zero.
            Orizni(e);
            M[r].push_back(std::move(e));
        }
    return M;
}

// A factor of a product: in brackets unless a single term without a sign.
std::string Cinitel(const TPolynom& e, bool latex)
{
    const std::string t = latex ? LatexPolynomu(e) : TextPolynomu(e);
    // Two conditions decide the brackets. Several terms always need them, and so does a single
    // term whose text has a sign, such as −1 or a coefficient with a real and an imaginary part. A
    // plain 2 stays bare.
    const bool jedenClen = std::count_if(e.begin(), e.end(), [](const TKomplexniZlomek& c) { return !c.JeNula(); }) <= 1;
    // The text form writes the typographic minus and LaTeX the hyphen, so each is searched for its
    // own. The last search starts past the first byte and finds a minus inside the term.
    const bool znamenko = t.rfind(latex ? "-" : "−", 0) == 0 || t.find('+') != std::string::npos
                          || t.find(latex ? "-" : "−", 1) != std::string::npos;
    return jedenClen && !znamenko ? t : "(" + t + ")";
}

// Factors side by side where both are in brackets, with a dot otherwise: "(λ − 3)(λ − 1)", "(−1)·1·(λ − 2)".
std::string Soucin(const std::vector<const TPolynom*>& cinitele, bool latex)
{
    std::string t;
    for (const TPolynom* c : cinitele) {
        const std::string f = Cinitel(*c, latex);
        // The decision looks at the characters that will meet: the dot is left out only between a
        // closing and an opening bracket.
        if (!t.empty() && (t.back() != ')' || f.front() != '('))
            t += latex ? " \\cdot " : "·";
        t += f;
    }
    return t;
}

TPolynom SoucinVsech(const std::vector<const TPolynom*>& cinitele)
{
    // Starts from the constant 1, which is also the result for an empty list.
    TPolynom p{TKomplexniZlomek::CreateInt(1)};
    for (const TPolynom* c : cinitele)
        p = SoucinPolynomu(p, *c);
    return p;
}

// M is taken as square: its row count also bounds the columns. The minor of a 1 × 1 matrix is the
// empty matrix, which Determinant accepts.
TPolynomialniMatice Minor(const TPolynomialniMatice& M, size_t radek, size_t sloupec)
{
    TPolynomialniMatice m;
    for (size_t r = 0; r < M.size(); ++r) {
        if (r == radek)
            continue;
        m.emplace_back();
        for (size_t s = 0; s < M.size(); ++s)
            if (s != sloupec)
                m.back().push_back(M[r][s]);
    }
    return m;
}

// By expansion along the first row (the matrices it meets have at most 4 rows).
TPolynom Determinant(const TPolynomialniMatice& M)
{
    // The empty determinant is 1. This ends the recursion, since a 1 × 1 matrix then gives its
    // only cell times 1.
    if (M.empty())
        return {TKomplexniZlomek::CreateInt(1)};
    TPolynom d;
    for (size_t s = 0; s < M.size(); ++s) {
        // A zero cell contributes nothing, and skipping it here also saves the whole recursion
        // into its minor.
        if (M[0][s].empty())
            continue;
        TPolynom clen = SoucinPolynomu(M[0][s], Determinant(Minor(M, 0, s)));
        // The row is always 0, so the parity of the column alone gives the sign: column 1 is
        // subtracted, column 2 added.
        if (s % 2)
            clen = NasobekPolynomu(clen, TKomplexniZlomek::CreateInt(-1));
        d = SoucetPolynomu(d, clen);
    }
    return d;
}

void Matice(const TPolynomialniMatice& M, TZprava& z)
{
    std::string text = "λI − A =", latex = "\\lambda I - A = \\begin{vmatrix}";
    for (size_t r = 0; r < M.size(); ++r) {
        text += "\n";
        for (size_t s = 0; s < M.size(); ++s) {
            // A bar between the cells: the window collapses runs of blanks.
            text += (s ? " | " : "") + TextPolynomu(M[r][s]);
            latex += (s ? " & " : "") + LatexPolynomu(M[r][s]);
        }
        latex += r + 1 < M.size() ? " \\\\ " : "";
    }
    z.PridejOdstavec(text, "$" + latex + "\\end{vmatrix}$");
}

// Sums of signed terms, a sign before each but a leading plus.
void Pridej(std::string& t, bool minus, const std::string& clen, bool latex)
{
    // Whether a term is the first is read from t and not from a loop counter. Callers skip zero
    // terms, and the first one actually written must still come without a leading plus.
    if (t.empty())
        t = minus ? (latex ? "-" : "−") + clen : clen;
    else
        t += (minus ? (latex ? " - " : " − ") : " + ") + clen;
}

void Sarrus(const TPolynomialniMatice& M, TZprava& z)
{
    // Each triple lists the column taken in rows 0, 1 and 2. The triple {2, 1, 0} below means
    // M[0][2]·M[1][1]·M[2][0], the falling product from the right corner, which is subtracted.
    static const int kladne[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    static const int zaporne[3][3] = {{2, 1, 0}, {0, 2, 1}, {1, 0, 2}};
    std::string text, latex, soucty, souctyLatex;
    for (int znamenko = 0; znamenko < 2; ++znamenko)
        for (const auto& sloupce : znamenko ? zaporne : kladne) {
            std::vector<const TPolynom*> c;
            for (int r = 0; r < 3; ++r)
                c.push_back(&M[r][sloupce[r]]);
            // A product with a zero factor is left out of both the factored and the multiplied
            // line, so the two keep matching terms.
            if (std::any_of(c.begin(), c.end(), [](const TPolynom* p) { return p->empty(); }))
                continue;
            Pridej(text, znamenko, Soucin(c, false), false);
            Pridej(latex, znamenko, Soucin(c, true), true);
            // The product is multiplied out without its sign. Pridej puts the sign in front of the
            // bracket, so a subtracted polynomial needs no change to its coefficients.
            const TPolynom s = SoucinVsech(c);
            Pridej(soucty, znamenko, "(" + TextPolynomu(s) + ")", false);
            Pridej(souctyLatex, znamenko, "(" + LatexPolynomu(s) + ")", true);
        }
    z.PridejOdstavec("Sarrusovo pravidlo:\ndet(λI − A) = " + (text.empty() ? "0" : text) + "\n= "
                         + (soucty.empty() ? "0" : soucty),
                     "Sarrusovo pravidlo: $\\det(\\lambda I - A) = " + (latex.empty() ? "0" : latex) + " = "
                         + (souctyLatex.empty() ? "0" : souctyLatex) + "$");
}

void Rozvoj(const TPolynomialniMatice& M, TZprava& z)
{
    const size_t n = M.size();
    // The line with the most zeros: rows first, then columns, the earliest of the most.
    int nejvic = -1;
    size_t cara = 0;
    bool sloupec = false;
    // Pass 0 counts zeros in rows and pass 1 in columns.
    for (int s = 0; s < 2; ++s)
        for (size_t i = 0; i < n; ++i) {
            int nul = 0;
            for (size_t j = 0; j < n; ++j)
                nul += (s ? M[j][i] : M[i][j]).empty();
            // Starting from −1 lets a line without zeros win, and the strict comparison keeps the
            // earlier line on a tie. A matrix with no zero cell is thus expanded along its first
            // row.
            if (nul > nejvic) {
                nejvic = nul;
                cara = i;
                sloupec = s == 1;
            }
        }
    std::string text, latex, minory, minoryLatex, hodnoty, hodnotyLatex;
    for (size_t j = 0; j < n; ++j) {
        // j runs along the chosen line, and this turns it into a cell: for a row the row is fixed,
        // for a column the column.
        const size_t r = sloupec ? j : cara, s = sloupec ? cara : j;
        if (M[r][s].empty())
            continue;
        // Zero-based indices give the same parity as the one-based ones shown: cell (0, 1) is odd
        // and its term D₁₂ is subtracted.
        const bool minus = (r + s) % 2 == 1;
        // The two indices are written without a separator, which stays readable because
        // PostupDeterminantu sends only matrices of up to five rows here.
        const std::string d = "D" + DolniIndex(r + 1) + DolniIndex(s + 1);
        const std::string dl = "D_{" + std::to_string(r + 1) + std::to_string(s + 1) + "}";
        Pridej(text, minus, Cinitel(M[r][s], false) + "·" + d, false);
        Pridej(latex, minus, Cinitel(M[r][s], true) + " \\cdot " + dl, true);
        // The minor is evaluated outright and only its resulting polynomial is shown, not a
        // working of its own.
        const TPolynom m = Determinant(Minor(M, r, s));
        minory += "\n" + d + " = " + TextPolynomu(m);
        minoryLatex += ", \\; " + dl + " = " + LatexPolynomu(m);
        Pridej(hodnoty, minus, Cinitel(M[r][s], false) + Cinitel(m, false), false);
        Pridej(hodnotyLatex, minus, Cinitel(M[r][s], true) + Cinitel(m, true), true);
    }
    const std::string kde = std::to_string(cara + 1) + (sloupec ? ". sloupce" : ". řádku");
    if (text.empty())
        text = latex = hodnoty = hodnotyLatex = "0";
    z.PridejOdstavec("Rozvoj podle " + kde + " (Dᵢⱼ je subdeterminant bez i-tého řádku a j-tého sloupce):\n"
                         + "det(λI − A) = " + text + minory + "\ndet(λI − A) = " + hodnoty,
                     "Rozvoj podle " + kde + ": $\\det(\\lambda I - A) = " + latex + minoryLatex + "$, tedy $\\det(\\lambda I - A) = "
                         + hodnotyLatex + "$");
}

void Berkowitz(const TVelorin& A, TZprava& z, const Prubeh& prubeh)
{
    const std::vector<TPolynom> p = BerkowitzovyPolynomy(A, prubeh);
    // For the matrix (1 2; 3 4), p₁ = λ − 1, a = 4 and r·c = 3·2 = 6. The polynomial part of (λ −
    // 1)·(6λ⁻¹ + …) is 6, so p₂ = (λ − 4)(λ − 1) − 6 = λ² − 5λ − 2.
    std::string text = "Berkowitzův algoritmus: pₖ(λ) je charakteristický polynom levé horní podmatice Aₖ řádu k; "
                       "pro Aₖ₊₁ = (Aₖ c; r a) je pₖ₊₁(λ) = (λ − a)·pₖ(λ) − polynomiální část pₖ(λ)·Σⱼ (r·Aₖʲ·c)·λ^(−j−1).";
    std::string latex = "Berkowitzův algoritmus: $p_{k+1}(\\lambda) = (\\lambda - a)\\,p_k(\\lambda) - "
                        "\\left[p_k(\\lambda)\\sum_j r A_k^j c\\,\\lambda^{-j-1}\\right]_+$";
    // p[k] belongs to the leading submatrix of order k, so the listing starts at 1 and its last
    // line is the polynomial of A itself.
    for (size_t k = 1; k < p.size(); ++k) {
        text += "\np" + DolniIndex(k) + "(λ) = " + TextPolynomu(p[k]);
        latex += ", $p_{" + std::to_string(k) + "}(\\lambda) = " + LatexPolynomu(p[k]) + "$";
    }
    z.PridejOdstavec(text, latex);
}

std::string Mocnitel(int32_t k, bool latex)
{
    // An exponent of 1 is not written.
    if (k <= 1)
        return {};
    return latex ? "^{" + std::to_string(k) + "}" : HorniIndex(static_cast<size_t>(k));
}

// (λ − r), λ alone for r = 0.
std::string LinearniCinitel(const TKomplexniZlomek& r, bool latex)
{
    const std::string x = latex ? "\\lambda" : "λ";
    if (r.JeNula())
        return x;
    // A root with both parts nonzero gets brackets of its own, so that the minus after λ applies
    // to the real and the imaginary part together.
    if (!r.Re.JeNula() && !r.Im.JeNula())
        return "(" + x + (latex ? " - (" : " − (") + (latex ? CisloNaLatex(r) : r.NaText()) + "))";
    // Written as a polynomial, the factor has its sign already resolved: the root −2 gives (λ + 2)
    // and not λ − (−2).
    return "(" + (latex ? LatexPolynomu(Linearni(r)) : TextPolynomu(Linearni(r))) + ")";
}

// Counts factors as TextRozkladu writes them, with multiplicity. Roots that are not exact and
// share an irreducible factor count once: the root 1 with the two roots of λ² − λ − 1 makes 2, and
// a double root 2 also makes 2.
int32_t PocetCinitelu(const std::vector<TKoren>& koreny)
{
    int32_t n = 0;
    std::vector<std::string> videne;
    for (const TKoren& k : koreny) {
        const std::string f = TextPolynomu(k.Faktor);
        if (k.Druh != TKoren::Presny && std::find(videne.begin(), videne.end(), f) != videne.end())
            continue;
        videne.push_back(f);
        n += k.Nasobnost;
    }
    return n;
}

} // namespace

void PostupDeterminantu(const TVelorin& A, TZprava& z, const Prubeh& prubeh)
{
    const TPolynomialniMatice M = Charakteristicka(A);
    const int32_t n = A.PocetRadku;
    // For a single row the matrix is the whole working. The limit 5 is repeated in the branches
    // below and has to change together with them; it also bounds the recursive Determinant, whose
    // work grows factorially with the order.
    if (n <= 5)
        Matice(M, z);
    if (n == 3)
        Sarrus(M, z);
    else if (n >= 2 && n <= 5)
        Rozvoj(M, z);
    else if (n > 5)
        Berkowitz(A, z, prubeh);
}

void PostupKorenu(const TPolynom& p, TZprava& z)
{
    if (!MaRacionalniKoeficienty(p)) {
        TPolynom s;
        // Multiplying by the polynomial with conjugate coefficients removes the imaginary parts.
        // For p = λ − i the product is λ² + 1, whose roots are i and −i; only i survives
        // substitution into p, which is why candidates have to be tested.
        for (const TKomplexniZlomek& c : p)
            s.push_back(Sdruzene(c));
        const TPolynom n = SoucinPolynomu(p, s);
        z.PridejOdstavec("Koeficienty nejsou racionální. Každý kořen p(λ) je kořenem racionálního polynomu p(λ)·p̄(λ) = "
                             + TextPolynomu(n) + "; jeho racionální kořeny a kořeny jeho kvadratických činitelů tvaru "
                             "(λ − a)² + b² jsou kandidáti na kořeny z ℚ(i), každý je dosazen do p(λ).",
                         "Koeficienty nejsou racionální: kandidáti na kořeny z $\\mathbb{Q}(i)$ jsou kořeny polynomu "
                         "$p(\\lambda)\\,\\bar p(\\lambda) = " + LatexPolynomu(n) + "$.");
        return;
    }
    // Zero coefficients at the low end count the multiplicity of the root 0: λ³ − λ² is {0, 0, −1,
    // 1}, so nul = 2 and q = {−1, 1}. The bound on nul stops the loop for a polynomial of zeros.
    size_t nul = 0;
    while (nul < p.size() && p[nul].JeNula())
        ++nul;
    // The test takes divisors of the constant term, so it needs a nonzero one; dividing out the
    // power of λ provides it.
    const TPolynom q(p.begin() + static_cast<std::ptrdiff_t>(nul), p.end());
    std::string text, latex;
    if (nul > 0) {
        text = "Absolutní člen je nulový: λ = 0 je kořen násobnosti " + std::to_string(nul) + ".";
        latex = "Absolutní člen je nulový: $\\lambda = 0$ je kořen násobnosti " + std::to_string(nul) + ".";
    }
    // A constant q has no roots to look for: for λ³ the sentence about the root 0 is the whole
    // answer.
    if (q.size() >= 2) {
        // Limits the candidates requested. Both signs count, so 64 candidates appear as 32 entries
        // with ±.
        const size_t mez = 64;
        const std::vector<TKomplexniZlomek> k = KandidatiKorenu(q, mez);
        std::string kandidati, kandidatiLatex, koreny, korenyLatex;
        // Steps by two because the list is read as pairs of opposite numbers, the one printed with
        // ± coming first. KandidatiKorenu has to keep that order.
        for (size_t i = 0; i < k.size(); i += 2) {
            kandidati += (i ? ", ±" : "±") + k[i].NaText();
            kandidatiLatex += (i ? ", \\pm " : "\\pm ") + CisloNaLatex(k[i]);
        }
        // Here both signs are tested, each by substitution into q. The list tells which candidates
        // are roots, not how many times.
        for (const TKomplexniZlomek& c : k)
            if (HodnotaPolynomu(q, c).JeNula()) {
                koreny += (koreny.empty() ? "" : ", ") + c.NaText();
                korenyLatex += (korenyLatex.empty() ? "" : ", ") + CisloNaLatex(c);
            }
        const std::string uvod = "Kandidáti na racionální kořeny (dělitel absolutního členu lomeno dělitelem "
                                 "vedoucího koeficientu, koeficienty převedené na celá čísla"
                                 + std::string(k.size() >= mez ? ", prvních " + std::to_string(mez) : "") + "): ";
        text += (text.empty() ? "" : "\n") + uvod + (kandidati.empty() ? "žádní" : kandidati) + "\nKořeny mezi nimi: "
                + (koreny.empty() ? "žádné" : koreny);
        latex += (latex.empty() ? "" : " ") + uvod + "$" + kandidatiLatex + "$. Kořeny mezi nimi: "
                 + (korenyLatex.empty() ? "žádné" : "$" + korenyLatex + "$");
    }
    // A nonzero constant has neither a root 0 nor candidates, so no paragraph is added.
    if (!text.empty())
        z.PridejOdstavec(text, latex);
}

// An exact root gives its own linear factor. The others are grouped by the text of Faktor: both
// roots of λ² − λ − 1 carry that polynomial, which is written once. Its exponent comes from the
// first of them, so roots sharing a factor must have the same multiplicity. No roots give an empty
// string.
std::string TextRozkladu(const std::vector<TKoren>& koreny, bool latex)
{
    std::string t;
    std::vector<std::string> videne;
    for (const TKoren& k : koreny) {
        if (k.Druh == TKoren::Presny) {
            t += LinearniCinitel(k.Hodnota, latex) + Mocnitel(k.Nasobnost, latex);
            continue;
        }
        const std::string f = TextPolynomu(k.Faktor);
        if (std::find(videne.begin(), videne.end(), f) != videne.end())
            continue;
        videne.push_back(f);
        t += "(" + (latex ? LatexPolynomu(k.Faktor) : f) + ")" + Mocnitel(k.Nasobnost, latex);
    }
    return t;
}

std::string RovnostPolynomu(std::string_view jmeno, const TPolynom& p, const std::vector<TKoren>& koreny,
                            std::string& latex)
{
    std::string text = std::string(jmeno) + "(λ) = " + TextPolynomu(p);
    latex = "$" + std::string(jmeno) + "(\\lambda) = " + LatexPolynomu(p);
    // The factorisation where it says more than p itself (λ³ is its own).
    if (PocetCinitelu(koreny) >= 2 && TextRozkladu(koreny) != TextPolynomu(p)) {
        // Needs at least two factors: λ² − 2 has two roots but one irreducible factor, so the
        // equality would only repeat p in brackets.
        text += " = " + TextRozkladu(koreny);
        latex += " = " + TextRozkladu(koreny, true);
    }
    latex += "$";
    return text;
}

} // namespace velorin
