#pragma once
// TMainForm: the frame of the program. It owns the command tree (menus, tool bars, pop-ups), the black
// workspace with the matrix windows, the five settings, the question interface and the command helper.
//
// Commands of other files plug in without editing this class:
//  - every menu item, tool button and pop-up item is a public QAction named as in the command tree
//    (mnuOtevrit, tobUlozit, mnuPNahodneCisla, ...); submenus are QMenu members (mnuNahodne, ...).
//  - a tool button or pop-up item twin of a menu item triggers that item: connect the menu item only.
//  - connect a handler with Pripoj(mnuOtevrit, [&] { ... }); it runs through the error box helper, so a
//    handler simply throws on failure.
//  - act on the active matrix window: AktivniOkno() (nullptr when none); open a new matrix: ZobrazVOkne.
//  - ask the user through Dotazy() (app/Dotazy.h).
//  - a group of commands lives in its own file with a connecting function (PripojXxx(TMainForm&, ...));
//    its dialogs and that call join TAplikace (app/Aplikace.h), which creates every form at start-up.
#include <functional>
#include <memory>
#include <random>

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include "matrix/uVelorin.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace velorin::gui {

class TDotazy;
class TMDIChild;
class TPlocha;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* rodic = nullptr);
    ~TMainForm() override;

    // ---- the command tree ----
    // "&Soubor"
    QMenu* mnuSoubor;
    QMenu* mnuNova;
    QAction* mnuNovaVelorin;
    QAction* mnuNovaSoustava;
    QAction* mnuOtevrit;
    QAction* mnuZavrit;
    QAction* mnuUlozit;
    QAction* mnuUlozitJako;
    QAction* mnuExport;
    QAction* mnuKonec;
    // "&Velorin"
    QMenu* mnuVelorin;
    QAction* mnuNazev;
    QAction* mnuVybrat;
    QMenu* mnuRadky;
    QAction* mnuRadkyPridat;
    QAction* mnuRadkyOdebrat;
    QMenu* mnuSloupce;
    QAction* mnuSloupcePridat;
    QAction* mnuSloupceOdebrat;
    QAction* mnuOriznout;
    QMenu* mnuNahodne;
    QMenu* mnuNahodneSoustava;
    QAction* mnuNahodneSoustavaCisla;
    QAction* mnuNahodneSoustavaZlomky;
    QAction* mnuNahodneSoustavaDesetinna;
    QAction* mnuNahodneSoustavaKomplex;
    QAction* mnuNahodneCisla;
    QAction* mnuNahodneZlomky;
    QAction* mnuNahodneDesetinna;
    QAction* mnuNahodneKomplex;
    QAction* mnuZobrazitParametry;
    QAction* mnuTransponovat;
    QAction* mnuOpacna;
    QAction* mnuInverzni;
    QAction* mnuNasobitK;
    QAction* mnuHorniTrojuh;
    QAction* mnuDolniTrojuh;
    QAction* mnuDiagonalni;
    QAction* mnuJednotkova;
    QAction* mnuScitat;
    QAction* mnuOdecitat;
    QAction* mnuNasobit;
    // "Nastav&ení"
    QMenu* mnuNastaveni;
    QMenu* mnuNastaveniGauss;
    QAction* mnuGaussJednicky;
    QAction* mnuGaussCela;
    QMenu* mnuImaginarniPromenna;
    QAction* mnuImgI;
    QAction* mnuImgJ;
    QAction* mnuImgVlastni;
    QMenu* mnuZpravy;
    QAction* mnuZpravaNepresne;
    QMenu* mnuZlomky;
    QAction* mnuOddelitCelouCast;
    // "&Úpravy"
    QMenu* mnuUpravy;
    QAction* mnuVyjmout;
    QAction* mnuKopirovat;
    QAction* mnuVlozit;
    // "&Okna"
    QMenu* mnuOkna;
    QAction* mnuKaskadne;
    QAction* mnuDlazdiceH;
    QAction* mnuDlazdiceV;
    QAction* mnuMinimalizovatVse;
    QAction* mnuPrizpusobitSloupce;  // fits the active window's columns to their texts
    // "&Nápověda"
    QMenu* mnuNapoveda;
    QAction* mnuOAplikaci;

    // Tool bars. tolNova, tobNahodne and tobNahodneSoustava carry the pop-up menus below.
    QToolBar* tlbSoubor;
    QAction* tolNova;
    QAction* tobOtevrit;
    QAction* tobUlozit;
    QAction* tobVyjmout;
    QAction* tobKopirovat;
    QAction* tobVlozit;
    QAction* tobKaskadne;
    QAction* tobDlazdiceV;
    QAction* tobDlazdiceH;
    QToolBar* tlbVelorin;
    QAction* tobNahodne;
    QAction* tobNahodneSoustava;
    QAction* tobZobrazitParametry;
    QAction* tobTransponovat;
    QAction* tobInverzni;
    QAction* tobOpacna;
    QAction* tobNasobitK;
    QAction* tobHorniTrojuh;
    QAction* tobDolniTrojuh;
    QAction* tobDiagonalni;
    QAction* tobJednotkova;
    QAction* tobScitat;
    QAction* tobOdcitat;
    QAction* tobNasobit;
    QToolBar* tlbRadkySloupce;
    QAction* tobNazev;
    QAction* tobVybrat;  // checkable: held down while an area is being selected
    QAction* tobRadkyPridat;
    QAction* tobRadkyOdebrat;
    QAction* tobSloupcePridat;
    QAction* tobSloupceOdebrat;
    QAction* tobOriznout;

    // Pop-up menus; every item triggers its menu twin (mnuPNahodneCisla -> mnuNahodneCisla, ...).
    QMenu* ppmNovy;
    QAction* mnuPNovaVelorin;
    QAction* mnuPNovaSoustava;
    QMenu* ppmNahodne;
    QAction* mnuPNahodneCisla;
    QAction* mnuPNahodneZlomky;
    QAction* mnuPNahodneDesetinna;
    QAction* mnuPNahodneKomplex;
    QMenu* ppmNahodneSoustava;
    QAction* mnuPNahodneSoustavaCisla;
    QAction* mnuPNahodneSoustavaZlomky;
    QAction* mnuPNahodneSoustavaDesetinna;
    QAction* mnuPNahodneSoustavaKomplex;

    // ---- commands ----
    // Connects `handler` to `akce`; it runs through Spust.
    void Pripoj(QAction* akce, std::function<void()> handler);
    // Runs one command: an exception ends it and shows the error box ("Velorin 2", the message with its
    // full stop). Returns false when the command failed.
    bool Spust(const std::function<void()>& prikaz);

    // ---- questions ----
    TDotazy& Dotazy() const { return *dotazy_; }
    // Replaces the answerer (tests install a scripted one; nullptr restores the Qt dialogs). Not owned.
    void NastavDotazy(TDotazy* dotazy);

    // ---- matrix windows ----
    // Opens `matice` in a new matrix window that owns it, sized to the matrix, and activates it.
    void ZobrazVOkne(TVelorin matice);
    // The active matrix window, or nullptr when none is open.
    TMDIChild* AktivniOkno() const;
    // The open matrix windows, the most recently active first.
    QList<TMDIChild*> OknaMatic() const;
    QMdiArea* Plocha() const;
    // The outer size and place a new matrix window gets before ZobrazVOkne fits it to its matrix.
    QRect VychoziUmisteniOkna() const;

    // ---- unsaved changes ----
    // Saves a window as the Save command does (Save As when it has no file yet): true when written,
    // false when the user cancelled; throws when the writing failed. Set by the file commands.
    void NastavUkladani(std::function<bool(TMDIChild*)> ulozit) { ukladani_ = std::move(ulozit); }
    // Before `okna` close: one question about those the user changed since they were last saved. "Ano"
    // saves them (false if one is not saved), "Ne" lets them go, "Zrušit" keeps them (false).
    bool SmiZavrit(const QList<TMDIChild*>& okna);

    // ---- settings (the check marks are the settings) ----
    bool GaussJednicky() const;
    bool GaussCela() const;
    bool ZpravaNepresne() const;
    bool OddelitCelouCast() const;
    // The letter last chosen as the custom imaginary symbol; 0 when none yet.
    char VlastniZnak() const { return vlastniZnak_; }

    // The kind of "new" command the body of tolNova repeats: 0 a matrix (picture 34), 1 a system (35).
    int DruhNova() const { return druhNova_; }
    void NastavDruhNova(int druh);
    // Picture of the random-fill button (18, or 21 after a random complex system).
    void NastavObrazekNahodne(int obrazek);
    // The random generator of the random fills, seeded from the clock at start.
    std::mt19937& Nahoda() { return nahoda_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The command tree (MAIN_Prikazy.cpp).
    void VytvorPrikazy();
    void VytvorMenuSoubor();
    void VytvorMenuVelorin();
    void VytvorMenuNastaveni();
    void VytvorMenuUpravyOknaNapoveda();
    void VytvorNastrojoveLisy();
    void VytvorPopupMenu();
    void PripojVlastniPrikazy();
    QAction* Tlacitko(QToolBar* lista, QAction* dvojce, int obrazek = -2);

    // Settings (MAIN_Nastaveni.cpp).
    void NactiNastaveni();
    void UlozNastaveni() const;
    void NastavImaginarniZnak(QAction* zvolena);
    void mnuImgVlastniClick(QAction* zvolena);
    void mnuGaussClick(QAction* zvolena, QAction* druha);

    // Windows (MAIN_Okna.cpp).
    void PriAktivaciPodokna(QMdiSubWindow* podokno);
    void PriAktivaciOkna(TMDIChild* okno);
    void PriZavreniOkna(TMDIChild* okno);
    void AktualizujSkupinuOken();
    void AktualizujUpravy();
    void AktualizujSeznamOken();
    void Kaskadne();
    void Dlazdice(bool horizontalne);
    void MinimalizovatVse();

    TPlocha* plocha_;
    std::unique_ptr<TDotazy> qtDotazy_;
    TDotazy* dotazy_;
    QPointer<TMDIChild> aktivni_;
    QList<QAction*> seznamOken_;  // the window list items of "&Okna"
    QMetaObject::Connection sledovaniPole_;  // selection changes of the focused text field
    char vlastniZnak_ = 0;
    int druhNova_ = 0;
    std::mt19937 nahoda_;
    std::function<bool(TMDIChild*)> ukladani_;

    // Enabling groups.
    QList<QAction*> skupinaMatice_;
    QList<QAction*> skupinaSoustava_;
    QList<QAction*> skupinaOkna_;
};

} // namespace velorin::gui
