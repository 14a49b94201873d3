// The entries of the table of operations, in the order of the menu.
#include <stdexcept>
#include <string>
#include <utility>

#include "operace/Operace.h"
#include "operace/TabulkaRozkladu.h"
#include "algebra/Cramer.h"
#include "algebra/Doplnky.h"
#include "algebra/MaticovaRovnice.h"
#include "algebra/PopisRozvoje.h"
#include "algebra/PresneVstupy.h"
#include "algebra/Spektrum.h"
#include "algebra/ZpravaSpektra.h"
#include "matrix/Blok.h"
#include "matrix/PopisReseni.h"
#include "matrix/Postup.h"
#include "operace/ZpOperace.h"

namespace velorin {

// The returned function holds references to both arguments, so it may be used only while they
// live. The runs below pass it straight into the computation or keep it in a local for the length
// of one call.
Prubeh SKontrolou(const TPrubehOperace& prubeh, const TZruseni& zruseni)
{
    return [&prubeh, &zruseni](int krok) {
        // A cancellation leaves as an exception through the engine function that reported the
        // step, and that is what ends the computation. The step is then not passed on.
        zruseni.Kontroluj();
        // A caller may leave Kroky unset, and calling an empty std::function would throw.
        if (prubeh.Kroky)
            prubeh.Kroky(krok);
    };
}

namespace {

// `nepresny`: whether its command warns about rounding errors (the sum, the difference, the product and the
// multiple by a constant never do).
TVysledekOperace Matice(TVelorin R, bool nepresny)
{
    TVysledekOperace v;
    v.Matice.push_back(std::move(R));
    v.Nepresny = nepresny;
    return v;
}

// A result whose warning goes by the result's own mark.
TVysledekOperace Matice(TVelorin R)
{
    // Read into a local first: in a single call the parameter could be move-constructed from R
    // before R.Nepresna is evaluated.
    const bool nepresny = R.Nepresna;
    return Matice(std::move(R), nepresny);
}

// A run that makes its result at once, with no steps to report (a cancellation meanwhile discards it).
template <class F>
TProvedeni Jednoduse(F f)
{
    // f is captured by copy because the entry stays in the static table long after this function
    // has returned.
    return [f](const TVstupyOperace& v, const TNastaveniVypoctu&, const TPrubehOperace&, TPostup*,
               const TZruseni& z) {
        // The one check in this run, since f is given no cancellation. A request made while f
        // works is noticed by TBehOperace::Vysledek, which checks again before it hands over the
        // result.
        z.Kontroluj();
        return f(v);
    };
}

// The product, checked for its cancellation before every row.
TVysledekOperace Soucin(const TVstupyOperace& v, const TNastaveniVypoctu&, const TPrubehOperace& p, TPostup*,
                        const TZruseni& z)
{
    // Matice[0] is the left factor and Matice[1] the right one; swapping them would in general
    // give a different product.
    return Matice(Vynasob(v.Matice[0], v.Matice[1], SKontrolou(p, z)), false);
}

// The false after the two settings asks for the complete form. HorniCastecne makes the same call
// with true there, so a change to the other arguments belongs in both.
TVysledekOperace Horni(const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p, TPostup* postup,
                       const TZruseni& z)
{
    return Matice(HorniTrojuhelnikova(v.Matice[0], n.GaussJednicky, n.GaussCela, false, SKontrolou(p, z), postup, n));
}

// The counterpart of Horni for zeros above the diagonal, with the same settings, and paired in the
// same way with DolniCastecne.
TVysledekOperace Dolni(const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p, TPostup* postup,
                       const TZruseni& z)
{
    return Matice(DolniTrojuhelnikova(v.Matice[0], n.GaussJednicky, n.GaussCela, false, SKontrolou(p, z), postup, n));
}

// The identity form: ones on the diagonal in the upper pass, whatever the setting; the FLINT form in one
// step where that is the same (JednotkovyTvar decides).
TVysledekOperace Jednotkova(const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p,
                            TPostup* postup, const TZruseni& z)
{
    // p.Casti is handed on because JednotkovyTvar decides by itself whether the work splits into
    // two passes; Diagonalni, which runs its passes itself, announces them here.
    return Matice(JednotkovyTvar(v.Matice[0], SKontrolou(p, z), postup, n, p.Casti));
}

// The diagonal form: never ones, whole numbers in both passes when asked.
TVysledekOperace Diagonalni(const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p,
                            TPostup* postup, const TZruseni& z)
{
    // One reporter serves both passes, so a cancellation is noticed at a step of either.
    const Prubeh kroky = SKontrolou(p, z);
    // Part numbers run from 1 and match the order of kDvePasaze. TBehOperace sets its step counter
    // back to 0 at each announcement, so it has to come before the pass it belongs to.
    if (p.Casti)
        p.Casti(1, 2);
    // The lower pass starts from this result, not from the source. With rows (2, 4) and (0, 3)
    // there is nothing to clear below the diagonal, and the second pass has only the 4 above it
    // left. The first flag is false in both calls, so GaussJednicky has no effect on this form.
    TVelorin R = HorniTrojuhelnikova(v.Matice[0], false, n.GaussCela, false, kroky, postup, n);
    if (p.Casti)
        p.Casti(2, 2);
    // The intermediate matrix is moved on, as nothing reads it again. The same log goes to both
    // passes, and the rounding warning follows the mark of the final matrix.
    return Matice(DolniTrojuhelnikova(std::move(R), false, n.GaussCela, false, kroky, postup, n));
}

// Relies on a square input, which OverPozadavky tests through kCtvercova in the table entry. The
// parts are announced from inside Inverzni, hence p.Casti as the last argument.
TVysledekOperace Inverze(const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p, TPostup* postup,
                         const TZruseni& z)
{
    return Matice(Inverzni(v.Matice[0], SKontrolou(p, z), postup, n, p.Casti));
}

// The partial results: the upper form with the settings as they are (also for the identity and diagonal
// forms), the lower form likewise, the unchanged source for the inverse.
TVysledekOperace HorniCastecne(const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p,
                               TPostup* postup, const TZruseni& z)
{
    // Reports steps but no parts. When it stands in for the two-pass forms, the part counter of a
    // new TBehOperace therefore stays at 0.
    return Matice(HorniTrojuhelnikova(v.Matice[0], n.GaussJednicky, n.GaussCela, true, SKontrolou(p, z), postup, n));
}

// Differs from Dolni by the true argument alone; a failed lower form has this as its own fallback,
// while the diagonal and identity forms fall back on the upper one.
TVysledekOperace DolniCastecne(const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p,
                               TPostup* postup, const TZruseni& z)
{
    return Matice(DolniTrojuhelnikova(v.Matice[0], n.GaussJednicky, n.GaussCela, true, SKontrolou(p, z), postup, n));
}

TVysledekOperace InverzeCastecne(const TVstupyOperace& v, const TNastaveniVypoctu&, const TPrubehOperace&, TPostup*,
                                 const TZruseni&)
{
    // Nothing is eliminated here, so the settings, the progress, the log and the cancellation go
    // unused, and the warning follows the mark of the copy.
    return Matice(TVelorin::CreateCopy(v.Matice[0], std::string()));
}

// The solution set and the null space: one column step each, no failure, no partial result.
TVysledekOperace ReseniSoustavy(const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p,
                                TPostup* postup, const TZruseni& z)
{
    // The answer goes into Reseni, while Matice and Hodnota stay empty, in keeping with the Vystup
    // of the entry.
    TVysledekOperace r;
    r.Reseni = ResitSoustavu(v.Matice[0], SKontrolou(p, z), postup, n);
    // Reads the solution set stored one line above, so the two lines cannot change places.
    r.Nepresny = r.Reseni->Nepresna;
    return r;
}

TVysledekOperace Jadro(const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p, TPostup* postup,
                       const TZruseni& z)
{
    // The qualified name selects the Jadro declared directly in velorin; the bare name would find
    // this function of the unnamed namespace first. MaticeJadra derives the matrix to work on from
    // the input before the computation starts.
    return Matice(velorin::Jadro(MaticeJadra(v.Matice[0]), SKontrolou(p, z), postup, n));
}

// A worked answer, warned about as its own mark says.
TVysledekOperace Zprava(TZprava z)
{
    TVysledekOperace v;
    // The mark has to be taken before z is moved from on the next line.
    v.Nepresny = z.Nepresna;
    v.Zprava = std::move(z);
    return v;
}

// The expansion of the determinant: the line the grid's current cell is in, or most zeros, or Sarrus's rule.
TProvedeni Rozvoj(TZpusobRozvoje zpusob)
{
    // The way of expansion is fixed when the table is built, so one function body serves four
    // entries. The log parameter is unnamed because the working is part of the answer itself.
    return [zpusob](const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p, TPostup*,
                    const TZruseni& z) {
        const TBunka b = v.Oblast.Prvni();
        // The line index is the column for Sloupec and the row otherwise. For a cell in row 2 and
        // column 5, Sloupec gives 5 and Radek gives 2. NejviceNul and Sarrus carry a row too, but
        // their entries do not ask for a block of cells, so nothing should depend on it there.
        const TVolbaRozvoje volba{zpusob, zpusob == TZpusobRozvoje::Sloupec ? b.Sloupec : b.Radek};
        return Zprava(ZpravaRozvoje(v.Matice[0], volba, n, SKontrolou(p, z)));
    };
}

// A matrix of cofactors or the adjugate, marked by its own cells.
TProvedeni ZDoplnku(TVelorin (*f)(const TVelorin&, const TNastaveniVypoctu&, const Prubeh&))
{
    // The pointer is copied into the function kept in the table. A function with another parameter
    // list does not fit this type and needs a wrapper of its own.
    return [f](const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p, TPostup*,
               const TZruseni& z) {
        TVelorin R = f(v.Matice[0], n, SKontrolou(p, z));
        // Must come before the call of Matice, which reads this mark for the warning. Whatever
        // mark f left on the matrix is overwritten.
        R.Nepresna = PrvniNepresnaBunka(R).has_value();
        return Matice(std::move(R));
    };
}

TProvedeni MaticovaRovnice(bool zleva)
{
    // Both equations get the inputs in the same order; the flag alone tells on which side the
    // unknown stands.
    return [zleva](const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p, TPostup*,
                   const TZruseni& z) {
        return Zprava(ZpravaMaticoveRovnice(v.Matice[0], v.Matice[1], zleva, n, SKontrolou(p, z)));
    };
}

// The spectrum: a worked answer beside the matrix, its working when the log is asked for.
template <TZprava (*F)(const TVelorin&, bool, const Prubeh&)>
TVysledekOperace Spektrum(const TVstupyOperace& v, const TNastaveniVypoctu&, const TPrubehOperace& p, TPostup* postup,
                          const TZruseni& z)
{
    // The log is not written here. Its presence is passed on as a flag, and the working asked for
    // this way becomes part of the returned answer. Taking F as a template argument gives each
    // answer a plain function that fits TProvedeni without a capture.
    return Zprava(F(v.Matice[0], postup != nullptr, SKontrolou(p, z)));
}

TVysledekOperace MocninaVelorin(const TVstupyOperace& v, const TNastaveniVypoctu&, const TPrubehOperace& p, TPostup*,
                                const TZruseni& z)
{
    // Checked up front so that a cancellation is also noticed when the power is finished without a
    // single reported step.
    z.Kontroluj();
    // The exponent arrives as the complex fraction in Konstanta, and CelyMocnitel turns it into
    // the whole number that Mocnina takes.
    return Matice(Mocnina(v.Matice[0], CelyMocnitel(v.Konstanta), SKontrolou(p, z)), false);
}

constexpr std::string_view kOtazkaGauss = "Gausovu eliminaci nelze provést. Má se uložit částečný výsledek?";
// The order is that of the part numbers: part 1 is the first name, part 2 the second. Being a
// vector, it is built during program start, so the table must not be asked for from the
// initialiser of a static object in another source file.
const std::vector<std::string_view> kDvePasaze = {"horní tvar", "dolní tvar"};

using O = TPrikazOperace;

// The table is built on the first call and constant afterwards. The language lets one thread build
// it while others wait, and since the vector never grows again, pointers and references to its
// entries stay valid. TBehOperace relies on that when its thread uses the entry by reference.
const std::vector<TOperace>& Tabulka()
{
    // The lambda is called on the spot, so the entries can be pushed one after another into a
    // local vector, which then initialises the constant one.
    static const std::vector<TOperace> t = [] {
        std::vector<TOperace> t;
        // The designated fields must follow the order of their declaration in TOperace, and a
        // field left out keeps its default, here a matrix as the result. Prikaz is filled by
        // position: text, hint, picture, section, button, place and tool bar. Place 0 does not
        // clash with that of tobTransponovat, because this button is on the other bar.
        t.push_back({.Id = "Oriznout", .Titulek = "Oříznout velorin",
                     .Prikaz = {"Oří&znout", "Vyříznout|Vyřízne část velorin", 40, O::Vyrez, "tobOriznout", 0,
                                O::RadkySloupce},
                     .Vstup = TVstupOperace::VelorinAOblast,
                     .Proved = Jednoduse([](const TVstupyOperace& v) {
                         return Matice(VyrizniOblast(v.Matice[0], v.Oblast));
                     })});
        t.push_back({.Id = "Transponovat", .Titulek = "Transponovaná velorin",
                     .Prikaz = {"&Transponovat",
                                "Transponovat velorin|Provede převrácení velorin podle hlavní diagonály", 22,
                                O::JednaVelorin, "tobTransponovat", 0},
                     // The warning of the opposite and the transpose goes by the source's mark.
                     .Proved = Jednoduse([](const TVstupyOperace& v) {
                         return Matice(Transponovana(v.Matice[0]), v.Matice[0].Nepresna);
                     })});
        t.push_back({.Id = "Opacna", .Titulek = "Opačná velorin",
                     .Prikaz = {"Opačná &velorin", "Opačná velorin|Vytvoří opačnou velorin", 23, O::JednaVelorin,
                                "tobOpacna", 2},
                     .Proved = Jednoduse([](const TVstupyOperace& v) {
                         return Matice(Opacna(v.Matice[0]), v.Matice[0].Nepresna);
                     })});
        // Place 1 puts this button ahead of that of Opacna, which has 2, although the entry comes
        // later: the menu follows the table, the tool bar follows the number. After a failure the
        // partial result is a copy of the source, not a half-made inverse.
        t.push_back({.Id = "Inverzni", .Titulek = "Inverzní velorin",
                     .Prikaz = {"&Inverzní velorin", "Inverzní velorin|Vytvoří inverzní velorin", 33, O::JednaVelorin,
                                "tobInverzni", 1},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaJenCtvercova, .Eliminace = true, .Odhad = TDruhVypoctu::Inverzni,
                     .Casti = kDvePasaze, .OtazkaPriSelhani = "Inverzní velorin nelze vypočítat",
                     .PostupSJednotkovou = true, .Proved = Inverze, .ProvedCastecne = InverzeCastecne, .Nazvy = {"inv"}});
        t.push_back({.Id = "NasobitK", .Titulek = "Násobení konstantou",
                     .Prikaz = {"Násobit &konstantou", "Násobit konstantou|Vynásobí položky velorin konstantou", 24,
                                O::JednaVelorin, "tobNasobitK", 3},
                     .Vstup = TVstupOperace::VelorinAKonstanta,
                     .Proved = Jednoduse([](const TVstupyOperace& v) {
                         return Matice(VynasobK(v.Matice[0], v.Konstanta), false);
                     })});
        // An elimination needs both functions: TBehOperace calls ProvedCastecne when the partial
        // result is wanted, and an empty one would throw. Casti is left out because the form takes
        // a single pass.
        t.push_back({.Id = "HorniTrojuh", .Titulek = "Horní trojúhelníková velorin",
                     .Prikaz = {"&Horní trojúhelníková velorin",
                                "Horní trojúhelníková velorin|Vytvoří nuly pod hlavní diagonálou", 25, O::JednaVelorin,
                                "tobHorniTrojuh", 4},
                     .Eliminace = true, .Odhad = TDruhVypoctu::Horni, .OtazkaPriSelhani = kOtazkaGauss,
                     .Proved = Horni, .ProvedCastecne = HorniCastecne, .Nazvy = {"ref"}});
        t.push_back({.Id = "DolniTrojuh", .Titulek = "Dolní trojúhelníková velorin",
                     .Prikaz = {"&Dolní trojúhelníková velorin",
                                "Dolní trojúhelníková velorin|Vytvoří nuly nad hlavní diagonálou", 26, O::JednaVelorin,
                                "tobDolniTrojuh", 5},
                     .Eliminace = true, .Odhad = TDruhVypoctu::Dolni, .OtazkaPriSelhani = kOtazkaGauss,
                     .Proved = Dolni, .ProvedCastecne = DolniCastecne});
        // The fallback is the upper form with the current settings. With GaussJednicky on, the
        // partial result can thus have ones on the diagonal, which the complete diagonal form
        // never asks for.
        t.push_back({.Id = "Diagonalni", .Titulek = "Diagonální velorin",
                     .Prikaz = {"Diagonální velorin", "Diagonální velorin|Nastaví nuly pod a nad hlavní diagonálou", 36,
                                O::JednaVelorin, "tobDiagonalni", 6},
                     .Eliminace = true, .Odhad = TDruhVypoctu::Diagonalni, .Casti = kDvePasaze,
                     .OtazkaPriSelhani = kOtazkaGauss, .Proved = Diagonalni, .ProvedCastecne = HorniCastecne});
        // Two parts are named, but a run that JednotkovyTvar finishes in one step need not go
        // through both, so a reader of the progress cannot count on seeing the second.
        t.push_back({.Id = "Jednotkova", .Titulek = "Jednotková velorin",
                     .Prikaz = {"&Jednotková velorin",
                                "Jednotková velorin|Vytvoří velorin,která má na hlavní diagonále jedničky a pod a nad "
                                "diagonálou nuly",
                                27, O::JednaVelorin, "tobJednotkova", 7},
                     .Eliminace = true, .Odhad = TDruhVypoctu::Jednotkova, .Casti = kDvePasaze,
                     .OtazkaPriSelhani = kOtazkaGauss, .Proved = Jednotkova, .ProvedCastecne = HorniCastecne,
                     .Nazvy = {"rref"}});
        t.push_back({.Id = "Scitat", .Titulek = "Sčítání",
                     .Prikaz = {"&Sčítat...", "Sčítat velorin|Sečte dvě velorin", 29, O::DveVelorin, "tobScitat", 8},
                     .Vstup = TVstupOperace::DveVelorin,
                     .Proved = Jednoduse([](const TVstupyOperace& v) { return Matice(Secti(v.Matice[0], v.Matice[1]), false); })});
        // The button is called tobOdcitat while the Id is Odecitat. The names of buttons are
        // therefore looked up as written here and cannot be built from the Id.
        t.push_back({.Id = "Odecitat", .Titulek = "Odčítání",
                     .Prikaz = {"O&dečítat...", "Odečítat velorin|Odečte dvě velorin", 30, O::DveVelorin, "tobOdcitat", 9},
                     .Vstup = TVstupOperace::DveVelorin,
                     .Proved = Jednoduse([](const TVstupyOperace& v) { return Matice(Odecti(v.Matice[0], v.Matice[1]), false); })});
        // Uses a function of its own instead of Jednoduse, because a product has rows to report
        // and can be cancelled between them.
        t.push_back({.Id = "Nasobit", .Titulek = "Násobení",
                     .Prikaz = {"&Násobit..", "Násobit velorin|Vynásobí dvě velorin", 31, O::DveVelorin, "tobNasobit", 10},
                     .Vstup = TVstupOperace::DveVelorin,
                     .Proved = Soucin});
        // Odhad is set without Eliminace: the estimate before a long run is independent of the
        // offer of a partial result, which this operation does not have. The picture is -1 and no
        // button is named, so the command lives in the menu alone.
        t.push_back({.Id = "ReseniSoustavy", .Titulek = "Řešení soustavy",
                     .Prikaz = {"Řešení s&oustavy",
                                "Řešení soustavy|Zobrazí všechna řešení soustavy rovnic vedle velorin", -1,
                                O::Reseni},
                     .Pozadavky = kSoustava, .ZpravaPozadavku = "Řešení lze hledat jen pro soustavu rovnic",
                     .Vystup = TVystupOperace::Reseni, .Odhad = TDruhVypoctu::Reseni, .Proved = ReseniSoustavy});
        // There is no requirement, so a matrix that is not a system is accepted as well. The basis
        // comes back in Matice, not in Reseni, although the estimate is of the same kind as for
        // the solution set.
        t.push_back({.Id = "Jadro", .Titulek = "Jádro",
                     .Prikaz = {"Jád&ro",
                                "Jádro|Zobrazí bázi řešení soustavy s nulovou pravou stranou vedle velorin", -1,
                                O::Reseni},
                     .Vystup = TVystupOperace::Jadro, .Odhad = TDruhVypoctu::Reseni, .Proved = Jadro});
        // With just the text and the hint given, the command falls into the section Dalsi, without
        // a picture and without a tool button.
        t.push_back({.Id = "KonjugovanaTransponovana", .Titulek = "Konjugovaná transponovaná velorin",
                     .Prikaz = {"Konju&govaná transponovaná",
                                "Konjugovaná transponovaná velorin|Vytvoří transponovanou velorin s komplexně "
                                "sdruženými prvky"},
                     .Proved = Jednoduse([](const TVstupyOperace& v) {
                         return Matice(KonjugovanaTransponovana(v.Matice[0]), v.Matice[0].Nepresna);
                     })});
        t.push_back({.Id = "Stopa", .Titulek = "Stopa velorin",
                     .Prikaz = {"Stop&a", "Stopa velorin|Sečte prvky na hlavní diagonále"},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaStopaJenCtvercova,
                     .Vystup = TVystupOperace::Hodnota,
                     .Proved = Jednoduse([](const TVstupyOperace& v) {
                         TVysledekOperace r;
                         r.Hodnota = Stopa(v.Matice[0]);
                         // The warning is given when the source is marked or when either part of
                         // the sum is of the type Realny. From an unmarked matrix, 1/2 and 1/3
                         // that add up to the fraction 5/6 give no warning. The value has to be
                         // stored before its parts are read.
                         r.Nepresny = v.Matice[0].Nepresna || r.Hodnota->Re.Typ == TypZlomku::Realny
                                      || r.Hodnota->Im.Typ == TypZlomku::Realny;
                         return r;
                     }),
                     .Nazvy = {"tr"}});
        // Items share a submenu by its text, so a constant keeps them together; a differing letter
        // would open a second submenu. The views point at string literals and stay valid after
        // this lambda has ended.
        constexpr std::string_view kDeterminanty = "&Determinanty";
        constexpr std::string_view kRovnice = "&Maticové rovnice";
        t.push_back({.Id = "DeterminantRozvojem", .Titulek = "Determinant rozvojem",
                     .Prikaz = {.Polozka = "Determinant &rozvojem",
                                .Hint = "Determinant rozvojem|Rozvine determinant podle řádku nebo sloupce s "
                                        "nejvíce nulami a zobrazí všechny minory",
                                .Podnabidka = kDeterminanty},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaRozvojJenCtvercova,
                     .Vystup = TVystupOperace::Zprava, .Proved = Rozvoj(TZpusobRozvoje::NejviceNul)});
        // VelorinAOblast is what brings the selected cell into the inputs; Rozvoj takes the row of
        // its first cell.
        t.push_back({.Id = "DeterminantRozvojemRadku", .Titulek = "Determinant rozvojem podle řádku",
                     .Prikaz = {.Polozka = "Rozvoj podle ř&ádku",
                                .Hint = "Rozvoj podle řádku|Rozvine determinant podle řádku, ve kterém je vybraná "
                                        "buňka",
                                .Podnabidka = kDeterminanty},
                     .Vstup = TVstupOperace::VelorinAOblast, .Pozadavky = kCtvercova,
                     .ZpravaPozadavku = ZpravaRozvojJenCtvercova, .Vystup = TVystupOperace::Zprava,
                     .Proved = Rozvoj(TZpusobRozvoje::Radek)});
        t.push_back({.Id = "DeterminantRozvojemSloupce", .Titulek = "Determinant rozvojem podle sloupce",
                     .Prikaz = {.Polozka = "Rozvoj podle &sloupce",
                                .Hint = "Rozvoj podle sloupce|Rozvine determinant podle sloupce, ve kterém je "
                                        "vybraná buňka",
                                .Podnabidka = kDeterminanty},
                     .Vstup = TVstupOperace::VelorinAOblast, .Pozadavky = kCtvercova,
                     .ZpravaPozadavku = ZpravaRozvojJenCtvercova, .Vystup = TVystupOperace::Zprava,
                     .Proved = Rozvoj(TZpusobRozvoje::Sloupec)});
        // The requirement is a square matrix of whatever size, so sizes other than 3 x 3 also
        // reach ZpravaRozvoje, and the way of expansion is a request it has to fit to the size.
        t.push_back({.Id = "DeterminantSarrus", .Titulek = "Determinant Sarrusovým pravidlem",
                     .Prikaz = {.Polozka = "Sarr&usovo pravidlo",
                                .Hint = "Sarrusovo pravidlo|Vypočte determinant velorin 3 x 3 Sarrusovým "
                                        "pravidlem, větší rozvojem",
                                .Podnabidka = kDeterminanty},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaRozvojJenCtvercova,
                     .Vystup = TVystupOperace::Zprava, .Proved = Rozvoj(TZpusobRozvoje::Sarrus)});
        t.push_back({.Id = "AlgebraickeDoplnky", .Titulek = "Algebraické doplňky",
                     .Prikaz = {.Polozka = "&Algebraické doplňky",
                                .Hint = "Algebraické doplňky|Vytvoří velorin algebraických doplňků",
                                .Podnabidka = kDeterminanty},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaDoplnkyJenCtvercova,
                     .Proved = ZDoplnku(AlgebraickeDoplnky)});
        // The transpose of the previous entry's result. For rows (1, 2) and (3, 4) the cofactors
        // are (4, -3) and (-2, 1), and the adjugate is (4, -2) and (-3, 1).
        t.push_back({.Id = "Adjungovana", .Titulek = "Adjungovaná velorin",
                     .Prikaz = {.Polozka = "Ad&jungovaná velorin",
                                .Hint = "Adjungovaná velorin|Vytvoří transponovanou velorin algebraických doplňků",
                                .Podnabidka = kDeterminanty},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaDoplnkyJenCtvercova,
                     .Proved = ZDoplnku(Adjungovana)});
        // Dividing the adjugate by the determinant, rows (1, 2) and (3, 4) with determinant -2
        // give (-2, 1) and (3/2, -1/2). Eliminace is not set, so a matrix without an inverse leads
        // to no offer of a partial result. The function is written out because Jednoduse would not
        // pass on the settings and the progress.
        t.push_back({.Id = "InverzniAdjungovanou", .Titulek = "Inverzní velorin přes adjungovanou",
                     .Prikaz = {.Polozka = "&Inverzní velorin přes adjungovanou",
                                .Hint = "Inverzní velorin přes adjungovanou|Vypočte inverzní velorin jako "
                                        "adjungovanou dělenou determinantem a zobrazí postup",
                                .Podnabidka = kDeterminanty},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaJenCtvercova,
                     .Vystup = TVystupOperace::Zprava,
                     .Proved = [](const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p,
                                  TPostup*, const TZruseni& z) {
                         return Zprava(ZpravaInverzePresAdjungovanou(v.Matice[0], n, SKontrolou(p, z)));
                     }});
        // kSoustava tests that the input is a system, not that it has as many equations as
        // unknowns, so a system of another shape gets as far as ZpravaCramera.
        t.push_back({.Id = "Cramer", .Titulek = "Cramerovo pravidlo",
                     .Prikaz = {.Polozka = "&Cramerovo pravidlo",
                                .Hint = "Cramerovo pravidlo|Vyřeší soustavu n rovnic o n neznámých pomocí "
                                        "determinantů",
                                .Podnabidka = kDeterminanty},
                     .Pozadavky = kSoustava, .ZpravaPozadavku = "Cramerovo pravidlo lze použít jen pro soustavu rovnic",
                     .Vystup = TVystupOperace::Zprava,
                     .Proved = [](const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p,
                                  TPostup*, const TZruseni& z) {
                         return Zprava(ZpravaCramera(v.Matice[0], n, SKontrolou(p, z)));
                     }});
        // No requirement is stated, as OverPozadavky looks at Matice[0] alone and cannot compare
        // the shapes of two inputs.
        t.push_back({.Id = "MaticovaRovniceZleva", .Titulek = "Maticová rovnice A·X = B",
                     .Prikaz = {.Polozka = "A·X = B...",
                                .Hint = "Maticová rovnice A·X = B|Najde všechna řešení maticové rovnice A·X = B",
                                .Podnabidka = kRovnice},
                     .Vstup = TVstupOperace::DveVelorin, .Vystup = TVystupOperace::Zprava,
                     .Proved = MaticovaRovnice(true)});
        t.push_back({.Id = "MaticovaRovniceZprava", .Titulek = "Maticová rovnice X·A = B",
                     .Prikaz = {.Polozka = "X·A = B...",
                                .Hint = "Maticová rovnice X·A = B|Najde všechna řešení maticové rovnice X·A = B",
                                .Podnabidka = kRovnice},
                     .Vstup = TVstupOperace::DveVelorin, .Vystup = TVystupOperace::Zprava,
                     .Proved = MaticovaRovnice(false)});
        // The place of this call matters, because the order of the table is the order of the menu:
        // what it appends comes after the matrix equations and before the spectrum.
        PridejRozklady(t);
        // For rows (1, 2) and (3, 4) the polynomial is λ² − 5λ − 2, with the trace 5 and the
        // determinant -2 as its coefficients. The items of this submenu repeat its text as a
        // literal, which has to stay the same in each of them.
        t.push_back({.Id = "CharakteristickyPolynom", .Titulek = "Charakteristický polynom",
                     .Prikaz = {.Polozka = "&Charakteristický polynom",
                                .Hint = "Charakteristický polynom|Vypočte det(λI − A) a rozloží ho na činitele",
                                .Podnabidka = "&Spektrum"},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaSpektrumJenCtvercova,
                     .Vystup = TVystupOperace::Zprava, .Proved = Spektrum<ZpravaPolynomu>});
        t.push_back({.Id = "VlastniCisla", .Titulek = "Vlastní čísla a vektory",
                     .Prikaz = {.Polozka = "&Vlastní čísla a vektory",
                                .Hint = "Vlastní čísla a vektory|Zobrazí vlastní čísla s násobnostmi a báze vlastních "
                                        "prostorů vedle velorin",
                                .Podnabidka = "&Spektrum"},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaSpektrumJenCtvercova,
                     .Vystup = TVystupOperace::Zprava, .Proved = Spektrum<ZpravaVlastnichCisel>});
        t.push_back({.Id = "JordanuvTvar", .Titulek = "Diagonalizace a Jordanův tvar",
                     .Prikaz = {.Polozka = "&Diagonalizace a Jordanův tvar",
                                .Hint = "Diagonalizace a Jordanův tvar|Zobrazí A = P·J·P⁻¹ vedle velorin",
                                .Podnabidka = "&Spektrum"},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaSpektrumJenCtvercova,
                     .Vystup = TVystupOperace::Zprava, .Proved = Spektrum<ZpravaJordanovaTvaru>});
        // It can have a lower degree than the characteristic polynomial: for the 2 x 2 identity it
        // is λ − 1, while the characteristic one is (λ − 1)².
        t.push_back({.Id = "MinimalniPolynom", .Titulek = "Minimální polynom",
                     .Prikaz = {.Polozka = "&Minimální polynom",
                                .Hint = "Minimální polynom|Vypočte normovaný polynom nejmenšího stupně s m(A) = 0",
                                .Podnabidka = "&Spektrum"},
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaSpektrumJenCtvercova,
                     .Vystup = TVystupOperace::Zprava, .Proved = Spektrum<ZpravaMinimalnihoPolynomu>});
        // The exponent uses the same input as the multiple by a constant, and a square matrix is
        // required because only such a matrix can be multiplied by itself.
        t.push_back({.Id = "Mocnina", .Titulek = "Mocnina velorin",
                     .Prikaz = {.Polozka = "M&ocnina...", .Hint = "Mocnina velorin|Umocní velorin na celé číslo k",
                                .Podnabidka = "&Spektrum"},
                     .Vstup = TVstupOperace::VelorinAKonstanta, .Pozadavky = kCtvercova,
                     .ZpravaPozadavku = ZpravaSpektrumJenCtvercova, .Proved = MocninaVelorin});
        // Stands last because it is given the table as filled so far; an entry pushed after this
        // call would not be seen by it.
        PridejProvedeniZp(t);
        return t;
    }();
    return t;
}

} // namespace

// The span points into the static vector, so it can be kept for as long as the program runs its
// normal course.
std::span<const TOperace> TabulkaOperaci() { return Tabulka(); }

// Compares the Id exactly, letter case included, and does not look at the short names: "Inverzni"
// is found, "inv" gives nullptr. Should two entries share an Id, the earlier one is returned.
const TOperace* NajdiOperaci(std::string_view id)
{
    // The loop variable has to be a reference, as its address is returned and must be that of the
    // entry in the table.
    for (const TOperace& o : Tabulka())
        if (o.Id == id)
            return &o;
    return nullptr;
}

const TOperace& Operace(std::string_view id)
{
    const TOperace* o = NajdiOperaci(id);
    // A missing Id is treated as a mistake in the program, hence logic_error; a caller with an Id
    // that may be unknown uses NajdiOperaci instead.
    if (!o)
        throw std::logic_error("no operation " + std::string(id) + " in the table");
    return *o;
}

// Looks at the first matrix alone and needs it to be there once a requirement bit is set; without
// one, Matice is not touched. The constant, the block of cells and the second matrix are not
// examined.
void OverPozadavky(const TOperace& operace, const TVstupyOperace& vstupy)
{
    // The system test comes first, so an entry with both bits would report a matrix that fails
    // both as ENeniSoustava.
    if ((operace.Pozadavky & kSoustava) && !JeSoustavou(vstupy.Matice[0]))
        throw ENeniSoustava(std::string(operace.ZpravaPozadavku));
    // A matrix of 2 rows and 3 columns is refused here with the entry's own text, so an entry with
    // this bit needs ZpravaPozadavku filled in for the message to say anything.
    if ((operace.Pozadavky & kCtvercova) && vstupy.Matice[0].PocetRadku != vstupy.Matice[0].PocetSloupcu)
        throw ENelze(std::string(operace.ZpravaPozadavku));
}

} // namespace velorin
