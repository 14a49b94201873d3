#pragma once
// The cancellation of a run: the window's thread asks for it, the run checks it between its steps and
// leaves by EZruseno, which is no answer about the matrix (an EOdmitnuti): nothing the run made is kept.
#include <atomic>

#include "numbers/Exception.h"

namespace velorin {

class EZruseno : public EOdmitnuti {
public:
    EZruseno() : EOdmitnuti("Výpočet byl zrušen") {}
};

class TZruseni {
public:
    void Zrus() { zruseno_.store(true, std::memory_order_relaxed); }
    bool Zruseno() const { return zruseno_.load(std::memory_order_relaxed); }
    void Kontroluj() const
    {
        if (Zruseno())
            throw EZruseno();
    }

private:
    std::atomic<bool> zruseno_{false};
};

} // namespace velorin
