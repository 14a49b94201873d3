#include "matrix/OdhadVypoctu.h"

#include <algorithm>
#include <cmath>

#include "matrix/PresneFlint.h"
#include "matrix/Velikost.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {

namespace {

constexpr double kDlouho = 10;  // seconds

// Seconds per cell operation: 64-bit fields or reals; the complex real path is much slower.
constexpr double kPevna = 4e-9, kPevnaKomplexni = 1.1e-7;
// Big values: a fixed cost and one per 64-bit limb, and the bytes each operation leaves in the store.
constexpr double kVelkaOperace = 5.1e-6, kVelkaLimb = 1.0e-6;
constexpr double kVelkaBajty = 235, kVelkaBajtyNaBajt = 2.7;
constexpr double kKomplexniCas = 4.3, kKomplexniPamet = 3.3;
// FLINT's fraction-free routines: per (row x row x column) and limb.
constexpr double kFlint = 2e-9;
constexpr double kBunka = sizeof(TKomplexniZlomek);

// Bits of the numerator and of the denominator of an exact part.
struct TBity {
    double citatel = 0;
    double jmenovatel = 0;
};

TBity Bitu(const TZlomek& z)
{
    if (z.Velky) {
        const fmpq* q = vnitrni::VelkaHodnota(z);
        return {static_cast<double>(fmpz_bits(fmpq_numref(q))), static_cast<double>(fmpz_bits(fmpq_denref(q)))};
    }
    if (z.Typ == TypZlomku::Realny)
        return {};
    const long double citatel = std::fabs(static_cast<long double>(z.Cela)) * static_cast<long double>(z.Jmenovatel)
                                + std::fabs(static_cast<long double>(z.Citatel));
    return {static_cast<double>(std::log2(citatel + 1)), static_cast<double>(std::log2(static_cast<long double>(z.Jmenovatel)))};
}

struct TBunky {
    TBity bitu;               // the largest of any exact part
    bool presne = false;      // some part is exact (and so grows with the setting on)
    bool komplexni = false;   // some imaginary part is not zero
};

TBunky Bunky(const TVelorin& A)
{
    TBunky b;
    for (const TRadekVelorin& radek : A.Prvky)
        for (const TKomplexniZlomek& c : radek) {
            for (const TZlomek* z : {&c.Re, &c.Im}) {
                const TBity x = Bitu(*z);
                b.bitu.citatel = std::max(b.bitu.citatel, x.citatel);
                b.bitu.jmenovatel = std::max(b.bitu.jmenovatel, x.jmenovatel);
                b.presne = b.presne || z->Typ != TypZlomku::Realny;
            }
            b.komplexni = b.komplexni || !c.Im.JeNula();
        }
    return b;
}

// The cell operations of the passes, and the same weighted by the bits of the values they meet, when each
// pivot adds `rust` bits to the values below it.
struct TPrace {
    double operaci = 0;
    double operaciKratBitu = 0;
};

// The upper form (or the lower form of a matrix not yet triangular): the rows past each pivot.
void Horni(TPrace& p, double m, double c, double rust)
{
    for (double k = 0; k < std::min(m, c); ++k) {
        const double o = (m - 1 - k) * (c - k);
        p.operaci += o;
        p.operaciKratBitu += o * (k + 1) * rust;
    }
}

// The lower form after the upper one: the rows above each pivot, with values of their final size.
void DolniPoHorni(TPrace& p, double m, double c, double rust)
{
    for (double r = 0; r < m; ++r) {
        const double o = r * (c - r);
        p.operaci += o;
        p.operaciKratBitu += o * std::min(m, c) * rust;
    }
}

bool Flint(TDruhVypoctu druh, bool sPostupem, const TNastaveniVypoctu& n, TPresnaCesta cesta)
{
    // As the exact routines take them: cells they take, no log; the solution set only of rationals.
    if (!n.PresneBezOmezeni || sPostupem || cesta == TPresnaCesta::Zadna)
        return false;
    switch (druh) {
    case TDruhVypoctu::Inverzni:
        return true;
    case TDruhVypoctu::Reseni:
        return cesta == TPresnaCesta::Racionalni;
    case TDruhVypoctu::Jednotkova:
        return !n.GaussCela;
    case TDruhVypoctu::Horni:
        return n.GaussJednicky && !n.GaussCela;
    default:
        return false;
    }
}

} // namespace

TOdhadVypoctu OdhadVypoctu(const TVelorin& A, TDruhVypoctu druh, bool sPostupem, const TNastaveniVypoctu& nastaveni)
{
    const double m = A.PocetRadku;
    const double c = druh == TDruhVypoctu::Inverzni ? 2.0 * A.PocetSloupcu : A.PocetSloupcu;
    if (m == 0 || c == 0)
        return {};
    const TBunky b = Bunky(A);
    // Bits a pivot adds to the values it clears: a cell's numerator, half a bit per doubling of the rows
    // (Hadamard), and denominators that multiply as rows combine (measured: about four times a cell's for
    // random fractions).
    const double rust = b.bitu.citatel + 4 * b.bitu.jmenovatel + 0.5 * std::log2(m + 1);

    TPrace p;
    Horni(p, m, c, rust);
    if (druh != TDruhVypoctu::Horni && druh != TDruhVypoctu::Dolni)
        DolniPoHorni(p, m, c, rust);

    TOdhadVypoctu o;
    const double matice = m * c * kBunka;
    if (const TPresnaCesta cesta = PresnaCesta(A); Flint(druh, sPostupem, nastaveni, cesta)) {
        // Gaussian rationals go through the real form of twice the rows and columns.
        const double k = cesta == TPresnaCesta::Komplexni ? 2 : 1;
        const double limbu = k * m * rust / 64 + 1;
        o.Sekund = kFlint * k * m * k * m * k * c * limbu;
        o.Bajtu = 4 * matice + 4 * k * m * k * c * limbu * 8;
    } else if (nastaveni.PresneBezOmezeni && b.presne) {
        const double cas = b.komplexni ? kKomplexniCas : 1, pamet = b.komplexni ? kKomplexniPamet : 1;
        o.Sekund = cas * (kVelkaOperace * p.operaci + kVelkaLimb * p.operaciKratBitu / 64);
        o.Bajtu = 3 * matice + pamet * (kVelkaBajty * p.operaci + kVelkaBajtyNaBajt * p.operaciKratBitu / 8);
    } else {
        o.Sekund = (b.komplexni ? kPevnaKomplexni : kPevna) * p.operaci;
        // The working copies, and a log of 24 bytes a row operation.
        o.Bajtu = 3 * matice + (sPostupem ? 24 * p.operaci / std::max(1.0, c / 2) : 0);
    }
    return o;
}

bool StojiZaOtazku(const TOdhadVypoctu& odhad)
{
    return odhad.Sekund >= kDlouho || odhad.Bajtu >= PametPocitace() / 4;
}

} // namespace velorin
