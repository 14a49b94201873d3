#pragma once
// Reading matrices back as texts, and cells and rows from texts, for compact test tables.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "matrix/Matice.h"
#include "matrix/uVelorin.h"

namespace velorin::test {

// A cell holding a real (kind 4) value.
inline TKomplexniZlomek Realne(long double x)
{
    return TKomplexniZlomek::CreateParts(TZlomek::CreateReal(x), TZlomek::CreateInt(true, 0));
}

// The texts of the cells, fractions written without a separate whole part ("3/2"). Fails the test when
// the counts and the rows disagree.
inline Texty TextyMatice(const TVelorin& M)
{
    OddelitCelouCast = false;
    EXPECT_EQ(M.Prvky.size(), static_cast<size_t>(M.PocetRadku));
    Texty t;
    for (const TRadekVelorin& radek : M.Prvky) {
        EXPECT_EQ(radek.size(), static_cast<size_t>(M.PocetSloupcu));
        t.emplace_back();
        for (const TKomplexniZlomek& cell : radek)
            t.back().push_back(cell.NaText());
    }
    return t;
}

inline std::vector<std::string> TextyRadku(const TRadekVelorin& radek)
{
    OddelitCelouCast = false;
    std::vector<std::string> t;
    for (const TKomplexniZlomek& cell : radek)
        t.push_back(cell.NaText());
    return t;
}

inline TRadekVelorin Radek(std::initializer_list<const char*> texty)
{
    TRadekVelorin radek;
    for (const char* t : texty)
        radek.push_back(TKomplexniZlomek::CreateText(t));
    return radek;
}

// Runs f and expects it to throw E with exactly this message.
template <class E, class F>
void OcekavejChybu(F f, const std::string& zprava)
{
    try {
        f();
        ADD_FAILURE() << "no exception, expected: " << zprava;
    } catch (const E& e) {
        EXPECT_EQ(e.what(), zprava);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "wrong exception type: " << e.what();
    }
}

} // namespace velorin::test
