#pragma once
// The eliminations of exact matrices kept exact by the settings, at FLINT's speed: where every cell is an exact
// rational or Gaussian rational (no decimal, no real; see PresnaCesta), the inverse, the determinant and
// rank, and the triangular forms that the identity form is made of come from FLINT's matrix routines and
// fraction-free elimination. Each gives the values the elimination gives and returns false where it does not apply (the
// elimination then runs on the cells, with big values where they arise). While FLINT computes, prubeh is
// called with -1 every few hundredths of a second.
#include <vector>

#include "matrix/NastaveniVypoctu.h"
#include "matrix/Postup.h"
#include "matrix/uVelorin.h"

namespace velorin {

// Which exact routines can take A's cells (with the setting on): every part an exact kind other than a
// decimal, and every imaginary part an exact zero (rational) or not (Gaussian rationals, through the real
// form or a fraction-free elimination over Z[i]).
enum class TPresnaCesta { Zadna, Racionalni, Komplexni };
TPresnaCesta PresnaCesta(const TVelorin& A);

// Each applies only where `nastaveni` keeps values exact.
bool PresnaInverzni(const TVelorin& A, const TNastaveniVypoctu& nastaveni, TVelorin& X, const Prubeh& prubeh = {});
bool PresnyDeterminantAHodnost(const TVelorin& A, const TNastaveniVypoctu& nastaveni, TKomplexniZlomek& D, int32_t& h);
// The upper form with ones on the diagonal, where no pivot has to be searched for (every leading minor of
// the square part is not zero), so that the rows stay in their order.
bool PresnaHorni(const TVelorin& A, bool Jednicky, bool CelaCisla, const TNastaveniVypoctu& nastaveni, TVelorin& U,
                 const Prubeh& prubeh = {});
// Whether the logged forms below apply (on by default); off, every logged run steps through the cells, the
// reference they are measured and compared against.
extern bool PostupyZBareisse;
// The same with its log, the steps the elimination on the cells records (a multiple of the pivot row added
// to each row below it, then the pivot row divided by its pivot), for cells that are also reduced.
bool PresnaHorniSPostupem(const TVelorin& A, bool Jednicky, bool CelaCisla, const TNastaveniVypoctu& nastaveni,
                          TVelorin& U, TPostup& postup, const Prubeh& prubeh = {});
// The lower form of a matrix whose square part is already the upper form with ones: back substitution.
bool PresnaDolni(const TVelorin& A, bool Jednicky, bool CelaCisla, const TNastaveniVypoctu& nastaveni, TVelorin& L);
// The same with its log, for rational cells of the computed kind, reduced (as the upper form with ones
// leaves them).
bool PresnaDolniSPostupem(const TVelorin& A, bool Jednicky, bool CelaCisla, const TNastaveniVypoctu& nastaveni,
                          TVelorin& L, TPostup& postup, const Prubeh& prubeh = {});
// The identity form (the lower form of the upper form with ones, neither scaled to whole numbers) in one
// step, FLINT's reduced echelon form, where the square part is regular: the result is then the same
// whatever rows the elimination swaps, and no upper form with its large fractions is made on the way.
bool PresnyJednotkovyTvar(const TVelorin& A, const TNastaveniVypoctu& nastaveni, TVelorin& R,
                          const Prubeh& prubeh = {});
// The reduced form the solution set and the null space read (pivot rows first, zero rows last) with its
// pivot columns, where every pivot falls in the first `sloupcu` columns: the form is then unique, whatever
// rows the elimination takes. False otherwise (an inconsistent system: which equation contradicts the
// others, the elimination's own order says).
bool PresnaRedukce(const TVelorin& A, int32_t sloupcu, const TNastaveniVypoctu& nastaveni, TVelorin& M,
                   std::vector<int32_t>& pivotni, const Prubeh& prubeh = {});

} // namespace velorin
