#pragma once
// Every question the program asks the user goes through TDotazy: input boxes, Yes/No questions, warnings,
// the error box, file names and the modal run of a dialog. The frame holds one (TRamec::Dotazy());
// the program uses TQtDotazy, the GUI tests install a scripted answerer (tests/gui/ScriptedAnswers.h), so no
// test ever blocks on a modal box.
//
// How to ask (from any command or dialog that can reach the main window `f`):
//     QString text = "3";
//     if (!f.Dotazy().Vstup("Počet řádků", "Zadejte počet řádků", text)) return;   // Cancel
//     if (f.Dotazy().AnoNe("Inverzní velorin nelze vypočítat")) { ... }              // Yes
//     f.Dotazy().Varovani("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný.");
//     QString jmeno = f.Dotazy().Otevrit(dlgOpen);                                     // "" on Cancel
//     dlgOpen.Zdarilo(jmeno);                          // the file was read: the dialog starts there next
//     switch (f.Dotazy().AnoNeZrusit(TextNeulozenych({"A"}))) { ... }                  // Ano / Ne / Zrušit
//     f.Dotazy().Volba(zprava, "&Přesné zlomky", "&Desetinná čísla");                  // the same, named
//     f.Dotazy().Modalne(dialog);                                                      // instead of dialog.exec()
// Failures are not reported by hand: throw, and the command helper (Chyby.h) shows the error box.
#include <memory>

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace velorin::gui {

class TIkonyPodleJmena;

// A file dialog that lives as long as its owner and keeps the last chosen name between uses.
struct TSouborovyDialog {
    QString Titulek;         // "Otevřít Velorin"
    QString Filtr;           // Qt filter: "Velorin v2 (*.vl2);;CSV soubor (*.csv)", the first one selected
    QString VychoziPripona;  // "vl2": added to a typed name that has no extension
    QString Jmeno;           // the last chosen full name (set by Otevrit / Ulozit)
    QString Slozka;          // the folder of the last file read or written through this dialog

    // The file `jmeno` was read or written: the dialog starts in its folder next time.
    void Zdarilo(const QString& jmeno);
    // Where the dialog opens: the last folder that worked, else the home folder. Never the folder of a
    // name whose writing failed, which may be one where listing or probing a file blocks (/proc).
    QString PocatecniSlozka() const;
};

// The answer to a question with the buttons "Ano", "Ne" and "Zrušit".
enum class TOdpoved { Ano, Ne, Zrusit };

// "Velorin „A“ obsahuje neuložené změny. Uložit je?"; for several windows one sentence lists them all.
QString TextNeulozenych(const QStringList& titulky);

class TDotazy {
public:
    virtual ~TDotazy() = default;

    // Input box with caption, prompt and the proposed text. On OK `text` becomes the answer and the result is
    // true; on Cancel `text` stays as it was and the result is false.
    virtual bool Vstup(const QString& titulek, const QString& vyzva, QString& text) = 0;
    // Standard warning box (caption "Warning") with the buttons "&Yes" and "&No"; true for Yes.
    virtual bool AnoNe(const QString& zprava) = 0;
    // Warning box (caption "Warning") with the buttons "Ano", "Ne" and "Zrušit" (Esc).
    virtual TOdpoved AnoNeZrusit(const QString& zprava) = 0;
    // The same question with the two answers named by the buttons `ano` and `ne` ("Zrušit" stays); an
    // answerer without buttons of its own takes it as the question above.
    virtual TOdpoved Volba(const QString& zprava, const QString& ano, const QString& ne)
    {
        (void)ano;
        (void)ne;
        return AnoNeZrusit(zprava);
    }
    // Standard warning box (caption "Warning") with the button "OK".
    virtual void Varovani(const QString& zprava) = 0;
    // An information box (caption "Velorin 2", "OK"): a value a command computed.
    virtual void Informace(const QString& zprava) = 0;
    // The error box: caption "Velorin 2", error icon, "OK". Shows `zprava` as given; use TextChyby (Chyby.h)
    // for the full-stop rule, or better let the command helper do it.
    virtual void Chyba(const QString& zprava) = 0;
    // File dialogs: the chosen full name, or an empty text on Cancel. Both keep the name in `dialog.Jmeno`.
    // The open dialog accepts only an existing file; the save dialog asks nothing before overwriting.
    virtual QString Otevrit(TSouborovyDialog& dialog) = 0;
    virtual QString Ulozit(TSouborovyDialog& dialog) = 0;
    // Runs a dialog modally until it is finished. A test answers it by acting on the dialog.
    virtual void Modalne(QDialog& dialog) = 0;
};

// The program's answerer: the Qt dialogs and message boxes, parented to `rodic`.
class TQtDotazy : public TDotazy {
public:
    explicit TQtDotazy(QWidget* rodic);
    ~TQtDotazy() override;

    bool Vstup(const QString& titulek, const QString& vyzva, QString& text) override;
    bool AnoNe(const QString& zprava) override;
    TOdpoved AnoNeZrusit(const QString& zprava) override;
    TOdpoved Volba(const QString& zprava, const QString& ano, const QString& ne) override;
    void Varovani(const QString& zprava) override;
    void Informace(const QString& zprava) override;
    void Chyba(const QString& zprava) override;
    QString Otevrit(TSouborovyDialog& dialog) override;
    QString Ulozit(TSouborovyDialog& dialog) override;
    void Modalne(QDialog& dialog) override;

private:
    QString ZeptejSeNaSoubor(TSouborovyDialog& d, bool otevrit);

    QWidget* rodic_;
    std::unique_ptr<TIkonyPodleJmena> ikony_;  // shared by the file dialogs, which do not own it
};

} // namespace velorin::gui
