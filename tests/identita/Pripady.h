#pragma once
// The cases of the identity fixture: each group makes its inputs from the case's seed, runs every
// operation of the number layer or of the matrix engine on them and records what came out.
#include <cstdint>
#include <string>
#include <string_view>

#include "identita/Vstupy.h"
#include "matrix/Reseni.h"
#include "operace/Operace.h"
#include "identita/Zaznam.h"

namespace velorin::identita {

// A binary operation that may reduce its operands in place: the result and both operands afterwards.
template <class T, class Op>
void Dvojice(Zaznam& z, const char* co, const T& a, const T& b, Op op)
{
    z.Zkus(co, [&] {
        T x = a, y = b;
        const T r = op(x, y);
        if constexpr (std::is_same_v<T, TZlomek>) {
            z.Zlomek(r);
            z.Zlomek(x);
            z.Zlomek(y);
        } else {
            z.Komplex(r);
            z.Komplex(x);
            z.Komplex(y);
        }
    });
}

inline void Zlomky(Nahoda& n, Zaznam& z)
{
    const TZlomek a = NahodnyZlomek(n, NahodnyDruh(n));
    const TZlomek b = NahodnyZlomek(n, NahodnyDruh(n));
    z.Nadpis("a");
    z.Zlomek(a);
    z.Nadpis("b");
    z.Zlomek(b);
    Dvojice(z, "Plus", a, b, [](TZlomek& x, TZlomek& y) { return x.Plus(y); });
    Dvojice(z, "Minus", a, b, [](TZlomek& x, TZlomek& y) { return x.Minus(y); });
    Dvojice(z, "Krat", a, b, [](TZlomek& x, TZlomek& y) { return x.Krat(y); });
    Dvojice(z, "Deleno", a, b, [](TZlomek& x, TZlomek& y) { return x.Deleno(y); });
    z.Zkus("Prevracena", [&] { z.Zlomek(a.Prevracena()); });
    z.Zkus("Opacna", [&] { z.Zlomek(a.Opacna()); });
    z.Zkus("CreateCopy", [&] {
        z.Zlomek(TZlomek::CreateCopy(a, true));
        z.Zlomek(TZlomek::CreateCopy(a, false));
    });
    z.Zkus("Zkratit", [&] {
        TZlomek x = a;
        x.Zkratit();
        z.Zlomek(x);
    });
    z.Nadpis("NaRealne");
    z.Zlomek(TZlomek::CreateReal(a.NaRealne()));

    // Construction from raw fields: small, near the limit, near the 64-bit range, zero denominators.
    const auto pole = [&n] {
        switch (n.Cislo(0, 3)) {
        case 0: return n.Cislo(-60, 60);
        case 1: return n.Znamenko(n.Cislo(9999990000LL, 10000010000LL));
        case 2: return Velke(n);
        default: return n.Cislo(INT64_MIN, INT64_MAX);
        }
    };
    const int64_t cela = pole(), citatel = pole(), jmenovatel = n.Mince(15) ? 0 : pole();
    z.Zkus("Create", [&] {
        z.Zlomek(TZlomek::Create(true, cela, citatel, jmenovatel));
        z.Zlomek(TZlomek::Create(false, cela, citatel, jmenovatel));
    });
    z.Nadpis("Nsd");
    z.Cislo(Nsd(citatel, jmenovatel));
    z.Cislo(Nsd(citatel % 1000000, jmenovatel % 1000000));
    z.Nadpis("Nsn");
    z.Cislo(Nsn(citatel, jmenovatel));
    z.Cislo(Nsn(citatel % 1000000, jmenovatel % 1000000));

    // Decimal and scientific texts, beyond the exact range too.
    std::string t = n.Mince() ? "-" : "";
    t += std::to_string(n.Cislo(0, n.Mince() ? 99 : INT64_MAX));
    if (!n.Mince(4)) {
        t += ",";
        for (int64_t i = n.Cislo(1, 25); i > 0; --i)
            t += static_cast<char>('0' + n.Cislo(0, 9));
    }
    if (n.Mince(3))
        t += "E" + std::to_string(n.Cislo(-40, 40));
    z.Zkus(("CreateText " + t).c_str(), [&] {
        z.Zlomek(TZlomek::CreateText(t, true));
        z.Zlomek(TZlomek::CreateText(t, false));
    });
}

inline void Komplexni(Nahoda& n, Zaznam& z)
{
    const TKomplexniZlomek a = NahodnyKomplex(n, NahodnyDruh(n), NahodnyDruh(n));
    const TKomplexniZlomek b = NahodnyKomplex(n, NahodnyDruh(n), NahodnyDruh(n));
    z.Nadpis("a");
    z.Komplex(a);
    z.Nadpis("b");
    z.Komplex(b);
    using K = TKomplexniZlomek;
    Dvojice(z, "Plus", a, b, [](K& x, K& y) { return x.Plus(y); });
    Dvojice(z, "Minus", a, b, [](K& x, K& y) { return x.Minus(y); });
    Dvojice(z, "Krat", a, b, [](K& x, K& y) { return x.Krat(y); });
    Dvojice(z, "Deleno", a, b, [](K& x, K& y) { return x.Deleno(y); });
    Dvojice(z, "KratSe", a, b, [](K& x, K& y) { x.KratSe(y); return x; });
    Dvojice(z, "PlusSe", a, b, [](K& x, K& y) { x.PlusSe(y); return x; });
    z.Zkus("Opacny", [&] { z.Komplex(a.Opacny()); });
    z.Zkus("CreateCopy", [&] { z.Komplex(K::CreateCopy(a)); });
}

inline Naplneni NahodneNaplneni(Nahoda& n)
{
    return static_cast<Naplneni>(n.Cislo(0, static_cast<int>(Naplneni::Pocet) - 1));
}

// The result of the table's operation `id` on A, as its command runs it.
inline TVelorin Tabulka(std::string_view id, const TVelorin& A, const TNastaveniVypoctu& n, const Prubeh& kroky)
{
    const TZruseni zruseni;
    return Operace(id).Proved({{A}}, n, {kroky, {}}, nullptr, zruseni).Matice.at(0);
}

// Every elimination the program runs, with every option.
inline void Eliminace(Zaznam& z, const TVelorin& A)
{
    for (int volby = 0; volby < 8; ++volby) {
        const bool J = volby & 1, C = volby & 2, P = volby & 4;
        const std::string o = std::to_string(volby);
        z.Zkus(("Horni " + o).c_str(), [&] { z.Matice(HorniTrojuhelnikova(A, J, C, P, z.Kroky())); });
        z.Zkus(("Dolni " + o).c_str(), [&] { z.Matice(DolniTrojuhelnikova(A, J, C, P, z.Kroky())); });
    }
    for (const bool C : {false, true}) {
        // The identity and the diagonal form as their commands run them.
        const TNastaveniVypoctu n{.GaussCela = C};
        z.Zkus(C ? "Jednotkova C" : "Jednotkova", [&] { z.Matice(Tabulka("Jednotkova", A, n, z.Kroky())); });
        z.Zkus(C ? "Diagonalni C" : "Diagonalni", [&] { z.Matice(Tabulka("Diagonalni", A, n, z.Kroky())); });
    }
    z.Zkus("DeterminantAHodnost", [&] {
        TKomplexniZlomek D;
        int32_t h = -1;
        DeterminantAHodnost(A, D, h);
        z.Komplex(D);
        z.Cislo(h);
    });
    z.Zkus("Inverzni", [&] { z.Matice(Tabulka("Inverzni", A, {}, z.Kroky())); });
}

inline void Matice(Nahoda& n, Zaznam& z, int32_t nejvic)
{
    int32_t radku = static_cast<int32_t>(n.Cislo(0, nejvic));
    int32_t sloupcu;
    switch (n.Cislo(0, 3)) {
    case 0: sloupcu = radku; break;
    case 1: sloupcu = radku + 1; break;
    default: sloupcu = static_cast<int32_t>(n.Cislo(0, nejvic + 1)); break;
    }
    if (sloupcu == 0)
        radku = n.Mince() ? 0 : radku;  // rows without cells as well as no rows at all
    const Naplneni p = NahodneNaplneni(n);
    const TVelorin A = NahodnaMatice(n, radku, sloupcu, p);
    z.Nadpis("A");
    z.Matice(A);
    Eliminace(z, A);

    for (const TRadekVelorin& r : A.Prvky)
        z.Zkus("RadekNaCela", [&] { z.Radek(RadekNaCela(r)); });
    if (radku >= 2) {
        TKomplexniZlomek f = NahodnyKomplex(n, NahodnyDruh(n), NahodnyDruh(n));
        z.Nadpis("f");
        z.Komplex(f);
        z.Zkus("SectiRadky", [&] { z.Radek(SectiRadky(A.Prvky[0], VynasobRadek(A.Prvky[1], f))); });
        z.Zkus("VydelRadek", [&] { z.Radek(VydelRadek(A.Prvky[0], f)); });
        z.Zkus("VynasobK", [&] { z.Matice(VynasobK(A, f)); });
    }

    const TVelorin B = NahodnaMatice(n, sloupcu, static_cast<int32_t>(n.Cislo(0, nejvic)), NahodneNaplneni(n));
    const TVelorin C = NahodnaMatice(n, radku, sloupcu, NahodneNaplneni(n));
    z.Nadpis("B");
    z.Matice(B);
    z.Nadpis("C");
    z.Matice(C);
    z.Zkus("Vynasob", [&] { z.Matice(Vynasob(A, B)); });
    z.Zkus("Vynasob AT", [&] { z.Matice(Vynasob(A, Transponovana(A))); });
    z.Zkus("Secti", [&] { z.Matice(Secti(A, C)); });
    z.Zkus("Odecti", [&] { z.Matice(Odecti(A, C)); });
    z.Zkus("Opacna", [&] { z.Matice(Opacna(A)); });
}

// A larger square matrix or system of whole numbers 0..9, whose elimination leaves the exact range for
// reals part of the way through, so rows mix exact and real cells.
inline void VetsiMatice(Nahoda& n, Zaznam& z)
{
    const int32_t radku = static_cast<int32_t>(n.Cislo(7, 13));
    const Naplneni p[] = {Naplneni::Cela, Naplneni::Cela, Naplneni::Zlomky, Naplneni::Komplexni, Naplneni::Realna,
                          Naplneni::Smisena};
    const TVelorin A = NahodnaMatice(n, radku, radku + static_cast<int32_t>(n.Cislo(0, 1)), p[n.Cislo(0, 5)]);
    z.Nadpis("A");
    z.Matice(A);
    Eliminace(z, A);
}

// Reals with zero imaginary parts, the cells an elimination meets once values have outgrown the fractions:
// small and huge values (a step may overflow part-way), zeros of both signs, exact zeros and whole cells
// among them, now and then an infinity or a subnormal.
inline TKomplexniZlomek RealnaBunka(Nahoda& n)
{
    TZlomek re;
    switch (n.Cislo(0, 9)) {
    case 0: re = TZlomek::CreateReal(n.Mince() ? 0.0L : -0.0L); break;
    case 1: re = TZlomek::CreateInt(true, n.Cislo(-9, 9)); break;
    case 2: re = TZlomek::CreateReal(std::ldexp(static_cast<long double>(n.Znamenko(n.Cislo(1, 1000))), static_cast<int>(n.Cislo(16300, 16383)))); break;
    case 3: re = TZlomek::CreateReal(n.Mince(8) ? NekonecnyReal(n) : std::ldexp(static_cast<long double>(n.Znamenko(n.Cislo(1, 1000))), -16440)); break;
    default: re = TZlomek::CreateReal(static_cast<long double>(n.Cislo(-99999, 99999)) / static_cast<long double>(n.Cislo(1, 997))); break;
    }
    const TZlomek im = n.Mince(5) ? TZlomek::CreateInt(true, 0) : TZlomek::CreateReal(n.Mince() ? 0.0L : -0.0L);
    return TKomplexniZlomek::CreateParts(re, im);
}

inline void RealneMatice(Nahoda& n, Zaznam& z)
{
    const int32_t radku = static_cast<int32_t>(n.Cislo(1, 12));
    const int32_t sloupcu = n.Mince() ? radku + static_cast<int32_t>(n.Cislo(0, 1)) : static_cast<int32_t>(n.Cislo(1, 13));
    // Most matrices stay small-valued, so their steps run to the end; the others mix in the rarer cells.
    const bool vsechny = n.Mince(3);
    TVelorin A = TVelorin::Create(radku, sloupcu, "");
    for (TRadekVelorin& radek : A.Prvky)
        for (TKomplexniZlomek& cell : radek)
            cell = vsechny ? RealnaBunka(n)
                           : TKomplexniZlomek::CreateParts(
                                 TZlomek::CreateReal(static_cast<long double>(n.Cislo(-999, 999)) / static_cast<long double>(n.Cislo(1, 97))),
                                 TZlomek::CreateReal(n.Mince(4) ? -0.0L : 0.0L));
    A.NastavSoustavu(sloupcu == radku + 1);
    z.Nadpis("A");
    z.Matice(A);
    Eliminace(z, A);
}

// Exact values with zero imaginary parts, the cells of most eliminations: whole numbers and fractions of
// every exact kind, reduced or not, near the limit and near the 64-bit range (so products and sums leave
// the fields part-way), and imaginary zeros of every kind, now and then a real zero.
inline TKomplexniZlomek PresnaBunka(Nahoda& n, bool velke)
{
    const Druh druhy[] = {Druh::Cele, Druh::Zlomek, Druh::Zlomek, Druh::Nezkraceny, Druh::Desetinny, Druh::Nula,
                          Druh::UMeze, Druh::Velky};
    TZlomek re = NahodnyZlomek(n, druhy[n.Cislo(0, velke ? 7 : 5)]);
    if (re.Typ == TypZlomku::Realny && !velke)
        re = TZlomek::CreateInt(true, n.Cislo(-9, 9));
    TZlomek im = n.Mince(12) ? TZlomek::CreateReal(n.Mince() ? 0.0L : -0.0L) : TZlomek::CreateInt(!n.Mince(6), 0);
    if (im.Typ != TypZlomku::Realny)
        im.Typ = static_cast<int32_t>(n.Cislo(TypZlomku::Vypocteny, TypZlomku::Desetinny));
    return TKomplexniZlomek::CreateParts(re, im);
}

inline void PresneMatice(Nahoda& n, Zaznam& z)
{
    const int32_t radku = static_cast<int32_t>(n.Cislo(1, 8));
    const int32_t sloupcu = n.Mince() ? radku + static_cast<int32_t>(n.Cislo(0, 1)) : static_cast<int32_t>(n.Cislo(1, 9));
    // Mostly moderate values, whose steps stay exact to the end; a third mix in values near the limits.
    const bool velke = n.Mince(3);
    TVelorin A = TVelorin::Create(radku, sloupcu, "");
    for (TRadekVelorin& radek : A.Prvky)
        for (TKomplexniZlomek& cell : radek)
            cell = PresnaBunka(n, velke);
    A.NastavSoustavu(sloupcu == radku + 1);
    z.Nadpis("A");
    z.Matice(A);
    Eliminace(z, A);
    if (radku >= 2) {
        const TKomplexniZlomek f = PresnaBunka(n, velke);
        z.Nadpis("f");
        z.Komplex(f);
        z.Zkus("SectiRadky", [&] { z.Radek(SectiRadky(A.Prvky[0], VynasobRadek(A.Prvky[1], f))); });
        z.Zkus("VydelRadek", [&] { z.Radek(VydelRadek(A.Prvky[0], f)); });
    }
}

// The solution set and the null space, on the same packed rows of reals as the eliminations: larger whole
// systems that leave the exact range part of the way, and systems of reals with the rarer cells.
inline void Reseni(Nahoda& n, Zaznam& z)
{
    const bool cela = n.Mince(3);
    const int32_t radku = static_cast<int32_t>(cela ? n.Cislo(7, 13) : n.Cislo(1, 12));
    const int32_t sloupcu = n.Mince() ? radku + 1 : static_cast<int32_t>(n.Cislo(1, 13));
    TVelorin S = TVelorin::Create(radku, sloupcu, "");
    for (TRadekVelorin& radek : S.Prvky)
        for (TKomplexniZlomek& cell : radek)
            cell = cela ? TKomplexniZlomek::CreateInt(static_cast<int32_t>(n.Cislo(0, 9))) : RealnaBunka(n);
    z.Nadpis("S");
    z.Matice(S);
    z.Zkus("ResitSoustavu", [&] {
        const TReseni R = ResitSoustavu(S, z.Kroky());
        z.Cislo(static_cast<int64_t>(R.Druh));
        z.Cislo(R.HodnostA);
        z.Cislo(R.HodnostRozsirene);
        z.Matice(R.Partikularni);
        z.Matice(R.Baze);
        for (const int32_t v : R.Volne)
            z.Cislo(v);
        z.Cislo(R.Rozpor);
        z.Cislo(R.Nepresna);
    });
    z.Zkus("Jadro", [&] { z.Matice(Jadro(S, z.Kroky())); });
}

} // namespace velorin::identita
