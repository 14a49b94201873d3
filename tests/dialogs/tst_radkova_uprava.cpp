// "Řádková úprava…": a system reduced to its identity form by typed steps alone, the verdicts on the
// way, steps put together from the kind, rows and number, wrong steps that change nothing, and a cell
// still being typed that the step takes in first.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>

#include "gui/Prostredi.h"
#include "gui/RadkovaUprava.h"
#include "gui/PrvkyOkna.h"
#include "dialogs/uRadkovaUprava.h"
#include "window/CHILDWIN_Model.h"
#include "window/OknoPostupu.h"

using namespace velorin;
using namespace velorin::gui;

// Each test slot builds its own Prostredi, opens matrices in it and works the dialog through its
// widgets or ProvedUpravu(). Results are read from the window's data (Obsah) and, in several
// tests, from the texts of the grid too, since the two could drift apart.
class TestRadkovaUprava : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function and every data row, so the global flag
    // starts out the same whatever ran earlier.
    void init() { OddelitCelouCast = false; }

    void prikaz()
    {
        Prostredi p;
        QAction* akce = p.f.Akce(TPrikaz::mnuRadkovaUprava);
        QCOMPARE(akce->text(), QStringLiteral("Řádková ú&prava…"));
        QVERIFY(!akce->isEnabled());
        p.app.frmRadkovaUprava.Zobraz();
        QVERIFY(p.app.frmRadkovaUprava.isHidden());

        TMDIChild* o = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        QVERIFY(akce->isEnabled());
        QVERIFY(Prvky(o).ppmMrizka->actions().contains(akce));
        akce->trigger();
        TfrmRadkovaUprava& d = p.app.frmRadkovaUprava;
        // Non-modal matters: the matrix window stays usable while the dialog is up, and
        // rozepsanaBunka() types into the grid in that state.
        QVERIFY(d.isVisible() && !d.isModal());
        QCOMPARE(d.lblVelorin->text(), QStringLiteral("Velorin: A"));
        QCOMPARE(d.spnRadek->maximum(), 2);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isHidden());
        QVERIFY(p.odpovedi.done());
    }

    void soustavaNaJednotkovyTvar()
    {
        Prostredi p;
        // The solution is 1, 2, 3 (2·1 + 2 − 3 = 1, 1 + 2 + 3 = 6, 1 − 2 + 2·3 = 5), which must
        // end up in the last column.
        const TVelorin S = Soustava({{"2", "1", "-1", "1"}, {"1", "1", "1", "6"}, {"1", "-1", "2", "5"}}, "S");
        TMDIChild* o = p.Otevri(S);
        p.f.Akce(TPrikaz::mnuRadkovaUprava)->trigger();
        TfrmRadkovaUprava& d = p.app.frmRadkovaUprava;

        // The swap brings (1 1 1 6) to the top. Clearing the first column gives (0 -1 -3 -11) and
        // (0 -2 1 -1); the sign change makes the second row (0 1 3 11), and adding its double to
        // the third gives (0 0 7 21). The factors are written with a blank, in brackets and with a
        // dot.
        for (const char* krok : {"ř1 <-> ř2", "ř2 := ř2 - 2 ř1", "ř3 := ř3 - ř1", "ř2 := ř2 * (-1)", "ř3 := ř3 + 2·ř2"})
            ProvedUpravu(d, QString::fromUtf8(krok));
        QCOMPARE(Texty(o->Obsah()), Texty(Matice({{"1", "1", "1", "6"}, {"0", "1", "3", "11"}, {"0", "0", "7", "21"}})));
        d.btnZkontrolovat->click();
        QCOMPARE(d.lblVysledek->text(),
                 QStringLiteral("Velorin je v horním trojúhelníkovém (schodovitém) tvaru, ale ještě ne v jednotkovém. "
                                "Od redukovaného tvaru původní velorin se liší."));

        // Division by 7 makes the third row (0 0 1 3); the rest clears the entries above the
        // pivots. Plain digits, subscripts with the long minus, and r without its hook must all be
        // read alike, and the report below gives the last step in one normal form.
        for (const char* krok : {"ř3 := ř3 / 7", "ř2 := ř2 - 3 ř3", "ř₁ := ř₁ − ř₃", "r1 := r1 - r2"})
            ProvedUpravu(d, QString::fromUtf8(krok));
        QCOMPARE(d.lblVysledek->text(), QStringLiteral("Provedeno: ř₁ := ř₁ − ř₂"));
        const QStringList jednotkova = Texty(Matice({{"1", "0", "0", "1"}, {"0", "1", "0", "2"}, {"0", "0", "1", "3"}}));
        QCOMPARE(Texty(o->Obsah()), jednotkova);
        QCOMPARE(TextyMrizky(o), jednotkova);
        QVERIFY(o->Obsah().JeSoustava);
        QVERIFY(o->Zmeneno());
        d.btnZkontrolovat->click();
        QCOMPARE(d.lblVysledek->text(), QStringLiteral("Velorin je v jednotkovém (redukovaném schodovitém) tvaru. "
                                                       "Je shodná s redukovaným tvarem původní velorin."));

        // The window's own log leads from the matrix it started with to this one.
        QCOMPARE(o->PostupUprav().size(), size_t(9));
        QCOMPARE(Texty(o->PredUpravami()), Texty(S));
        QCOMPARE(Texty(Prehraj(o->PredUpravami(), o->PostupUprav(), 9)), jednotkova);

        // "Postup" shows that log in the step window, beside the matrix; every step is the user's own, and
        // the last one replays to the matrix of the window.
        d.btnPostup->click();
        const QList<TOknoPostupu*> okna = p.f.Plocha()->findChildren<TOknoPostupu*>();
        QCOMPARE(okna.size(), 1);
        TOknoPostupu* postup = okna.first();
        QCOMPARE(postup->Vysledek(), o);
        QCOMPARE(postup->Data().Postup.size(), size_t(9));
        QCOMPARE(postup->Data().Nadpis, QStringLiteral("Řádkové úpravy velorin S"));
        const QAbstractItemModel* kroky = postup->findChild<QTableView*>(QStringLiteral("tabKroky"))->model();
        // Nine steps take ten rows: row 0 comes before the first step, so the last step is at
        // index 9.
        QCOMPARE(kroky->rowCount(), 10);
        QCOMPARE(kroky->index(9, 1).data().toString(), QStringLiteral("ř₁ := ř₁ − ř₂"));
        QCOMPARE(kroky->index(9, 2).data().toString(), QStringLiteral("vlastní úprava"));
        QCOMPARE(Texty(Prehraj(postup->Data().Zdroj, postup->Data().Postup, 9)), jednotkova);
        // Showing the steps opened another window in the area. Undo and redo are to act on the
        // matrix window, so it is made the active one again; its parent is the QMdiSubWindow that
        // the area can activate.
        p.f.Plocha()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(o->parentWidget()));

        // Each typed step is one step of undo: undone to the start, the window is as it was opened;
        // redone, it is reduced again.
        QAction* zpet = p.f.Akce(TPrikaz::mnuZpet);
        QAction* znovu = p.f.Akce(TPrikaz::mnuZnovu);
        QCOMPARE(zpet->text(), QStringLiteral("&Zpět: řádková úprava ř₁ := ř₁ − ř₂"));
        for (int i = 0; i < 9; ++i) {
            QVERIFY(zpet->isEnabled());
            zpet->trigger();
        }
        QVERIFY(!zpet->isEnabled());
        QCOMPARE(Texty(o->Obsah()), Texty(S));
        QCOMPARE(TextyMrizky(o), Texty(S));
        QVERIFY(o->Obsah().JeSoustava);
        QVERIFY(!o->Zmeneno());
        for (int i = 0; i < 9; ++i)
            znovu->trigger();
        QVERIFY(!znovu->isEnabled());
        QCOMPARE(Texty(o->Obsah()), jednotkova);
        QCOMPARE(TextyMrizky(o), jednotkova);
        QVERIFY(p.odpovedi.done());
    }

    // The reduced form the verdict compares with is computed in the mode of the settings: past the limit of the
    // fractions it takes reals, unless "Přesně bez omezení" keeps it exact.
    void verdiktPodleNastaveni()
    {
        Prostredi p;
        // Reducing this matrix needs fractions over 999999·999999 − 1 = 999998000000; the last
        // column becomes 999999 and −1 over that number.
        p.Otevri(Matice({{"999999", "1", "1"}, {"1", "999999", "0"}}));
        p.f.Akce(TPrikaz::mnuRadkovaUprava)->trigger();
        TfrmRadkovaUprava& d = p.app.frmRadkovaUprava;
        // Both modes give these two sentences: the 1 under 999999 spoils the echelon form, and so
        // the matrix is not reduced either. Only the remark on rounded numbers tells the modes
        // apart.
        const QString verdikt = QStringLiteral("Velorin není v horním trojúhelníkovém (schodovitém) tvaru. "
                                               "Od redukovaného tvaru původní velorin se liší.");
        d.btnZkontrolovat->click();
        QCOMPARE(d.lblVysledek->text(),
                 verdikt + QStringLiteral(" Počítalo se i se zaokrouhlenými reálnými čísly, shoda proto nemusí být přesná."));
        p.f.Akce(TPrikaz::mnuPresneBezOmezeni)->trigger();
        d.btnZkontrolovat->click();
        QCOMPARE(d.lblVysledek->text(), verdikt);
        QVERIFY(p.odpovedi.done());
    }

    // Each row pairs a typed step with the exact message it must bring up. A zero factor is
    // refused because the old row could not be recovered, and ř1 - ř1 is really a scaling, here by
    // 0.
    void spatnaUprava_data()
    {
        QTest::addColumn<QString>("zapis");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("zero factor") << "ř2 := ř2 * 0" << "Násobit řádek nulou nelze, úprava by nebyla ekvivalentní.";
        QTest::newRow("no such row") << "ř1 <-> ř4" << "Řádek 4 neexistuje, velorin má 2 řádky.";
        QTest::newRow("not a number") << "ř1 := ř1 + x ř2" << "„x“ není platné číslo.";
        QTest::newRow("itself") << "ř1 := ř1 - ř1"
                                << "K řádku nelze přičíst násobek jeho samého; řádek se násobí zápisem ř₁ := ř₁ · 3.";
    }
    void spatnaUprava()
    {
        QFETCH(QString, zapis);
        QFETCH(QString, zprava);
        Prostredi p;
        TMDIChild* o = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        p.f.Akce(TPrikaz::mnuRadkovaUprava)->trigger();
        TfrmRadkovaUprava& d = p.app.frmRadkovaUprava;
        // One good step comes first, giving (1 2), (0 -2). The log then holds an entry, so the
        // checks below show that a refused step neither adds to it nor clears it.
        ProvedUpravu(d, QStringLiteral("ř2 := ř2 - 3 ř1"));
        const QStringList pred = Texty(o->Obsah());

        // The answer to the message is prepared beforehand, because the message comes up while
        // ProvedUpravu() is still running.
        p.odpovedi.ok();
        ProvedUpravu(d, zapis);
        QCOMPARE(p.odpovedi.errors(), QStringList{zprava});
        QVERIFY(p.odpovedi.done());
        QCOMPARE(Texty(o->Obsah()), pred);
        QCOMPARE(TextyMrizky(o), pred);
        QCOMPARE(o->PostupUprav().size(), size_t(1));
        QCOMPARE(d.edtUprava->text(), zapis);
        QVERIFY(d.isVisible());
    }

    void sestaveniZVolby()
    {
        Prostredi p;
        TMDIChild* o = p.Otevri(Matice({{"1", "2"}, {"3", "4"}, {"5", "6"}}));
        p.f.Akce(TPrikaz::mnuRadkovaUprava)->trigger();
        TfrmRadkovaUprava& d = p.app.frmRadkovaUprava;

        d.cmbDruh->setFocus();
        QTest::keyClick(d.cmbDruh, Qt::Key_End);  // the last kind: adding a multiple
        d.spnRadek->setValue(3);
        d.spnZdroj->setValue(1);
        d.edtCislo->setFocus();
        d.edtCislo->selectAll();
        QTest::keyClicks(d.edtCislo, QStringLiteral("-5"));
        // The step line follows the kind, rows and number; a negative number is put in brackets,
        // apart from the plus.
        QCOMPARE(d.edtUprava->text(), QStringLiteral("ř₃ := ř₃ + (-5)·ř₁"));
        // Return in the number field applies the step without the button: (5 6) − 5·(1 2) = (0
        // -4).
        QTest::keyClick(d.edtCislo, Qt::Key_Return);
        QCOMPARE(Texty(o->Obsah()), Texty(Matice({{"1", "2"}, {"3", "4"}, {"0", "-4"}})));

        d.cmbDruh->setFocus();
        QTest::keyClick(d.cmbDruh, Qt::Key_Home);  // swapping: no number
        QVERIFY(!d.edtCislo->isEnabled() && d.spnZdroj->isEnabled());
        QCOMPARE(d.edtUprava->text(), QStringLiteral("ř₃ ↔ ř₁"));
        d.btnPouzit->click();
        QCOMPARE(Texty(o->Obsah()), Texty(Matice({{"0", "-4"}, {"3", "4"}, {"1", "2"}})));
        QVERIFY(p.odpovedi.done());
    }

    void rozepsanaBunka()
    {
        // A cell still being typed is part of the matrix the step works on; any change but a row
        // operation starts the log afresh.
        Prostredi p;
        TMDIChild* o = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        p.f.Akce(TPrikaz::mnuRadkovaUprava)->trigger();
        TfrmRadkovaUprava& d = p.app.frmRadkovaUprava;
        ProvedUpravu(d, QStringLiteral("ř1 <-> ř2"));
        QCOMPARE(o->PostupUprav().size(), size_t(1));

        Mrizka(o)->setFocus();
        // Nothing here confirms the cell, so the 7 is still in the editor when the next step
        // starts.
        QTest::keyClicks(Mrizka(o), QStringLiteral("7"));
        ProvedUpravu(d, QStringLiteral("ř2 := ř2 * 2"));
        // The swap left (3 4), (1 2). Taking in the 7 gives (7 4), (1 2), and only then is the
        // second row doubled to (2 4). The edit discards the logged swap, so the log holds the
        // doubling alone.
        QCOMPARE(Texty(o->Obsah()), Texty(Matice({{"7", "4"}, {"2", "4"}})));
        QCOMPARE(o->PostupUprav().size(), size_t(1));
        QCOMPARE(Texty(o->PredUpravami()), Texty(Matice({{"7", "4"}, {"1", "2"}})));
        QVERIFY(p.odpovedi.done());
    }
};

QTEST_MAIN(TestRadkovaUprava)
#include "tst_radkova_uprava.moc"
