/*
 * Tests the characteristic and minimal polynomials, eigenvalues, Jordan form and powers of
 * matrices, by properties they must satisfy and by fixed examples with known texts. Znama builds a
 * matrix from chosen Jordan blocks, so that a test can compare what JordanuvTvar finds with what
 * was put in. Over takes a square matrix and carries its results forward: the polynomial is
 * checked against determinants, the minimal one against it, the eigenvalues against polynomial and
 * matrix, and the Jordan form is built from those same eigenvalues. Equality through Stejne needs
 * exact values, so approximate eigenvalues are held to fewer checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "algebra/Spektrum.h"
#include "algebra/ZpravaSpektra.h"
#include "matrix/Reseni.h"

namespace velorin {
namespace {

using K = TKomplexniZlomek;

// Builds a matrix from the texts of its cells. The width comes from the first row, so the list
// needs at least one row and none may be longer than the first.
TVelorin Z(std::initializer_list<std::initializer_list<const char*>> radky)
{
    TVelorin A = TVelorin::Create(static_cast<int32_t>(radky.size()), static_cast<int32_t>(radky.begin()->size()), "A");
    int32_t r = 0;
    for (const auto& radek : radky) {
        int32_t s = 0;
        for (const char* t : radek)
            A.Prvky[r][s++] = K::CreateText(t);
        ++r;
    }
    return A;
}

bool Stejne(const TVelorin& A, const TVelorin& B)
{
    if (A.PocetRadku != B.PocetRadku || A.PocetSloupcu != B.PocetSloupcu)
        return false;
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s)
            if (!Rovno(A.Prvky[r][s], B.Prvky[r][s]))
                return false;
    return true;
}

TVelorin Jednotkova(int32_t n)
{
    TVelorin I = TVelorin::Create(n, n, "I");
    for (int32_t i = 0; i < n; ++i)
        I.Prvky[i][i] = K::CreateInt(1);
    return I;
}

// Takes the value and the rank from one elimination; a rank below n means a zero determinant, so d
// is passed on at full rank only.
K Determinant(const TVelorin& M)
{
    K d;
    int32_t h = 0;
    DeterminantAHodnost(M, d, h, nullptr, kPresneVypocty);
    return h < M.PocetRadku ? K::Create() : d;
}

// Uses the same elimination as Determinant but ignores d, so it serves the rectangular matrix of
// eigenvectors in Over as well.
int32_t Hodnost(const TVelorin& M)
{
    K d;
    int32_t h = 0;
    DeterminantAHodnost(M, d, h, nullptr, kPresneVypocty);
    return h;
}

// A matrix of known structure: P·J·P⁻¹ with a small whole regular P and J of given blocks (λ, length).
struct TZnama {
    TVelorin A;
    std::vector<std::pair<K, int32_t>> bloky;
};

// Draws three candidate eigenvalues, fills the diagonal of J with blocks of length 1 to 3, the
// last cut to fit, then hides the structure by a change of basis with P.
TZnama Znama(std::mt19937& g, int32_t n, bool komplexni)
{
    std::uniform_int_distribution<int> hodnota(-3, 3), delka(1, 3);
    std::vector<K> cisla;
    for (int i = 0; i < 3; ++i)
        cisla.push_back(K::CreateInts(hodnota(g), komplexni ? hodnota(g) : 0));
    TZnama z;
    int32_t zbyva = n;
    while (zbyva > 0) {
        const int32_t d = std::min(zbyva, delka(g));
        // Values may repeat, so one eigenvalue can get several blocks, and its geometric
        // multiplicity can then exceed 1.
        z.bloky.push_back({cisla[static_cast<size_t>(g() % cisla.size())], d});
        zbyva -= d;
    }
    TVelorin J = TVelorin::Create(n, n, "J");
    int32_t i = 0;
    for (const auto& [l, d] : z.bloky)
        for (int32_t b = 0; b < d; ++b, ++i) {
            J.Prvky[i][i] = l;
            // The 1 above the diagonal ties a cell to the previous one of its block; the first
            // cell of a block gets none, or neighbouring blocks of one λ would merge.
            if (b > 0)
                J.Prvky[i - 1][i] = K::CreateInt(1);
        }
    TVelorin P = TVelorin::Create(n, n, "P");
    // P is redrawn whole until its rank is n, because Inverzni below needs a regular matrix.
    do
        for (auto& radek : P.Prvky)
            for (auto& x : radek)
                x = K::CreateInt(hodnota(g));
    while (Hodnost(P) < n);
    // Vynasob is given no settings, unlike Inverzni, so beh has to be alive before the products
    // are formed.
    TBehSNastavenim beh(kPresneVypocty);
    z.A = Vynasob(Vynasob(P, J), Inverzni(P, {}, nullptr, kPresneVypocty));
    z.A.Nazev = "A";
    return z;
}

// The checks every matrix passes, whatever its structure.
void Over(const TVelorin& A)
{
    TBehSNastavenim beh(kPresneVypocty);
    const int32_t n = A.PocetRadku;
    const TPolynom p = CharakteristickyPolynom(A);
    // Coefficients run from the constant term up, so degree n means n + 1 of them and the last
    // must be 1.
    ASSERT_EQ(p.size(), static_cast<size_t>(n) + 1);
    EXPECT_TRUE(p.back().JeJedna());
    // det(λI − A) at n + 1 points, λ = 0 … n, each through the elimination.
    for (int32_t l = 0; l <= n; ++l) {
        // det(λI − A) = (−1)^n · det(A − λI), hence the change of sign for odd n: for A = (5) and
        // λ = 2 the shifted matrix gives 3 and p(2) = −3. Two polynomials of degree n that agree
        // at n + 1 points are equal.
        K d = Determinant(PosunutaVelorin(A, K::CreateInt(l)));
        if (n % 2)
            d = d.Opacny();
        EXPECT_TRUE(Rovno(HodnotaPolynomu(p, K::CreateInt(l)), d)) << "λ = " << l;
    }
    // The minimal polynomial: m(A) = 0, m divides p, no lower power of A combines to 0 with it (its degree is
    // the first rank drop of I, A, A², …, checked by m being the same as FLINT's or the reduced form's).
    const TPolynom m = MinimalniPolynom(A);
    TVelorin mA = TVelorin::Create(n, n, "");
    // Horner's scheme from the highest coefficient down; for m = λ² − 3λ + 2 the steps are I, A −
    // 3I, A² − 3A + 2I. The test k-- > 0 lets the unsigned k reach 0 and stop there.
    for (size_t k = m.size(); k-- > 0;)
        mA = Secti(Vynasob(mA, A), VynasobK(Jednotkova(n), m[k]));
    EXPECT_TRUE(Stejne(mA, TVelorin::Create(n, n, ""))) << "m(A) ≠ 0";
    TPolynom q, r;
    VydelPolynom(p, m, q, r);
    // The zero polynomial is the empty vector.
    EXPECT_TRUE(r.empty()) << "m does not divide p";

    const std::vector<TVlastniCislo> v = VlastniCisla(A);
    int32_t soucet = 0;
    for (const TVlastniCislo& c : v) {
        soucet += c.Algebraicka;
        EXPECT_GE(c.Geometricka, 1);
        EXPECT_LE(c.Geometricka, c.Algebraicka);
        EXPECT_EQ(c.Vektory.PocetSloupcu, c.Geometricka);
        // The equalities below hold for exact values; an approximate root would miss them by
        // rounding.
        if (!c.Presne)
            continue;
        EXPECT_TRUE(HodnotaPolynomu(p, c.Hodnota).JeNula()) << c.Text;
        EXPECT_FALSE(c.Vektory.Nepresna);
        EXPECT_TRUE(Stejne(Vynasob(A, c.Vektory), VynasobK(c.Vektory, c.Hodnota))) << "A·v ≠ λ·v for " << c.Text;
        EXPECT_EQ(Hodnost(c.Vektory), c.Geometricka);
    }
    EXPECT_EQ(soucet, n);

    const TJordan j = JordanuvTvar(A, v);
    const bool presne = std::all_of(v.begin(), v.end(), [](const TVlastniCislo& c) { return c.Presne; });
    ASSERT_EQ(j.Existuje, presne);
    if (j.Existuje) {
        // A·P = P·J needs no inverse but would hold for P = 0 too; the full rank of P makes it a
        // similarity.
        EXPECT_TRUE(Stejne(Vynasob(A, j.P), Vynasob(j.P, j.J)));
        EXPECT_EQ(Hodnost(j.P), n);
    }
    TVelorin opakovane = Jednotkova(n);
    for (int k = 0; k <= 5; ++k) {
        EXPECT_TRUE(Stejne(Mocnina(A, k), opakovane)) << "A^" << k;
        opakovane = Vynasob(opakovane, A);
    }
}

// The blocks of J as (λ text, length), in any order.
std::multiset<std::pair<std::string, int32_t>> Bloky(const TVelorin& J)
{
    // A block goes on while the cell above the diagonal is 1, so J must already be in Jordan form;
    // λ is not compared. For 2, 2, 3 on the diagonal with a 1 joining the first two it gives (2,
    // 2) and (3, 1). A multiset keeps count of equal blocks.
    std::multiset<std::pair<std::string, int32_t>> b;
    const int32_t n = J.PocetRadku;
    for (int32_t i = 0; i < n;) {
        int32_t d = 1;
        while (i + d < n && J.Prvky[i + d - 1][i + d].JeJedna())
            ++d;
        b.insert({J.Prvky[i][i].NaText(), d});
        i += d;
    }
    return b;
}

TEST(Spektrum, ZnamaStrukturaSeShodujeSeVsemiKontrolami)
{
    std::mt19937 g(20270103);
    for (bool komplexni : {false, true})
        for (int32_t n = 1; n <= 8; ++n)
            for (int opakovani = 0; opakovani < 3; ++opakovani) {
                const TZnama z = Znama(g, n, komplexni);
                SCOPED_TRACE("n = " + std::to_string(n) + (komplexni ? " complex" : " rational"));
                Over(z.A);
                const TJordan j = JordanuvTvar(z.A);
                ASSERT_TRUE(j.Existuje);
                std::multiset<std::pair<std::string, int32_t>> cekane;
                for (const auto& [l, d] : z.bloky)
                    cekane.insert({l.NaText(), d});
                EXPECT_EQ(Bloky(j.J), cekane);
                // The minimal polynomial's degree: the longest block of each eigenvalue, summed.
                std::map<std::string, int32_t> nejdelsi;
                // Blocks of 3 and 1 for one λ and of 2 for another give degree 3 + 2 = 5, thus 6
                // coefficients; a new key starts at 0.
                for (const auto& [l, d] : cekane)
                    nejdelsi[l] = std::max(nejdelsi[l], d);
                size_t stupen = 0;
                for (const auto& [l, d] : nejdelsi)
                    stupen += static_cast<size_t>(d);
                EXPECT_EQ(MinimalniPolynom(z.A).size(), stupen + 1);
            }
}

TEST(Spektrum, NahodneVelorinyProchaziKontrolami)
{
    std::mt19937 g(7);
    std::uniform_int_distribution<int> hodnota(-4, 4);
    for (int32_t n = 1; n <= 6; ++n)
        for (bool komplexni : {false, true}) {
            TVelorin A = TVelorin::Create(n, n, "A");
            // In C++ the remainder keeps the sign of the dividend, so the imaginary parts fall in
            // −1, 0, 1.
            for (auto& radek : A.Prvky)
                for (auto& x : radek)
                    x = K::CreateInts(hodnota(g), komplexni ? hodnota(g) % 2 : 0);
            SCOPED_TRACE("n = " + std::to_string(n));
            Over(A);
        }
}

TEST(Spektrum, KvadratickaVlastniCislaPresneVTextuILatexu)
{
    const TVelorin A = Z({{"1", "1"}, {"1", "0"}});
    const auto v = VlastniCisla(A);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].Text, "1/2+1/2·√5");
    EXPECT_EQ(v[1].Text, "1/2-1/2·√5");
    EXPECT_EQ(v[0].Latex, "\\frac{1}{2}+\\frac{1}{2}\\sqrt{5}");
    // Presne is false for a root outside ℚ(i), even though its Text and PresneVektory are exact
    // here.
    EXPECT_FALSE(v[0].Presne);
    EXPECT_EQ(v[0].Algebraicka, 1);
    EXPECT_EQ(v[0].Geometricka, 1);
    EXPECT_EQ(TextPolynomu(v[0].Faktor), "λ² − λ − 1");
    // The exact eigenvector over ℚ(√5): A·v = λ·v in the field itself.
    ASSERT_EQ(v[0].PresneVektory.size(), 1u);
    const auto& x = v[0].PresneVektory[0];
    const TAlgebraickeCislo& l = *v[0].Algebraicke;
    for (int r = 0; r < 2; ++r) {
        TAlgebraickeCislo s(l.Teleso());
        for (int c = 0; c < 2; ++c)
            s = s + TAlgebraickeCislo(l.Teleso(), A.Prvky[r][c]) * x[c];
        EXPECT_TRUE(s == l * x[r]);
    }
    EXPECT_TRUE(v[0].Vektory.Nepresna);
    EXPECT_NEAR(static_cast<double>(v[0].Hodnota.Re.NaRealne()), 1.6180339887498949, 1e-15);
    EXPECT_FALSE(JordanuvTvar(A).Existuje);
    EXPECT_TRUE(JeDiagonalizovatelna(v, TTeleso::C));
    std::string duvod;
    EXPECT_FALSE(JeDiagonalizovatelna(v, TTeleso::Q, &duvod));
    EXPECT_EQ(duvod, "vlastní číslo 1/2+1/2·√5 neleží v ℚ");
}

TEST(Spektrum, KubickaSJednimRealnymADvemaKomplexnimiKoreny)
{
    // The companion of x³ − x − 1.
    const TVelorin A = Z({{"0", "0", "1"}, {"1", "0", "1"}, {"0", "1", "0"}});
    EXPECT_EQ(TextPolynomu(CharakteristickyPolynom(A)), "λ³ − λ − 1");
    const auto v = VlastniCisla(A);
    ASSERT_EQ(v.size(), 3u);
    std::vector<std::string> texty;
    for (const auto& c : v) {
        EXPECT_FALSE(c.Presne);
        EXPECT_EQ(c.Geometricka, 1);
        EXPECT_TRUE(c.Vektory.Nepresna);
        texty.push_back(c.Text);
    }
    std::sort(texty.begin(), texty.end());
    EXPECT_EQ(texty, (std::vector<std::string>{"≈ -0,662358978622373+i0,562279512062301",
                                                "≈ -0,662358978622373-i0,562279512062301", "≈ 1,32471795724475"}));
}

TEST(Spektrum, RotaceDavaPresnePlusMinusI)
{
    const TVelorin A = Z({{"0", "-1"}, {"1", "0"}});
    const auto v = VlastniCisla(A);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].Text, "-i");
    EXPECT_EQ(v[1].Text, "i");
    EXPECT_TRUE(v[0].Presne && v[1].Presne);
    const TJordan j = JordanuvTvar(A, v);
    ASSERT_TRUE(j.Existuje);
    EXPECT_TRUE(JeDiagonalizovatelna(v, TTeleso::Qi));
    EXPECT_FALSE(JeDiagonalizovatelna(v, TTeleso::Q));
    Over(A);
}

TEST(Spektrum, KomplexniVelorinSNeracionalnimiKoreny)
{
    // λ² − i: the roots ±(1+i)/√2, none Gaussian rational; and an exact root 2 beside them.
    const TVelorin A = Z({{"0", "i", "0"}, {"1", "0", "0"}, {"0", "0", "2"}});
    const auto v = VlastniCisla(A);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].Text, "2");
    for (int k = 1; k <= 2; ++k) {
        EXPECT_FALSE(v[k].Presne);
        // The real parts of the two roots are 1/√2 with opposite signs; the absolute value leaves
        // their order open.
        EXPECT_NEAR(static_cast<double>(std::abs(v[k].Hodnota.Re.NaRealne())), 0.70710678118654752, 1e-15);
        EXPECT_EQ(v[k].Geometricka, 1);
    }
    Over(A);
}

// A complex matrix with decimal cells is complex all the same: its polynomial λ² + 4 + 21/4·i (no
// Gaussian-rational root) keeps its imaginary part, and the roots are approximations.
TEST(Spektrum, KomplexniVelorinDesetinnychCisel)
{
    const auto c = [](const char* re, const char* im) {
        return TKomplexniZlomek::CreateParts(TZlomek::CreateText(re, true), TZlomek::CreateText(im, true));
    };
    TVelorin A = TVelorin::Create(2, 2, "A");
    A.Prvky[0] = {c("0", "0"), c("-90/13", "-31/13")};
    A.Prvky[1] = {c("0,75", "0,5"), c("0", "0")};
    const std::vector<TKomplexniZlomek> p = CharakteristickyPolynom(A);
    ASSERT_EQ(p.size(), 3u);
    // The constant term is minus the product of the two off-diagonal cells: (−90 − 31i)/13 · (3/4
    // + i/2) = −4 − 21/4·i.
    EXPECT_TRUE(TKomplexniZlomek::CreateCopy(p[0]).Minus(TKomplexniZlomek::CreateText("4+i21/4")).JeNula()) << p[0].NaText();
    EXPECT_TRUE(p[1].JeNula());
    // Declared outside the macro, because ASSERT_NO_THROW runs its statement in a block of its
    // own.
    std::vector<TVlastniCislo> v;
    ASSERT_NO_THROW(v = VlastniCisla(A));
    ASSERT_EQ(v.size(), 2u);
    for (const TVlastniCislo& l : v) {
        EXPECT_FALSE(l.Presne);
        EXPECT_EQ(l.Algebraicka, 1);
        EXPECT_EQ(l.Geometricka, 1);
    }
    ASSERT_NO_THROW(ZpravaVlastnichCisel(A, true));
    ASSERT_NO_THROW(ZpravaJordanovaTvaru(A, true));
}

TEST(Spektrum, JordanovaBunkaANediagonalizovatelnost)
{
    const TVelorin A = Z({{"2", "1", "0"}, {"0", "2", "0"}, {"0", "0", "3"}});
    const auto v = VlastniCisla(A);
    std::string duvod;
    EXPECT_FALSE(JeDiagonalizovatelna(v, TTeleso::C, &duvod));
    EXPECT_EQ(duvod, "vlastní číslo 2 má geometrickou násobnost 1 menší než algebraickou 2");
    // λ = 2 has a block of length 2, so the minimal polynomial equals the characteristic one: (λ −
    // 2)²(λ − 3).
    EXPECT_EQ(TextPolynomu(MinimalniPolynom(A)), "λ³ − 7λ² + 16λ − 12");
}

TEST(Spektrum, OdmitaObdelnikovouAReálnouBunku)
{
    const TVelorin B = Z({{"1", "2", "3"}, {"4", "5", "6"}});
    EXPECT_THROW(CharakteristickyPolynom(B), ESpatneRozmery);
    EXPECT_THROW(VlastniCisla(B), ESpatneRozmery);
    EXPECT_THROW(Mocnina(B, 2), ESpatneRozmery);
    TVelorin A = Z({{"1", "2"}, {"3", "4"}});
    A.Prvky[1][0] = K::CreateParts(TZlomek::CreateReal(0.1L), TZlomek::CreateInt(true, 0));
    EXPECT_THROW(JordanuvTvar(A), ENelze);
    EXPECT_THROW(MinimalniPolynom(A), ENelze);
}

TEST(Spektrum, ZapornaMocninaPresInverzi)
{
    const TVelorin A = Z({{"2", "1"}, {"1", "1"}});
    TBehSNastavenim beh(kPresneVypocty);
    EXPECT_TRUE(Stejne(Vynasob(Mocnina(A, -3), Mocnina(A, 3)), Jednotkova(2)));
    EXPECT_THROW(Mocnina(Z({{"1", "2"}, {"2", "4"}}), -1), ENelze);
    // Past the 64-bit fields the power stays exact: 2^100 on the diagonal.
    const TVelorin V = Mocnina(Z({{"2", "0"}, {"0", "1"}}), 100);
    EXPECT_EQ(V.Prvky[0][0].NaText(), "1267650600228229401496703205376");
}

TEST(Spektrum, PolynomJakoVUcebnici)
{
    const TVelorin A = Z({{"1", "0", "0"}, {"0", "2", "0"}, {"0", "0", "3"}});
    EXPECT_EQ(TextPolynomu(CharakteristickyPolynom(A)), "λ³ − 6λ² + 11λ − 6");
    EXPECT_EQ(LatexPolynomu(CharakteristickyPolynom(A)), "\\lambda^{3} - 6\\lambda^{2} + 11\\lambda - 6");
    EXPECT_EQ(TextPolynomu({K::CreateText("1/2"), K::CreateText("1+i"), K::CreateInt(-1)}), "−λ² + (1+i)λ + 1/2");
    // A value written with its whole part apart stays one coefficient.
    const bool oddelit = OddelitCelouCast;
    OddelitCelouCast = true;
    EXPECT_EQ(TextPolynomu({K::CreateText("103/30"), K::CreateText("-15/2"), K::CreateInt(1)}),
              "λ² − (7+1/2)λ + (3+13/30)");
    // Trace 15/2 and determinant 103/30, as in the polynomial above: 15/4 + ½·√(2551/60) = 15/4 +
    // √38265/60, with 15/4 written 3+3/4.
    EXPECT_EQ(VlastniCisla(Z({{"1/2", "1/3"}, {"1/5", "7"}}))[0].Text, "(3+3/4)+1/60·√38265");
    OddelitCelouCast = oddelit;
}

} // namespace
} // namespace velorin

namespace velorin {
namespace {

// Over ℚ(i) the polynomials run in steps: a cancellation raised from the progress stops them midway.
TEST(Spektrum, KomplexniPolynomyLzeZrusitMeziKroky)
{
    TVelorin A = TVelorin::Create(8, 8, "A");
    for (int32_t r = 0; r < 8; ++r)
        for (int32_t s = 0; s < 8; ++s)
            A.Prvky[r][s] = K::CreateInts((r * 3 + s) % 5, (r + s) % 3);
    // The unary + turns each lambda into a function pointer; without it the two have different
    // types and the braced list cannot be deduced.
    for (auto f : {+[](const TVelorin& M, const Prubeh& p) { return CharakteristickyPolynom(M, p); },
                   +[](const TVelorin& M, const Prubeh& p) { return MinimalniPolynom(M, p); }}) {
        int kroku = 0;
        EXPECT_THROW(f(A, [&](int) {
            if (++kroku == 2)
                throw std::runtime_error("zrušeno");
        }), std::runtime_error);
        // Exactly 2: no further step is reported after the exception.
        EXPECT_EQ(kroku, 2);
    }
}

} // namespace
} // namespace velorin
