#pragma once
// The table of operations: every computation the program offers on open matrices is one entry, a value
// that says what the operation takes, requires and returns, how its command looks, and how it runs. The
// dialogs, the command wiring, the menus, the soak, the identity fixture and the benchmarks all go
// through the table, so an operation is written once: its engine function and one entry.
//
// A run gets copies of its inputs and the settings snapshot taken when its command started, so it may run
// on a thread of its own; it reports its progress, checks its cancellation between the steps, and returns
// a value the window shows.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "matrix/NastaveniVypoctu.h"
#include "matrix/OdhadVypoctu.h"
#include "matrix/Reseni.h"
#include "matrix/Souradnice.h"
#include "algebra/Zprava.h"
#include "matrix/uVelorin.h"
#include "operace/Zruseni.h"

namespace velorin {

class TPostup;

// What an operation takes.
enum class TVstupOperace {
    Velorin,             // one matrix
    DveVelorin,          // two matrices (the left one first)
    VelorinAKonstanta,   // a matrix and a number
    VelorinAOblast,      // a matrix and a block of its cells (the grid's selection)
};

// What an operation requires of its inputs before it runs (bits).
enum TPozadavek : unsigned {
    kZadnyPozadavek = 0,
    kCtvercova = 1,  // a square matrix
    kSoustava = 2,   // a system of equations (JeSoustavou): refused with ENeniSoustava
};

// What an operation returns.
enum class TVystupOperace {
    Velorin,  // a new matrix, opened in a window of its own
    Hodnota,  // one number, shown as a value
    Reseni,   // the solution set of a system, shown beside it
    Jadro,    // a basis of the null space (the matrix of the result), shown beside the source
    Zprava,   // a worked answer (TZprava), shown in a window beside the source
};

struct TVstupyOperace {
    std::vector<TVelorin> Matice;
    TKomplexniZlomek Konstanta = {};
    TOblast Oblast;  // VelorinAOblast: the block of cells

};

struct TVysledekOperace {
    std::vector<TVelorin> Matice;
    std::optional<TKomplexniZlomek> Hodnota;
    std::optional<TReseni> Reseni;
    std::optional<TZprava> Zprava;
    // The mark that decides the warning about rounding errors after the result is shown.
    bool Nepresny = false;
};

// The progress of a run: its steps, and for a run made of parts which part begins.
struct TPrubehOperace {
    Prubeh Kroky;
    PrubehCasti Casti;
};

using TProvedeni = std::function<TVysledekOperace(const TVstupyOperace& vstupy, const TNastaveniVypoctu& nastaveni,
                                                  const TPrubehOperace& prubeh, TPostup* postup,
                                                  const TZruseni& zruseni)>;

// How the command of an operation looks: its action (named "mnu" + Id), menu item and tool button.
struct TPrikazOperace {
    std::string_view Polozka;   // the menu item's text with its accelerator: "&Inverzní velorin"
    std::string_view Hint;      // "short|long": the tool tip and the status bar's text
    int Obrazek = -1;           // the picture's number in the shared list, -1 for none
    // The menu section the item belongs to, in the table's order within it.
    enum TOddil { Vyrez, JednaVelorin, DveVelorin, Reseni, Dalsi } Oddil = Dalsi;
    // The tool button that repeats the item, named so, on its tool bar at this position among the table's
    // buttons there (from 0); none when empty. A tool bar puts a separator between sections.
    std::string_view Nastroj;
    int PoradiNastroje = -1;
    enum TLista { Velorin, RadkySloupce } Lista = Velorin;
    // The submenu of its section the item goes in ("&Spektrum"), made where its first item is; empty: the
    // section itself.
    std::string_view Podnabidka;
};

struct TOperace {
    std::string_view Id;        // "Inverzni": stable, names the command ("mnuInverzni")
    std::string_view Titulek;   // the dialog's caption: "Inverzní velorin"
    TPrikazOperace Prikaz;
    TVstupOperace Vstup = TVstupOperace::Velorin;
    unsigned Pozadavky = kZadnyPozadavek;
    std::string_view ZpravaPozadavku;         // the refusal of inputs that do not meet them
    TVystupOperace Vystup = TVystupOperace::Velorin;
    // An elimination: a long run with progress and a log of its steps, that may fail for the matrix
    // (EGaussNelze, ENelze) and then offers a partial result.
    bool Eliminace = false;
    std::optional<TDruhVypoctu> Odhad;        // the run's kind for the estimate asked before a long run
    std::vector<std::string_view> Casti;      // the parts of a run on the cells, as the gauge names them
    std::string_view OtazkaPriSelhani;        // asked when the elimination failed
    bool PostupSJednotkovou = false;          // its log replays on the source joined with the identity
    TProvedeni Proved;
    TProvedeni ProvedCastecne;                // the partial result, after a failed elimination and a Yes: one pass
    // Short names an expression may call it by besides its Id ("inv"), letter case aside.
    std::vector<std::string_view> Nazvy;
};

// Every operation, in the order of the menu.
std::span<const TOperace> TabulkaOperaci();
// The operation named `id`, or nullptr.
const TOperace* NajdiOperaci(std::string_view id);
// The operation named `id`; it must exist.
const TOperace& Operace(std::string_view id);

// Refuses inputs the operation does not take (a non-square matrix for the inverse) with its message (ENelze).
void OverPozadavky(const TOperace& operace, const TVstupyOperace& vstupy);

// The progress of a run with its cancellation checked before every step it reports.
Prubeh SKontrolou(const TPrubehOperace& prubeh, const TZruseni& zruseni);

} // namespace velorin
