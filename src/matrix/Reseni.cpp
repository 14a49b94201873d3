// The reduced row echelon form, and the solution set and null space read off it.
#include "matrix/Reseni.h"

#include "matrix/BaleneRadky.h"
#include "matrix/Postup.h"
#include "matrix/PresneFlint.h"

#include <cmath>
#include <numeric>
#include <string>
#include <utility>

namespace velorin {

namespace {

bool JeRealna(const TKomplexniZlomek& c)
{
    return c.Re.Typ == TypZlomku::Realny || c.Im.Typ == TypZlomku::Realny;
}

struct TRedukce {
    TVelorin M;                     // the reduced form; row i < Pivotni.size() holds the pivot of column Pivotni[i]
    std::vector<int32_t> Pivotni;   // increasing
    std::vector<int32_t> Puvod;     // the source row (0-based) of every row, kept through the swaps
    bool Nepresna = false;
    TPostup* Postup = nullptr;      // every row operation, 1-based, as it is done

    void Zaznamenej(const TKrok& k)
    {
        if (Postup)
            Postup->push_back(k);
    }
};

// The row at or below r whose cell in column j becomes the pivot (see the header), -1 when all are zero.
int32_t VyberPivot(const TRedukce& R, TBaleneRadky& B, int32_t r, int32_t j)
{
    int32_t presny = -1;
    int32_t realny = -1;
    long double nejvetsi = 0;
    for (int32_t k = r; k < R.M.PocetRadku; ++k) {
        if (B.JeNula(k, j))
            continue;
        TKomplexniZlomek kopie;
        const TKomplexniZlomek& c = B.BunkaProOperaci(k, j, &kopie);
        if (!JeRealna(c)) {
            if (presny < 0 || R.Puvod[k] < R.Puvod[presny])
                presny = k;
        } else {
            const long double modul = std::hypot(c.Re.Hodnota, c.Im.Hodnota);
            if (realny < 0 || modul > nejvetsi) {
                realny = k;
                nejvetsi = modul;
            }
        }
    }
    return presny >= 0 ? presny : realny;
}

// Clears column j of row k with the pivot row r (whose cell there is 1); a real residue is forced to 0.
void Vynuluj(TRedukce& R, TBaleneRadky& B, int32_t k, int32_t r, int32_t j)
{
    if (B.JeNula(k, j))
        return;
    TKomplexniZlomek kopie;
    const TKomplexniZlomek f = B.BunkaProOperaci(k, j, &kopie).Opacny();
    B.PrictiNasobek(k, r, f);
    if (!B.JeNula(k, j)) {
        R.Nepresna = true;
        B.NastavPresnouNulu(k, j);
    }
    R.Zaznamenej({TKrok::Pricteni, k + 1, r + 1, f, j + 1});
}

// Makes the pivot (r, j) exactly 1 and clears column j in the rows below it.
void Eliminuj(TRedukce& R, TBaleneRadky& B, int32_t r, int32_t j)
{
    if (!B.Radek(r)[j].JeJedna()) {
        const TKomplexniZlomek pivot = B.Kopie(r, j);
        if (!B.VydelNaJednicku(r, j))
            R.Nepresna = true;
        R.Zaznamenej({TKrok::Deleni, r + 1, 0, pivot, j + 1});
    }
    for (int32_t k = r + 1; k < R.M.PocetRadku; ++k)
        Vynuluj(R, B, k, r, j);
}

// Reduces the first `sloupcu` columns of A; the columns after them are carried along.
TRedukce Redukuj(const TVelorin& A, int32_t sloupcu, const Prubeh& prubeh, TPostup* postup,
                 const TNastaveniVypoctu& nastaveni)
{
    TRedukce R{{}, {}, std::vector<int32_t>(A.PocetRadku), A.Nepresna, postup};
    std::iota(R.Puvod.begin(), R.Puvod.end(), 0);
    // Exact rationals with values kept exact: FLINT's reduced form, the same wherever it applies. Rows past
    // the pivots are then zero, so their sources are never asked for.
    if (postup == nullptr && PresnaRedukce(A, sloupcu, nastaveni, R.M, R.Pivotni, prubeh))
        return R;
    R.M = TVelorin::CreateCopy(A, std::string());
    if (postup)
        postup->ZacniPruchod(TPruchod::Redukce);
    TBaleneRadky B{R.M};
    for (int32_t j = 0; j < sloupcu && static_cast<int32_t>(R.Pivotni.size()) < R.M.PocetRadku; ++j) {
        if (prubeh)
            prubeh(j);
        const int32_t r = static_cast<int32_t>(R.Pivotni.size());
        const int32_t p = VyberPivot(R, B, r, j);
        if (p < 0)
            continue;
        if (p != r) {
            B.ProhodRadky(p, r);
            std::swap(R.Puvod[p], R.Puvod[r]);
            R.Zaznamenej({TKrok::Prohozeni, r + 1, p + 1});
        }
        Eliminuj(R, B, r, j);
        R.Pivotni.push_back(j);
    }
    // Above the pivots last pivot first, as the identity form does: a pivot row then has zeros in every later
    // pivot column, so the steps touch little more than the free columns and the right-hand side.
    for (int32_t i = static_cast<int32_t>(R.Pivotni.size()); i-- > 0;)
        for (int32_t k = 0; k < i; ++k)
            Vynuluj(R, B, k, i, R.Pivotni[i]);
    B.Zapis();
    // Real arithmetic never turns exact again, so a real met on the way is still in the form.
    for (const TRadekVelorin& radek : R.M.Prvky)
        for (const TKomplexniZlomek& c : radek)
            R.Nepresna = R.Nepresna || JeRealna(c);
    return R;
}

std::vector<int32_t> Volne(const std::vector<int32_t>& pivotni, int32_t sloupcu)
{
    std::vector<int32_t> volne;
    size_t i = 0;
    for (int32_t j = 0; j < sloupcu; ++j) {
        if (i < pivotni.size() && pivotni[i] == j)
            ++i;
        else
            volne.push_back(j + 1);
    }
    return volne;
}

// A zero left by real arithmetic is written as the exact zero (a real -0 would read "-0").
void Zapis(TKomplexniZlomek& cil, const TKomplexniZlomek& hodnota)
{
    if (!hodnota.JeNula())
        cil = hodnota;
}

TVelorin Baze(const TRedukce& R, int32_t sloupcu, const std::vector<int32_t>& volne)
{
    TVelorin B = TVelorin::Create(sloupcu, static_cast<int32_t>(volne.size()), std::string());
    for (size_t t = 0; t < volne.size(); ++t) {
        const int32_t f = volne[t] - 1;
        B.Prvky[f][t] = TKomplexniZlomek::CreateInt(1);
        for (size_t i = 0; i < R.Pivotni.size(); ++i)
            Zapis(B.Prvky[R.Pivotni[i]][t], R.M.Prvky[i][f].Opacny());
    }
    B.Nepresna = R.Nepresna;
    return B;
}

} // namespace

TReseni ResitSoustavu(const TVelorin& soustava, const Prubeh& prubeh, TPostup* postup,
                      const TNastaveniVypoctu& nastaveni)
{
    const TBehSNastavenim beh(nastaveni);
    if (soustava.PocetSloupcu < 1)
        throw ENeniSoustava("Soustava musí mít sloupec pravých stran");
    const int32_t n = soustava.PocetSloupcu - 1;
    const TRedukce R = Redukuj(soustava, n, prubeh, postup, nastaveni);

    TReseni v;
    v.Nepresna = R.Nepresna;
    v.HodnostA = static_cast<int32_t>(R.Pivotni.size());
    v.HodnostRozsirene = v.HodnostA;
    // Each row past the pivots is its source equation minus a combination of the pivot equations before
    // it; a right-hand side left there is a contradiction, and the earliest such equation is named.
    for (int32_t k = v.HodnostA; k < R.M.PocetRadku; ++k) {
        if (R.M.Prvky[k][n].JeNula())
            continue;
        v.HodnostRozsirene = v.HodnostA + 1;
        if (v.Rozpor == 0 || R.Puvod[k] + 1 < v.Rozpor)
            v.Rozpor = R.Puvod[k] + 1;
    }
    v.Volne = Volne(R.Pivotni, n);
    v.Baze = Baze(R, n, v.Volne);
    if (v.Rozpor != 0) {
        v.Druh = TDruhReseni::Zadne;
        v.Partikularni = TVelorin::Create(0, 0, std::string());
        return v;
    }
    v.Druh = v.Volne.empty() ? TDruhReseni::Jedine : TDruhReseni::Nekonecne;
    v.Partikularni = TVelorin::Create(n, 1, std::string());
    for (size_t i = 0; i < R.Pivotni.size(); ++i)
        Zapis(v.Partikularni.Prvky[R.Pivotni[i]][0], R.M.Prvky[i][n]);
    v.Partikularni.Nepresna = v.Nepresna;
    return v;
}

TVelorin Jadro(const TVelorin& A, const Prubeh& prubeh, TPostup* postup, const TNastaveniVypoctu& nastaveni)
{
    const TBehSNastavenim beh(nastaveni);
    const TRedukce R = Redukuj(A, A.PocetSloupcu, prubeh, postup, nastaveni);
    return Baze(R, A.PocetSloupcu, Volne(R.Pivotni, A.PocetSloupcu));
}

TVelorin RedukovanyTvar(const TVelorin& A, const TNastaveniVypoctu& nastaveni)
{
    const TBehSNastavenim beh(nastaveni);
    TRedukce R = Redukuj(A, A.PocetSloupcu, {}, nullptr, nastaveni);
    R.M.Nepresna = R.Nepresna;
    return std::move(R.M);
}

} // namespace velorin
