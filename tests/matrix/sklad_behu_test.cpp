// A computation on a worker thread with its own store of big values: its inputs handed over, its results
// and log handed back, give what the same computation gives on the main thread; each store keeps its values
// apart from the other's, through clean-ups on either thread; a run's store takes its values with it.
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's allocator, which mallinfo2 does not see
#endif

#include "matrix/NastaveniVypoctu.h"
#include "matrix/PametRadku.h"
#include "matrix/PredaniBehu.h"
#include "matrix/Vlakna.h"
#include "matrix/uVelorin.h"
#include "numbers/SkladBehu.h"
#include "numbers/Uklid.h"

namespace velorin {
namespace {

TNastaveniVypoctu Presne()
{
    TNastaveniVypoctu n;
    n.PresneBezOmezeni = true;
    return n;
}

class SkladBehu : public ::testing::Test {
protected:
    void SetUp() override { UklidVelkychHodnot(true); }
    void TearDown() override { UklidVelkychHodnot(true); }
    TBehSNastavenim beh{Presne()};
};

// (10^20 + k) / 7: never in the fields.
TKomplexniZlomek Velka(int k) { return TKomplexniZlomek::CreateText("1000000000000000000" + std::to_string(10 + k) + "/7"); }

// Big values on the diagonal (an imaginary one among them) and small ones beside it, and `navic` columns
// of big values on the right: the square part invertible, and every step of its elimination makes big
// values.
TVelorin Zdroj(int32_t n, int32_t navic)
{
    TVelorin A = TVelorin::Create(n, n + navic, "A");
    for (int32_t r = 0; r < n; ++r)
        for (int32_t s = 0; s < n + navic; ++s)
            A.Prvky[r][s] =
                r == s || s >= n ? Velka(r + 20 * s) : TKomplexniZlomek::CreateInt((r * 7 + s * 3) % 11 - 5);
    A.Prvky[1][1].Im = Velka(90).Re;
    A.Prvky[0][n - 1] = A.Prvky[2][2];  // a value held twice
    return A;
}

// Every part of a cell, bit for bit, but a big value's handle (its place and generation, which depend on
// the store), for which its text stands.
void OcekavejStejnou(const TKomplexniZlomek& a, const TKomplexniZlomek& b, const std::string& kde)
{
    for (auto [x, y] : {std::pair{&a.Re, &b.Re}, std::pair{&a.Im, &b.Im}}) {
        ASSERT_EQ(x->Velky, y->Velky) << kde;
        if (!x->Velky) {
            EXPECT_EQ(x->Cela, y->Cela) << kde;
            EXPECT_EQ(x->Citatel, y->Citatel) << kde;
        } else {
            EXPECT_EQ(x->Citatel < 0, y->Citatel < 0) << kde;
        }
        EXPECT_EQ(x->Jmenovatel, y->Jmenovatel) << kde;
        EXPECT_EQ(x->Zkracovat, y->Zkracovat) << kde;
        EXPECT_EQ(x->Typ, y->Typ) << kde;
        EXPECT_EQ(std::memcmp(&x->Hodnota, &y->Hodnota, 10), 0) << kde;  // the 80 bits, not the padding
    }
    EXPECT_EQ(a.NaText(), b.NaText()) << kde;
}

void OcekavejStejne(const TVelorin& A, const TVelorin& B)
{
    ASSERT_EQ(A.PocetRadku, B.PocetRadku);
    ASSERT_EQ(A.PocetSloupcu, B.PocetSloupcu);
    EXPECT_EQ(A.Nepresna, B.Nepresna);
    EXPECT_EQ(A.ZmenaZnamenka, B.ZmenaZnamenka);
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            OcekavejStejnou(A.Prvky[r][s], B.Prvky[r][s], "bunka " + std::to_string(r) + "," + std::to_string(s));
}

void OcekavejStejne(const TPostup& a, const TPostup& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        const TKrok x = a[i], y = b[i];
        EXPECT_EQ(x.Druh, y.Druh);
        EXPECT_EQ(x.Radek, y.Radek);
        EXPECT_EQ(x.Zdroj, y.Zdroj);
        EXPECT_EQ(x.Sloupec, y.Sloupec);
        OcekavejStejnou(x.K, y.K, "krok " + std::to_string(i));
    }
}

size_t VelkychV(const TVelorin& M)
{
    size_t n = 0;
    for (const TRadekVelorin& radek : M.Prvky)
        for (const TKomplexniZlomek& c : radek)
            n += c.Re.Velky + c.Im.Velky;
    return n;
}

struct TVypocet {
    const char* nazev;
    int32_t navic;  // columns beside the square part
    TVelorin (*f)(const TVelorin&, TPostup*);
};
const TVypocet kVypocty[] = {
    {"Inverzni", 0, [](const TVelorin& A, TPostup* p) { return Inverzni(A, {}, p, Presne()); }},
    {"JednotkovyTvar", 2, [](const TVelorin& A, TPostup* p) { return JednotkovyTvar(A, {}, p, Presne()); }},
};

// The window's side of a run: copies of the inputs handed over, the worker computing with its own store
// (cleaning it up as it goes, as a long run may), the results handed back after the join. While it runs,
// the main thread makes values and cleans up its own store over and over. Every step is spread over the
// threads that share row updates, so that they build rows of the run too.
TEST_F(SkladBehu, ARunOnAWorkerGivesWhatTheMainThreadGivesBitForBit)
{
    const int vlaken = PocetVlaken();
    NastavPocetVlaken(4);
    NastavMezSoubehu(0);
    struct TZpet {
        int vlaken;
        ~TZpet()
        {
            NastavPocetVlaken(vlaken);
            NastavMezSoubehu(-1);
        }
    } zpet{vlaken};
    for (const TVypocet& v : kVypocty) {
        SCOPED_TRACE(v.nazev);
        const TVelorin A = Zdroj(12, v.navic);
        TPostup postupDoma;
        const TVelorin doma = v.f(A, &postupDoma);
        ASSERT_GT(VelkychV(doma), 0u);

        auto sklad = std::make_unique<TSkladBehu>();
        TVelorin vstup = TVelorin::CreateCopy(A, "A");
        PrevezmiVelorin(*sklad, vstup);
        UklidVelkychHodnot(true);
        const size_t predBehu = PocetVelkychHodnot();
        EXPECT_EQ(sklad->PocetHodnot(), VelkychV(A)) << "a value held in two rows is copied for each";
        TVelorin vysledek;
        TPostup postup;
        std::atomic<bool> hotovo{false};
        std::string chyba;
        std::thread vlakno([&] {
            try {
                const TSkladBehu::TAktivni aktivni(*sklad);
                for (int kolo = 0; kolo < 3; ++kolo) {
                    postup.clear();
                    vysledek = v.f(vstup, &postup);
                    UklidVelkychHodnot(true);  // the input's rows were handed over: they keep its values
                }
            } catch (const std::exception& e) {
                chyba = e.what();
            }
            hotovo = true;
        });
        int uklidu = 0;
        while (!hotovo || uklidu == 0) {
            TKomplexniZlomek smeti = Velka(1);
            for (int i = 0; i < 50; ++i)
                smeti = smeti.Plus(Velka(i));
            UklidVelkychHodnot(true);
            ++uklidu;
        }
        vlakno.join();
        ASSERT_EQ(chyba, "");
        UklidVelkychHodnot(true);  // the run's rows, nobody's now, are read too
        EXPECT_EQ(PocetVelkychHodnot(), predBehu) << "the main store holds what it held before the run, no garbage";

        VratVelorin(*sklad, vysledek);
        VratPostup(*sklad, postup);
        OcekavejStejne(vysledek, doma);
        OcekavejStejne(postup, postupDoma);
        // The values are the main store's now: they outlive the run's store and the main store's clean-ups.
        sklad.reset();
        UklidVelkychHodnot(true);
        OcekavejStejne(vysledek, doma);
        OcekavejStejne(postup, postupDoma);
    }
}

const std::string kUvolnene = "Vnitřní chyba: velké číslo již bylo uvolněno";
const std::string kCiziVlakno = "Vnitřní chyba: velké číslo použito mimo vlákno, kterému patří";

std::string ChybaTextu(const TKomplexniZlomek& c)
{
    try {
        c.NaText();
        return "";
    } catch (const Exception& e) {
        return e.what();
    }
}

// A handle used in a store it does not belong to names itself as freed, never reading the value that store
// holds at its place (both stores fill the same places); a thread owning no store is refused.
TEST_F(SkladBehu, AHandleOfAnotherStoreNeverReadsItsValue)
{
    TSkladBehu sklad;
    TRadekVelorin behu;
    {
        const TSkladBehu::TAktivni aktivni(sklad);
        for (int k = 0; k < 20; ++k)
            behu.push_back(Velka(100 + k));
    }
    // Values of the main store at every place the run's values take.
    std::vector<TKomplexniZlomek> doma(behu.size());
    TRadekVelorin ostatni;
    for (int k = 0, chybi = static_cast<int>(behu.size()); chybi > 0; ++k) {
        TKomplexniZlomek c = Velka(k);
        for (size_t i = 0; i < behu.size(); ++i)
            if (behu[i].Re.Cela == c.Re.Cela) {
                doma[i] = c;
                --chybi;
            }
        ostatni.push_back(c);
    }
    for (size_t i = 0; i < behu.size(); ++i)
        EXPECT_EQ(ChybaTextu(behu[i]), kUvolnene);
    {
        const TSkladBehu::TAktivni aktivni(sklad);
        for (size_t i = 0; i < behu.size(); ++i)
            EXPECT_EQ(ChybaTextu(doma[i]), kUvolnene);
        EXPECT_EQ(behu[3].NaText(), Velka(103).NaText());
    }
    for (size_t i = 0; i < doma.size(); ++i)
        EXPECT_EQ(ChybaTextu(doma[i]), "") << "the main store's own values read as ever";
    // Two fresh stores fill the same places in the same order, yet no generation is given twice.
    TSkladBehu druhy;
    const TSkladBehu::TAktivni aktivni(druhy);
    TRadekVelorin druhe;
    for (int k = 0; k < 20; ++k)
        druhe.push_back(Velka(200 + k));
    for (size_t i = 0; i < behu.size(); ++i)
        EXPECT_EQ(ChybaTextu(behu[i]), kUvolnene);
    EXPECT_EQ(druhe[3].NaText(), Velka(203).NaText());

    std::string zVlakna, aktivniJinde;
    std::thread([&] {
        zVlakna = ChybaTextu(doma[0]);
        const TSkladBehu::TAktivni aktivni(sklad);
        std::thread([&] {
            try {
                const TSkladBehu::TAktivni druhy(sklad);
            } catch (const Exception& e) {
                aktivniJinde = e.what();
            }
        }).join();
    }).join();
    EXPECT_EQ(zVlakna, kCiziVlakno);
    EXPECT_EQ(aktivniJinde, kCiziVlakno) << "a store has one owner";
}

// A value held twice among the cells handed over is copied once; the cells keep every bit but the handle,
// and the store left keeps its values until a clean-up finds them unheld.
TEST_F(SkladBehu, HandingOverCopiesEachValueOnceAndKeepsTheCells)
{
    TRadekVelorin radek{Velka(1), Velka(2), TKomplexniZlomek::CreateInt(3), {}};
    radek[1].Im = Velka(5).Re.Opacna();
    radek[3] = radek[0];
    const TRadekVelorin puvodni = radek;
    const size_t predtim = PocetVelkychHodnot();
    TSkladBehu sklad;
    Prevezmi(sklad, radek.data(), radek.size());
    EXPECT_EQ(sklad.PocetHodnot(), 3u);
    EXPECT_EQ(PocetVelkychHodnot(), predtim);
    EXPECT_EQ(ChybaTextu(radek[0]), kUvolnene);
    Vrat(sklad, radek.data(), radek.size());
    EXPECT_EQ(radek[0].Re.Cela, radek[3].Re.Cela);
    for (size_t i = 0; i < radek.size(); ++i)
        OcekavejStejnou(radek[i], puvodni[i], "bunka " + std::to_string(i));
    EXPECT_LT(radek[1].Im.Citatel, 0) << "the handle keeps the value's sign";
}

// Bytes the heap holds for the process.
size_t Zabrano()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

TEST_F(SkladBehu, ARunsStoreFreesItsValuesWhenDestroyed)
{
    constexpr size_t kCislic = 1000000;
    size_t sHodnotami = 0;
    {
        TSkladBehu sklad;
        std::thread([&] {
            const TSkladBehu::TAktivni aktivni(sklad);
            TKomplexniZlomek a = TKomplexniZlomek::CreateText("7" + std::string(kCislic, '3'));
            for (int i = 0; i < 4; ++i)
                a = a.Plus(a);
        }).join();
        EXPECT_EQ(sklad.PocetHodnot(), 5u) << "nobody cleaned it up";
        sHodnotami = Zabrano();
    }
    // Five values of a million digits each: some 2 MB.
    EXPECT_GT(static_cast<double>(sHodnotami) - static_cast<double>(Zabrano()), 5 * kCislic * 3 / 8.0);
}

} // namespace
} // namespace velorin
