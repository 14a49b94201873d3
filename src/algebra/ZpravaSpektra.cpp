// The worked answers of the spectrum commands; see ZpravaSpektra.h.
#include "algebra/ZpravaSpektra.h"

#include <flint/fmpq.h>

#include <algorithm>
#include <stdexcept>

#include "algebra/Koreny.h"
#include "algebra/PostupPolynomu.h"
#include "algebra/Spektrum.h"
#include "matrix/Nelze.h"
#include "matrix/Reseni.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {

namespace {

// A heading with a formula: its LaTeX beside it (the export would write the text's symbols as they are).
void Nadpis(TZprava& z, std::string text, std::string latex)
{
    // PridejNadpis takes no LaTeX, so it is set afterwards on the part just appended, which is the
    // last one.
    z.PridejNadpis(std::move(text));
    z.Casti.back().Latex = std::move(latex);
}

// Gives the caller a chance to cancel between steps. An empty prubeh is the default argument of
// the public functions, so it is tested before the call.
void Krok(const Prubeh& prubeh)
{
    if (prubeh)
        prubeh(-1);
}

// The polynomial with its factorisation, the working before it when asked.
TPolynom Polynom(const TVelorin& A, bool sPostupem, const Prubeh& prubeh, TZprava& z)
{
    // An empty matrix has no determinant to work out, so its working is left out even when asked
    // for.
    if (sPostupem && A.PocetRadku > 0) {
        Nadpis(z, "Výpočet det(λI − A)", "Výpočet $\\det(\\lambda I - A)$");
        PostupDeterminantu(A, z, prubeh);
    }
    Krok(prubeh);
    const TPolynom p = CharakteristickyPolynom(A, prubeh);
    // More than one coefficient means degree at least 1. A constant polynomial has no roots to
    // look for, so it gets an empty list instead of a call.
    const std::vector<TKoren> koreny = p.size() > 1 ? KorenyPolynomu(p) : std::vector<TKoren>{};
    z.PridejNadpis("Charakteristický polynom");
    std::string latex;
    // Returns the plain text and fills latex on the way, so it has to finish before PridejOdstavec
    // reads both.
    const std::string text = RovnostPolynomu("p", p, koreny, latex);
    z.PridejOdstavec(text, latex);
    if (sPostupem && p.size() > 1) {
        z.PridejNadpis("Kořeny");
        PostupKorenu(p, z);
    }
    return p;
}

// Labels count from 1 while i counts from 0. The number is the position in the vector of
// eigenvalues, so the list, the headings and the matrix names agree as long as that vector keeps
// its order.
std::string Oznaceni(size_t i) { return "λ" + DolniIndex(i + 1); }
std::string OznaceniLatex(size_t i) { return "\\lambda_{" + std::to_string(i + 1) + "}"; }

// An approximate value carries the "≈" at the start of its own text. Searching backwards from
// position 0 tests the prefix only. Rovnost and RovnostLatex therefore add "=" just for the other
// values, or the reader would see both signs.
bool Priblizne(const TVlastniCislo& c) { return c.Text.rfind("≈", 0) == 0; }

// "λ₁ = 2", "λ₂ ≈ 1,32471795724475".
std::string Rovnost(const TVlastniCislo& c, size_t i)
{
    return Oznaceni(i) + (Priblizne(c) ? " " : " = ") + c.Text;
}

std::string RovnostLatex(const TVlastniCislo& c, size_t i)
{
    return OznaceniLatex(i) + (Priblizne(c) ? " " : " = ") + c.Latex;
}

std::string Nasobnosti(const TVlastniCislo& c)
{
    return "algebraická násobnost " + std::to_string(c.Algebraicka) + ", geometrická násobnost "
           + std::to_string(c.Geometricka);
}

// The text puts each eigenvalue on its own line, the LaTeX joins them with commas in one
// paragraph. An empty list gets a sentence, so the paragraph is not blank.
void SeznamCisel(const std::vector<TVlastniCislo>& v, TZprava& z)
{
    std::string text, latex;
    for (size_t i = 0; i < v.size(); ++i) {
        text += (i ? "\n" : "") + Rovnost(v[i], i) + " (" + Nasobnosti(v[i]) + ")";
        latex += (i ? ", $" : "$") + RovnostLatex(v[i], i) + "$ (" + Nasobnosti(v[i]) + ")";
    }
    if (v.empty())
        text = latex = "Prázdná velorin nemá vlastní čísla.";
    z.PridejOdstavec(text, latex);
}

void Diagonalizovatelnost(const std::vector<TVlastniCislo>& v, TZprava& z)
{
    std::string text, latex;
    // The answer can change from field to field: a matrix with the polynomial λ² − 2 is
    // diagonalisable over ℂ but not over ℚ or ℚ(i), as √2 lies in neither. The reason strings are
    // fresh in each pass and are used only for a negative answer.
    for (const TTeleso teleso : {TTeleso::Q, TTeleso::Qi, TTeleso::C}) {
        std::string duvod, duvodLatex;
        const bool ano = JeDiagonalizovatelna(v, teleso, &duvod, &duvodLatex);
        text += (text.empty() ? "" : "\n") + std::string("Diagonalizovatelná nad ") + JmenoTelesa(teleso, false) + ": "
                + (ano ? "ano" : "ne, " + duvod);
        latex += (latex.empty() ? "" : "\\\\\n") + std::string("Diagonalizovatelná nad $") + JmenoTelesa(teleso, true)
                 + "$: " + (ano ? "ano" : "ne, " + duvodLatex);
    }
    z.PridejOdstavec(text, latex);
}

// An exact vector of ℚ(√d) as a column: "(1/2+1/2·√5, 1)ᵀ".
void PresneVektory(const TVlastniCislo& c, size_t i, TZprava& z)
{
    // Each inner vector is one basis vector, its entries joined by commas in the text and by row
    // breaks in the LaTeX column. The vectors are numbered from 1 again for every eigenvalue.
    std::string text, latex;
    for (size_t j = 0; j < c.PresneVektory.size(); ++j) {
        std::string t, l;
        for (const TAlgebraickeCislo& x : c.PresneVektory[j]) {
            t += (t.empty() ? "" : ", ") + x.Text();
            l += (l.empty() ? "" : " \\\\ ") + x.Latex();
        }
        const std::string jmeno = "v" + DolniIndex(j + 1);
        text += (j ? "\n" : "") + jmeno + " = (" + t + ")ᵀ";
        latex += (j ? ", " : "") + std::string("$v_{") + std::to_string(j + 1) + "} = \\begin{pmatrix}" + l
                 + "\\end{pmatrix}$";
    }
    // Needs c.Algebraicke to be set, as it names the field ℚ(√d). The caller comes here only when
    // PresneVektory is not empty.
    const std::string d = std::to_string(c.Algebraicke->Teleso()->D());
    z.PridejOdstavec("Přesně v ℚ(√" + d + ") pro " + Oznaceni(i) + ":\n" + text,
                     "Přesně v $\\mathbb{Q}(\\sqrt{" + d + "})$ pro $" + OznaceniLatex(i) + "$: " + latex);
}

// M is taken by value, so the name goes on a copy and the matrix inside the eigenvalue or the
// Jordan result keeps its own.
TVelorin Pojmenovana(TVelorin M, std::string nazev)
{
    M.Nazev = std::move(nazev);
    return M;
}

// Equal multiplicities for every eigenvalue mean that the eigenvectors fill the whole space, so
// all Jordan blocks have size 1. An empty list counts as diagonal.
bool Diagonalni(const std::vector<TVlastniCislo>& v)
{
    return std::all_of(v.begin(), v.end(), [](const TVlastniCislo& c) { return c.Geometricka == c.Algebraicka; });
}

// Some eigenvalue is shown as an approximation.
bool Priblizna(const std::vector<TVlastniCislo>& v)
{
    return std::any_of(v.begin(), v.end(), Priblizne);
}

} // namespace

TZprava ZpravaPolynomu(const TVelorin& A, bool sPostupem, const Prubeh& prubeh)
{
    // The matrix is checked before any part of the answer is built.
    OverSpektrum(A);
    // A named local, so that it lives until the function returns and spans all the computations
    // below; a temporary would end with this statement.
    TBehSNastavenim beh(kPresneVypocty);
    TZprava z;
    z.Titulek = "Charakteristický polynom";
    Polynom(A, sPostupem, prubeh, z);
    return z;
}

TZprava ZpravaVlastnichCisel(const TVelorin& A, bool sPostupem, const Prubeh& prubeh)
{
    OverSpektrum(A);
    TBehSNastavenim beh(kPresneVypocty);
    TZprava z;
    z.Titulek = "Vlastní čísla a vektory";
    Polynom(A, sPostupem, prubeh, z);
    std::vector<std::shared_ptr<const TPostup>> postupy;
    // The logs are requested only with the working; otherwise postupy stays empty. When filled,
    // postupy[i] belongs to v[i].
    const std::vector<TVlastniCislo> v = VlastniCisla(A, prubeh, sPostupem ? &postupy : nullptr);
    z.PridejNadpis("Vlastní čísla");
    SeznamCisel(v, z);
    for (size_t i = 0; i < v.size(); ++i) {
        const TVlastniCislo& c = v[i];
        Nadpis(z, Rovnost(c, i), "$" + RovnostLatex(c, i) + "$");
        z.PridejOdstavec(Nasobnosti(c) + (c.Presne ? "" : "; vlastní vektory jsou přibližné"));
        if (!c.PresneVektory.empty())
            PresneVektory(c, i, z);
        z.PridejVelorin("Báze vlastního prostoru pro " + Oznaceni(i) + " (jádro A − " + Oznaceni(i) + "I)",
                        Pojmenovana(c.Vektory, "Vlastní vektory " + Oznaceni(i)),
                        "Báze vlastního prostoru pro $" + OznaceniLatex(i) + "$ (jádro $A - " + OznaceniLatex(i) + " I$)");
        // sPostupem has to be tested first, because without it postupy is empty and must not be
        // indexed. A null entry leaves the matrix part without a log. The log and A − λI are
        // stored together on the part just appended, since the log replays on that matrix and not
        // on A.
        if (sPostupem && postupy[i]) {
            z.Casti.back().Postup = postupy[i];
            z.Casti.back().ZdrojPostupu = Pojmenovana(PosunutaVelorin(A, c.Hodnota), "A − " + Oznaceni(i) + "I");
        }
        // One approximate eigenvalue is enough to mark the whole answer.
        z.Nepresna = z.Nepresna || !c.Presne;
    }
    if (sPostupem) {
        // The printed "= n" holds when v covers all complex roots with their multiplicities: (λ −
        // 2)²(λ − 3) gives 2 + 1 = 3 for a matrix of order 3.
        int32_t soucet = 0;
        for (const TVlastniCislo& c : v)
            soucet += c.Algebraicka;
        z.PridejNadpis("Násobnosti");
        z.PridejOdstavec("Součet algebraických násobností je " + std::to_string(soucet) + " = n.");
    }
    z.PridejNadpis("Diagonalizovatelnost");
    Diagonalizovatelnost(v, z);
    return z;
}

TZprava ZpravaJordanovaTvaru(const TVelorin& A, bool sPostupem, const Prubeh& prubeh)
{
    OverSpektrum(A);
    TBehSNastavenim beh(kPresneVypocty);
    TZprava z;
    z.Titulek = "Diagonalizace a Jordanův tvar";
    Polynom(A, sPostupem, prubeh, z);
    // Computed once, without logs, and handed to JordanuvTvar as well, so the list shown and the
    // form rest on the same eigenvalues.
    const std::vector<TVlastniCislo> v = VlastniCisla(A, prubeh, nullptr);
    z.Nepresna = Priblizna(v);
    z.PridejNadpis("Vlastní čísla");
    SeznamCisel(v, z);
    z.PridejNadpis("Diagonalizovatelnost");
    Diagonalizovatelnost(v, z);
    const TJordan j = JordanuvTvar(A, v, prubeh);
    if (!j.Existuje) {
        z.PridejNadpis("Jordanův tvar");
        // No form over ℚ(i) does not rule out diagonalisation over ℂ. With the polynomial λ² − 2
        // the roots ±√2 are distinct, so the text then points to the command that shows the
        // eigenvectors.
        const bool nadC = JeDiagonalizovatelna(v, TTeleso::C);
        const std::string vektory = " je velorin diagonalizovatelná, její (přibližné) vlastní vektory ukazuje příkaz ";
        const std::string prikaz = "Vlastní čísla a vektory";
        z.PridejOdstavec("Charakteristický polynom se nad ℚ(i) nerozkládá na lineární činitele, Jordanův tvar nad "
                         "ℚ(i) proto neexistuje." + (nadC ? " Nad ℂ" + vektory + "„" + prikaz + "“." : std::string()),
                         "Charakteristický polynom se nad $\\mathbb{Q}(i)$ nerozkládá na lineární činitele, Jordanův "
                         "tvar nad $\\mathbb{Q}(i)$ proto neexistuje."
                             + (nadC ? " Nad $\\mathbb{C}$" + vektory + ",," + prikaz + "``." : std::string()));
        z.Nepresna = Priblizna(v);
        return z;
    }
    // The letter chosen here goes into the titles, the matrix name and the check, so a diagonal
    // result reads as D throughout.
    const bool diagonalni = Diagonalni(v);
    const std::string J = diagonalni ? "D" : "J";
    if (sPostupem) {
        z.PridejNadpis("Jordanovy řetězce");
        std::string text, latex;
        for (size_t i = 0; i < v.size(); ++i) {
            Krok(prubeh);
            const TVelorin N = PosunutaVelorin(A, v[i].Hodnota);
            // Nk holds the k-th power of N = A − λI, starting with k = 1.
            TVelorin Nk = N;
            text += (i ? "\n" : "") + Oznaceni(i) + ": ";
            latex += std::string(i ? "\\\\\n" : "") + "$" + OznaceniLatex(i) + "$: $";
            for (int32_t k = 1;; ++k) {
                TKomplexniZlomek d;
                int32_t h = 0;
                // Only the rank h is used; d is there because the function returns both.
                DeterminantAHodnost(Nk, d, h, nullptr, kPresneVypocty);
                text += k > 1 ? ", h((A − " + Oznaceni(i) + "I)" + HorniIndex(k) + ") = "
                              : "h(A − " + Oznaceni(i) + "I) = ";
                text += std::to_string(h);
                latex += k > 1 ? ",\\; h((A - " + OznaceniLatex(i) + " I)^{" + std::to_string(k) + "}) = "
                               : "h(A - " + OznaceniLatex(i) + " I) = ";
                latex += std::to_string(h);
                // Stops once the null space of the power has reached the algebraic multiplicity,
                // as it cannot grow further. For blocks of sizes 2 and 1 with n = 3, the ranks are
                // h(N) = 1 and h(N²) = 0: the nullity is 2, then 3, and the loop ends at k = 2.
                // The differences 3 − 1 = 2 and 1 − 0 = 1 count the blocks of size at least 1 and
                // at least 2. The loop has no other bound and needs exact eigenvalues, which is
                // why it runs only after the form is known to exist.
                if (A.PocetRadku - h >= v[i].Algebraicka)
                    break;
                Nk = Vynasob(Nk, N, prubeh);
            }
            latex += "$";
        }
        z.PridejOdstavec("Počet bloků velikosti alespoň k je h((A − λI)ᵏ⁻¹) − h((A − λI)ᵏ), h je hodnost; řetězce jsou postaveny od "
                         "nejdelších, hlava každého leží v jádru (A − λI)ᵏ a ne v jádru (A − λI)ᵏ⁻¹.\n" + text,
                         "Počet bloků velikosti alespoň $k$ je $h((A - \\lambda I)^{k-1}) - h((A - \\lambda I)^k)$, $h$ je "
                         "hodnost; řetězce "
                         "jsou postaveny od nejdelších, hlava každého leží v jádru $(A - \\lambda I)^k$ a ne v jádru "
                         "$(A - \\lambda I)^{k-1}$.\\\\\n" + latex);
    }
    Krok(prubeh);
    TVelorin Pinv;
    // The columns of P should form a basis, so a failed inversion is a broken invariant of the
    // program and not a refusal of the user's matrix. Hence logic_error and not ENelze.
    if (!ProvedNeboNelze([&] { Pinv = Inverzni(j.P, prubeh, nullptr, kPresneVypocty); }))
        throw std::logic_error("the transition matrix of the Jordan form is singular");
    Nadpis(z, diagonalni ? "Diagonalizace A = P·D·P⁻¹" : "Jordanův tvar A = P·J·P⁻¹",
           diagonalni ? "Diagonalizace $A = P D P^{-1}$" : "Jordanův tvar $A = P J P^{-1}$");
    z.PridejVelorin("P", Pojmenovana(j.P, "P"));
    z.PridejVelorin(J, Pojmenovana(j.J, J));
    z.PridejVelorin("P⁻¹", Pojmenovana(Pinv, "P⁻¹"), "$P^{-1}$");
    z.PridejNadpis("Zkouška");
    // The product A·P is computed and shown only with the working.
    if (sPostupem)
        z.PridejVelorin("A·P = P·" + J, Pojmenovana(Vynasob(A, j.P, prubeh), "A·P"), "$A P = P " + J + "$");
    // Nothing is compared here: the equality rests on how JordanuvTvar built P and J, and the
    // regularity of P on the inversion above having succeeded.
    z.PridejOdstavec("A·P = P·" + J + " platí přesně a P je regulární.", "$A P = P " + J + "$ platí přesně a $P$ je regulární.");
    return z;
}

TZprava ZpravaMinimalnihoPolynomu(const TVelorin& A, bool sPostupem, const Prubeh& prubeh)
{
    OverSpektrum(A);
    TBehSNastavenim beh(kPresneVypocty);
    TZprava z;
    z.Titulek = "Minimální polynom";
    Polynom(A, sPostupem, prubeh, z);
    Krok(prubeh);
    // The minimal polynomial can be shorter than the characteristic one: for diag(2, 2, 3) that
    // one is (λ − 2)²(λ − 3), while m = (λ − 2)(λ − 3).
    const TPolynom m = MinimalniPolynom(A, prubeh);
    z.PridejNadpis("Minimální polynom");
    std::string latex;
    // Roots are sought only from degree 1 up, as for the characteristic polynomial; a constant m
    // gets an empty list.
    const std::string text = RovnostPolynomu("m", m, m.size() > 1 ? KorenyPolynomu(m) : std::vector<TKoren>{}, latex);
    z.PridejOdstavec(text, latex);
    // The degree is one less than the number of coefficients: three coefficients for diag(2, 2, 3)
    // give degree 2. The subtraction is unsigned, so m must have at least one coefficient.
    if (sPostupem)
        z.PridejOdstavec("m(λ) je normovaný polynom nejmenšího stupně s m(A) = 0: jeho stupeň " + std::to_string(m.size() - 1)
                             + " je nejmenší k, pro které jsou I, A, …, Aᵏ lineárně závislé. Dělí p(λ) a má tytéž "
                               "kořeny; exponent činitele (λ − λᵢ) je velikost největšího Jordanova bloku λᵢ.",
                         "$m(\\lambda)$ je normovaný polynom nejmenšího stupně s $m(A) = 0$: jeho stupeň "
                             + std::to_string(m.size() - 1) + " je nejmenší $k$, pro které jsou $I, A, \\dots, A^k$ lineárně "
                             "závislé. Dělí $p(\\lambda)$ a má tytéž kořeny; exponent činitele $(\\lambda - \\lambda_i)$ je "
                             "velikost největšího Jordanova bloku $\\lambda_i$.");
    return z;
}

int64_t CelyMocnitel(const TKomplexniZlomek& k)
{
    const char* zprava = "Mocnitel musí být celé číslo";
    // A value of the real type is refused even when it happens to be whole, because only an exact
    // number can be an exponent. Testing the type first also keeps reals away from the conversion
    // to a fraction below.
    if (k.Re.Typ == TypZlomku::Realny || k.Im.Typ == TypZlomku::Realny || !k.Im.JeNula())
        throw ENelze(zprava);
    vnitrni::TRacionalni q;
    vnitrni::NaZlomek(k.Re, q.q);
    // In lowest terms a whole number has the denominator 1, so 1/2 is refused here. Zero and
    // negative exponents pass.
    if (!fmpz_is_one(fmpq_denref(q.q)))
        throw ENelze(zprava);
    // Must precede fmpz_get_si, whose result is meaningless for a number outside the signed range.
    if (!fmpz_fits_si(fmpq_numref(q.q)))
        throw ENelze("Mocnitel je příliš velký");
    return fmpz_get_si(fmpq_numref(q.q));
}

} // namespace velorin
