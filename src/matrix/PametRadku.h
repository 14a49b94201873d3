#pragma once
// Memory for the cells of matrix rows. A narrow row is an ordinary allocation. Wide rows are laid side by
// side in large blocks backed by huge pages where the system offers them: a large matrix then takes its
// fresh memory a huge page at a time instead of faulting it in page by page, which on some machines costs
// more than computing its values. A block whose last row is freed is kept mapped (the block new rows go to
// starts over), up to a bound, so a matrix made after one was freed reuses its memory; the clean-up after
// a computation returns the kept blocks.
#include <cstddef>
#include <new>
#include <type_traits>

namespace velorin {

// Rows of at least this many bytes go to the blocks.
inline constexpr size_t kSirokyRadek = size_t{1} << 16;

void* AlokujRadek(size_t bajtu);
void UvolniRadek(void* p, size_t bajtu) noexcept;

class TKomplexniZlomek;
// Memory for cells: a row as above, and listed, so that a clean-up of big values finds every cell there is.
// The list is locked: the steps of an elimination may build rows on several threads.
void* AlokujBunky(size_t bajtu);
void UvolniBunky(void* p, size_t bajtu) noexcept;
// Frees the big values no cell refers to any more, when the store has grown enough since the last time
// (always with vzdy), and hands the memory freed (the emptied row blocks kept for reuse among it) back to
// the system, as after any computation that made
// big values and whenever much of the heap lies free. Only where no cell is held outside memory of AlokujBunky, as between commands: a
// value held only in a local variable of a running computation would be freed under it.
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
