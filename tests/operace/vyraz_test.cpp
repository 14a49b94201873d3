// The expression line: a table of lines with their exact results and of every failure with its place, and
// random lines over random matrices against the same computation made by direct calls of the engine.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "matrix/Matice.h"
#include "matrix/Postup.h"
#include "operace/Vyraz.h"

namespace velorin {
namespace {

using test::Matice;
using test::Texty;

// Rows and cells keep their order, so comparing two of these lists also compares the shapes: a
// missing row or column shows up as a difference. A matrix without rows gives an empty list.
Texty TextyBunek(const TVelorin& M)
{
    Texty t;
    for (const TRadekVelorin& radek : M.Prvky) {
        t.emplace_back();
        for (const TKomplexniZlomek& z : radek)
            t.back().push_back(z.NaText());
    }
    return t;
}

// The texts of the cells as the engine writes the values `radky` stands for.
Texty Ocekavane(const Texty& radky) { return TextyBunek(Matice(radky)); }

// The named windows that the tests here look up. The map is built once, on the first call, and
// then shared by reference, so a test that needs another matrix has to add it to a copy.
const std::map<std::string, TVelorin>& Okna()
{
    static const std::map<std::string, TVelorin> m = [] {
        std::map<std::string, TVelorin> m;
        m["A"] = Matice({{"1", "2"}, {"3", "4"}});
        m["B"] = Matice({{"0", "1"}, {"1", "1"}});
        m["C"] = Matice({{"1", "0", "2"}, {"0", "1", "-1"}});
        m["S"] = Matice({{"1", "2"}, {"2", "4"}});                 // singular
        m["T"] = Matice({{"1", "0"}, {"0", "1"}, {"1", "1"}});     // tall, full column rank
        m["b"] = Matice({{"1"}, {"2"}, {"3"}});                    // T x = b: x = (1, 2)
        m["b2"] = Matice({{"1"}, {"2"}, {"4"}});                   // T x = b2: none
        m["w"] = Matice({{"1"}, {"2"}});                           // S x = w: infinitely many
        m["v"] = Matice({{"1"}, {"2"}});
        m["K"] = Matice({{"i", "1"}, {"0", "2"}});
        m["A b"] = Matice({{"5"}});
        m["#3"] = Matice({{"1", "1"}, {"1", "1"}});
        m["Ďas"] = Matice({{"7"}});
        return m;
    }();
    return m;
}

// One row of the matrix table: a line and the cells it must give. The cells pass through Ocekavane
// before the comparison, so the table fixes their values and not how the engine spells them.
struct TMaticovy {
    const char* Vyraz;
    Texty Vysledek;
};

class VyrazMatice : public ::testing::TestWithParam<TMaticovy> {};

TEST_P(VyrazMatice, GivesTheExactMatrix)
{
    // The empty error text is asserted first, which ends the test with the evaluator's own message
    // instead of a confusing difference between cells.
    const TVysledekVyrazu v = Vyhodnot(GetParam().Vyraz, Okna());
    ASSERT_EQ(v.Chyba, "");
    EXPECT_TRUE(v.JeMatice);
    EXPECT_EQ(TextyBunek(v.Matice), Ocekavane(GetParam().Vysledek));
}

// A·A by hand: 1·1 + 2·3 = 7, 1·2 + 2·4 = 10, 3·1 + 4·3 = 15, 3·2 + 4·4 = 22. The determinant of A
// is −2, so its inverse is {{4, -2}, {-3, 1}} divided by −2.
const Texty kA2 = {{"7", "10"}, {"15", "22"}};
const Texty kInvA = {{"-2", "1"}, {"3/2", "-1/2"}};
const Texty kE2 = {{"1", "0"}, {"0", "1"}};

INSTANTIATE_TEST_SUITE_P(Tabulka, VyrazMatice, ::testing::Values(
    TMaticovy{"A + B", {{"1", "3"}, {"4", "5"}}},
    TMaticovy{"A − 2B", {{"1", "0"}, {"1", "2"}}},
    TMaticovy{"A - 2*B", {{"1", "0"}, {"1", "2"}}},
    TMaticovy{"A + B·A", {{"4", "6"}, {"7", "10"}}},
    TMaticovy{"A·B − B·A", {{"-1", "-1"}, {"0", "1"}}},
    TMaticovy{"−A^2", {{"-7", "-10"}, {"-15", "-22"}}},
    TMaticovy{"(−A)^2", kA2},
    TMaticovy{"A²", kA2},
    TMaticovy{"A^0", kE2},
    TMaticovy{"A^1", {{"1", "2"}, {"3", "4"}}},
    TMaticovy{"A^-1", kInvA},
    TMaticovy{"A⁻¹", kInvA},
    TMaticovy{"A^(−1)", kInvA},
    TMaticovy{"inv(A)", kInvA},
    TMaticovy{"Inverzni(A)", kInvA},
    TMaticovy{"A^-3", {{"-59/4", "27/4"}, {"81/8", "-37/8"}}},
    TMaticovy{"A⁻³·A³", kE2},
    TMaticovy{"Aᵀ", {{"1", "3"}, {"2", "4"}}},
    TMaticovy{"A'", {{"1", "3"}, {"2", "4"}}},
    TMaticovy{"A^T", {{"1", "3"}, {"2", "4"}}},
    TMaticovy{"A^2ᵀ", {{"7", "15"}, {"10", "22"}}},
    TMaticovy{"K'", {{"i", "0"}, {"1", "2"}}},
    TMaticovy{"K^H", {{"-i", "0"}, {"1", "2"}}},
    TMaticovy{"Kᴴ", {{"-i", "0"}, {"1", "2"}}},
    TMaticovy{"A \\ B", {{"1", "-1"}, {"-1/2", "1"}}},
    TMaticovy{"A⁻¹B", {{"1", "-1"}, {"-1/2", "1"}}},
    TMaticovy{"B / A", {{"3/2", "-1/2"}, {"-1/2", "1/2"}}},
    TMaticovy{"2 / A", {{"-4", "2"}, {"3", "-1"}}},
    TMaticovy{"A \\ E", kInvA},
    TMaticovy{"T \\ b", {{"1"}, {"2"}}},
    TMaticovy{"X = T \\ b", {{"1"}, {"2"}}},
    TMaticovy{"A − 2E", {{"-1", "2"}, {"3", "2"}}},
    TMaticovy{"(A − E)^2", {{"6", "6"}, {"9", "15"}}},
    TMaticovy{"A + O", {{"1", "2"}, {"3", "4"}}},
    TMaticovy{"C + O", {{"1", "0", "2"}, {"0", "1", "-1"}}},
    TMaticovy{"O·C", {{"0", "0", "0"}, {"0", "0", "0"}}},
    TMaticovy{"2E·A", {{"2", "4"}, {"6", "8"}}},
    TMaticovy{"C·E", {{"1", "0", "2"}, {"0", "1", "-1"}}},
    TMaticovy{"E^-1·A·E²", {{"1", "2"}, {"3", "4"}}},
    TMaticovy{"I(2) + A", {{"2", "2"}, {"3", "5"}}},
    TMaticovy{"I(1 + 2)", {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}},
    TMaticovy{"C·Cᵀ", {{"5", "-2"}, {"-2", "2"}}},
    TMaticovy{"det(A)·A", {{"-2", "-4"}, {"-6", "-8"}}},
    TMaticovy{"1/2·A", {{"1/2", "1"}, {"3/2", "2"}}},
    TMaticovy{"(1 + i)·K", {{"-1+i", "1+i"}, {"0", "2+i2"}}},
    TMaticovy{"rref(A)", kE2},
    TMaticovy{"jadro(S)", {{"-2"}, {"1"}}},
    TMaticovy{"charpoly(A)", {{"1", "-5", "-2"}}},
    TMaticovy{"charpoly(K)", {{"1", "-2-i", "i2"}}},
    TMaticovy{"Mocnina(A; 3)", {{"37", "54"}, {"81", "118"}}},
    TMaticovy{"Mocnina(A; -1) - inv(A)", {{"0", "0"}, {"0", "0"}}},
    TMaticovy{"Scitat(A; B)", {{"1", "3"}, {"4", "5"}}},
    TMaticovy{"NasobitK(A; −1)", {{"-1", "-2"}, {"-3", "-4"}}},
    TMaticovy{"#3 + A", {{"2", "3"}, {"4", "5"}}},
    TMaticovy{"x = v'", {{"1", "2"}}},
    TMaticovy{"x = v'·v", {{"5"}}}));

// One row of the value table: a line and the number it must give.
struct TCiselny {
    const char* Vyraz;
    const char* Vysledek;
};

class VyrazHodnota : public ::testing::TestWithParam<TCiselny> {};

TEST_P(VyrazHodnota, GivesTheExactValue)
{
    const TVysledekVyrazu v = Vyhodnot(GetParam().Vyraz, Okna());
    ASSERT_EQ(v.Chyba, "");
    EXPECT_FALSE(v.JeMatice);
    // The expected text is read and written again by the engine, so both sides have the same
    // spelling and only the value decides.
    EXPECT_EQ(v.Hodnota.NaText(), TKomplexniZlomek::CreateText(GetParam().Vysledek).NaText());
}

// Powers bind before division and the sign, and group from the right: 2/3^2 is 2/9, −2^2 is −4,
// and 2^3^2 is 2^9 = 512. A comma is a decimal point, so 1,5 + 1/2 is 2. A function name may be
// written in capitals. The quoted name with a space refers to the 1 × 1 window holding 5, which
// gives 10 when added to itself or doubled.
INSTANTIATE_TEST_SUITE_P(Tabulka, VyrazHodnota, ::testing::Values(
    TCiselny{"det(A − 2E)", "-8"},
    TCiselny{"det(A)", "-2"},
    TCiselny{"DET(A^-1)", "-1/2"},
    TCiselny{"hod(S)", "1"},
    TCiselny{"rank(C)", "2"},
    TCiselny{"tr(A)", "5"},
    TCiselny{"stopa(A)", "5"},
    TCiselny{"v'·v", "5"},
    TCiselny{"\"A b\" + \"A b\"", "10"},
    TCiselny{"„A b“·2", "10"},
    TCiselny{"Ďas", "7"},
    TCiselny{"1/2 + 1/3", "5/6"},
    TCiselny{"2/3^2", "2/9"},
    TCiselny{"2^3^2", "512"},
    TCiselny{"−2^2", "-4"},
    TCiselny{"2^-2", "1/4"},
    TCiselny{"1,5 + 1/2", "2"},
    TCiselny{"3+i2", "3+i2"},
    TCiselny{"2i·i", "-2"},
    TCiselny{"(1 + i)^2", "i2"},
    TCiselny{"(1 + i)^H", "1-i"},
    TCiselny{"0^0", "1"}));

// One row of the failure table. Pozice counts characters from 1, and Delka is the number of
// characters at fault. A line that ends too early has its place just past the end with length 0,
// and the empty line has 0 for both.
struct TChybny {
    const char* Vyraz;
    const char* Chyba;
    int32_t Pozice;
    int32_t Delka;
};

class VyrazChyba : public ::testing::TestWithParam<TChybny> {};

TEST_P(VyrazChyba, SaysWhatAndWhere)
{
    TKontextVyrazu k;
    // This name is carried by two windows, so it cannot stand for either. It is set for every row,
    // but only the last one uses it.
    k.Nejednoznacne["Dvojí"] = {"#2", "#5"};
    const TVysledekVyrazu v = Vyhodnot(GetParam().Vyraz, Okna(), {}, k);
    EXPECT_EQ(v.Chyba, GetParam().Chyba);
    EXPECT_EQ(v.Pozice, GetParam().Pozice);
    EXPECT_EQ(v.Delka, GetParam().Delka);
    // A failed line must not hand out a partial result: it is no matrix, and its matrix has no
    // rows.
    EXPECT_FALSE(v.JeMatice);
    EXPECT_EQ(v.Matice.PocetRadku, 0);
}

INSTANTIATE_TEST_SUITE_P(Tabulka, VyrazChyba, ::testing::Values(
    TChybny{"", "Zadejte výraz", 0, 0},
    TChybny{"X = A + D", "Neznámá velorin „D“ (znak 9)", 9, 1},
    // Characters, not bytes: · and Ď take two bytes each.
    TChybny{"A·B + Ďáblík", "Neznámá velorin „Ďáblík“ (znak 7)", 7, 6},
    TChybny{"A + C", "Rozměry se liší: A je 2 × 2, C je 2 × 3 (znak 3)", 3, 1},
    TChybny{"A·C·A", "Rozměry nelze násobit: A·C je 2 × 3, A je 2 × 2 (znak 4)", 4, 1},
    TChybny{"C − 2E", "Rozměry se liší: E je čtvercová, C je 2 × 3 (znak 3)", 3, 1},
    TChybny{"C^2", "Mocninu lze vypočítat jen pro čtvercovou velorin: C je 2 × 3 (znak 2)", 2, 1},
    TChybny{"A^(1/2)", "Mocnina musí být celé číslo (znak 3)", 3, 5},
    TChybny{"A^2000", "Mocnina je příliš velká: nejvýše 1000 (znak 3)", 3, 4},
    TChybny{"A^999999999999999999999", "Mocnina je příliš velká: nejvýše 1000 (znak 3)", 3, 21},
    TChybny{"(A + B", "Chybí „)“ k „(“ (znak 1)", 1, 1},
    TChybny{"A +", "Výraz nečekaně končí (znak 4)", 4, 0},
    TChybny{"X = ", "Výraz nečekaně končí (znak 5)", 5, 0},
    TChybny{"A ) B", "Nečekané „)“ (znak 3)", 3, 1},
    TChybny{"A = = B", "Nečekané „=“ (znak 5)", 5, 1},
    TChybny{"A $ B", "Neznámý znak „$“ (znak 3)", 3, 1},
    TChybny{"„A b", "Chybí uvozovky na konci názvu (znak 1)", 1, 4},
    TChybny{"# + A", "Za „#“ má stát číslo okna (znak 1)", 1, 1},
    TChybny{"#7", "Neznámá velorin „#7“ (znak 1)", 1, 2},
    TChybny{"E", "Velikost E nelze určit ze souvislosti; napište I(n) (znak 1)", 1, 1},
    TChybny{"2·O^2", "Velikost O nelze určit ze souvislosti; napište I(n) (znak 3)", 3, 1},
    TChybny{"det(E)", "Velikost E nelze určit ze souvislosti; napište I(n) (znak 5)", 5, 1},
    TChybny{"A + 1", "Nelze sečíst číslo a velorin (znak 3)", 3, 1},
    TChybny{"2 − A", "Nelze odečíst číslo a velorin (znak 3)", 3, 1},
    TChybny{"1/0", "Dělení nulou (znak 2)", 2, 1},
    TChybny{"A \\ T", "Rozměry se liší: A je 2 × 2, T je 3 × 2 (znak 3)", 3, 1},
    TChybny{"A / C", "Rozměry se liší: A je 2 × 2, C je 2 × 3 (znak 3)", 3, 1},
    TChybny{"T \\ b2", "Soustava T·X = b2 nemá řešení (znak 3)", 3, 1},
    TChybny{"S \\ w", "Soustava S·X = w má nekonečně mnoho řešení (znak 3)", 3, 1},
    TChybny{"S \\ B", "Soustava S·X = B nemá řešení (znak 3)", 3, 1},
    TChybny{"C \\ v", "Soustava C·X = v má nekonečně mnoho řešení (znak 3)", 3, 1},
    TChybny{"B / S", "Soustava Sᵀ·Y = Bᵀ nemá řešení (znak 3)", 3, 1},
    TChybny{"det(C)", "Determinant lze vypočítat jen pro čtvercovou velorin n x n (znak 1)", 1, 3},
    TChybny{"inv(C)", "Inverzní velorin lze vypočítat jen pro čtvercovou velorin n x n (znak 1)", 1, 3},
    TChybny{"det(2)", "Funkce det očekává velorin, ne číslo (znak 5)", 5, 1},
    TChybny{"Scitat(A)", "Funkce Scitat má 2 argumenty (oddělené středníkem) (znak 1)", 1, 6},
    TChybny{"Oriznout(A)", "Operaci Oriznout nelze použít ve výrazu (znak 1)", 1, 8},
    TChybny{"I(−1)", "Velikost I(n) nesmí být záporná (znak 3)", 3, 2},
    TChybny{"I(2; 3)", "I(n) má jeden argument (znak 1)", 1, 1},
    TChybny{"I(100000)", "Velorin této velikosti se nevejde do paměti počítače (znak 3)", 3, 6},
    TChybny{"Dvojí + A", "Název „Dvojí“ nesou okna #2, #5; napište číslo okna (znak 1)", 1, 5}));

// Nesting of every kind is bounded, so that no line can use up the stack of the evaluation.
TEST(Vyraz, RefusesNestingPastItsBound)
{
    // A is character 1, so the refusal at 201 falls on the 200th apostrophe.
    const std::string apostrofy = "A" + std::string(2000, '\'');
    EXPECT_EQ(Vyhodnot(apostrofy, Okna()).Chyba, "Výraz je vnořen příliš hluboko (znak 201)");
    std::string soucet = "A";
    for (int i = 0; i < 300; ++i)
        soucet += "+A";
    // The n-th plus stands at character 2n, so 400 is the 200th one: a long flat sum nests to the
    // left and meets the same bound as the apostrophes.
    EXPECT_EQ(Vyhodnot(soucet, Okna()).Chyba, "Výraz je vnořen příliš hluboko (znak 400)");
    // Open brackets have a lower bound of their own: 100 are accepted and the 101st is refused.
    EXPECT_EQ(Vyhodnot(std::string(300, '(') + "A" + std::string(300, ')'), Okna()).Chyba,
              "Výraz je vnořen příliš hluboko (znak 101)");
    // There are 130 levels here, but only 90 brackets and 40 apostrophes, so neither bound is
    // reached and the line must compute.
    EXPECT_EQ(Vyhodnot(std::string(90, '(') + "A" + std::string(90, ')') + std::string(40, '\''), Okna()).Chyba, "");
}

TEST(Vyraz, NamesTheResultOfAnAssignment)
{
    const TVysledekVyrazu v = Vyhodnot("Y = B·A⁻¹", Okna());
    ASSERT_EQ(v.Chyba, "");
    EXPECT_EQ(v.Nazev, "Y");
    // The name goes both to the result and to the matrix in it. A quoted target loses its quotes,
    // and a line without an assignment leaves the name empty.
    EXPECT_EQ(v.Matice.Nazev, "Y");
    EXPECT_EQ(Vyhodnot("„Nový výsledek“ = A", Okna()).Nazev, "Nový výsledek");
    EXPECT_EQ(Vyhodnot("A + B", Okna()).Nazev, "");
}

// With the working asked for, each elimination the line runs is a matrix part with its log, which replays on
// its source to exactly that matrix; arithmetic and solving add none.
TEST(Vyraz, LogsTheEliminationsItRuns)
{
    TZprava kroky;
    TKontextVyrazu k;
    // The context only points to the report, so the report has to outlive each evaluation that
    // uses this context.
    k.Kroky = &kroky;
    const TVysledekVyrazu v = Vyhodnot("inv(A) + ref(B) + A·B", Okna(), {}, k);
    ASSERT_EQ(v.Chyba, "");
    // One part comes from inv(A) and one from ref(B). The product and the sums leave nothing.
    ASSERT_EQ(kroky.Casti.size(), 2u);
    EXPECT_EQ(kroky.Casti[0].Text, "Inverzní velorin z inv(A)");
    for (const TCastZpravy& c : kroky.Casti) {
        ASSERT_EQ(c.Druh, TCastZpravy::Velorin);
        ASSERT_TRUE(c.Postup);
        EXPECT_GT(c.Postup->size(), 0u) << c.Text;
        // Replaying every step has to end at the matrix in the part. For inv(A) the replay is 2 ×
        // 4 and the part 2 × 2, so the widths differ and the columns from index 2 on are cut out.
        // For ref(B) the widths agree and the whole replay is compared.
        const TVelorin R = Prehraj(c.ZdrojPostupu, *c.Postup, c.Postup->size());
        // The inverse's log runs on [A | I]; its right half is the inverse.
        const TVelorin vysledek = R.PocetSloupcu == c.Matice.PocetSloupcu
            ? R : R.Vyrizni(c.Matice.PocetSloupcu, 0, c.Matice.PocetSloupcu, c.Matice.PocetRadku);
        EXPECT_EQ(TextyBunek(vysledek), TextyBunek(c.Matice)) << c.Text;
    }
    // The context still points to this report, so the earlier parts have to go before an empty
    // list can prove anything.
    kroky.Casti.clear();
    ASSERT_EQ(Vyhodnot("A·B - 2*A'", Okna(), {}, k).Chyba, "");
    EXPECT_TRUE(kroky.Casti.empty());
}

TEST(Vyraz, ACancelledEvaluationGivesNothing)
{
    TZruseni z;
    // Cancelled before the evaluation starts, so the outcome does not depend on timing. The
    // failure has position 0 because no place in the line is to blame.
    z.Zrus();
    TKontextVyrazu k;
    k.Zruseni = &z;
    const TVysledekVyrazu v = Vyhodnot("A·B", Okna(), {}, k);
    EXPECT_EQ(v.Chyba, "Výpočet byl zrušen");
    EXPECT_EQ(v.Pozice, 0);
    EXPECT_FALSE(v.JeMatice);
}

TEST(Vyraz, BoundsTheWorkALineAsksFor)
{
    TKontextVyrazu k;
    // The limit lies between the two products below: multiplying 20 × 20 matrices takes 20·20·20 =
    // 8000 cell products, and 5 × 5 ones take 125. The refusal points at the multiplication sign,
    // character 6.
    k.NejvicePrace = 1000;
    const TVysledekVyrazu v = Vyhodnot("I(20)·I(20)", Okna(), {}, k);
    EXPECT_EQ(v.Chyba, "Výraz žádá příliš mnoho výpočtů (znak 6)");
    EXPECT_EQ(Vyhodnot("I(5)·I(5)", Okna(), {}, k).Chyba, "");
}

// Kept exact at any size, a power of a power grows past any memory: refused before it runs, by the digits
// its result would have; values that fall back to reals do not grow so and are not refused.
TEST(Vyraz, BoundsTheDigitsOfExactPowers)
{
    TNastaveniVypoctu presne;
    presne.PresneBezOmezeni = true;
    // The first line asks for 9 to the power 10^9, which would have over 950 million digits. The
    // matrix lines reach A to the powers 10^9 and 10^7. Only the start of the message is compared,
    // as more text may follow it.
    for (const char* vyraz : {"((9^1000)^1000)^1000", "((A^1000)^1000)^1000", "((A^1000)^100)^100"}) {
        const TVysledekVyrazu v = Vyhodnot(vyraz, Okna(), presne);
        EXPECT_TRUE(v.Chyba.starts_with("Mocnina by měla příliš mnoho číslic")) << vyraz << ": " << v.Chyba;
    }
    // A large but allowed power: 100000 · log10(9) is about 95424.3, so the exact result has 95425
    // digits, and a value rounded to a real would not.
    const TVysledekVyrazu v = Vyhodnot("(9^1000)^100", Okna(), presne);
    ASSERT_EQ(v.Chyba, "");
    EXPECT_EQ(v.Hodnota.NaText().size(), 95425u);
    // Past the reals' range the real arithmetic says so itself.
    EXPECT_EQ(Vyhodnot("((9^1000)^1000)^1000", Okna()).Chyba, "Floating point overflow (znak 10)");
}

// The line computes over ℚ(i): a matrix over Z_p is refused where it is named, not taken for whole numbers.
TEST(Vyraz, RefusesAMatrixOverZp)
{
    // A copy, because the shared table must not gain a matrix that the other tests do not expect.
    std::map<std::string, TVelorin> m = Okna();
    m["P"] = Matice({{"3", "5"}, {"6", "2"}});
    m["P"].Modul = 7;
    EXPECT_EQ(Vyhodnot("A + 2·P", m).Chyba, "Výraz nemá nad ℤ₇ smysl (znak 7)");
}

TEST(Vyraz, ListsTheNamesItRefersTo)
{
    // Names come in the order they first appear, each once although A occurs twice, and without
    // quotes. The target X, the function det and the identity E are left out. A line that cannot
    // be read gives an empty list.
    EXPECT_EQ(JmenaVeVyrazu("X = A·B + „A b“ − A + #3 + det(C)·E"),
              (std::vector<std::string>{"A", "B", "A b", "#3", "C"}));
    EXPECT_TRUE(JmenaVeVyrazu("A + (").empty());
}

// The imaginary symbol of the grid is the one of the line.
TEST(Vyraz, ReadsNumbersWithTheCurrentSymbol)
{
    // The symbol is a global that other tests read as well. It is put back before the first
    // assertion, because a failing ASSERT leaves the test at once and would keep j for the tests
    // after it.
    ImaginarniZnak = 'j';
    const TVysledekVyrazu v = Vyhodnot("(1 + j2)·j", {});
    ImaginarniZnak = 'i';
    ASSERT_EQ(v.Chyba, "");
    // By hand: (1 + 2j)·j = j − 2. Both texts are written after the symbol is back, so both use i.
    EXPECT_EQ(v.Hodnota.NaText(), TKomplexniZlomek::CreateText("-2+i").NaText());
}

// ---- random lines against direct calls of the engine ----

struct TNahodny {
    std::string Text;
    std::function<TVelorin()> Primo;  // the same by direct calls (raises where the line fails)
};

// Builds a random line together with a closure that computes the same by engine calls. Vyraz calls
// itself for the operands and joins their texts and closures in step, so both sides describe one
// computation. Leaves add their matrices to the map, which then has to be given to the evaluator
// as its windows.
class TGenerator {
public:
    // All draws come from this one generator, so a failing line can be produced again from its
    // seed.
    explicit TGenerator(unsigned seminko) : nahoda_(seminko) {}

    std::map<std::string, TVelorin> Matice;

    // Returns an expression whose result is r × s. The operand sizes are chosen to fit, so no line
    // fails for its dimensions.
    TNahodny Vyraz(int32_t r, int32_t s, int hloubka)
    {
        // At depth 0 only a leaf is possible, which ends the recursion. Kinds 6 and 7, the power
        // and the inverse, need a square result and are drawn only when r equals s.
        const int druh = hloubka <= 0 ? 0 : Cislo(0, r == s ? 7 : 5);
        switch (druh) {
        case 1: case 2: {
            TNahodny a = Vyraz(r, s, hloubka - 1), b = Vyraz(r, s, hloubka - 1);
            const bool plus = druh == 1;
            // The brackets keep the sum whole when a caller puts a product sign beside this text.
            return {"(" + a.Text + (plus ? " + " : " − ") + b.Text + ")", [a, b, plus] {
                        return plus ? Secti(a.Primo(), b.Primo()) : Odecti(a.Primo(), b.Primo());
                    }};
        }
        case 3: {
            // The shared inner size makes any pair fit: r × k times k × s gives r × s.
            const int32_t k = Cislo(1, 3);
            TNahodny a = Vyraz(r, k, hloubka - 1), b = Vyraz(k, s, hloubka - 1);
            // Needs no brackets: a longer product around it has the same value in any grouping,
            // and the power, the transpose and the inverse add their own.
            return {a.Text + "·" + b.Text, [a, b] { return Vynasob(a.Primo(), b.Primo()); }};
        }
        case 4: {
            const int c = Cislo(-3, 3), d = Cislo(1, 3);
            TNahodny a = Vyraz(r, s, hloubka - 1);
            // The fraction may be negative, zero or not in lowest terms, such as -3/2, 0/1 or 2/2,
            // hence the brackets around it in the line. The direct side reads the same text as a
            // single number.
            const std::string k = std::to_string(c) + "/" + std::to_string(d);
            return {"(" + k + ")·" + a.Text,
                    [a, k] { return VynasobK(a.Primo(), TKomplexniZlomek::CreateText(k)); }};
        }
        case 5: {
            // The operand is drawn as s × r, so that its transpose has the size asked for.
            TNahodny a = Vyraz(s, r, hloubka - 1);
            return {"(" + a.Text + (Cislo(0, 1) ? ")ᵀ" : ")'"), [a] { return Transponovana(a.Primo()); }};
        }
        case 6: {
            const int k = Cislo(0, 3);
            TNahodny a = Vyraz(r, r, hloubka - 1);
            return {"(" + a.Text + ")^" + std::to_string(k), [a, k, r] {
                        // Computed even when k is 0, so a singular inverse inside the base raises
                        // here too, although the power itself would never use the base.
                        const TVelorin A = a.Primo();
                        // Starting from the identity lets one loop cover every exponent: k = 0
                        // returns it unchanged, and k = 3 multiplies by A three times.
                        TVelorin P = Vyhodnot("I(" + std::to_string(r) + ")", {}).Matice;
                        for (int i = 0; i < k; ++i)
                            P = Vynasob(P, A);
                        return P;
                    }};
        }
        case 7: {
            // The operand may turn out singular. Nothing prevents that here: the closure then
            // raises, and the test expects the line to fail as well.
            TNahodny a = Vyraz(r, r, hloubka - 1);
            return {"(−" + a.Text + ")⁻¹", [a] { return Inverzni(Opacna(a.Primo())); }};
        }
        default: {
            // The map only grows, so its size gives each leaf a fresh name: M0, M1 and so on.
            const std::string jmeno = "M" + std::to_string(Matice.size());
            TVelorin M = TVelorin::Create(r, s, jmeno);
            for (TRadekVelorin& radek : M.Prvky)
                for (TKomplexniZlomek& z : radek)
                    z = TKomplexniZlomek::CreateInt(Cislo(-4, 4));
            Matice[jmeno] = M;
            // The closure holds its own copy of the matrix, so it stays valid without the
            // generator and its map.
            return {jmeno, [M] { return M; }};
        }
        }
    }

private:
    int Cislo(int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda_); }
    std::mt19937 nahoda_;
};

TEST(Vyraz, RandomLinesGiveWhatTheEngineGives)
{
    int selhanych = 0;
    for (unsigned i = 0; i < 200; ++i) {
        TGenerator g(i);
        // The remainders step through all nine shapes from 1 × 1 to 3 × 3; i = 5, for example,
        // gives r = 3 and s = 2.
        const int32_t r = 1 + int32_t(i % 3), s = 1 + int32_t(i / 3 % 3);
        const TNahodny n = g.Vyraz(r, s, 3);
        SCOPED_TRACE(n.Text);
        const TVysledekVyrazu v = Vyhodnot(n.Text, g.Matice);
        TVelorin P;
        try {
            P = n.Primo();
        } catch (const Exception& e) {
            // A singular matrix to invert: the line fails where the engine does.
            ++selhanych;
            // The message may differ from the engine's, but there must be one, and it must point
            // to a place in the line.
            EXPECT_NE(v.Chyba, "");
            EXPECT_GT(v.Pozice, 0);
            continue;
        }
        ASSERT_EQ(v.Chyba, "");
        // These lines assign nothing, so a 1 × 1 result counts as a number. Its cell is still in
        // the matrix, so the comparison after this covers that shape too.
        EXPECT_EQ(v.JeMatice, r * s != 1);
        EXPECT_EQ(TextyBunek(v.Matice), TextyBunek(P));
    }
    // The lines reach the inverse's failure now and then, and mostly compute.
    EXPECT_GT(selhanych, 0);
    // These two bounds check the generator itself: with no failures the error branch would go
    // untested, and with 40 or more of the 200 lines failing too few results would be compared.
    EXPECT_LT(selhanych, 40);
}

} // namespace
} // namespace velorin
