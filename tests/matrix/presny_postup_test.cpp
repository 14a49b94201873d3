// Logged eliminations with values kept exact: the upper form with ones, the identity form and the inverse,
// with the steps taken from the fraction-free elimination where it applies, give the result (cells with
// their fields, kinds, reduction and 80-bit values, flags), the log (kinds, rows, multipliers, pivot
// columns, passes) and the progress that the steps on the cells give, in a seeded table of matrices of
// orders 1 to 30: whole cells of every exact kind, fractions, values beyond the fields, singular matrices,
// zero leading minors, and cells the fast steps refuse (complex, unreduced). A big value is compared by
// its exact value, since where the store keeps it depends on what else it holds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "identita/Vstupy.h"
#include "matrix/NastaveniVypoctu.h"
#include "matrix/Postup.h"
#include "matrix/PresneFlint.h"
#include "matrix/uVelorin.h"

namespace velorin::identita {
namespace {

constexpr TNastaveniVypoctu kPresne{.PresneBezOmezeni = true};

struct Zapis {
    std::string text;

    void Zlomek(const TZlomek& z)
    {
        unsigned char bity[10];
        std::memcpy(bity, &z.Hodnota, 10);
        text += ' ';
        if (z.Velky)
            text += "V" + z.NaText();
        else
            text += std::to_string(z.Cela) + '|' + std::to_string(z.Citatel) + '|' + std::to_string(z.Jmenovatel);
        text += std::string("|") + (z.Zkracovat ? 'z' : 'n') + std::to_string(z.Typ) + '|';
        for (unsigned char b : bity)
            text += std::to_string(b) + '.';
    }
    void Komplex(const TKomplexniZlomek& k)
    {
        Zlomek(k.Re);
        text += " +i";
        Zlomek(k.Im);
    }
    void Matice(const TVelorin& M)
    {
        text += ' ' + std::to_string(M.PocetRadku) + 'x' + std::to_string(M.PocetSloupcu)
                + (M.ZmenaZnamenka ? 'Z' : '-') + (M.Nepresna ? 'N' : '-');
        for (const TRadekVelorin& r : M.Prvky) {
            text += "\n ";
            for (const TKomplexniZlomek& k : r)
                Komplex(k);
        }
    }
    void Postup(const TPostup& p)
    {
        for (const TZacatekPruchodu& z : p.Pruchody())
            text += " pass " + std::to_string(z.Krok) + '/' + std::to_string(static_cast<int>(z.Druh));
        for (const TKrok& k : p) {
            text += "\n step " + std::to_string(k.Druh) + ' ' + std::to_string(k.Radek) + ' ' + std::to_string(k.Zdroj)
                    + ' ' + std::to_string(k.Sloupec);
            Komplex(k.K);
        }
    }
    Prubeh Kroky()
    {
        // -1 (working, amount unknown) comes as often as the time FLINT takes allows.
        return [this](int krok) {
            if (krok >= 0)
                text += " #" + std::to_string(krok);
        };
    }
    template <class F>
    void Zkus(const char* co, F f)
    {
        text += '\n';
        text += co;
        try {
            f();
        } catch (const std::exception& e) {
            text += std::string(" !") + e.what();
        }
    }
};

TKomplexniZlomek Bunka(Nahoda& n, int64_t rozsah, bool zlomky)
{
    TKomplexniZlomek c = TKomplexniZlomek::CreateInts(n.Cislo(-rozsah, rozsah), 0);
    if (zlomky && n.Mince(3))
        c.Re = TZlomek::Create(true, 0, n.Cislo(-rozsah, rozsah), n.Cislo(1, 97));
    c.Re.Typ = static_cast<int32_t>(n.Cislo(TypZlomku::Vypocteny, TypZlomku::Cely));
    c.Im.Typ = static_cast<int32_t>(n.Cislo(TypZlomku::Vypocteny, TypZlomku::Cely));
    return c;
}

TVelorin Matice(Nahoda& n)
{
    static constexpr int64_t rozsahy[] = {1, 9, 1000, 5'000'000'000};
    const int32_t rad = static_cast<int32_t>(n.Mince(3) ? n.Cislo(9, 30) : n.Cislo(1, 8));
    const int32_t sloupcu = std::max<int32_t>(1, rad + static_cast<int32_t>(n.Cislo(-1, 3)));
    const int64_t rozsah = rozsahy[n.Cislo(0, 3)];
    const bool zlomky = n.Mince();
    TVelorin A = TVelorin::Create(rad, sloupcu, "A");
    for (TRadekVelorin& radek : A.Prvky)
        for (TKomplexniZlomek& c : radek)
            c = Bunka(n, rozsah, zlomky);
    switch (n.Cislo(0, 9)) {
    case 0: A.Prvky[0][0] = TKomplexniZlomek::CreateInt(0); break;  // a pivot searched for at once
    case 1:  // a zero leading minor of order 2: a search at the second step
        if (rad > 1 && sloupcu > 1) {
            A.Prvky[1][0] = A.Prvky[0][0].Krat(TKomplexniZlomek::CreateInt(3));
            A.Prvky[1][1] = A.Prvky[0][1].Krat(TKomplexniZlomek::CreateInt(3));
        }
        break;
    case 2: if (rad > 1) A.Prvky[rad - 1] = A.Prvky[0]; break;  // singular
    case 3: A.Prvky[n.Cislo(0, rad - 1)][0] = TKomplexniZlomek::CreateText("2+i"); break;
    case 4: A.Prvky[0][n.Cislo(0, sloupcu - 1)].Re = TZlomek::CreateInt(false, 4); break;  // not reduced
    case 5:  // a value beyond the fields
        A.Prvky[n.Cislo(0, rad - 1)][n.Cislo(0, sloupcu - 1)] = TKomplexniZlomek::CreateText("123456789012345678901/7");
        break;
    default: break;
    }
    return A;
}

std::string Bunky(const TVelorin& M)
{
    Zapis z;
    z.Matice(M);
    return z.text;
}

std::string Zaznam(const TVelorin& A, bool zBareisse, int& rychle)
{
    PostupyZBareisse = zBareisse;
    Zapis z;
    TPostup p;
    TVelorin U;
    if (zBareisse && PresnaHorniSPostupem(A, true, false, kPresne, U, p))
        ++rychle;
    z.Zkus("upper", [&] {
        TPostup postup;
        const TVelorin R = HorniTrojuhelnikova(A, true, false, false, z.Kroky(), &postup, kPresne);
        z.Matice(R);
        z.Postup(postup);
        EXPECT_EQ(Bunky(Prehraj(A, postup, postup.size())), Bunky(R));
    });
    z.Zkus("identity", [&] {
        TPostup postup;
        const TVelorin R = JednotkovyTvar(A, z.Kroky(), &postup, kPresne);
        z.Matice(R);
        z.Postup(postup);
        EXPECT_EQ(Bunky(Prehraj(A, postup, postup.size())), Bunky(R));
    });
    if (A.PocetRadku == A.PocetSloupcu)
        z.Zkus("inverse", [&] {
            TPostup postup;
            const TVelorin X = Inverzni(A, z.Kroky(), &postup, kPresne);
            z.Matice(X);
            z.Postup(postup);
            const TVelorin L = Prehraj(SeJednotkovou(A), postup, postup.size());
            EXPECT_EQ(Bunky(L.Vyrizni(A.PocetRadku, 0, A.PocetRadku, A.PocetRadku)), Bunky(X));
        });
    PostupyZBareisse = true;
    return z.text;
}

TEST(PresnyPostup, TableMatchesTheStepsOnTheCells)
{
    const TBehSNastavenim beh(kPresne);  // the values beyond the fields read from texts
    Nahoda n(0x9057A9);
    int rychle = 0, pripadu = 0;
    for (; pripadu < 400; ++pripadu) {
        const TVelorin A = Matice(n);
        int nic = 0;
        const std::string bunky = Zaznam(A, false, nic);
        ASSERT_EQ(Zaznam(A, true, rychle), bunky) << "case " << pripadu;
    }
    // Both ways are taken often: the table says something about each.
    EXPECT_GT(rychle, pripadu / 4);
    EXPECT_LT(rychle, pripadu * 3 / 4);
}

} // namespace
} // namespace velorin::identita
