#pragma once
// Soak commands that make matrices: new matrices and systems, from the menu, the pop-up or the New button,
// and the random fills. Each predicts what the program must do and checks it.
#include <array>
#include <optional>

#include "soak/SoakContext.h"
#include "soak/SoakResults.h"

namespace soak {

// Answers to "Maximum": the default, small and large ranges, texts that are no number (the fill then uses
// 10), a negative number and one past 32 bits (their low 32 bits are the range).
inline const QStringList kMaxima = {"10", "10", "10", "5", "2", "1", "0", "100", "abc", "", "-5", "1000000",
                                    "4294967306", "99999999999999999999"};

namespace detail {

// One count box of the "new" commands, planned: a count, or 0, a non-number or Cancel that end the command,
// sometimes after a negative count that brings the box back with it. Returns the count, 0 when it ends.
inline int NaplanujPocet(Soak& s, InputScript& skript, const QString& titulek, const QString& vyzva,
                         const QString& navrh, int nejvic)
{
    QString nabidka = navrh;
    if (s.Sance(0.08)) {
        const QString zaporny = QString::number(-s.Nahodne(1, 5));
        skript.Add({titulek, vyzva, nabidka, zaporny});
        nabidka = zaporny;
    }
    const int volba = s.Nahodne(0, 99);
    if (volba < 4) {
        skript.Add({titulek, vyzva, nabidka, std::nullopt});
        return 0;
    }
    if (volba < 10) {
        skript.Add({titulek, vyzva, nabidka, s.Jeden(QStringList{"0", "abc", "", "1,5", "99999999999"})});
        return 0;
    }
    // Enter on the proposed count (the column box proposes the row count).
    if (volba < 25 && nabidka == navrh && navrh.toInt() >= 1 && navrh.toInt() <= nejvic) {
        skript.Add({titulek, vyzva, nabidka, nabidka});
        return navrh.toInt();
    }
    const int pocet = s.Nahodne(1, nejvic);
    skript.Add({titulek, vyzva, nabidka, QString::number(pocet)});
    return pocet;
}

inline std::string NazevNove(int oken) { return velorin::Cp1250NaUtf8(std::string(1, char(65 + oken))); }

inline void OverNulovou(Soak& s, const TVelorin& m)
{
    for (const auto& radek : m.Prvky)
        for (const TKomplexniZlomek& z : radek)
            if (!z.JeNula())
                return s.Problem(QStringLiteral("a new matrix is not all zero"));
}

} // namespace detail

// New matrix, from the menu, the pop-up or the body of the New button.
inline void NovaVelorin(Soak& s, QAction* akce)
{
    InputScript skript;
    const int radky = detail::NaplanujPocet(s, skript, QStringLiteral("Počet řádků"), QStringLiteral("Zadejte počet řádků"),
                                            QStringLiteral("3"), 7);
    const int sloupce = radky == 0 ? 0
                                   : detail::NaplanujPocet(s, skript, QStringLiteral("Počet sloupců"),
                                                           QStringLiteral("Zadejte počet sloupců"), QString::number(radky), 8);
    s.odp.input = skript.Handler(s.problemy);
    s.log.Dopln(QStringLiteral("%1 x %2").arg(radky).arg(sloupce));
    const QList<TMDIChild*> pred = s.Okna();
    akce->trigger();
    if (!skript.Empty())
        s.Problem(QStringLiteral("fewer input boxes than expected"));
    if (radky == 0 || sloupce == 0)
        return;
    TMDIChild* o = detail::OverVysledek(s, pred, Q(detail::NazevNove(int(pred.size()))));
    if (!o)
        return;
    const TVelorin& m = o->Obsah();
    if (m.PocetRadku != radky || m.PocetSloupcu != sloupce || m.JeSoustava)
        s.Problem(QStringLiteral("new matrix %1 x %2 (system %3)").arg(m.PocetRadku).arg(m.PocetSloupcu).arg(m.JeSoustava));
    detail::OverNulovou(s, m);
    if (s.f.DruhNova() != TDruhNova::Velorin)
        s.Problem(QStringLiteral("the New button does not repeat a new matrix"));
}

inline void NovaSoustava(Soak& s, QAction* akce)
{
    InputScript skript;
    const int neznamych = detail::NaplanujPocet(s, skript, QStringLiteral("Počet neznámých"),
                                                QStringLiteral("Zadejte počet neznámých"), QStringLiteral("3"), 7);
    s.odp.input = skript.Handler(s.problemy);
    s.log.Dopln(QStringLiteral("%1 unknowns").arg(neznamych));
    const QList<TMDIChild*> pred = s.Okna();
    akce->trigger();
    if (!skript.Empty())
        s.Problem(QStringLiteral("fewer input boxes than expected"));
    if (neznamych == 0)
        return;
    TMDIChild* o = detail::OverVysledek(s, pred, Q(detail::NazevNove(int(pred.size()))));
    if (!o)
        return;
    const TVelorin& m = o->Obsah();
    if (m.PocetRadku != neznamych || m.PocetSloupcu != neznamych + 1 || !m.JeSoustava)
        s.Problem(QStringLiteral("new system %1 x %2 (system %3)").arg(m.PocetRadku).arg(m.PocetSloupcu).arg(m.JeSoustava));
    detail::OverNulovou(s, m);
    if (s.f.DruhNova() != TDruhNova::Soustava)
        s.Problem(QStringLiteral("the New button does not repeat a new system"));
    if (!s.f.Akce(TPrikaz::mnuNahodneSoustava)->isEnabled())
        s.Problem(QStringLiteral("the system fill is disabled for a new system"));
}

// The body of the New button repeats the last kind of "new".
inline void NovaTlacitkem(Soak& s)
{
    s.log.Dopln(s.f.DruhNova() == TDruhNova::Soustava ? QStringLiteral("repeats a system") : QStringLiteral("repeats a matrix"));
    if (s.f.DruhNova() == TDruhNova::Soustava)
        NovaSoustava(s, s.f.Akce(TPrikaz::tolNova));
    else
        NovaVelorin(s, s.f.Akce(TPrikaz::tolNova));
}

// A random fill of the active matrix: plain (druh 0 to 3: whole numbers, fractions, decimals, complex) or,
// with soustava, a random system.
inline void Vyplnit(Soak& s, int druh, bool soustava)
{
    static const std::array<TPrikaz, 4> plne = {TPrikaz::mnuNahodneCisla, TPrikaz::mnuNahodneZlomky,
                                                             TPrikaz::mnuNahodneDesetinna, TPrikaz::mnuNahodneKomplex};
    static const std::array<TPrikaz, 4> plnePopup = {TPrikaz::mnuPNahodneCisla, TPrikaz::mnuPNahodneZlomky,
                                                                  TPrikaz::mnuPNahodneDesetinna, TPrikaz::mnuPNahodneKomplex};
    static const std::array<TPrikaz, 4> soustavy = {
        TPrikaz::mnuNahodneSoustavaCisla, TPrikaz::mnuNahodneSoustavaZlomky,
        TPrikaz::mnuNahodneSoustavaDesetinna, TPrikaz::mnuNahodneSoustavaKomplex};
    static const std::array<TPrikaz, 4> soustavyPopup = {
        TPrikaz::mnuPNahodneSoustavaCisla, TPrikaz::mnuPNahodneSoustavaZlomky,
        TPrikaz::mnuPNahodneSoustavaDesetinna, TPrikaz::mnuPNahodneSoustavaKomplex};
    QAction* akce = s.f.Akce((soustava ? (s.Sance(0.5) ? soustavy : soustavyPopup) : (s.Sance(0.5) ? plne : plnePopup))[size_t(druh)]);

    TMDIChild* o = s.Aktivni();
    if (!o)
        return s.log.Dopln(QStringLiteral("no active window"));
    const TVelorin pred = o->Obsah();
    const bool tvar = pred.PocetSloupcu == pred.PocetRadku + 1;
    InputScript skript;
    std::optional<QString> maximum;
    if (soustava && !tvar) {
        s.Povol(QStringLiteral("Velorin pro soustavu musí mít r+1 sloupců."));
    } else if (pred.Modul == 0) {
        // Over Z_p the draws take the whole field: no range is asked.
        maximum = s.Sance(0.1) ? std::nullopt : std::optional<QString>(s.Jeden(kMaxima));
        skript.Add({QStringLiteral("Maximum"), QStringLiteral("Zadejte maximální hodnotu čísla"), QStringLiteral("10"), maximum});
    }
    s.odp.input = skript.Handler(s.problemy);
    s.log.Dopln(QStringLiteral("kind %1, maximum %2").arg(druh).arg(maximum.value_or(QStringLiteral("(Cancel)"))));
    akce->trigger();
    if (!skript.Empty())
        s.Problem(QStringLiteral("the maximum was not asked"));
    if (soustava && !tvar) {
        s.OcekavejChyby({QStringLiteral("Velorin pro soustavu musí mít r+1 sloupců.")}, QStringLiteral("system fill"));
        if (QString t = RozdilPresne(pred, o->Obsah()); !t.isEmpty())
            s.Problem(QStringLiteral("a refused system fill changed the matrix: ") + t);
        return;
    }
    s.OcekavejChyby({}, QStringLiteral("random fill"));
    const TVelorin& m = o->Obsah();
    if (m.PocetRadku != pred.PocetRadku || m.PocetSloupcu != pred.PocetSloupcu || m.Nazev != pred.Nazev
        || m.JeSoustava != pred.JeSoustava)
        return s.Problem(QStringLiteral("the fill changed the size, name or system mark"));
    if (m.Modul != pred.Modul)
        return s.Problem(QStringLiteral("the fill changed the field"));
    if (m.Modul != 0)
        return s.log.Pocitej(QStringLiteral("random fills over Z_p"));
    if (druh != 0 || soustava)
        return;
    // Whole numbers: every cell a whole number below the range (the low 32 bits of the maximum; the draws
    // are taken as signed 32-bit numbers).
    bool cislo = false;
    const qlonglong max = maximum.value_or(QStringLiteral("10")).toLongLong(&cislo);
    const uint32_t rozsah = uint32_t(cislo ? max : 10);
    for (const auto& radek : m.Prvky)
        for (const TKomplexniZlomek& z : radek) {
            const long double v = z.Re.NaRealne();
            const bool vRozsahu = rozsah <= 0x80000000u ? v >= 0 && v < std::max<long double>(rozsah, 1)
                                                        : v >= INT32_MIN && v <= INT32_MAX;
            if (!z.Im.JeNula() || v != std::floor(v) || !vRozsahu)
                return s.Problem(QStringLiteral("a random whole number %1 for the range %2").arg(Q(z.NaText())).arg(rozsah));
        }
}

} // namespace soak
