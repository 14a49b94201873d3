#pragma once
// The worked answers of the spectrum commands: what the window beside the matrix shows, with the working
// when it is asked for (`sPostupem`). Each checks `prubeh` (its cancellation) between its steps.
#include <cstdint>

#include "algebra/Zprava.h"
#include "matrix/uVelorin.h"

namespace velorin {

TZprava ZpravaPolynomu(const TVelorin& A, bool sPostupem, const Prubeh& prubeh = {});
TZprava ZpravaVlastnichCisel(const TVelorin& A, bool sPostupem, const Prubeh& prubeh = {});
TZprava ZpravaJordanovaTvaru(const TVelorin& A, bool sPostupem, const Prubeh& prubeh = {});
TZprava ZpravaMinimalnihoPolynomu(const TVelorin& A, bool sPostupem, const Prubeh& prubeh = {});

// The exponent a power takes: a whole number within 64 bits (ENelze with a Czech message otherwise).
int64_t CelyMocnitel(const TKomplexniZlomek& k);

} // namespace velorin
