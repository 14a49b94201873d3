// The expansion tree in words; see PopisRozvoje.h. Every formula is written by one function that takes the
// notation, once as text and once in LaTeX.
#include "algebra/PopisRozvoje.h"

#include "algebra/PresneVstupy.h"
#include "algebra/Vzorec.h"

namespace velorin {

namespace {

// Every separator is a plus, so a term has to bring its own sign. An empty list gives "0".
std::string Soucet(const std::vector<std::string>& cleny)
{
    std::string t;
    for (const std::string& c : cleny)
        t += (t.empty() ? "" : " + ") + c;
    return t.empty() ? "0" : t;
}

// A minor is named by its position in Determinanty, so each formula that refers to it writes the
// same name. Only an entry without a parent uses the matrix's own name, with "A" standing in for
// an empty one.
std::string Jmeno(const TPostupRozvoje& p, size_t i, const TVzorec& v)
{
    if (p.Determinanty[i].Rodic >= 0)
        return v.Index("M", int32_t(i));
    return v.Jmeno(p.Determinanty[i].M.Nazev.empty() ? "A" : p.Determinanty[i].M.Nazev);
}

std::string Det(const TPostupRozvoje& p, size_t i, const TVzorec& v) { return v.Det(Jmeno(p, i, v)); }

// A 2 x 2 in one line, row by row: "(1, 2; 3, 4)".
std::string Radkove(const TVelorin& M, const TVzorec& v)
{
    if (v.Latex)
        return "\\begin{pmatrix}" + v.Cislo(M.Prvky[0][0]) + " & " + v.Cislo(M.Prvky[0][1]) + " \\\\ "
               + v.Cislo(M.Prvky[1][0]) + " & " + v.Cislo(M.Prvky[1][1]) + "\\end{pmatrix}";
    return "(" + v.Cislo(M.Prvky[0][0]) + ", " + v.Cislo(M.Prvky[0][1]) + "; " + v.Cislo(M.Prvky[1][0]) + ", "
           + v.Cislo(M.Prvky[1][1]) + ")";
}

// Rows and columns are stored from zero and written from one: 0 becomes "1.".
std::string Poradove(int32_t i) { return std::to_string(i + 1) + "."; }

// "M₃ (M₁ bez 2. řádku a 1. sloupce)"
std::string Popisek(const TPostupRozvoje& p, size_t i, const TVzorec& v)
{
    // The removed row and column are not read from the minor itself: they come from the parent's
    // term whose Minor points back to i. An entry with no parent, or one that no term points to,
    // gets its bare name.
    const TDeterminantRozvoje& d = p.Determinanty[i];
    if (d.Rodic >= 0)
        for (const TClenRozvoje& c : p.Determinanty[size_t(d.Rodic)].Cleny)
            if (size_t(c.Minor) == i)
                return Jmeno(p, i, v) + v.Slova(" (") + Jmeno(p, size_t(d.Rodic), v)
                       + v.Slova(" bez " + Poradove(c.Radek) + " řádku a " + Poradove(c.Sloupec) + " sloupce)");
    return Jmeno(p, i, v);
}

std::string Rozvoj(const TPostupRozvoje& p, size_t i, const TVzorec& v)
{
    const TDeterminantRozvoje& d = p.Determinanty[i];
    const std::string det = Det(p, i, v);
    const std::string rada = Poradove(d.Index) + (d.Druh == TDeterminantRozvoje::PodleRadku ? " řádku" : " sloupce");
    std::vector<std::string> radky{det + v.Slova(" rozvojem podle " + rada + ":")};
    // A line of zeros leaves no terms, so the working ends here with the value 0 and the sums
    // below are not built.
    if (d.Cleny.empty()) {
        radky.push_back(det + " = 0" + v.Slova(" (" + rada.substr(0, rada.size() - 1) + " je nulový)"));
        return v.Radky(radky);
    }
    std::vector<std::string> vzorec, dosazeni, hodnoty;
    for (const TClenRozvoje& c : d.Cleny) {
        // The stored position is zero-based. Adding one to both indices keeps the parity of their
        // sum, and so the sign: (1, 0) is passed as (2, 1), odd either way.
        vzorec.push_back(v.Znamenko(c.Radek + 1, c.Sloupec + 1) + v.Krat() + v.Cinitel(c.Prvek) + v.Krat()
                         + Det(p, size_t(c.Minor), v));
        // The sign moves into the coefficient because Soucet joins with pluses only: an element 3
        // at a negative position enters the substituted sum as −3.
        const TKomplexniZlomek koeficient = c.Zaporny ? c.Prvek.Opacny() : c.Prvek;
        dosazeni.push_back(v.Cinitel(koeficient) + v.Krat() + v.Cinitel(p.Determinanty[size_t(c.Minor)].Hodnota));
        hodnoty.push_back(v.Cinitel(c.Hodnota));
    }
    radky.push_back(det + " = " + Soucet(vzorec));
    // With a single term the list of values would only repeat the result, so the substitution and
    // the result share one line.
    if (d.Cleny.size() > 1) {
        radky.push_back("= " + Soucet(dosazeni));
        radky.push_back("= " + Soucet(hodnoty) + " = " + v.Cislo(d.Hodnota));
    } else {
        radky.push_back("= " + Soucet(dosazeni) + " = " + v.Cislo(d.Hodnota));
    }
    return v.Radky(radky);
}

std::string Sarrus(const TPostupRozvoje& p, size_t i, const TVzorec& v)
{
    const TDeterminantRozvoje& d = p.Determinanty[i];
    const auto& a = d.M.Prvky;
    std::string soucinyPrvku, souciny;
    // The first three products step one column right per row, the last three step two, which
    // modulo 3 is one to the left. For k = 4, s = 1 and smer = 2 give columns 1, 0, 2, a product
    // taken with a minus.
    for (int32_t k = 0; k < 6; ++k) {
        const int32_t s = k % 3, smer = k < 3 ? 1 : 2;
        const std::string znamenko = k == 0 ? "" : k < 3 ? " + " : v.Minus();
        soucinyPrvku += znamenko + v.Cinitel(a[0][s]) + v.Krat() + v.Cinitel(a[1][(s + smer) % 3]) + v.Krat()
                        + v.Cinitel(a[2][(s + 2 * smer) % 3]);
        // Soucin has to hold the six products in the order of this loop, otherwise the values
        // would not belong to the factors written above them.
        souciny += znamenko + v.Cinitel(d.Soucin[size_t(k)]);
    }
    const std::string det = Det(p, i, v);
    return v.Radky({det + v.Slova(" Sarrusovým pravidlem:"), det + " = " + soucinyPrvku,
                    "= " + souciny + " = " + v.Cislo(d.Hodnota)});
}

std::string Primo(const TPostupRozvoje& p, size_t i, const TVzorec& v)
{
    const TDeterminantRozvoje& d = p.Determinanty[i];
    const auto& a = d.M.Prvky;
    // Soucin[0] is the product of the main diagonal and Soucin[1] that of the other one, and both
    // are written before their difference.
    return v.Radky({Popisek(p, i, v) + " = " + Radkove(d.M, v) + v.Slova(":"),
                    Det(p, i, v) + " = " + v.Cinitel(a[0][0]) + v.Krat() + v.Cinitel(a[1][1]) + v.Minus()
                        + v.Cinitel(a[0][1]) + v.Krat() + v.Cinitel(a[1][0]) + " = " + v.Cinitel(d.Soucin[0])
                        + v.Minus() + v.Cinitel(d.Soucin[1]) + " = " + v.Cislo(d.Hodnota)});
}

} // namespace

std::string NazevVRozvoji(const TPostupRozvoje& p, size_t i) { return Jmeno(p, i, kText); }

void PopisRozvoje(const TPostupRozvoje& p, TZprava& z)
{
    // The order of the report is the order of Determinanty. Each entry is written twice by the
    // same function, so the text and the LaTeX cannot drift apart in content.
    for (size_t i = 0; i < p.Determinanty.size(); ++i) {
        const TDeterminantRozvoje& d = p.Determinanty[i];
        switch (d.Druh) {
        case TDeterminantRozvoje::Prvek:
            z.PridejOdstavec(Det(p, i, kText) + " = " + kText.Cislo(d.Hodnota),
                             "$" + Det(p, i, kLatex) + " = " + kLatex.Cislo(d.Hodnota) + "$");
            break;
        case TDeterminantRozvoje::Primo:
            z.PridejOdstavec(Primo(p, i, kText), Primo(p, i, kLatex));
            break;
        case TDeterminantRozvoje::Sarrus:
        case TDeterminantRozvoje::PodleRadku:
        case TDeterminantRozvoje::PodleSloupce:
            // The copy carries the name used in the formulas, so a reader can match the displayed
            // matrix to its "M" in the parent's expansion.
            z.PridejVelorin(Popisek(p, i, kText), TVelorin::CreateCopy(d.M, NazevVRozvoji(p, i)),
                            "$" + Popisek(p, i, kLatex) + "$");
            if (d.Druh == TDeterminantRozvoje::Sarrus)
                z.PridejOdstavec(Sarrus(p, i, kText), Sarrus(p, i, kLatex));
            else
                z.PridejOdstavec(Rozvoj(p, i, kText), Rozvoj(p, i, kLatex));
            break;
        }
    }
}

TZprava ZpravaRozvoje(const TVelorin& A, TVolbaRozvoje volba, const TNastaveniVypoctu& volby,
                      const Prubeh& prubeh)
{
    const TNastaveniVypoctu nastaveni = PresneVypocty(volby);
    TPostupRozvoje p;
    // This call fills p, which everything below reads. Entry 0 must exist, because the closing
    // line takes it as the determinant of A.
    const TKomplexniZlomek d = DeterminantRozvojem(A, &p, volba, nastaveni, prubeh);
    TZprava z;
    // The Sarrus title needs both the choice and three rows; with that choice and another size the
    // title speaks of expansion.
    z.Titulek = volba.Zpusob == TZpusobRozvoje::Sarrus && A.PocetRadku == 3 ? "Determinant Sarrusovým pravidlem"
                                                                              : "Determinant rozvojem";
    // Set before the closing line is built, which picks ≈ or = by it.
    z.Nepresna = JeNepresne(d);
    PopisRozvoje(p, z);
    z.Casti.push_back({.Druh = TCastZpravy::Nadpis,
                       .Text = Det(p, 0, kText) + (z.Nepresna ? " ≈ " : " = ") + kText.Cislo(d),
                       .Latex = "$" + Det(p, 0, kLatex) + (z.Nepresna ? " \\approx " : " = ") + kLatex.Cislo(d) + "$"});
    return z;
}

} // namespace velorin
