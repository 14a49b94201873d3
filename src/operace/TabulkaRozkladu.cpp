#include "operace/TabulkaRozkladu.h"

#include <utility>

#include "algebra/GramSchmidt.h"
#include "algebra/Podprostory.h"
#include "algebra/RozkladLDL.h"
#include "algebra/RozkladLU.h"

namespace velorin {

namespace {

TVysledekOperace Zprava(TZprava z)
{
    TVysledekOperace v;
    v.Zprava = std::move(z);
    return v;
}

// A worked answer of the inputs alone, made at once (a cancellation meanwhile discards it).
template <class F>
TProvedeni Hned(F f)
{
    return [f](const TVstupyOperace& v, const TNastaveniVypoctu&, const TPrubehOperace&, TPostup*,
               const TZruseni& z) {
        z.Kontroluj();
        TVysledekOperace r = Zprava(f(v));
        z.Kontroluj();
        return r;
    };
}

// A worked answer that reports its columns as steps and stops between them when cancelled.
template <class F>
TProvedeni PoSloupcich(F f)
{
    return [f](const TVstupyOperace& v, const TNastaveniVypoctu&, const TPrubehOperace& p, TPostup*,
               const TZruseni& z) { return Zprava(f(v.Matice[0], SKontrolou(p, z))); };
}

using O = TPrikazOperace;
constexpr std::string_view kRozklady = "&Rozklady", kPodprostory = "&Podprostory";

} // namespace

void PridejRozklady(std::vector<TOperace>& t)
{
    t.push_back({.Id = "RozkladLU", .Titulek = "Rozklad LU",
                 .Prikaz = {"Rozklad &LU", "Rozklad LU|Rozloží velorin na P·A = L·U s postupem eliminace", -1, O::Dalsi,
                            {}, -1, O::Velorin, kRozklady},
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const TVelorin& A, const Prubeh& p) { return RozkladLU(A, p).Zprava; })});
    t.push_back({.Id = "RozkladLDL", .Titulek = "Rozklad L·D·Lᴴ",
                 .Prikaz = {"Rozklad L·&D·Lᴴ a Choleského",
                            "Rozklad L·D·Lᴴ|Rozloží symetrickou nebo hermitovskou velorin na L·D·Lᴴ, určí definitnost "
                            "a Choleského rozklad",
                            -1, O::Dalsi, {}, -1, O::Velorin, kRozklady},
                 .Pozadavky = kCtvercova, .ZpravaPozadavku = "Rozklad L·D·Lᴴ lze spočítat jen pro čtvercovou velorin n x n",
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const TVelorin& A, const Prubeh& p) { return RozkladLDL(A, p).Zprava; })});
    t.push_back({.Id = "GramSchmidt", .Titulek = "Gramova–Schmidtova ortogonalizace",
                 .Prikaz = {"&Gramova–Schmidtova ortogonalizace",
                            "Gramova–Schmidtova ortogonalizace|Ortogonální a ortonormální báze sloupců a rozklad QR", -1,
                            O::Dalsi, {}, -1, O::Velorin, kRozklady},
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = PoSloupcich([](const TVelorin& A, const Prubeh& p) { return GramSchmidt(A, p).Zprava; })});
    t.push_back({.Id = "Projekce", .Titulek = "Ortogonální projekce",
                 .Prikaz = {"Ortogonální &projekce", "Ortogonální projekce|Velorin projekce na prostor sloupců", -1,
                            O::Dalsi, {}, -1, O::Velorin, kRozklady},
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = Hned([](const TVstupyOperace& v) { return ZpravaProjekce(v.Matice[0]); })});
    t.push_back({.Id = "OrtogonalniDoplnek", .Titulek = "Ortogonální doplněk",
                 .Prikaz = {"Ortogonální &doplněk", "Ortogonální doplněk|Báze vektorů kolmých na všechny sloupce", -1,
                            O::Dalsi, {}, -1, O::Velorin, kRozklady},
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = Hned([](const TVstupyOperace& v) { return ZpravaDoplnku(v.Matice[0]); })});
    t.push_back({.Id = "NejmensiCtverce", .Titulek = "Metoda nejmenších čtverců",
                 .Prikaz = {"Metoda &nejmenších čtverců",
                            "Metoda nejmenších čtverců|Přibližné řešení soustavy z normálních rovnic s reziduem", -1,
                            O::Dalsi, {}, -1, O::Velorin, kRozklady},
                 .Pozadavky = kSoustava, .ZpravaPozadavku = "Metodu nejmenších čtverců lze použít jen pro soustavu rovnic",
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = Hned([](const TVstupyOperace& v) { return NejmensiCtverce(v.Matice[0]).Zprava; })});

    t.push_back({.Id = "BazeProstoru", .Titulek = "Báze prostorů",
                 .Prikaz = {"&Báze prostorů", "Báze prostorů|Báze prostoru sloupců, prostoru řádků a jádra", -1,
                            O::Dalsi, {}, -1, O::Velorin, kPodprostory},
                 .Vystup = TVystupOperace::Zprava,
                 .Proved = Hned([](const TVstupyOperace& v) { return ZpravaBazi(v.Matice[0]); })});
    t.push_back({.Id = "SoucetAPrunik", .Titulek = "Součet a průnik podprostorů",
                 .Prikaz = {"&Součet a průnik...",
                            "Součet a průnik|Báze součtu a průniku podprostorů generovaných sloupci dvou velorin", -1,
                            O::Dalsi, {}, -1, O::Velorin, kPodprostory},
                 .Vstup = TVstupOperace::DveVelorin, .Vystup = TVystupOperace::Zprava,
                 .Proved = Hned([](const TVstupyOperace& v) { return ZpravaSouctuAPruniku(v.Matice[0], v.Matice[1]); })});
    t.push_back({.Id = "Souradnice", .Titulek = "Souřadnice v bázi",
                 .Prikaz = {"Souřadnice v &bázi...",
                            "Souřadnice v bázi|Souřadnice sloupců druhé velorin v bázi ze sloupců první", -1, O::Dalsi,
                            {}, -1, O::Velorin, kPodprostory},
                 .Vstup = TVstupOperace::DveVelorin, .Vystup = TVystupOperace::Zprava,
                 .Proved = Hned([](const TVstupyOperace& v) { return ZpravaSouradnic(v.Matice[0], v.Matice[1]); })});
    t.push_back({.Id = "MaticePrechodu", .Titulek = "Velorin přechodu",
                 .Prikaz = {"&Velorin přechodu...",
                            "Velorin přechodu|Velorin přechodu od báze ze sloupců první velorin k bázi ze sloupců druhé", -1,
                            O::Dalsi, {}, -1, O::Velorin, kPodprostory},
                 .Vstup = TVstupOperace::DveVelorin, .Vystup = TVystupOperace::Zprava,
                 .Proved = Hned([](const TVstupyOperace& v) { return ZpravaPrechodu(v.Matice[0], v.Matice[1]); })});
}

} // namespace velorin
