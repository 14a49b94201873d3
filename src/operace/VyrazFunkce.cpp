/*
 * Resolves a function name from an expression to an operation record. FunkceVyrazu searches the
 * table first and then the local list that Vlastni holds, whose records run DeterminantNeboHodnost
 * and Charpoly. Both searches match through Nazyva, so a table operation hides a local one of the
 * same name. The answer is a pointer to the record, not a copy, and the parser keeps it in the
 * tree.
 */
#include "operace/VyrazFunkce.h"

#include <cctype>
#include <vector>

#include "algebra/Spektrum.h"

namespace velorin {

namespace {

// Only ASCII letters fold: "DET" equals "det", while bytes from 0x80 up, the parts of UTF-8
// letters, have to match exactly.
bool StejneBezVelikosti(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y && !(x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y)))
            return false;
    }
    return true;
}

bool Nazyva(const TOperace& o, std::string_view jmeno)
{
    if (StejneBezVelikosti(o.Id, jmeno))
        return true;
    for (const std::string_view n : o.Nazvy)
        if (StejneBezVelikosti(n, jmeno))
            return true;
    return false;
}

// The determinant or the rank as a value, from the one elimination that gives both.
template <bool determinant>
TVysledekOperace DeterminantNeboHodnost(const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace&,
                                        TPostup* postup, const TZruseni& z)
{
    // The elimination does not receive z, so cancellation is looked for only just before and just
    // after it.
    z.Kontroluj();
    TKomplexniZlomek d = TKomplexniZlomek::CreateInt(0);
    int32_t h = 0;
    DeterminantAHodnost(v.Matice[0], d, h, postup, n);
    z.Kontroluj();
    TVysledekOperace r;
    r.Hodnota = determinant ? d : TKomplexniZlomek::CreateInt(h);
    // The rank is marked inexact too when the determinant came out real, since one elimination
    // gives both.
    r.Nepresny = v.Matice[0].Nepresna || d.Re.Typ == TypZlomku::Realny || d.Im.Typ == TypZlomku::Realny;
    return r;
}

// The characteristic polynomial as the row of its coefficients from the highest power down, as it is read:
// λ³ − 6λ² + 11λ − 6 is (1, −6, 11, −6).
TVysledekOperace Charpoly(const TVstupyOperace& v, const TNastaveniVypoctu&, const TPrubehOperace& p, TPostup*,
                          const TZruseni& z)
{
    const std::vector<TKomplexniZlomek> c = CharakteristickyPolynom(v.Matice[0], SKontrolou(p, z));
    TVelorin R = TVelorin::Create(1, int32_t(c.size()), "");
    // c runs from the constant term up, so it is copied backwards: of four coefficients, cell 0
    // takes c[3] and cell 3 takes c[0].
    for (size_t i = 0; i < c.size(); ++i)
        R.Prvky[0][i] = c[c.size() - 1 - i];
    TVysledekOperace r;
    r.Matice.push_back(std::move(R));
    return r;
}

const std::vector<TOperace>& Vlastni()
{
    // Built on the first call and not changed after, so the addresses FunkceVyrazu hands out stay
    // valid.
    static const std::vector<TOperace> f = [] {
        std::vector<TOperace> f;
        f.push_back({.Id = "Determinant", .Titulek = "Determinant", .Pozadavky = kCtvercova,
                     .ZpravaPozadavku = "Determinant lze vypočítat jen pro čtvercovou velorin n x n",
                     .Vystup = TVystupOperace::Hodnota, .Proved = DeterminantNeboHodnost<true>, .Nazvy = {"det"}});
        f.push_back({.Id = "Hodnost", .Titulek = "Hodnost", .Vystup = TVystupOperace::Hodnota,
                     .Proved = DeterminantNeboHodnost<false>, .Nazvy = {"hod", "rank"}});
        f.push_back({.Id = "CharakteristickyPolynomVyrazu", .Titulek = "Charakteristický polynom",
                     .Pozadavky = kCtvercova, .ZpravaPozadavku = ZpravaSpektrumJenCtvercova,
                     .Proved = Charpoly, .Nazvy = {"charpoly"}});
        return f;
    }();
    return f;
}

} // namespace

const TOperace* FunkceVyrazu(std::string_view jmeno)
{
    for (const TOperace& o : TabulkaOperaci())
        if (Nazyva(o, jmeno))
            return &o;
    for (const TOperace& o : Vlastni())
        if (Nazyva(o, jmeno))
            return &o;
    return nullptr;
}

} // namespace velorin
