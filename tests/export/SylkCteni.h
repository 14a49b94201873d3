#pragma once
// Reads back a spreadsheet file as the writer makes it: the font records after the fixed header and every
// cell with the format record before it (border letters, font number), in the order written. A record
// that does not have the expected shape throws, so a malformed file fails the test that reads it.
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "files/io/Kodovani.h"

namespace sylk {

struct Bunka {
    int Y = 0;
    int X = 0;
    bool JeText = false;
    double Cislo = 0;   // a number cell
    std::string Text;   // a text cell, unescaped, in UTF-8
    std::string Okraje; // border letters of the format record, in the order L, R, T, B
    int Pismo = 0;      // font number: 5 is the first font record of the file
};

struct List {
    std::vector<std::string> Pisma;  // the font records, font number 5 first
    std::vector<Bunka> Bunky;        // every cell in the order written
    bool Ukoncen = false;            // the end record came last

    // The record a reader taking them in order keeps for (Y, X): the last one written there.
    const Bunka* Na(int Y, int X) const
    {
        const Bunka* b = nullptr;
        for (const Bunka& c : Bunky)
            if (c.Y == Y && c.X == X)
                b = &c;
        return b;
    }
    const std::string& PismoBunky(const Bunka& b) const { return Pisma.at(size_t(b.Pismo - 5)); }
};

inline int Cele(const std::string& s, const std::string& zaznam)
{
    size_t konec = 0;
    const int v = std::stoi(s, &konec);
    if (konec != s.size())
        throw std::runtime_error("not a number in: " + zaznam);
    return v;
}

// The fields of a record; ";;" is a semicolon inside a field.
inline std::vector<std::string> Pole(const std::string& zaznam)
{
    std::vector<std::string> p(1);
    for (size_t i = 0; i < zaznam.size(); ++i) {
        if (zaznam[i] == ';' && i + 1 < zaznam.size() && zaznam[i + 1] == ';') {
            p.back() += ';';
            ++i;
        } else if (zaznam[i] == ';') {
            p.emplace_back();
        } else {
            p.back() += zaznam[i];
        }
    }
    return p;
}

inline List Precti(const std::string& soubor)
{
    std::ifstream f(soubor, std::ios::binary);
    if (!f)
        throw std::runtime_error("cannot read " + soubor);
    const std::string obsah(std::istreambuf_iterator<char>(f), {});

    std::vector<std::string> radky;
    size_t od = 0;
    for (size_t kde; (kde = obsah.find("\r\n", od)) != std::string::npos; od = kde + 2)
        radky.push_back(obsah.substr(od, kde - od));
    if (od != obsah.size())
        throw std::runtime_error("the file does not end with CR LF");
    if (radky.size() < 41 || radky[0] != "ID;PWXL;N;E")
        throw std::runtime_error("no header");

    List list;
    std::optional<Bunka> format;
    for (size_t i = 41; i < radky.size(); ++i) {
        const std::string& r = radky[i];
        if (list.Ukoncen)
            throw std::runtime_error("a record after the end: " + r);
        if (r.rfind("P;E", 0) == 0) {
            if (!list.Bunky.empty() || format)
                throw std::runtime_error("a font record among the cells: " + r);
            list.Pisma.push_back(r);
        } else if (r == "F;P0;DG0G8;M255" || r == "B;Y1;X1;D0 0 0 0" || r == "O;D;V0;K47;G100 0.001") {
        } else if (r.rfind("F;", 0) == 0) {
            // F;P<picture>;FG0R;S<borders>M<font>;Y<row>;X<column> and a blank
            const std::vector<std::string> p = Pole(r);
            if (p.size() != 6 || p[1] != "P0" || p[2] != "FG0R" || p[3].empty() || p[3][0] != 'S' || r.back() != ' ')
                throw std::runtime_error("unexpected format record: " + r);
            Bunka b;
            const size_t m = p[3].find('M');
            if (m == std::string::npos)
                throw std::runtime_error("no font in: " + r);
            b.Okraje = p[3].substr(1, m - 1);
            b.Pismo = Cele(p[3].substr(m + 1), r);
            b.Y = Cele(p[4].substr(1), r);
            b.X = Cele(p[5].substr(1, p[5].size() - 2), r);
            format = b;
        } else if (r.rfind("C;", 0) == 0) {
            if (!format)
                throw std::runtime_error("a cell without a format record: " + r);
            Bunka b = *format;
            format.reset();
            const size_t k = r.find(";K");
            if (k == std::string::npos || r.substr(0, k) != "C;Y" + std::to_string(b.Y) + ";X" + std::to_string(b.X))
                throw std::runtime_error("a cell that does not match its format record: " + r);
            const std::string hodnota = r.substr(k + 2);
            if (!hodnota.empty() && hodnota.front() == '"') {
                if (hodnota.size() < 2 || hodnota.back() != '"')
                    throw std::runtime_error("an unterminated text: " + r);
                b.JeText = true;
                std::string t;
                const std::string uvnitr = hodnota.substr(1, hodnota.size() - 2);
                for (size_t j = 0; j < uvnitr.size(); ++j) {
                    t += uvnitr[j];
                    if (uvnitr[j] == ';') {
                        if (j + 1 >= uvnitr.size() || uvnitr[j + 1] != ';')
                            throw std::runtime_error("a lone semicolon in a text: " + r);
                        ++j;
                    }
                }
                b.Text = velorin::Cp1250NaUtf8(t);
            } else {
                // from_chars: a full stop whatever the locale of the test
                const char* konec = hodnota.data() + hodnota.size();
                const auto [kde, chyba] = std::from_chars(hodnota.data(), konec, b.Cislo);
                if (hodnota.empty() || chyba != std::errc() || kde != konec)
                    throw std::runtime_error("not a number cell: " + r);
            }
            list.Bunky.push_back(std::move(b));
        } else if (r == "E") {
            list.Ukoncen = true;
        } else {
            throw std::runtime_error("unexpected record: " + r);
        }
    }
    if (format)
        throw std::runtime_error("a format record without its cell");
    return list;
}

} // namespace sylk
