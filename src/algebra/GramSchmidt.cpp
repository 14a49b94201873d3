/*
 * Orthogonalises the columns of a matrix in exact arithmetic and builds on that a factorisation A
 * = V·R̃ and the projection onto the column space; the orthogonal complement and the least-squares
 * solution come from row reduction instead. Public functions convert their input to TPresnaMatice,
 * work there and convert back with NaVelorin. Proces is the shared core: GramSchmidt calls it with
 * a report to fill, Projekce without one. Norms are kept squared throughout, and square roots
 * enter only as written forms in the report, so the returned V and R̃ are not normalised.
 */
#include "algebra/GramSchmidt.h"

#include <string>
#include <utility>

#include "algebra/Odmocniny.h"
#include "algebra/PresneCislo.h"
#include "algebra/Redukce.h"
#include "matrix/PopisReseni.h"

namespace velorin {

namespace {

// Reads column 0 only and prints it lying down, closed by the transpose sign. GramSchmidt cuts
// that sign off the end again for the rows of R, so the two must change together.
std::string Text(const TPresnaMatice& v)
{
    std::string t = "(";
    for (int32_t r = 0; r < v.Radku; ++r)
        t += (r ? ", " : "") + v(r, 0).Text();
    return t + ")ᵀ";
}

std::string Latex(const TPresnaMatice& v)
{
    std::string t = "\\begin{pmatrix}";
    for (int32_t r = 0; r < v.Radku; ++r)
        t += (r ? " \\\\ " : "") + v(r, 0).Latex();
    return t + "\\end{pmatrix}";
}

// Takes an index from 0 and labels it from 1, so i = 0 with the letter a gives a₁.
std::string Index(const char* pismeno, int32_t i) { return pismeno + DolniIndex(i + 1); }
std::string IndexLatex(const char* pismeno, int32_t i) { return std::string(pismeno) + "_{" + std::to_string(i + 1) + "}"; }

// Returns v − k·w for two columns. v is taken by value so that the caller can move its running
// vector in and get it back.
TPresnaMatice Kombinace(TPresnaMatice v, const TPresneCislo& k, const TPresnaMatice& w)
{
    for (int32_t r = 0; r < v.Radku; ++r)
        v(r, 0).OdectiSoucin(k, w(r, 0));
    return v;
}

// The orthogonal columns of the process, with ⟨vᵢ, vᵢ⟩ and the coefficients of every column of A.
struct TProces {
    std::vector<TPresnaMatice> V;
    // Normy[k] is ⟨vₖ, vₖ⟩, the square of the length, and belongs to V[k]. It is never 0, because
    // only nonzero vectors are kept, so dividing by it is always possible.
    std::vector<TPresneCislo> Normy;
    std::vector<std::vector<TPresneCislo>> Koeficienty;  // per column of A: μ for each vᵢ before it, 1 where kept
    // Indices into A's columns, counted from 0.
    std::vector<int32_t> Vynechane;
};

// Takes from each column its components along the vectors kept so far and keeps the remainder
// unless it is zero. For a₁ = (1, 1) and a₂ = (1, 0), μ = 1/2, so v₂ = (1/2, −1/2) with squared
// norm 1/2. With zprava null only the report is left out; the result is the same.
TProces Proces(const TPresnaMatice& A, TZprava* zprava, const Prubeh& prubeh)
{
    TProces p;
    for (int32_t j = 0; j < A.Sloupcu; ++j) {
        if (prubeh)
            prubeh(j);
        const TPresnaMatice a = A.Sloupec(j);
        TPresnaMatice w = a;
        std::vector<TPresneCislo> mu;
        std::string vzorec = Index("a", j), vzorecLatex = IndexLatex("a", j);
        std::string soucty;
        for (size_t k = 0; k < p.V.size(); ++k) {
            // The product uses the original column a, not the running w. In exact arithmetic both
            // give the same coefficient, since the vectors already subtracted are orthogonal to
            // this one.
            const TPresneCislo citatel = SkalarniSoucin(a, p.V[k]);
            // Stored before the zero test, so that position k in mu always belongs to V[k]; a zero
            // coefficient skips only the subtraction and its text.
            mu.push_back(citatel / p.Normy[k]);
            if (citatel.JeNula())
                continue;
            w = Kombinace(std::move(w), mu.back(), p.V[k]);
            const int32_t i = static_cast<int32_t>(k);
            vzorec += " − (" + mu.back().Text() + ")·" + Index("v", i);
            vzorecLatex += " - \\left(" + mu.back().Latex() + "\\right)" + IndexLatex("v", i);
            soucty += (soucty.empty() ? "" : ", ") + std::string("⟨") + Index("a", j) + ", " + Index("v", i)
                      + "⟩ = " + citatel.Text() + ", ⟨" + Index("v", i) + ", " + Index("v", i)
                      + "⟩ = " + p.Normy[k].Text();
        }
        // The test is exact, with no tolerance: a zero remainder means that the column is a
        // combination of those before it.
        const bool zavisly = w.JeNulova();
        if (zprava) {
            // The number w will get if it is kept, so it has to be read before w joins V. Dropped
            // columns use up no number: if a₂ is dropped, a₃ yields v₂.
            const int32_t i = static_cast<int32_t>(p.V.size());
            if (!soucty.empty())
                zprava->PridejOdstavec(soucty);
            if (zavisly)
                zprava->PridejOdstavec(vzorec + " = o: sloupec " + Index("a", j) + " závisí na předchozích, vynechán.",
                                       "$" + vzorecLatex + " = o$");
            else
                zprava->PridejOdstavec(Index("v", i) + " = " + vzorec + " = " + Text(w),
                                       "$" + IndexLatex("v", i) + " = " + vzorecLatex + " = " + Latex(w) + "$");
        }
        if (zavisly)
            p.Vynechane.push_back(j);
        else {
            // The column is its listed components plus 1 times its own new vector. The norm below
            // must be taken before w is moved away.
            mu.push_back(TPresneCislo(1));
            p.Normy.push_back(SkalarniSoucin(w, w));
            p.V.push_back(std::move(w));
        }
        // Dropped columns are recorded as well, so the list has one entry per column of A.
        p.Koeficienty.push_back(std::move(mu));
    }
    return p;
}

// The row count is passed in because V may be empty, and the result must still have the right
// height.
TPresnaMatice Sloupce(const std::vector<TPresnaMatice>& V, int32_t radku)
{
    TPresnaMatice M(radku, static_cast<int32_t>(V.size()));
    for (int32_t s = 0; s < M.Sloupcu; ++s)
        for (int32_t r = 0; r < radku; ++r)
            M(r, s) = V[static_cast<size_t>(s)](r, 0);
    return M;
}

TPresnaMatice Projekce(const TPresnaMatice& A, const Prubeh& prubeh)
{
    const TProces p = Proces(A, nullptr, prubeh);
    TPresnaMatice P(A.Radku, A.Radku);
    for (size_t k = 0; k < p.V.size(); ++k)
        for (int32_t r = 0; r < A.Radku; ++r) {
            // Dividing once per row spares a division in every cell. For the single vector (1, 1)
            // with squared norm 2, every cell of P becomes 1/2.
            const TPresneCislo vr = p.V[k](r, 0) / p.Normy[k];
            for (int32_t s = 0; s < A.Radku; ++s)
                P(r, s).PrictiSoucin(vr, p.V[k](s, 0).Sdruzene());
        }
    return P;
}

TPresnaMatice Doplnek(const TPresnaMatice& A, const Prubeh& prubeh)
{
    // A vector is perpendicular to every column of A exactly when Aᴴ sends it to 0. The basis
    // comes straight from the reduced form and is not orthogonalised here.
    return BazeJadra(Redukuj(A.Hermitovska(), prubeh));
}

} // namespace

TGramSchmidt GramSchmidt(const TVelorin& A, const Prubeh& prubeh)
{
    const TPresnaMatice M = TPresnaMatice::ZVelorin(A);
    TGramSchmidt v;
    v.Zprava.Titulek = "Gramova–Schmidtova ortogonalizace";
    v.Zprava.PridejNadpis("Ortogonalizace sloupců a₁ … a" + DolniIndex(M.Sloupcu));
    const TProces p = Proces(M, &v.Zprava, prubeh);
    const int32_t r = static_cast<int32_t>(p.V.size());
    TPresnaMatice R(r, M.Sloupcu);
    // A column's list may be shorter than r; the cells beyond it stay as constructed, as zeros,
    // which gives R̃ its staircase shape. For columns (1, 1), (2, 2), (1, 0) the lists are
    // (2-column rank) 1, then 2, then 1/2 and 1, so R̃ has rows (1, 2, 1/2) and (0, 0, 1).
    for (int32_t j = 0; j < M.Sloupcu; ++j)
        for (size_t k = 0; k < p.Koeficienty[static_cast<size_t>(j)].size(); ++k)
            R(static_cast<int32_t>(k), j) = p.Koeficienty[static_cast<size_t>(j)][k];
    v.V = Sloupce(p.V, M.Radku).NaVelorin("V");
    v.R = R.NaVelorin("R̃");
    v.Vynechane = p.Vynechane;
    v.Zprava.PridejNadpis("Ortogonální báze");
    // With no kept vector there is nothing to normalise or factor, so V and R̃ go back without
    // columns and without rows respectively.
    if (r == 0) {
        v.Zprava.PridejOdstavec("Všechny sloupce jsou nulové: prostor sloupců je {o}.");
        return v;
    }
    v.Zprava.PridejVelorin("V = (v₁ … v" + DolniIndex(r) + ")", v.V);

    v.Zprava.PridejNadpis("Ortonormální báze");
    std::string normy, normyLatex;
    for (int32_t k = 0; k < r; ++k) {
        const TPresnaMatice& vk = p.V[static_cast<size_t>(k)];
        // The product of a vector with itself is real even for complex cells, so the real part is
        // the whole value. A squared norm of 2 is written as the factor 1/√2.
        const TZapisOdmocniny jedna = PrevracenaOdmocnina(p.Normy[static_cast<size_t>(k)].Re);
        v.Zprava.PridejOdstavec(Index("q", k) + " = " + jedna.Text + " · " + Text(vk),
                                "$" + IndexLatex("q", k) + " = " + jedna.Latex + " " + Latex(vk) + "$");
        const TZapisOdmocniny norma = Odmocnina(p.Normy[static_cast<size_t>(k)].Re);
        normy += (k ? ", " : "") + std::string("‖") + Index("v", k) + "‖ = " + norma.Text;
        normyLatex += (k ? ",\\ " : "") + std::string("\\|") + IndexLatex("v", k) + "\\| = " + norma.Latex;
    }
    v.Zprava.PridejNadpis("Rozklad QR");
    // The two diagonal matrices cancel, so Q·R equals V·R̃. When columns were dropped, Q has only
    // r columns and R is r x n.
    v.Zprava.PridejOdstavec("A = V·R̃ = Q·R, Q = (q₁ … q" + DolniIndex(r) + ") = V·diag(1/‖vᵢ‖), R = diag(‖vᵢ‖)·R̃\n"
                                + normy,
                            "$A = V\\tilde{R} = QR,\\quad Q = V\\operatorname{diag}(1/\\|v_i\\|),\\quad R = "
                            "\\operatorname{diag}(\\|v_i\\|)\\,\\tilde{R}$\\\\\n$" + normyLatex + "$");
    v.Zprava.PridejVelorin("R̃ (A = V·R̃)", v.R);
    // The rows of R, each row of R̃ times its norm, written as the columns of Q are.
    std::string radky, radkyLatex;
    for (int32_t k = 0; k < r; ++k) {
        const TZapisOdmocniny norma = Odmocnina(p.Normy[static_cast<size_t>(k)].Re);
        // Text and Latex read a column, so the row of R̃ is laid into one.
        TPresnaMatice radek(M.Sloupcu, 1);
        for (int32_t j = 0; j < M.Sloupcu; ++j)
            radek(j, 0) = R(k, j);
        std::string t = Text(radek);
        // The sign takes several bytes in UTF-8, so its length is measured instead of cutting one
        // char. The LaTeX form adds a transpose instead, because Latex prints the vector upright.
        t.erase(t.size() - std::string("ᵀ").size());
        radky += (k ? "\n" : "") + std::to_string(k + 1) + ". řádek R = " + norma.Text + " · " + t;
        radkyLatex += (k ? "\\\\\n" : "") + std::string("$R_{") + std::to_string(k + 1) + ",\\ast} = " + norma.Latex + " "
                      + Latex(radek) + "^{T}$";
    }
    v.Zprava.PridejOdstavec(radky, radkyLatex);
    return v;
}

TVelorin Projekce(const TVelorin& A, const Prubeh& prubeh)
{
    return Projekce(TPresnaMatice::ZVelorin(A), prubeh).NaVelorin("P");
}

TVelorin OrtogonalniDoplnek(const TVelorin& A, const Prubeh& prubeh)
{
    return Doplnek(TPresnaMatice::ZVelorin(A), prubeh).NaVelorin("W");
}

TZprava ZpravaProjekce(const TVelorin& A, const Prubeh& prubeh)
{
    TZprava z;
    z.Titulek = "Ortogonální projekce";
    z.PridejNadpis("Projekce na prostor sloupců");
    z.PridejOdstavec("P = Σ vᵢ·vᵢᴴ / ⟨vᵢ, vᵢ⟩ přes ortogonální bázi v₁ … v_r prostoru sloupců (Gramova–Schmidtova "
                     "ortogonalizace); P·x je ortogonální projekce vektoru x.",
                     "$P = \\sum_i \\frac{v_i v_i^{H}}{\\langle v_i, v_i\\rangle}$");
    z.PridejVelorin("P", Projekce(A, prubeh));
    return z;
}

TZprava ZpravaDoplnku(const TVelorin& A, const Prubeh& prubeh)
{
    TZprava z;
    z.Titulek = "Ortogonální doplněk";
    z.PridejNadpis("Ortogonální doplněk prostoru sloupců");
    const TVelorin W = OrtogonalniDoplnek(A, prubeh);
    // The dimension is the number of basis columns, which equals the number of rows of A less its
    // rank.
    z.PridejOdstavec("Doplněk je jádro Aᴴ (vektory kolmé na všechny sloupce), dimenze " + std::to_string(W.PocetSloupcu)
                     + ".");
    if (W.PocetSloupcu == 0)
        z.PridejOdstavec("Sloupce generují celý prostor: doplněk je {o}.");
    else
        z.PridejVelorin("Báze doplňku (ve sloupcích)", W);
    return z;
}

// The last column of S is the right-hand side b, the others form A. For A = (1, 1)ᵀ and b = (1,
// 3)ᵀ the normal equation is 2x = 4, so x = 2, the residual is (−1, 1) and its squared norm 2.
TNejmensiCtverce NejmensiCtverce(const TVelorin& S, const Prubeh& prubeh)
{
    const TPresnaMatice M = TPresnaMatice::ZVelorin(S);
    if (M.Sloupcu < 2)
        throw ENelze("Metoda nejmenších čtverců potřebuje soustavu rovnic");
    std::vector<int32_t> leve(static_cast<size_t>(M.Sloupcu - 1));
    for (int32_t s = 0; s + 1 < M.Sloupcu; ++s)
        leve[static_cast<size_t>(s)] = s;
    const TPresnaMatice A = M.Sloupce(leve), b = M.Sloupec(M.Sloupcu - 1);
    const TPresnaMatice Ah = A.Hermitovska();
    const TPresnaMatice normalni = VedleSebe(Ah * A, Ah * b);
    const TRedukovanyTvar t = Redukuj(normalni, prubeh);
    const int32_t n = A.Sloupcu;
    // The count is tested first, so back() is never called on an empty list, n being at least 1.
    // The second test rejects a pivot in the right-hand column.
    if (static_cast<int32_t>(t.Pivotni.size()) < n || t.Pivotni.back() >= n)
        throw ENelze("Metoda nejmenších čtverců potřebuje lineárně nezávislé sloupce: hodnost je "
                     + std::to_string(t.Pivotni.size()) + ", sloupců " + std::to_string(n) + ".");
    TPresnaMatice x(n, 1);
    // All n pivots lie in the first n columns, so the left block is the identity and the last
    // column is the solution itself.
    for (int32_t r = 0; r < n; ++r)
        x(r, 0) = t.R(r, n);
    const TPresnaMatice rez = b - A * x;
    const TPresneCislo norma = SkalarniSoucin(rez, rez);

    TNejmensiCtverce v;
    v.X = x.NaVelorin("x");
    v.Reziduum = rez.NaVelorin("r");
    v.CtverecNormyRezidua = norma.NaBunku();
    v.Zprava.Titulek = "Metoda nejmenších čtverců";
    v.Zprava.PridejNadpis("Normální rovnice Aᴴ·A·x = Aᴴ·b");
    TVelorin N = normalni.NaVelorin("AᴴA | Aᴴb");
    N.NastavSoustavu(true);
    v.Zprava.PridejVelorin("(Aᴴ·A | Aᴴ·b)", std::move(N));
    v.Zprava.PridejNadpis("Řešení");
    v.Zprava.PridejVelorin("x", v.X);
    v.Zprava.PridejVelorin("Reziduum r = b − A·x", v.Reziduum);
    // The residual is exact, so a zero norm proves that x solves the original equations and not
    // just the normal ones.
    v.Zprava.PridejOdstavec("‖r‖² = " + norma.Text() + (norma.JeNula() ? ": soustava je řešitelná, x je její řešení." : ""),
                            "$\\|r\\|^2 = " + norma.Latex() + "$");
    return v;
}

} // namespace velorin
