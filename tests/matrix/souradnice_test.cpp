// The half-open block: its last row and column belong to it, the ones past them do not, and the
// common part of two blocks that do not meet holds nothing.
#include <gtest/gtest.h>

#include "matrix/Souradnice.h"

namespace velorin::test {
namespace {

TEST(Souradnice, BlockBounds)
{
    const TOblast o{1, 2, 3, 5};  // rows 1 and 2, columns 2 to 4
    EXPECT_EQ(o.Radku(), 2);
    EXPECT_EQ(o.Sloupcu(), 3);
    EXPECT_FALSE(o.JePrazdna());
    struct Pripad {
        TBunka bunka;
        bool uvnitr;
    };
    for (const Pripad& p : {Pripad{{1, 2}, true}, Pripad{{2, 4}, true}, Pripad{{3, 4}, false}, Pripad{{2, 5}, false},
                            Pripad{{0, 2}, false}, Pripad{{1, 1}, false}})
        EXPECT_EQ(o.Obsahuje(p.bunka), p.uvnitr) << p.bunka.Radek << ", " << p.bunka.Sloupec;

    const TOblast b = TOblast::Bunka({2, 4});
    EXPECT_EQ(b.Radku(), 1);
    EXPECT_EQ(b.Sloupcu(), 1);
    EXPECT_TRUE(b.Obsahuje({2, 4}));
    EXPECT_TRUE(o.Prunik(b) == b);
    // Blocks that only touch share no cell.
    EXPECT_TRUE(o.Prunik({3, 2, 4, 5}).JePrazdna());
    EXPECT_TRUE(o.Prunik({1, 5, 3, 6}).JePrazdna());
    EXPECT_TRUE(o.Prunik(TOblast::Cela(2, 3)) == (TOblast{1, 2, 2, 3}));
}

} // namespace
} // namespace velorin::test
