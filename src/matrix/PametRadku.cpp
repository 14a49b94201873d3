// Blocks of memory for wide rows; see PametRadku.h.
#include "matrix/PametRadku.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "numbers/Uklid.h"

namespace velorin {

namespace {

constexpr size_t kVelkaStranka = size_t{2} << 20;
constexpr size_t kBlok = size_t{64} << 20;
// Every row starts on a cache line of its own.
constexpr size_t kZarovnani = 64;

struct Blok {
    char* zacatek;
    size_t velikost;
    size_t obsazeno;  // rows are laid one after another; freed ones are not reused until the block is empty
    size_t radku;     // rows still in use
};

struct Bloky {
    std::mutex zamek;
    std::vector<Blok> vsechny;  // the last one takes new rows
    // Emptied blocks kept mapped for the next rows: memory the system hands out afresh must be faulted in
    // and zeroed again, which for a large matrix costs about as much as a step of its elimination.
    std::vector<Blok> volne;
    size_t volnychBajtu = 0;
};

// At most this much is kept in emptied blocks until the clean-up after a computation returns it.
constexpr size_t kPodrzet = size_t{256} << 20;

// Never destroyed: rows of static or thread-local matrices may be freed after every other static is gone.
Bloky& StavBloku()
{
    static Bloky* bloky = new Bloky;
    return *bloky;
}

// Once at start: the heap grows in large steps and is not trimmed on every free, so computations that
// make and free many values (big ones above all) do not spend their time asking the system for memory
// again and again; the memory goes back at a clean-up instead (UklidVelkychHodnot). Allocations from
// 4 MiB are mapped of their own and go back when freed.
[[maybe_unused]] const bool alokatorNastaven = [] {
    ::mallopt(M_TOP_PAD, 16 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
    ::mallopt(M_MMAP_THRESHOLD, 4 << 20);
    return true;
}();

size_t Zaokrouhli(size_t n, size_t na) { return (n + na - 1) / na * na; }

// A block aligned to huge pages, with the advice to back it with them.
Blok NovyBlok(size_t nejmene)
{
    const size_t velikost = std::max(kBlok, Zaokrouhli(nejmene, kVelkaStranka));
    const size_t mapovano = velikost + kVelkaStranka;
    void* p = ::mmap(nullptr, mapovano, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    const uintptr_t zacatek = Zaokrouhli(a, kVelkaStranka);
    if (zacatek > a)
        ::munmap(p, zacatek - a);
    if (zacatek + velikost < a + mapovano)
        ::munmap(reinterpret_cast<void*>(zacatek + velikost), a + mapovano - zacatek - velikost);
#ifdef MADV_HUGEPAGE
    (void)::madvise(reinterpret_cast<void*>(zacatek), velikost, MADV_HUGEPAGE);  // only advice
#endif
    return Blok{reinterpret_cast<char*>(zacatek), velikost, 0, 0};
}

// An emptied block kept for reuse, or returned when the kept ones hold enough already.
void Odloz(Bloky& b, const Blok& blok)
{
    if (b.volnychBajtu + blok.velikost <= kPodrzet) {
        try {
            b.volne.push_back(Blok{blok.zacatek, blok.velikost, 0, 0});
            b.volnychBajtu += blok.velikost;
            return;
        } catch (...) {
        }
    }
    ::munmap(blok.zacatek, blok.velikost);
}

// A kept block of at least this size, else a fresh one.
Blok DalsiBlok(Bloky& b, size_t nejmene)
{
    for (size_t i = b.volne.size(); i-- > 0;)
        if (b.volne[i].velikost >= nejmene) {
            const Blok blok = b.volne[i];
            b.volne.erase(b.volne.begin() + static_cast<std::ptrdiff_t>(i));
            b.volnychBajtu -= blok.velikost;
            return blok;
        }
    return NovyBlok(nejmene);
}

void VratOdlozeneBloky()
{
    Bloky& b = StavBloku();
    std::lock_guard<std::mutex> z(b.zamek);
    for (const Blok& blok : b.volne)
        ::munmap(blok.zacatek, blok.velikost);
    b.volne.clear();
    b.volnychBajtu = 0;
}

} // namespace

// Under the address sanitizer every row is an ordinary allocation, so that it sees each one's bounds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBloky = false;
#elif defined(__has_feature)
constexpr bool kBloky = !__has_feature(address_sanitizer);
#else
constexpr bool kBloky = true;
#endif

void* AlokujRadek(size_t bajtu)
{
    if (!kBloky || bajtu < kSirokyRadek)
        return ::operator new(bajtu);
    bajtu = Zaokrouhli(bajtu, kZarovnani);
    Bloky& b = StavBloku();
    std::lock_guard<std::mutex> z(b.zamek);
    if (b.vsechny.empty() || b.vsechny.back().velikost - b.vsechny.back().obsazeno < bajtu) {
        Blok novy = DalsiBlok(b, bajtu);
        // An empty block too small for the row gives way to the new one.
        if (!b.vsechny.empty() && b.vsechny.back().radku == 0) {
            Odloz(b, b.vsechny.back());
            b.vsechny.back() = novy;
        } else {
            try {
                b.vsechny.push_back(novy);
            } catch (...) {
                ::munmap(novy.zacatek, novy.velikost);
                throw;
            }
        }
    }
    Blok& blok = b.vsechny.back();
    void* p = blok.zacatek + blok.obsazeno;
    blok.obsazeno += bajtu;
    ++blok.radku;
    return p;
}

void UvolniRadek(void* p, size_t bajtu) noexcept
{
    if (!kBloky || bajtu < kSirokyRadek) {
        ::operator delete(p);
        return;
    }
    Bloky& b = StavBloku();
    std::lock_guard<std::mutex> z(b.zamek);
    const char* c = static_cast<const char*>(p);
    // Rows are mostly freed from the newest blocks.
    for (size_t i = b.vsechny.size(); i-- > 0;) {
        Blok& blok = b.vsechny[i];
        if (c < blok.zacatek || c >= blok.zacatek + blok.velikost)
            continue;
        if (--blok.radku == 0) {
            if (i + 1 == b.vsechny.size()) {
                blok.obsazeno = 0;
            } else {
                Odloz(b, blok);
                b.vsechny.erase(b.vsechny.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        return;
    }
}

namespace {

// Every allocation of cells begins with this, in a ring through the anchor. It takes a whole cache line, so
// that a wide row still starts on one of its own.
struct Hlavicka {
    Hlavicka* pred;
    Hlavicka* dalsi;
    size_t bajtu;
    uint64_t sklad;  // the store whose values the cells hold (CisloSkladu); under the ring's lock
};
constexpr size_t kHlavicka = kZarovnani;
static_assert(sizeof(Hlavicka) <= kHlavicka);
Hlavicka kotva{&kotva, &kotva, 0, 0};
// The ring changes on every thread that builds rows (the steps of an elimination may run on several).
// Never destroyed, like the blocks.
std::mutex& ZamekKruhu()
{
    static std::mutex* zamek = new std::mutex;
    return *zamek;
}

void* Bunky(Hlavicka* h) { return reinterpret_cast<char*>(h) + kHlavicka; }
Hlavicka* HlavickaBunek(void* p) { return reinterpret_cast<Hlavicka*>(static_cast<char*>(p) - kHlavicka); }

} // namespace

void* AlokujBunky(size_t bajtu)
{
    if (bajtu > static_cast<size_t>(-1) - kHlavicka)
        throw std::bad_array_new_length();
    auto* h = static_cast<Hlavicka*>(AlokujRadek(bajtu + kHlavicka));
    h->bajtu = bajtu;
    const uint64_t sklad = CisloSkladu();
    std::lock_guard<std::mutex> z(ZamekKruhu());
    h->sklad = sklad;
    h->pred = &kotva;
    h->dalsi = kotva.dalsi;
    kotva.dalsi->pred = h;
    kotva.dalsi = h;
    return Bunky(h);
}

void PredejBunky(void* p, uint64_t sklad)
{
    Hlavicka* h = HlavickaBunek(p);
    std::lock_guard<std::mutex> z(ZamekKruhu());
    h->sklad = sklad;
}

void UvolniBunky(void* p, size_t bajtu) noexcept
{
    Hlavicka* h = HlavickaBunek(p);
    {
        std::lock_guard<std::mutex> z(ZamekKruhu());
        h->pred->dalsi = h->dalsi;
        h->dalsi->pred = h->pred;
    }
    UvolniRadek(h, bajtu + kHlavicka);
}

namespace {

// Free memory the heap may keep between commands (the thresholds set at start keep it from going back
// by itself).
constexpr size_t kPonechat = size_t{64} << 20;

// The heap's free memory back to the system: after a computation that made big values (what it freed is
// scattered through the heap), or once enough lies free.
void VratVolnouPamet(bool vzdy)
{
    if (vzdy || ::mallinfo2().fordblks > kPonechat)
        ::malloc_trim(0);
}

} // namespace

void UklidVelkychHodnot(bool vzdy)
{
    VratOdlozeneBloky();
    const bool nove = NoveHodnotyOdVraceni();
    if (PocetVelkychHodnot() == 0 || !(vzdy || UklidNaRade())) {
        VratVolnouPamet(nove);
        return;
    }
    ZacniUklid();
    std::lock_guard<std::mutex> z(ZamekKruhu());
    for (Hlavicka* h = kotva.dalsi; h != &kotva; h = h->dalsi)
        OznacBunky(Bunky(h), h->bajtu, h->sklad);
    DokonciUklid();
    VratVolnouPamet(true);
}

} // namespace velorin
