#pragma once
// Memory for the cells of matrix rows. A narrow row is an ordinary allocation. Wide rows are laid side by
// side in large blocks backed by huge pages where the system offers them: a large matrix then takes its
// fresh memory a huge page at a time instead of faulting it in page by page, which on some machines costs
// more than computing its values. A block is returned when its last row is freed; the block new rows go
// to is kept and starts over instead, so a matrix made after one was freed reuses its memory.
#include <cstddef>
#include <new>

namespace velorin {

// Rows of at least this many bytes go to the blocks.
inline constexpr size_t kSirokyRadek = size_t{1} << 16;

void* AlokujRadek(size_t bajtu);
void UvolniRadek(void* p, size_t bajtu) noexcept;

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
        return static_cast<T*>(AlokujRadek(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { UvolniRadek(p, n * sizeof(T)); }

    friend bool operator==(const TAlokatorRadku&, const TAlokatorRadku&) { return true; }
};

} // namespace velorin
