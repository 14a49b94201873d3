/*
 * Registers the decomposition and subspace commands as entries of the operation table and adapts
 * their algorithms to the signature the table calls. An entry pairs its menu text and input
 * requirements with a Proved callback, which PoSloupcich builds from a small lambda. When an entry
 * runs, the lambda picks its operands from the input list, the algorithm reports progress by
 * columns, and the finished report comes back wrapped as an operation result. The entries declare
 * TVystupOperace::Zprava as their output, and for that reason the expression evaluator refuses
 * them as functions.
 */
#include "operace/TabulkaRozkladu.h"

#include <utility>
#include <vector>

#include "algebra/GramSchmidt.h"
#include "algebra/Podprostory.h"
#include "algebra/RozkladLDL.h"
#include "algebra/RozkladLU.h"

namespace velorin {

namespace {

// Sets the report and leaves the other result fields at their defaults, so a caller finds no
// matrix, value or solution in it.
TVysledekOperace Zprava(TZprava z)
{
    TVysledekOperace v;
    v.Zprava = std::move(z);
    return v;
}

// A worked answer that reports the columns of its eliminations as steps and stops between them when
// cancelled.
template <class F>
TProvedeni PoSloupcich(F f)
{
    // f is captured by value because the returned callback is stored in the table and outlives
    // this call. The settings and the TPostup pointer are left unnamed: these operations ignore
    // both and put their steps in the report itself.
    return [f](const TVstupyOperace& v, const TNastaveniVypoctu&, const TPrubehOperace& p, TPostup*,
               const TZruseni& z) {
        TVysledekOperace r = Zprava(f(v.Matice, SKontrolou(p, z)));
        // One more check after the report is built, so a cancellation that arrives after the last
        // column still discards the answer.
        z.Kontroluj();
        return r;
    };
}

using M = std::vector<TVelorin>;
using P = Prubeh;

using O = TPrikazOperace;
// Views of string literals, which live as long as the program, so entries may keep them. Sharing
// one constant per group keeps the group text identical in its entries.
constexpr std::string_view kRozklady = "&Rozklady", kPodprostory = "&Podprostory";

} // namespace

// Appends to t and leaves existing entries alone. Calling it twice on the same table would add
// each Id twice. Designated initializers must follow the declaration order of TOperace, so a new
// field has to go in its proper place, not at the end.
void PridejRozklady(std::vector<TOperace>& t)
{
    // Vstup is omitted and keeps its default, so the lambda reads just m[0]. RozkladLU returns a
    // larger result, of which the table needs only the report.
    t.push_back({.Id = "RozkladLU", .Titulek = "Rozklad LU",
                 .Prikaz = {"Rozklad &LU", "Rozklad LU|Rozloží velorin na P·A = L·U s postupem eliminace", -1, O::Dalsi,
                            {}, -1, O::Velorin, kRozklady},
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const M& m, const P& p) { return RozkladLU(m[0], p).Zprava; })});
    // The square shape is declared as a requirement with its own message, so it can be checked
    // before Proved runs and the lambda needs no test.
    t.push_back({.Id = "RozkladLDL", .Titulek = "Rozklad L·D·Lᴴ",
                 .Prikaz = {"Rozklad L·&D·Lᴴ a Choleského",
                            "Rozklad L·D·Lᴴ|Rozloží symetrickou nebo hermitovskou velorin na L·D·Lᴴ, určí definitnost "
                            "a Choleského rozklad",
                            -1, O::Dalsi, {}, -1, O::Velorin, kRozklady},
                 .Pozadavky = kCtvercova, .ZpravaPozadavku = "Rozklad L·D·Lᴴ lze spočítat jen pro čtvercovou velorin n x n",
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const M& m, const P& p) { return RozkladLDL(m[0], p).Zprava; })});
    t.push_back({.Id = "GramSchmidt", .Titulek = "Gramova–Schmidtova ortogonalizace",
                 .Prikaz = {"&Gramova–Schmidtova ortogonalizace",
                            "Gramova–Schmidtova ortogonalizace|Ortogonální a ortonormální báze sloupců a rozklad QR", -1,
                            O::Dalsi, {}, -1, O::Velorin, kRozklady},
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const M& m, const P& p) { return GramSchmidt(m[0], p).Zprava; })});
    // ZpravaProjekce already returns the report, so unlike the decompositions above there is no
    // member to pick out.
    t.push_back({.Id = "Projekce", .Titulek = "Ortogonální projekce",
                 .Prikaz = {"Ortogonální &projekce", "Ortogonální projekce|Velorin projekce na prostor sloupců", -1,
                            O::Dalsi, {}, -1, O::Velorin, kRozklady},
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const M& m, const P& p) { return ZpravaProjekce(m[0], p); })});
    t.push_back({.Id = "OrtogonalniDoplnek", .Titulek = "Ortogonální doplněk",
                 .Prikaz = {"Ortogonální &doplněk", "Ortogonální doplněk|Báze vektorů kolmých na všechny sloupce", -1,
                            O::Dalsi, {}, -1, O::Velorin, kRozklady},
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const M& m, const P& p) { return ZpravaDoplnku(m[0], p); })});
    // The one matrix must be a system of equations, carrying its right-hand side with it;
    // kSoustava states this, and m[0] is passed on whole.
    t.push_back({.Id = "NejmensiCtverce", .Titulek = "Metoda nejmenších čtverců",
                 .Prikaz = {"Metoda &nejmenších čtverců",
                            "Metoda nejmenších čtverců|Přibližné řešení soustavy z normálních rovnic s reziduem", -1,
                            O::Dalsi, {}, -1, O::Velorin, kRozklady},
                 .Pozadavky = kSoustava, .ZpravaPozadavku = "Metodu nejmenších čtverců lze použít jen pro soustavu rovnic",
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const M& m, const P& p) { return NejmensiCtverce(m[0], p).Zprava; })});

    t.push_back({.Id = "BazeProstoru", .Titulek = "Báze prostorů",
                 .Prikaz = {"&Báze prostorů", "Báze prostorů|Báze prostoru sloupců, prostoru řádků a jádra", -1,
                            O::Dalsi, {}, -1, O::Velorin, kPodprostory},
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const M& m, const P& p) { return ZpravaBazi(m[0], p); })});
    // DveVelorin is what promises the second operand. Dropping it while the lambda still reads
    // m[1] would index past the end of the input list.
    t.push_back({.Id = "SoucetAPrunik", .Titulek = "Součet a průnik podprostorů",
                 .Prikaz = {"&Součet a průnik...",
                            "Součet a průnik|Báze součtu a průniku podprostorů generovaných sloupci dvou velorin", -1,
                            O::Dalsi, {}, -1, O::Velorin, kPodprostory},
                 .Vstup = TVstupOperace::DveVelorin, .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const M& m, const P& p) { return ZpravaSouctuAPruniku(m[0], m[1], p); })});
    // Operand order matters: m[0] supplies the basis and m[1] the vectors to express in it, as the
    // command text tells the user.
    t.push_back({.Id = "Souradnice", .Titulek = "Souřadnice v bázi",
                 .Prikaz = {"Souřadnice v &bázi...",
                            "Souřadnice v bázi|Souřadnice sloupců druhé velorin v bázi ze sloupců první", -1, O::Dalsi,
                            {}, -1, O::Velorin, kPodprostory},
                 .Vstup = TVstupOperace::DveVelorin, .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const M& m, const P& p) { return ZpravaSouradnic(m[0], m[1], p); })});
    // Here too the order carries meaning: the change goes from the basis in m[0] to the one in
    // m[1], and swapping them would give the inverse matrix.
    t.push_back({.Id = "MaticePrechodu", .Titulek = "Velorin přechodu",
                 .Prikaz = {"&Velorin přechodu...",
                            "Velorin přechodu|Velorin přechodu od báze ze sloupců první velorin k bázi ze sloupců druhé", -1,
                            O::Dalsi, {}, -1, O::Velorin, kPodprostory},
                 .Vstup = TVstupOperace::DveVelorin, .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const M& m, const P& p) { return ZpravaPrechodu(m[0], m[1], p); })});
}

} // namespace velorin
