#pragma once
// The expression line: "X = A⁻¹·B + 2·Cᵀ", "A \ B", "det(A − 2E)" evaluated exactly, through the operations of
// the table, in one computation that can be cancelled. A failure is returned with its place, never thrown.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "matrix/NastaveniVypoctu.h"
#include "matrix/uVelorin.h"
#include "operace/Operace.h"

namespace velorin {

struct TVysledekVyrazu {
    bool JeMatice = false;        // a matrix (Matice) or a value (Hodnota)
    TVelorin Matice;              // also the 1 x 1 matrix a value came from, when it came from one
    TKomplexniZlomek Hodnota;
    std::string Nazev;            // the name of an assignment "X = …", else empty
    std::string Chyba;            // empty on success; the Czech message otherwise
    int32_t Pozice = 0;           // 1-based character of the error, 0 when none
    int32_t Delka = 0;            // the characters of the failing part from Pozice
};

// What an evaluation runs with besides its inputs.
struct TKontextVyrazu {
    const TZruseni* Zruseni = nullptr;  // none: it runs to its end
    TPrubehOperace Prubeh;              // the progress of each operation it runs
    // With "Zobrazit postup": each elimination it runs, as a matrix part with the log that made it and the
    // matrix that log replays on.
    TZprava* Kroky = nullptr;
    // Captions that several windows share, with the names of those windows ("#2", "#5"): refused as ambiguous.
    std::map<std::string, std::vector<std::string>> Nejednoznacne;
    // The bounds of what one line may ask for: the largest power, and the cell operations of its products,
    // solutions and identities in all. Past them it is refused before it runs.
    int64_t NejvetsiMocnina = 1000;
    double NejvicePrace = 4e9;
    // Exact values kept exact at any size grow with a power: the digits of all its result's cells at most.
    double NejviceCislic = 1e7;
};

// A 1 x 1 matrix comes out as a value (also in Matice), unless the line names it ("x = …").
TVysledekVyrazu Vyhodnot(const std::string& vyraz, const std::map<std::string, TVelorin>& matice,
                         const TNastaveniVypoctu& nastaveni = {});
TVysledekVyrazu Vyhodnot(const std::string& vyraz, const std::map<std::string, TVelorin>& matice,
                         const TNastaveniVypoctu& nastaveni, const TKontextVyrazu& kontext);

// The names of matrices the line refers to (captions and "#3"), each once; empty for a line that does not read.
std::vector<std::string> JmenaVeVyrazu(const std::string& vyraz);

} // namespace velorin
