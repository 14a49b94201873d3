#pragma once
// Shared pieces of the number tests: field checks and a fixture that restores the unit's settings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "numbers/uKomplex.h"
#include "numbers/uZlomky.h"

namespace velorin::testy {

// The kinds by name, short enough for the tables of fields.
using namespace velorin::TypZlomku;

// The expected fields of a fraction.
struct Pole {
    int64_t Cela;
    int64_t Citatel;
    int64_t Jmenovatel;
    int32_t Typ;
};

inline void OcekavejPole(const TZlomek& z, const Pole& p)
{
    EXPECT_EQ(z.Cela, p.Cela);
    EXPECT_EQ(z.Citatel, p.Citatel);
    EXPECT_EQ(z.Jmenovatel, p.Jmenovatel);
    EXPECT_EQ(z.Typ, p.Typ);
}

// Two 80-bit reals that differ by at most a few units in the last place.
inline ::testing::AssertionResult Blizko(long double a, long double b, int ulp = 4)
{
    const long double eps = std::numeric_limits<long double>::epsilon();
    if (std::fabs(a - b) <= ulp * eps * std::fmax(std::fabs(a), std::fabs(b)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(a) << " vs " << static_cast<double>(b)
                                         << " (difference " << static_cast<double>(a - b) << ")";
}

// The message of the exception that f throws, as type E; empty when it throws none.
template <class E, class F>
std::string Zprava(F f)
{
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "";
}

// The unit's switch for the big form at `zapnuto` while it lives, then as it was: the unit's own tests hold it
// as a run of the engine holds it (TBehSNastavenim, above this unit).
class TPresneBehem {
public:
    explicit TPresneBehem(bool zapnuto) : predtim_(PresneBezOmezeni) { PresneBezOmezeni = zapnuto; }
    ~TPresneBehem() { PresneBezOmezeni = predtim_; }
    TPresneBehem(const TPresneBehem&) = delete;
    TPresneBehem& operator=(const TPresneBehem&) = delete;

private:
    bool predtim_;
};

// Each test starts from the default settings and leaves them so.
class NastaveniCisel : public ::testing::Test {
protected:
    explicit NastaveniCisel(bool presne = false) : presne_(presne) {}
    void SetUp() override { Vychozi(); }
    void TearDown() override { Vychozi(); }
    static void Vychozi()
    {
        OddelitCelouCast = true;
        ImaginarniZnak = 'i';
    }

private:
    const TPresneBehem presne_;
};

// The same, with values kept exact beyond the fields.
class BezOmezeni : public NastaveniCisel {
protected:
    BezOmezeni() : NastaveniCisel(true) {}
};

} // namespace velorin::testy
