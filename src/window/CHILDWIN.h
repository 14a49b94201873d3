#pragma once
// TMDIChild: the window of one open matrix. It owns the matrix (Obsah), shows it in a grid of cell texts,
// commits typed texts into the matrix at the three commit moments (selection change, deactivation,
// PotvrdBunku), moves rows and columns dragged by their headers, and carries the rank and determinant panel.
//
// The main window creates it with ZobrazVOkne and routes every command to the active one. Commands read
// the matrix through Obsah() and change it only through the window's mutators, which refresh the grid
// themselves; the operation dialogs call PotvrdBunku before they read matrices and show their progress on
// the window's gauge during long eliminations.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QList>
#include <QString>
#include <QWidget>

#include "files/Soubory.h"
#include "matrix/Nahodne.h"
#include "matrix/Postup.h"
#include "matrix/Souradnice.h"
#include "matrix/uVelorin.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QPushButton;

namespace velorin::gui {

class TKrokUpravy;
class TModelBunek;
class TMrizka;
class TZasobnikKroku;

class TMDIChild : public QWidget {
    Q_OBJECT
public:
    explicit TMDIChild(QWidget* rodic = nullptr);

    // The file the matrix was opened from or last saved to; empty for a matrix never saved.
    QString Soubor;
    // How the semicolon text Soubor writes values its decimals would not keep, as the user answered once for
    // this file; forgotten when the window gets another file.
    std::optional<TZapisTextu> ZapisTextu;
    // The current cell (0-based matrix column and row): the one the next commit writes into.
    int32_t AktSloupec = 0;
    int32_t AktRadek = 0;
    TBunka Aktualni() const { return {AktRadek, AktSloupec}; }

    // Asked before the window closes (about unsaved changes); false keeps it open.
    std::function<bool(TMDIChild&)> PredZavrenim;
    // Asked after a change whose step no undo budget could keep; false takes the change back.
    std::function<bool()> PredNevratnouZmenou;
    // The settings the rank and determinant panel computes with, taken at each recomputation; without it
    // every option is off.
    std::function<TNastaveniVypoctu()> NastaveniVypoctu;

    // The matrix shown; the window owns it.
    const TVelorin& Obsah() const { return obsah_; }
    bool MaObsah() const { return maObsah_; }

    // ---- the mutators: every change of the matrix goes through one of them ----
    // Each refreshes the grid; all but NastavObsah are changes of the user's: each is one undoable step,
    // and sets the unsaved-changes mark.

    // The whole matrix, as ZobrazVOkne gives it to a new window; the caption follows its name. It starts
    // the window's steps afresh, as saved.
    void NastavObsah(TVelorin obsah);
    // The matrix name; the caption follows.
    void Prejmenuj(std::string nazev);
    // One cell.
    void NastavPrvek(TBunka bunka, TKomplexniZlomek hodnota);
    // `pocet` new zero rows (columns) before index `pozice`.
    void VlozRadky(int32_t pocet, int32_t pozice);
    void VlozSloupce(int32_t pocet, int32_t pozice);
    // Rows (columns) `od` to `po`, both included.
    void OdeberRadky(int32_t od, int32_t po);
    void OdeberSloupce(int32_t od, int32_t po);
    // The row (column) at `odkud` moves to `kam`, the ones between shift by one; the current cell goes
    // with its row (column).
    void PresunRadek(int odkud, int kam);
    void PresunSloupec(int odkud, int kam);
    // A pasted block written from `kde` on; with `rozsirit` the matrix grows to hold all of it, without
    // it the part past the matrix is left out (matrix/Blok.h).
    void VlozBlok(TVelorin blok, TBunka kde, bool rozsirit);
    // The cells of the block set to 0.
    void VynulujBlok(const TOblast& oblast);
    // Random values of the kind in every cell; a random system with exact right-hand sides.
    void VyplnNahodne(std::mt19937& nahoda, uint32_t rozsah, TDruhNahody druh);
    void VyplnSoustavu(std::mt19937& nahoda, uint32_t rozsah, TDruhNahody druh);
    // The field of the cells: 0 for the Gaussian rationals, a prime p for Z_p, every cell converted
    // (algebra/ZpTeleso.h: a cell without an image refuses the change, naming it). One undoable step.
    void ZmenTeleso(uint32_t p);
    // One row operation of the user's, checked first (matrix/ZapisKroku.h: a step that would not keep
    // the matrix equivalent raises ESpatnyKrok and changes nothing); it joins the log below.
    void UpravRadky(TKrok krok);

    // The user's row operations since the matrix last changed in any other way, and the matrix before
    // the first of them (the matrix itself while there are none).
    const TPostup& PostupUprav() const { return postupUprav_; }
    const TVelorin& PredUpravami() const { return postupUprav_.empty() ? obsah_ : predUpravami_; }

    // The gauge along the bottom edge, for a long computation on this window's matrix.
    void ZobrazPrubeh(int rozsah);
    void NastavPrubeh(int krok);
    // The part of the run the gauge shows ("2/2: dolní tvar"); none at first.
    void NastavTextPrubehu(const QString& text);
    void SkryjPrubeh();

    // Sets Soubor and rebuilds the caption: the matrix name, then " (file part)" when there is a file.
    void NastavSoubor(const QString& jmeno);
    // The caption as built (the window title itself escapes Qt's "[*]" placeholder).
    QString Titulek() const { return titulek_; }
    void NastavTitulek(const QString& titulek);

    // The user changed the matrix (a committed cell, a row or column edit, a rename, a random fill, a
    // drag) since the window was created, opened or saved, and did not undo the change back. Results
    // nobody touched are not changed.
    bool Zmeneno() const;
    void OznacUlozeni();

    // ---- undo and redo of the user's changes ----
    // A text typed into the current cell and not yet committed counts as the step on top: Zpet drops it
    // (committing it first and undoing that, so that nothing typed is half-kept), and Znovu waits until it
    // is gone, as typing ends what could be redone.
    void Zpet();
    void Znovu();
    bool MuzeZpet() const;
    bool MuzeZnovu() const;
    // What Zpet and Znovu would undo or redo ("úprava buňky 2, 3"); empty when nothing.
    QString TextZpet() const;
    QString TextZnovu() const;
    TZasobnikKroku& Kroky() const { return *kroky_; }

    // Resizes the grid to the matrix and rewrites every cell text from it (NaText), as after a change of
    // how numbers are written.
    void Obnov();
    // Shows the rank and determinant panel (widening the window by its width) and recomputes it.
    void ZobrazitParametry();
    void btnPrepocitatClick();
    void btnSkrytClick();
    // Fits every column of the grid to its longest text; a window that showed the whole grid widens.
    void PrizpusobitSloupce();
    // Commands of the frame that the grid's pop-up offers too, after a separator.
    void PridejDoNabidky(const QList<QAction*>& akce);

    // Commit protocol, run before the grid selects grid cell (sloupec, radek) (grid coordinates, 1-based).
    void stgVelorinSelectCell(int sloupec, int radek);
    // The window became the active matrix window: asks the main window to enable the matrix commands.
    void FormActivate();
    // The window stopped being the active one: commits the current cell.
    void FormDeactivate();
    // The window was closed (it announced Zavira); it stays a child of the workspace until it is deleted.
    bool Zavreno() const { return zavreno_; }

    // Region selection: in-place editing off until the next mouse-button release over the grid.
    void ZacitVyberOblasti();

    // The block of the grid's selection rectangle; without a dragged range, the current cell alone.
    TOblast Vyber() const;

    // The outer window (the MDI frame around this widget).
    QMdiSubWindow* Ram() const;

    // Sizes set by ZobrazVOkne and the panel; the grid and the white backdrop keep their distance from
    // the window's edges when it is resized afterwards.
    void NastavSirkuHlavicky(int pixely);
    int SirkaHlavicky() const;
    void NastavSirkuMrizky(int pixely);
    void NastavVyskuMrizky(int pixely);
    void NastavSirkuBilo(int pixely);
    int SirkaBilo() const { return biloSirka_; }
    // The outer size ZobrazVOkne fitted to the matrix; cascading gives the window this size again,
    // widened by the panel while it is shown.
    void NastavPuvodniVelikost(QSize ram) { puvodniVelikost_ = ram; }
    QSize PuvodniVelikost() const;

signals:
    void Aktivovano(TMDIChild* okno);
    // The matrix changed: a new one was set, or the user changed it.
    void ObsahZmenen();
    void Zavira(TMDIChild* okno);
    void VyberOblastiSkoncil();
    // The grid's selection changed (the clipboard commands depend on it).
    void VyberZmenen();
    // A failure inside one of the window's own handlers: the error box text.
    void Selhani(const QString& text);
    // A message for the status bar (a cell text that was not taken).
    void Hlaseni(const QString& zprava);
    // What Zpet and Znovu would do changed, or whether the matrix differs from the saved one.
    void KrokyZmeneny();
    // The gauge was shown (a long computation on the matrix began) or hidden (it ended).
    void PrubehZmenen(bool bezi);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // ---- making a change of the user's an undoable step (CHILDWIN_Kroky.cpp) ----
    // Each runs `zmena` on the matrix, shows the result in the whole grid, keeps what the step needs to
    // switch back and marks the change. A change that throws leaves the matrix and the steps as they were.
    using TZmena = std::function<void(TVelorin&)>;
    class TKrokOblasti;
    class TKrokCele;
    class TKrokNazvu;
    class TKrokVyrezu;
    class TKrokPresunu;

    // Changes the cells of `oblast`, nothing else; the step keeps those cells.
    // False when the user took the change back (Zaznamenej).
    bool ZmenOblast(QString text, const TOblast& oblast, const TZmena& zmena);
    // Changes the cells of `radky` (0-based, in any order), nothing else: a row operation.
    bool ZmenRadky(QString text, std::vector<int32_t> radky, const TZmena& zmena);
    // Runs `zmena` once `krok` has kept the cells it may change.
    bool ZmenBunky(std::unique_ptr<TKrokOblasti> krok, const TZmena& zmena);
    // May change anything but the name; the step keeps the old matrix.
    void ZmenCelou(QString text, const TZmena& zmena);
    // A step done: on the stack, and the change announced. A step past the whole budget asks first
    // (PredNevratnouZmenou): kept without its step, or switched back, and then false.
    bool Zaznamenej(std::unique_ptr<TKrokUpravy> krok);
    // A text typed into the current cell waits for its commit.
    bool Rozepsana() const;
    // The value of the current cell's typed text; none, said in the status bar, when it does not read.
    std::optional<TKomplexniZlomek> PrectiRozepsanou();
    // The editor of `bunka` was closed by Enter.
    void PoOdeslaniEditoru(const QModelIndex& bunka);
    // The matrix fields besides its cells and name, which the edits may change.
    struct TPriznaky {
        bool JeSoustava, ZmenaZnamenka, Nepresna;
    };
    TPriznaky Priznaky() const;
    void PrehodPriznaky(TPriznaky& jine);
    // Rows (columns) od..po out of the matrix, kept by their step.
    void OdeberVyrez(bool radky, int32_t od, int32_t po);
    // The data and the grid of a drag, without a step.
    void PresunRadekBezKroku(int odkud, int kam);
    void PresunSloupecBezKroku(int odkud, int kam);

    // Runs a handler of the window's own (a button, a drag, a cell commit); a failure goes out as Selhani.
    void Bezpecne(const std::function<void()>& prikaz);
    void VytvorPanel();
    // The determinant field: the value's text (or its summary), or `zprava` when there is no value.
    void UkazDeterminant(const QString& zprava, std::string hodnota);
    void VytvorPopup();
    // While the panel is shown the window is never smaller than the whole panel, and stays inside the
    // workspace.
    void DrzetPanelCely();
    void Rozmistit();
    void PriZmeneBunky(const QModelIndex& nova);
    // The grid's text of a cell written from its value; a typed text there is gone.
    void ZobrazPrvek(TBunka bunka);
    void NastavAktualniBunku(TBunka bunka);

    TVelorin obsah_;
    TMrizka* stgVelorin;
    QProgressBar* gauProgress;  // hidden but while a computation runs
    int rozsahPrubehu_ = 0;
    QFrame* pnlParametry;
    QLabel* lblHodnost;
    QLineEdit* edtHodnost;
    QLabel* lblDeterminant;
    QLineEdit* edtDeterminant;
    QAction* mnuKopirovatDeterminant;  // the field's pop-up: the whole value
    std::string determinant_;           // the whole text of the value shown; empty when none
    QPushButton* btnPrepocitat;
    QCheckBox* chkPrepocitavat;
    QPushButton* btnSkryt;
    // The pop-up of the grid and its column header.
    QMenu* ppmMrizka;
    QAction* mnuPrizpusobitSloupce;
    TModelBunek* model_;
    bool maObsah_ = false;
    bool zavreno_ = false;
    TZasobnikKroku* kroky_;
    QString titulek_;
    bool potlacitPotvrzeni_ = false;  // the program itself moves the current cell
    // Distances of the anchored grid and white backdrop from the right and bottom edges.
    int mrizkaVpravo_ = 24;
    int mrizkaDole_ = 24;
    int biloSirka_ = 0;
    int biloVpravo_ = 30;
    QSize puvodniVelikost_;
    TPostup postupUprav_;
    TVelorin predUpravami_;
    bool upravujeRadky_ = false;  // the change under way is a row operation: the log goes on
};

// Commits the current cell of the active matrix window `aktivni`; nothing when there is none.
void PotvrdBunku(TMDIChild* aktivni);

} // namespace velorin::gui
