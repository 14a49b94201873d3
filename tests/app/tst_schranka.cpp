// Blocks of cells through the clipboard: copies of a block or of the whole matrix in three flavours, LaTeX
// as text, pastes into the matrix (growing it when the user agrees) and into a new window, damaged pastes,
// the enabling of the commands, and the cell editor keeping its own cut, copy and paste.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QStatusBar>

#include "app/MAIN_Schranka.h"
#include "files/Schranka.h"
#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "gui/Vyber.h"
#include "shell/Chyby.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// paste() compares this with the text of the question the command asked, so it has to match the
// application's wording letter for letter.
const QString kOtazka = QStringLiteral("Vkládaná data přesahují velorin. Rozšířit ji?");

// The digits of a value are its row and column counted from 1, as 23 stands in row 2, column 3. A
// cell that ends up in the wrong place therefore shows where it came from.
TVelorin Devet()
{
    return Matice({{"11", "12", "13"}, {"21", "22", "23"}, {"31", "32", "33"}});
}

QClipboard* Schranka() { return QGuiApplication::clipboard(); }

// A null string leaves its format off the clipboard, while an empty one that is not null would
// still be set. The default html is null, so a call with text alone offers no HTML.
void DoSchranky(const QString& text, const QString& html = {})
{
    // No delete is needed here: setMimeData() hands the object over to the clipboard.
    auto* d = new QMimeData;
    if (!text.isNull())
        d->setText(text);
    if (!html.isNull())
        d->setHtml(html);
    Schranka()->setMimeData(d);
}

// Marks rows r0..r1, columns c0..c1; a single cell is the current cell alone.
void Oznac(TMDIChild* okno, const QList<int>& o) { OznacOblast(okno, o[0], o[1], o[2], o[3]); }

QAction* Akce(Prostredi& p, TPrikaz prikaz) { return p.f.Akce(prikaz); }

} // namespace

class TestSchranka : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. Without it enabling() and
    // pasteAsNewWindow(), which start by expecting the pastes to be disabled, would depend on what
    // an earlier test had copied.
    void init() { Schranka()->clear(); }

    void copy_data()
    {
        QTest::addColumn<bool>("soustava");
        // Indices count from 0: {0, 1, 1, 2} marks rows 0 to 1 and columns 1 to 2, which in the 2
        // by 3 matrix are 1/2, -3, 0,25 and 7.
        QTest::addColumn<QList<int>>("oznaceni");  // first row, first column, last row, last column
        QTest::addColumn<QString>("tsv");
        QTest::addColumn<Bunky>("blok");
        QTest::addColumn<bool>("celou");  // the whole matrix, its system flag included
        // The current cell is the one holding 0,25, yet all six cells are expected.
        QTest::newRow("current cell: whole matrix") << false << QList<int>{1, 1, 1, 1}
                                                    << "1\t1/2\t-3\n2+i\t0,25\t7\n"
                                                    << Bunky{{"1", "1/2", "-3"}, {"2+i", "0,25", "7"}} << true;
        QTest::newRow("block") << false << QList<int>{0, 1, 1, 2} << "1/2\t-3\n0,25\t7\n"
                               << Bunky{{"1/2", "-3"}, {"0,25", "7"}} << false;
        QTest::newRow("one row") << false << QList<int>{1, 0, 1, 2} << "2+i\t0,25\t7\n"
                                 << Bunky{{"2+i", "0,25", "7"}} << false;
        // The tab-separated text is the same as for a plain matrix; the difference made by the
        // system flag is looked for in the LaTeX.
        QTest::newRow("system, whole") << true << QList<int>{0, 0, 0, 0} << "1\t1/2\t-3\n2+i\t0,25\t7\n"
                                       << Bunky{{"1", "1/2", "-3"}, {"2+i", "0,25", "7"}} << true;
        QTest::newRow("system, block") << true << QList<int>{0, 1, 1, 2} << "1/2\t-3\n0,25\t7\n"
                                       << Bunky{{"1/2", "-3"}, {"0,25", "7"}} << false;
    }
    void copy()
    {
        QFETCH(bool, soustava);
        QFETCH(QList<int>, oznaceni);
        QFETCH(QString, tsv);
        QFETCH(Bunky, blok);
        QFETCH(bool, celou);
        Prostredi p;
        const Bunky bunky{{"1", "1/2", "-3"}, {"2+i", "0,25", "7"}};
        TMDIChild* okno = p.Otevri(soustava ? Soustava(bunky) : Matice(bunky));
        Oznac(okno, oznaceni);
        // The expected LaTeX is generated from this matrix, so its name and flag have to follow
        // the same rule as the copy: a whole matrix keeps both, a block has neither.
        TVelorin ocekavany = Matice(blok, celou ? "A" : "");
        ocekavany.NastavSoustavu(celou && soustava);
        const QString latex = QString::fromStdString(MaticeNaLatex(ocekavany));

        Akce(p, TPrikaz::mnuKopirovat)->trigger();
        const QMimeData* d = Schranka()->mimeData();
        QCOMPARE(d->text(), tsv);
        QVERIFY(d->html().contains(QLatin1String("<table")));
        // The HTML is read back and compared by cell texts, so its exact markup may change as long
        // as the values survive.
        QCOMPARE(Texty(MaticeZTextu(d->html().toStdString(), "")), Texty(ocekavany));
        QCOMPARE(QString::fromUtf8(d->data(QLatin1String(kMimeLatex))), latex);

        Akce(p, TPrikaz::mnuKopirovatLatex)->trigger();
        QCOMPARE(Schranka()->text(), latex);
        // The LaTeX command replaces the whole clipboard content; a table left from the first copy
        // would be preferred by a later paste.
        QVERIFY(!Schranka()->mimeData()->hasHtml());
        QVERIFY(p.odpovedi.done());
        QVERIFY(!okno->Zmeneno());
        QCOMPARE(Texty(okno->Obsah()), Texty(soustava ? Soustava(bunky) : Matice(bunky)));
    }

    // A text typed into the current cell and not yet committed is what the copy takes.
    void copyTakesATypedCell()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1", "2"}}));
        Mrizka(okno)->model()->setData(Mrizka(okno)->model()->index(0, 0), QStringLiteral("5/3"));
        Akce(p, TPrikaz::mnuKopirovat)->trigger();
        // The typed 5/3 comes out as the mixed number 1+2/3, which shows that it was read as a
        // value and written again, not passed on as typed.
        QCOMPARE(Schranka()->text(), QStringLiteral("1+2/3\t2\n"));
    }

    void paste_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");         // null: none on the clipboard
        QTest::addColumn<QList<int>>("oznaceni");
        QTest::addColumn<int>("odpoved");          // -1: not asked, 0: Ne, 1: Ano
        QTest::addColumn<QStringList>("ocekavano");
        QTest::newRow("into the middle")
            << "1\t2\n3\t4\n" << QString() << QList<int>{1, 1, 1, 1} << -1
            << QStringList{"11 | 12 | 13", "21 | 1 | 2", "31 | 3 | 4"};
        // The selection is given from its bottom right corner, (2, 2), back to (1, 0). The paste
        // has to start at the smallest row and column, so 7 and 8 replace 21 and 22, and 23 stays
        // although it is selected.
        QTest::newRow("from the top-left of the selection")
            << "7\t8" << QString() << QList<int>{2, 2, 1, 0} << -1
            << QStringList{"11 | 12 | 13", "7 | 8 | 23", "31 | 32 | 33"};
        // Two rows and two columns from (2, 2) need indices up to 3, so the matrix becomes 4 by 4.
        // New cells that the block does not cover are 0. The CR LF line ends must not leak into
        // the values.
        QTest::newRow("grown, Ano")
            << "1\t2\r\n3\t4\r\n" << QString() << QList<int>{2, 2, 2, 2} << 1
            << QStringList{"11 | 12 | 13 | 0", "21 | 22 | 23 | 0", "31 | 32 | 1 | 2", "0 | 0 | 3 | 4"};
        // From (2, 2) there is room for just one cell, so 1 replaces 33 and the other three values
        // are dropped.
        QTest::newRow("what fits, Ne")
            << "1\t2\n3\t4\n" << QString() << QList<int>{2, 2, 2, 2} << 0
            << QStringList{"11 | 12 | 13", "21 | 22 | 23", "31 | 32 | 1"};
        // The semicolon separates the columns here, which leaves the comma free as the decimal
        // mark: 0,5 is one cell.
        QTest::newRow("semicolon row of fractions and complex numbers")
            << "1/2;-i;0,5" << QString() << QList<int>{0, 0, 0, 0} << -1
            << QStringList{"1/2 | -i | 0,5", "21 | 22 | 23", "31 | 32 | 33"};
        // A spreadsheet's percent cell: its text does not read, its typed value does.
        QTest::newRow("the HTML table before the text")
            << "50 %\t1" << "<table><tr><td sdval=\"0.5\" sdnum=\"1029;0;0%\">50 %</td><td>1</td></tr></table>"
            << QList<int>{0, 0, 0, 0} << -1 << QStringList{"0,5 | 1 | 13", "21 | 22 | 23", "31 | 32 | 33"};
        QTest::newRow("HTML without a table: the text")
            << "9\t9" << "<p>9 9</p>" << QList<int>{0, 0, 0, 0} << -1
            << QStringList{"9 | 9 | 13", "21 | 22 | 23", "31 | 32 | 33"};
        QTest::newRow("HTML alone")
            << QString() << "<table><tr><td>5</td><td>1/3</td></tr></table>" << QList<int>{0, 0, 0, 0} << -1
            << QStringList{"5 | 1/3 | 13", "21 | 22 | 23", "31 | 32 | 33"};
    }
    void paste()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(QList<int>, oznaceni);
        QFETCH(int, odpoved);
        QFETCH(QStringList, ocekavano);
        Prostredi p;
        TMDIChild* okno = p.Otevri(Devet());
        Oznac(okno, oznaceni);
        DoSchranky(text, html);
        if (odpoved >= 0)
            odpoved ? p.odpovedi.yes() : p.odpovedi.no();
        // Created after the window is filled and marked, so that it counts the signals of the
        // paste alone.
        QSignalSpy zmeny(Mrizka(okno)->model(), &QAbstractItemModel::dataChanged);

        Akce(p, TPrikaz::mnuVlozit)->trigger();
        QVERIFY(p.odpovedi.done());
        if (odpoved >= 0)
            QCOMPARE(p.odpovedi.asked.at(0).text, kOtazka);
        QCOMPARE(Texty(okno->Obsah()), ocekavano);
        // The grid is checked apart from the matrix, since either could be updated without the
        // other.
        QCOMPARE(TextyMrizky(okno), ocekavano);
        QVERIFY(okno->Zmeneno());
        // One change: the grid is written once, whole, as after every change of many cells.
        QCOMPARE(zmeny.size(), 1);
        const QModelIndex dole = zmeny.at(0).at(1).toModelIndex();
        // A sum of 0 means row 0 and column 0; an invalid index has -1 for both and would give -2.
        QCOMPARE(zmeny.at(0).at(0).toModelIndex().row() + zmeny.at(0).at(0).toModelIndex().column(), 0);
        // The sizes are those after the paste: when the matrix has grown to 4 by 4, the changed
        // range has to end at (3, 3).
        QCOMPARE(dole.row() + 1, okno->Obsah().PocetRadku);
        QCOMPARE(dole.column() + 1, okno->Obsah().PocetSloupcu);
    }

    // A spreadsheet's block: the typed number where the text shown rounds it, and the empty cells made 0
    // said in the status bar, after a paste into the matrix and as a new window alike.
    void pasteSaysWhatItChanged()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Devet());
        DoSchranky(QStringLiteral("0,33\t\n\t\n"),
                   QStringLiteral("<table><tr><td sdval=\"0,3333333333\" sdnum=\"1029;0;0,00\">0,33</td>"
                                  "<td><br></td></tr><tr><td><br></td><td><br></td></tr></table>"));
        Akce(p, TPrikaz::mnuVlozit)->trigger();
        QCOMPARE(Texty(okno->Obsah()), (QStringList{"0,3333333333 | 0 | 13", "0 | 0 | 23", "31 | 32 | 33"}));
        QCOMPARE(p.f.statusBar()->currentMessage(), QStringLiteral("3 prázdné buňky vloženy jako 0"));
        p.f.statusBar()->clearMessage();
        Akce(p, TPrikaz::mnuVlozitNovou)->trigger();
        QCOMPARE(p.f.statusBar()->currentMessage(), QStringLiteral("3 prázdné buňky vloženy jako 0"));
        QVERIFY(p.odpovedi.done());
    }

    // A paste keeps a system one as long as its shape allows.
    void pasteIntoSystemKeepsIt()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Soustava({{"1", "2", "3"}, {"4", "5", "6"}}));
        // This block of 3 rows and 4 columns is larger than the 2 by 3 system in both directions,
        // so growing is asked about once and both sizes change.
        DoSchranky(QStringLiteral("7\t7\t7\t7\n7\t7\t7\t7\n7\t7\t7\t7\n"));
        p.odpovedi.yes();
        Akce(p, TPrikaz::mnuVlozit)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(okno->Obsah().PocetRadku, 3);
        QCOMPARE(okno->Obsah().PocetSloupcu, 4);
        QVERIFY(okno->Obsah().JeSoustava);
        // The added column moves the right-hand side, so the equals sign is expected over the new
        // last column, index 3.
        QCOMPARE(Mrizka(okno)->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("="));
    }

    void damagedPaste_data()
    {
        QTest::addColumn<TPrikaz>("prikaz");
        QTest::addColumn<QString>("text");
        QTest::newRow("a cell that does not read") << TPrikaz::mnuVlozit << "1\tx\n";
        QTest::newRow("ragged rows") << TPrikaz::mnuVlozit << "1\t2\n3\n";
        QTest::newRow("as new, a cell that does not read") << TPrikaz::mnuVlozitNovou << "1\t2\n3\t1/0\n";
    }
    void damagedPaste()
    {
        QFETCH(TPrikaz, prikaz);
        QFETCH(QString, text);
        QString zprava;
        // The expected message comes from the parser itself: the same text is read directly and
        // its exception translated. The command must show exactly that, and a data row that turned
        // out to be readable would fail here at once.
        try {
            MaticeZTextu(text.toStdString(), "");
            QFAIL("the text reads");
        } catch (const Exception& e) {
            zprava = TextChyby(QString::fromUtf8(e.what()));
        }
        Prostredi p;
        TMDIChild* okno = p.Otevri(Devet());
        Oznac(okno, {2, 2, 2, 2});  // the block would also reach past the matrix: nothing is asked
        // A text typed into the current cell stays typed, uncommitted.
        QAbstractItemModel* model = Mrizka(okno)->model();
        model->setData(model->index(2, 2), QStringLiteral("5"));
        DoSchranky(text);
        // One OK for the error message is all that is queued.
        p.odpovedi.ok();
        Akce(p, prikaz)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(), QStringList{zprava});
        QCOMPARE(Texty(okno->Obsah()), Texty(Devet()));
        QVERIFY(!okno->Zmeneno());
        // The matrix still holds 33 in this cell while the grid shows 5, so a failed paste may
        // neither commit the typed text nor throw it away.
        QCOMPARE(model->index(2, 2).data().toString(), QStringLiteral("5"));
        QCOMPARE(p.PocetOken(), 1);
    }

    void cutClearsTheBlockInOneChange()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Devet());
        Oznac(okno, {1, 1, 1, 1});
        // Copying differs: for the current cell alone it takes the whole matrix.
        QVERIFY(!Akce(p, TPrikaz::mnuVyjmout)->isEnabled());  // the current cell alone is no block
        Oznac(okno, {0, 1, 1, 2});
        QVERIFY(Akce(p, TPrikaz::mnuVyjmout)->isEnabled());
        QSignalSpy zmeny(Mrizka(okno)->model(), &QAbstractItemModel::dataChanged);
        Akce(p, TPrikaz::mnuVyjmout)->trigger();
        QCOMPARE(Schranka()->text(), QStringLiteral("12\t13\n22\t23\n"));
        QVERIFY(Schranka()->mimeData()->hasHtml());
        // Cut cells become 0 and the matrix keeps its shape.
        QCOMPARE(Texty(okno->Obsah()), (QStringList{"11 | 0 | 0", "21 | 0 | 0", "31 | 32 | 33"}));
        QVERIFY(okno->Zmeneno());
        QCOMPARE(zmeny.size(), 1);
    }

    // A new window named as a new matrix is; a system's copy arrives as a plain matrix.
    void pasteAsNewWindow()
    {
        Prostredi p;
        QVERIFY(!Akce(p, TPrikaz::mnuVlozitNovou)->isEnabled());
        DoSchranky(QStringLiteral("1\t2\n"));
        QVERIFY(Akce(p, TPrikaz::mnuVlozitNovou)->isEnabled());  // no window needed
        Akce(p, TPrikaz::mnuVlozitNovou)->trigger();
        QCOMPARE(p.PocetOken(), 1);
        QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("A"));

        TMDIChild* soustava = p.Otevri(Soustava({{"1/2", "i", "3"}, {"4", "5", "-6"}}, "S"));
        Akce(p, TPrikaz::mnuKopirovat)->trigger();
        Akce(p, TPrikaz::mnuVlozitNovou)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.PocetOken(), 3);
        TMDIChild* nove = p.f.AktivniOkno();
        QVERIFY(nove != soustava);
        // The third window is C, although no matrix here was named B.
        QCOMPARE(nove->Titulek(), QStringLiteral("C"));
        // The values arrive unchanged, fractions and complex numbers included; only the system
        // flag is lost on the way.
        QCOMPARE(Texty(nove->Obsah()), Texty(soustava->Obsah()));
        QVERIFY(!nove->Obsah().JeSoustava);
        QVERIFY(!soustava->Zmeneno());
    }

    // Without a text field: the block commands by the matrix, the selection and the clipboard.
    void enabling()
    {
        Prostredi p;
        const QList<TPrikaz> prikazy{TPrikaz::mnuVyjmout, TPrikaz::mnuKopirovat, TPrikaz::mnuVlozit,
                                     TPrikaz::mnuKopirovatLatex, TPrikaz::mnuVlozitNovou};
        // One digit for each command in the order of the list above, 1 when enabled: 01111 means
        // that everything but Cut is available.
        auto stav = [&] {
            QString s;
            for (TPrikaz pr : prikazy)
                s += Akce(p, pr)->isEnabled() ? u'1' : u'0';
            return s;
        };
        QCOMPARE(stav(), QStringLiteral("00000"));
        DoSchranky(QStringLiteral("1"));
        QCOMPARE(stav(), QStringLiteral("00001"));
        TMDIChild* okno = p.Otevri(Devet());
        QCOMPARE(stav(), QStringLiteral("01111"));
        Oznac(okno, {0, 0, 1, 0});
        QCOMPARE(stav(), QStringLiteral("11111"));
        Schranka()->clear();
        // With the clipboard empty both pastes go off, while Cut and the two copies depend on the
        // matrix and the selection alone.
        QCOMPARE(stav(), QStringLiteral("11010"));
        okno->Ram()->close();
        // Lets the event loop handle what closing the window has posted before the states are
        // read.
        QTest::qWait(0);
        QCOMPARE(stav(), QStringLiteral("00000"));
        // An empty matrix has nothing to copy, and gets cells by a paste.
        okno = p.Otevri(TVelorin::Create(0, 0, "A"));
        DoSchranky(QStringLiteral("1\t2"));
        QCOMPARE(stav(), QStringLiteral("00101"));
        // Any block reaches past a matrix of 0 by 0, so even this paste asks before growing.
        p.odpovedi.yes();
        Akce(p, TPrikaz::mnuVlozit)->trigger();
        QCOMPARE(Texty(okno->Obsah()), QStringList{"1 | 2"});
        QCOMPARE(stav(), QStringLiteral("01111"));
    }

    // While a cell is edited the three commands act on its text; the block commands stay out of it.
    void cellEditorKeepsItsText()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Devet());
        TMrizka* g = Mrizka(okno);
        // Keyboard focus needs an active window, and the test relies on the editor having it.
        QApplication::setActiveWindow(&p.f);
        QVERIFY(QTest::qWaitForWindowActive(&p.f));
        g->setCurrentIndex(g->model()->index(0, 0));
        g->edit(g->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(g->OtevrenyEditor());
        QVERIFY(editor);
        editor->setFocus();
        // With nothing selected in the editor there is nothing to copy, though the matrix behind
        // it could be copied as a whole.
        editor->deselect();
        QVERIFY(!Akce(p, TPrikaz::mnuKopirovat)->isEnabled());
        QVERIFY(!Akce(p, TPrikaz::mnuKopirovatLatex)->isEnabled());
        editor->selectAll();
        Akce(p, TPrikaz::mnuKopirovat)->trigger();
        QCOMPARE(Schranka()->text(), QStringLiteral("11"));
        QVERIFY(!Schranka()->mimeData()->hasHtml());
        // The two formats differ on purpose. The editor inserts the text 5, whereas a block paste
        // would prefer the table and write 7 and 8 into the matrix.
        DoSchranky(QStringLiteral("5"), QStringLiteral("<table><tr><td>7</td><td>8</td></tr></table>"));
        editor->selectAll();
        Akce(p, TPrikaz::mnuVlozit)->trigger();
        QCOMPARE(editor->text(), QStringLiteral("5"));
        // The edit is not committed yet, so the matrix still has 11 in its first cell.
        QCOMPARE(Texty(okno->Obsah()), Texty(Devet()));
        QVERIFY(p.odpovedi.done());
    }

    // The usual keys over the grid copy and paste blocks.
    void keysOverTheGrid()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        TMrizka* g = Mrizka(okno);
        QApplication::setActiveWindow(&p.f);
        QVERIFY(QTest::qWaitForWindowActive(&p.f));
        g->setFocus();
        Oznac(okno, {0, 0, 0, 0});
        QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Schranka()->text(), QStringLiteral("1\t2\n3\t4\n"));
        // The 2 by 2 block from row 1 would need a row 2. With No only its first row fits, and 3
        // and 4 are overwritten by 1 and 2.
        Oznac(okno, {1, 0, 1, 0});
        p.odpovedi.no();  // asked, as the two rows reach past the matrix
        QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(p.odpovedi.done());
        // The key must reach the paste command and not start editing the cell.
        QVERIFY(!g->OtevrenyEditor());
        QCOMPARE(Texty(okno->Obsah()), (QStringList{"1 | 2", "1 | 2"}));
        QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Schranka()->text().startsWith(QLatin1String("\\begin{pmatrix}")));
    }
};

// Supplies main() with a QApplication, which the windows and the clipboard need. The moc file is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestSchranka)
#include "tst_schranka.moc"
