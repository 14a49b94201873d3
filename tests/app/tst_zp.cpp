// Matrices over Z_p in the window: a new one and a conversion (with the refusals), the caption, typed and
// pasted cells, the operations in the field and those disabled, two fields refused, the user's steps and
// their texts, the panel, save and reopen.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>

#include "algebra/ZpEliminace.h"
#include "dialogs/uOperace.h"
#include "dialogs/uOperaceJedne.h"
#include "dialogs/uRadkovaUprava.h"
#include "gui/Prostredi.h"
#include "gui/RadkovaUprava.h"
#include "gui/PrvkyOkna.h"
#include "matrix/PopisPostupu.h"
#include "window/OknoPostupu.h"
#include "window/OknoReseni.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// Only the modulus is set and the entries are not reduced, so callers give residues from 0 to 6. A
// Modul of 0 means the matrix is over ℚ(i).
TVelorin Z7(const Bunky& t, const std::string& nazev = "A")
{
    TVelorin M = Matice(t, nazev);
    M.Modul = 7;
    return M;
}

// The first character is typed into the grid and opens the cell editor, which then takes the rest,
// so the text must not be empty. A failed QVERIFY returns from this helper alone, and the calling
// case runs on, though marked as failed.
void Napis(TMDIChild* o, int r, int c, const QString& text)
{
    TMrizka* g = Mrizka(o);
    g->setCurrentIndex(g->model()->index(r, c));
    g->setFocus();
    QTest::keyClicks(g, text.left(1));
    auto* editor = qobject_cast<QLineEdit*>(g->OtevrenyEditor());
    QVERIFY(editor);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    PotvrdBunku(o);
}

} // namespace

// Answers to questions and boxes are queued in p.odpovedi before the action that asks for them, in
// the order they will be needed. The closing done() checks that the queue was used up, so a
// question that no longer comes fails the case.
class TestZp : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before each case, so this global flag starts with the same value whatever
    // ran earlier.
    void init() { OddelitCelouCast = false; }

    void novaAPrevod()
    {
        Prostredi p;
        QAction* nova = p.f.Akce(TPrikaz::mnuNovaZp);
        QCOMPARE(nova->text(), QStringLiteral("Nová velorin nad ℤ_p…"));
        // A composite is refused with a factor; nothing opens.
        p.odpovedi.text("2").text("3").text("15").ok();
        nova->trigger();
        QCOMPARE(p.odpovedi.errors(), QStringList{QStringLiteral("Číslo 15 není prvočíslo, je dělitelné 3.")});
        QCOMPARE(p.PocetOken(), 0);
        // The answers are the rows, the columns and the modulus, in that order; the check for
        // three columns below would catch the first two being swapped.
        p.odpovedi.text("2").text("3").text("7");
        nova->trigger();
        TMDIChild* a = p.f.AktivniOkno();
        QVERIFY(a);
        QCOMPARE(a->Titulek(), QStringLiteral("A (ℤ₇)"));
        QCOMPARE(a->Obsah().Modul, 7u);
        QCOMPARE(a->Obsah().PocetSloupcu, 3);

        // "Těleso…" on a matrix of Q(i): a cell without an image refuses the whole change, naming the cell.
        TMDIChild* b = p.Otevri(Matice({{"1/2", "-1"}, {"4", "2/3"}}, "B"));
        QAction* teleso = p.f.Akce(TPrikaz::mnuTeleso);
        QVERIFY(teleso->isEnabled());
        p.odpovedi.text("3").ok();
        teleso->trigger();
        QCOMPARE(p.odpovedi.errors().last(),
                 QStringLiteral("Buňka v řádku 2, sloupci 2 nejde převést do ℤ₃: 3 není v ℤ₃ invertibilní."));
        // The other three cells do have images in ℤ₃ (1/2 is 2, −1 is 2, 4 is 1), so this also
        // shows that nothing is changed before all cells are known to convert.
        QCOMPARE(b->Obsah().Modul, 0u);
        QCOMPARE(b->Titulek(), QStringLiteral("B"));
        p.odpovedi.text("5");
        teleso->trigger();
        QCOMPARE(b->Titulek(), QStringLiteral("B (ℤ₅)"));
        // In ℤ₅ the inverse of 2 is 3, as 2·3 = 6 = 1, so 1/2 becomes 3 and 2/3 becomes 2·2 = 4;
        // −1 becomes 4.
        QCOMPARE(TextyMrizky(b), (QStringList{"3 | 4", "4 | 4"}));
        // One step of undo, caption and all; back to Q(i) by 0, the whole numbers kept.
        p.f.Akce(TPrikaz::mnuZpet)->trigger();
        QCOMPARE(b->Titulek(), QStringLiteral("B"));
        QCOMPARE(TextyMrizky(b), (QStringList{"1/2 | -1", "4 | 2/3"}));
        p.f.Akce(TPrikaz::mnuZnovu)->trigger();
        QCOMPARE(b->Obsah().Modul, 5u);
        p.odpovedi.text("0");
        teleso->trigger();
        QCOMPARE(b->Titulek(), QStringLiteral("B"));
        // The way back does not look for the fractions the residues came from: 3 stays 3 and does
        // not become 1/2 again. Only undo restores those.
        QCOMPARE(Texty(b->Obsah()), (QStringList{"3 | 4", "4 | 4"}));
        QVERIFY(p.odpovedi.done());
    }

    void psaniAVlozeni()
    {
        Prostredi p;
        TMDIChild* o = p.Otevri(Z7({{"0", "0", "0"}}));
        Napis(o, 0, 0, "-1");
        Napis(o, 0, 1, "1/2");
        Napis(o, 0, 2, "0,5");
        // −1 is 6, and 1/2 is 4 because 2·4 = 8 = 1. The decimal comma is read as the exact 1/2,
        // so it gives 4 as well.
        QCOMPARE(TextyMrizky(o), QStringList{"6 | 4 | 4"});
        // The denominator 7 is 0 in the field and has no inverse, and i has no image there. Both
        // are refused after the editor closes, with the cell left at its earlier 6.
        for (const auto& [napsano, hlaseni] : {std::pair{"3/7", "7 není v ℤ₇ invertibilní"}, {"3+i2", "V ℤ₇ nejsou imaginární čísla"}}) {
            Napis(o, 0, 0, QString::fromUtf8(napsano));
            QCOMPARE(p.f.statusBar()->currentMessage(), QString::fromUtf8(hlaseni) + QStringLiteral(" — buňka ponechána beze změny"));
            QCOMPARE(TextyMrizky(o), QStringList{"6 | 4 | 4"});
        }
        // A random fill asks for no range: it draws from the field.
        p.f.Akce(TPrikaz::mnuNahodneZlomky)->trigger();
        // Each drawn value has to be a whole residue from 0 to 6 with no fractional part, the form
        // in which the field's elements are kept.
        for (const TKomplexniZlomek& b : o->Obsah().Prvky[0])
            QVERIFY(b.Re.Citatel == 0 && b.Re.Cela >= 0 && b.Re.Cela < 7);
        // The random values are unknown, so a fixed row goes in first to make the comparison after
        // the next paste exact.
        o->VlozBlok(Matice({{"6", "4", "4"}}), {0, 0}, false);
        // A pasted block reduces as typing does.
        o->VlozBlok(Matice({{"-3/2", "10"}}), {0, 1}, false);
        // The block starts in the second column, so the 6 stays. −3/2 is −3·4 = −12 = 2, and 10 is
        // 3.
        QCOMPARE(TextyMrizky(o), QStringList{"6 | 2 | 3"});
        QVERIFY(p.odpovedi.done());
    }

    void operaceVTelese()
    {
        Prostredi p;
        p.f.resize(1100, 700);
        // A worked Z_7 exercise: a 3 x 4 system.
        TVelorin S = Z7({{"1", "2", "3", "0"}, {"2", "1", "5", "5"}, {"3", "0", "1", "6"}}, "S");
        // This makes the last column the right-hand side, which is why the window below speaks of
        // h(A) and h(A|b).
        S.NastavSoustavu(true);
        TMDIChild* o = p.Otevri(S);
        QCOMPARE(o->Titulek(), QStringLiteral("S (ℤ₇)"));
        QVERIFY(p.f.AkceOperace("ReseniSoustavy")->isEnabled());
        QVERIFY(p.f.AkceOperace("Jadro")->isEnabled());
        // Conjugation is the one operation of these four that is refused over ℤ₇.
        QVERIFY(!p.f.AkceOperace("KonjugovanaTransponovana")->isEnabled());
        QVERIFY(p.f.AkceOperace("DolniTrojuh")->isEnabled());
        p.f.AkceOperace("ReseniSoustavy")->trigger();
        const QList<TOknoReseni*> reseni = p.f.Plocha()->findChildren<TOknoReseni*>();
        QCOMPARE(reseni.size(), 1);
        const TReseni v = ZpResitSoustavu(S, 7);
        QCOMPARE(v.Druh, TDruhReseni::Jedine);
        QCOMPARE(reseni.front()->findChild<QLabel*>(QStringLiteral("lblDruh"))->text(),
                 QStringLiteral("h(A) = 3, h(A|b) = 3: jediné řešení"));
        QStringList x0;
        for (const TSloupecPopisu& c : reseni.front()->Popis().Sloupce)
            for (const std::string& t : c.Hodnoty)
                x0.append(QString::fromStdString(t));
        // The values of all columns are joined into one list, so an extra column would lengthen it
        // and fail. The solution fits each row: 1 + 4 + 9 = 14 = 0, 2 + 2 + 15 = 19 = 5 and 3 + 3
        // = 6.
        QCOMPARE(x0, (QStringList{"1", "2", "3"}));

        // The panel over the field.
        TMDIChild* a = p.Otevri(Z7({{"2", "1"}, {"2", "3"}}));
        p.f.Akce(TPrikaz::mnuZobrazitParametry)->trigger();
        QCOMPARE(Prvky(a).edtHodnost->text(), QStringLiteral("2"));
        // 2·3 − 1·2 = 4, which is not 0 in ℤ₇, so the rank is 2.
        QCOMPARE(Prvky(a).edtDeterminant->text(), QStringLiteral("4"));
        // The panel says the field of its values, and over ℚ(i) reads as it always did.
        const auto popisky = [](TMDIChild* o) {
            return QStringList{o->findChild<QLabel*>(QStringLiteral("lblHodnost"))->text(),
                               o->findChild<QLabel*>(QStringLiteral("lblDeterminant"))->text()};
        };
        QCOMPARE(popisky(a), (QStringList{"Hodnost v ℤ₇:", "Det. v ℤ₇:"}));
        QCOMPARE(a->findChild<QLabel*>(QStringLiteral("lblDeterminant"))->toolTip(), QStringLiteral("Determinant v ℤ₇"));

        QVERIFY(p.f.AkceOperace("KonjugovanaTransponovana")->isEnabled() == false);
        p.Otevri(Matice({{"1"}}));
        // The command follows the active window: opening a matrix over ℚ(i) enables it, though the
        // one over ℤ₇ is still open.
        QVERIFY(p.f.AkceOperace("KonjugovanaTransponovana")->isEnabled());
        a->ZmenTeleso(0);
        a->findChild<QPushButton*>(QStringLiteral("btnSkryt"))->click();
        // The 1 × 1 matrix opened above is the active one, and the panel command acts on the
        // active window, so a has to be brought back first. The panel was hidden so that it is
        // shown anew after the change of field.
        p.Aktivuj(a);
        p.f.Akce(TPrikaz::mnuZobrazitParametry)->trigger();
        QCOMPARE(popisky(a), (QStringList{"Hodnost:", "Determinant:"}));
        QVERIFY(a->findChild<QLabel*>(QStringLiteral("lblDeterminant"))->toolTip().isEmpty());
        QVERIFY(p.odpovedi.done());
    }

    // The worked Z_7 system by the identity form with its steps: the result over the field, and the step
    // window saying how each subtraction was done there.
    void postupEliminace()
    {
        Prostredi p;
        p.f.resize(1200, 760);
        TVelorin S = Z7({{"1", "2", "3", "0"}, {"2", "1", "5", "5"}, {"3", "0", "1", "6"}}, "S");
        S.NastavSoustavu(true);
        p.Otevri(S);
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        // The handler runs when the action opens the dialog, so it has to be queued before the
        // trigger. The box for the steps is checked in it, since the step window is what the rest
        // of the case reads.
        p.odpovedi.dialog([&dlg](QDialog&) {
            dlg.chkPostup->setChecked(true);
            dlg.btnOK->click();
        });
        p.f.AkceOperace("Jednotkova")->trigger();
        QVERIFY(p.odpovedi.done());
        const QList<TOknoPostupu*> okna = p.f.Plocha()->findChildren<TOknoPostupu*>();
        QCOMPARE(okna.size(), 1);
        const TMDIChild* vysledek = okna.front()->Vysledek();
        QCOMPARE(vysledek->Titulek(), QStringLiteral("V (ℤ₇)"));
        // The last column is the solution (1, 2, 3) of the system.
        QCOMPARE(Texty(vysledek->Obsah()), (QStringList{"1 | 0 | 0 | 1", "0 | 1 | 0 | 2", "0 | 0 | 1 | 3"}));
        const QAbstractItemModel* kroky = okna.front()->findChild<QTableView*>(QStringLiteral("tabKroky"))->model();
        // The row numbered 0 comes before the first step, so row 1 is the first one. Taking away 2
        // times the first row is written as adding 5 times, as 7 − 2 = 5; for the 3 in the third
        // row it is 7 − 3 = 4.
        QCOMPARE(kroky->index(1, 1).data().toString(), QStringLiteral("ř₂ := ř₂ + 5·ř₁ (−2 = 5 v ℤ₇)"));
        QCOMPARE(kroky->index(2, 1).data().toString(), QStringLiteral("ř₃ := ř₃ + 4·ř₁ (−3 = 4 v ℤ₇)"));
        QCOMPARE(kroky->index(1, 2).data().toString(), QStringLiteral("nulujeme prvek pod pivotem"));
        // Replaying all the steps from the source has to end in the very matrix shown as the
        // result.
        QCOMPARE(Texty(Prehraj(okna.front()->Data().Zdroj, okna.front()->Data().Postup, okna.front()->Data().Postup.size())),
                 Texty(vysledek->Obsah()));
    }

    // The two-matrix dialog: matrices over two fields refused with the box, the dialog kept for a try that
    // fits; the result over the field, named with it.
    void dveTelesa()
    {
        Prostredi p;
        p.Otevri(Z7({{"6", "1"}}, "P"));
        p.Otevri(Matice({{"1", "1"}}, "Q"));
        TfrmOperaceDvou& dlg = p.app.frmOperaceDvou;
        QStringList nabidka;
        // Both attempts happen in one showing of the dialog: the first OK is refused, then only
        // the second matrix is changed and OK is pressed again. The name R typed for the first
        // attempt has to survive the refusal.
        p.odpovedi.dialog([&](QDialog&) {
            for (int i = 0; i < dlg.cmbVelorin1->count(); ++i)
                nabidka.append(dlg.cmbVelorin1->itemText(i));
            dlg.cmbVelorin1->setCurrentText(QStringLiteral("P (ℤ₇)"));
            dlg.cmbVelorin2->setCurrentText(QStringLiteral("Q"));
            dlg.edtVysledek->setText(QStringLiteral("R"));
            dlg.btnOK->click();
            dlg.cmbVelorin2->setCurrentText(QStringLiteral("P (ℤ₇)"));
            dlg.btnOK->click();
        });
        p.odpovedi.ok();
        p.f.AkceOperace("Scitat")->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(nabidka, (QStringList{"Q", "P (ℤ₇)"}));
        QCOMPARE(p.odpovedi.errors(), QStringList{QStringLiteral("Každá velorin je nad jiným tělesem (ℤ₇ a ℚ(i)), nelze je spojit.")});
        // The three are P, Q and one result, so the refused attempt opened nothing.
        QCOMPARE(p.PocetOken(), 3);
        QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("R (ℤ₇)"));
        // P is added to itself: 6 + 6 = 12 = 5 and 1 + 1 = 2.
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), QStringList{"5 | 2"});
    }

    void kroky()
    {
        Prostredi p;
        TMDIChild* o = p.Otevri(Z7({{"2", "1"}, {"2", "3"}}));
        p.f.Akce(TPrikaz::mnuRadkovaUprava)->trigger();
        TfrmRadkovaUprava& d = p.app.frmRadkovaUprava;
        ProvedUpravu(d, QStringLiteral("ř1 := ř1 / 2"));
        ProvedUpravu(d, QStringLiteral("ř2 := ř2 - 2 ř1"));
        // Dividing by 2 is multiplying by 4, so the first row becomes 8 = 1 and 4. The second then
        // becomes 2 − 2 = 0 and 3 − 8 = −5 = 2.
        QCOMPARE(TextyMrizky(o), (QStringList{"1 | 4", "0 | 2"}));
        QCOMPARE(d.lblVysledek->text(), QStringLiteral("Provedeno: ř₂ := ř₂ + 5·ř₁ (−2 = 5 v ℤ₇)"));
        QCOMPARE(o->PostupUprav().Modul, 7u);
        const TZnacky z{.Modul = 7};
        QCOMPARE(ZapisKroku(o->PostupUprav()[1], z), std::string("ř₂ := ř₂ + 5·ř₁ (−2 = 5 v ℤ₇)"));
        // The recorded steps, played from the matrix as it was before them, have to give the
        // current one; the step window and the check depend on such a record.
        QCOMPARE(Texty(Prehraj(o->PredUpravami(), o->PostupUprav(), 2)), Texty(o->Obsah()));
        d.btnZkontrolovat->click();
        // The 0 below the diagonal makes the matrix triangular, but the pivot 2 and the 4 above it
        // keep it from the reduced form.
        QCOMPARE(d.lblVysledek->text(),
                 QStringLiteral("Velorin je v horním trojúhelníkovém (schodovitém) tvaru, ale ještě ne v jednotkovém. "
                                "Od redukovaného tvaru původní velorin se liší."));
        ProvedUpravu(d, QStringLiteral("ř2 := ř2 * 4"));
        ProvedUpravu(d, QStringLiteral("ř1 := ř1 - 4 ř2"));
        // 2·4 = 8 = 1 makes the second pivot one, and 4 − 4·1 = 0 clears the place above it.
        QCOMPARE(TextyMrizky(o), (QStringList{"1 | 0", "0 | 1"}));
        d.btnZkontrolovat->click();
        QCOMPARE(d.lblVysledek->text(), QStringLiteral("Velorin je v jednotkovém (redukovaném schodovitém) tvaru. "
                                                       "Je shodná s redukovaným tvarem původní velorin."));
        // The step window writes the steps in the field.
        d.btnPostup->click();
        const auto* tab = p.f.Plocha()->findChild<QTableView*>(QStringLiteral("tabKroky"));
        QVERIFY(tab);
        // The division was the first step, so this one, at index 1 in PostupUprav, stands in row 2
        // of the table.
        QCOMPARE(tab->model()->index(2, 1).data().toString(), QStringLiteral("ř₂ := ř₂ + 5·ř₁ (−2 = 5 v ℤ₇)"));
        // A multiple the field has no image of is refused, the matrix kept.
        p.f.Plocha()->setActiveSubWindow(o->Ram());
        p.odpovedi.ok();
        // 7 is 0 in ℤ₇, and multiplying a row by it would wipe the row out, which no later step
        // could undo.
        ProvedUpravu(d, QStringLiteral("ř1 := ř1 * 7"));
        QCOMPARE(p.odpovedi.errors().size(), 1);
        QCOMPARE(TextyMrizky(o), (QStringList{"1 | 0", "0 | 1"}));
        QVERIFY(p.odpovedi.done());
    }

    // Found by the soak: the expression line over a matrix of Z_p left "Počítá se…" in the line and said
    // the refusal in a box. It is said in the line, before any run, nothing opened.
    void radekVyrazu()
    {
        Prostredi p;
        p.Otevri(Z7({{"6", "1"}}, "P"));
        p.Otevri(Matice({{"1", "1"}}, "Q"));
        auto* pole = p.f.findChild<QLineEdit*>(QStringLiteral("edtVyraz"));
        // The message names the fields in the order the expression does, so Q+P gives ℚ(i) first.
        // The window count is checked after each line, so neither refusal may open a result.
        for (const auto& [vyraz, hlaseni] : {std::pair{"2*P", "Výraz nemá nad ℤ₇ smysl"},
                                             {"Q+P", "Každá velorin je nad jiným tělesem (ℚ(i) a ℤ₇), nelze je spojit"}}) {
            pole->setFocus();
            pole->setText(QString::fromUtf8(vyraz));
            QTest::keyClick(pole, Qt::Key_Return);
            QCOMPARE(p.f.findChild<QLabel*>(QStringLiteral("lblVysledekVyrazu"))->text(), QString::fromUtf8(hlaseni));
            QCOMPARE(p.PocetOken(), 2);
        }
        QVERIFY(p.odpovedi.errors().isEmpty());
        QVERIFY(!p.f.Pocita());
        QVERIFY(p.odpovedi.done());
    }

    void ulozeniAOtevreni()
    {
        // Declared before p, the folder is destroyed after it, so it is still there as long as the
        // windows using its file are.
        QTemporaryDir slozka;
        Prostredi p;
        TMDIChild* o = p.Otevri(Z7({{"6", "1"}}));
        p.odpovedi.file(slozka.filePath("z.vl2"));
        p.f.Akce(TPrikaz::mnuUlozit)->trigger();
        QCOMPARE(o->Titulek(), QStringLiteral("A (ℤ₇) (z.vl2)"));
        p.odpovedi.file(slozka.filePath("z.vl2"));
        p.f.Akce(TPrikaz::mnuOtevrit)->trigger();
        TMDIChild* nova = p.f.AktivniOkno();
        QVERIFY(nova != o);
        // The residues 6 and 1 would read just as well as numbers of ℚ(i), so the modulus itself
        // has to come back from the file.
        QCOMPARE(nova->Obsah().Modul, 7u);
        QCOMPARE(nova->Titulek(), QStringLiteral("A (ℤ₇) (z.vl2)"));
        QCOMPARE(TextyMrizky(nova), QStringList{"6 | 1"});
        QVERIFY(p.odpovedi.done());
    }
};

QTEST_MAIN(TestZp)
#include "tst_zp.moc"
