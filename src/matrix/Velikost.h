#pragma once
// The largest matrix this machine can hold: a size that would exhaust memory (or the 32-bit counts) is
// refused with a message before anything is allocated, instead of the system ending the program.
#include <cstdint>

#include "numbers/Exception.h"

namespace velorin {

inline constexpr const char* ZpravaPamet = "Velorin této velikosti se nevejde do paměti počítače";

// The refusal of a size: a reader of files says it as it is, not as a damaged file.
class EPametVelorinu : public Exception {
public:
    using Exception::Exception;
};

// Throws EPametVelorinu(ZpravaPamet) unless a rows x cols matrix fits.
void OverVelikost(int64_t rows, int64_t cols);

} // namespace velorin
