// The editing commands on the active matrix: rename with the file part of the caption, the area-selection
// mode, removing the selected rows or columns (never all of them), and the rank and determinant panel.
#include <QFrame>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "gui/Vyber.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// A 4 x 4 matrix whose cell (r, c) holds 10 r + c, so every row and column is recognisable.
TVelorin Ctyri()
{
    return Matice({{"11", "12", "13", "14"}, {"21", "22", "23", "24"}, {"31", "32", "33", "34"},
                     {"41", "42", "43", "44"}});
}

// The first cells of the rows, or the first row's cells: which rows or columns are left.
QList<int> Zbyle(const TVelorin& m, bool radky)
{
    // Relies on the values from Ctyri: for a cell holding 10 r + c, dividing by 10 gives the row
    // and the remainder gives the column, so 31 reads as row 3 or column 1. The matrix must keep
    // at least one row and one column, because the first element is read without a check.
    QList<int> z;
    if (radky)
        for (const TRadekVelorin& r : m.Prvky)
            z.append(int(r[0].Re.Cela) / 10);
    else
        for (const TKomplexniZlomek& c : m.Prvky[0])
            z.append(int(c.Re.Cela) % 10);
    return z;
}

} // namespace

// Each test opens its own Prostredi, queues the answers the user would give, triggers the real
// action and then compares the matrix, the grid and the window. The answers must be queued before
// the trigger, since the question is asked while the command runs.
class TestUpravy : public QObject {
    Q_OBJECT

private slots:
    void rename_data()
    {
        QTest::addColumn<QString>("soubor");
        // The test branches on isNull, so a null QString and an empty one are different answers:
        // null cancels, while "" is accepted as a new, empty name.
        QTest::addColumn<QString>("odpoved");  // null: Cancel
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("new name") << "" << "Matice 1" << "Matice 1" << "Matice 1";
        QTest::newRow("Cancel") << "" << QString() << "A" << "A";
        QTest::newRow("empty name") << "" << "" << "" << "";
        QTest::newRow("with a file") << "/tmp/x/a.vl2" << "Q" << "Q" << "Q (a.vl2)";
        QTest::newRow("Cancel with a file") << "/tmp/x/a.vl2" << QString() << "A" << "A (a.vl2)";
        // With an empty name the caption still keeps the space before the bracket, hence "
        // (a.vl2)".
        QTest::newRow("empty with a file") << "/tmp/x/a.vl2" << "" << "" << " (a.vl2)";
    }
    void rename()
    {
        QFETCH(QString, soubor);
        QFETCH(QString, odpoved);
        QFETCH(QString, nazev);
        QFETCH(QString, titulek);
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1"}}));
        // Only gives the window a path for its caption; the test writes no file there.
        okno->NastavSoubor(soubor);
        odpoved.isNull() ? p.odpovedi.cancel() : p.odpovedi.text(odpoved);
        p.f.Akce(TPrikaz::mnuNazev)->trigger();
        QVERIFY(p.odpovedi.done());
        const ScriptedAnswers::Question& q = p.odpovedi.asked.at(0);
        QCOMPARE(q.caption, "Změnit název");
        QCOMPARE(q.text, "Nový název velorin A");
        QCOMPARE(q.proposed, "A");
        QCOMPARE(QString::fromStdString(okno->Obsah().Nazev), nazev);
        QCOMPARE(okno->Titulek(), titulek);
        // The caption is checked twice because the frame's title is a separate copy that must
        // follow the rename.
        QCOMPARE(okno->Ram()->windowTitle(), titulek);  // what the title bar shows
        QCOMPARE(okno->Soubor, soubor);
    }

    // Follows the mode through its whole life: the button switches editing off, typing and a
    // second press change nothing, and releasing the mouse switches editing back on and lets the
    // button go.
    void selectAreaHoldsTheButtonUntilMouseUp()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Ctyri());
        p.f.Akce(TPrikaz::tobVybrat)->trigger();
        QVERIFY(!Mrizka(okno)->EditaceZapnuta());
        QVERIFY(p.f.Akce(TPrikaz::tobVybrat)->isChecked());
        // Typing opens no editor while the area is being selected.
        Mrizka(okno)->setFocus();
        QTest::keyClicks(Mrizka(okno), "5");
        QVERIFY(!Mrizka(okno)->OtevrenyEditor());
        // Pressing the held button again keeps it held.
        p.f.Akce(TPrikaz::tobVybrat)->trigger();
        // Triggering a checkable action normally flips its mark, so this catches a second press
        // that would release the button while the mode is still on.
        QVERIFY(p.f.Akce(TPrikaz::tobVybrat)->isChecked());
        // Item views get their mouse events through the viewport, so the release is sent there and
        // not to the grid itself.
        QWidget* plocha = Mrizka(okno)->viewport();
        QTest::mouseRelease(plocha, Qt::LeftButton, {}, plocha->rect().center());
        QVERIFY(Mrizka(okno)->EditaceZapnuta());
        QVERIFY(!p.f.Akce(TPrikaz::tobVybrat)->isChecked());
    }

    void removeRowsOrColumns_data()
    {
        QTest::addColumn<bool>("radky");
        QTest::addColumn<QList<int>>("oznaceni");  // first row, first column, last row, last column (0-based)
        QTest::addColumn<QList<int>>("zbyle");
        // The area {1, 0, 2, 3} covers row indexes 1 to 2, that is rows 2 and 3, so 1 and 4 are
        // left. When rows are removed, the columns of the area play no part in the expected
        // result, and the other way round.
        QTest::newRow("rows 2 to 3") << true << QList<int>{1, 0, 2, 3} << QList<int>{1, 4};
        QTest::newRow("current cell in row 2") << true << QList<int>{1, 2, 1, 2} << QList<int>{1, 3, 4};
        QTest::newRow("last row") << true << QList<int>{3, 0, 3, 0} << QList<int>{1, 2, 3};
        // Only column 2 is marked, but the area touches all four rows. Removing them would leave
        // no matrix, so nothing may go.
        QTest::newRow("all rows stay") << true << QList<int>{0, 1, 3, 1} << QList<int>{1, 2, 3, 4};
        QTest::newRow("columns 1 to 3") << false << QList<int>{2, 0, 3, 2} << QList<int>{4};
        QTest::newRow("current cell in column 2") << false << QList<int>{0, 1, 0, 1} << QList<int>{1, 3, 4};
        QTest::newRow("all columns stay") << false << QList<int>{1, 0, 1, 3} << QList<int>{1, 2, 3, 4};
    }
    void removeRowsOrColumns()
    {
        QFETCH(bool, radky);
        QFETCH(QList<int>, oznaceni);
        QFETCH(QList<int>, zbyle);
        Prostredi p;
        TMDIChild* okno = p.Otevri(Ctyri());
        // Taken before the removal, so that the last check can show that the frame neither moved
        // nor shrank.
        const QRect pred = okno->Ram()->geometry();
        OznacOblast(okno, oznaceni[0], oznaceni[1], oznaceni[2], oznaceni[3]);
        (radky ? p.f.Akce(TPrikaz::mnuRadkyOdebrat) : p.f.Akce(TPrikaz::mnuSloupceOdebrat))->trigger();
        QVERIFY(p.odpovedi.done());
        const TVelorin& m = okno->Obsah();
        QCOMPARE(Zbyle(m, radky), zbyle);
        // The counts are stored beside the cells in Prvky, so a removal has to update both; Zbyle
        // alone would miss a stale count.
        QCOMPARE(radky ? m.PocetRadku : m.PocetSloupcu, int(zbyle.size()));
        QCOMPARE(radky ? m.PocetSloupcu : m.PocetRadku, 4);
        // The grid follows the matrix; the window keeps its size.
        QCOMPARE(Mrizka(okno)->model()->rowCount(), m.PocetRadku);
        QCOMPARE(Mrizka(okno)->model()->columnCount(), m.PocetSloupcu);
        // The top left cell shows whether the grid was refilled: after columns 1 to 3 go it must
        // read 14, not 11.
        QCOMPARE(Mrizka(okno)->model()->index(0, 0).data().toString(),
                 QString::fromStdString(m.Prvky[0][0].NaText()));
        QCOMPARE(okno->Ram()->geometry(), pred);
    }

    void systemLosingItsRightHandSideIsNoLongerOne()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Soustava({{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "1", "2", "3"}}));
        QVERIFY(okno->Obsah().JeSoustava);
        // Marks column index 3 over all three rows, the last column, which holds the right-hand
        // side. Three columns remain, and the matrix must stop counting as a system.
        OznacOblast(okno, 0, 3, 2, 3);
        p.f.Akce(TPrikaz::mnuSloupceOdebrat)->trigger();
        QCOMPARE(okno->Obsah().PocetSloupcu, 3);
        QVERIFY(!okno->Obsah().JeSoustava);
        QCOMPARE(Zbyle(okno->Obsah(), false), (QList<int>{1, 2, 3}));
    }

    void emptyMatrixHasNothingToRemove()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(TVelorin::Create(0, 0, "A"));
        // With 0 rows and 0 columns there is no cell to select, so both commands must cope without
        // a current cell and show no error.
        p.f.Akce(TPrikaz::mnuRadkyOdebrat)->trigger();
        p.f.Akce(TPrikaz::mnuSloupceOdebrat)->trigger();
        QCOMPARE(p.odpovedi.errors(), QStringList());
        QCOMPARE(okno->Obsah().PocetRadku, 0);
    }

    void showPanel()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        const int sirka = okno->Ram()->width();
        p.f.Akce(TPrikaz::tobZobrazitParametry)->trigger();
        QVERIFY(Prvky(okno).pnlParametry->isVisible());
        QCOMPARE(Prvky(okno).edtHodnost->text(), "2");
        // The determinant is 1 * 4 - 2 * 3 = -2; it is not zero, so the rank is the full 2.
        QCOMPARE(Prvky(okno).edtDeterminant->text(), "-2");
        QVERIFY(okno->Ram()->width() > sirka);
    }

    void commandsWithoutWindowDoNothing()
    {
        Prostredi p;
        for (QAction* a : {p.f.Akce(TPrikaz::mnuNazev), p.f.Akce(TPrikaz::mnuVybrat), p.f.Akce(TPrikaz::mnuRadkyOdebrat), p.f.Akce(TPrikaz::mnuSloupceOdebrat),
                           p.f.Akce(TPrikaz::mnuRadkyPridat), p.f.Akce(TPrikaz::mnuSloupcePridat), p.f.Akce(TPrikaz::mnuZobrazitParametry)}) {
            // QAction::trigger does nothing on a disabled action, so each one is enabled by force
            // to make its handler really run without a window.
            a->setEnabled(true);
            a->trigger();
        }
        QVERIFY(p.odpovedi.asked.isEmpty());
        QVERIFY(!p.f.Akce(TPrikaz::tobVybrat)->isChecked());
    }
};

// Supplies main with an application object. The moc output is included below because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestUpravy)
#include "tst_upravy.moc"
