// Small whole matrices without values kept exact: the inverse, the determinant, the upper forms and the
// identity form, taken wholly or in their first steps from the fraction-free elimination, are, cell by cell
// (fields, kind, reduction, the 80-bit value), flag by flag and in the progress they report, what the
// elimination on the cells gives, in a table of 10 000 seeded matrices. The elimination with a log
// runs on the cells, so it is the reference. Whole entries of several sizes are mixed with cells the bounds
// refuse (a fraction, a decimal, an unreduced or a complex cell), singular matrices among them.
#include <gtest/gtest.h>

#include "identita/Vstupy.h"
#include "identita/Zaznam.h"
#include "matrix/MalaCelaCisla.h"
#include "matrix/Postup.h"

namespace velorin::identita {
namespace {

TKomplexniZlomek NahodnaBunka(Nahoda& n, int64_t rozsah)
{
    TKomplexniZlomek c = TKomplexniZlomek::CreateInts(n.Cislo(-rozsah, rozsah), 0);
    c.Re.Typ = static_cast<int32_t>(n.Cislo(TypZlomku::Vypocteny, TypZlomku::Cely));
    c.Im.Typ = static_cast<int32_t>(n.Cislo(TypZlomku::Vypocteny, TypZlomku::Cely));
    if (n.Mince(60))
        switch (n.Cislo(0, 3)) {
        case 0: c.Re = TZlomek::Create(true, 0, n.Cislo(1, 5), 7); break;
        case 1: c.Re = TZlomek::Create(true, 0, 1, 2), c.Re.Typ = TypZlomku::Desetinny; break;
        case 2: c.Re = TZlomek::CreateInt(false, n.Cislo(-9, 9)); break;
        default: c.Im = TZlomek::CreateInt(true, 1); break;
        }
    return c;
}

TVelorin NahodnaMatice(Nahoda& n)
{
    static constexpr int64_t rozsahy[] = {1, 3, 9, 30, 200, 5000, 1'000'000};
    const int32_t rad = static_cast<int32_t>(n.Cislo(1, 9));
    const int64_t rozsah = rozsahy[n.Cislo(0, 6)];
    TVelorin A = TVelorin::Create(rad, rad + static_cast<int32_t>(n.Mince(3) ? n.Cislo(1, 2) : 0), "A");
    A.Nepresna = n.Mince(5);
    for (TRadekVelorin& radek : A.Prvky)
        for (TKomplexniZlomek& c : radek)
            c = NahodnaBunka(n, rozsah);
    // Zero columns and repeated rows: singular matrices and pivots searched for.
    if (n.Mince(8))
        for (TRadekVelorin& radek : A.Prvky)
            radek[n.Cislo(0, rad - 1)] = TKomplexniZlomek::CreateInt(0);
    // A zero where the first pivot belongs: a search and swaps at the first step.
    if (n.Mince(8))
        A.Prvky[0][0] = TKomplexniZlomek::CreateInt(0);
    if (rad > 1 && n.Mince(10))
        A.Prvky[1] = A.Prvky[0];
    return A;
}

// The inverse, the determinant with rank, the upper forms and the identity form, with or without a log.
std::string Zaznamenej(const TVelorin& A, bool sPostupem)
{
    Zaznam z;
    TPostup postup;
    for (const bool jednicky : {false, true})
        z.Zkus("horni", [&] {
            z.Matice(HorniTrojuhelnikova(A, jednicky, false, false, z.Kroky(), sPostupem ? &postup : nullptr));
        });
    z.Zkus("jednotkovy", [&] { z.Matice(JednotkovyTvar(A, z.Kroky(), sPostupem ? &postup : nullptr)); });
    z.Zkus("inverze", [&] {
        z.Matice(Inverzni(A, z.Kroky(), sPostupem ? &postup : nullptr, {},
                          [&](int cast, int casti) { z.Cislo(cast * 10 + casti); }));
    });
    z.Zkus("determinant", [&] {
        TKomplexniZlomek D;
        int32_t h = -1;
        DeterminantAHodnost(A, D, h, sPostupem ? &postup : nullptr);
        z.Komplex(D);
        z.Cislo(h);
    });
    return z.text;
}

TEST(MalaCelaCisla, TableOfTenThousandMatchesTheCellSteps)
{
    Nahoda n(0x5EED30);
    int inverzi = 0, determinantu = 0, zacatku = 0;
    for (int pripad = 0; pripad < 10'000; ++pripad) {
        const TVelorin A = NahodnaMatice(n);
        TVelorin X;
        TKomplexniZlomek D;
        int32_t h;
        inverzi += InverzeMalychCelych(A, X);
        determinantu += DeterminantMalychCelych(A, D, h);
        TVelorin M = TVelorin::CreateCopy(A, std::string());
        zacatku += HorniZacatek(A, false, M) > 0;
        ASSERT_EQ(Zaznamenej(A, false), Zaznamenej(A, true)) << "case " << pripad;
    }
    // Both ways are taken often: the table says something about each.
    EXPECT_GT(inverzi, 1000);
    EXPECT_LT(inverzi, 8000);
    EXPECT_GT(determinantu, 1000);
    EXPECT_LT(determinantu, 8000);
    EXPECT_GT(zacatku, determinantu + 1000) << inverzi << " " << determinantu << " " << zacatku;
}

} // namespace
} // namespace velorin::identita
