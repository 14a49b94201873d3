// The table of operations: every entry runs what its command runs, a run on a thread of its own gives what
// the same run gives on the caller's thread, and a cancelled run leaves by EZruseno.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "matrix/Matice.h"
#include "matrix/PametRadku.h"
#include "matrix/Postup.h"
#include "operace/BehOperace.h"
#include "operace/Operace.h"
#include "operace/ZpOperace.h"

namespace velorin {
namespace {

using test::Matice;

std::vector<std::string> Texty(const TVelorin& M)
{
    std::vector<std::string> t;
    for (const TRadekVelorin& radek : M.Prvky)
        for (const TKomplexniZlomek& z : radek)
            t.push_back(z.NaText());
    return t;
}

TVelorin Nahodna(int32_t radku, int32_t sloupcu, unsigned seminko)
{
    std::mt19937 nahoda{seminko};
    std::uniform_int_distribution<int> cislo(-9, 9);
    TVelorin M = TVelorin::Create(radku, sloupcu, "A");
    for (TRadekVelorin& radek : M.Prvky)
        for (TKomplexniZlomek& z : radek)
            z = TKomplexniZlomek::CreateInt(cislo(nahoda));
    return M;
}

TVysledekOperace Proved(std::string_view id, TVstupyOperace v, const TNastaveniVypoctu& n = {}, TPostup* postup = nullptr)
{
    const TZruseni zruseni;
    return Operace(id).Proved(v, n, {}, postup, zruseni);
}

TEST(TabulkaOperaci, EveryEntryIsWhole)
{
    std::set<std::string_view> id;
    for (const TOperace& o : TabulkaOperaci()) {
        SCOPED_TRACE(std::string(o.Id));
        EXPECT_TRUE(id.insert(o.Id).second) << "twice in the table";
        EXPECT_EQ(NajdiOperaci(o.Id), &o);
        EXPECT_FALSE(o.Titulek.empty());
        EXPECT_FALSE(o.Prikaz.Polozka.empty());
        EXPECT_TRUE(o.Proved);
        // An elimination can fail for the matrix: it asks, and has a partial result to offer.
        EXPECT_EQ(o.Eliminace, bool(o.ProvedCastecne));
        EXPECT_EQ(o.Eliminace, !o.OtazkaPriSelhani.empty());
        EXPECT_EQ(o.Pozadavky != kZadnyPozadavek, !o.ZpravaPozadavku.empty());
    }
    EXPECT_EQ(NajdiOperaci("Neni"), nullptr);
}

// The composed forms as the specified commands make them from the two eliminations.
TEST(TabulkaOperaci, ComposedFormsAreTheEliminationsInTurn)
{
    const TVelorin A = Matice({{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}});
    for (const bool jednicky : {false, true})
        for (const bool cela : {false, true}) {
            SCOPED_TRACE(std::to_string(jednicky) + std::to_string(cela));
            TNastaveniVypoctu n;
            n.GaussJednicky = jednicky;
            n.GaussCela = cela;
            const TVelorin horni = HorniTrojuhelnikova(A, jednicky, cela, false);
            EXPECT_EQ(Texty(Proved("HorniTrojuh", {{A}}, n).Matice.at(0)), Texty(horni));
            EXPECT_EQ(Texty(Proved("Jednotkova", {{A}}, n).Matice.at(0)),
                      Texty(DolniTrojuhelnikova(HorniTrojuhelnikova(A, true, cela, false), false, cela, false)));
            EXPECT_EQ(Texty(Proved("Diagonalni", {{A}}, n).Matice.at(0)),
                      Texty(DolniTrojuhelnikova(HorniTrojuhelnikova(A, false, cela, false), false, cela, false)));
        }
}

TEST(TabulkaOperaci, PartialResultsAndRequirements)
{
    const TVelorin Z = Matice({{"0", "0"}, {"0", "0"}});
    const TZruseni zruseni;
    EXPECT_THROW(Proved("HorniTrojuh", {{Z}}), EGaussNelze);
    const TVysledekOperace h = Operace("Jednotkova").ProvedCastecne({{Z}}, {}, {}, nullptr, zruseni);
    EXPECT_EQ(Texty(h.Matice.at(0)), Texty(HorniTrojuhelnikova(Z, false, false, true)));
    // The inverse's partial result is the source unchanged.
    const TVelorin S = Matice({{"1", "2"}, {"2", "4"}});
    EXPECT_EQ(Texty(Operace("Inverzni").ProvedCastecne({{S}}, {}, {}, nullptr, zruseni).Matice.at(0)), Texty(S));
    try {
        OverPozadavky(Operace("Inverzni"), {{Matice({{"1", "2"}})}});
        FAIL() << "a 1 x 2 matrix has no inverse";
    } catch (const ENelze& e) {
        EXPECT_STREQ(e.what(), ZpravaJenCtvercova);
    }
}

// The warning after the opposite and the transpose goes by the source's mark (the transpose itself carries
// none), after the rest by the result's.
TEST(TabulkaOperaci, InexactMarkOfTheResult)
{
    TVelorin A = Matice({{"1", "2"}, {"3", "4"}});
    EXPECT_FALSE(Proved("HorniTrojuh", {{A}}).Nepresny);
    A.Nepresna = true;
    EXPECT_FALSE(Transponovana(A).Nepresna);
    EXPECT_TRUE(Proved("Transponovat", {{A}}).Nepresny);
    EXPECT_TRUE(Proved("Opacna", {{A}}).Nepresny);
    EXPECT_TRUE(Proved("HorniTrojuh", {{A}}).Nepresny);
    // The operations of two matrices and of a constant never warn.
    EXPECT_FALSE(Proved("Scitat", {{A, A}}).Nepresny);
    EXPECT_FALSE(Proved("Nasobit", {{A, A}}).Nepresny);
    EXPECT_FALSE(Proved("NasobitK", {{A}, TKomplexniZlomek::CreateInt(2)}).Nepresny);
}

TEST(TabulkaOperaci, CancelledBeforeAStepLeavesByItsException)
{
    TZruseni zruseni;
    zruseni.Zrus();
    const TVelorin A = Nahodna(5, 5, 1);
    for (const char* id : {"HorniTrojuh", "DolniTrojuh", "Jednotkova", "Diagonalni", "Inverzni", "CharakteristickyPolynom",
                           "VlastniCisla", "JordanuvTvar", "MinimalniPolynom", "Mocnina"})
        EXPECT_THROW(Operace(id).Proved({{A}}, {}, {}, nullptr, zruseni), EZruseno) << id;
}

// A run on its own thread: the same result and log as on this one, its progress rising through both parts.
TEST(BehOperace, GivesWhatTheCallersThreadGives)
{
    const TVelorin A = Nahodna(40, 40, 2);
    TPostup postup;
    const TVysledekOperace primo = Proved("Inverzni", {{A}}, {}, &postup);
    TBehOperace beh(Operace("Inverzni"), false, {{A}}, {}, true);
    const TVysledekOperace v = beh.Vysledek();
    EXPECT_TRUE(beh.Hotovo());
    EXPECT_EQ(Texty(v.Matice.at(0)), Texty(primo.Matice.at(0)));
    EXPECT_EQ(beh.Postup().size(), postup.size());
    EXPECT_EQ(beh.Casti(), 2);
    EXPECT_EQ(beh.Cast(), 2);
}

TEST(BehOperace, CancelledInTheMiddle)
{
    std::atomic<bool> konec{false};
    TBehOperace beh(Operace("Inverzni"), false, {{Nahodna(400, 400, 3)}}, {}, false,
                    [&konec] { konec = true; });
    while (beh.Krok() < 3 && !beh.Hotovo())
        std::this_thread::yield();
    ASSERT_FALSE(beh.Hotovo()) << "the run ended before it could be cancelled";
    beh.Zrus();
    EXPECT_THROW(beh.Vysledek(), EZruseno);
    EXPECT_TRUE(konec);
}

// Cancel asked for once the run had ended, before its result was taken: the result is not given, nor a
// failure that would ask about a partial result.
TEST(BehOperace, CancelledAfterItsLastStep)
{
    for (const bool selze : {false, true}) {
        std::atomic<bool> konec{false};
        const TVelorin A = selze ? Matice({{"0", "0"}, {"0", "0"}}) : Nahodna(3, 3, 4);
        TBehOperace beh(Operace("HorniTrojuh"), false, {{A}}, {}, false, [&konec] { konec = true; });
        while (!konec)
            std::this_thread::yield();
        beh.Zrus();
        EXPECT_THROW(beh.Vysledek(), EZruseno) << selze;
    }
}

// A worked answer's matrices hold values past the 64-bit fields made in the run's own store: they come back
// into the caller's, and a clean-up there keeps them.
TEST(BehOperace, WorkedAnswerComesBackWithItsBigValues)
{
    const TVelorin A = Matice({{"1/9999999967", "1"}, {"1/9999999943", "2"}, {"1", "1/9999999929"}});
    TBehOperace beh(Operace("GramSchmidt"), false, {{A}}, {}, false);
    const TVysledekOperace v = beh.Vysledek();
    ASSERT_TRUE(v.Zprava.has_value());
    UklidVelkychHodnot(true);
    bool velke = false;
    for (const TCastZpravy& c : v.Zprava->Casti) {
        velke = velke || MaVelkeHodnoty(c.Matice);
        EXPECT_NO_THROW(Texty(c.Matice)) << c.Text;
    }
    EXPECT_TRUE(velke);
}

// The decompositions and the subspaces stop between the columns of their eliminations.
TEST(BehOperace, WorkedAnswersCancelledInTheMiddle)
{
    for (const char* id : {"GramSchmidt", "BazeProstoru"}) {
        TBehOperace beh(Operace(id), false, {{Nahodna(150, 150, 5)}}, {}, false);
        while (beh.Krok() < 3 && !beh.Hotovo())
            std::this_thread::yield();
        ASSERT_FALSE(beh.Hotovo()) << id << " ended before it could be cancelled";
        beh.Zrus();
        EXPECT_THROW(beh.Vysledek(), EZruseno) << id;
        EXPECT_LT(beh.Krok(), 149) << id << " went on to its last column";
    }
}

// A failure of the matrix reaches the caller as what it is, for the question about the partial result.
TEST(BehOperace, FailureComesBackAsItself)
{
    TBehOperace beh(Operace("HorniTrojuh"), false, {{Matice({{"0", "0"}, {"0", "0"}})}}, {}, false);
    EXPECT_THROW(beh.Vysledek(), EGaussNelze);
    TBehOperace castecne(Operace("HorniTrojuh"), true, {{Matice({{"0", "0"}, {"0", "0"}})}}, {}, false);
    EXPECT_EQ(castecne.Vysledek().Matice.size(), 1u);
}

// A worked answer whose matrices (and the logs beside them) hold big values outlives the run's own store:
// its values are handed over with it, each log once even where it stands beside several matrices.
TEST(BehOperace, WorkedAnswerKeepsItsBigValues)
{
    TNastaveniVypoctu n;
    n.PresneBezOmezeni = true;
    TVelorin A = TVelorin::Create(7, 7, "H");
    for (int32_t r = 0; r < 7; ++r)
        for (int32_t c = 0; c < 7; ++c)
            A.Prvky[r][c] = TKomplexniZlomek::CreateText("987654321/" + std::to_string(r + c + 1));
    const TVysledekOperace primo = Proved("InverzniAdjungovanou", {{A}}, n);
    ASSERT_TRUE(primo.Zprava);
    ASSERT_TRUE(std::any_of(primo.Zprava->Casti.begin(), primo.Zprava->Casti.end(),
                            [](const TCastZpravy& c) { return MaVelkeHodnoty(c.Matice); }));
    std::optional<TVysledekOperace> v;
    {
        TBehOperace beh(Operace("InverzniAdjungovanou"), false, {{A}}, n, true);
        v = beh.Vysledek();
    }
    ASSERT_TRUE(v->Zprava);
    ASSERT_EQ(v->Zprava->Casti.size(), primo.Zprava->Casti.size());
    for (size_t i = 0; i < primo.Zprava->Casti.size(); ++i)
        EXPECT_EQ(Texty(v->Zprava->Casti[i].Matice), Texty(primo.Zprava->Casti[i].Matice)) << i;
}

} // namespace
} // namespace velorin

namespace velorin {
namespace {

TVelorin Z7(const test::Texty& t)
{
    TVelorin M = Matice(t);
    M.Modul = 7;
    return M;
}

// A run over Z_p goes to the entry's run in the field, on the run's thread too; one without it, and inputs
// over two fields, are refused; a singular matrix's refusal comes back with no partial result to offer.
TEST(TabulkaOperaci, NadZpSeVolaBehVTelese)
{
    std::set<std::string> sBehem;
    for (const TOperace& o : TabulkaOperaci())
        if (o.ProvedZp)
            sBehem.insert(std::string(o.Id));
    EXPECT_EQ(sBehem, (std::set<std::string>{"Oriznout", "Transponovat", "Opacna", "Inverzni", "NasobitK",
                                             "HorniTrojuh", "DolniTrojuh", "Diagonalni", "Jednotkova", "Scitat",
                                             "Odecitat", "Nasobit", "ReseniSoustavy", "Jadro", "Stopa",
                                             "CharakteristickyPolynom", "VlastniCisla", "Mocnina"}));

    const TVelorin A = Z7({{"2", "1"}, {"2", "3"}});
    TBehOperace beh(Operace("Inverzni"), false, {{A}}, {}, true);
    const TVysledekOperace r = beh.Vysledek();
    EXPECT_EQ(Texty(r.Matice.at(0)), (std::vector<std::string>{"6", "5", "3", "4"}));
    EXPECT_EQ(r.Matice[0].Modul, 7u);
    EXPECT_EQ(beh.Postup().Modul, 7u);

    // Powers in the field: the inverse's for a negative exponent, by squaring for a large one (A has the
    // eigenvalues 1 and 4 in ℤ₇, and 4³ = 1, so A³ = I: A⁴⁸ = I and A⁴⁹ = A).
    const auto mocnina = [&A](const char* k) {
        TVstupyOperace v{{A}};
        v.Konstanta = TKomplexniZlomek::CreateText(k);
        TBehOperace b(Operace("Mocnina"), false, std::move(v), {}, false);
        return Texty(b.Vysledek().Matice.at(0));
    };
    EXPECT_EQ(mocnina("-1"), (std::vector<std::string>{"6", "5", "3", "4"}));
    EXPECT_EQ(mocnina("48"), (std::vector<std::string>{"1", "0", "0", "1"}));
    EXPECT_EQ(mocnina("49"), Texty(A));
    EXPECT_EQ(mocnina("0"), (std::vector<std::string>{"1", "0", "0", "1"}));
    TBehOperace vlastni(Operace("VlastniCisla"), false, {{A}}, {}, false);
    EXPECT_TRUE(vlastni.Vysledek().Zprava.has_value());

    TVstupyOperace dve{{A, A}};
    EXPECT_EQ(Texty(ProvedeniPro(Operace("Nasobit"), dve, false)(dve, {}, {}, nullptr, {}).Matice.at(0)),
              (std::vector<std::string>{"6", "5", "3", "4"}));
    dve.Matice[1].Modul = 0;
    try {
        ProvedeniPro(Operace("Scitat"), dve, false);
        ADD_FAILURE() << "two fields passed";
    } catch (const ENelze& e) {
        EXPECT_STREQ(e.what(), "Každá velorin je nad jiným tělesem (ℤ₇ a ℚ(i)), nelze je spojit");
    }
    const TVstupyOperace jedna{{A}};
    try {
        ProvedeniPro(Operace("KonjugovanaTransponovana"), jedna, false);
        ADD_FAILURE() << "an operation without a run over Z_p passed";
    } catch (const ENelze&) {
        ADD_FAILURE() << "a refusal that would offer a partial result";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Konjugovaná transponovaná velorin nemá nad ℤ₇ smysl");
    }
    const TVstupyOperace singularni{{Z7({{"1", "2"}, {"3", "6"}})}};
    try {
        ProvedeniPro(Operace("Inverzni"), singularni, false)(singularni, {}, {}, nullptr, {});
        ADD_FAILURE() << "a singular matrix passed";
    } catch (const ENelze&) {
        ADD_FAILURE() << "a refusal that would offer a partial result";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Inverzní velorin neexistuje");
    }
    EXPECT_EQ(&ProvedeniPro(Operace("Inverzni"), {{Matice({{"1"}})}}, true), &Operace("Inverzni").ProvedCastecne);

    // A run over Z_p reports every column step and stops at the first check after a cancellation.
    TVelorin B = Nahodna(8, 8, 5);
    for (TRadekVelorin& radek : B.Prvky)
        for (TKomplexniZlomek& z : radek)
            z = TKomplexniZlomek::CreateInt(int32_t((z.Re.Cela % 7 + 7) % 7));
    B.Modul = 7;
    TZruseni zruseni;
    std::vector<int> kroky;
    TPrubehOperace prubeh;
    prubeh.Kroky = [&](int k) {
        kroky.push_back(k);
        if (k == 3)
            zruseni.Zrus();
    };
    TPostup log;
    EXPECT_THROW(Operace("Jednotkova").ProvedZp({{B}}, {}, prubeh, &log, zruseni), EZruseno);
    EXPECT_EQ(kroky, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(log.empty());
}

} // namespace
} // namespace velorin
