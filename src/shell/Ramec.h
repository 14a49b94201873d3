#pragma once
// TRamec: what the matrix windows, the dialogs and the wiring of commands need from the frame, without
// knowing the frame itself. The frame (TMainForm) implements it; its menus, tool bars and actions stay
// private, and every other part of the program reaches a command through its TPrikaz.
//
// A new command: its action in the command tree (app/MAIN_Prikazy.cpp), named as the command; a value of
// the same name in TPrikaz; its handler connected with Pripoj by a wiring function in src/app, called from
// TAplikace; its enabled state in TMainForm::AktualizujPrikazy. A tool button that repeats the menu item
// exactly is added with the item's own action. An operation of the table gets its item, tool button and
// enabling from its entry (TOperace::Prikaz) and is reached through AkceOperace.
#include <functional>
#include <random>
#include <string_view>

#include <QList>
#include <QObject>

#include "algebra/Zprava.h"
#include "matrix/uVelorin.h"
#include "shell/Obrazky.h"

class QAction;
class QWidget;

namespace velorin {
struct TOperace;
}

namespace velorin::gui {

class TDotazy;
class TMDIChild;

class TPrikazy {
    Q_GADGET
public:
    // The commands of the frame, named as their actions are (a submenu by its menu). A tool button that
    // repeats its menu item exactly is that item's action and has no value of its own.
    enum class TPrikaz {
        // "&Soubor"
        mnuSoubor, mnuNova, mnuNovaVelorin, mnuNovaSoustava, mnuOtevrit, mnuZavrit, mnuUlozit, mnuUlozitJako,
        mnuExport, mnuKonec,
        // "&Velorin"
        mnuVelorin, mnuNazev, mnuVybrat, mnuRadky, mnuRadkyPridat, mnuRadkyOdebrat, mnuSloupce, mnuSloupcePridat,
        mnuSloupceOdebrat, mnuOriznout, mnuNahodne, mnuNahodneSoustava, mnuNahodneSoustavaCisla,
        mnuNahodneSoustavaZlomky, mnuNahodneSoustavaDesetinna, mnuNahodneSoustavaKomplex, mnuNahodneCisla,
        mnuNahodneZlomky, mnuNahodneDesetinna, mnuNahodneKomplex, mnuZobrazitParametry, mnuTransponovat,
        mnuOpacna, mnuInverzni, mnuNasobitK, mnuHorniTrojuh, mnuDolniTrojuh, mnuDiagonalni, mnuJednotkova,
        mnuScitat, mnuOdecitat, mnuNasobit,
        // "Nastav&ení"
        mnuNastaveni, mnuNastaveniGauss, mnuGaussJednicky, mnuGaussCela, mnuImaginarniPromenna, mnuImgI, mnuImgJ,
        mnuImgVlastni, mnuZpravy, mnuZpravaNepresne, mnuZlomky, mnuOddelitCelouCast,
        // "&Úpravy", "&Okna", "&Nápověda"
        mnuUpravy, mnuVyjmout, mnuKopirovat, mnuVlozit, mnuOkna, mnuKaskadne, mnuDlazdiceH, mnuDlazdiceV,
        mnuMinimalizovatVse, mnuPrizpusobitSloupce, mnuNapoveda, mnuOAplikaci,
        // Tool buttons with a picture, hint or state of their own
        tolNova, tobKaskadne, tobDlazdiceV, tobDlazdiceH, tobNahodne, tobNahodneSoustava, tobZobrazitParametry,
        tobVybrat,
        // Pop-up items (their captions differ from the menu items they run)
        mnuPNovaVelorin, mnuPNovaSoustava, mnuPNahodneCisla, mnuPNahodneZlomky, mnuPNahodneDesetinna,
        mnuPNahodneKomplex, mnuPNahodneSoustavaCisla, mnuPNahodneSoustavaZlomky, mnuPNahodneSoustavaDesetinna,
        mnuPNahodneSoustavaKomplex,
        // "&Velorin", after the items above: the whole solution set and the null space
        mnuReseniSoustavy, mnuJadro,
        // Beyond the first menus: blocks of cells through the clipboard ("&Úpravy")
        mnuKopirovatLatex, mnuVlozitNovou,
        // Undo and redo of the active window's changes (at the top of "&Úpravy")
        mnuZpet, mnuZnovu,
        // "&Velorin", last: a row operation of the user's own
        mnuRadkovaUprava,
        // "Nastav&ení", after the items above: exact values of any size
        mnuPresneBezOmezeni,
        // "&Nápověda", before the about box: the help window
        mnuTemataNapovedy,
    };
    Q_ENUM(TPrikaz)
};
using TPrikaz = TPrikazy::TPrikaz;

// The kind of "new" command the body of tolNova repeats.
enum class TDruhNova { Velorin, Soustava };

class TRamec {
public:
    // The frame's window: the parent of the dialogs.
    virtual QWidget* HlavniOkno() = 0;

    // ---- commands ----
    // The action of a command (for a submenu its menu action). Never null.
    virtual QAction* Akce(TPrikaz prikaz) const = 0;
    // Connects `handler` to a command; it runs through Spust.
    virtual void Pripoj(TPrikaz prikaz, std::function<void()> handler) = 0;
    // The action of the table's operation `id` (its command "mnu" + id). Never null for an operation of the
    // table.
    virtual QAction* AkceOperace(std::string_view id) const = 0;
    // Connects `handler` to the command of the table's operation `id`; it runs through Spust.
    virtual void PripojOperaci(std::string_view id, std::function<void()> handler) = 0;
    // Runs one command: an exception ends it and shows the error box ("Velorin 2", the message with its
    // full stop). Returns false when the command failed.
    virtual bool Spust(const std::function<void()>& prikaz) = 0;

    // ---- questions ----
    virtual TDotazy& Dotazy() const = 0;

    // ---- matrix windows ----
    // Opens `matice` in a new matrix window that owns it, sized to the matrix, and activates it.
    virtual void ZobrazVOkne(TVelorin matice) = 0;
    // The active matrix window, or nullptr when none is open.
    virtual TMDIChild* AktivniOkno() const = 0;
    // The open matrix windows, the most recently active first.
    virtual QList<TMDIChild*> OknaMatic() const = 0;

    // ---- settings (the check marks are the settings) ----
    virtual bool GaussJednicky() const = 0;
    virtual bool GaussCela() const = 0;
    virtual bool ZpravaNepresne() const = 0;
    // What a computation runs with, as the check marks stand now: a command takes it once, when it starts.
    virtual TNastaveniVypoctu NastaveniVypoctu() const = 0;
    // True while an operation of the table runs: the commands of the table wait until it ends.
    virtual bool Pocita() const = 0;
    // A worked answer of `operace` (one a dialog computed), shown in the window beside `zdroj`.
    virtual void ZobrazZpravu(TMDIChild& zdroj, const TOperace& operace, TZprava zprava) = 0;

    // ---- the random fills and the "new" commands ----
    // The random generator of the random fills, seeded from the clock at start.
    virtual std::mt19937& Nahoda() = 0;
    // Remembers the last "new" command for the body of tolNova and shows its picture there.
    virtual void NastavDruhNova(TDruhNova druh) = 0;
    // The picture of the random-fill button tobNahodne.
    virtual void NastavObrazekNahodne(TObrazek obrazek) = 0;

protected:
    ~TRamec() = default;
};

} // namespace velorin::gui
