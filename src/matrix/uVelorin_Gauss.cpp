// Gaussian elimination to the upper (row echelon) and the lower triangular form.
//
// Both forms run the same step, mirrored: the upper form takes pivot rows from the top and clears the
// rows below, the lower form takes them from the bottom and clears the rows above. The rows are rebuilt
// in place by the row steps, so no row is built anew per step and a row whose arithmetic fails stays as
// it was; rows of reals stay packed between the steps. Given a log, every row operation that took place
// is appended to it as it is done (1-based), so a step that raises is never in it.
#include <atomic>
#include <exception>
#include <vector>

#include "matrix/BaleneRadky.h"
#include "matrix/HorniAHodnost.h"
#include "matrix/MalaCelaCisla.h"
#include "matrix/Nelze.h"
#include "matrix/Postup.h"
#include "matrix/PresneFlint.h"
#include "matrix/RadkovyKrok.h"
#include "matrix/Vlakna.h"
#include "numbers/Uklid.h"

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
    const TNastaveniVypoctu& nastaveni;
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

    // Row k := row k + f · row r with f := −(cell (k, c) / pivot), and its cell in the pivot's column made an
    // exact zero where a real residue kept it from being one (true then). The pivot comes from the matrix, or
    // for a row of a spread step from a copy of it as the first row left it: a division changes the pivot
    // only by reducing it, which the first row has done.
    bool EliminujRadek(int32_t k, int32_t r, int32_t sloupec, TDelitel& d, const TKomplexniZlomek* pevnyPivot)
    {
        TKomplexniZlomek f;
        if (d.druh != TDelitel::Pevna || !baleni.RealnyNasobitel(k, r, sloupec, d.prevracena, f)) {
            TKomplexniZlomek kopieBunky, kopiePivotu;
            TKomplexniZlomek& bunka = baleni.BunkaProOperaci(k, sloupec, &kopieBunky);
            TKomplexniZlomek& pivot = pevnyPivot ? (kopiePivotu = *pevnyPivot) : baleni.BunkaProOperaci(r, sloupec, &kopiePivotu);
            f = Nasobitel(bunka, pivot, d);
        }
        baleni.PrictiNasobek(k, r, f);
        Zaznamenej(TKrok::Pricteni, k, r, f, sloupec);
        // A real residue that should have cancelled: the cell is exactly zero by construction.
        if (baleni.JeNula(k, sloupec))
            return false;
        baleni.NastavPresnouNulu(k, sloupec);
        return true;
    }

    // Rows on the working side of pivot row r.
    int32_t RadkuZaPivotem(int32_t r) const { return Horni() ? M.PocetRadku - 1 - r : r; }

    // Which rows of the last spread step became zero (1) or not (0), told by the threads that rebuilt them;
    // empty after a step on one thread. Only rows of the step change before the zero rows are removed.
    std::vector<int8_t> nulove{};

    bool JeNulovyRadek(int32_t k) const
    {
        return nulove.empty() ? baleni.JeNulovyRadek(k) : nulove[static_cast<size_t>(k)] != 0;
    }

    // Whether the matrix holds no big value; known once asked.
    enum { Nezjisteno, Bez, SNimi } velke = Nezjisteno;

    // A step may be spread over threads when nothing its rows do can raise or touch shared state: no log, no
    // big value in the matrix and none allowed to arise (so the store of them is never touched), and every
    // value small enough that no sum, product or quotient of the step leaves the 80-bit range.
    bool LzeRozlozit(int32_t r, int32_t sloupec)
    {
        const int32_t radku = RadkuZaPivotem(r);
        if (postup || nastaveni.PresneBezOmezeni || radku < 2 || !StojiZaSoubeh(int64_t{radku} * M.PocetSloupcu)
            || velke == SNimi)
            return false;
        if (velke == Nezjisteno) {
            // The cells of a packed row may be stale, but only ever with values it had: the answer errs
            // only towards one thread.
            velke = MaVelkeHodnoty(M) ? SNimi : Bez;
            if (velke == SNimi)
                return false;
        }
        if (!baleni.MalyPivot(r, sloupec) || !baleni.MalyRadek(r))
            return false;
        // Packed rows answer at once, here, without waking the threads; rows of cells are read on all of them.
        bool zabalene = true;
        for (int32_t i = 0; i < radku && zabalene; ++i) {
            const int32_t k = r + smer * (i + 1);
            zabalene = baleni.Zabaleny(k);
            if (zabalene && !baleni.MalyRadek(k))
                return false;
        }
        if (zabalene)
            return true;
        std::atomic<bool> male{true};
        ProKazdy(radku, [&](int32_t i) {
            if (male.load(std::memory_order_relaxed) && !baleni.MalyRadek(r + smer * (i + 1)))
                male.store(false, std::memory_order_relaxed);
        });
        return male.load();
    }

    void Vynucena()
    {
        if (Horni())
            M.Nepresna = true;
    }

    void Eliminuj(int32_t r, int32_t sloupec)
    {
        TDelitel d;
        nulove.clear();
        if (!LzeRozlozit(r, sloupec)) {
            ProRadkyZaPivotem(r, [&](int32_t k) {
                if (EliminujRadek(k, r, sloupec, d, nullptr))
                    Vynucena();
            });
            return;
        }
        // The first row settles the divisor and the pivot; the others then only read the pivot row.
        if (EliminujRadek(r + smer, r, sloupec, d, nullptr))
            Vynucena();
        nulove.assign(static_cast<size_t>(M.PocetRadku), 0);
        nulove[static_cast<size_t>(r + smer)] = baleni.JeNulovyRadek(r + smer);
        baleni.PripravZdroj(r);
        const TKomplexniZlomek pivot = baleni.Kopie(r, sloupec);
        std::atomic<bool> vynucena{false};
        // Nothing raises on such a step; should memory run out, the first failure is passed on.
        std::exception_ptr chyba;
        std::atomic<bool> selhal{false};
        ProKazdy(RadkuZaPivotem(r) - 1, [&](int32_t i) {
            TDelitel mujDelitel = d;
            const int32_t k = r + smer * (i + 2);
            try {
                if (EliminujRadek(k, r, sloupec, mujDelitel, &pivot))
                    vynucena.store(true, std::memory_order_relaxed);
                nulove[static_cast<size_t>(k)] = baleni.JeNulovyRadek(k);
            } catch (...) {
                if (!selhal.exchange(true))
                    chyba = std::current_exception();
            }
        });
        if (vynucena.load())
            Vynucena();
        if (chyba)
            std::rethrow_exception(chyba);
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
            if (JeNulovyRadek(k)) {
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

// With values kept exact, the big values an elimination made and no longer holds are freed after each of
// its steps (between them every value it made is held in its matrix or its log), so that a long run holds
// what its matrix and log hold, not every value met on the way.
class TSberKroku {
public:
    explicit TSberKroku(const Eliminace& e) : e(e), aktivni(e.nastaveni.PresneBezOmezeni && ZacniSber()) {}
    ~TSberKroku()
    {
        if (aktivni)
            KonecSberu();
    }
    TSberKroku(const TSberKroku&) = delete;
    TSberKroku& operator=(const TSberKroku&) = delete;

    // The progress between steps: the events it passes belong to the rest of the program.
    void Hlas(const Prubeh& prubeh, int32_t krok) const
    {
        if (!prubeh)
            return;
        const TMimoSber mimo;
        prubeh(krok);
    }

    void PoKroku()
    {
        if (!aktivni)
            return;
        if (e.postup)
            e.postup->DrzHodnoty(jinychOd);
        for (const TRadekVelorin& radek : e.M.Prvky)
            DrzeneBunky(radek.data(), radek.size(), false);
        UvolniSebrane();
    }

private:
    const Eliminace& e;
    const bool aktivni;
    size_t jinychOd = 0;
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
    TSberKroku sber(e);
    for (;; ++r) {
        sber.Hlas(prubeh, r);
        ++sloupec;
        if (r >= M.PocetRadku || sloupec >= M.PocetRadku)
            return;
        if (!ProvedKrok(Castecne, [&] { e.Krok(r, sloupec); }))
            return;
        sber.PoKroku();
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

// Without a log, values kept exact or scaling to whole numbers, the first steps of a small whole matrix come
// from its fraction-free elimination where that is the same; r and sloupec are left where the steps on the
// cells go on, and the progress of the steps done is said as they would say it.
void ZacatekBezZlomku(const TVelorin& A, Eliminace& e, bool CelaCisla, const Prubeh& prubeh, int32_t& r,
                      int32_t& sloupec)
{
    if (e.postup || e.nastaveni.PresneBezOmezeni || CelaCisla)
        return;
    r = HorniZacatek(A, e.Jednicky, e.M);
    sloupec = r - 1;
    for (int32_t k = 0; k < r && prubeh; ++k)
        prubeh(k);
}

} // namespace

TVelorin HorniTrojuhelnikova(const TVelorin& A, bool Jednicky, bool CelaCisla, bool Castecne, const Prubeh& prubeh,
                             TPostup* postup, const TNastaveniVypoctu& nastaveni)
{
    const TBehSNastavenim beh(nastaveni);
    if (TVelorin U; postup ? PresnaHorniSPostupem(A, Jednicky, CelaCisla, nastaveni, U, *postup, prubeh)
                           : PresnaHorni(A, Jednicky, CelaCisla, nastaveni, U, prubeh))
        return U;
    TVelorin M = KopieProHorni(A, postup);
    Eliminace e{M, +1, Jednicky, CelaCisla, postup, nastaveni};
    int32_t r = 0, sloupec = -1;
    ZacatekBezZlomku(A, e, CelaCisla, prubeh, r, sloupec);
    if (M.PocetRadku > 0)
        HorniKroky(e, Castecne, prubeh, r, sloupec);
    e.baleni.Zapis();
    return M;
}

int32_t HorniTvarAHodnost(const TVelorin& A, const std::function<void(TVelorin& U)>& horni, TPostup* postup,
                          const TNastaveniVypoctu& nastaveni)
{
    TVelorin M = KopieProHorni(A, postup);
    Eliminace e{M, +1, false, false, postup, nastaveni};
    int32_t r = 0, sloupec = -1;
    ZacatekBezZlomku(A, e, false, {}, r, sloupec);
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

namespace {

// The lower form of M, a copy of the source.
TVelorin DolniKroky(TVelorin M, bool Jednicky, bool CelaCisla, bool Castecne, const Prubeh& prubeh, TPostup* postup,
                    const TNastaveniVypoctu& nastaveni)
{
    if (postup)
        postup->ZacniPruchod(TPruchod::Dolni);
    Eliminace e{M, -1, Jednicky, CelaCisla, postup, nastaveni};
    const int32_t radku = M.PocetRadku;
    int32_t sloupec = M.PocetRadku;
    TSberKroku sber(e);
    for (int32_t r = radku - 1; r >= 0; --r) {
        // The step count: rows removed above a pivot do not send the gauge back.
        sber.Hlas(prubeh, radku - 1 - r);
        --sloupec;
        if (sloupec < 0)
            break;
        if (!ProvedKrok(Castecne, [&] { e.Krok(r, sloupec); }))
            break;
        sber.PoKroku();
    }
    e.baleni.Zapis();
    return M;
}

} // namespace

TVelorin DolniTrojuhelnikova(const TVelorin& A, bool Jednicky, bool CelaCisla, bool Castecne, const Prubeh& prubeh,
                             TPostup* postup, const TNastaveniVypoctu& nastaveni)
{
    const TBehSNastavenim beh(nastaveni);
    if (TVelorin L; postup ? PresnaDolniSPostupem(A, Jednicky, CelaCisla, nastaveni, L, *postup, prubeh)
                           : PresnaDolni(A, Jednicky, CelaCisla, nastaveni, L))
        return L;
    return DolniKroky(TVelorin::CreateCopy(A, std::string()), Jednicky, CelaCisla, Castecne, prubeh, postup, nastaveni);
}

TVelorin DolniTrojuhelnikova(TVelorin&& A, bool Jednicky, bool CelaCisla, bool Castecne, const Prubeh& prubeh,
                             TPostup* postup, const TNastaveniVypoctu& nastaveni)
{
    const TBehSNastavenim beh(nastaveni);
    if (TVelorin L; postup ? PresnaDolniSPostupem(A, Jednicky, CelaCisla, nastaveni, L, *postup, prubeh)
                           : PresnaDolni(A, Jednicky, CelaCisla, nastaveni, L))
        return L;
    return DolniKroky(TVelorin::CreateCopy(std::move(A), std::string()), Jednicky, CelaCisla, Castecne, prubeh, postup,
                      nastaveni);
}

TVelorin JednotkovyTvar(const TVelorin& A, const Prubeh& prubeh, TPostup* postup, const TNastaveniVypoctu& nastaveni,
                        const PrubehCasti& casti)
{
    // Values kept exact: in one step where that gives the same cells, without the large fractions of the upper
    // form on the way (a log needs the passes' steps; whole-number scaling is theirs).
    if (postup == nullptr && !nastaveni.GaussCela) {
        const TBehSNastavenim beh(nastaveni);
        if (TVelorin R; PresnyJednotkovyTvar(A, nastaveni, R, prubeh))
            return R;
    }
    if (casti)
        casti(1, 2);
    TVelorin R = HorniTrojuhelnikova(A, true, nastaveni.GaussCela, false, prubeh, postup, nastaveni);
    if (casti)
        casti(2, 2);
    return DolniTrojuhelnikova(std::move(R), false, false, false, prubeh, postup, nastaveni);
}

} // namespace velorin
