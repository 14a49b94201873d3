/*
 * Checks determinant expansion by minors, and the record it leaves, against the elimination.
 * DeterminantRozvojem returns the value and, when given a TPostupRozvoje, fills its flat vector
 * Determinanty with the nodes of the tree, the input at index 0; nodes refer to one another by
 * index through Minor and Rodic. OverStrom recomputes the expanded nodes from their own matrices,
 * while the tests pin the root value, the chosen line, the refusals and the written description.
 * Indices in the code are zero-based, the texts count from 1.
 */
#include <gtest/gtest.h>

#include "Nahodne.h"
#include "algebra/PopisRozvoje.h"
#include "algebra/Rozvoj.h"
#include "matrix/Matice.h"
#include "matrix/MaticeTest.h"

namespace velorin {
namespace {

using test::Rovno;

// Every node of the tree says what it claims: its terms are the non-zero cells of its line, each with the
// minor of that cell and its sign, and its value is their sum.
void OverStrom(const TPostupRozvoje& p)
{
    // Held to the end of the function so that the products and sums recomputed below run under the
    // kPresne settings.
    const TBehSNastavenim beh(test::kPresne);
    for (const TDeterminantRozvoje& d : p.Determinanty) {
        // Other kinds, such as Sarrus, have no line to compare with; as a minor, such a node still
        // takes part through its Hodnota in the parent's term.
        if (d.Druh != TDeterminantRozvoje::PodleRadku && d.Druh != TDeterminantRozvoje::PodleSloupce)
            continue;
        int32_t nenulovych = 0;
        for (int32_t k = 0; k < d.M.PocetRadku; ++k)
            nenulovych += d.Druh == TDeterminantRozvoje::PodleRadku ? !d.M.Prvky[d.Index][k].JeNula()
                                                                    : !d.M.Prvky[k][d.Index].JeNula();
        ASSERT_EQ(int32_t(d.Cleny.size()), nenulovych);
        TKomplexniZlomek soucet = TKomplexniZlomek::CreateInt(0);
        for (const TClenRozvoje& c : d.Cleny) {
            EXPECT_EQ(d.Druh == TDeterminantRozvoje::PodleRadku ? c.Radek : c.Sloupec, d.Index);
            const TDeterminantRozvoje& m = p.Determinanty[size_t(c.Minor)];
            // Both links must agree: Minor leads down to the child, Rodic back to the parent. d is
            // a reference into the same vector, so equal addresses mean the same node.
            EXPECT_EQ(&p.Determinanty[size_t(m.Rodic)], &d);
            EXPECT_TRUE(Rovno(m.M, Minor(d.M, c.Radek, c.Sloupec)));
            // Zero-based indices give the same parity as counting from 1, since the sum shifts by
            // 2: cell (1, 2) here is (2, 3) there, and 3 and 5 are both odd, hence a minus.
            EXPECT_EQ(c.Zaporny, (c.Radek + c.Sloupec) % 2 == 1);
            TKomplexniZlomek clen = TKomplexniZlomek::CreateCopy(c.Prvek).Krat(TKomplexniZlomek::CreateCopy(m.Hodnota));
            EXPECT_TRUE(Rovno(c.Hodnota, c.Zaporny ? clen.Opacny() : clen));
            soucet = soucet.Plus(TKomplexniZlomek::CreateCopy(c.Hodnota));
        }
        EXPECT_TRUE(Rovno(soucet, d.Hodnota));
    }
}

TEST(Rozvoj, KazdymZpusobemJakoEliminace)
{
    // One generator runs through all the loops, so reordering or adding cases changes the matrices
    // of the later ones.
    std::mt19937 nahoda(7);
    const TVolbaRozvoje volby[] = {{}, {TZpusobRozvoje::Radek, 1}, {TZpusobRozvoje::Sloupec, 0},
                                   {TZpusobRozvoje::Sarrus}};
    for (const TDruhNahody druh : {TDruhNahody::Cela, TDruhNahody::Zlomky, TDruhNahody::Komplex})
        for (int32_t n = 1; n <= 6; ++n)
            for (const bool zavisla : {false, true})
                for (const TVolbaRozvoje& volba : volby) {
                    // Index is zero-based: at n = 1 the choice of row 1 does not exist and is left
                    // out.
                    if (volba.Index >= n)
                        continue;
                    SCOPED_TRACE(std::string(test::Nazev(druh)) + " n=" + std::to_string(n)
                                 + (zavisla ? " singularni" : "") + " zpusob=" + std::to_string(int(volba.Zpusob)));
                    const TVelorin A = test::Nahodna(n, n, druh, zavisla, nahoda);
                    TPostupRozvoje p;
                    const TKomplexniZlomek d = DeterminantRozvojem(A, &p, volba, test::kPresne);
                    EXPECT_TRUE(Rovno(d, test::DeterminantEliminaci(A))) << d.NaText();
                    if (zavisla && n >= 2) {
                        EXPECT_TRUE(d.JeNula());
                    }
                    EXPECT_TRUE(Rovno(DeterminantRozvojem(A, nullptr, volba, test::kPresne), d));
                    ASSERT_FALSE(p.Determinanty.empty());
                    EXPECT_TRUE(Rovno(p.Determinanty[0].M, A));
                    OverStrom(p);
                }
}

TEST(Rozvoj, ZvolenaRadaNejviceNulASarrus)
{
    // Column 3 holds three zeros, more than any row: one term is left.
    const TVelorin A = test::Matice({{"1", "2", "0", "4"}, {"0", "1", "0", "2"}, {"3", "1", "5", "1"},
                                     {"2", "0", "0", "1"}});
    TPostupRozvoje p;
    // By the third column: the term is +5, as 2 + 2 is even, and its minor (1, 2, 4; 0, 1, 2; 2,
    // 0, 1) is 1 + 8 − 8 = 1.
    EXPECT_EQ(DeterminantRozvojem(A, &p).NaText(), "5");
    EXPECT_EQ(p.Determinanty[0].Druh, TDeterminantRozvoje::PodleSloupce);
    EXPECT_EQ(p.Determinanty[0].Index, 2);
    ASSERT_EQ(p.Determinanty[0].Cleny.size(), 1u);
    EXPECT_EQ(p.Determinanty[0].Cleny[0].Radek, 2);

    // p still holds the previous tree; the checks at index 0 need the call to begin the record
    // anew. Row 4 is 2, 0, 0, 1, hence two terms.
    DeterminantRozvojem(A, &p, {TZpusobRozvoje::Radek, 3});
    EXPECT_EQ(p.Determinanty[0].Druh, TDeterminantRozvoje::PodleRadku);
    EXPECT_EQ(p.Determinanty[0].Index, 3);
    EXPECT_EQ(p.Determinanty[0].Cleny.size(), 2u);

    const TVelorin B = test::Matice({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "10"}});
    DeterminantRozvojem(B, &p, {TZpusobRozvoje::Sarrus});
    ASSERT_EQ(p.Determinanty.size(), 1u);
    EXPECT_EQ(p.Determinanty[0].Druh, TDeterminantRozvoje::Sarrus);
    std::vector<std::string> souciny;
    for (const TKomplexniZlomek& s : p.Determinanty[0].Soucin)
        souciny.push_back(s.NaText());
    // Products are stored without signs, the three to be added first: 50 + 84 + 96 = 230, less 48
    // + 80 + 105 = 233, gives -3.
    EXPECT_EQ(souciny, (std::vector<std::string>{"50", "84", "96", "48", "80", "105"}));
    EXPECT_EQ(p.Determinanty[0].Hodnota.NaText(), "-3");
}

TEST(Rozvoj, VelkeHodnotyPresne)
{
    // Products past the 64-bit fields stay exact, with the setting that keeps values so and without it: the
    // expansion is an exact tool whatever the elimination's arithmetic is set to.
    const TVelorin A = test::Matice({{"1000000007", "3", "0", "999999937"}, {"2", "1000000009", "5", "0"},
                                     {"0", "7", "1000000021", "11"}, {"13", "0", "17", "1000000033"}});
    for (const TNastaveniVypoctu& n : {test::kPresne, TNastaveniVypoctu{}}) {
        const TKomplexniZlomek d = DeterminantRozvojem(A, nullptr, {}, n);
        // The diagonal product alone is about 10^36, against about 9.2·10^18 for a signed 64-bit
        // integer; the result must still not turn into a Realny value.
        EXPECT_NE(d.Re.Typ, TypZlomku::Realny);
        EXPECT_TRUE(Rovno(d, test::DeterminantEliminaci(A)));
        const TZprava z = ZpravaRozvoje(A, {}, n);
        EXPECT_FALSE(z.Nepresna);
        EXPECT_FALSE(z.Casti.back().Text.starts_with("det A ≈ ")) << z.Casti.back().Text;
    }
}

TEST(Rozvoj, OdmitnutiPredVypoctem)
{
    int volani = 0;
    const Prubeh pocitej = [&volani](int) { ++volani; };
    std::mt19937 nahoda(1);
    test::OcekavejChybu<ENelze>([&] { DeterminantRozvojem(test::Nahodna(9, 9, TDruhNahody::Cela, false, nahoda), nullptr, {}, {}, pocitej); },
                                ZpravaRozvojVelky);
    // The size is refused before the first progress call, which also leaves the counter at 0 for
    // the 8 × 8 run below.
    EXPECT_EQ(volani, 0);
    test::OcekavejChybu<ENelze>([&] { DeterminantRozvojem(test::Nahodna(2, 3, TDruhNahody::Cela, false, nahoda)); },
                                ZpravaRozvojJenCtvercova);
    TVelorin R = test::Matice({{"1", "2"}, {"3", "4"}});
    R.Prvky[1][0] = test::Realne(0.5L);
    test::OcekavejChybu<ENelze>([&] { DeterminantRozvojem(R); },
                                "Tento výpočet potřebuje přesné hodnoty: buňka v řádku 2, sloupci 1 je reálné číslo.");
    EXPECT_THROW(DeterminantRozvojem(test::Matice({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}), nullptr,
                                     {TZpusobRozvoje::Sloupec, 3}),
                 EMimoRozsah);
    // 8 x 8 is the largest taken: every cell non-zero, so the whole tree.
    TPostupRozvoje p;
    const TVelorin A = test::Nahodna(8, 8, TDruhNahody::Komplex, false, nahoda);
    EXPECT_TRUE(Rovno(DeterminantRozvojem(A, &p, {}, test::kPresne, pocitej), test::DeterminantEliminaci(A)));
    // The progress calls must equal the recorded nodes in number.
    EXPECT_EQ(size_t(volani), p.Determinanty.size());
}

TEST(Rozvoj, PopisRozvoje)
{
    OddelitCelouCast = false;
    const TVelorin A = test::Matice({{"2", "0", "1"}, {"1", "3", "-1"}, {"0", "1", "4"}});
    TPostupRozvoje p;
    // Rows 1 and 3 and columns 1 and 2 hold one zero each; the expected text shows the tie going
    // to row 1.
    DeterminantRozvojem(A, &p);
    TZprava z;
    PopisRozvoje(p, z);
    ASSERT_EQ(z.Casti.size(), 4u);
    EXPECT_EQ(z.Casti[0].Druh, TCastZpravy::Velorin);
    EXPECT_EQ(z.Casti[0].Text, "A");
    // Minors are numbered by the terms that remain: M₂ belongs to column 3, because the zero in
    // column 2 gives no term.
    EXPECT_EQ(z.Casti[1].Text, "det A rozvojem podle 1. řádku:\n"
                               "det A = (−1)^(1+1)·2·det M₁ + (−1)^(1+3)·1·det M₂\n"
                               "= 2·13 + 1·1\n"
                               "= 26 + 1 = 27");
    // Two minus signs are in play: the formulas use − while matrix cells and the closing -3 of the
    // Sarrus text use the ASCII hyphen.
    EXPECT_EQ(z.Casti[2].Text, "M₁ (A bez 1. řádku a 1. sloupce) = (3, -1; 1, 4):\ndet M₁ = 3·4 − (−1)·1 = 12 − (−1) = 13");
    EXPECT_EQ(z.Casti[3].Text, "M₂ (A bez 1. řádku a 3. sloupce) = (1, 3; 0, 1):\ndet M₂ = 1·1 − 3·0 = 1 − 0 = 1");

    DeterminantRozvojem(test::Matice({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "10"}}), &p, {TZpusobRozvoje::Sarrus});
    // Emptied so that the count of two parts covers this description alone.
    z = {};
    PopisRozvoje(p, z);
    ASSERT_EQ(z.Casti.size(), 2u);
    EXPECT_EQ(z.Casti[1].Text, "det A Sarrusovým pravidlem:\n"
                               "det A = 1·5·10 + 2·6·7 + 3·4·8 − 1·6·8 − 2·4·10 − 3·5·7\n"
                               "= 50 + 84 + 96 − 48 − 80 − 105 = -3");
}

} // namespace
} // namespace velorin
