// The in-place row step gives bit for bit what the row helpers give (SectiRadky of VynasobRadek), also for a
// row plus a multiple of itself, the same error where they raise one, and leaves the row as it was then. The rows are mostly reals with zero
// imaginary parts of either sign, the cells the 80-bit loop takes, mixed with exact cells, infinities, NaN
// and values whose product overflows.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "identita/Vstupy.h"
#include "identita/Zaznam.h"
#include "matrix/NastaveniVypoctu.h"
#include "matrix/RadkovyKrok.h"

namespace velorin::identita {
namespace {

TZlomek NahodnaCast(Nahoda& n, bool imaginarni)
{
    if (imaginarni && !n.Mince(12)) {
        if (n.Mince(4))
            return TZlomek::CreateInt(true, 0);
        return TZlomek::CreateReal(n.Mince() ? 0.0L : -0.0L);
    }
    switch (n.Cislo(0, 7)) {
    case 0: return TZlomek::CreateReal(NekonecnyReal(n));
    case 1: return NahodnyZlomek(n, n.Mince() ? Druh::Zlomek : Druh::Cele);
    case 2: return TZlomek::CreateReal(n.Mince() ? 0.0L : -0.0L);
    case 3: return TZlomek::CreateReal(std::ldexp(static_cast<long double>(n.Znamenko(n.Cislo(1, 1000))), 16370));
    default: return TZlomek::CreateReal(NahodnyReal(n));
    }
}

TKomplexniZlomek NahodnaBunka(Nahoda& n)
{
    return TKomplexniZlomek::CreateParts(NahodnaCast(n, false), NahodnaCast(n, true));
}

// PrictiNasobekRadku against SectiRadky(cil, VynasobRadek(zdroj, f)): the same record, and where a step
// raises, the row unchanged. Returns whether the step succeeded.
bool JakoPomocneFunkce(const TRadekVelorin& cil, const TRadekVelorin& zdroj, const TKomplexniZlomek& f, bool sebe,
                       int pripad)
{
    Zaznam ocekavany, skutecny;
    ocekavany.Zkus("", [&] { ocekavany.Radek(SectiRadky(cil, VynasobRadek(zdroj, f))); });
    TRadekVelorin radek = cil;
    skutecny.Zkus("", [&] {
        PrictiNasobekRadku(radek, sebe ? radek : zdroj, f);
        skutecny.Radek(radek);
    });
    EXPECT_EQ(skutecny.text, ocekavany.text) << "case " << pripad;
    if (skutecny.text.find('!') == std::string::npos)
        return true;
    Zaznam puvodni, po;
    puvodni.Radek(cil);
    po.Radek(radek);
    EXPECT_EQ(po.text, puvodni.text) << "a failing step changed its row, case " << pripad;
    return false;
}

TEST(RowKernel, AddingAMultipleInPlaceIsTheRowHelpersBitForBit)
{
    int rychlych = 0;
    for (int pripad = 0; pripad < 4000; ++pripad) {
        Nahoda n(0x5eed0000u + static_cast<uint64_t>(pripad));
        const size_t delka = static_cast<size_t>(n.Cislo(0, 9));
        TRadekVelorin cil(delka), zdroj(delka);
        for (size_t j = 0; j < delka; ++j) {
            cil[j] = NahodnaBunka(n);
            zdroj[j] = NahodnaBunka(n);
        }
        const TKomplexniZlomek f = n.Mince(8) ? NahodnaBunka(n)
                                              : TKomplexniZlomek::CreateParts(NahodnaCast(n, false), NahodnaCast(n, true));
        if (n.Mince(50))
            zdroj.push_back(NahodnaBunka(n));  // rows of different lengths
        const bool sebe = n.Mince(10);         // a row plus a multiple of itself
        if (sebe)
            zdroj = cil;

        if (JakoPomocneFunkce(cil, zdroj, f, sebe, pripad))
            rychlych += f.Re.Typ == TypZlomku::Realny && f.Im.Typ == TypZlomku::Realny && f.Im.Hodnota == 0;
        if (HasFailure())
            return;
    }
    EXPECT_GT(rychlych, 1000);  // the 80-bit loop was exercised, not only the cell operations
}

// Cells of exact rows as an elimination leaves them: many exact zeros of every kind, with and without
// reduction, beside fractions, unreduced values and values at the limit (denominators over it too), and now
// and then a real.
TZlomek PresnaCast(Nahoda& n)
{
    const Druh druhy[] = {Druh::Nula, Druh::Nula, Druh::Cele, Druh::Zlomek, Druh::Nezkraceny, Druh::UMeze, Druh::Realny};
    return NahodnyZlomek(n, druhy[n.Cislo(0, 6)]);
}

TKomplexniZlomek PresnaBunka(Nahoda& n)
{
    if (n.Mince(3))
        return TKomplexniZlomek::CreateParts(NahodnyZlomek(n, Druh::Nula), NahodnyZlomek(n, Druh::Nula));
    return TKomplexniZlomek::CreateParts(PresnaCast(n), n.Mince(4) ? PresnaCast(n) : NahodnyZlomek(n, Druh::Nula));
}

TEST(RowKernel, ExactRowsWithZeroCellsAreTheRowHelpersBitForBit)
{
    const auto bunka = PresnaBunka;
    for (int pripad = 0; pripad < 3000; ++pripad) {
        Nahoda n(0xe8ac0000u + static_cast<uint64_t>(pripad));
        const size_t delka = static_cast<size_t>(n.Cislo(1, 8));
        TRadekVelorin cil(delka), zdroj(delka);
        for (size_t j = 0; j < delka; ++j) {
            cil[j] = bunka(n);
            zdroj[j] = bunka(n);
        }
        JakoPomocneFunkce(cil, zdroj, bunka(n), false, pripad);
        if (HasFailure())
            return;
    }
}

// A row divided in place by one cell, its reciprocal formed once where it can be, against each cell's
// Deleno by one copy of the divisor (which a division may reduce in place for the cells after it): the
// same record, the same error (a zero divisor), the row unchanged then.
TEST(RowKernel, DividingARowInPlaceIsEachCellsDivisionBitForBit)
{
    for (int pripad = 0; pripad < 3000; ++pripad) {
        Nahoda n(0xd1e10000u + static_cast<uint64_t>(pripad));
        TRadekVelorin puvodni(static_cast<size_t>(n.Cislo(1, 8)));
        for (TKomplexniZlomek& cell : puvodni)
            cell = PresnaBunka(n);
        const TKomplexniZlomek d = n.Mince(4) ? puvodni[static_cast<size_t>(n.Cislo(0, puvodni.size() - 1))] : PresnaBunka(n);
        Zaznam ocekavany, skutecny;
        ocekavany.Zkus("", [&] {
            TKomplexniZlomek delitel = d;
            TRadekVelorin podily;
            for (const TKomplexniZlomek& cell : puvodni) {
                TKomplexniZlomek bunka = cell;
                podily.push_back(bunka.Deleno(delitel));
            }
            ocekavany.Radek(podily);
        });
        TRadekVelorin radek = puvodni;
        skutecny.Zkus("", [&] {
            VydelRadekNaMiste(radek, d);
            skutecny.Radek(radek);
        });
        ASSERT_EQ(skutecny.text, ocekavany.text) << "case " << pripad;
        if (skutecny.text.find('!') != std::string::npos) {
            Zaznam pred, po;
            pred.Radek(puvodni);
            po.Radek(radek);
            ASSERT_EQ(po.text, pred.text) << "a failing division changed its row, case " << pripad;
        }
    }
}

// The cell steps of the row operations written out as the fraction operations in their stated order, the
// reference for the shortcuts the cells take.
TKomplexniZlomek KratPoKrocich(TKomplexniZlomek a, TKomplexniZlomek& b)
{
    TZlomek qs = a.Im.Krat(b.Im);
    TZlomek pr = a.Re.Krat(b.Re);
    TZlomek re = pr.Minus(qs);
    TZlomek qr = a.Im.Krat(b.Re);
    TZlomek ps = a.Re.Krat(b.Im);
    return TKomplexniZlomek::CreateParts(re, ps.Plus(qr));
}

TKomplexniZlomek PodilPoKrocich(TKomplexniZlomek a, TKomplexniZlomek& b, const TZlomek& prevracena)
{
    TZlomek qs = a.Im.Krat(b.Im);
    TZlomek pr = a.Re.Krat(b.Re);
    TZlomek re = pr.Plus(qs).Krat(TZlomek(prevracena));
    TZlomek ps = a.Re.Krat(b.Im);
    TZlomek qr = a.Im.Krat(b.Re);
    return TKomplexniZlomek::CreateParts(re, qr.Minus(ps).Krat(TZlomek(prevracena)));
}

// Exact parts of every kind with and without reduction, near the limit and near the 64-bit range, so
// that products and sums leave the fields; now and then a real.
TZlomek CastUMezi(Nahoda& n)
{
    const Druh druhy[] = {Druh::Nula, Druh::Cele, Druh::Zlomek, Druh::Zlomek, Druh::Nezkraceny, Druh::Desetinny,
                          Druh::UMeze, Druh::UMeze, Druh::Velky, Druh::Realny};
    return NahodnyZlomek(n, druhy[n.Cislo(0, 9)]);
}

TKomplexniZlomek BunkaUMezi(Nahoda& n)
{
    TZlomek im = n.Mince(10) ? CastUMezi(n) : TZlomek::CreateInt(!n.Mince(5), 0);
    if (im.Typ != TypZlomku::Realny && n.Mince(3))
        im.Typ = static_cast<int32_t>(n.Cislo(TypZlomku::Vypocteny, TypZlomku::Desetinny));
    return TKomplexniZlomek::CreateParts(CastUMezi(n), im);
}

// t + p·k, p·k, the reciprocal |k|^-2 and p / k (given that reciprocal) of such cells, against the fraction steps: the same
// record, or the same error.
TEST(RowKernel, ExactCellStepsAreTheFractionStepsBitForBit)
{
    for (int pripad = 0; pripad < 20000; ++pripad) {
        Nahoda n(0xb10c0000u + static_cast<uint64_t>(pripad));
        const TKomplexniZlomek t = BunkaUMezi(n), p = BunkaUMezi(n), k = BunkaUMezi(n);
        const auto porovnej = [&](const char* co, const std::function<TKomplexniZlomek()>& skutecne,
                                  const std::function<TKomplexniZlomek()>& kroky) {
            Zaznam ocekavany, skutecny;
            ocekavany.Zkus(co, [&] { ocekavany.Komplex(kroky()); });
            skutecny.Zkus(co, [&] { skutecny.Komplex(skutecne()); });
            EXPECT_EQ(skutecny.text, ocekavany.text) << "case " << pripad;
        };
        porovnej(
            "PlusSoucin", [&] { TKomplexniZlomek x = t, y = k; return x.PlusSoucin(p, y); },
            [&] {
                TKomplexniZlomek y = k;
                const TKomplexniZlomek s = KratPoKrocich(TKomplexniZlomek::CreateCopy(p), y);
                TZlomek re = s.Re, im = s.Im;
                TKomplexniZlomek x = t;
                return TKomplexniZlomek::CreateParts(x.Re.Plus(re), x.Im.Plus(im));
            });
        porovnej("Krat", [&] { TKomplexniZlomek x = p, y = k; return x.Krat(y); },
                 [&] { TKomplexniZlomek y = k; return KratPoKrocich(p, y); });
        TKomplexniZlomek delitel = k;
        TZlomek prevracena;
        if (TKomplexniZlomek::PevnaPrevracena(delitel, prevracena)) {
            porovnej(
                "PevnaPrevracena", [&] { return TKomplexniZlomek::CreateParts(prevracena, TZlomek()); },
                [&] {
                    TKomplexniZlomek y = k;
                    TZlomek ss = y.Im.Krat(y.Im), rr = y.Re.Krat(y.Re);
                    return TKomplexniZlomek::CreateParts(rr.Plus(ss).Prevracena(), TZlomek());
                });
            porovnej("Deleno", [&] { TKomplexniZlomek x = p, y = delitel; return x.Deleno(y, prevracena); },
                     [&] { TKomplexniZlomek y = delitel; return PodilPoKrocich(p, y, prevracena); });
        }
        if (HasFailure())
            return;
    }
}

// Values kept exact beyond the fields, written by their digits: the place a big value holds in the store and
// its generation depend on how many values were made before it; only the sign of its handle is the value's.
void ZapisCast(Zaznam& z, const TZlomek& c)
{
    TZlomek bezMista = c;
    bezMista.Cela = c.Velky ? 0 : c.Cela;
    if (c.Velky)
        bezMista.Citatel = c.Citatel < 0 ? -1 : 1;
    z.Zlomek(bezMista);
    if (c.Velky)
        z.text += '=' + c.NaText();
}

void ZapisRadek(Zaznam& z, const TRadekVelorin& r)
{
    for (const TKomplexniZlomek& k : r) {
        ZapisCast(z, k.Re);
        ZapisCast(z, k.Im);
    }
}

// A value beyond the fields (kept exact): a whole number or a fraction of up to 45 digits.
TZlomek VelkaCast(Nahoda& n)
{
    std::string t = n.Mince() ? "-" : "";
    t += std::to_string(n.Cislo(1, 999999999));
    for (int64_t i = n.Cislo(1, 4); i > 0; --i)
        t += std::to_string(n.Cislo(100000000, 999999999));
    if (n.Mince())
        t += '/' + std::to_string(n.Cislo(1, 99999)) + std::to_string(n.Cislo(100000000, 999999999));
    return TZlomek::CreateText(t, true);
}

TKomplexniZlomek BunkaSVelkymi(Nahoda& n)
{
    TZlomek re = n.Mince(3) ? CastUMezi(n) : VelkaCast(n);
    TZlomek im = n.Mince(8) ? (n.Mince() ? VelkaCast(n) : CastUMezi(n)) : TZlomek::CreateInt(!n.Mince(6), 0);
    for (TZlomek* c : {&re, &im})
        if (c->Typ != TypZlomku::Realny && n.Mince(3))
            c->Typ = static_cast<int32_t>(n.Cislo(TypZlomku::Vypocteny, TypZlomku::Desetinny));
    return TKomplexniZlomek::CreateParts(re, im);
}

// The same with big values among the parts: t + p·k against the fraction steps, and a whole row step
// against the row helpers, value for value with every field, kind and 80-bit value.
TEST(RowKernel, StepsWithBigValuesAreTheFractionStepsBitForBit)
{
    const TBehSNastavenim cisla(TNastaveniVypoctu{.PresneBezOmezeni = true});
    for (int pripad = 0; pripad < 4000 && !HasFailure(); ++pripad) {
        Nahoda n(0xb16c0000u + static_cast<uint64_t>(pripad));
        const TKomplexniZlomek t = BunkaSVelkymi(n), p = BunkaSVelkymi(n), k = BunkaSVelkymi(n);
        Zaznam ocekavany, skutecny;
        ocekavany.Zkus("", [&] {
            TKomplexniZlomek y = k;
            const TKomplexniZlomek s = KratPoKrocich(TKomplexniZlomek::CreateCopy(p), y);
            TZlomek re = s.Re, im = s.Im;
            TKomplexniZlomek x = t;
            ZapisCast(ocekavany, x.Re.Plus(re));
            ZapisCast(ocekavany, x.Im.Plus(im));
        });
        skutecny.Zkus("", [&] {
            TKomplexniZlomek x = t, y = k;
            const TKomplexniZlomek v = x.PlusSoucin(p, y);
            ZapisCast(skutecny, v.Re);
            ZapisCast(skutecny, v.Im);
        });
        EXPECT_EQ(skutecny.text, ocekavany.text) << "case " << pripad;

        TRadekVelorin cil(6), zdroj(6);
        for (size_t j = 0; j < cil.size(); ++j) {
            cil[j] = BunkaSVelkymi(n);
            zdroj[j] = BunkaSVelkymi(n);
        }
        Zaznam radekOcekavany, radekSkutecny;
        radekOcekavany.Zkus("", [&] { ZapisRadek(radekOcekavany, SectiRadky(cil, VynasobRadek(zdroj, k))); });
        radekSkutecny.Zkus("", [&] {
            TRadekVelorin radek = cil;
            PrictiNasobekRadku(radek, zdroj, k);
            ZapisRadek(radekSkutecny, radek);
        });
        EXPECT_EQ(radekSkutecny.text, radekOcekavany.text) << "row, case " << pripad;
    }
}

} // namespace
} // namespace velorin::identita
