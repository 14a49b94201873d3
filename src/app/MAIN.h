#pragma once
// TMainForm: the frame of the program. It owns the command tree (menus, tool bars, pop-ups), the black
// workspace with the matrix windows, the five settings, the question interface and the command helper.
// Windows, dialogs and the wiring of commands see it through TRamec (shell/Ramec.h), which also says
// where a new command goes.
#include <functional>
#include <memory>
#include <random>

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include "shell/Ramec.h"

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

class TMainForm : public QMainWindow, public TRamec {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* rodic = nullptr);
    ~TMainForm() override;

    // ---- TRamec ----
    QWidget* HlavniOkno() override { return this; }
    QAction* Akce(TPrikaz prikaz) const override;
    void Pripoj(TPrikaz prikaz, std::function<void()> handler) override;
    QAction* AkceOperace(std::string_view id) const override;
    void PripojOperaci(std::string_view id, std::function<void()> handler) override;
    bool Spust(const std::function<void()>& prikaz) override;
    TDotazy& Dotazy() const override { return *dotazy_; }
    void ZobrazVOkne(TVelorin matice) override;
    TMDIChild* AktivniOkno() const override;
    QList<TMDIChild*> OknaMatic() const override;
    bool GaussJednicky() const override;
    bool GaussCela() const override;
    bool ZpravaNepresne() const override;
    TNastaveniVypoctu NastaveniVypoctu() const override;
    std::mt19937& Nahoda() override { return nahoda_; }
    void NastavDruhNova(TDruhNova druh) override;
    void NastavObrazekNahodne(TObrazek obrazek) override;
    bool Pocita() const override;
    void ZobrazZpravu(TMDIChild& zdroj, const TOperace& operace, TZprava zprava) override;
    void NastavZobrazeniZpravy(std::function<void(TMDIChild&, const TOperace&, TZprava)> zobraz);
    // A run of a table operation without a dialog (the solution set) begins or ends.
    void ZmenBehy(int zmena);

    // Recomputes the enabled state of every command from the active window, the open windows, the focused
    // text field, the clipboard and whether a computation runs; called by each event that can change one.
    void AktualizujPrikazy();

    // Replaces the answerer (tests install a scripted one; nullptr restores the Qt dialogs). Not owned.
    void NastavDotazy(TDotazy* dotazy);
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

    bool OddelitCelouCast() const;
    // The letter last chosen as the custom imaginary symbol; 0 when none yet.
    char VlastniZnak() const { return vlastniZnak_; }
    // The kind of "new" command the body of tolNova repeats.
    TDruhNova DruhNova() const { return druhNova_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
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
    // The operations of the table have their items (named "mnu" + Id) built from it, in their sections.
    QAction* mnuRadkovaUprava;  // the row operation dialog, for the active window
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
    QAction* mnuPresneBezOmezeni;
    // "&Úpravy"
    QMenu* mnuUpravy;
    QAction* mnuZpet;   // the active window's last step, or the cell editor's typing
    QAction* mnuZnovu;
    QAction* mnuVyjmout;
    QAction* mnuKopirovat;
    QAction* mnuVlozit;
    QAction* mnuKopirovatLatex;  // the block (or the whole matrix) as LaTeX text
    QAction* mnuVlozitNovou;     // the clipboard's block in a new window
    // "&Okna"
    QMenu* mnuOkna;
    QAction* mnuKaskadne;
    QAction* mnuDlazdiceH;
    QAction* mnuDlazdiceV;
    QAction* mnuMinimalizovatVse;
    QAction* mnuPrizpusobitSloupce;  // fits the active window's columns to their texts
    // "&Nápověda"
    QMenu* mnuNapoveda;
    QAction* mnuTemataNapovedy;  // the help window, F1
    QAction* mnuOAplikaci;

    // Tool bars. A button that repeats a menu item exactly shows that item's action (its button widget
    // carries the button's name); the actions below have a picture, hint or state of their own.
    // tolNova, tobNahodne and tobNahodneSoustava carry the pop-up menus below.
    QToolBar* tlbSoubor;
    QAction* tolNova;
    QAction* tobKaskadne;
    QAction* tobDlazdiceV;
    QAction* tobDlazdiceH;
    QToolBar* tlbVelorin;
    QAction* tobNahodne;
    QAction* tobNahodneSoustava;
    QAction* tobZobrazitParametry;
    QToolBar* tlbRadkySloupce;
    QAction* tobVybrat;  // checkable: held down while an area is being selected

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

    // The command tree (MAIN_Prikazy.cpp).
    void VytvorPrikazy();
    void VytvorMenuSoubor();
    void VytvorMenuVelorin();
    void VytvorMenuNastaveni();
    void VytvorMenuUpravyOknaNapoveda();
    void VytvorNastrojoveLisy();
    void VytvorPopupMenu();
    void PripojVlastniPrikazy();
    void ZaregistrujPrikazy();
    void PripojAkci(QAction* akce, std::function<void()> handler);
    int behyBezDialogu_ = 0;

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
    // The focused text field's selection and typing change what the edit commands can do.
    void SledujTextovePole();
    void AktualizujSeznamOken();
    void Kaskadne();
    void Dlazdice(bool horizontalne);
    void MinimalizovatVse();
    // Lays the minimised windows along the bottom of the workspace, in front of the others; the height
    // they take from its bottom (0 when none is minimised).
    int RozmistitIkony();
    // After cascading or tiling with every window minimised: where they are.
    void HlasitMinimalizovana();

    TPlocha* plocha_;
    std::unique_ptr<TDotazy> qtDotazy_;
    TDotazy* dotazy_;
    QPointer<TMDIChild> aktivni_;
    QList<QAction*> seznamOken_;  // the window list items of "&Okna"
    QMetaObject::Connection sledovaniPole_;  // selection changes of the focused text field
    QMetaObject::Connection sledovaniTextu_;  // its text changes (what its undo can do)
    char vlastniZnak_ = 0;
    TDruhNova druhNova_ = TDruhNova::Velorin;
    std::mt19937 nahoda_;
    std::function<bool(TMDIChild*)> ukladani_;

    QList<QAction*> prikazy_;  // by TPrikaz
    QList<QAction*> akceOperaci_;  // by the position of their operation in the table
    QList<QMenu*> podnabidkyOperaci_;
    std::function<void(TMDIChild&, const TOperace&, TZprava)> zobrazeniZpravy_;  // the table's submenus of "&Velorin", repeated in the grid's pop-up
    // The random system fill follows the shape the active matrix had when its window was last activated
    // with a matrix: a reshaping since leaves it.
    bool tvarSoustavy_ = false;
};

} // namespace velorin::gui
