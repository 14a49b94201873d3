#pragma once
// Clean-up of a store of big values (VelkyZlomek.h). Every function here acts on the calling thread's store
// (the main store, or the run's store a TSkladBehu::TAktivni gave it). Fractions are plain values that copy
// without bookkeeping, so the store cannot know when the last copy of a big value is gone; a clean-up finds
// out instead: every value not found in any cell is freed. The caller names every place that may hold cells,
// at a moment when no cell is held anywhere else (not in a local variable of a running computation). A
// cell held elsewhere all the same loses its value: every later use of it raises an error (VelkaHodnota).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velorin {

class TKomplexniZlomek;

// Big values in the store now.
size_t PocetVelkychHodnot();
// The store, by a number no other store ever had (the main store's is 0): a block of cells records the
// store whose values it holds, the one of the thread that writes it.
uint64_t CisloSkladu();
// The places in the store of the big parts among `pocet` cells from `bunky`, appended to `mista` (a value
// held twice is listed twice). A place stays the same while any cell holds its value.
void MistaVelkych(const TKomplexniZlomek* bunky, size_t pocet, std::vector<int64_t>& mista);
// The bytes the big value at a place (one of MistaVelkych's) takes: its digits and its record.
size_t BajtuVelke(int64_t misto);
// The store has grown enough since the last clean-up for one to be worth reading every cell.
bool UklidNaRade();
// Whether big values were made since the last call (the memory their computation freed may go back).
bool NoveHodnotyOdVraceni();

// A clean-up: ZacniUklid, OznacBunky for every block of memory that may hold cells (TKomplexniZlomek laid
// one after another from its start) with the number of the store it records, then DokonciUklid, which frees
// every big value none of them holds. The blocks may include memory never written (a row's spare capacity):
// it is read as bytes and can at worst keep a value that is no longer needed until a later clean-up.
// OznacBunky reads no block of a store another thread owns (that thread may be writing it); a run's store
// reads only its own blocks. From ZacniUklid to DokonciUklid no store changes its owner (a
// TSkladBehu::TAktivni waits); once ZacniUklid returned, neither OznacBunky nor DokonciUklid raises.
void ZacniUklid();
void OznacBunky(const void* p, size_t bajtu, uint64_t sklad);
void DokonciUklid();

// A collection, for a long computation whose every new value is held only where it knows (its working
// matrix, its log) whenever it asks: the places of the values made from ZacniSber on are listed, and
// UvolniSebrane frees those of them that DrzeneBunky did not name since the last call; the others stay
// listed, except those named as held for good (trvale: a log's), which no collection frees. KonecSberu
// stops listing; what is left stays. ZacniSber returns false (and begins nothing) while one runs.
bool ZacniSber();
void DrzeneBunky(const TKomplexniZlomek* bunky, size_t pocet, bool trvale);
void UvolniSebrane();
void KonecSberu();
// While it lives, values made are not listed: what a run lets happen between its steps (the events its
// progress passes) may make values that outlive the run.
class TMimoSber {
public:
    TMimoSber();
    ~TMimoSber();
    TMimoSber(const TMimoSber&) = delete;
    TMimoSber& operator=(const TMimoSber&) = delete;
};

} // namespace velorin
