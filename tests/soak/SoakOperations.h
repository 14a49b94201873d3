#pragma once
// Soak commands of the menus: new matrices and systems, random fills, the three operation dialogs,
// rename, closing and activating windows, the settings, the window arrangement, the rank and determinant
// panel and the about box. Each predicts what the program must do (windows opened, questions asked,
// error boxes shown) and checks it.
#include <array>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/uNasobeniK.h"
#include "dialogs/uOperace.h"
#include "dialogs/uOperaceJedne.h"
#include "soak/SoakContext.h"

namespace soak {

// Names typed for results and renames: the code page's letters, blanks, Qt's caption placeholder, an
// ampersand, a separator of the text file, and letters the code page does not have.
inline const QStringList kNazvy = {
    "V", "W", "X1", "Výsledek", "Řešení č. 2", "A", "", "   ", "a;b", "[*]", "&Ž", "€ 5", "名前",
    "ĚŠČŘŽÝÁÍÉ ěščřžýáíéůú", "Dlouhý název velorin s mezerami 0123456789 abcdefghijklmnopqrstuvwxyz",
};
// Answers to "Maximum": the default, small and large ranges, texts that are no number (the fill then uses
// 10), a negative number and one past 32 bits (their low 32 bits are the range).
inline const QStringList kMaxima = {"10", "10", "10", "5", "2", "1", "0", "100", "abc", "", "-5", "1000000",
                                    "4294967306", "99999999999999999999"};
inline const QStringList kKonstanty = {"1", "0", "-1", "2", "1/2", "-3/4", "3+i2", "i1", "-2,5", "1E3", "0,1",
                                       "2 1/3", "abc", "1/0", "", "1,2,3", "99999999999999999999", "i", "1E4000"};

namespace detail {

// Presses OK; a dialog that stays open (an error, or No to the question) is then left with Cancel.
template <class Dialog>
void PotvrdNeboZrus(Dialog& d)
{
    d.btnOK->click();
    if (d.result() != QDialog::Accepted)
        d.btnCancel->click();
}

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

// The list of a dialog: the captions of the open windows in the main window's order, the active one selected.
inline void OverSeznam(Soak& s, const QComboBox* seznam)
{
    const QList<TMDIChild*> okna = s.Okna();
    QStringList cekam, je;
    for (TMDIChild* o : okna)
        cekam.append(o->Titulek());
    for (int i = 0; i < seznam->count(); ++i)
        je.append(seznam->itemText(i));
    if (je != cekam)
        s.Problem(QStringLiteral("dialog list [%1], windows [%2]").arg(je.join(" | "), cekam.join(" | ")));
    const int aktivni = int(okna.indexOf(s.Aktivni()));
    if (seznam->currentIndex() != std::max(aktivni, 0))
        s.Problem(QStringLiteral("dialog list selects %1, the active window is %2").arg(seznam->currentIndex()).arg(aktivni));
}

// Picks a list position: mostly the one proposed, sometimes another.
inline int ZvolPolozku(Soak& s, QComboBox* seznam)
{
    if (seznam->count() > 1 && s.Sance(0.4))
        seznam->setCurrentIndex(s.Nahodne(0, seznam->count() - 1));
    return seznam->currentIndex();
}

inline void ZvolNazev(Soak& s, QLineEdit* pole)
{
    if (s.Sance(0.4))
        pole->setText(s.Jeden(kNazvy));
}

// The result window of an operation: named as typed, captioned with the name, active.
inline TMDIChild* OverVysledek(Soak& s, const QList<TMDIChild*>& pred, const QString& nazev)
{
    ++s.ocekavanoOken;
    TMDIChild* o = Soak::Nove(pred, s.Okna());
    if (!o) {
        s.Problem(QStringLiteral("no result window opened"));
        return nullptr;
    }
    if (o != s.Aktivni())
        s.Problem(QStringLiteral("the result window is not the active one"));
    if (Q(o->Obsah().Nazev) != nazev || o->Soubor != QString())
        s.Problem(QStringLiteral("result named \"%1\", expected \"%2\"").arg(Q(o->Obsah().Nazev), nazev));
    return o;
}

const QString kNepresne = QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný.");

// What exact arithmetic says of an elimination's result: the inverse times the source is the identity,
// and when the identity form of a system has the identity on the left, its last column solves the system.
inline void OverEliminaci(Soak& s, int kod, const TVelorin& S, const TVelorin& R)
{
    if (!Presna(S) || !Presna(R))
        return;
    const int32_t n = S.PocetRadku;
    if (kod == 7) {
        const TVelorin soucin = velorin::Vynasob(S, R);
        if (!Presna(soucin))
            return;
        if (!JednotkovyBlok(soucin, n))
            s.Problem(QStringLiteral("the inverse times the source is not the identity"));
        s.log.Pocitej(QStringLiteral("inverses checked"));
    }
    if (kod == 5 && S.PocetSloupcu == n + 1 && R.PocetSloupcu == n + 1 && JednotkovyBlok(R, n)) {
        const TVelorin Ax = velorin::Vynasob(S.Vyrizni(0, 0, n, n), R.Vyrizni(n, 0, 1, n));
        if (!Presna(Ax))
            return;
        for (int32_t r = 0; r < n; ++r)
            if (!StejnaHodnota(Ax.Prvky[size_t(r)][0], S.Prvky[size_t(r)][size_t(n)]))
                return s.Problem(QStringLiteral("the solution in the identity form does not solve row %1").arg(r));
        s.log.Pocitej(QStringLiteral("systems solved and checked"));
    }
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
    if (s.f.DruhNova() != 0)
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
    if (s.f.DruhNova() != 1)
        s.Problem(QStringLiteral("the New button does not repeat a new system"));
    if (!s.f.mnuNahodneSoustava->menuAction()->isEnabled())
        s.Problem(QStringLiteral("the system fill is disabled for a new system"));
}

// The body of the New button repeats the last kind of "new".
inline void NovaTlacitkem(Soak& s)
{
    s.log.Dopln(s.f.DruhNova() == 1 ? QStringLiteral("repeats a system") : QStringLiteral("repeats a matrix"));
    if (s.f.DruhNova() == 1)
        NovaSoustava(s, s.f.tolNova);
    else
        NovaVelorin(s, s.f.tolNova);
}

// A random fill of the active matrix: plain (druh 0 to 3: whole numbers, fractions, decimals, complex) or,
// with soustava, a random system.
inline void Vyplnit(Soak& s, int druh, bool soustava)
{
    static const std::array<QAction* TMainForm::*, 4> plne = {&TMainForm::mnuNahodneCisla, &TMainForm::mnuNahodneZlomky,
                                                             &TMainForm::mnuNahodneDesetinna, &TMainForm::mnuNahodneKomplex};
    static const std::array<QAction* TMainForm::*, 4> plnePopup = {&TMainForm::mnuPNahodneCisla, &TMainForm::mnuPNahodneZlomky,
                                                                  &TMainForm::mnuPNahodneDesetinna, &TMainForm::mnuPNahodneKomplex};
    static const std::array<QAction* TMainForm::*, 4> soustavy = {
        &TMainForm::mnuNahodneSoustavaCisla, &TMainForm::mnuNahodneSoustavaZlomky,
        &TMainForm::mnuNahodneSoustavaDesetinna, &TMainForm::mnuNahodneSoustavaKomplex};
    static const std::array<QAction* TMainForm::*, 4> soustavyPopup = {
        &TMainForm::mnuPNahodneSoustavaCisla, &TMainForm::mnuPNahodneSoustavaZlomky,
        &TMainForm::mnuPNahodneSoustavaDesetinna, &TMainForm::mnuPNahodneSoustavaKomplex};
    QAction* akce = s.f.*(soustava ? (s.Sance(0.5) ? soustavy : soustavyPopup) : (s.Sance(0.5) ? plne : plnePopup))[size_t(druh)];

    TMDIChild* o = s.Aktivni();
    if (!o)
        return s.log.Dopln(QStringLiteral("no active window"));
    const TVelorin pred = o->Obsah();
    const bool tvar = pred.PocetSloupcu == pred.PocetRadku + 1;
    InputScript skript;
    std::optional<QString> maximum;
    if (soustava && !tvar) {
        s.Povol(QStringLiteral("Velorin pro soustavu musí mít r+1 sloupců."));
    } else {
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

// One-matrix operations 1 to 8 through their dialog.
inline void OperaceJedne(Soak& s, int kod)
{
    static const std::array<std::pair<QAction* TMainForm::*, QAction* TMainForm::*>, 8> akce = {{
        {&TMainForm::mnuOpacna, &TMainForm::tobOpacna},
        {&TMainForm::mnuTransponovat, &TMainForm::tobTransponovat},
        {&TMainForm::mnuHorniTrojuh, &TMainForm::tobHorniTrojuh},
        {&TMainForm::mnuDolniTrojuh, &TMainForm::tobDolniTrojuh},
        {&TMainForm::mnuJednotkova, &TMainForm::tobJednotkova},
        {&TMainForm::mnuDiagonalni, &TMainForm::tobDiagonalni},
        {&TMainForm::mnuInverzni, &TMainForm::tobInverzni},
        {&TMainForm::mnuOriznout, &TMainForm::tobOriznout},
    }};
    static const char* const titulky[] = {"Opačná velorin", "Transponovaná velorin", "Horní trojúhelníková velorin",
                                          "Dolní trojúhelníková velorin", "Jednotková velorin", "Diagonální velorin",
                                          "Inverzní velorin", "Oříznout velorin"};
    velorin::gui::TfrmOperaceJedne& d = s.app.frmOperaceJedne;
    const QList<TMDIChild*> pred = s.Okna();

    TVelorin S;
    QString N;
    std::optional<TVelorin> presne;  // the result when it can be told in advance (codes 1, 2, 8)
    QString chyba;                   // the error box expected
    std::optional<bool> ano;         // the answer to the partial-result question, if asked
    s.odp.yesNo = [&](const SoakAnswers::Question& q) {
        const QString cekam = kod == 7 ? QStringLiteral("Inverzní velorin nelze vypočítat")
                                       : QStringLiteral("Gausovu eliminaci nelze provést. Má se uložit částečný výsledek?");
        if (kod < 3 || kod > 7 || q.text != cekam || ano)
            s.Problem(QStringLiteral("unexpected question \"%1\"").arg(q.text));
        ano = s.Sance(0.5);
        s.log.Dopln(*ano ? QStringLiteral("partial result: Yes") : QStringLiteral("partial result: No"));
        return *ano;
    };
    s.odp.dialog = [&](QDialog& dlg) {
        if (&dlg != &d || d.windowTitle() != QString::fromUtf8(titulky[kod - 1]) || d.Operace != kod)
            s.Problem(QStringLiteral("the one-matrix dialog came as \"%1\" with code %2").arg(dlg.windowTitle()).arg(d.Operace));
        detail::OverSeznam(s, d.cmbVelorin);
        const int i = detail::ZvolPolozku(s, d.cmbVelorin);
        detail::ZvolNazev(s, d.edtVysledek);
        TMDIChild* W = s.Okna().value(i);
        if (!W)
            return s.Problem(QStringLiteral("the dialog lists no window"));
        S = W->Obsah();
        N = d.edtVysledek->text();
        s.log.Dopln(QStringLiteral("code %1 on \"%2\" (%3 x %4) as \"%5\"").arg(kod).arg(W->Titulek()).arg(S.PocetRadku).arg(S.PocetSloupcu).arg(N));
        try {
            if (kod == 1)
                presne = velorin::Opacna(S);
            else if (kod == 2)
                presne = velorin::Transponovana(S);
            else if (kod == 8) {
                const TMDIChild::TVyber v = W->Vyber();
                presne = S.Vyrizni(v.Left - 1, v.Top - 1, v.Right - v.Left + 1, v.Bottom - v.Top + 1);
            } else if (kod == 7 && S.PocetRadku != S.PocetSloupcu)
                throw velorin::ENelze(velorin::ZpravaJenCtvercova);
        } catch (const std::exception& e) {
            chyba = Soak::TextChyby(e);
        }
        if (kod == 7)
            s.Povol(QString::fromUtf8(velorin::ZpravaJenCtvercova));
        if (kod == 8)
            s.Povol(QStringLiteral("Špatně zadané rozměry"));
        s.PovolAritmetiku({&S});
        detail::PotvrdNeboZrus(d);
    };
    const auto& [menu, tlacitko] = akce[size_t(kod - 1)];
    (s.f.*(s.Sance(0.5) ? menu : tlacitko))->trigger();
    if (s.odp.Count(Kind::Dialog) != 1)
        return s.Problem(QStringLiteral("the one-matrix dialog was not shown"));

    // A failure shows its error box, opens no window and leaves the dialog open; the eliminations turn
    // theirs into the question instead.
    s.OcekavejChyby(chyba.isEmpty() ? QStringList{} : QStringList{chyba}, QStringLiteral("one-matrix operation"));
    if (!chyba.isEmpty()) {
        if (ano)
            s.Problem(QStringLiteral("a question came with the error"));
        return s.log.Dopln(QStringLiteral("refused"));
    }
    if (ano == false) {
        if (s.odp.Count(Kind::Warning) != 0)
            s.Problem(QStringLiteral("a warning after a declined partial result"));
        return;
    }
    TMDIChild* o = detail::OverVysledek(s, pred, N);
    if (!o)
        return;
    if (kod == 7 && ano)
        presne = TVelorin::CreateCopy(S, std::string());
    if (presne) {
        if (QString t = RozdilPresne(*presne, o->Obsah()); !t.isEmpty())
            s.Problem(QStringLiteral("result: ") + t);
    } else if (o->Obsah().PocetSloupcu != S.PocetSloupcu || o->Obsah().PocetRadku > S.PocetRadku
               || (kod == 7 && o->Obsah().PocetRadku != S.PocetRadku)) {
        // The triangular forms drop zero rows; the inverse keeps the size.
        s.Problem(QStringLiteral("the result is %1 x %2, the source %3 x %4")
                      .arg(o->Obsah().PocetRadku)
                      .arg(o->Obsah().PocetSloupcu)
                      .arg(S.PocetRadku)
                      .arg(S.PocetSloupcu));
    } else if (!ano) {
        detail::OverEliminaci(s, kod, S, o->Obsah());
    }
    // The closing warning: the source's mark for the opposite and the transpose, the result's otherwise.
    const bool oznacena = kod <= 2 ? S.Nepresna : o->Obsah().Nepresna;
    const QStringList cekam = oznacena && s.f.ZpravaNepresne() ? QStringList{detail::kNepresne} : QStringList{};
    if (s.odp.Messages(Kind::Warning) != cekam)
        s.Problem(QStringLiteral("warnings [%1], expected [%2]").arg(s.odp.Messages(Kind::Warning).join(" | "), cekam.join(" | ")));
    if (o->Obsah().Nepresna)
        s.log.Pocitej(QStringLiteral("inexact results"));
}

// Sum, difference, product through the two-matrix dialog.
inline void OperaceDvou(Soak& s, int kod)
{
    static const std::array<std::pair<QAction* TMainForm::*, QAction* TMainForm::*>, 3> akce = {{
        {&TMainForm::mnuScitat, &TMainForm::tobScitat},
        {&TMainForm::mnuOdecitat, &TMainForm::tobOdcitat},
        {&TMainForm::mnuNasobit, &TMainForm::tobNasobit},
    }};
    static const char* const titulky[] = {"Sčítání", "Odčítání", "Násobení"};
    velorin::gui::TfrmOperaceDvou& d = s.app.frmOperaceDvou;
    const QList<TMDIChild*> pred = s.Okna();
    TVelorin R;
    QString N, chyba;
    s.odp.dialog = [&](QDialog& dlg) {
        if (&dlg != &d || d.windowTitle() != QString::fromUtf8(titulky[kod - 1]) || d.Operace != kod)
            s.Problem(QStringLiteral("the two-matrix dialog came as \"%1\"").arg(dlg.windowTitle()));
        detail::OverSeznam(s, d.cmbVelorin1);
        detail::OverSeznam(s, d.cmbVelorin2);
        TMDIChild* A = s.Okna().value(detail::ZvolPolozku(s, d.cmbVelorin1));
        TMDIChild* B = s.Okna().value(detail::ZvolPolozku(s, d.cmbVelorin2));
        detail::ZvolNazev(s, d.edtVysledek);
        if (!A || !B)
            return s.Problem(QStringLiteral("the dialog lists no window"));
        N = d.edtVysledek->text();
        s.log.Dopln(QStringLiteral("code %1: \"%2\" %3 x %4 with \"%5\" %6 x %7 as \"%8\"")
                        .arg(kod)
                        .arg(A->Titulek())
                        .arg(A->Obsah().PocetRadku)
                        .arg(A->Obsah().PocetSloupcu)
                        .arg(B->Titulek())
                        .arg(B->Obsah().PocetRadku)
                        .arg(B->Obsah().PocetSloupcu)
                        .arg(N));
        try {
            R = kod == 1 ? velorin::Secti(A->Obsah(), B->Obsah())
              : kod == 2 ? velorin::Odecti(A->Obsah(), B->Obsah())
                         : velorin::Vynasob(A->Obsah(), B->Obsah());
        } catch (const std::exception& e) {
            chyba = Soak::TextChyby(e);
        }
        for (const char* z : {"Nelze sčítat, velorin mají různé rozměry", "Nelze odečítat, velorin mají různé rozměry",
                              "Špatné rozměry velorin pro násobení"})
            s.Povol(QString::fromUtf8(z));
        s.PovolAritmetiku({&A->Obsah(), &B->Obsah()});
        detail::PotvrdNeboZrus(d);
    };
    const auto& [menu, tlacitko] = akce[size_t(kod - 1)];
    (s.f.*(s.Sance(0.5) ? menu : tlacitko))->trigger();
    if (s.odp.Count(Kind::Dialog) != 1)
        return s.Problem(QStringLiteral("the two-matrix dialog was not shown"));
    s.OcekavejChyby(chyba.isEmpty() ? QStringList{} : QStringList{chyba}, QStringLiteral("two-matrix operation"));
    if (s.odp.Count(Kind::Warning) != 0)
        s.Problem(QStringLiteral("the two-matrix dialog warned"));
    if (!chyba.isEmpty())
        return s.log.Dopln(QStringLiteral("refused"));
    if (TMDIChild* o = detail::OverVysledek(s, pred, N))
        if (QString t = RozdilPresne(R, o->Obsah()); !t.isEmpty())
            s.Problem(QStringLiteral("result: ") + t);
}

inline void NasobitK(Soak& s)
{
    velorin::gui::TfrmNasobeniK& d = s.app.frmNasobeniK;
    const QList<TMDIChild*> pred = s.Okna();
    TVelorin R;
    QString N, chyba;
    s.odp.dialog = [&](QDialog& dlg) {
        if (&dlg != &d || d.windowTitle() != QStringLiteral("Násobení konstantou"))
            s.Problem(QStringLiteral("the constant dialog came as \"%1\"").arg(dlg.windowTitle()));
        detail::OverSeznam(s, d.cmbVelorin);
        TMDIChild* W = s.Okna().value(detail::ZvolPolozku(s, d.cmbVelorin));
        detail::ZvolNazev(s, d.edtVysledek);
        if (s.Sance(0.6)) {
            QString k = s.Jeden(kKonstanty);
            if (s.Sance(0.5))
                k.replace(u'i', QChar(velorin::ImaginarniZnak));
            d.edtKonstanta->setText(k);
        }
        if (!W)
            return s.Problem(QStringLiteral("the dialog lists no window"));
        N = d.edtVysledek->text();
        const QString k = d.edtKonstanta->text();
        s.log.Dopln(QStringLiteral("\"%1\" times \"%2\" as \"%3\"").arg(W->Titulek(), k, N));
        TVelorin konstanta = TVelorin::Create(1, 1, {});
        try {
            konstanta.Prvky[0][0] = TKomplexniZlomek::CreateText(k.toStdString());
            R = velorin::VynasobK(W->Obsah(), konstanta.Prvky[0][0]);
        } catch (const std::exception& e) {
            chyba = Soak::TextChyby(e);
        }
        for (const char* z : {"Špatný formát čísla!", "Jmenovatel nesmí být 0!", "Chyba: Jmenovatel nesmí být 0!"})
            s.Povol(QString::fromUtf8(z));
        if (chyba.endsWith(QStringLiteral("is not a valid integer value.")))
            s.povoleneChyby.append(chyba);
        s.PovolAritmetiku({&W->Obsah(), &konstanta});
        detail::PotvrdNeboZrus(d);
    };
    (s.Sance(0.5) ? s.f.mnuNasobitK : s.f.tobNasobitK)->trigger();
    if (s.odp.Count(Kind::Dialog) != 1)
        return s.Problem(QStringLiteral("the constant dialog was not shown"));
    s.OcekavejChyby(chyba.isEmpty() ? QStringList{} : QStringList{chyba}, QStringLiteral("multiply by a constant"));
    if (s.odp.Count(Kind::Warning) != 0)
        s.Problem(QStringLiteral("the constant dialog warned"));
    if (!chyba.isEmpty())
        return s.log.Dopln(QStringLiteral("refused"));
    if (TMDIChild* o = detail::OverVysledek(s, pred, N)) {
        if (QString t = RozdilPresne(R, o->Obsah()); !t.isEmpty())
            s.Problem(QStringLiteral("result: ") + t);
        if (o->Obsah().Nepresna != R.Nepresna)
            s.Problem(QStringLiteral("the result lost the source's inexact mark"));
    }
}

inline void Prejmenovat(Soak& s)
{
    TMDIChild* o = s.Aktivni();
    QAction* akce = s.Sance(0.5) ? s.f.mnuNazev : s.f.tobNazev;
    if (!o)
        return akce->trigger();
    const QString stary = Q(o->Obsah().Nazev);
    const std::optional<QString> novy = s.Sance(0.2) ? std::nullopt : std::optional<QString>(s.Jeden(kNazvy));
    InputScript skript;
    skript.Add({QStringLiteral("Změnit název"), QStringLiteral("Nový název velorin ") + stary, stary, novy});
    s.odp.input = skript.Handler(s.problemy);
    s.log.Dopln(QStringLiteral("\"%1\" -> %2").arg(stary, novy ? u'"' + *novy + u'"' : QStringLiteral("Cancel")));
    akce->trigger();
    if (!skript.Empty())
        s.Problem(QStringLiteral("rename asked nothing"));
    if (Q(o->Obsah().Nazev) != novy.value_or(stary))
        s.Problem(QStringLiteral("renamed to \"%1\"").arg(Q(o->Obsah().Nazev)));
}

inline void Aktivovat(Soak& s)
{
    const QList<TMDIChild*> okna = s.Okna();
    if (okna.isEmpty())
        return;
    TMDIChild* o = s.Jeden(okna);
    const bool jine = o != s.Aktivni();
    if (s.Sance(0.3)) {
        // Through the window list of "Okna": one item per window in the order they were opened, the
        // active one checked.
        emit s.f.mnuOkna->aboutToShow();
        const QList<QMdiSubWindow*> poradi = s.f.Plocha()->subWindowList(QMdiArea::CreationOrder);
        const QList<QAction*> akce = s.f.mnuOkna->actions();
        const qsizetype prvni = akce.size() - poradi.size();
        for (qsizetype i = 0; i < poradi.size(); ++i) {
            const QAction* a = akce.value(prvni + i);
            const auto* okno = qobject_cast<TMDIChild*>(poradi[i]->widget());
            QString titulek = okno ? okno->Titulek() : QString();
            titulek.replace(u'&', QStringLiteral("&&"));
            if (!a || !a->text().endsWith(titulek) || a->isChecked() != (okno == s.Aktivni()))
                return s.Problem(QStringLiteral("the window list item %1 reads \"%2\"").arg(i).arg(a ? a->text() : QString()));
        }
        s.log.Dopln(QStringLiteral("\"%1\" from the window list").arg(o->Titulek()));
        akce[prvni + poradi.indexOf(o->Ram())]->trigger();
    } else {
        s.log.Dopln(QStringLiteral("\"%1\"").arg(o->Titulek()));
        s.f.Plocha()->setActiveSubWindow(o->Ram());
    }
    if (s.Aktivni() != o)
        return s.Problem(QStringLiteral("the window did not become the active one"));
    // Each activation recomputes the system rule from the shape.
    const bool soustava = o->Obsah().PocetSloupcu == o->Obsah().PocetRadku + 1;
    if (jine && s.f.mnuNahodneSoustava->menuAction()->isEnabled() != soustava)
        s.Problem(QStringLiteral("the system fill is %1 for a %2 x %3 matrix")
                      .arg(soustava ? "disabled" : "enabled")
                      .arg(o->Obsah().PocetRadku)
                      .arg(o->Obsah().PocetSloupcu));
}

inline void Nastaveni(Soak& s)
{
    TMainForm& f = s.f;
    switch (s.Nahodne(0, 7)) {
    case 0:
    case 1: {
        QAction* zvolena = s.Sance(0.5) ? f.mnuGaussJednicky : f.mnuGaussCela;
        QAction* druha = zvolena == f.mnuGaussJednicky ? f.mnuGaussCela : f.mnuGaussJednicky;
        const bool bylo = zvolena->isChecked(), druheBylo = druha->isChecked();
        zvolena->trigger();
        s.log.Dopln(QStringLiteral("%1 %2").arg(zvolena->text()).arg(zvolena->isChecked() ? "on" : "off"));
        if (zvolena->isChecked() == bylo || druha->isChecked() != (druheBylo && bylo))
            s.Problem(QStringLiteral("the triangular options did not toggle as expected"));
        return;
    }
    case 2:
    case 3: {
        QAction* a = s.Sance(0.5) ? f.mnuZpravaNepresne : f.mnuOddelitCelouCast;
        const bool bylo = a->isChecked();
        a->trigger();
        s.log.Dopln(QStringLiteral("%1 %2").arg(a->text()).arg(a->isChecked() ? "on" : "off"));
        if (a->isChecked() == bylo)
            s.Problem(QStringLiteral("the setting did not toggle"));
        return;
    }
    case 4:
    case 5: {
        QAction* a = s.Sance(0.5) ? f.mnuImgI : f.mnuImgJ;
        a->trigger();
        s.log.Dopln(QStringLiteral("symbol %1").arg(QChar(velorin::ImaginarniZnak)));
        if (!a->isChecked() || velorin::ImaginarniZnak != (a == f.mnuImgI ? 'i' : 'j'))
            s.Problem(QStringLiteral("the symbol did not change"));
        return;
    }
    default:
        break;
    }
    // A custom letter: answers that are refused come back, then a letter or Cancel.
    const char predtim = velorin::ImaginarniZnak;
    const char vlastni = f.VlastniZnak();
    InputScript skript;
    QString text;
    std::optional<QString> odpoved;
    for (;;) {
        if (text.isEmpty() && vlastni != 0)
            text = QChar(vlastni);
        const int volba = s.Nahodne(0, 9);
        odpoved = volba == 0 ? std::nullopt
                : volba <= 2 ? std::optional<QString>(s.Jeden(QStringList{"Q", "7", "č", "-", " ", "ab", "", "xyz"}))
                             : std::optional<QString>(QChar(char('a' + s.Nahodne(0, 25))));
        skript.Add({QStringLiteral("Vlastní imaginární znak"), QStringLiteral("Zadejte imaginární znak:"), text, odpoved});
        if (!odpoved)
            break;
        text = *odpoved;
        if (text.size() == 1 && !(text[0] >= u'a' && text[0] <= u'z'))
            text.clear();
        if (text.size() == 1)
            break;
    }
    s.odp.input = skript.Handler(s.problemy);
    const bool bylaVlastni = f.mnuImgVlastni->isChecked();
    f.mnuImgVlastni->trigger();
    s.log.Dopln(QStringLiteral("custom symbol %1").arg(odpoved ? *odpoved : QStringLiteral("Cancel")));
    if (!skript.Empty())
        s.Problem(QStringLiteral("fewer symbol boxes than expected"));
    if (!odpoved) {
        if (velorin::ImaginarniZnak != predtim || f.mnuImgVlastni->isChecked() != bylaVlastni)
            s.Problem(QStringLiteral("Cancel changed the symbol"));
        return;
    }
    const QChar znak = odpoved->at(0);
    if (velorin::ImaginarniZnak != znak.toLatin1() || f.VlastniZnak() != znak.toLatin1() || !f.mnuImgVlastni->isChecked()
        || f.mnuImgVlastni->text() != QStringLiteral("Vlastní ( %1 )...").arg(znak))
        s.Problem(QStringLiteral("the custom symbol %1 was not taken").arg(znak));
}

inline void Usporadat(Soak& s)
{
    TMainForm& f = s.f;
    QAction* a = s.Jeden(std::vector<QAction*>{f.mnuKaskadne, f.mnuDlazdiceH, f.mnuDlazdiceV, f.mnuMinimalizovatVse,
                                               f.tobKaskadne, f.tobDlazdiceH, f.tobDlazdiceV, f.mnuPrizpusobitSloupce});
    s.log.Dopln(a->objectName());
    a->trigger();
}

inline void Panel(Soak& s)
{
    TMDIChild* o = s.Aktivni();
    if (!o)
        return s.log.Dopln(QStringLiteral("no active window"));
    const int volba = s.Nahodne(0, 9);
    if (volba < 2) {
        Prvky(o).chkPrepocitavat->click();
        return s.log.Dopln(QStringLiteral("recalculate automatically %1").arg(Prvky(o).chkPrepocitavat->isChecked()));
    }
    // A user narrows the window again before it grows beyond any screen.
    if (volba < 4 || o->Ram()->width() > 1500) {
        s.log.Dopln(QStringLiteral("Skrýt"));
        if (!Prvky(o).pnlParametry->isHidden())
            Prvky(o).btnSkryt->click();
        if (!Prvky(o).pnlParametry->isHidden())
            s.Problem(QStringLiteral("the panel stayed shown"));
        return;
    }
    if (volba < 6 && Prvky(o).btnPrepocitat->isEnabled()) {
        s.log.Dopln(QStringLiteral("Přepočítat"));
        Prvky(o).btnPrepocitat->click();
    } else {
        s.log.Dopln(QStringLiteral("Hodnost a Determinant"));
        (s.Sance(0.5) ? s.f.mnuZobrazitParametry : s.f.tobZobrazitParametry)->trigger();
        if (Prvky(o).pnlParametry->isHidden())
            s.Problem(QStringLiteral("the panel is not shown"));
    }
    TKomplexniZlomek D = TKomplexniZlomek::CreateInt(0);
    int32_t h = 0;
    velorin::DeterminantAHodnost(o->Obsah(), D, h);
    if (Prvky(o).edtHodnost->text() != QString::number(h) || Prvky(o).edtDeterminant->text() != Q(D.NaText()))
        s.Problem(QStringLiteral("the panel shows rank %1 and determinant %2, expected %3 and %4")
                      .arg(Prvky(o).edtHodnost->text(), Prvky(o).edtDeterminant->text())
                      .arg(h)
                      .arg(Q(D.NaText())));
}

inline void OAplikaci(Soak& s)
{
    s.odp.dialog = [&](QDialog& d) {
        if (d.windowTitle() != QStringLiteral("O aplikaci"))
            s.Problem(QStringLiteral("the about box came as \"%1\"").arg(d.windowTitle()));
        d.accept();
    };
    s.f.mnuOAplikaci->trigger();
    if (s.odp.Count(Kind::Dialog) != 1)
        s.Problem(QStringLiteral("the about box was not shown"));
}

} // namespace soak
