/*
 * Drives the operation dialogs through their menu actions and compares the outcome with a
 * prediction. The commands follow one course: they install handlers in s.odp, trigger the action,
 * and let the dialog handler choose inputs, work out the expected result or error, and press OK.
 * After the trigger returns, they compare the error boxes, the warnings, the new window and its
 * contents with that prediction. The handlers hand over what they learned through locals captured
 * by reference, so they must not run after their command has returned, and they have to be
 * installed before the trigger.
 */
#pragma once
// Soak commands of the three operation dialogs: one matrix, two matrices, times a constant. Each predicts
// the windows opened, the questions asked and the error boxes shown, and checks them and the result.
#include <array>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "dialogs/uNasobeniK.h"
#include "dialogs/uOperace.h"
#include "dialogs/uOperaceJedne.h"
#include "soak/SoakContext.h"
#include "soak/SoakResults.h"
#include "soak/SoakZp.h"

namespace soak {

// Texts for the constant: whole numbers, fractions, decimals, exponents and complex values, mixed
// with malformed ones, a zero denominator and sizes far out of the ordinary. NasobitK parses the
// chosen text itself, so an entry needs no expected outcome beside it here.
inline const QStringList kKonstanty = {"1", "0", "-1", "2", "1/2", "-3/4", "3+i2", "i1", "-2,5", "1E3", "0,1",
                                       "2 1/3", "abc", "1/0", "", "1,2,3", "99999999999999999999", "i", "1E4000"};

namespace detail {

// Presses OK; a dialog that stays open (an error, or No to the question) is then left with Cancel.
template <class Dialog>
void PotvrdNeboZrus(Dialog& d)
{
    // The result can be read straight after the click because the click's handlers run before
    // click() returns. Cancel is pressed only when the dialog was not accepted, so that a refused
    // operation does not leave it open and the trigger can return.
    d.btnOK->click();
    if (d.result() != QDialog::Accepted)
        d.btnCancel->click();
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
    // Comparing the whole lists checks the order as well as the captions. The order matters
    // because the commands use a list position as an index into s.Okna(); a mismatch would make
    // them predict from the wrong matrix.
    if (je != cekam)
        s.Problem(QStringLiteral("dialog list [%1], windows [%2]").arg(je.join(" | "), cekam.join(" | ")));
    const int aktivni = int(okna.indexOf(s.Aktivni()));
    // indexOf gives -1 when the active window is not among the open ones, and the list is then
    // expected to stand on position 0. With the third window active, the expected index is 2.
    if (seznam->currentIndex() != std::max(aktivni, 0))
        s.Problem(QStringLiteral("dialog list selects %1, the active window is %2").arg(seznam->currentIndex()).arg(aktivni));
}

// Picks a list position: mostly the one proposed, sometimes another.
inline int ZvolPolozku(Soak& s, QComboBox* seznam)
{
    // The draw covers the whole list, so it may land on the position already selected. A list of
    // one entry is left alone and uses up no random draw.
    if (seznam->count() > 1 && s.Sance(0.4))
        seznam->setCurrentIndex(s.Nahodne(0, seznam->count() - 1));
    return seznam->currentIndex();
}

// Sometimes replaces the proposed result name. Nothing is returned: the callers read the name back
// from the field, so a name left as proposed and a replaced one are checked the same way.
inline void ZvolNazev(Soak& s, QLineEdit* pole)
{
    if (s.Sance(0.4))
        pole->setText(s.Jeden(kNazvy));
}

// Text of the warning about an inexact result. It is compared whole with the box shown, so it must
// match the program's wording to the letter.
const QString kNepresne = QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný.");

// What exact arithmetic says of an elimination's result: the inverse times the source is the identity,
// and when the identity form of a system has the identity on the left, its last column solves the system.
inline void OverEliminaci(Soak& s, int kod, const TVelorin& S, const TVelorin& R)
{
    // Rounded cells could miss these equalities although the elimination went right, so the check
    // is given up when the source or the result is not exact. The products below are tested again
    // for the same reason.
    if (!Presna(S) || !Presna(R))
        return;
    const int32_t n = S.PocetRadku;
    if (kod == 7) {
        // The product is taken as source times result. For square matrices a one-sided inverse is
        // also the inverse from the other side, so this order proves as much as the reverse one.
        const TVelorin soucin = velorin::Vynasob(S, R);
        if (!Presna(soucin))
            return;
        if (!JednotkovyBlok(soucin, n))
            s.Problem(QStringLiteral("the inverse times the source is not the identity"));
        s.log.Pocitej(QStringLiteral("inverses checked"));
    }
    // The system is read as n rows of n coefficients and a right side. For n = 2 the source is 2 x
    // 3: its columns 0 and 1 form A, column 2 of the result is x, and A times x must equal column
    // 2 of the source. Without the identity on the left there is no single solution to read off,
    // so nothing is checked.
    if (kod == 5 && n > 0 && S.PocetSloupcu == n + 1 && R.PocetSloupcu == n + 1 && JednotkovyBlok(R, n)) {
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

// One-matrix operations 1 to 8 through their dialog.
inline void OperaceJedne(Soak& s, int kod)
{
    // The operations of the table by the codes the predictions below use.
    static const char* const id[] = {"Opacna", "Transponovat", "HorniTrojuh", "DolniTrojuh",
                                     "Jednotkova", "Diagonalni", "Inverzni", "Oriznout"};
    // kod counts from 1 and indexes both this table and the titles below, so the two must keep the
    // same order. It is not range-checked here: a caller must pass 1 to 8.
    const velorin::TOperace& operace = velorin::Operace(id[kod - 1]);
    static const char* const titulky[] = {"Opačná velorin", "Transponovaná velorin", "Horní trojúhelníková velorin",
                                          "Dolní trojúhelníková velorin", "Jednotková velorin", "Diagonální velorin",
                                          "Inverzní velorin", "Oříznout velorin"};
    velorin::gui::TfrmOperaceJedne& d = s.app.frmOperaceJedne;
    const QList<TMDIChild*> pred = s.Okna();

    // The dialog handler fills these while the dialog is open, and the checks after the trigger
    // read them. S is the source's contents taken before OK is pressed, so the result is judged
    // against what the operation was given.
    TVelorin S;
    QString N;
    std::optional<TVelorin> presne;  // the result when it can be told in advance (codes 1, 2, 8)
    QString chyba;                   // the error box expected
    std::optional<bool> ano;         // the answer to the partial-result question, if asked
    bool odmitnuto = false;          // the estimate of a long run was asked about and declined
    bool postup = false;             // "Zobrazit postup" checked
    // Now and then an elimination is cancelled as soon as it runs: Cancel while it runs changes nothing.
    bool zrusit = false, zruseno = false;
    // A zero interval fires on each pass of the event loop, so Cancel can be pressed only if the
    // program handles events while it calculates. zruseno limits it to one click. If the run ends
    // before the timer sees it, zruseno stays false and the ordinary checks below apply.
    QTimer zruseni;
    zruseni.setInterval(0);
    QObject::connect(&zruseni, &QTimer::timeout, &zruseni, [&] {
        if (zrusit && !zruseno && d.Pocita()) {
            zruseno = true;
            d.btnCancel->click();
        }
    });
    s.odp.yesNo = [&](const SoakAnswers::Question& q) {
        // Values grown large can make even a small matrix a long run: it is declined, and nothing runs.
        if (kod >= 3 && kod <= 7 && !odmitnuto && !ano && q.text.startsWith(QStringLiteral("Výpočet potrvá odhadem"))) {
            // This is kept apart from ano because declining the estimate is not an answer about a
            // partial result. A second estimate, or one after the partial-result question, falls
            // through to the check below and is reported.
            odmitnuto = true;
            s.log.Dopln(QStringLiteral("estimate declined: ") + q.text);
            return false;
        }
        const QString cekam = kod == 7 ? QStringLiteral("Inverzní velorin nelze vypočítat")
                                       : QStringLiteral("Gausovu eliminaci nelze provést. Má se uložit částečný výsledek?");
        // The question is expected once, for codes 3 to 7 and with the wording for that code. A
        // filled ano means it was already asked, whatever the answer was.
        if (kod < 3 || kod > 7 || q.text != cekam || ano)
            s.Problem(QStringLiteral("unexpected question \"%1\"").arg(q.text));
        ano = s.Sance(0.5);
        s.log.Dopln(*ano ? QStringLiteral("partial result: Yes") : QStringLiteral("partial result: No"));
        return *ano;
    };
    s.odp.dialog = [&](QDialog& dlg) {
        if (&dlg != &d || d.windowTitle() != QString::fromUtf8(titulky[kod - 1]) || d.Operace != &operace)
            s.Problem(QStringLiteral("the one-matrix dialog came as \"%1\"").arg(dlg.windowTitle()));
        detail::OverSeznam(s, d.cmbVelorin);
        const int i = detail::ZvolPolozku(s, d.cmbVelorin);
        detail::ZvolNazev(s, d.edtVysledek);
        // value() gives a null pointer for a position outside the list, including the -1 of an
        // empty combo box, so the test below covers both cases.
        TMDIChild* W = s.Okna().value(i);
        if (!W)
            return s.Problem(QStringLiteral("the dialog lists no window"));
        S = W->Obsah();
        N = d.edtVysledek->text();
        s.log.Dopln(QStringLiteral("code %1 on \"%2\" (%3 x %4) as \"%5\"").arg(kod).arg(W->Titulek()).arg(S.PocetRadku).arg(S.PocetSloupcu).arg(N));
        // An elimination shows its working beside its result now and then.
        postup = d.chkPostup->isEnabled() && s.Sance(0.3);
        if (d.chkPostup->isEnabled())
            d.chkPostup->setChecked(postup);
        const uint32_t pole = S.Modul;
        // The prediction runs the same library functions directly. An exception here is not a
        // failure of the test: its text becomes the error box that the dialog must show.
        try {
            if (pole != 0) {
                // Over Z_p every result is told in advance: the field's functions on the same cells, with a
                // log when the working is asked for (the logged elimination is the one the window shows).
                velorin::TPostup log;
                velorin::TPostup* l = postup ? &log : nullptr;
                const bool jednicky = s.f.GaussJednicky();
                // Code 8 has no case because cropping is predicted below in the same way for both
                // kinds of matrix. Outside Z_p, codes 3 to 7 leave presne empty, and their results
                // are judged by size and by OverEliminaci.
                switch (kod) {
                case 1: presne = velorin::ZpOpacna(S, pole); break;
                case 2: presne = velorin::ZpTransponovana(S, pole); break;
                case 3: presne = velorin::ZpHorniTrojuhelnikova(S, pole, jednicky, l); break;
                case 4: presne = velorin::ZpDolniTrojuhelnikova(S, pole, jednicky, l); break;
                case 5: presne = velorin::ZpRedukovanyTvar(S, pole, l); break;
                case 6: presne = velorin::ZpDiagonalni(S, pole, l); break;
                case 7: presne = velorin::ZpInverzni(S, pole, l); break;
                }
            } else if (kod == 1)
                presne = velorin::Opacna(S);
            else if (kod == 2)
                presne = velorin::Transponovana(S);
            if (kod == 8) {
                const velorin::TOblast v = W->Vyber();
                // The selection's end column and end row are exclusive, so the differences are the
                // width and height. Columns 1 to 3 and rows 0 to 2 give a cut 2 wide and 2 high,
                // starting at column 1, row 0.
                presne = S.Vyrizni(v.Sloupec0, v.Radek0, v.Sloupec1 - v.Sloupec0, v.Radek1 - v.Radek0);
                if (pole != 0)
                    presne->Modul = pole;
            } else if (kod == 7 && S.PocetRadku != S.PocetSloupcu)
                throw velorin::ENelze(velorin::ZpravaJenCtvercova);
        } catch (const std::exception& e) {
            chyba = Soak::TextChyby(e);
            // Over Z_p a refusal is said as it is (no partial result to offer).
            if (pole != 0)
                s.povoleneChyby.append(chyba);
        }
        if (kod == 7)
            s.Povol(QString::fromUtf8(velorin::ZpravaJenCtvercova));
        if (kod == 8)
            s.Povol(QStringLiteral("Špatně zadané rozměry"));
        s.PovolAritmetiku({&S});
        zrusit = operace.Eliminace && s.Sance(0.1);
        if (zrusit)
            zruseni.start();
        // The timer runs only around this click. It has to be started before OK, since the click
        // may not return until the calculation is over, and stopped after it so that it cannot
        // press Cancel later.
        detail::PotvrdNeboZrus(d);
        zruseni.stop();
    };
    // The dialog handler and the question handler do their work inside this call. When it returns,
    // the prediction and the answers given are complete.
    s.f.AkceOperace(operace.Id)->trigger();
    if (s.odp.Count(Kind::Dialog) != 1)
        return s.Problem(QStringLiteral("the one-matrix dialog was not shown"));
    // This comes before the other checks because chyba or presne may already hold a prediction for
    // a run that was cut short. After Cancel, the window list must be as it was, with no error or
    // warning box.
    if (zruseno) {
        s.log.Dopln(QStringLiteral("cancelled while it ran"));
        s.log.Pocitej(QStringLiteral("eliminations cancelled while they ran"));
        if (s.Okna() != pred)
            s.Problem(QStringLiteral("a window opened or closed after Cancel"));
        if (!s.odp.Messages(Kind::Error).isEmpty() || s.odp.Count(Kind::Warning) != 0)
            s.Problem(QStringLiteral("a box after Cancel"));
        return;
    }

    // A failure shows its error box, opens no window and leaves the dialog open; the eliminations turn
    // theirs into the question instead.
    s.OcekavejChyby(chyba.isEmpty() ? QStringList{} : QStringList{chyba}, QStringLiteral("one-matrix operation"));
    if (!chyba.isEmpty()) {
        // Tests whether the question was asked at all, not whether the answer was Yes: an optional
        // holding false counts as true here.
        if (ano)
            s.Problem(QStringLiteral("a question came with the error"));
        return s.log.Dopln(QStringLiteral("refused"));
    }
    // Comparing the optional with false is true only for an answer of No; an unasked question does
    // not match. Writing !ano instead would also skip the checks of ordinary results.
    if (ano == false || odmitnuto) {
        if (s.odp.Count(Kind::Warning) != 0)
            s.Problem(QStringLiteral("a warning after a declined partial result"));
        return;
    }
    TMDIChild* o = detail::OverVysledek(s, pred, N);
    if (!o)
        return;
    TOknoPostupu* okno = nullptr;
    for (auto* p : s.f.Plocha()->findChildren<TOknoPostupu*>())
        if (p->Vysledek() == o)
            okno = p;
    if (bool(okno) != postup)
        s.Problem(QStringLiteral("a working beside the result %1").arg(okno ? "without \"Zobrazit postup\"" : "missing"));
    if (okno)
        s.NechVedle(okno);
    // No was dealt with above, so a filled ano means Yes here. For the inverse, the partial result
    // is expected to equal the source itself, which gives an exact prediction.
    if (kod == 7 && ano)
        presne = TVelorin::CreateCopy(S, std::string());
    if (presne) {
        if (QString t = RozdilPresne(*presne, o->Obsah()); !t.isEmpty())
            s.Problem(QStringLiteral("result: ") + t);
        if (o->Obsah().Modul != presne->Modul)
            s.Problem(QStringLiteral("the result is over %1, expected %2").arg(NazevPole(o->Obsah().Modul), NazevPole(presne->Modul)));
        if (S.Modul != 0 && kod >= 3 && kod <= 7)
            detail::OverEliminaciZp(s, kod, S, o->Obsah());
    } else if (o->Obsah().PocetSloupcu != S.PocetSloupcu || o->Obsah().PocetRadku > S.PocetRadku
               || (kod == 7 && o->Obsah().PocetRadku != S.PocetRadku)) {
        // The triangular forms drop zero rows; the inverse keeps the size.
        s.Problem(QStringLiteral("the result is %1 x %2, the source %3 x %4")
                      .arg(o->Obsah().PocetRadku)
                      .arg(o->Obsah().PocetSloupcu)
                      .arg(S.PocetRadku)
                      .arg(S.PocetSloupcu));
    } else if (!ano) {
        // Reached only when no question was asked. A partial result comes from an elimination that
        // could not be finished, so the identity and solution checks would not apply to it.
        detail::OverEliminaci(s, kod, S, o->Obsah());
    }
    // The closing warning: the source's mark for the opposite and the transpose, the result's otherwise.
    const bool oznacena = kod <= 2 ? S.Nepresna : o->Obsah().Nepresna;
    const QStringList cekam = oznacena && s.f.ZpravaNepresne() ? QStringList{detail::kNepresne} : QStringList{};
    // Comparing lists also checks the number of boxes: a repeated warning, or one shown while the
    // setting is off, is reported too.
    if (s.odp.Messages(Kind::Warning) != cekam)
        s.Problem(QStringLiteral("warnings [%1], expected [%2]").arg(s.odp.Messages(Kind::Warning).join(" | "), cekam.join(" | ")));
    if (o->Obsah().Nepresna)
        s.log.Pocitej(QStringLiteral("inexact results"));
}

// Sum, difference, product through the two-matrix dialog.
inline void OperaceDvou(Soak& s, int kod)
{
    static const char* const id[] = {"Scitat", "Odecitat", "Nasobit"};
    const velorin::TOperace& operace = velorin::Operace(id[kod - 1]);
    static const char* const titulky[] = {"Sčítání", "Odčítání", "Násobení"};
    velorin::gui::TfrmOperaceDvou& d = s.app.frmOperaceDvou;
    const QList<TMDIChild*> pred = s.Okna();
    TVelorin R;
    QString N, chyba;
    s.odp.dialog = [&](QDialog& dlg) {
        if (&dlg != &d || d.windowTitle() != QString::fromUtf8(titulky[kod - 1]) || d.Operace != &operace)
            s.Problem(QStringLiteral("the two-matrix dialog came as \"%1\"").arg(dlg.windowTitle()));
        detail::OverSeznam(s, d.cmbVelorin1);
        // Both lists are checked before either choice is made, because a changed selection would
        // no longer match the active window. The same window may then be picked for both operands.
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
        const uint32_t pole = A->Obsah().Modul;
        try {
            // Operands over different fields are refused before anything is calculated. R then
            // keeps its default value, which does no harm because a filled chyba ends the command
            // before R is compared.
            if (pole != B->Obsah().Modul) {
                chyba = velorin::gui::TextChyby(QStringLiteral("Každá velorin je nad jiným tělesem (%1 a %2), nelze je spojit")
                                                    .arg(NazevPole(pole), NazevPole(B->Obsah().Modul)));
                s.povoleneChyby.append(chyba);
            } else if (pole != 0)
                R = kod == 1 ? velorin::ZpSecti(A->Obsah(), B->Obsah(), pole)
                  : kod == 2 ? velorin::ZpOdecti(A->Obsah(), B->Obsah(), pole)
                             : velorin::ZpVynasob(A->Obsah(), B->Obsah(), pole);
            else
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
    s.f.AkceOperace(operace.Id)->trigger();
    if (s.odp.Count(Kind::Dialog) != 1)
        return s.Problem(QStringLiteral("the two-matrix dialog was not shown"));
    s.OcekavejChyby(chyba.isEmpty() ? QStringList{} : QStringList{chyba}, QStringLiteral("two-matrix operation"));
    if (s.odp.Count(Kind::Warning) != 0)
        s.Problem(QStringLiteral("the two-matrix dialog warned"));
    if (!chyba.isEmpty())
        return s.log.Dopln(QStringLiteral("refused"));
    if (TMDIChild* o = detail::OverVysledek(s, pred, N)) {
        if (QString t = RozdilPresne(R, o->Obsah()); !t.isEmpty())
            s.Problem(QStringLiteral("result: ") + t);
        if (o->Obsah().Modul != R.Modul)
            s.Problem(QStringLiteral("the result is over %1, expected %2").arg(NazevPole(o->Obsah().Modul), NazevPole(R.Modul)));
    }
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
        // In the remaining cases the text already in the box stays. Half of the replaced texts get
        // the program's own imaginary sign in place of the letter i, so both spellings are tried;
        // texts without an i are unchanged by this.
        if (s.Sance(0.6)) {
            QString k = s.Jeden(kKonstanty);
            if (s.Sance(0.5))
                k.replace(u'i', QChar(velorin::ImaginarniZnak));
            d.edtKonstanta->setText(k);
        }
        if (!W)
            return s.Problem(QStringLiteral("the dialog lists no window"));
        N = d.edtVysledek->text();
        // The constant is read back from the box, so the prediction uses what the dialog will
        // read, whether or not the text was replaced above.
        const QString k = d.edtKonstanta->text();
        s.log.Dopln(QStringLiteral("\"%1\" times \"%2\" as \"%3\"").arg(W->Titulek(), k, N));
        // A matrix of one cell holds the constant so that PovolAritmetiku can take it beside the
        // source matrix. If parsing throws, the cell keeps the value it was created with.
        TVelorin konstanta = TVelorin::Create(1, 1, {});
        try {
            konstanta.Prvky[0][0] = TKomplexniZlomek::CreateText(k.toStdString());
            R = W->Obsah().Modul ? velorin::ZpVynasobK(W->Obsah(), konstanta.Prvky[0][0], W->Obsah().Modul)
                                 : velorin::VynasobK(W->Obsah(), konstanta.Prvky[0][0]);
        } catch (const std::exception& e) {
            chyba = Soak::TextChyby(e);
            // Over Z_p a constant without an image in the field is refused.
            if (W->Obsah().Modul)
                s.povoleneChyby.append(chyba);
        }
        for (const char* z : {"Špatný formát čísla!", "Jmenovatel nesmí být 0!", "Chyba: Jmenovatel nesmí být 0!"})
            s.Povol(QString::fromUtf8(z));
        // This message carries the offending text in front, so it cannot be listed in advance like
        // the ones above. It is recognised by its ending and allowed as it came.
        if (chyba.endsWith(QStringLiteral("is not a valid integer value.")))
            s.povoleneChyby.append(chyba);
        s.PovolAritmetiku({&W->Obsah(), &konstanta});
        detail::PotvrdNeboZrus(d);
    };
    s.f.AkceOperace("NasobitK")->trigger();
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
        if (o->Obsah().Modul != R.Modul)
            s.Problem(QStringLiteral("the result is over %1, expected %2").arg(NazevPole(o->Obsah().Modul), NazevPole(R.Modul)));
    }
}

} // namespace soak
