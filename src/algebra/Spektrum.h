#pragma once
// The spectrum of a square exact matrix: its characteristic and minimal polynomials, its eigenvalues with
// their multiplicities and eigenspaces, its Jordan form and its powers. Rational and Gaussian-rational values
// are exact throughout; a quadratic irrational eigenvalue of a rational matrix is exact in ℚ(√d) with its
// eigenvectors; any other is a certified approximation, its eigenvectors approximate (marked Nepresna).
// Every function refuses a matrix that is not square (ESpatneRozmery) and a real cell (ENelze, naming it),
// and keeps values exact beyond the 64-bit fields whatever the settings say.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "algebra/AlgebraickeCislo.h"
#include "algebra/Polynom.h"
#include "algebra/PresneVstupy.h"
#include "matrix/Postup.h"
#include "matrix/uVelorin.h"

namespace velorin {

inline constexpr const char* ZpravaSpektrumJenCtvercova = "Spektrum lze počítat jen pro čtvercovou velorin n x n";

// The refusals every function here makes first.
void OverSpektrum(const TVelorin& A);

// det(λ·I − A) of a square A, monic: c[0] + c[1]·λ + … + c[n]·λⁿ, c[n] = 1, exact.
std::vector<TKomplexniZlomek> CharakteristickyPolynom(const TVelorin& A);
// The monic polynomial of least degree with m(A) = 0, exact.
std::vector<TKomplexniZlomek> MinimalniPolynom(const TVelorin& A);
// The same two with progress, the cancellation checked between the steps over ℚ(i) (FLINT's rational routines
// run in one step).
std::vector<TKomplexniZlomek> CharakteristickyPolynom(const TVelorin& A, const Prubeh& prubeh);
std::vector<TKomplexniZlomek> MinimalniPolynom(const TVelorin& A, const Prubeh& prubeh);
// Berkowitz's division-free recurrence: the characteristic polynomials of the leading k × k submatrices,
// k = 0 … n (the last is CharakteristickyPolynom's); checked for cancellation before every k.
std::vector<TPolynom> BerkowitzovyPolynomy(const TVelorin& A, const Prubeh& prubeh = {});

struct TVlastniCislo {
    bool Presne;                           // an exact rational or Gaussian-rational value
    TKomplexniZlomek Hodnota;              // exact when Presne, else its 80-bit approximation
    std::string Text;                      // as shown: "3", "1-i2", "1/2+1/2·√5", "≈ 1,32471795724475"
    std::vector<TKomplexniZlomek> Faktor;  // monic irreducible factor of the polynomial whose root it is
    int32_t Algebraicka = 0, Geometricka = 0;
    TVelorin Vektory;                      // n × Geometricka basis of its eigenspace, exact when Presne
    std::string Latex;                     // Text in LaTeX: "\frac{1}{2}+\frac{1}{2}\sqrt{5}", "\approx 1,32…"
    // A quadratic irrational: the root in ℚ(√d), and the same basis exactly, column by column.
    std::optional<TAlgebraickeCislo> Algebraicke;
    std::vector<std::vector<TAlgebraickeCislo>> PresneVektory;
};

std::vector<TVlastniCislo> VlastniCisla(const TVelorin& A);  // each distinct eigenvalue once
// The same with progress (its cancellation checked between the eigenvalues and in each elimination) and,
// given `postupy`, one log per eigenvalue: the elimination of A − λI that gave its basis (null for an
// eigenvalue whose basis no elimination of the cells gave).
std::vector<TVlastniCislo> VlastniCisla(const TVelorin& A, const Prubeh& prubeh,
                                        std::vector<std::shared_ptr<const TPostup>>* postupy);
// A − λ·I.
TVelorin PosunutaVelorin(const TVelorin& A, const TKomplexniZlomek& lambda);

enum class TTeleso { Q, Qi, C };
// Whether a matrix with these eigenvalues is diagonalisable over the field; when not, `duvod` says why
// ("vlastní číslo 2 má geometrickou násobnost 1 menší než algebraickou 2", "vlastní číslo i neleží v ℚ"), and
// `duvodLatex` the same in LaTeX.
bool JeDiagonalizovatelna(const std::vector<TVlastniCislo>& v, TTeleso teleso, std::string* duvod = nullptr,
                          std::string* duvodLatex = nullptr);
// "ℚ", "ℚ(i)", "ℂ"; in LaTeX "\mathbb{Q}", …
std::string JmenoTelesa(TTeleso t, bool latex);

struct TJordan { bool Existuje = false; TVelorin J, P; };   // A = P·J·P⁻¹ exactly when Existuje
TJordan JordanuvTvar(const TVelorin& A);
// The same from A's eigenvalues (VlastniCisla), with progress. Exists when every eigenvalue is exact; its
// A·P = P·J and the regularity of P are checked before it is returned (a failure is the program's own).
TJordan JordanuvTvar(const TVelorin& A, const std::vector<TVlastniCislo>& v, const Prubeh& prubeh = {});

TVelorin Mocnina(const TVelorin& A, int64_t k);  // exact, by squaring; k < 0 through the inverse
TVelorin Mocnina(const TVelorin& A, int64_t k, const Prubeh& prubeh);

} // namespace velorin
