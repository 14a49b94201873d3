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
#include <type_traits>

#include <QString>

#include "files/io/Kodovani.h"
#include "matrix/ZpBunky.h"
#include "matrix/uVelorin.h"
#include "numbers/VelkyZlomek.h"

namespace soak {

using velorin::TKomplexniZlomek;
using velorin::TVelorin;
using velorin::TZlomek;
namespace TypZlomku = velorin::TypZlomku;

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// The field of a matrix as its caption says it.
inline QString NazevPole(uint32_t p) { return p ? Q(velorin::NazevTelesa(p)) : QStringLiteral("ℚ(i)"); }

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

// Compares every cell of `a` with `b` through `porovnej(x, y)` (one part each; `porovnej(x, y, imaginarni)` is
// told which), which returns an empty text when they agree.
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
            QString t;
            if constexpr (std::is_invocable_v<F, const TZlomek&, const TZlomek&, bool>) {  // told which part
                t = porovnej(x.Re, y.Re, false);
                if (t.isEmpty())
                    t = porovnej(x.Im, y.Im, true);
            } else {
                t = porovnej(x.Re, y.Re);
                if (t.isEmpty())
                    t = porovnej(x.Im, y.Im);
            }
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

// What the binary reader makes of a stored fraction: a reduced one as it was stored, whatever the setting "Přesně
// bez omezení" says now (the file gives back the form it was given: an exact decimal past the limit, read with
// the setting off, stays in its fields); any other normalised by Create with reduction. Then the stored kind and
// value.
inline std::optional<TZlomek> PoCteni(const TZlomek& z)
{
    TZlomek r = z;
    r.Zkracovat = true;
    if (z.Velky || r.DodrzujeInvariant())  // a big value stored as its digits, read back reduced
        return r;
    try {
        r = TZlomek::Create(true, z.Cela, z.Citatel, z.Jmenovatel);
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
    if (prectena.Modul != ulozena.Modul)
        return QStringLiteral("read back over %1, saved over %2").arg(NazevPole(prectena.Modul), NazevPole(ulozena.Modul));
    return RozdilBunek(ulozena, prectena, [](const TZlomek& x, const TZlomek& y) {
        const std::optional<TZlomek> cekam = PoCteni(x);
        if (!cekam)
            return QStringLiteral("the saved fraction %1 cannot be read").arg(Popis(x));
        if (!y.Zkracovat)
            return QStringLiteral("a fraction read without reduction");
        return StejneZlomky(*cekam, y) ? QString() : Popis(y) + QStringLiteral(" instead of ") + Popis(*cekam);
    });
}

// Two parts that are not reals hold the same exact value, in whatever form.
inline bool StejnaPresna(const TZlomek& a, const TZlomek& b)
{
    velorin::vnitrni::TRacionalni p, q;
    velorin::vnitrni::NaZlomek(a, p.q);
    velorin::vnitrni::NaZlomek(b, q.q);
    return fmpq_equal(p.q, q.q) != 0;
}

// What the reader makes, with the setting "Přesně bez omezení" off, of the text a big value is written with
// (whole: a decimal of all its digits where it has one and is of the decimal kind, else a fraction or a whole
// number). Every number of the text goes into the 64-bit fields, or the text is refused; a decimal keeps its
// exact value there where they hold it (the limit aside) and becomes the real of all its digits otherwise; a
// fraction is exact of the text's kind, past the limit as it is read, except an imaginary part written after
// "-i": the negation of a fraction past the limit is a real (only a decimal keeps its kind through it).
struct TBezNastaveni {
    bool cte = false;     // the text reads
    bool presne = false;  // exact, in the fields; otherwise a real
    int32_t typ = TypZlomku::Realny;
};
inline TBezNastaveni VelkyBezNastaveni(const TZlomek& z, bool oddelitCelou, bool imaginarni = false)
{
    const std::string text = z.NaTextProSoubor();
    const fmpq* q = velorin::vnitrni::VelkaHodnota(z);
    velorin::vnitrni::TCele cela;
    fmpz_tdiv_q(cela.x, fmpq_numref(q), fmpq_denref(q));
    const bool celaVPoli = fmpz_fits_si(cela.x) != 0;
    const bool jmenovatelVPoli = fmpz_fits_si(fmpq_denref(q)) != 0;
    if (text.find('/') == std::string::npos) {  // a decimal, or a whole number past the fields
        const bool desetinny = text.find(',') != std::string::npos;
        return {desetinny && celaVPoli, jmenovatelVPoli, jmenovatelVPoli ? TypZlomku::Desetinny : TypZlomku::Realny};
    }
    // "cela+citatel/jmenovatel", or the improper "citatel/jmenovatel" with the whole part not apart
    const bool cte = jmenovatelVPoli && (oddelitCelou ? celaVPoli : fmpz_fits_si(fmpq_numref(q)) != 0);
    // the imaginary part's text: in brackets with its sign when it has a whole part and a fraction (and is not of
    // the decimal kind), otherwise after "-i" when negative
    const bool vZavorkach = z.Typ != TypZlomku::Desetinny && fmpz_cmpabs(fmpq_numref(q), fmpq_denref(q)) > 0;
    const bool zaNegaci = imaginarni && fmpz_sgn(fmpq_numref(q)) < 0 && !vZavorkach;
    return zaNegaci ? TBezNastaveni{cte, false, TypZlomku::Realny} : TBezNastaveni{cte, true, TypZlomku::ZTextu};
}

// Whether a text file of m, written with the whole parts apart or not, opens with the setting off.
inline bool CteSeBezNastaveni(const TVelorin& m, bool oddelitCelou)
{
    for (const auto& radek : m.Prvky)
        for (const TKomplexniZlomek& z : radek)
            for (const TZlomek* p : {&z.Re, &z.Im})
                if (p->Velky && !VelkyBezNastaveni(*p, oddelitCelou).cte)
                    return false;
    return true;
}

// A matrix read back from the text file: the same size and values within what a decimal text keeps. The
// text has 15 significant digits and the reader keeps every one of them.
inline QString RozdilTextovy(const TVelorin& ulozena, const TVelorin& prectena)
{
    // The text has a line a row and as many columns as its widest line: a matrix without rows leaves an empty
    // file, which reads as 0 x 0 whatever columns it had.
    if (ulozena.PocetRadku == 0)
        return prectena.PocetRadku == 0 && prectena.PocetSloupcu == 0
                   ? QString()
                   : QStringLiteral("size %1 x %2 for a matrix without rows").arg(prectena.PocetRadku).arg(prectena.PocetSloupcu);
    return RozdilBunek(ulozena, prectena, [](const TZlomek& x, const TZlomek& y, bool imaginarni) {
        // A value beyond the fields is written whole, and read whole with the setting on; with it off as the
        // fields take it (asked only of a file that opens).
        if (x.Velky && velorin::PresneBezOmezeni)
            return y.Velky && x.NaTextProSoubor() == y.NaTextProSoubor() ? QString()
                                                                         : Popis(y) + QStringLiteral(" instead of ") + Popis(x);
        if (x.Velky) {
            // how the whole part was written decides only whether it reads
            const TBezNastaveni b = VelkyBezNastaveni(x, true, imaginarni);
            const bool shoda = y.Typ == b.typ && !y.Velky
                               && (b.presne ? StejnaPresna(x, y)
                                            : std::fabs(y.Hodnota - x.Hodnota) <= std::fabs(x.Hodnota) * 0x1p-62L);
            return shoda ? QString() : Popis(y) + QStringLiteral(" instead of ") + Popis(x);
        }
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
        // The fraction is read as any typed one: past the limit (a decimal the fields kept exact with the setting
        // off) in its big form while the setting is on, in the fields otherwise.
        velorin::vnitrni::TRacionalni q;
        velorin::vnitrni::NaZlomek(x, q.q);
        const bool velky = velorin::PresneBezOmezeni && fmpz_cmp_si(fmpq_denref(q.q), velorin::MezZlomku) > 0;
        return y.Typ != TypZlomku::Realny && y.Velky == velky && StejnaPresna(x, y)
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


// Every cell of a Z_p matrix an element of the field: a whole number 0 ... p - 1, no imaginary part.
inline QString MimoPole(const TVelorin& m)
{
    if (m.Modul == 0)
        return {};
    for (int32_t r = 0; r < m.PocetRadku; ++r)
        for (int32_t c = 0; c < m.PocetSloupcu; ++c) {
            const TKomplexniZlomek& z = m.Prvky[size_t(r)][size_t(c)];
            if (!z.Im.JeNula() || z.Re.Citatel != 0 || z.Re.Velky || z.Re.Cela < 0 || uint64_t(z.Re.Cela) >= m.Modul)
                return QStringLiteral("cell (%1, %2) is %3, not an element of %4")
                    .arg(r)
                    .arg(c)
                    .arg(Q(z.NaText()), NazevPole(m.Modul));
        }
    return {};
}

} // namespace soak
