/*
 * Fills the operation table with runs over Z_p and picks the run that suits a command's inputs.
 * PridejProvedeniZp looks entries up by Id and stores a small lambda in ProvedZp, each wrapped by
 * NadZp, which checks for cancellation, works out the common field and turns ENelze into a plain
 * Exception. ProvedeniPro later reads that slot: field 0 goes to the ordinary runs, a nonzero p to
 * ProvedZp. The field travels in each matrix's Modul, so a result built by a general helper is
 * stamped with p before it is returned or passed on.
 */
#include "operace/ZpOperace.h"

#include <string>
#include <utility>

#include "algebra/ZpAritmetika.h"
#include "algebra/ZpEliminace.h"
#include "algebra/ZpPolynom.h"
#include "algebra/ZpravaSpektra.h"
#include "algebra/ZpTeleso.h"
#include "matrix/Blok.h"
#include "matrix/PopisReseni.h"
#include "matrix/ZpBunky.h"

namespace velorin {

namespace {

TVysledekOperace Matice(TVelorin R)
{
    TVysledekOperace v;
    v.Matice.push_back(std::move(R));
    return v;
}

// A run over the inputs' field, its progress checked for cancellation. A refusal of the matrix (a singular
// one has no inverse) is said as it is: over Z_p there is no partial result to offer.
template <class F>
TProvedeni NadZp(F f)
{
    // Captures f by value, because the returned run is stored in the table and called after
    // PridejProvedeniZp has returned.
    return [f](const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& prubeh, TPostup* postup,
               const TZruseni& z) {
        z.Kontroluj();
        try {
            return f(v, TelesoVstupu(v), n, postup, SKontrolou(prubeh, z));
        } catch (const ENelze& e) {
            throw Exception(e.what());
        }
    };
}

std::string Teleso(uint32_t p) { return p ? NazevTelesa(p) : std::string("ℚ(i)"); }

TVelorin SModulem(TVelorin M, uint32_t p)
{
    M.Modul = p;
    return M;
}

} // namespace

// The first matrix sets the field and the others must match it: moduli 7 and 7 give 7, while 7 and
// 0 throw ENelze. Inputs without a matrix count as field 0.
uint32_t TelesoVstupu(const TVstupyOperace& vstupy)
{
    uint32_t p = vstupy.Matice.empty() ? 0 : vstupy.Matice.front().Modul;
    for (const TVelorin& M : vstupy.Matice)
        if (M.Modul != p)
            throw ENelze("Každá velorin je nad jiným tělesem (" + Teleso(p) + " a " + Teleso(M.Modul)
                         + "), nelze je spojit");
    return p;
}

// The reference points into operace, so the entry must outlive its use. Mixed fields are refused
// here before any run starts, and castecne matters only when p is 0.
const TProvedeni& ProvedeniPro(const TOperace& operace, const TVstupyOperace& vstupy, bool castecne)
{
    const uint32_t p = TelesoVstupu(vstupy);
    if (p == 0)
        return castecne ? operace.ProvedCastecne : operace.Proved;
    // An empty ProvedZp is refused here, since calling an empty std::function would only raise
    // std::bad_function_call.
    if (!operace.ProvedZp)
        throw Exception(std::string(operace.Titulek) + " nemá nad " + NazevTelesa(p) + " smysl");
    return operace.ProvedZp;
}

void PridejProvedeniZp(std::vector<TOperace>& tabulka)
{
    using V = const TVstupyOperace&;
    using N = const TNastaveniVypoctu&;
    using P = const Prubeh&;
    // An id that matches no entry is passed over without an error, so a misspelt one leaves its
    // operation without a run over Z_p.
    const auto nastav = [&](std::string_view id, TProvedeni proved) {
        for (TOperace& o : tabulka)
            if (o.Id == id)
                o.ProvedZp = std::move(proved);
    };
    nastav("Oriznout", NadZp([](V v, uint32_t p, N, TPostup*, P) {
        return Matice(SModulem(VyrizniOblast(v.Matice[0], v.Oblast), p));
    }));
    nastav("Transponovat", NadZp([](V v, uint32_t p, N, TPostup*, P) {
        return Matice(ZpTransponovana(v.Matice[0], p));
    }));
    nastav("Opacna", NadZp([](V v, uint32_t p, N, TPostup*, P) { return Matice(ZpOpacna(v.Matice[0], p)); }));
    nastav("Inverzni", NadZp([](V v, uint32_t p, N, TPostup* l, P k) {
        return Matice(ZpInverzni(v.Matice[0], p, l, k));
    }));
    nastav("NasobitK", NadZp([](V v, uint32_t p, N, TPostup*, P) {
        return Matice(ZpVynasobK(v.Matice[0], v.Konstanta, p));
    }));
    nastav("HorniTrojuh", NadZp([](V v, uint32_t p, N n, TPostup* l, P k) {
        return Matice(ZpHorniTrojuhelnikova(v.Matice[0], p, n.GaussJednicky, l, k));
    }));
    nastav("DolniTrojuh", NadZp([](V v, uint32_t p, N n, TPostup* l, P k) {
        return Matice(ZpDolniTrojuhelnikova(v.Matice[0], p, n.GaussJednicky, l, k));
    }));
    nastav("Diagonalni", NadZp([](V v, uint32_t p, N, TPostup* l, P k) {
        return Matice(ZpDiagonalni(v.Matice[0], p, l, k));
    }));
    // The identity form of a regular matrix is its reduced form; the reduced form answers a singular one too.
    nastav("Jednotkova", NadZp([](V v, uint32_t p, N, TPostup* l, P k) {
        return Matice(ZpRedukovanyTvar(v.Matice[0], p, l, k));
    }));
    nastav("Scitat", NadZp([](V v, uint32_t p, N, TPostup*, P) {
        return Matice(ZpSecti(v.Matice[0], v.Matice[1], p));
    }));
    nastav("Odecitat", NadZp([](V v, uint32_t p, N, TPostup*, P) {
        return Matice(ZpOdecti(v.Matice[0], v.Matice[1], p));
    }));
    nastav("Nasobit", NadZp([](V v, uint32_t p, N, TPostup*, P) {
        return Matice(ZpVynasob(v.Matice[0], v.Matice[1], p));
    }));
    nastav("ReseniSoustavy", NadZp([](V v, uint32_t p, N, TPostup* l, P k) {
        TVysledekOperace r;
        r.Reseni = ZpResitSoustavu(v.Matice[0], p, l, k);
        return r;
    }));
    nastav("Jadro", NadZp([](V v, uint32_t p, N, TPostup* l, P k) {
        return Matice(ZpJadro(SModulem(MaticeJadra(v.Matice[0]), p), p, l, k));
    }));
    // The polynomial and its roots in the field: what the eigen tools mean over Z_p.
    for (const std::string_view id : {"CharakteristickyPolynom", "VlastniCisla"})
        nastav(id, NadZp([](V v, uint32_t p, N, TPostup*, P) {
            TVysledekOperace r;
            r.Zprava = ZpVlastniCisla(v.Matice[0], p);
            return r;
        }));
    nastav("Mocnina", NadZp([](V v, uint32_t p, N, TPostup*, P k) {
        const TVelorin& A = v.Matice[0];
        OverZpVelorin(A, p);
        // The inverse and the repeated products need a square matrix; checking first also lets R
        // be sized by the row count alone.
        if (A.PocetRadku != A.PocetSloupcu)
            throw ENelze(ZpravaJenCtvercova);
        int64_t e = CelyMocnitel(v.Konstanta);
        // A negative power is a power of the inverse; squaring takes the bits of the exponent from the lowest.
        TVelorin zaklad = e < 0 ? ZpInverzni(A, p) : A;
        // Negating the lowest int64_t directly would overflow, so e + 1 is negated and the 1 is
        // added back unsigned: -3 gives 2, then 3.
        uint64_t zbyva = e < 0 ? uint64_t(-(e + 1)) + 1 : uint64_t(e);
        // R starts as the identity, so exponent 0 skips the loop and returns it, even for a
        // singular A.
        TVelorin R = SModulem(TVelorin::Create(A.PocetRadku, A.PocetRadku, ""), p);
        for (int32_t i = 0; i < A.PocetRadku; ++i)
            for (int32_t j = 0; j < A.PocetRadku; ++j)
                R.Prvky[i][j] = ZpBunka(i == j ? 1 % p : 0);
        // For exponent 5 (binary 101) R becomes A, the base goes to A² and then A⁴, and R ends as
        // A⁵.
        for (int krok = 0; zbyva > 0; zbyva >>= 1, ++krok) {
            k(krok);
            if (zbyva & 1)
                R = ZpVynasob(R, zaklad, p);
            // No squaring after the highest bit: its product would not be used.
            if (zbyva > 1)
                zaklad = ZpVynasob(zaklad, zaklad, p);
        }
        return Matice(std::move(R));
    }));
    nastav("Stopa", NadZp([](V v, uint32_t p, N, TPostup*, P) {
        OverZpVelorin(v.Matice[0], p);
        uint64_t s = 0;
        for (int32_t j = 0; j < v.Matice[0].PocetRadku; ++j)
            s = (s + ZpHodnota(v.Matice[0].Prvky[j][j], p)) % p;
        TVysledekOperace r;
        r.Hodnota = ZpBunka(s);
        return r;
    }));
}

} // namespace velorin
