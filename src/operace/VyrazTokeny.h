#pragma once
// The words of an expression line: the UTF-8 text read character by character into numbers, names,
// operators and the superscripts a matrix text uses (A⁻¹, A², Aᵀ). Every word keeps where it stands, in
// characters from 1, so an error can point at it.
#include <cstdint>
#include <string>
#include <vector>

#include "numbers/Exception.h"

namespace velorin {

// A failure of an expression at a place: its message, its first character (from 1) and its length in characters.
class EChybaVyrazu : public Exception {
public:
    EChybaVyrazu(const std::string& zprava, int32_t pozice, int32_t delka)
        : Exception(zprava), Pozice(pozice), Delka(delka)
    {
    }
    int32_t Pozice;
    int32_t Delka;
};

enum class TDruhTokenu {
    Cislo,       // "12", "1,5": the text as the grid reads it
    Imaginarni,  // the imaginary symbol with its value: "i", "i2"
    Jmeno,       // a name: a matrix, a function, E, O, I
    Uvozene,     // a caption in quotes ("A b", „A b“), Text without them
    Okno,        // "#3": a window by its number, Text with the hash
    Plus, Minus, Krat, Deleno, ZlevaDeleno, Mocnina, Apostrof,
    HorniMocnina,  // ⁻¹, ², ³²: Text the exponent in plain digits ("-1")
    HorniT, HorniH,
    LevaZavorka, PravaZavorka, Strednik, Rovnase,
    Konec,
};

struct TToken {
    TDruhTokenu Druh = TDruhTokenu::Konec;
    std::string Text;
    int32_t Pozice = 0;  // the first character, from 1
    int32_t Delka = 0;   // in characters
};

// The characters of a UTF-8 text (EChybaVyrazu at a byte that does not decode).
std::u32string Znaky(const std::string& text);
// The UTF-8 text of characters.
std::string Utf8(std::u32string_view znaky);

// The words of `znaky`, ended by a Konec; EChybaVyrazu at a character that starts none.
std::vector<TToken> Tokeny(const std::u32string& znaky);

} // namespace velorin
