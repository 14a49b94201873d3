// Row helpers and the scaling of a row to whole numbers.
#include "MaticeTest.h"
#include "NazevRadku.h"

namespace velorin::test {
namespace {

using V = std::vector<std::string>;

TEST(Rows, ArithmeticOfRows)
{
    const TRadekVelorin a = Radek({"1/2", "1+i", "-3"});
    EXPECT_EQ(TextyRadku(KopirujRadek(a)), (V{"1/2", "1+i", "-3"}));
    EXPECT_EQ(TextyRadku(VynasobRadek(a, TKomplexniZlomek::CreateText("i2"))), (V{"i", "-2+i2", "-i6"}));
    EXPECT_EQ(TextyRadku(VydelRadek(a, TKomplexniZlomek::CreateInt(2))), (V{"1/4", "1/2+i1/2", "-3/2"}));
    EXPECT_EQ(TextyRadku(SectiRadky(a, Radek({"1/3", "-i", "3"}))), (V{"5/6", "1", "0"}));
    EXPECT_EQ(TextyRadku(a), (V{"1/2", "1+i", "-3"}));
}

TEST(Rows, RowsOfDifferentLengthCannotBeAdded)
{
    OcekavejChybu<ERadkyVelikost>([] { SectiRadky(Radek({"1", "2", "3"}), Radek({"1", "2", "3", "4"})); },
                                  "Nelze sčítat různě dlouhé řádky");
}

TEST(Rows, ZeroRow)
{
    EXPECT_TRUE(JeNulovyRadek({}));
    EXPECT_TRUE(JeNulovyRadek(Radek({"0", "0/5"})));
    EXPECT_FALSE(JeNulovyRadek(Radek({"0", "i"})));
    EXPECT_FALSE(JeNulovyRadek({TKomplexniZlomek::CreateInt(0), Realne(1e-30L)}));
}

struct Skalovani {
    TRadekVelorin radek;
    V ocekavano;
};

class NaCela : public ::testing::TestWithParam<Skalovani> {};

TEST_P(NaCela, MultipliesByTheCommonMultipleOfTheDenominators)
{
    EXPECT_EQ(TextyRadku(RadekNaCela(GetParam().radek)), GetParam().ocekavano);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NaCela,
    ::testing::Values(
        Skalovani{Radek({"1/2", "1/3", "1"}), {"3", "2", "6"}},
        // Imaginary denominators count too.
        Skalovani{Radek({"1/2+i1/3", "1/4"}), {"6+i4", "3"}},
        // Never divided by a common factor.
        Skalovani{Radek({"2", "4"}), {"2", "4"}},
        Skalovani{Radek({"-2/4", "6/8"}), {"-2", "3"}},
        // A real made as a real has denominator 1 and only follows the multiple.
        Skalovani{{Realne(0.5L), TKomplexniZlomek::CreateText("1/3")}, {"1,5", "1"}},
        // The common multiple of 9999999999 and 10^10 does not fit in 64 bits: the row stays as it is.
        Skalovani{Radek({"1/9999999999", "1/10000000000", "1/2"}), {"1/9999999999", "1/10000000000", "1/2"}},
        Skalovani{{}, {}}),
    [](const auto& i) {
        std::string t;  // the row it becomes
        for (const std::string& x : i.param.ocekavano)
            t += x + " ";
        return NazevRadku(i.index, t);
    });

} // namespace
} // namespace velorin::test
