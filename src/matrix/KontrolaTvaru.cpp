/*
 * Judges the form of a matrix from where its rows begin, compares it with a freshly computed
 * reduced form of the original, and puts the verdict into words. ZkontrolujTvar fills a
 * TKontrolaTvaru and PopisKontroly only reads it. The form is decided before the reduction runs,
 * so a reduction that raises costs only the comparison.
 */
#include "matrix/KontrolaTvaru.h"

#include <exception>
#include <vector>

#include "matrix/Nelze.h"
#include "matrix/Reseni.h"

namespace velorin {

namespace {

bool JeRealna(const TKomplexniZlomek& c)
{
    return c.Re.Typ == TypZlomku::Realny || c.Im.Typ == TypZlomku::Realny;
}

bool MaRealne(const TVelorin& M)
{
    for (const TRadekVelorin& radek : M.Prvky)
        for (const TKomplexniZlomek& c : radek)
            if (JeRealna(c))
                return true;
    return false;
}

// Equal when their difference is zero, as the elimination decides zero.
bool Rovne(const TKomplexniZlomek& a, const TKomplexniZlomek& b)
{
    // A real difference that overflows is no equality; a number too large for memory says nothing of it.
    bool rovne = false;
    ProvedNeboNelze([&] {
        TKomplexniZlomek x = a;
        TKomplexniZlomek y = b;
        rovne = x.Minus(y).JeNula();
    });
    return rovne;
}

bool Rovne(const TVelorin& A, const TVelorin& B)
{
    // Different sizes count as unequal, and the check keeps the indexing of B below within its
    // rows.
    if (A.PocetRadku != B.PocetRadku || A.PocetSloupcu != B.PocetSloupcu)
        return false;
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t c = 0; c < A.PocetSloupcu; ++c)
            if (!Rovne(A.Prvky[r][c], B.Prvky[r][c]))
                return false;
    return true;
}

// The first non-zero column of every row, PocetSloupcu for a zero row.
std::vector<int32_t> Zacatky(const TVelorin& M)
{
    std::vector<int32_t> z;
    for (const TRadekVelorin& radek : M.Prvky) {
        int32_t c = 0;
        while (c < M.PocetSloupcu && radek[c].JeNula())
            ++c;
        z.push_back(c);
    }
    return z;
}

} // namespace

TKontrolaTvaru ZkontrolujTvar(const TVelorin& M, const TVelorin& puvodni, const TNastaveniVypoctu& nastaveni,
                              const std::function<TVelorin(const TVelorin&)>& redukuj)
{
    TKontrolaTvaru k;
    const std::vector<int32_t> z = Zacatky(M);
    k.Horni = true;
    // With 4 columns, beginnings 0, 2, 4, 4 pass, since the zero rows (4) come last; 0, 4, 1 fail,
    // because 1 is neither past 4 nor a zero row.
    for (size_t r = 1; r < z.size(); ++r)
        k.Horni = k.Horni && (z[r] > z[r - 1] || z[r] == M.PocetSloupcu);
    k.Jednotkovy = k.Horni;
    for (int32_t r = 0; r < M.PocetRadku && k.Jednotkovy; ++r) {
        const int32_t c = z[r];
        // In the upper form a zero row has only zero rows after it, so the rest needs no look. A
        // matrix of zeros alone thus passes as both forms.
        if (c == M.PocetSloupcu)
            break;
        k.Jednotkovy = M.Prvky[r][c].JeJedna();
        for (int32_t i = 0; i < M.PocetRadku && k.Jednotkovy; ++i)
            k.Jednotkovy = i == r || M.Prvky[i][c].JeNula();
    }
    // Set before the reduction, so that it holds even when that raises.
    k.Nepresna = MaRealne(M);
    try {
        const TVelorin redukce = redukuj ? redukuj(puvodni) : RedukovanyTvar(puvodni, nastaveni);
        k.JakoRedukce = Rovne(M, redukce);
        k.Nepresna = k.Nepresna || redukce.Nepresna;
    } catch (const std::exception& e) {
        // The form of the matrix itself is still worth saying.
        k.ChybaRedukce = e.what();
    }
    return k;
}

std::string PopisKontroly(const TKontrolaTvaru& k)
{
    // Jednotkovy is set only where Horni is, so the stronger form has to be asked first.
    std::string s = k.Jednotkovy ? "Velorin je v jednotkovém (redukovaném schodovitém) tvaru."
                    : k.Horni    ? "Velorin je v horním trojúhelníkovém (schodovitém) tvaru, ale ještě ne v jednotkovém."
                                 : "Velorin není v horním trojúhelníkovém (schodovitém) tvaru.";
    // Without a reduced form JakoRedukce is just its default false, so nothing is said of
    // equality.
    if (!k.ChybaRedukce.empty())
        return s + " Redukovaný tvar původní velorin spočítat nelze (" + k.ChybaRedukce + ").";
    s += k.JakoRedukce ? " Je shodná s redukovaným tvarem původní velorin." : " Od redukovaného tvaru původní velorin se liší.";
    if (k.Nepresna)
        s += " Počítalo se i se zaokrouhlenými reálnými čísly, shoda proto nemusí být přesná.";
    return s;
}

} // namespace velorin
