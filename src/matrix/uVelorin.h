#pragma once
// The matrix: rows of exact complex cells, with a name, the system flag and the marks the elimination
// leaves behind; every engine operation on whole matrices.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "matrix/NastaveniVypoctu.h"
#include "matrix/PametRadku.h"
#include "numbers/uKomplex.h"

namespace velorin {

class ERuzneRozmery : public Exception { public: using Exception::Exception; };
class ESpatneRozmery : public Exception { public: using Exception::Exception; };
class EMimoRozsah : public Exception { public: using Exception::Exception; };
class ERadkyVelikost : public Exception { public: using Exception::Exception; };
class EGaussNelze : public Exception { public: using Exception::Exception; };
class ENelze : public Exception { public: using Exception::Exception; };
class ENeniSoustava : public Exception { public: using Exception::Exception; };

// Raised (as ENelze) by the inverse of a matrix that is not square; the operation dialog checks the shape
// first and raises it itself.
inline constexpr const char* ZpravaJenCtvercova = "Inverzní velorin lze vypočítat jen pro čtvercovou velorin n x n";

class TPostup;

using TRadekVelorin = std::vector<TKomplexniZlomek, TAlokatorRadku<TKomplexniZlomek>>;
// Progress of an elimination, called with the step's value before every step; with -1 while a step of
// unknown length runs (the exact routines for big values).
using Prubeh = std::function<void(int)>;
// A run made of passes on the cells (the inverse: the upper form of A joined with the identity, then the
// lower form) says before each which one begins, from 1 of `casti`; its steps then go to Prubeh from 0.
using PrubehCasti = std::function<void(int cast, int casti)>;

class TVelorin {
public:
    int32_t PocetRadku = 0;
    int32_t PocetSloupcu = 0;
    bool JeSoustava = false;
    std::vector<TRadekVelorin> Prvky;
    bool ZmenaZnamenka = false;
    std::string Nazev;  // UTF-8
    bool Nepresna = false;
    // The field of the cells: 0 for the Gaussian rationals, a prime p for Z_p, whose cells are whole
    // numbers 0 ... p - 1. Copies keep it.
    uint32_t Modul = 0;

    static TVelorin Create(int32_t rows, int32_t cols, std::string name);
    static TVelorin CreateCopy(const TVelorin& source, std::string name);
    // The same copy made in the source's own memory, for a source no longer needed.
    static TVelorin CreateCopy(TVelorin&& source, std::string name);

    void NastavSoustavu(bool value);
    TVelorin& NastavNazev(std::string name);
    TVelorin Vyrizni(int32_t c0, int32_t r0, int32_t nc, int32_t nr) const;

    void ProhodRadky(int32_t a, int32_t b);
    void OdeberRadek(int32_t i);
    void OdeberRadky(int32_t a, int32_t b);
    void OdeberSloupec(int32_t i);
    void OdeberSloupce(int32_t a, int32_t b);
    void PridejSloupce(int32_t n);
    void VlozRadky(int32_t n, int32_t pos);
    void PridejRadky(int32_t n);
    void VlozSloupce(int32_t n, int32_t pos);
};

// Row helpers.
TRadekVelorin KopirujRadek(const TRadekVelorin& row);
TRadekVelorin VynasobRadek(const TRadekVelorin& row, const TKomplexniZlomek& k);
TRadekVelorin VydelRadek(const TRadekVelorin& row, const TKomplexniZlomek& d);
TRadekVelorin SectiRadky(const TRadekVelorin& a, const TRadekVelorin& b);
bool JeNulovyRadek(const TRadekVelorin& row);
TRadekVelorin RadekNaCela(const TRadekVelorin& row);

// Some cell holds a value beyond the 64-bit fields (a big value: one kept exact past them).
bool MaVelkeHodnoty(const TVelorin& M);

// Arithmetic on whole matrices.
TVelorin Secti(const TVelorin& A, const TVelorin& B);
TVelorin Odecti(const TVelorin& A, const TVelorin& B);
// `prubeh` is called before every row of the product with the row (0-based).
TVelorin Vynasob(const TVelorin& A, const TVelorin& B, const Prubeh& prubeh = {});
TVelorin VynasobK(const TVelorin& A, const TKomplexniZlomek& k);
TVelorin Opacna(const TVelorin& A);
TVelorin Transponovana(const TVelorin& A);
// A^H: the transpose with the imaginary part of every cell negated.
TVelorin KonjugovanaTransponovana(const TVelorin& A);
// The sum of the diagonal of a square matrix (0 for 0 x 0); ENelze with this message for another shape.
inline constexpr const char* ZpravaStopaJenCtvercova = "Stopu lze vypočítat jen pro čtvercovou velorin n x n";
TKomplexniZlomek Stopa(const TVelorin& A);

// Gaussian elimination. Given a log (Postup.h), each appends every row operation it does to it. Each decides
// from `nastaveni` (by default every option off) and runs with the number unit's switch of it from its first
// step to its last.
TVelorin HorniTrojuhelnikova(const TVelorin& A, bool Jednicky, bool CelaCisla, bool Castecne,
                             const Prubeh& prubeh = {}, TPostup* postup = nullptr,
                             const TNastaveniVypoctu& nastaveni = {});
TVelorin DolniTrojuhelnikova(const TVelorin& A, bool Jednicky, bool CelaCisla, bool Castecne,
                             const Prubeh& prubeh = {}, TPostup* postup = nullptr,
                             const TNastaveniVypoctu& nastaveni = {});
// The same, eliminating in A's own memory (A is left empty).
TVelorin DolniTrojuhelnikova(TVelorin&& A, bool Jednicky, bool CelaCisla, bool Castecne,
                             const Prubeh& prubeh = {}, TPostup* postup = nullptr,
                             const TNastaveniVypoctu& nastaveni = {});
// The identity form: the upper form with ones (whole-number scaling as `nastaveni` says), then the lower form
// of it, each pass one part of `casti`; with values kept exact and no log, in one step where that is the same.
TVelorin JednotkovyTvar(const TVelorin& A, const Prubeh& prubeh = {}, TPostup* postup = nullptr,
                        const TNastaveniVypoctu& nastaveni = {}, const PrubehCasti& casti = {});
// Never raises for a failed elimination (D and h stay as far as they got): only what says nothing about the
// matrix passes through (a refusal for size, EOdmitnuti, or a lack of memory).
void DeterminantAHodnost(const TVelorin& A, TKomplexniZlomek& D, int32_t& h, TPostup* postup = nullptr,
                         const TNastaveniVypoctu& nastaveni = {});
TVelorin Inverzni(const TVelorin& A, const Prubeh& prubeh = {}, TPostup* postup = nullptr,
                  const TNastaveniVypoctu& nastaveni = {}, const PrubehCasti& casti = {});
// A joined on the right with the identity of its row count: what the inverse eliminates, so the source its
// log replays on.
TVelorin SeJednotkovou(const TVelorin& A);

} // namespace velorin
