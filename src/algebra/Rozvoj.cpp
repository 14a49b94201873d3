// The expansion tree of a determinant; see Rozvoj.h.
#include "algebra/Rozvoj.h"

#include <utility>

#include "algebra/PresneVstupy.h"

namespace velorin {

namespace {

TKomplexniZlomek Soucin(TKomplexniZlomek a, TKomplexniZlomek b) { return a.Krat(b); }

// The line with most zeros: rows before columns, the first of equal ones.
std::pair<TDeterminantRozvoje::TDruh, int32_t> NejviceNul(const TVelorin& M)
{
    // Row k and column k are weighed in the same pass and only a strictly larger count replaces
    // the choice. A tie therefore goes to the smaller index, and to the row when the indices are
    // equal: with two zeros each in column 0 and row 1, column 0 is taken.
    const int32_t n = M.PocetRadku;
    std::pair<TDeterminantRozvoje::TDruh, int32_t> nej{TDeterminantRozvoje::PodleRadku, 0};
    // Below any possible count, so row 0 is chosen even when the matrix has no zero.
    int32_t nejvic = -1;
    for (int32_t k = 0; k < n; ++k) {
        int32_t radek = 0, sloupec = 0;
        for (int32_t j = 0; j < n; ++j) {
            radek += M.Prvky[k][j].JeNula();
            sloupec += M.Prvky[j][k].JeNula();
        }
        if (radek > nejvic)
            nej = {TDeterminantRozvoje::PodleRadku, k}, nejvic = radek;
        if (sloupec > nejvic)
            nej = {TDeterminantRozvoje::PodleSloupce, k}, nejvic = sloupec;
    }
    return nej;
}

// Computes a determinant by two overloads that call each other: the public one settles small
// matrices directly or picks a line, the private one expands along that line and sends each minor
// back to the public one. With a null postup_ the same arithmetic runs and no tree is stored.
class TRozvijeni {
public:
    TRozvijeni(TPostupRozvoje* postup, const Prubeh& prubeh, bool sarrus)
        : postup_(postup), prubeh_(prubeh), sarrus_(sarrus) {}

    // det M, with its node (and its minors') appended after `rodic`; `vynucena` is the line the top takes.
    TKomplexniZlomek Rozvin(TVelorin M, int32_t rodic, std::optional<std::pair<TDeterminantRozvoje::TDruh, int32_t>> vynucena)
    {
        if (prubeh_)
            prubeh_(clen_);
        TDeterminantRozvoje d;
        d.Rodic = rodic;
        const int32_t n = M.PocetRadku;
        const auto& a = M.Prvky;
        // The determinant of an empty matrix is 1, the empty product.
        if (n == 0) {
            d.Hodnota = TKomplexniZlomek::CreateInt(1);
        } else if (n == 1) {
            d.Hodnota = a[0][0];
        } else if (n == 2) {
            d.Druh = TDeterminantRozvoje::Primo;
            d.Soucin = {Soucin(a[0][0], a[1][1]), Soucin(a[0][1], a[1][0])};
            d.Hodnota = TKomplexniZlomek::CreateCopy(d.Soucin[0]).Minus(TKomplexniZlomek::CreateCopy(d.Soucin[1]));
        } else if (n == 3 && sarrus_ && !vynucena) {
            d.Druh = TDeterminantRozvoje::Sarrus;
            d.Hodnota = TKomplexniZlomek::CreateInt(0);
            // A step of 2 modulo 3 is a step of one to the left. So k = 1 adds a01·a12·a20, while
            // k = 3 starts at column 0 and subtracts a00·a12·a21.
            for (int32_t k = 0; k < 6; ++k) {
                // The diagonals run right from (0, k), the others left from (0, k - 3).
                const int32_t s = k % 3, smer = k < 3 ? 1 : 2;
                TKomplexniZlomek p = Soucin(Soucin(a[0][s], a[1][(s + smer) % 3]), a[2][(s + 2 * smer) % 3]);
                d.Hodnota = k < 3 ? d.Hodnota.Plus(TKomplexniZlomek::CreateCopy(p))
                                  : d.Hodnota.Minus(TKomplexniZlomek::CreateCopy(p));
                d.Soucin.push_back(std::move(p));
            }
        } else {
            // A forced line serves this one expansion only; the minors are passed none and choose
            // by their zeros.
            std::tie(d.Druh, d.Index) = vynucena ? *vynucena : NejviceNul(M);
            return Rozvin(std::move(M), std::move(d));
        }
        // A directly computed determinant has no minors, so appending it after its value is known
        // still keeps parents before children. M is moved only now, since `a` refers into it until
        // here.
        if (postup_) {
            d.M = std::move(M);
            postup_->Determinanty.push_back(std::move(d));
            return postup_->Determinanty.back().Hodnota;
        }
        return d.Hodnota;
    }

private:
    TKomplexniZlomek Rozvin(TVelorin M, TDeterminantRozvoje d)
    {
        const bool podleRadku = d.Druh == TDeterminantRozvoje::PodleRadku;
        const int32_t n = M.PocetRadku;
        size_t misto = 0;
        // Reserves the node's place before any minor is appended, so that the parent precedes
        // them. The place is kept as an index because the vector may reallocate while the minors
        // are added; d stays local until it is complete.
        if (postup_) {
            misto = postup_->Determinanty.size();
            postup_->Determinanty.push_back({});
        }
        d.Hodnota = TKomplexniZlomek::CreateInt(0);
        // For the rows (2, 0, 0), (1, 3, 4), (5, 6, 7) row 0 is chosen and only one term remains:
        // 2·(21 − 24) = −6. The tree then has the source at place 0 and one minor at place 1 with
        // Rodic 0.
        for (int32_t k = 0; k < n; ++k) {
            TClenRozvoje c;
            c.Radek = podleRadku ? d.Index : k;
            c.Sloupec = podleRadku ? k : d.Index;
            c.Prvek = M.Prvky[c.Radek][c.Sloupec];
            // A zero entry gets neither a term nor a minor, which is the gain from the line with
            // most zeros. A line of zeros alone leaves the value 0.
            if (c.Prvek.JeNula())
                continue;
            c.Zaporny = (c.Radek + c.Sloupec) % 2 != 0;
            // The recursive call appends the minor's node first, at the place equal to the present
            // size, so this must be read before the call.
            c.Minor = postup_ ? static_cast<int32_t>(postup_->Determinanty.size()) : 0;
            // Set only at the top level, so that every deeper determinant reports the source's
            // term it belongs to.
            if (hloubka_ == 0)
                clen_ = k;
            ++hloubka_;
            const TKomplexniZlomek minor = Rozvin(Minor(M, c.Radek, c.Sloupec), static_cast<int32_t>(misto), {});
            --hloubka_;
            c.Hodnota = Soucin(c.Prvek, minor);
            if (c.Zaporny)
                c.Hodnota = c.Hodnota.Opacny();
            d.Hodnota = d.Hodnota.Plus(TKomplexniZlomek::CreateCopy(c.Hodnota));
            if (postup_)
                d.Cleny.push_back(std::move(c));
        }
        if (postup_) {
            d.M = std::move(M);
            // d is moved into its reserved place, so the result is read from the stored node.
            postup_->Determinanty[misto] = std::move(d);
            return postup_->Determinanty[misto].Hodnota;
        }
        return d.Hodnota;
    }

    TPostupRozvoje* postup_;
    // Held by reference: the callback must outlive this object.
    const Prubeh& prubeh_;
    bool sarrus_;
    int hloubka_ = 0;  // of the expansion running: 0 for the source's own
    int clen_ = 0;     // the source's term being expanded: the progress, as the gauge counts a matrix's rows
};

} // namespace

TVelorin Minor(const TVelorin& A, int32_t r, int32_t s)
{
    TVelorin M = TVelorin::CreateCopy(A, std::string());
    M.OdeberRadek(r);
    M.OdeberSloupec(s);
    M.NastavSoustavu(false);
    return M;
}

TKomplexniZlomek DeterminantRozvojem(const TVelorin& A, TPostupRozvoje* postup, TVolbaRozvoje volba,
                                     const TNastaveniVypoctu& volby, const Prubeh& prubeh)
{
    // Whatever the caller's settings say, values stay exact at any size here.
    const TNastaveniVypoctu nastaveni = PresneVypocty(volby);
    if (A.PocetRadku != A.PocetSloupcu)
        throw ENelze(ZpravaRozvojJenCtvercova);
    // Refused before the cells are scanned and before anything is copied or expanded.
    if (A.PocetRadku > kNejvetsiRozvoj)
        throw ENelze(ZpravaRozvojVelky);
    OverPresnouVelorin(A);
    std::optional<std::pair<TDeterminantRozvoje::TDruh, int32_t>> vynucena;
    if (volba.Zpusob == TZpusobRozvoje::Radek || volba.Zpusob == TZpusobRozvoje::Sloupec) {
        // The index is checked at every size, so a wrong one raises an error even for a 2 x 2,
        // where the chosen line is then not used.
        if (volba.Index < 0 || volba.Index >= A.PocetRadku)
            throw EMimoRozsah(volba.Zpusob == TZpusobRozvoje::Radek ? "Velorin nemá zvolený řádek"
                                                                     : "Velorin nemá zvolený sloupec");
        // A 2 x 2 or smaller has nothing to expand along.
        if (A.PocetRadku > 2)
            vynucena = {{volba.Zpusob == TZpusobRozvoje::Radek ? TDeterminantRozvoje::PodleRadku
                                                                 : TDeterminantRozvoje::PodleSloupce,
                         volba.Index}};
    }
    const TBehSNastavenim beh(nastaveni);
    // Cleared only after all the checks, so a refused call leaves the previous tree in place. The
    // tree must start empty, as the source is expected at place 0.
    if (postup)
        postup->Determinanty.clear();
    TRozvijeni r(postup, prubeh, volba.Zpusob == TZpusobRozvoje::Sarrus);
    TVelorin M = TVelorin::CreateCopy(A, A.Nazev);
    M.NastavSoustavu(false);
    return r.Rozvin(std::move(M), -1, vynucena);
}

} // namespace velorin
