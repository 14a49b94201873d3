#pragma once
// The program's pictures, shipped as Qt resources: the shared picture list by number, the program icon
// and the background of the frame.
#include <QIcon>
#include <QPixmap>

namespace velorin::gui {

constexpr int PocetObrazku = 48;

// The pictures the commands show, by their number in the shared list (each named after the command that
// shows it first); Zadny stands for no picture.
enum class TObrazek {
    Zadny = -1,
    Vyjmout = 0,
    Kopirovat = 1,
    Vlozit = 2,
    Nova = 6,
    Otevrit = 7,
    Ulozit = 8,
    DlazdiceH = 15,
    DlazdiceV = 16,
    Kaskadne = 17,
    NahodneCisla = 18,
    NahodneZlomky = 19,
    NahodneDesetinna = 20,
    NahodneSoustava = 21,
    Transponovat = 22,
    Opacna = 23,
    NasobitK = 24,
    HorniTrojuh = 25,
    DolniTrojuh = 26,
    Jednotkova = 27,
    Scitat = 29,
    Odecitat = 30,
    Nasobit = 31,
    Inverzni = 33,
    NovaVelorin = 34,
    NovaSoustava = 35,
    Diagonalni = 36,
    ZobrazitParametry = 37,
    NahodneKomplex = 38,
    Vybrat = 39,
    Oriznout = 40,
    RadkyPridat = 41,
    RadkyOdebrat = 42,
    SloupcePridat = 43,
    SloupceOdebrat = 44,
    Nazev = 45,
    Zpet = 46,
    Znovu = 47,
};

// Picture number `cislo` (0 .. PocetObrazku - 1) of the shared list; a null icon for -1.
QIcon Obrazek(int cislo);
inline QIcon Obrazek(TObrazek obrazek) { return Obrazek(static_cast<int>(obrazek)); }
QIcon IkonaProgramu();
// The 300 x 200 picture centred on the black background of the frame.
QPixmap ObrazekPozadi();

} // namespace velorin::gui
