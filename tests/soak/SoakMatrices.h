#pragma once
// How the soak compares matrices: exactly (every field of every fraction, the 80-bit value bit for bit),
// as the binary file reads them back (fractions reduced, kind and value as stored, the name through the
// file's code page), and as the text file keeps them (values to the digits a decimal text keeps).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include <QString>

#include "files/io/Kodovani.h"
#include "matrix/uVelorin.h"

namespace soak {

using velorin::TKomplexniZlomek;
using velorin::TVelorin;
using velorin::TZlomek;
namespace TypZlomku = velorin::TypZlomku;

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

inline bool StejneBity(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// An 80-bit value with all its digits (Qt's formatting would pass it through a double).
inline QString Realne(long double x)
{
    char t[64];
    std::snprintf(t, sizeof t, "%.21Lg", x);
    return QString::fromLatin1(t);
}

inline QString Popis(const TZlomek& z)
{
    if (z.Velky)
        return QStringLiteral("[big %1 kind %2 value %3]").arg(Q(z.NaTextProSoubor())).arg(z.Typ).arg(Realne(z.Hodnota));
    return QStringLiteral("[%1 %2/%3 kind %4 value %5]")
        .arg(z.Cela)
        .arg(z.Citatel)
        .arg(z.Jmenovatel)
        .arg(z.Typ)
        .arg(Realne(z.Hodnota));
}

// A big value's fields hold its place in the store, which two computations of one value need not share:
// such values agree by their exact texts.
inline bool StejneZlomky(const TZlomek& a, const TZlomek& b)
{
    if (a.Velky || b.Velky)
        return a.Velky == b.Velky && a.NaTextProSoubor() == b.NaTextProSoubor() && a.Typ == b.Typ
            && StejneBity(a.Hodnota, b.Hodnota);
    return a.Cela == b.Cela && a.Citatel == b.Citatel && a.Jmenovatel == b.Jmenovatel && a.Typ == b.Typ
        && StejneBity(a.Hodnota, b.Hodnota);
}

// Sizes and the storage agree with each other.
inline QString RozdilTvaru(const TVelorin& m)
{
    if (m.PocetRadku < 0 || m.PocetSloupcu < 0 || m.Prvky.size() != size_t(m.PocetRadku))
        return QStringLiteral("%1 x %2 holds %3 rows").arg(m.PocetRadku).arg(m.PocetSloupcu).arg(m.Prvky.size());
    for (const auto& radek : m.Prvky)
        if (radek.size() != size_t(m.PocetSloupcu))
            return QStringLiteral("%1 x %2 has a row of %3 cells").arg(m.PocetRadku).arg(m.PocetSloupcu).arg(radek.size());
    return {};
}

// Compares every cell of `a` with `b` through `porovnej(x, y)` (one part each), which returns an empty
// text when they agree.
template <class F> QString RozdilBunek(const TVelorin& a, const TVelorin& b, F porovnej)
{
    if (QString t = RozdilTvaru(a); !t.isEmpty())
        return t;
    if (QString t = RozdilTvaru(b); !t.isEmpty())
        return t;
    if (a.PocetRadku != b.PocetRadku || a.PocetSloupcu != b.PocetSloupcu)
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(b.PocetRadku)
            .arg(b.PocetSloupcu)
            .arg(a.PocetRadku)
            .arg(a.PocetSloupcu);
    for (size_t r = 0; r < a.Prvky.size(); ++r)
        for (size_t c = 0; c < a.Prvky[r].size(); ++c) {
            const TKomplexniZlomek& x = a.Prvky[r][c];
            const TKomplexniZlomek& y = b.Prvky[r][c];
            QString t = porovnej(x.Re, y.Re);
            if (t.isEmpty())
                t = porovnej(x.Im, y.Im);
            if (!t.isEmpty())
                return QStringLiteral("cell (%1, %2): %3").arg(r).arg(c).arg(t);
        }
    return {};
}

// Every field of every fraction; empty when equal.
inline QString RozdilPresne(const TVelorin& ocekavana, const TVelorin& skutecna)
{
    return RozdilBunek(ocekavana, skutecna, [](const TZlomek& x, const TZlomek& y) {
        return StejneZlomky(x, y) ? QString() : Popis(y) + QStringLiteral(" instead of ") + Popis(x);
    });
}

// What the binary reader makes of a stored fraction: Create with reduction, then the stored kind and value.
inline std::optional<TZlomek> PoCteni(const TZlomek& z)
{
    if (z.Velky) {  // stored as its digits, read back reduced
        TZlomek r = z;
        r.Zkracovat = true;
        return r;
    }
    try {
        TZlomek r = TZlomek::Create(true, z.Cela, z.Citatel, z.Jmenovatel);
        r.Typ = z.Typ;
        r.Hodnota = z.Hodnota;
        return r;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The name as the file's code page keeps it.
inline std::string NazevVSouboru(const std::string& nazev) { return velorin::Cp1250NaUtf8(velorin::Utf8NaCp1250(nazev)); }

// A matrix read back from the binary file against the one saved; empty when they agree.
inline QString RozdilBinarni(const TVelorin& ulozena, const TVelorin& prectena)
{
    if (prectena.Nazev != NazevVSouboru(ulozena.Nazev))
        return QStringLiteral("name \"%1\", saved as \"%2\"").arg(Q(prectena.Nazev), Q(ulozena.Nazev));
    if (prectena.JeSoustava)
        return QStringLiteral("read back as a system");
    return RozdilBunek(ulozena, prectena, [](const TZlomek& x, const TZlomek& y) {
        const std::optional<TZlomek> cekam = PoCteni(x);
        if (!cekam)
            return QStringLiteral("the saved fraction %1 cannot be read").arg(Popis(x));
        if (!y.Zkracovat)
            return QStringLiteral("a fraction read without reduction");
        return StejneZlomky(*cekam, y) ? QString() : Popis(y) + QStringLiteral(" instead of ") + Popis(*cekam);
    });
}

// A matrix read back from the text file: the same size and values within what a decimal text keeps. The
// text has 15 significant digits and the reader keeps every one of them.
inline QString RozdilTextovy(const TVelorin& ulozena, const TVelorin& prectena)
{
    return RozdilBunek(ulozena, prectena, [](const TZlomek& x, const TZlomek& y) {
        // A value beyond the fields is written whole, and read whole.
        if (x.Velky)
            return y.Velky && x.NaTextProSoubor() == y.NaTextProSoubor() ? QString()
                                                                         : Popis(y) + QStringLiteral(" instead of ") + Popis(x);
        const long double a = x.NaRealne();
        const long double b = y.NaRealne();
        const long double velikost = std::max(std::fabs(a), std::fabs(b));
        // half a unit of the 15th digit, and the spacing of the reals where they get sparse
        const long double tolerance = 5.01e-15L * velikost + std::numeric_limits<long double>::denorm_min();
        if (std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) <= tolerance)
            return QString();
        return Realne(b) + QStringLiteral(" instead of ") + Realne(a);
    });
}

// A matrix read back from a text file written with exact fractions where decimals would lose: every exact
// value as it was, every other one as the decimal text keeps it.
inline QString RozdilTextovyPresny(const TVelorin& ulozena, const TVelorin& prectena)
{
    if (QString t = RozdilTextovy(ulozena, prectena); !t.isEmpty())
        return t;
    return RozdilBunek(ulozena, prectena, [](const TZlomek& x, const TZlomek& y) {
        if (x.Typ == TypZlomku::Realny || x.Velky)
            return QString();
        const TZlomek a = TZlomek::CreateCopy(x, true);  // reduced: one set of fields for one value
        return y.Typ != TypZlomku::Realny && !y.Velky && a.Cela == y.Cela && a.Citatel == y.Citatel
                       && a.Jmenovatel == y.Jmenovatel
                   ? QString()
                   : Popis(y) + QStringLiteral(" instead of ") + Popis(x);
    });
}

// Values so large that a product or a sum of them may leave the 80-bit range: the arithmetic errors are
// then legitimate.
inline bool Obrovska(const TVelorin& m)
{
    for (const auto& radek : m.Prvky)
        for (const TKomplexniZlomek& z : radek)
            for (const TZlomek* p : {&z.Re, &z.Im}) {
                const long double v = p->NaRealne();
                if (!std::isfinite(v) || std::fabs(v) > 1e2000L)
                    return true;
            }
    return false;
}

// Every value exact: no real fall-back, no forced value.
inline bool Presna(const TVelorin& m)
{
    for (const auto& radek : m.Prvky)
        for (const TKomplexniZlomek& z : radek)
            if (z.Re.Typ == TypZlomku::Realny || z.Im.Typ == TypZlomku::Realny)
                return false;
    return !m.Nepresna;
}

inline bool StejnaHodnota(TKomplexniZlomek a, TKomplexniZlomek b) { return a.Minus(b).JeNula(); }

// The leftmost n x n block of an exact matrix is the identity.
inline bool JednotkovyBlok(const TVelorin& m, int32_t n)
{
    if (m.PocetRadku != n || m.PocetSloupcu < n)
        return false;
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c)
            if (!StejnaHodnota(m.Prvky[size_t(r)][size_t(c)], TKomplexniZlomek::CreateInt(r == c)))
                return false;
    return true;
}

inline bool MaImaginarniCast(const TVelorin& m)
{
    for (const auto& radek : m.Prvky)
        for (const TKomplexniZlomek& z : radek)
            if (!z.Im.JeNula())
                return true;
    return false;
}

} // namespace soak
