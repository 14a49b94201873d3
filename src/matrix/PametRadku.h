#pragma once
// Memory for the cells of matrix rows. A narrow row is an ordinary allocation. Wide rows are laid side by
// side in large blocks backed by huge pages where the system offers them: a large matrix then takes its
// fresh memory a huge page at a time instead of faulting it in page by page, which on some machines costs
// more than computing its values. A block whose last row is freed is kept mapped (the block new rows go to
// starts over), up to a bound, so a matrix made after one was freed reuses its memory; the clean-up after
// a computation returns the kept blocks.
//
// Threads. A computation may run on a worker thread with its own store of big values (numbers/SkladBehu.h)
// while the window's thread goes on, and both allocate and free rows. Every change of the blocks and of the
// list of cell blocks is under a lock, so either thread may free a row the other allocated, and a block
// emptied by one is reused by the other only under that lock. A clean-up scans the list, yet reading cells
// that another thread is writing would be a data race (not merely a spurious mark): so every cell block
// records the store whose values it holds, set when it is allocated (the threads that share a step's rows
// take the store of the thread they work for) and changed when a matrix or a log is handed to a run and
// back. A clean-up reads only the blocks of its own store and of the run stores no thread owns now (a
// finished run's); it skips those of a run in progress, which hold none of its values. No store changes
// its owner while a clean-up reads (numbers/Uklid.h), and the list's lock keeps a block from being freed
// under it. So the window's thread may clean up its store at any time its own cells are all in rows, a run
// on a worker included.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace velorin {

// Rows of at least this many bytes go to the blocks.
inline constexpr size_t kSirokyRadek = size_t{1} << 16;

void* AlokujRadek(size_t bajtu);
void UvolniRadek(void* p, size_t bajtu) noexcept;

class TKomplexniZlomek;
// Memory for cells: a row as above, and listed, so that a clean-up of big values finds every cell there is.
// The list is locked: the steps of an elimination may build rows on several threads, and a computation may
// run on a worker thread beside the window's. A block records the store of the thread that allocated it
// (CisloSkladu, numbers/Uklid.h).
void* AlokujBunky(size_t bajtu);
void UvolniBunky(void* p, size_t bajtu) noexcept;
// Records that the cells at p (an allocation of AlokujBunky) now hold the values of store `sklad`: their
// matrix was handed to a run, or back (matrix/PredaniBehu.h).
void PredejBunky(void* p, uint64_t sklad);
// Frees the big values of the calling thread's store that no cell refers to any more, when the store has
// grown enough since the last time (always with vzdy), and hands the memory freed (the emptied row blocks
// kept for reuse among it) back to the system, as after any computation that made big values and whenever
// much of the heap lies free. Only where no cell of this store is held outside memory of AlokujBunky, as
// between commands: a value held only in a local variable of a running computation would be freed under
// it. A run on another thread is not disturbed (see the top of this file).
void UklidVelkychHodnot(bool vzdy = false);

template <class T>
struct TAlokatorRadku {
    using value_type = T;

    TAlokatorRadku() = default;
    template <class U>
    TAlokatorRadku(const TAlokatorRadku<U>&) noexcept
    {
    }

    T* allocate(size_t n)
    {
        if (n > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        if constexpr (std::is_same_v<T, TKomplexniZlomek>)
            return static_cast<T*>(AlokujBunky(n * sizeof(T)));
        else
            return static_cast<T*>(AlokujRadek(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if constexpr (std::is_same_v<T, TKomplexniZlomek>)
            UvolniBunky(p, n * sizeof(T));
        else
            UvolniRadek(p, n * sizeof(T));
    }

    friend bool operator==(const TAlokatorRadku&, const TAlokatorRadku&) { return true; }
};

} // namespace velorin
