// A typed row operation: every accepted form read into its step and written back in the log's notation
// (which reads back to the same step), and every wrong one refused with its message.
#include <algorithm>

#include <gtest/gtest.h>

#include "MaticeTest.h"
#include "NazevRadku.h"
#include "matrix/ZapisKroku.h"

namespace velorin::test {
namespace {

// Checks the text form of row operations in both directions. CtiKrok turns a typed line and the
// number of rows into a TKrok, and ZapisKroku turns the step back into text, which the accepted
// cases read once more to prove that nothing was lost. The refused cases expect an ESpatnyKrok
// with an exact message, and OverKrok is given finished steps to show that they obey the same
// rules. Numbers are read and written under the global imaginary symbol and whole-part setting, so
// those are set before the first read.
struct Prijaty {
    std::string zapis;
    TKrok::TDruh druh;
    int32_t radek;
    int32_t zdroj;
    std::string cislo;  // K as NaText writes it, whole parts not separated
    std::string log;    // ZapisKroku of the step
    char znak = 'i';    // the imaginary symbol in force
};

class PrijatyTest : public ::testing::TestWithParam<Prijaty> {
protected:
    // The symbol is global, and one table row switches it to j; without the reset, later tests
    // would read and write with j.
    void TearDown() override { ImaginarniZnak = 'i'; }
};

TEST_P(PrijatyTest, ReadsWritesAndReadsBack)
{
    const Prijaty& p = GetParam();
    ImaginarniZnak = p.znak;
    // Both the expected K and the log text rely on this: the divisor 3 1/2 must appear as 7/2.
    OddelitCelouCast = false;
    const TKrok k = CtiKrok(p.zapis, 3);
    EXPECT_EQ(k.Druh, p.druh);
    EXPECT_EQ(k.Radek, p.radek);
    EXPECT_EQ(k.Zdroj, p.zdroj);
    EXPECT_EQ(k.Sloupec, 0);
    // A swap has no multiplier, so its table rows leave cislo empty.
    if (p.druh != TKrok::Prohozeni) {
        EXPECT_EQ(k.K.NaText(), p.cislo);
    }
    EXPECT_EQ(ZapisKroku(k), p.log);

    // A swap is written upper row first: it reads back to the same pair.
    const TKrok zpet = CtiKrok(ZapisKroku(k), 3);
    EXPECT_EQ(zpet.Druh, k.Druh);
    // Typing r3<->r2 gives rows 3 and 2, but its log text ř₂ ↔ ř₃ reads back as 2 and 3; minmax
    // turns both into (2, 3).
    EXPECT_EQ(std::minmax(zpet.Radek, zpet.Zdroj), std::minmax(k.Radek, k.Zdroj));
    EXPECT_EQ(zpet.K.NaText(), k.K.NaText());
}

// For an addition the operator's sign belongs to K: minus (-1/2) is stored as 1/2 and logged with
// a plus, and a missing number counts as 1 or -1. Division stays a kind of its own with the
// divisor in K, so / 4 is not stored as 1/4. Multiplying and dividing leave Zdroj at 0.
INSTANTIATE_TEST_SUITE_P(
    ZapisKroku, PrijatyTest,
    ::testing::Values(
        Prijaty{"ř2 := ř2 - 3/2 ř1", TKrok::Pricteni, 2, 1, "-3/2", "ř₂ := ř₂ − 3/2·ř₁"},
        Prijaty{"ř2 := ř2 + 3/2·ř1", TKrok::Pricteni, 2, 1, "3/2", "ř₂ := ř₂ + 3/2·ř₁"},
        Prijaty{"ř₂ := ř₂ − 3/2·ř₁", TKrok::Pricteni, 2, 1, "-3/2", "ř₂ := ř₂ − 3/2·ř₁"},
        Prijaty{"r2:=r2-3/2r1", TKrok::Pricteni, 2, 1, "-3/2", "ř₂ := ř₂ − 3/2·ř₁"},
        Prijaty{"R3 = R3 + R1", TKrok::Pricteni, 3, 1, "1", "ř₃ := ř₃ + ř₁"},
        Prijaty{"ř3 := ř3 - ř2", TKrok::Pricteni, 3, 2, "-1", "ř₃ := ř₃ − ř₂"},
        Prijaty{"ř2 := ř2 + ř1 · 2", TKrok::Pricteni, 2, 1, "2", "ř₂ := ř₂ + 2·ř₁"},
        Prijaty{"ř2 := ř2 - (-1/2) ř3", TKrok::Pricteni, 2, 3, "1/2", "ř₂ := ř₂ + 1/2·ř₃"},
        Prijaty{"ř2 := ř2 - 2 1/2 ř3", TKrok::Pricteni, 2, 3, "-5/2", "ř₂ := ř₂ − 5/2·ř₃"},
        Prijaty{"ř1 := ř1 + (2+i3)·ř2", TKrok::Pricteni, 1, 2, "2+i3", "ř₁ := ř₁ + (2+i3)·ř₂"},
        Prijaty{"ř1 := ř1 - 0,25 ř2", TKrok::Pricteni, 1, 2, "-0,25", "ř₁ := ř₁ − 0,25·ř₂"},
        Prijaty{"ř1 <-> ř3", TKrok::Prohozeni, 1, 3, "", "ř₁ ↔ ř₃"},
        Prijaty{"ř₁ ↔ ř₃", TKrok::Prohozeni, 1, 3, "", "ř₁ ↔ ř₃"},
        Prijaty{"  r3<->r2  ", TKrok::Prohozeni, 3, 2, "", "ř₂ ↔ ř₃"},
        Prijaty{"ř2 := ř2 * (-2)", TKrok::Nasobeni, 2, 0, "-2", "ř₂ := ř₂ · (−2)"},
        Prijaty{"ř2 := ř2 * -2", TKrok::Nasobeni, 2, 0, "-2", "ř₂ := ř₂ · (−2)"},
        Prijaty{"ř2 := ř2 · 1/4", TKrok::Nasobeni, 2, 0, "1/4", "ř₂ := ř₂ · 1/4"},
        Prijaty{"ř2 := ř2 × 1,5", TKrok::Nasobeni, 2, 0, "1,5", "ř₂ := ř₂ · 1,5"},
        Prijaty{"ř1 := ř1 * i", TKrok::Nasobeni, 1, 0, "i", "ř₁ := ř₁ · i"},
        Prijaty{"ř1 := ř1 * (1-j2)", TKrok::Nasobeni, 1, 0, "1-j2", "ř₁ := ř₁ · (1-j2)", 'j'},
        Prijaty{"ř3 := ř3 / 4", TKrok::Deleni, 3, 0, "4", "ř₃ := ř₃ / 4"},
        Prijaty{"ř3 := ř3 / (3 1/2)", TKrok::Deleni, 3, 0, "7/2", "ř₃ := ř₃ / (7/2)"}),
    [](const auto& info) { return NazevRadku(info.index, info.param.zapis); });

struct Odmitnuty {
    std::string zapis;
    // Number of rows in the matrix; it decides which row numbers exist and the noun's form in the
    // message (1 řádek, 3 řádky, 7 řádků).
    int32_t radku;
    std::string zprava;
};

class OdmitnutyTest : public ::testing::TestWithParam<Odmitnuty> {};

TEST_P(OdmitnutyTest, SaysWhatIsWrong)
{
    const Odmitnuty& p = GetParam();
    OcekavejChybu<ESpatnyKrok>([&] { CtiKrok(p.zapis, p.radku); }, p.zprava);
}

const std::string kNeznamy = "Úpravu nelze přečíst. Zapisuje se jako ř2 := ř2 - 3/2 ř1, ř1 <-> ř3, "
                             "ř2 := ř2 * (-2) nebo ř3 := ř3 / 4";
const std::string kNulou = "Násobit řádek nulou nelze, úprava by nebyla ekvivalentní";

// A row number is quoted in full even when it exceeds int32_t, as 9999999999 does. Text between
// the operator and the last row is taken as the multiplier, so 2·ř2 ř3 fails as the number 2*ř2,
// whereas a number after the row, as in ř1 3, gives the general message.
INSTANTIATE_TEST_SUITE_P(
    ZapisKroku, OdmitnutyTest,
    ::testing::Values(
        Odmitnuty{"   ", 3, "Zapište řádkovou úpravu, například ř2 := ř2 - 3/2 ř1"},
        Odmitnuty{"ř5 <-> ř1", 3, "Řádek 5 neexistuje, velorin má 3 řádky"},
        Odmitnuty{"ř0 := ř0 * 2", 3, "Řádek 0 neexistuje, velorin má 3 řádky"},
        Odmitnuty{"ř1 := ř1 + 2·ř9999999999", 3, "Řádek 9999999999 neexistuje, velorin má 3 řádky"},
        Odmitnuty{"ř2 <-> ř1", 1, "Řádek 2 neexistuje, velorin má 1 řádek"},
        Odmitnuty{"ř8 <-> ř1", 7, "Řádek 8 neexistuje, velorin má 7 řádků"},
        Odmitnuty{"ř2 := ř2 * 0", 3, kNulou},
        Odmitnuty{"ř2 := ř2 · 0,0", 3, kNulou},
        Odmitnuty{"ř2 := ř2 / 0", 3, kNulou},
        Odmitnuty{"ř2 := ř2 + 3 ř2", 3,
                  "K řádku nelze přičíst násobek jeho samého; řádek se násobí zápisem ř₂ := ř₂ · 3"},
        Odmitnuty{"ř1 <-> ř1", 3, "Řádek nelze prohodit sám se sebou"},
        Odmitnuty{"ř2 := ř3 + ř1", 3, "Vlevo stojí ř2, a proto musí vpravo začínat také ř2"},
        Odmitnuty{"ř2 := ř2 + 3", 3, "Chybí řádek, jehož násobek se přičítá, například ř2 := ř2 + 2·ř1"},
        Odmitnuty{"ř2 := ř2 - 3", 3, "Chybí řádek, jehož násobek se odečítá, například ř2 := ř2 - 2·ř1"},
        Odmitnuty{"ř2 := ř2 * abc", 3, "„abc“ není platné číslo"},
        Odmitnuty{"ř2 := ř2 + 1/0 ř1", 3, "„1/0“ není platné číslo"},
        Odmitnuty{"ř2 := ř2 * ř3", 3, "„ř3“ není platné číslo"},
        Odmitnuty{"ř2 := ř2 * ( )", 3, "Chybí číslo, kterým se řádek násobí"},
        Odmitnuty{"ř2 := ř2 /", 3, "Chybí číslo, kterým se řádek dělí"},
        Odmitnuty{"ř1 := ř1 + 2·ř2 ř3", 3, "„2*ř2“ není platné číslo"},
        Odmitnuty{"2 := ř2", 3, kNeznamy},
        Odmitnuty{"ř1 <-> ř2 ř3", 3, kNeznamy},
        Odmitnuty{"ř2 := ř2 ^ 2", 3, kNeznamy},
        Odmitnuty{"ř2 := ř2 + ř1 3", 3, kNeznamy},
        Odmitnuty{"ř2", 3, kNeznamy}),
    [](const auto& info) { return NazevRadku(info.index, info.param.zapis); });

TEST(ZapisKroku, StepsGivenDirectlyAreCheckedAsTyped)
{
    OcekavejChybu<ESpatnyKrok>([] { OverKrok(TKrok{TKrok::Nasobeni, 1, 0, TKomplexniZlomek::CreateInt(0)}, 2); }, kNulou);
    OcekavejChybu<ESpatnyKrok>([] { OverKrok(TKrok{TKrok::Odebrani, 1, 0, {}}, 2); }, "Odebrat řádek řádkovou úpravou nelze");
    // Target row 1 exists in a matrix of two rows, so it is the source row 3 that is refused.
    OcekavejChybu<ESpatnyKrok>([] { OverKrok(TKrok{TKrok::Pricteni, 1, 3, TKomplexniZlomek::CreateInt(1)}, 2); },
                               "Řádek 3 neexistuje, velorin má 2 řádky");
}

TEST(ZapisKroku, ANumberStillAsTypedIsParenthesisedWhereItsSignWouldMislead)
{
    OddelitCelouCast = false;
    const std::string zapis = ZapisKroku(TKrok::Pricteni, 2, 1, "-3 1/2");
    // Typed text is inserted unchanged. With the minus moved out, "- 3 1/2" would read as -7/2,
    // while "-3 1/2" in parentheses reads as -3 + 1/2 = -5/2.
    EXPECT_EQ(zapis, "ř₂ := ř₂ + (-3 1/2)·ř₁");
    EXPECT_EQ(CtiKrok(zapis, 2).K.NaText(), "-5/2");  // the cell reader's own -3 1/2
    // Without parentheses the line would show two slashes in a row, ř₁ / 3/2.
    EXPECT_EQ(ZapisKroku(TKrok::Deleni, 1, 0, "3/2"), "ř₁ := ř₁ / (3/2)");
    EXPECT_EQ(ZapisKroku(TKrok::Prohozeni, 10, 12, ""), "ř₁₀ ↔ ř₁₂");
}

} // namespace
} // namespace velorin::test
