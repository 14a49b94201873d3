// The matrices of a log's steps from checkpoints: the same bit for bit as replaying from the start,
// whichever order the steps are visited in, within the memory given.
#include <random>

#include "MaticeTest.h"
#include "matrix/Nahodne.h"
#include "matrix/PrehravacPostupu.h"

namespace velorin::test {
namespace {

bool StejneBity(const TZlomek& a, const TZlomek& b)
{
    return a.Cela == b.Cela && a.Citatel == b.Citatel && a.Jmenovatel == b.Jmenovatel && a.Typ == b.Typ
        && (a.Hodnota == b.Hodnota || (a.Hodnota != a.Hodnota && b.Hodnota != b.Hodnota));
}

::testing::AssertionResult StejneMatice(const TVelorin& a, const TVelorin& b)
{
    if (a.PocetRadku != b.PocetRadku || a.PocetSloupcu != b.PocetSloupcu || a.Prvky.size() != b.Prvky.size())
        return ::testing::AssertionFailure() << "sizes differ";
    for (size_t r = 0; r < a.Prvky.size(); ++r)
        for (size_t c = 0; c < a.Prvky[r].size(); ++c)
            if (!StejneBity(a.Prvky[r][c].Re, b.Prvky[r][c].Re) || !StejneBity(a.Prvky[r][c].Im, b.Prvky[r][c].Im))
                return ::testing::AssertionFailure() << "cell " << r << "," << c << " differs";
    return ::testing::AssertionSuccess();
}

// A random walk of row operations on a random 5 × 6: additions, swaps, scalings, divisions, and now and
// then a row removed (always leaving two).
TPostup NahodnyPostup(std::mt19937& nahoda, int32_t radku, size_t kroku)
{
    TPostup p;
    for (size_t i = 0; i < kroku; ++i) {
        const int32_t r = 1 + int32_t(nahoda() % uint32_t(radku));
        int32_t z = 1 + int32_t(nahoda() % uint32_t(radku));
        if (z == r)
            z = r % radku + 1;
        int64_t re = int64_t(nahoda() % 7) - 3;
        if (re == 0)
            re = 1;
        const TKomplexniZlomek k = TKomplexniZlomek::CreateInts(re, nahoda() % 4 == 0 ? 1 : 0);
        switch (nahoda() % 9) {
        case 0: p.push_back({TKrok::Prohozeni, r, z}); break;
        case 1: p.push_back({TKrok::Nasobeni, r, 0, k}); break;
        case 2: p.push_back({TKrok::Deleni, r, 0, k}); break;
        case 3:
            if (radku > 2) {
                p.push_back({TKrok::Odebrani, r});
                --radku;
                break;
            }
            [[fallthrough]];
        default: p.push_back({TKrok::Pricteni, r, z, k}); break;
        }
    }
    return p;
}

// Every step in a random order, from a checkpoint before it.
void KazdyKrok(const TVelorin& A, const TPostup& p, TPrehravac& prehravac, std::mt19937& nahoda)
{
    std::vector<size_t> poradi(p.size() + 1);
    for (size_t i = 0; i < poradi.size(); ++i)
        poradi[i] = i;
    std::shuffle(poradi.begin(), poradi.end(), nahoda);
    for (size_t k : poradi)
        ASSERT_TRUE(StejneMatice(prehravac.Po(k), Prehraj(A, p, k))) << "after " << k << " steps";
}

TEST(Replayer, EveryStepFromCheckpointsMatchesAReplayFromTheStart)
{
    std::mt19937 nahoda(17);
    TVelorin A = TVelorin::Create(5, 6, "A");
    VyplnNahodne(A, nahoda, 20, TDruhNahody::Zlomky);
    const TPostup p = NahodnyPostup(nahoda, A.PocetRadku, 200);
    // Room for five matrices of this size: checkpoints every 40 steps.
    TPrehravac prehravac(A, p, 5 * 30 * sizeof(TKomplexniZlomek));
    EXPECT_EQ(prehravac.Interval(), 40u);
    KazdyKrok(A, p, prehravac, nahoda);
    EXPECT_LE(prehravac.PocetBodu(), 6u);
    // However little room: at least four checkpoints.
    EXPECT_EQ(TPrehravac(A, p, 1).Interval(), 50u);
    // Beyond the end is the end.
    EXPECT_TRUE(StejneMatice(prehravac.Po(p.size() + 10), Prehraj(A, p, p.size())));
}

// The identity form's log has two passes with a copy between them; checkpoints on either side of it.
TEST(Replayer, ComposedFormAcrossItsPasses)
{
    std::mt19937 nahoda(5);
    for (TDruhNahody druh : {TDruhNahody::Zlomky, TDruhNahody::Desetinna, TDruhNahody::Komplex}) {
        TVelorin A = TVelorin::Create(6, 7, "A");
        VyplnSoustavu(A, nahoda, 30, druh);
        TPostup p;
        DolniTrojuhelnikova(HorniTrojuhelnikova(A, true, false, false, {}, &p), false, true, false, {}, &p);
        ASSERT_GT(p.Pruchody().size(), 1u);
        TPrehravac prehravac(A, p, 5 * 42 * sizeof(TKomplexniZlomek));
        KazdyKrok(A, p, prehravac, nahoda);
    }
}

TEST(Replayer, GoesInPortions)
{
    std::mt19937 nahoda(3);
    TVelorin A = TVelorin::Create(4, 4, "A");
    VyplnNahodne(A, nahoda, 9, TDruhNahody::Cela);
    const TPostup p = NahodnyPostup(nahoda, A.PocetRadku, 30);
    TPrehravac prehravac(A, p);
    int portions = 0;
    while (!prehravac.Posun(25, 10))
        ++portions;
    EXPECT_EQ(portions, 2);
    EXPECT_EQ(prehravac.Pozice(), 25u);
    EXPECT_TRUE(StejneMatice(prehravac.Matice(), Prehraj(A, p, 25)));
}

} // namespace
} // namespace velorin::test
