#pragma once
// The big values of one computation on a worker thread, kept apart from the window's. The window's thread
// copies the run's inputs, hands their big values over (Prevezmi) and starts the worker, which computes with
// the run's store as its own (TAktivni); once the worker was joined, the results are handed back (Vrat) and
// the run's store is destroyed. Meanwhile neither thread touches the other's values, and each store is
// cleaned up on its own thread (Uklid.h) without reading the other's cells.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace velorin {

class TKomplexniZlomek;
namespace vnitrni {
struct TSklad;
}

class TSkladBehu {
public:
    TSkladBehu();
    // Frees every value of the store; no thread may own it then.
    ~TSkladBehu();
    TSkladBehu(const TSkladBehu&) = delete;
    TSkladBehu& operator=(const TSkladBehu&) = delete;

    // While it lives, the calling thread uses the store as its own (and owns it); afterwards nobody owns it
    // and the thread has the store it had before (and FLINT's caches of the thread are freed, as a worker
    // ends). A store owned by any thread raises the thread error. A worker makes it before it allocates a
    // row or touches a value, so that all it makes is the run's.
    class TAktivni {
    public:
        explicit TAktivni(TSkladBehu& sklad);
        ~TAktivni();
        TAktivni(const TAktivni&) = delete;
        TAktivni& operator=(const TAktivni&) = delete;

    private:
        TSkladBehu& sklad_;
        vnitrni::TSklad* predtim_;
    };

    // The number of the store (CisloSkladu, Uklid.h).
    uint64_t Cislo() const;
    // Big values in the store now.
    size_t PocetHodnot() const;

private:
    friend void Prevezmi(TSkladBehu&, TKomplexniZlomek*, size_t);
    friend void Vrat(TSkladBehu&, TKomplexniZlomek*, size_t);
    std::unique_ptr<vnitrni::TSklad> sklad_;
};

// Every big part among `pocet` cells from the calling thread's store into the run's store `do_`
// (Prevezmi), or from the run's store `z` into the calling thread's store (Vrat), rewriting the handles in
// place: each value is copied once however many of the cells hold it, and the cells' values, kinds and
// 80-bit shadows stay as they were. The store the values leave keeps them until a clean-up finds no cell
// holding them. The run's store must be owned by no other thread (the worker not started, or joined);
// a stale handle raises the freed-value error before any cell changes. Cells in row memory (matrix rows, a
// log's multipliers) go through the helpers of matrix/PredaniBehu.h, which also tell the clean-up whose
// rows they are.
void Prevezmi(TSkladBehu& do_, TKomplexniZlomek* bunky, size_t pocet);
void Vrat(TSkladBehu& z, TKomplexniZlomek* bunky, size_t pocet);

// For the threads that share a computation's row updates (matrix/Vlakna): the store of the thread that
// hands out the work, and while a TPujcenySklad lives, the store of the thread it runs on without owning
// it. Rows allocated there are recorded as that store's, and a big value touched there raises the thread
// error.
vnitrni::TSklad* SkladVlakna();
class TPujcenySklad {
public:
    explicit TPujcenySklad(vnitrni::TSklad* sklad);
    ~TPujcenySklad();
    TPujcenySklad(const TPujcenySklad&) = delete;
    TPujcenySklad& operator=(const TPujcenySklad&) = delete;

private:
    vnitrni::TSklad* predtim_;
};

} // namespace velorin
