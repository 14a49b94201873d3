#pragma once
// The stores of big values themselves, for the number unit's files that keep values in them
// (VelkyZlomek.cpp, SkladBehu.cpp). What a store is and who may touch it: VelkyZlomek.h.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "numbers/VelkyZlomek.h"

namespace velorin::vnitrni {

struct TSklad {
    explicit TSklad(uint64_t cislo, std::thread::id vlastnik) : cislo(cislo), vlastnik(vlastnik) {}
    const uint64_t cislo;            // no other store ever has it (the main store's is 0)
    std::vector<TVelke*> mista;      // nullptr where a value was freed
    std::vector<int64_t> volna;      // those places, for the next values
    size_t hodnot = 0;
    size_t poUklidu = 0;             // values left by the last clean-up
    double bajtu = 0;                // the digits of the values in the store, in bytes
    double bajtuPoUklidu = 0;
    bool noveOdVraceni = false;      // values made since memory was last handed back
    uint64_t kolo = 0;
    // The one thread that may touch the values; none (a default id) for a run's store between its runs.
    // Changed only under ZamekVlastniku.
    std::thread::id vlastnik;
    bool sbira = false;              // a collection lists the values made (Uklid.h)
    int mimoSber = 0;                // … except while a TMimoSber lives
    std::vector<int64_t> sebrane;    // their places, and those of them it found held
    uint64_t sberKolo = 1;
};

// The calling thread's store: the one it was given (TSkladBehu::TAktivni, or lent to a thread sharing a
// computation's row updates), otherwise the main store.
TSklad& Sklad();
// Gives the calling thread `sklad` (nullptr: the main store) as its store, and returns the one it had.
TSklad* VymenSklad(TSklad* sklad);
// Guards every change of a store's owner, and a clean-up's choice of the blocks it reads.
std::mutex& ZamekVlastniku();
// Makes `vlastnik` (a default id: nobody) the owner of a run's store s, under ZamekVlastniku.
void NastavVlastnika(TSklad& s, std::thread::id vlastnik);
// Raises the thread error unless the calling thread owns s.
void HlidejVlakno(const TSklad& s);
[[noreturn]] void ChybaVlakna();

// q, not zero, into a new place of s; r gets its handle (place and generation with q's sign).
void Uloz(TSklad& s, const fmpq_t q, TZlomek& r);
// The entry of a handle in s; a handle of a value freed, or of another store, raises the freed-value error.
TVelke& Zaznam(TSklad& s, const TZlomek& z);
// Frees every value of s.
void Vyprazdni(TSklad& s);

} // namespace velorin::vnitrni
