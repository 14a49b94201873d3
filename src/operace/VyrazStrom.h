#pragma once
// The tree of an expression line, read by recursive descent. Precedence as in mathematics, from the
// weakest: the sum and the difference; the product (also of two terms written side by side: "2A", "A⁻¹B")
// and the divisions / and \; the unary minus; the power and the transposes, which bind to what stands
// before them (so −A^2 is −(A²)).
#include <cstdint>
#include <string>
#include <vector>

#include "numbers/uKomplex.h"
#include "operace/VyrazTokeny.h"

namespace velorin {

struct TOperace;

enum class TDruhUzlu {
    Cislo,        // Hodnota
    Matice,       // Jmeno: a caption or "#3"
    Jednotkova,   // E: the identity of the size its context needs
    Nulova,       // O: the zero matrix likewise
    Identita,     // I(n)
    Funkce,       // an operation of the table, Operace, on the children
    Opacny,
    Soucet, Rozdil, Soucin, Podil, ZlevaPodil,
    Mocnina,      // the base and the exponent
    Transpozice, Konjugace,
};

struct TUzel {
    TDruhUzlu Druh = TDruhUzlu::Cislo;
    int32_t Pozice = 0;  // the word that makes it (the operator, the name), from 1
    int32_t Delka = 0;
    int32_t Od = 0, Do = 0;  // the characters of the whole part, [Od, Do) from 0
    int32_t Hloubka = 1;     // of the tree below it, itself included (bounded: it is walked recursively)
    TKomplexniZlomek Hodnota;
    std::string Jmeno;
    const TOperace* Operace = nullptr;
    std::vector<TUzel> Deti;
};

struct TStrom {
    std::string Nazev;  // "X" of "X = …", else empty
    TUzel Koren;
};

// The tree of the line; EChybaVyrazu where it breaks the language.
TStrom Rozeber(const std::vector<TToken>& tokeny);

} // namespace velorin
