// Gaussian elimination to the upper (row echelon) and the lower triangular form.
//
// Both forms run the same step, mirrored: the upper form takes pivot rows from the top and clears the
// rows below, the lower form takes them from the bottom and clears the rows above. The rows are rebuilt
// in place by the row steps, so no row is built anew per step and a row whose arithmetic fails stays as
// it was; rows of reals stay packed between the steps. Given a log, every row operation that took place
// is appended to it as it is done (1-based), so a step that raises is never in it.
#include "matrix/BaleneRadky.h"
#include "matrix/HorniAHodnost.h"
#include "matrix/Nelze.h"
#include "matrix/Postup.h"
#include "matrix/PresneFlint.h"
#include "matrix/RadkovyKrok.h"

namespace velorin {

namespace {

const char* const ZpravaGauss = "Nelze dokončit Gaussovu eliminaci, nastala chyba";

struct Eliminace {
    TVelorin& M;
    // +1: the upper form (rows below the pivot), -1: the lower form (rows above it).
    int smer;
    bool Jednicky;
    bool CelaCisla;
    TPostup* postup;
    TBaleneRadky baleni{M};

    bool Horni() const { return smer > 0; }

    void Zaznamenej(TKrok::TDruh druh, int32_t radek, int32_t zdroj = -1, const TKomplexniZlomek& k = {},
                    int32_t sloupec = -1)
    {
        if (postup)
            postup->push_back({druh, radek + 1, zdroj + 1, k, sloupec + 1});
    }

    // A step that would read outside the matrix fails.
    bool JeNula(int32_t r, int32_t c)
    {
        if (r < 0 || r >= M.PocetRadku || c < 0 || c >= M.PocetSloupcu)
            throw EGaussNelze(ZpravaGauss);
        return baleni.JeNula(r, c);
    }

    // Rows on the working side of the pivot row r, from its neighbour outwards.
    template <class F>
    void ProRadkyZaPivotem(int32_t r, F f)
    {
        for (int32_t k = r + smer; k >= 0 && k < M.PocetRadku; k += smer)
            f(k);
    }

    // Every row on the working side with a non-zero cell in the column is swapped into the pivot row, so
    // the last one met becomes the pivot and those between are rotated. A column with nothing to offer
    // moves the search one column to the right (for a system, possibly into its right-hand side).
    void HledejPivot(int32_t r, int32_t& sloupec)
    {
        while (JeNula(r, sloupec)) {
            bool prohozeno = false;
            ProRadkyZaPivotem(r, [&](int32_t k) {
                if (!baleni.JeNula(k, sloupec)) {
                    baleni.ProhodRadky(k, r);
                    Zaznamenej(TKrok::Prohozeni, r, k);
                    if (Horni())
                        M.ZmenaZnamenka = !M.ZmenaZnamenka;
                    prohozeno = true;
                }
            });
            if (!prohozeno)
                ++sloupec;
        }
    }

    void Eliminuj(int32_t r, int32_t sloupec)
    {
        // The pivot's reciprocal |pivot|^-2, formed at the first row when no division can change the pivot.
        TZlomek prevracena;
        enum { Nezjisteno, Pevna, Pokazde } delitel = Nezjisteno;
        ProRadkyZaPivotem(r, [&](int32_t k) {
            TKomplexniZlomek f;
            if (delitel != Pevna || !baleni.RealnyNasobitel(k, r, sloupec, prevracena, f)) {
                TKomplexniZlomek kopieBunky, kopiePivotu;
                TKomplexniZlomek& bunka = baleni.BunkaProOperaci(k, sloupec, &kopieBunky);
                TKomplexniZlomek& pivot = baleni.BunkaProOperaci(r, sloupec, &kopiePivotu);
                if (delitel == Nezjisteno)
                    delitel = TKomplexniZlomek::PevnaPrevracena(pivot, prevracena) ? Pevna : Pokazde;
                f = (delitel == Pevna ? bunka.Deleno(pivot, prevracena) : bunka.Deleno(pivot)).Opacny();
            }
            baleni.PrictiNasobek(k, r, f);
            // A real residue that should have cancelled: the cell is exactly zero by construction.
            if (!baleni.JeNula(k, sloupec)) {
                if (Horni())
                    M.Nepresna = true;
                baleni.NastavPresnouNulu(k, sloupec);
            }
            Zaznamenej(TKrok::Pricteni, k, r, f, sloupec);
        });
    }

    void UpravPivotniRadek(int32_t r, int32_t sloupec)
    {
        if (!CelaCisla && !Jednicky)
            return;
        if (CelaCisla) {
            TRadekVelorin& radek = baleni.Radek(r);
            int64_t v;
            if (NasobekNaCela(radek, v)) {
                const TKomplexniZlomek nasobek = TKomplexniZlomek::CreateInts(v, 0);
                VynasobRadekNaMiste(radek, nasobek);
                Zaznamenej(TKrok::Nasobeni, r, -1, nasobek);
            }
        }
        if (Jednicky) {
            const TKomplexniZlomek pivot = postup ? baleni.Kopie(r, sloupec) : TKomplexniZlomek{};
            if (!baleni.VydelNaJednicku(r, sloupec))
                M.Nepresna = true;
            Zaznamenej(TKrok::Deleni, r, -1, pivot, sloupec);
        }
    }

    void OdeberNuloveRadky(int32_t r)
    {
        // Downwards in index, so a removal only shifts rows already tested.
        const int32_t odkud = Horni() ? M.PocetRadku - 1 : r - 1;
        const int32_t kam = Horni() ? r + 1 : 0;
        for (int32_t k = odkud; k >= kam; --k)
            if (baleni.JeNulovyRadek(k)) {
                baleni.OdeberRadek(k);
                Zaznamenej(TKrok::Odebrani, k);
            }
    }

    void Krok(int32_t r, int32_t& sloupec)
    {
        HledejPivot(r, sloupec);
        Eliminuj(r, sloupec);
        UpravPivotniRadek(r, sloupec);
        OdeberNuloveRadky(r);
    }
};

// Runs one step; a step the matrix makes fail ends the elimination with the work done so far or with
// EGaussNelze.
template <class F>
bool ProvedKrok(bool Castecne, F krok)
{
    if (ProvedNeboNelze(krok))
        return true;
    if (!Castecne)
        throw EGaussNelze(ZpravaGauss);
    return false;
}

} // namespace

namespace {

// The steps of the upper form from step r on; a step never starts in a column at or past the number of
// rows. Leaves r and sloupec where the next step would start.
void HorniKroky(Eliminace& e, bool Castecne, const Prubeh& prubeh, int32_t& r, int32_t& sloupec)
{
    const TVelorin& M = e.M;
    for (;; ++r) {
        if (prubeh)
            prubeh(r);
        ++sloupec;
        if (r >= M.PocetRadku || sloupec >= M.PocetRadku)
            return;
        if (!ProvedKrok(Castecne, [&] { e.Krok(r, sloupec); }))
            return;
    }
}

TVelorin KopieProHorni(const TVelorin& A, TPostup* postup)
{
    TVelorin M = TVelorin::CreateCopy(A, std::string());
    M.ZmenaZnamenka = false;
    if (postup)
        postup->ZacniPruchod(TPruchod::Horni);
    return M;
}

} // namespace

TVelorin HorniTrojuhelnikova(const TVelorin& A, bool Jednicky, bool CelaCisla, bool Castecne, const Prubeh& prubeh,
                             TPostup* postup, const TNastaveniVypoctu& nastaveni)
{
    const TBehSNastavenim beh(nastaveni);
    if (TVelorin U; postup == nullptr && PresnaHorni(A, Jednicky, CelaCisla, U, prubeh))
        return U;
    TVelorin M = KopieProHorni(A, postup);
    Eliminace e{M, +1, Jednicky, CelaCisla, postup};
    int32_t r = 0, sloupec = -1;
    if (M.PocetRadku > 0)
        HorniKroky(e, Castecne, prubeh, r, sloupec);
    e.baleni.Zapis();
    return M;
}

int32_t HorniTvarAHodnost(const TVelorin& A, const std::function<void(TVelorin& U)>& horni, TPostup* postup)
{
    TVelorin M = KopieProHorni(A, postup);
    Eliminace e{M, +1, false, false, postup};
    int32_t r = 0, sloupec = -1;
    if (M.PocetRadku > 0)
        HorniKroky(e, false, {}, r, sloupec);
    e.baleni.Zapis();
    horni(M);
    if (postup)
        postup->ZacniPruchod(TPruchod::Hodnost);
    // Rows the column limit left unreached may still depend on each other: the same steps over the remaining
    // columns remove every row that becomes zero, so the rows left are the rank.
    for (; r < M.PocetRadku && sloupec < M.PocetSloupcu; ++r, ++sloupec)
        e.Krok(r, sloupec);
    return M.PocetRadku;
}

TVelorin DolniTrojuhelnikova(const TVelorin& A, bool Jednicky, bool CelaCisla, bool Castecne, const Prubeh& prubeh,
                             TPostup* postup, const TNastaveniVypoctu& nastaveni)
{
    const TBehSNastavenim beh(nastaveni);
    if (TVelorin L; postup == nullptr && PresnaDolni(A, Jednicky, CelaCisla, L))
        return L;
    TVelorin M = TVelorin::CreateCopy(A, std::string());
    if (postup)
        postup->ZacniPruchod(TPruchod::Dolni);
    Eliminace e{M, -1, Jednicky, CelaCisla, postup};
    const int32_t radku = M.PocetRadku;
    int32_t sloupec = M.PocetRadku;
    for (int32_t r = radku - 1; r >= 0; --r) {
        // The step count: rows removed above a pivot do not send the gauge back.
        if (prubeh)
            prubeh(radku - 1 - r);
        --sloupec;
        if (sloupec < 0)
            break;
        if (!ProvedKrok(Castecne, [&] { e.Krok(r, sloupec); }))
            break;
    }
    e.baleni.Zapis();
    return M;
}

} // namespace velorin
