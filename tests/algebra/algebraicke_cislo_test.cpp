/*
 * Checks arithmetic and printing of numbers in algebraic extensions of ℚ, first in quadratic
 * fields, then modulo a cubic polynomial. Numbers are built from a shared field and a rational
 * coefficient or the field's generator, combined by operators, and compared exactly, as text, or
 * through an approximate value.
 */
#include <gtest/gtest.h>

#include "algebra/AlgebraickeCislo.h"

namespace velorin {
namespace {

using K = TKomplexniZlomek;

TEST(AlgebraickeCislo, KvadratickeTelesoPocitaAPiseSeJakoVUcebnici)
{
    const auto t = TCiselneTeleso::Kvadraticke(5);
    const TAlgebraickeCislo g = TAlgebraickeCislo::Generator(t);
    const TAlgebraickeCislo pul(t, K::CreateText("1/2"));
    // ½ + ½·√5, the golden ratio φ.
    const TAlgebraickeCislo zlaty = pul + pul * g;
    EXPECT_EQ(zlaty.Text(), "1/2+1/2·√5");
    EXPECT_EQ(zlaty.Latex(), "\\frac{1}{2}+\\frac{1}{2}\\sqrt{5}");
    // φ² = φ + 1, φ·φ̄ = −1, and 1/φ = φ − 1.
    const TAlgebraickeCislo jedna(t, K::CreateInt(1));
    EXPECT_TRUE(zlaty * zlaty == zlaty + jedna);
    EXPECT_TRUE(zlaty * zlaty.Sdruzene() == jedna.Opacne());
    EXPECT_TRUE(jedna / zlaty == zlaty - jedna);
    EXPECT_EQ((zlaty - pul - pul * g).Text(), "0");
    EXPECT_EQ(g.Opacne().Text(), "-√5");
    EXPECT_NEAR(static_cast<double>(zlaty.Priblizne().real()), 1.6180339887498949, 1e-15);
    // A number made from the field alone is zero, so this division must throw.
    EXPECT_THROW(jedna / TAlgebraickeCislo(t), ENulovyJmenovatel);
    // The roots of negative d are written with i.
    const auto z = TCiselneTeleso::Kvadraticke(-3);
    EXPECT_EQ((TAlgebraickeCislo(z, K::CreateText("-1/2")) + TAlgebraickeCislo::Generator(z)).Text(), "-1/2+i√3");
    EXPECT_EQ(TAlgebraickeCislo::Generator(z).Latex(), "i\\sqrt{3}");
}

TEST(AlgebraickeCislo, ObecneTelesoModuloPolynomu)
{
    // ℚ(∛2): α³ = 2.
    fmpq_poly_t f;
    fmpq_poly_init(f);
    fmpq_poly_set_coeff_si(f, 3, 1);
    fmpq_poly_set_coeff_si(f, 0, -2);
    const auto t = TCiselneTeleso::Koren(f);
    // f is cleared while t goes on being used, so the field must not depend on the caller's
    // polynomial.
    fmpq_poly_clear(f);
    const TAlgebraickeCislo a = TAlgebraickeCislo::Generator(t);
    EXPECT_EQ(t->Stupen(), 3);
    EXPECT_EQ((a * a).Text(), "α²");
    EXPECT_EQ((a * a * a).Text(), "2");
    const TAlgebraickeCislo x = TAlgebraickeCislo(t, K::CreateInt(1)) + a * a * TAlgebraickeCislo(t, K::CreateText("-3"));
    EXPECT_EQ(x.Text(), "1-3·α²");
    EXPECT_TRUE((x / a) * a == x);
    // The general field is told which value α takes, here ∛2: 1 − 3·1.5874 ≈ −3.7622.
    EXPECT_NEAR(static_cast<double>(x.Priblizne({1.2599210498948732L, 0}).real()), 1 - 3 * 1.5874010519681994, 1e-14);
    // Numbers of two fields do not mix.
    EXPECT_THROW(a + TAlgebraickeCislo::Generator(TCiselneTeleso::Kvadraticke(2)), std::invalid_argument);
}

} // namespace
} // namespace velorin
