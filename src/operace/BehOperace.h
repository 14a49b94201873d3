#pragma once
// One run of an operation of the table on a thread of its own.
//
// The run owns everything it works on: copies of its inputs and the settings snapshot, taken when it
// starts, and a store of big values of its own (TSkladBehu), into which the inputs' big values are copied
// before the thread starts. No value the run holds lives in the window's store, so nothing the window's
// thread does meanwhile (a clean-up, typing, closing the source) can free or change it; and the run never
// touches the window's store. When the thread has ended, the result (and the log) are moved into the
// store of the thread that asks for them, and the run's store goes with the run.
//
// The window's thread reads the progress (atomics) as often as it likes while it waits, can cancel (checked
// before every step the run reports), and is woken by `probud`, called on the run's thread when it ends.
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "matrix/Postup.h"
#include "operace/Operace.h"

namespace velorin {

class TSkladBehu;

class TBehOperace {
public:
    // Starts `operace` (its partial result with `castecne`) on a thread of its own.
    TBehOperace(const TOperace& operace, bool castecne, TVstupyOperace vstupy, const TNastaveniVypoctu& nastaveni,
                bool sPostupem, std::function<void()> probud = {});
    // Cancels a run still going and waits for its thread.
    ~TBehOperace();
    TBehOperace(const TBehOperace&) = delete;
    TBehOperace& operator=(const TBehOperace&) = delete;

    bool Hotovo() const { return hotovo_.load(std::memory_order_acquire); }
    void Zrus() { zruseni_.Zrus(); }
    // The last step reported, and the part running (from 1) of how many (0 before the first part).
    int Krok() const { return krok_.load(std::memory_order_relaxed); }
    int Cast() const { return cast_.load(std::memory_order_relaxed); }
    int Casti() const { return casti_.load(std::memory_order_relaxed); }

    // Waits for the thread; then the result moved into the calling thread's store, or what the run raised;
    // EZruseno whenever a cancellation was asked for, even after the run's last check. Once.
    TVysledekOperace Vysledek();
    // After Vysledek: the log, moved likewise (empty without sPostupem).
    TPostup Postup();

private:
    void Bezi(const TOperace& operace, bool castecne, const TNastaveniVypoctu& nastaveni);

    std::unique_ptr<TSkladBehu> sklad_;
    TVstupyOperace vstupy_;
    std::optional<TPostup> postup_;
    TVysledekOperace vysledek_;
    std::exception_ptr chyba_;
    TZruseni zruseni_;
    std::function<void()> probud_;
    std::atomic<int> krok_{0}, cast_{0}, casti_{0};
    std::atomic<bool> hotovo_{false};
    bool vydano_ = false;
    std::thread vlakno_;
};

} // namespace velorin
