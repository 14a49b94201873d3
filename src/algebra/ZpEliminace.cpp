/*
 * Gaussian elimination over Z_p: triangular, diagonal and reduced forms, inverse, determinant with
 * rank, linear systems and null spaces. The public functions read a checked matrix into a flat
 * array of residues, run a pass on it and write the result back as cells. Where the reduced form,
 * the inverse or the determinant is wanted without a log, FLINT computes it; with a log the steps
 * are done here so that they can be recorded. The triangular passes use their own loops either
 * way. Pivots are divided by through modular inverses, so p has to be prime. Rows and columns
 * count from 0 in the code and from 1 in the log.
 */
#include "algebra/ZpEliminace.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <flint/nmod_mat.h>

#include "algebra/ZpTeleso.h"
#include "matrix/ZpBunky.h"

namespace velorin {

namespace {

// Cells as plain residues, row after row.
struct TZp {
    // m rows of n columns; cell (r, s) lies at a[r · n + s], so a.size() has to stay m · n
    // whenever rows are dropped.
    int32_t m = 0, n = 0;
    std::vector<uint64_t> a;
    // The factors are widened before multiplying, so a large matrix does not overflow int32_t.
    uint64_t* Radek(int32_t r) { return a.data() + size_t(r) * size_t(n); }
    const uint64_t* Radek(int32_t r) const { return a.data() + size_t(r) * size_t(n); }

    // The three row operations of every elimination here, on the cells from column `od` on (those before are
    // zero in the rows they touch).
    void Prohod(int32_t r, int32_t i) { std::swap_ranges(Radek(r), Radek(r) + n, Radek(i)); }
    void Nasob(int32_t r, uint64_t k, int32_t od, uint32_t p)
    {
        // Starting at `od` is right only if the cells to its left are zero; a caller that can't
        // promise that passes 0.
        uint64_t* radek = Radek(r);
        for (int32_t s = od; s < n; ++s)
            radek[s] = ZpSoucin(radek[s], k, p);
    }
    // Row k := row k + f · row r.
    void Pricti(int32_t k, int32_t r, uint64_t f, int32_t od, uint32_t p)
    {
        uint64_t* cil = Radek(k);
        const uint64_t* zdroj = Radek(r);
        // Both terms are below p, so their sum is below 2p and fits 64 bits easily for a 32-bit p.
        for (int32_t s = od; s < n; ++s)
            cil[s] = (cil[s] + ZpSoucin(f, zdroj[s], p)) % p;
    }
};

TZp Nacti(const TVelorin& A, uint32_t p)
{
    // The check comes first because below only Re.Cela of a cell is read.
    OverZpVelorin(A, p);
    TZp M{A.PocetRadku, A.PocetSloupcu, {}};
    M.a.reserve(size_t(M.m) * size_t(M.n));
    for (const auto& radek : A.Prvky)
        for (const TKomplexniZlomek& b : radek)
            M.a.push_back(uint64_t(b.Re.Cela));
    return M;
}

// Columns od ... od + sloupcu - 1 of M as a matrix over Z_p.
TVelorin Zapis(const TZp& M, uint32_t p, int32_t od, int32_t sloupcu)
{
    TVelorin V = TVelorin::Create(M.m, sloupcu, std::string());
    V.Modul = p;
    for (int32_t r = 0; r < M.m; ++r)
        for (int32_t s = 0; s < sloupcu; ++s)
            V.Prvky[r][s] = ZpBunka(M.Radek(r)[od + s]);
    return V;
}
TVelorin Zapis(const TZp& M, uint32_t p) { return Zapis(M, p, 0, M.n); }

// Owns a FLINT copy of a TZp and clears it in the destructor, also when an exception passes.
// Copying is deleted because two owners would clear the same memory twice. Do writes the entries
// back into a TZp that must have the same shape.
struct TNmod {
    nmod_mat_t M;
    TNmod(const TZp& Z, uint32_t p)
    {
        nmod_mat_init(M, Z.m, Z.n, p);
        for (int32_t r = 0; r < Z.m; ++r)
            for (int32_t s = 0; s < Z.n; ++s)
                nmod_mat_entry(M, r, s) = Z.Radek(r)[s];
    }
    ~TNmod() { nmod_mat_clear(M); }
    TNmod(const TNmod&) = delete;
    TNmod& operator=(const TNmod&) = delete;
    void Do(TZp& Z) const
    {
        for (int32_t r = 0; r < Z.m; ++r)
            for (int32_t s = 0; s < Z.n; ++s)
                Z.Radek(r)[s] = nmod_mat_entry(M, r, s);
    }
};

// The outcome of Redukuj. Pivot row i of M has its pivot 1 in column Pivotni[i], and these columns
// ascend.
struct TRedukce {
    TZp M;
    std::vector<int32_t> Pivotni;  // 0-based pivot column of each pivot row
    uint64_t Nasobek = 1;          // what the steps multiplied the determinant by (with a log)
};

// The pivot columns of a reduced form, among its first `sloupcu` columns.
std::vector<int32_t> PivotniSloupce(const TZp& M, int32_t sloupcu)
{
    // Relies on the reduced form's order: pivots move right from row to row and zero rows come
    // last. So the first row whose leading cell lies at or past `sloupcu` ends the search. With
    // sloupcu = 2, the rows (1 3 0) and (0 0 1) give just column 0.
    std::vector<int32_t> pivotni;
    for (int32_t r = 0; r < M.m; ++r) {
        int32_t s = 0;
        while (s < M.n && M.Radek(r)[s] == 0)
            ++s;
        if (s >= sloupcu)
            break;
        pivotni.push_back(s);
    }
    return pivotni;
}

// The reduced form with pivots in the first `sloupcu` columns. FLINT's form, where no log is asked, may take a
// pivot past them (an inconsistent system): the columns before are the same either way.
TRedukce Redukuj(TZp M, uint32_t p, int32_t sloupcu, TPostup* postup, const Prubeh& prubeh)
{
    TRedukce R;
    // Without a log FLINT does the work and Nasobek stays 1, so the determinant must not be taken
    // from it on this path.
    if (postup == nullptr) {
        if (prubeh)
            prubeh(-1);
        TNmod F(M, p);
        nmod_mat_rref(F.M);
        F.Do(M);
        R.Pivotni = PivotniSloupce(M, sloupcu);
        R.M = std::move(M);
        return R;
    }
    postup->Modul = p;
    postup->ZacniPruchod(TPruchod::Redukce);
    int32_t r = 0;
    // r is both the number of pivots found and the row that receives the next one. A column
    // without a pivot advances c alone. Rows from r on are zero in the columns before c, which is
    // why the row operations may start at c.
    for (int32_t c = 0; c < sloupcu && r < M.m; ++c) {
        if (prubeh)
            prubeh(c);
        int32_t i = r;
        while (i < M.m && M.Radek(i)[c] == 0)
            ++i;
        if (i == M.m)
            continue;
        if (i != r) {
            M.Prohod(r, i);
            postup->push_back({TKrok::Prohozeni, r + 1, i + 1, {}, c + 1});
            // A swap changes the determinant's sign, and −1 is p − 1 modulo p.
            R.Nasobek = ZpSoucin(R.Nasobek, p - 1, p);
        }
        uint64_t* pivot = M.Radek(r);
        if (const uint64_t k = pivot[c]; k != 1) {
            // The row is multiplied by the inverse, while the log names the divisor k itself. For
            // p = 7 and k = 3 the inverse is 5, since 3 · 5 = 15 = 1, and Nasobek takes the factor
            // 5.
            const uint64_t inv = ZpPrevracena(k, p);
            M.Nasob(r, inv, c, p);
            postup->push_back({TKrok::Deleni, r + 1, 0, ZpBunka(k), c + 1});
            R.Nasobek = ZpSoucin(R.Nasobek, inv, p);
        }
        // Rows above the pivot are cleared too, which makes the form reduced and not merely
        // triangular.
        for (int32_t k = 0; k < M.m; ++k) {
            uint64_t* radek = M.Radek(k);
            if (k == r || radek[c] == 0)
                continue;
            // The pivot is 1 and the cell is not zero, so f lies in 1 ... p − 1 and cell + f = p =
            // 0. Adding a multiple of another row leaves the determinant alone, so Nasobek is not
            // touched.
            const uint64_t f = p - radek[c];
            M.Pricti(k, r, f, c, p);
            postup->push_back({TKrok::Pricteni, k + 1, r + 1, ZpBunka(f), c + 1});
        }
        R.Pivotni.push_back(c);
        ++r;
    }
    R.M = std::move(M);
    return R;
}

// The upper form on the residues, every step logged where a log is given.
TZp Horni(TZp M, uint32_t p, bool jednicky, TPostup* postup, const Prubeh& prubeh)
{
    // The arithmetic is the same with or without a log; only this recording is skipped.
    const auto zapis = [&](const TKrok& k) {
        if (postup)
            postup->push_back(k);
    };
    if (postup) {
        postup->Modul = p;
        postup->ZacniPruchod(TPruchod::Horni);
    }
    int32_t r = 0;
    for (int32_t c = 0; c < M.n && r < M.m; ++c) {
        if (prubeh)
            prubeh(c);
        int32_t i = r;
        while (i < M.m && M.Radek(i)[c] == 0)
            ++i;
        if (i == M.m)
            continue;
        if (i != r) {
            M.Prohod(r, i);
            zapis({TKrok::Prohozeni, r + 1, i + 1, {}, c + 1});
        }
        uint64_t* pivot = M.Radek(r);
        if (const uint64_t k = pivot[c]; jednicky && k != 1) {
            const uint64_t inv = ZpPrevracena(k, p);
            M.Nasob(r, inv, c, p);
            zapis({TKrok::Deleni, r + 1, 0, ZpBunka(k), c + 1});
        }
        // Taken after the possible scaling, so it is 1 when `jednicky` is set. Otherwise the pivot
        // keeps its value and the inverse turns a cell into its multiple of the pivot.
        const uint64_t inv = ZpPrevracena(pivot[c], p);
        for (int32_t k = r + 1; k < M.m; ++k) {
            uint64_t* radek = M.Radek(k);
            if (radek[c] == 0)
                continue;
            // For p = 7, pivot 3 and cell 2: the inverse is 5, 2 · 5 = 3, f = −3 = 4, and 2 + 4 ·
            // 3 = 14 = 0.
            const uint64_t f = ZpOpacne(ZpSoucin(radek[c], inv, p), p);
            M.Pricti(k, r, f, c, p);
            zapis({TKrok::Pricteni, k + 1, r + 1, ZpBunka(f), c + 1});
        }
        ++r;
    }
    // The rows past the pivots are zero.
    for (int32_t k = M.m; k > r; --k)
        zapis({TKrok::Odebrani, k, 0, {}, 0});
    // Rows are stored one after another, so cutting the tail drops exactly the zero rows. The
    // removals above are logged from the bottom up, so each logged index is still valid when its
    // turn comes. A zero matrix ends with no rows.
    M.a.resize(size_t(r) * size_t(M.n));
    M.m = r;
    return M;
}

// The mirror of Horni: pivots are sought from the last row upwards and from the right to the left,
// and the cells above each pivot are cleared. Pivots come only from the first min(m, n) columns,
// so those further right in a wide matrix are just carried along.
TZp Dolni(TZp M, uint32_t p, bool jednicky, TPostup* postup, const Prubeh& prubeh)
{
    const auto zapis = [&](const TKrok& k) {
        if (postup)
            postup->push_back(k);
    };
    if (postup) {
        postup->Modul = p;
        postup->ZacniPruchod(TPruchod::Dolni);
    }
    int32_t r = M.m - 1;
    for (int32_t c = std::min(M.m, M.n) - 1; c >= 0 && r >= 0; --c) {
        // Progress counts the pivots already placed, since r falls by one with each.
        if (prubeh)
            prubeh(M.m - 1 - r);
        int32_t i = r;
        while (i >= 0 && M.Radek(i)[c] == 0)
            --i;
        if (i < 0)
            continue;
        if (i != r) {
            M.Prohod(r, i);
            zapis({TKrok::Prohozeni, r + 1, i + 1, {}, c + 1});
        }
        uint64_t* pivot = M.Radek(r);
        if (const uint64_t k = pivot[c]; jednicky && k != 1) {
            const uint64_t inv = ZpPrevracena(k, p);
            // Unlike in Horni the operation covers the whole row: cells left of the pivot are
            // still in play, and a wide matrix can have non-zero cells to its right.
            M.Nasob(r, inv, 0, p);
            zapis({TKrok::Deleni, r + 1, 0, ZpBunka(k), c + 1});
        }
        const uint64_t inv = ZpPrevracena(pivot[c], p);
        for (int32_t k = r - 1; k >= 0; --k) {
            uint64_t* radek = M.Radek(k);
            if (radek[c] == 0)
                continue;
            const uint64_t f = ZpOpacne(ZpSoucin(radek[c], inv, p), p);
            M.Pricti(k, r, f, 0, p);
            zapis({TKrok::Pricteni, k + 1, r + 1, ZpBunka(f), c + 1});
        }
        --r;
    }
    // Rows above the last pivot that are zero go, from the top one's neighbour down, so that the indices of
    // the rows still to be tested do not move.
    for (int32_t k = r; k >= 0; --k)
        if (std::all_of(M.Radek(k), M.Radek(k) + M.n, [](uint64_t x) { return x == 0; })) {
            // A row without a pivot may still be non-zero past the first min(m, n) columns, such
            // as (0 0 1) in a 2 × 3 matrix, and then it stays. Erasing its n cells and lowering m
            // together keeps the array and the shape in step.
            M.a.erase(M.a.begin() + ptrdiff_t(k) * M.n, M.a.begin() + ptrdiff_t(k + 1) * M.n);
            --M.m;
            zapis({TKrok::Odebrani, k + 1, 0, {}, 0});
        }
    return M;
}

// The columns without a pivot, numbered from 1. It walks both sequences once, so `pivotni` has to
// ascend: n = 4 with pivots 0 and 2 gives 2 and 4.
std::vector<int32_t> Volne(const std::vector<int32_t>& pivotni, int32_t n)
{
    std::vector<int32_t> volne;
    size_t i = 0;
    for (int32_t s = 0; s < n; ++s) {
        if (i < pivotni.size() && pivotni[i] == s)
            ++i;
        else
            volne.push_back(s + 1);
    }
    return volne;
}

// One basis vector per free column: that unknown is 1, the other free ones are 0, and each pivot
// unknown is minus the cell of its row in the free column. For p = 5 and the reduced row (1 2)
// this gives (3, 1), as 3 + 2 · 1 = 5 = 0. Cells not written here are left as Create made them and
// have to be zero. With no free column the result is n × 0.
TVelorin Baze(const TRedukce& R, uint32_t p, int32_t n, const std::vector<int32_t>& volne)
{
    TVelorin B = TVelorin::Create(n, int32_t(volne.size()), std::string());
    B.Modul = p;
    for (size_t j = 0; j < volne.size(); ++j) {
        const int32_t f = volne[j] - 1;
        B.Prvky[f][j] = ZpBunka(1);
        for (size_t i = 0; i < R.Pivotni.size(); ++i)
            B.Prvky[R.Pivotni[i]][j] = ZpBunka(ZpOpacne(R.M.Radek(int32_t(i))[f], p));
    }
    return B;
}

// The first equation (1-based) that those before it contradict, 0 for none: each equation in order reduced
// by the independent ones before it, each kept with its pivot 1.
int32_t PrvniRozpor(const TZp& S, uint32_t p)
{
    // The last column holds the right sides, so only the first n cells may give a pivot.
    const int32_t n = S.n - 1;
    std::vector<std::pair<int32_t, std::vector<uint64_t>>> baze;
    for (int32_t e = 0; e < S.m; ++e) {
        std::vector<uint64_t> radek(S.Radek(e), S.Radek(e) + S.n);
        // One pass in the order of insertion is enough: a kept row is already zero in the pivot
        // columns of the rows kept before it, so subtracting it does not bring back a cell cleared
        // earlier.
        for (const auto& [c, b] : baze)
            if (const uint64_t f = radek[size_t(c)]; f != 0)
                for (int32_t s = 0; s < S.n; ++s)
                    radek[size_t(s)] = (radek[size_t(s)] + ZpSoucin(p - f, b[size_t(s)], p)) % p;
        int32_t c = 0;
        while (c < n && radek[size_t(c)] == 0)
            ++c;
        // No unknown is left. A non-zero right side then means 0 = b, a contradiction, while a
        // zero one means the equation follows from the earlier ones. For p = 5, x = 1 and 2x = 3:
        // (2 3) + 3 · (1 1) = (0 1), so the answer is equation 2.
        if (c == n) {
            if (radek[size_t(n)] != 0)
                return e + 1;
            continue;
        }
        // With the pivot scaled to 1, a later row's cell in this column is directly the multiple
        // to take away.
        const uint64_t inv = ZpPrevracena(radek[size_t(c)], p);
        for (uint64_t& x : radek)
            x = ZpSoucin(x, inv, p);
        baze.emplace_back(c, std::move(radek));
    }
    return 0;
}

} // namespace

TVelorin ZpHorniTrojuhelnikova(const TVelorin& A, uint32_t p, bool jednicky, TPostup* postup, const Prubeh& prubeh)
{
    return Zapis(Horni(Nacti(A, p), p, jednicky, postup, prubeh), p);
}

TVelorin ZpDolniTrojuhelnikova(const TVelorin& A, uint32_t p, bool jednicky, TPostup* postup, const Prubeh& prubeh)
{
    return Zapis(Dolni(Nacti(A, p), p, jednicky, postup, prubeh), p);
}

TVelorin ZpDiagonalni(const TVelorin& A, uint32_t p, TPostup* postup, const Prubeh& prubeh)
{
    // The upper pass runs first and leaves only independent rows, and the lower pass then clears
    // above its pivots. A log receives both passes in that order.
    return Zapis(Dolni(Horni(Nacti(A, p), p, false, postup, prubeh), p, false, postup, prubeh), p);
}

TVelorin ZpRedukovanyTvar(const TVelorin& A, uint32_t p, TPostup* postup, const Prubeh& prubeh)
{
    return Zapis(Redukuj(Nacti(A, p), p, A.PocetSloupcu, postup, prubeh).M, p);
}

TVelorin ZpInverzni(const TVelorin& A, uint32_t p, TPostup* postup, const Prubeh& prubeh)
{
    const int32_t n = A.PocetRadku;
    if (A.PocetSloupcu != n)
        throw ENelze(ZpravaJenCtvercova);
    if (postup == nullptr) {
        if (prubeh)
            prubeh(-1);
        TZp M = Nacti(A, p);
        // X is filled from M only to get its shape; nmod_mat_inv overwrites it.
        TNmod F(M, p), X(M, p);
        if (!nmod_mat_inv(X.M, F.M))
            throw ENelze("Inverzní velorin neexistuje");
        X.Do(M);
        return Zapis(M, p);
    }
    // With a log the matrix is reduced together with the identity beside it, with pivots allowed
    // only in the first n columns. Once all n are found, the left half is the identity and the
    // right half the inverse: for p = 5, (2 | 1) becomes (1 | 3). A singular matrix throws after
    // its steps have been logged.
    const TRedukce R = Redukuj(Nacti(SeJednotkovou(A), p), p, n, postup, prubeh);
    if (int32_t(R.Pivotni.size()) < n)
        throw ENelze("Inverzní velorin neexistuje");
    return Zapis(R.M, p, n, n);
}

void ZpDeterminantAHodnost(const TVelorin& A, uint32_t p, TKomplexniZlomek& D, int32_t& h, TPostup* postup,
                           const Prubeh& prubeh)
{
    // A matrix that is not square still gets its rank, with D set to 0.
    const bool ctvercova = A.PocetRadku == A.PocetSloupcu;
    if (postup == nullptr) {
        if (prubeh)
            prubeh(-1);
        // One LU decomposition gives both: the rank, and for a regular matrix the determinant as the product
        // of the pivots with the sign of the row permutation.
        TNmod F(Nacti(A, p), p);
        std::vector<slong> P(size_t(A.PocetRadku));
        // The last argument 0 tells FLINT not to give up on a rank-deficient matrix, so the return
        // value is the true rank.
        h = int32_t(nmod_mat_lu(P.data(), F.M, 0));
        uint64_t d = 0;
        if (ctvercova && h == A.PocetRadku) {
            d = 1;
            for (int32_t j = 0; j < h; ++j)
                d = ZpSoucin(d, nmod_mat_entry(F.M, j, j), p);
            // The sign is read from the cycles of P: a cycle of even length is an odd permutation
            // and flips it. P = {1, 0, 2} has cycles of length 2 and 1, so the sign flips once.
            std::vector<bool> videno(P.size());
            for (size_t i = 0; i < P.size(); ++i)
                if (!videno[i]) {
                    size_t delka = 0;
                    for (size_t j = i; !videno[j]; j = size_t(P[j]), ++delka)
                        videno[j] = true;
                    if (delka % 2 == 0)
                        d = ZpOpacne(d, p);
                }
        }
        D = ZpBunka(d);
        return;
    }
    // For p = 7 and A = (3) the one step multiplies by 5, Nasobek is 5, and its inverse 3 is the
    // determinant.
    const TRedukce R = Redukuj(Nacti(A, p), p, A.PocetSloupcu, postup, prubeh);
    h = int32_t(R.Pivotni.size());
    // The reduced form of a regular matrix is the identity: det A times the steps' factors is 1.
    D = ZpBunka(ctvercova && h == A.PocetRadku ? ZpPrevracena(R.Nasobek, p) : 0);
}

TReseni ZpResitSoustavu(const TVelorin& soustava, uint32_t p, TPostup* postup, const Prubeh& prubeh)
{
    if (soustava.PocetSloupcu < 1)
        throw ENeniSoustava("Soustava musí mít sloupec pravých stran");
    const int32_t n = soustava.PocetSloupcu - 1;
    // S is kept as it was read, because Redukuj works on a copy and PrvniRozpor needs the
    // equations in their given order.
    const TZp S = Nacti(soustava, p);
    const TRedukce R = Redukuj(S, p, n, postup, prubeh);

    TReseni v;
    v.HodnostA = int32_t(R.Pivotni.size());
    v.HodnostRozsirene = v.HodnostA;
    // Rows past the pivots have only zero coefficients, so a non-zero right side there makes the
    // system inconsistent. The logged reduction can leave several such rows, yet one extra column
    // adds at most 1 to the rank, hence an assignment and not a count.
    for (int32_t k = v.HodnostA; k < R.M.m; ++k)
        if (R.M.Radek(k)[n] != 0)
            v.HodnostRozsirene = v.HodnostA + 1;
    v.Volne = Volne(R.Pivotni, n);
    // Filled even for an inconsistent system, where it describes the solutions of the homogeneous
    // one.
    v.Baze = Baze(R, p, n, v.Volne);
    if (v.HodnostRozsirene > v.HodnostA) {
        v.Druh = TDruhReseni::Zadne;
        v.Rozpor = PrvniRozpor(S, p);
        v.Partikularni = TVelorin::Create(0, 0, std::string());
        v.Partikularni.Modul = p;
        return v;
    }
    v.Druh = v.Volne.empty() ? TDruhReseni::Jedine : TDruhReseni::Nekonecne;
    v.Partikularni = TVelorin::Create(n, 1, std::string());
    v.Partikularni.Modul = p;
    // The particular solution sets the free unknowns to 0, so each pivot unknown equals the right
    // side of its row.
    for (size_t i = 0; i < R.Pivotni.size(); ++i)
        v.Partikularni.Prvky[R.Pivotni[i]][0] = ZpBunka(R.M.Radek(int32_t(i))[n]);
    return v;
}

TVelorin ZpJadro(const TVelorin& A, uint32_t p, TPostup* postup, const Prubeh& prubeh)
{
    // Here each column is an unknown and may hold a pivot; full column rank gives a basis without
    // vectors.
    const TRedukce R = Redukuj(Nacti(A, p), p, A.PocetSloupcu, postup, prubeh);
    return Baze(R, p, A.PocetSloupcu, Volne(R.Pivotni, A.PocetSloupcu));
}

} // namespace velorin
