/*
 * Turns a computed solution or a kernel basis into texts: a verdict with the ranks, labelled
 * columns of cells, and the formula that combines them. PopisReseni and PopisJadra each write
 * their own verdict, then share PopisBaze for the parameters and the formula. Unknowns and
 * parameters are numbered from 1 in the texts, while matrix columns are indexed from 0.
 * JeSoustavou and MaticeJadra settle beforehand whether a matrix counts as a system and which of
 * its columns the kernel is taken from.
 */
#include "matrix/PopisReseni.h"

#include <algorithm>

namespace velorin {

namespace {

std::string Cislo(int32_t n) { return std::to_string(n); }

std::string Neznama(int32_t i) { return "x" + DolniIndex(i); }
std::string Parametr(int32_t i) { return "t" + DolniIndex(i); }

// "1 parametr", "2 parametry", "5 parametrů"
std::string PocetParametru(size_t k)
{
    // Czech has one form for 1, another for 2 to 4, and the genitive plural for the rest, 0
    // included.
    const char* tvar = k == 1 ? "parametr" : (k >= 2 && k <= 4 ? "parametry" : "parametrů");
    return std::to_string(k) + " " + tvar;
}

std::vector<std::string> TextySloupce(const TVelorin& M, int32_t sloupec)
{
    std::vector<std::string> t;
    t.reserve(M.Prvky.size());
    for (const TRadekVelorin& radek : M.Prvky)
        t.push_back(radek[size_t(sloupec)].NaText());
    return t;
}

// The parts both descriptions share: the basis columns with their parameters, the free unknowns, and the
// formula (x₀ first when there is one).
void PopisBaze(TPopisReseni& p, const TVelorin& baze, const std::vector<int32_t>& volne, bool partikularni)
{
    // Column j of baze belongs to volne[j], so baze needs at least as many columns as volne has
    // entries. With volne {2, 4} and a particular solution the formula is "x = x₀ + t₁·v₁ + t₂·v₂"
    // and the parameters read "x₂ = t₁, x₄ = t₂".
    std::string vzorec = partikularni ? "x₀" : "";
    std::string parametry;
    for (size_t j = 0; j < volne.size(); ++j) {
        const int32_t t = int32_t(j) + 1;
        p.Sloupce.push_back({"v" + DolniIndex(t), Parametr(t), TextySloupce(baze, int32_t(j))});
        vzorec += (vzorec.empty() ? "" : " + ") + Parametr(t) + "·v" + DolniIndex(t);
        parametry += (parametry.empty() ? "" : ", ") + Neznama(volne[j]) + " = " + Parametr(t);
    }
    // Nothing to add up happens only for a kernel without free unknowns, where the zero vector is
    // the whole answer.
    p.Vzorec = "x = " + (vzorec.empty() ? std::string("0") : vzorec);
    if (!parametry.empty())
        p.Parametry = "Volné neznámé: " + parametry;
    // The names label the rows of the columns, so they are left out when there is no column. Their
    // count comes from the rows of baze, which must be right even when baze has no columns.
    if (partikularni || !volne.empty())
        for (int32_t i = 1; i <= baze.PocetRadku; ++i)
            p.Nezname.push_back(Neznama(i));
}

} // namespace

std::string DolniIndex(int32_t n)
{
    // Strings, not chars, because each subscript digit takes several bytes in UTF-8. n must not be
    // negative: a minus sign would index outside the table.
    static const char* const kCislice[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string t;
    for (char c : std::to_string(n))
        t += kCislice[c - '0'];
    return t;
}

bool JeSoustavou(const TVelorin& M)
{
    return M.PocetSloupcu >= 1 && (M.JeSoustava || M.PocetSloupcu == M.PocetRadku + 1);
}

TVelorin MaticeJadra(const TVelorin& M)
{
    // Only the flag counts here, unlike in JeSoustavou: an unflagged 3×4 matrix keeps all 4
    // columns.
    if (!M.JeSoustava)
        return M;
    TVelorin A = TVelorin::Create(M.PocetRadku, M.PocetSloupcu - 1, std::string());
    for (size_t r = 0; r < A.Prvky.size(); ++r)
        std::copy_n(M.Prvky[r].begin(), A.PocetSloupcu, A.Prvky[r].begin());
    A.Nepresna = M.Nepresna;
    return A;
}

TPopisReseni PopisReseni(const TReseni& reseni)
{
    TPopisReseni p;
    p.Druh = "h(A) = " + Cislo(reseni.HodnostA) + ", h(A|b) = " + Cislo(reseni.HodnostRozsirene) + ": ";
    switch (reseni.Druh) {
    case TDruhReseni::Zadne:
        p.Druh += "soustava nemá řešení, rovnice " + Cislo(reseni.Rozpor);
        // An exact answer names the first equation that contradicts those before it; the first one can
        // only contradict itself (0 = b). An inexact answer's pivots follow the moduli, not the order.
        if (reseni.Nepresna)
            p.Druh += " odporuje ostatním";
        else if (reseni.Rozpor == 1)
            p.Druh += " sama nemá řešení";
        else
            p.Druh += " odporuje předchozím";
        return p;
    case TDruhReseni::Jedine:
        p.Druh += "jediné řešení";
        break;
    case TDruhReseni::Nekonecne:
        p.Druh += "nekonečně mnoho řešení, " + PocetParametru(reseni.Volne.size());
        break;
    }
    PopisBaze(p, reseni.Baze, reseni.Volne, true);
    // x₀ goes in front of the basis columns PopisBaze has already added, matching its place in the
    // formula.
    p.Sloupce.insert(p.Sloupce.begin(), {"x₀", "", TextySloupce(reseni.Partikularni, 0)});
    return p;
}

TPopisReseni PopisJadra(const TVelorin& baze)
{
    std::vector<int32_t> volne;
    for (int32_t j = 0; j < baze.PocetSloupcu; ++j) {
        // The free unknown is recovered as the last non-zero cell of the column, which relies on
        // each basis vector ending at its own free unknown. A column (−2, 1, 0) stops at index 1
        // and gives x₂.
        int32_t posledni = baze.PocetRadku - 1;
        while (posledni > 0 && baze.Prvky[size_t(posledni)][size_t(j)].JeNula())
            --posledni;
        volne.push_back(posledni + 1);
    }
    TPopisReseni p;
    // Rank is the number of unknowns less the dimension of the kernel: 3 rows and 1 column give
    // h(A) = 2.
    p.Druh = "h(A) = " + Cislo(baze.PocetRadku - baze.PocetSloupcu) + ": ";
    p.Druh += volne.empty() ? "jádro obsahuje jen nulový vektor" : "jádro má dimenzi " + Cislo(baze.PocetSloupcu);
    PopisBaze(p, baze, volne, false);
    return p;
}

} // namespace velorin
