// Memory for matrix rows: rows of every width, freed in any order, never overlap and keep what was
// written into them; a wide row freed last in its block leaves the block to the next one, and blocks
// emptied before it are kept for the next rows until the clean-up returns them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

#include "matrix/PametRadku.h"
#include "matrix/uVelorin.h"

namespace velorin {
namespace {

struct Radek {
    unsigned char* p;
    size_t bajtu;
    unsigned char vzor;
};

bool DrziVzor(const Radek& r)
{
    for (size_t i = 0; i < r.bajtu; i += 4093)
        if (r.p[i] != r.vzor)
            return false;
    return r.p[r.bajtu - 1] == r.vzor;
}

TEST(PametRadku, RowsOfAnyWidthFreedInAnyOrderKeepTheirContents)
{
    std::mt19937 g(15);
    // Narrow, just wide, wide, and wider than a whole block.
    const size_t sirky[] = {96, kSirokyRadek - 16, kSirokyRadek, 96 * 1001, size_t{3} << 20, size_t{70} << 20};
    std::vector<Radek> zive;
    unsigned char vzor = 1;
    for (int kolo = 0; kolo < 6; ++kolo) {
        for (int i = 0; i < 40; ++i) {
            // One row wider than a block now and then; filling many would only cost time.
            const size_t bajtu = i == 0 && kolo % 2 ? sirky[5] : sirky[g() % 5];
            auto* p = static_cast<unsigned char*>(AlokujRadek(bajtu));
            ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(TKomplexniZlomek), 0u);
            std::memset(p, vzor, bajtu);
            zive.push_back({p, bajtu, vzor});
            vzor = static_cast<unsigned char>(vzor % 250 + 1);
        }
        // Free about half, from anywhere.
        for (size_t i = 0; i < zive.size();) {
            if (g() % 2) {
                UvolniRadek(zive[i].p, zive[i].bajtu);
                zive.erase(zive.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        for (const Radek& r : zive)
            ASSERT_TRUE(DrziVzor(r)) << "a row of " << r.bajtu << " bytes was overwritten";
    }
    for (const Radek& r : zive)
        UvolniRadek(r.p, r.bajtu);
}

TEST(PametRadku, AMatrixMadeAfterOneWasFreedReusesItsMemory)
{
#if defined(__SANITIZE_ADDRESS__)  // the sanitized build is made with GCC
    GTEST_SKIP() << "the sanitizer's build gives every row an allocation of its own";
#else
    const void* prvni;
    {
        const TVelorin A = TVelorin::Create(20, 1000, "");
        prvni = A.Prvky[0].data();
    }
    const TVelorin B = TVelorin::Create(20, 1000, "");
    EXPECT_EQ(B.Prvky[0].data(), prvni);
    EXPECT_TRUE(B.Prvky[19][999].JeNula());
#endif
}

// The process's mapped size in bytes.
size_t Mapovano()
{
    size_t stranek = 0;
    std::ifstream("/proc/self/statm") >> stranek;
    return stranek * 4096;
}

TEST(PametRadku, BlocksEmptiedAreReusedUntilTheCleanUpReturnsThem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's build gives every row an allocation of its own";
#else
    constexpr size_t kBlok = size_t{64} << 20;
    // Rows of 96 kB: 800 of them fill more than one block, so one block empties before the last.
    TVelorin A = TVelorin::Create(800, 1000, "");
    A = TVelorin();
    const size_t predB = Mapovano();
    TVelorin B = TVelorin::Create(800, 1000, "");
    EXPECT_LT(Mapovano(), predB + kBlok / 2) << "the matrix took fresh blocks instead of the emptied ones";
    EXPECT_TRUE(B.Prvky[799][999].JeNula());
    B = TVelorin();
    const size_t predUklidem = Mapovano();
    UklidVelkychHodnot(true);
    EXPECT_LE(Mapovano() + kBlok, predUklidem) << "the clean-up kept the emptied blocks";
#endif
}

} // namespace
} // namespace velorin
