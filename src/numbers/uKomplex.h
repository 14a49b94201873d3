#pragma once
// The value of one matrix cell: a complex number of two exact fractions.
#include <cassert>
#include <cstdint>
#include <string>

#include "numbers/uZlomky.h"

namespace velorin {

// The imaginary-unit symbol used by every complex text, read and written ('i' at start).
extern char ImaginarniZnak;

class TKomplexniZlomek {
public:
    TZlomek Re;
    TZlomek Im;

    static TKomplexniZlomek Create();
    static TKomplexniZlomek CreateInt(int32_t a);
    static TKomplexniZlomek CreateInts(int64_t re, int64_t im);
    static TKomplexniZlomek CreateParts(TZlomek re, TZlomek im);
    static TKomplexniZlomek CreateCopy(const TKomplexniZlomek& s)
    {
        // Parts that are reduced already come out of the copy as they are.
        if (!s.Re.Zkracovat || !s.Im.Zkracovat)
            return CreateCopyNormalizovana(s);
        assert(s.Re.DodrzujeInvariant() && s.Im.DodrzujeInvariant());
        return s;
    }
    static TKomplexniZlomek CreateText(const std::string& text);

    void Prevezmi(const TKomplexniZlomek& s);

    // As with fractions, the operations may reduce the parts of self and of the operand in place.
    TKomplexniZlomek Plus(TKomplexniZlomek& b);
    TKomplexniZlomek Plus(TKomplexniZlomek&& b) { return Plus(b); }
    TKomplexniZlomek Minus(TKomplexniZlomek& b);
    TKomplexniZlomek Minus(TKomplexniZlomek&& b) { return Minus(b); }
    TKomplexniZlomek Krat(TKomplexniZlomek& b);
    TKomplexniZlomek Krat(TKomplexniZlomek&& b) { return Krat(b); }
    TKomplexniZlomek Deleno(TKomplexniZlomek& b);
    TKomplexniZlomek Deleno(TKomplexniZlomek&& b) { return Deleno(b); }
    // The reciprocal of r² + s² that every division by b = r + si forms, when no division can change b's
    // parts and forming it raises nothing (false otherwise). Deleno(b, p) is then Deleno(b) without
    // forming it again: a whole row divided by one cell forms it once.
    static bool PevnaPrevracena(TKomplexniZlomek& b, TZlomek& p);
    TKomplexniZlomek Deleno(TKomplexniZlomek& b, const TZlomek& pevnaPrevracena);
    // Deleno(b, p) into v (not self) for exact cells with zero imaginary parts, straight from
    // the fields, changing no operand; false (v unspecified) where Deleno itself must run.
    bool PresnyPodil(const TKomplexniZlomek& b, const TZlomek& p, TKomplexniZlomek& v) const;
    TKomplexniZlomek Opacny() const;
    void KratSe(TKomplexniZlomek& b);
    void KratSe(TKomplexniZlomek&& b) { KratSe(b); }
    void PlusSe(TKomplexniZlomek& b);
    void PlusSe(TKomplexniZlomek&& b) { PlusSe(b); }
    // Plus(CreateCopy(p).Krat(k)), the step of a row operation (k may be reduced in place).
    TKomplexniZlomek PlusSoucin(const TKomplexniZlomek& p, TKomplexniZlomek& k);
    // PlusSoucin into v (not self) for exact cells with zero imaginary parts, straight from the fields,
    // changing no operand; false (v unspecified) where PlusSoucin itself must run.
    bool PresnyPlusSoucin(const TKomplexniZlomek& p, const TKomplexniZlomek& k, TKomplexniZlomek& v) const;
    // What PresnyPlusSoucin can take of a multiplier, worked out once for a whole row of steps (no step changes
    // it: the parts it takes are reduced or real).
    struct TPresnyNasobek {
        enum Druh : uint8_t { Zadny, Presny, Realny } druh = Zadny;
        int64_t citatel = 0;  // of an exact real part, as one fraction
    };
    static TPresnyNasobek PresnyNasobek(const TKomplexniZlomek& k);
    bool PresnyPlusSoucin(const TKomplexniZlomek& p, const TKomplexniZlomek& k, const TPresnyNasobek& kn,
                          TKomplexniZlomek& v) const;

    bool JeNula() const { return Re.JeNula() && Im.JeNula(); }
    bool JeJedna() const { return Re.JeJedna() && Im.JeNula(); }
    // Retypes both parts; a real part (TypZlomku::Realny) stays real, its fraction fields do not hold its value.
    void NastavTyp(int32_t t);
    int32_t DejTyp() const { return Re.Typ; }

    std::string NaText() const;
    std::string NaTextProSoubor() const;

private:
    static TKomplexniZlomek CreateCopyNormalizovana(const TKomplexniZlomek& s);
    // The real part of PresnyPodil in one step, where that is provably the same; false otherwise.
    bool PodilPrimo(int64_t np, const TZlomek& r, int64_t nr, const TZlomek& P, int64_t nP, TZlomek& v) const;
    // Krat into v for exact cells with zero imaginary parts, straight from the fields; false where Krat itself
    // must run.
    bool PresnySoucinBunek(const TKomplexniZlomek& b, TKomplexniZlomek& v) const;
    TKomplexniZlomek Podil(TKomplexniZlomek& b, const TZlomek* pevnaPrevracena);
    // An exact zero divided by b given p: whether every step takes the zero short path, and its result.
    bool NulovyPodil(const TKomplexniZlomek& b, const TZlomek& p) const;
    TKomplexniZlomek NulaDelena(const TKomplexniZlomek& b, const TZlomek& p) const;
};

} // namespace velorin
