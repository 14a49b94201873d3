// The add rows or columns dialog: its controls, the caption per mode, the four positions counted from the
// first selected row or column, the position and count kept between uses, and errors shown with the
// dialog left open.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "gui/Vyber.h"
#include "dialogs/uPridat.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// Rows (or, for columns, the cells of the first row) by their whole values; 0 marks an inserted zero.
QList<int> Hodnoty(const TVelorin& m, bool radky)
{
    // Only the first cell of each row, or only the first row, is read, and only the whole part of
    // its real component. The matrix therefore needs at least one column for rows and at least one
    // row for columns, or the index runs past the end.
    QList<int> h;
    if (radky)
        for (const TRadekVelorin& r : m.Prvky)
            h.append(int(r[0].Re.Cela));
    else
        for (const TKomplexniZlomek& z : m.Prvky[0])
            h.append(int(z.Re.Cela));
    return h;
}

} // namespace

// Each test builds its own Prostredi, so no position, count or matrix carries over from one test
// to another. The handler for a dialog is queued in p.odpovedi before the command is triggered,
// and it acts on the dialog while that is open.
class TestPridat : public QObject {
    Q_OBJECT

    // The user picks the position and count and presses OK.
    static std::function<void(QDialog&)> Vyplnit(int umisteni, int pocet)
    {
        // Captured by value, because the handler runs long after Vyplnit has returned. The cast is
        // unchecked, so the handler may only be queued for a command that opens TfrmPridat.
        return [umisteni, pocet](QDialog& d) {
            auto& p = static_cast<TfrmPridat&>(d);
            p.cmbUmisteni->setCurrentIndex(umisteni);
            p.spnPocet->setValue(pocet);
            QTest::mouseClick(p.btnOK, Qt::LeftButton);
        };
    }

private slots:
    void controls()
    {
        Prostredi p;
        TfrmPridat& d = p.app.frmPridat;
        QCOMPARE(d.lblUmisteni->text(), "Umístění:");
        QCOMPARE(d.lblPocet->text(), "Počet:");
        QStringList polozky;
        for (int i = 0; i < d.cmbUmisteni->count(); ++i)
            polozky.append(d.cmbUmisteni->itemText(i));
        QCOMPARE(polozky, (QStringList{"Na začátek", "Před výběr", "Za výběr", "Na konec"}));
        QVERIFY(!d.cmbUmisteni->isEditable());
        // Index 2 is the initial choice, which this test sees because the dialog has not been used
        // yet.
        QCOMPARE(d.cmbUmisteni->currentText(), "Za výběr");
        QCOMPARE(d.spnPocet->minimum(), 1);
        QCOMPARE(d.spnPocet->maximum(), 255);
        QCOMPARE(d.spnPocet->value(), 1);
        QCOMPARE(d.btnOK->text(), "OK");
        QVERIFY(d.btnOK->isDefault());
        QCOMPARE(d.btnStorno->text(), "Storno");
        QCOMPARE(d.windowTitle(), "Přidat");
        QCOMPARE(d.height(), 129);
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QVERIFY(d.minimumSize() == d.maximumSize());
        // No text is cut off by the control beside or over it.
        QVERIFY(d.lblUmisteni->geometry().right() < d.cmbUmisteni->geometry().left());
        QVERIFY(d.lblPocet->geometry().right() < d.spnPocet->geometry().left());
        QVERIFY(d.cmbUmisteni->width() >= d.cmbUmisteni->sizeHint().width());
        QVERIFY(d.cmbUmisteni->geometry().right() < d.width());
    }

    void positions_data()
    {
        // The columns are filled in this order by each row below and fetched by these names, so a
        // change here must be made in all three places.
        QTest::addColumn<bool>("radky");
        QTest::addColumn<int>("umisteni");
        QTest::addColumn<QList<int>>("vysledek");
        // A 3 x 3 matrix with the selection in its second row (column), two rows (columns) added.
        QTest::newRow("rows at the start") << true << 0 << QList<int>{0, 0, 1, 2, 3};
        // The selected row has index 1, so the two zeros take indexes 1 and 2, and the old rows 2
        // and 3 move down to indexes 3 and 4.
        QTest::newRow("rows before the selection") << true << 1 << QList<int>{1, 0, 0, 2, 3};
        QTest::newRow("rows after the selection") << true << 2 << QList<int>{1, 2, 0, 0, 3};
        QTest::newRow("rows at the end") << true << 3 << QList<int>{1, 2, 3, 0, 0};
        QTest::newRow("columns at the start") << false << 0 << QList<int>{0, 0, 1, 2, 3};
        QTest::newRow("columns before the selection") << false << 1 << QList<int>{1, 0, 0, 2, 3};
        QTest::newRow("columns after the selection") << false << 2 << QList<int>{1, 2, 0, 0, 3};
        QTest::newRow("columns at the end") << false << 3 << QList<int>{1, 2, 3, 0, 0};
    }
    void positions()
    {
        QFETCH(bool, radky);
        QFETCH(int, umisteni);
        QFETCH(QList<int>, vysledek);
        Prostredi p;
        // The values repeat across the other direction, so the first cell alone identifies a whole
        // row or column in Hodnoty.
        TMDIChild* okno = p.Otevri(radky ? Matice({{"1", "1", "1"}, {"2", "2", "2"}, {"3", "3", "3"}})
                                         : Matice({{"1", "2", "3"}, {"1", "2", "3"}, {"1", "2", "3"}}));
        // The single cell at row 1, column 1 (counted from zero) serves both modes, as it lies in
        // the second row and the second column.
        OznacOblast(okno, 1, 1, 1, 1);
        // A text typed but not committed gives way to the matrix's values.
        Mrizka(okno)->model()->setData(Mrizka(okno)->model()->index(0, 0), QStringLiteral("99"));
        p.odpovedi.dialog(Vyplnit(umisteni, 2));
        (radky ? p.f.Akce(TPrikaz::mnuRadkyPridat) : p.f.Akce(TPrikaz::mnuSloupcePridat))->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.asked.at(0).caption, radky ? "Přidat řádky" : "Přidat sloupce");
        const TVelorin& m = okno->Obsah();
        QCOMPARE(Hodnoty(m, radky), vysledek);
        // Three plus the two added gives 5 in the chosen direction, while the other dimension must
        // stay 3.
        QCOMPARE(radky ? m.PocetRadku : m.PocetSloupcu, 5);
        QCOMPARE(radky ? m.PocetSloupcu : m.PocetRadku, 3);
        QCOMPARE(Mrizka(okno)->model()->rowCount(), m.PocetRadku);
        QCOMPARE(Mrizka(okno)->model()->columnCount(), m.PocetSloupcu);
        // The typed 99 would still show here if the grid were not refilled from the matrix.
        QCOMPARE(Mrizka(okno)->model()->index(0, 0).data().toString(),
                 QString::fromStdString(m.Prvky[0][0].NaText()));
        QVERIFY(p.app.frmPridat.result() == QDialog::Accepted);
    }

    void afterSelectionCountsFromItsFirstRow()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}));
        // Rows with indexes 1 to 3 are selected, holding 2, 3 and 4. Counted from the first of
        // them, the new row lands at index 2, right after the 2; counted from the last, it would
        // follow the 4.
        OznacOblast(okno, 1, 0, 3, 0);
        p.odpovedi.dialog(Vyplnit(2, 1));
        p.f.Akce(TPrikaz::mnuRadkyPridat)->trigger();
        QCOMPARE(Hodnoty(okno->Obsah(), true), (QList<int>{1, 2, 0, 3, 4, 5}));
    }

    void columnsKeepTheSystemFlag()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Soustava({{"1", "2", "3"}, {"4", "5", "6"}}));
        p.odpovedi.dialog(Vyplnit(3, 1));
        p.f.Akce(TPrikaz::mnuSloupcePridat)->trigger();
        QCOMPARE(okno->Obsah().PocetSloupcu, 4);
        QVERIFY(okno->Obsah().JeSoustava);
    }

    void choicesAreKeptBetweenUses()
    {
        Prostredi p;
        p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        p.odpovedi.dialog(Vyplnit(3, 3));
        p.f.Akce(TPrikaz::mnuRadkyPridat)->trigger();
        // The values are carried out of the handler and compared later, since a failing QCOMPARE
        // inside the lambda would return only from the lambda, not from the test.
        QString umisteni;
        // Zero lies below the spin box's minimum of 1, so it cannot be mistaken for a value read
        // from the dialog.
        int pocet = 0;
        p.odpovedi.dialog([&](QDialog& d) {
            auto& dlg = static_cast<TfrmPridat&>(d);
            umisteni = dlg.cmbUmisteni->currentText();
            pocet = dlg.spnPocet->value();
            QTest::mouseClick(dlg.btnStorno, Qt::LeftButton);
        });
        p.f.Akce(TPrikaz::mnuSloupcePridat)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(umisteni, "Na konec");
        QCOMPARE(pocet, 3);
        QCOMPARE(p.odpovedi.asked.at(1).caption, "Přidat sloupce");
        // Storno changed nothing.
        QCOMPARE(p.f.AktivniOkno()->Obsah().PocetSloupcu, 2);
        // The 5 rows come from the first use, which added 3 to the original 2.
        QCOMPARE(p.f.AktivniOkno()->Obsah().PocetRadku, 5);
        // The mode set by the column command remains after the dialog is cancelled.
        QCOMPARE(p.app.frmPridat.Rezim, 1);
    }

    void countThatIsNoNumberIsOne()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1"}}));
        p.odpovedi.dialog([](QDialog& d) {
            auto& dlg = static_cast<TfrmPridat&>(d);
            dlg.cmbUmisteni->setCurrentIndex(3);
            // The inner line edit is emptied directly, because setValue can only give the spin box
            // a number. One row growing to two shows that the count was taken as 1.
            dlg.spnPocet->findChild<QLineEdit*>()->clear();
            QTest::mouseClick(dlg.btnOK, Qt::LeftButton);
        });
        p.f.Akce(TPrikaz::mnuRadkyPridat)->trigger();
        QCOMPARE(okno->Obsah().PocetRadku, 2);
    }

    void errorLeavesTheDialogOpen()
    {
        Prostredi p;
        // An empty matrix: after its (absent) selection there is no place for a row.
        TMDIChild* okno = p.Otevri(TVelorin::Create(0, 0, "A"));
        // Starts as true so that the check below passes only if the handler ran and found the
        // dialog not accepted.
        bool prijato = true;
        p.odpovedi.dialog([&](QDialog& d) {
            auto& dlg = static_cast<TfrmPridat&>(d);
            dlg.cmbUmisteni->setCurrentIndex(2);
            dlg.spnPocet->setValue(2);
            QTest::mouseClick(dlg.btnOK, Qt::LeftButton);
            // Read between the two clicks, as the second OK overwrites the result.
            prijato = dlg.result() == QDialog::Accepted;
            // The user then picks the start, which works.
            dlg.cmbUmisteni->setCurrentIndex(0);
            QTest::mouseClick(dlg.btnOK, Qt::LeftButton);
        });
        // Answers the error message that the first OK raises while the dialog's handler is still
        // running, so it too must be queued before the trigger.
        p.odpovedi.ok();
        p.f.Akce(TPrikaz::mnuRadkyPridat)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(), QStringList{"Špatné parametry pro vložení řádku."});
        QVERIFY(!prijato);
        // Only the second attempt added rows: 0 plus 2, with the count kept from the first
        // attempt. Had the failed one added any, there would be more.
        QCOMPARE(okno->Obsah().PocetRadku, 2);
        QVERIFY(p.app.frmPridat.result() == QDialog::Accepted);
    }

    void nothingWithoutWindow()
    {
        Prostredi p;
        p.app.frmPridat.Zobraz(0);
        QVERIFY(p.odpovedi.asked.isEmpty());
        // The caption without a mode shows that the call ended before the caption for rows was
        // set.
        QCOMPARE(p.app.frmPridat.windowTitle(), "Přidat");
    }
};

QTEST_MAIN(TestPridat)
#include "tst_pridat.moc"
