#pragma once
// The record of what the engine produced: every field of every value (the 80-bit value as its ten bytes),
// the flags of matrices, the progress values an elimination reported, or the class and message of the
// exception it raised. Written as text, so that two records can be compared line by line when their
// hashes differ.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "matrix/uVelorin.h"

namespace velorin::identita {

class Zaznam {
public:
    std::string text;

    void Nadpis(const char* co)
    {
        text += '\n';
        text += co;
        text += ':';
    }
    void Cislo(int64_t v) { text += ' ' + std::to_string(v); }

    void Zlomek(const TZlomek& z)
    {
        unsigned char bity[16] = {};
        std::memcpy(bity, &z.Hodnota, 10);  // the rest of a long double is padding
        char hex[21];
        for (int i = 0; i < 10; ++i)
            std::snprintf(hex + 2 * i, 3, "%02x", bity[9 - i]);
        text += ' ' + std::to_string(z.Cela) + '|' + std::to_string(z.Citatel) + '|' + std::to_string(z.Jmenovatel)
                + '|' + (z.Zkracovat ? 'z' : 'n') + std::to_string(z.Typ) + '|' + hex;
    }
    void Komplex(const TKomplexniZlomek& k)
    {
        Zlomek(k.Re);
        text += " +i";
        Zlomek(k.Im);
    }
    void Radek(const TRadekVelorin& r)
    {
        text += " [";
        for (const TKomplexniZlomek& k : r)
            Komplex(k);
        text += " ]";
    }
    void Matice(const TVelorin& M)
    {
        Cislo(M.PocetRadku);
        Cislo(M.PocetSloupcu);
        text += std::string(" flags ") + (M.JeSoustava ? 'S' : '-') + (M.ZmenaZnamenka ? 'Z' : '-')
                + (M.Nepresna ? 'N' : '-') + " '" + M.Nazev + "'";
        for (const TRadekVelorin& r : M.Prvky)
            Radek(r);
    }
    void Chyba(const std::exception& e) { text += std::string(" !") + typeid(e).name() + " \"" + e.what() + '"'; }

    // Runs f, recording what it records, or the exception it raises.
    void Zkus(const char* co, const std::function<void()>& f)
    {
        Nadpis(co);
        try {
            f();
        } catch (const std::exception& e) {
            Chyba(e);
        }
    }

    // A progress callback that records every value it is called with.
    Prubeh Kroky()
    {
        return [this](int krok) { text += " #" + std::to_string(krok); };
    }

    // FNV-1a, 64 bits.
    uint64_t Otisk() const
    {
        uint64_t h = 0xcbf29ce484222325ULL;
        for (unsigned char c : text)
            h = (h ^ c) * 0x100000001b3ULL;
        return h;
    }
};

} // namespace velorin::identita
