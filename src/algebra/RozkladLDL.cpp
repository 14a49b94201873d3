/*
 * Factors a Hermitian matrix by clearing one column at a time in a working copy W, whose
 * successive pivots become D and whose multipliers become L. The pivots then drive all that
 * follows: their running products are the leading minors, the signs of both settle the
 * definiteness, and their square roots scale L into the Cholesky factor. Each stage also writes
 * its part of the report, so the order of the stages is the order the reader sees.
 */
#include "algebra/RozkladLDL.h"

#include <string>
#include <utility>

#include "algebra/Odmocniny.h"
#include "algebra/PresneCislo.h"
#include "matrix/PopisReseni.h"

namespace velorin {

namespace {

// Walks the upper triangle and the diagonal only, since each pair needs one comparison. At r = s
// the test demands that a cell equal its own conjugate, so the diagonal must be real. It reads
// A(s, r) and therefore needs a square matrix, which the caller checks first.
bool JeHermitovska(const TPresnaMatice& A)
{
    for (int32_t r = 0; r < A.Radku; ++r)
        for (int32_t s = r; s < A.Sloupcu; ++s)
            if (!(A(r, s) == A(s, r).Sdruzene()))
                return false;
    return true;
}

// Looks at the real part alone. That is enough for the pivots and minors, because the elimination
// keeps the remaining block Hermitian and its diagonal real.
int Znamenko(const TPresneCislo& x) { return fmpq_sgn(x.Re); }

const char* NazevDefinitnosti(TDefinitnost d)
{
    switch (d) {
    case TDefinitnost::PozitivneDefinitni: return "pozitivně definitní";
    case TDefinitnost::NegativneDefinitni: return "negativně definitní";
    case TDefinitnost::PozitivneSemidefinitni: return "pozitivně semidefinitní";
    case TDefinitnost::NegativneSemidefinitni: return "negativně semidefinitní";
    case TDefinitnost::Indefinitni: break;
    }
    return "indefinitní";
}

std::string Delta(int32_t k) { return "Δ" + DolniIndex(k + 1); }

} // namespace

TRozkladLDL RozkladLDL(const TVelorin& A, const Prubeh& prubeh)
{
    if (A.PocetRadku != A.PocetSloupcu)
        throw ENelze("Rozklad L·D·Lᴴ lze spočítat jen pro čtvercovou velorin n x n");
    TPresnaMatice W = TPresnaMatice::ZVelorin(A);
    if (!JeHermitovska(W))
        throw ENelze("Rozklad L·D·Lᴴ lze spočítat jen pro symetrickou nebo hermitovskou velorin");
    const int32_t n = W.Radku;
    TPresnaMatice L = TPresnaMatice::Jednotkova(n), D(n, n);
    TRozkladLDL v;
    v.Zprava.Titulek = "Rozklad L·D·Lᴴ";
    v.Zprava.PridejNadpis("Symetrická eliminace");
    for (int32_t k = 0; k < n; ++k) {
        if (prubeh)
            prubeh(k);
        const TPresneCislo d = W(k, k);
        D(k, k) = d;
        v.Zprava.PridejOdstavec("d" + DolniIndex(k + 1) + " = " + d.Text(),
                                "$d_{" + std::to_string(k + 1) + "} = " + d.Latex() + "$");
        // Only the block past row and column k changes, so row k still holds its undivided values
        // when the block is updated, and L(r, k)·W(k, s) equals d·l·lᴴ. For rows (4, 2) and (2,
        // 3): d₁ = 4, l = 1/2 and d₂ = 3 − 1/2·2 = 2.
        for (int32_t r = k + 1; r < n; ++r) {
            if (W(r, k).JeNula())
                continue;
            // Tested only once a non-zero entry is found below the pivot. A zero pivot over an
            // empty column is allowed: diag(0, 1) goes through, while rows (0, 1) and (1, 0) are
            // refused here.
            if (d.JeNula())
                throw ENelze("Rozklad L·D·Lᴴ bez výměn řádků neexistuje: " + Delta(k) + " = 0 a pod ním ve sloupci "
                             + std::to_string(k + 1) + " je nenulový prvek.");
            L(r, k) = W(r, k) / d;
            v.Zprava.PridejOdstavec("l" + DolniIndex(r + 1) + "," + DolniIndex(k + 1) + " = " + L(r, k).Text());
        }
        // The rest of the matrix less d·l·lᴴ of this column.
        for (int32_t r = k + 1; r < n; ++r)
            for (int32_t s = k + 1; s < n; ++s)
                if (!L(r, k).JeNula() && !W(k, s).JeNula())
                    W(r, s).OdectiSoucin(L(r, k), W(k, s));
    }

    // The leading minors: A's leading block is L's times D's times its conjugate transpose.
    TPresneCislo minor(1);
    bool kladne = true, stridave = true;
    std::string minory;
    for (int32_t k = 0; k < n; ++k) {
        // Running product d₁·…·dₖ; after a zero pivot every later minor is 0 as well.
        minor = minor * D(k, k);
        v.HlavniMinory.push_back(minor.NaBunku());
        kladne = kladne && Znamenko(minor) > 0;
        // With k from 0 the first minor must be negative, the second positive, and so on: diag(−1,
        // −2) has the minors −1 and 2.
        stridave = stridave && Znamenko(minor) == (k % 2 ? 1 : -1);
        minory += (k ? ", " : "") + Delta(k) + " = " + minor.Text();
    }
    // The minors can't tell semidefinite from indefinite once one is 0: diag(0, −1) and diag(0, 1)
    // both give 0, 0. The signs on D's diagonal still separate them.
    bool nezaporne = true, nekladne = true;
    for (int32_t k = 0; k < n; ++k) {
        nezaporne = nezaporne && Znamenko(D(k, k)) >= 0;
        nekladne = nekladne && Znamenko(D(k, k)) <= 0;
    }
    // The order of the tests matters. A positive definite matrix also has no negative pivot, so
    // the strict cases come first; a zero matrix meets both semidefinite conditions and is
    // reported as positive semidefinite.
    v.Definitnost = kladne    ? TDefinitnost::PozitivneDefinitni
                    : stridave ? TDefinitnost::NegativneDefinitni
                    : nezaporne ? TDefinitnost::PozitivneSemidefinitni
                    : nekladne  ? TDefinitnost::NegativneSemidefinitni
                                : TDefinitnost::Indefinitni;
    v.Zprava.PridejNadpis("Definitnost");
    v.Zprava.PridejOdstavec("Hlavní minory: " + minory);
    if (kladne || stridave)
        v.Zprava.PridejOdstavec(std::string("Podle Sylvestrova kritéria (") + (kladne ? "všechny Δₖ > 0" : "(−1)ᵏ·Δₖ > 0")
                                + ") je velorin " + NazevDefinitnosti(v.Definitnost) + ".");
    else
        v.Zprava.PridejOdstavec(std::string("Sylvestrovo kritérium definitnost nepotvrdilo; podle znamének na "
                                            "diagonále D (zákon setrvačnosti) je velorin ")
                                + NazevDefinitnosti(v.Definitnost) + ".");

    v.L = L.NaVelorin("L");
    v.D = D.NaVelorin("D");
    v.Zprava.PridejNadpis("Výsledek: A = L·D·Lᴴ");
    v.Zprava.PridejVelorin("L (dolní trojúhelníková s jedničkami na diagonále)", v.L);
    v.Zprava.PridejVelorin("D (diagonální)", v.D);

    v.Zprava.PridejNadpis("Choleského rozklad");
    // Also false for a negative definite matrix; Cholesky then stays empty while L, D and the
    // definiteness are already filled in.
    if (!nezaporne) {
        v.Zprava.PridejOdstavec("Neexistuje: D má zápornou položku, velorin není pozitivně semidefinitní.");
        return v;
    }
    std::string odmocniny, odmocninyLatex;
    bool presne = true;
    // Scaling column k of L by √dₖ gives C. With D = diag(4, 9) and l = 1/2 the rows of C are (2,
    // 0) and (1, 3).
    TPresnaMatice C = L;
    for (int32_t k = 0; k < n; ++k) {
        const TZapisOdmocniny z = Odmocnina(D(k, k).Re);
        odmocniny += (k ? ", " : "") + z.Text;
        odmocninyLatex += (k ? ", " : "") + z.Latex;
        TPresneCislo koren;
        // After the first entry that is no rational square, presne stays false and the partly
        // scaled C is never used. The loop still runs to the end, because the report needs the
        // root of each entry.
        if (presne && JeCtverec(D(k, k).Re, koren.Re))
            for (int32_t r = 0; r < n; ++r)
                C(r, k) = C(r, k) * koren;
        else
            presne = false;
    }
    if (presne) {
        v.Cholesky = C.NaVelorin("C");
        v.Zprava.PridejOdstavec("Položky D jsou čtverce racionálních čísel: A = C·Cᴴ, C = L·√D.");
        v.Zprava.PridejVelorin("C (Choleského faktor)", *v.Cholesky);
    } else {
        v.Zprava.PridejOdstavec("A = (L·√D)·(L·√D)ᴴ, √D = diag(" + odmocniny + ")",
                                "$A = (L\\sqrt{D})(L\\sqrt{D})^{H},\\quad \\sqrt{D} = \\operatorname{diag}("
                                    + odmocninyLatex + ")$");
    }
    return v;
}

} // namespace velorin
