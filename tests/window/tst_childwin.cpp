// The matrix window: committing typed cell texts, headers and the system separator, dragging rows and
// columns, the rank and determinant panel, the caption and the area-selection mode.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QCheckBox>
#include <QTest>

#include "app/MAIN.h"
#include "gui/Matrices.h"
#include "gui/ScriptedAnswers.h"
#include "gui/TestSettings.h"
#include "window/CHILDWIN.h"
#include "window/CHILDWIN_Model.h"
#include "window/CHILDWIN_Mrizka.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

std::string Text(const char* s) { return TKomplexniZlomek::CreateText(s).NaText(); }

} // namespace

class TestChildWin : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSettings> nastaveni_;
    std::unique_ptr<TMainForm> f_;
    ScriptedAnswers odpovedi_;

    TMDIChild* Otevri(TVelorin m)
    {
        f_->ZobrazVOkne(std::move(m));
        return f_->AktivniOkno();
    }
    static TModelBunek* Model(TMDIChild* o) { return o->stgVelorin->Model(); }
    static QString Bunka(TMDIChild* o, int r, int c) { return Model(o)->index(r, c).data().toString(); }
    static std::string Hodnota(TMDIChild* o, int r, int c) { return o->Obsah.Prvky[size_t(r)][size_t(c)].NaText(); }
    static void Vyber(TMDIChild* o, int r, int c) { o->stgVelorin->setCurrentIndex(Model(o)->index(r, c)); }
    // Types `text` into the current cell as a user would: the first key opens the editor.
    static QLineEdit* Napis(TMDIChild* o, const QString& text)
    {
        o->stgVelorin->setFocus();
        QTest::keyClicks(o->stgVelorin, text.left(1));
        auto* editor = qobject_cast<QLineEdit*>(o->stgVelorin->OtevrenyEditor());
        if (editor)
            QTest::keyClicks(editor, text.mid(1));
        return editor;
    }
    static void Dolu(QLineEdit* editor) { QTest::keyClick(editor, Qt::Key_Down); }

private slots:
    void init()
    {
        nastaveni_ = std::make_unique<TestSettings>();
        f_ = std::make_unique<TMainForm>();
        f_->resize(1000, 800);
        f_->NastavDotazy(&odpovedi_);
        f_->show();
        QApplication::setActiveWindow(f_.get());
        QVERIFY(QTest::qWaitForWindowActive(f_.get()));
        odpovedi_ = ScriptedAnswers();
    }
    void cleanup()
    {
        QVERIFY2(odpovedi_.unexpected.isEmpty(), "a question was asked unexpectedly");
        f_.reset();
        nastaveni_.reset();
    }

    void typedTextIsCommittedWhenMoving_data()
    {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QString>("ocekavano");  // the value's text, read the same way
        QTest::newRow("fraction") << "1/2" << "1/2";
        QTest::newRow("unreduced") << "2/4" << "2/4";
        QTest::newRow("complex") << "3+i2" << "3+i2";
        QTest::newRow("letters") << "abc" << "7";
        QTest::newRow("zero denominator") << "1/0" << "7";
        QTest::newRow("empty") << "" << "0";
    }
    void typedTextIsCommittedWhenMoving()
    {
        QFETCH(QString, napsano);
        QFETCH(QString, ocekavano);
        TMDIChild* o = Otevri(MatrixOf({{"7", "1"}, {"2", "3"}}));
        Vyber(o, 0, 0);
        QLineEdit* editor = Napis(o, napsano.isEmpty() ? QStringLiteral("x") : napsano);
        QVERIFY(editor);
        if (napsano.isEmpty())
            editor->clear();
        QVERIFY(o->btnPrepocitat->isEnabled() || napsano.isEmpty());
        QCOMPARE(Hodnota(o, 0, 0), Text("7"));  // typing alone leaves the matrix alone
        Dolu(editor);
        QCOMPARE(o->stgVelorin->currentIndex(), Model(o)->index(1, 0));
        const std::string cekam = Text(ocekavano.toUtf8().constData());
        QCOMPARE(Hodnota(o, 0, 0), cekam);
        QCOMPARE(Bunka(o, 0, 0), QString::fromStdString(cekam));
        QCOMPARE(o->AktRadek, 1);
        QCOMPARE(o->AktSloupec, 0);
    }

    // A text that does not parse is dropped without a box, and the status bar says so.
    void rejectedTextIsReported_data()
    {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QString>("vHlaseni");
        QTest::newRow("letters") << "abc" << "abc";
        QTest::newRow("zero denominator") << "1/0" << "1/0";
        const QString dlouhy = QString(80, u'9') + u'x';
        QTest::newRow("a long text is shortened") << dlouhy << QString(59, u'9') + u'…';
    }
    void rejectedTextIsReported()
    {
        QFETCH(QString, napsano);
        QFETCH(QString, vHlaseni);
        TMDIChild* o = Otevri(MatrixOf({{"7", "1"}, {"2", "3"}}));
        Vyber(o, 0, 0);
        QLineEdit* editor = Napis(o, napsano);
        QVERIFY(editor);
        Dolu(editor);
        QCOMPARE(Hodnota(o, 0, 0), Text("7"));
        QCOMPARE(Bunka(o, 0, 0), QString::fromStdString(Text("7")));
        QCOMPARE(f_->statusBar()->currentMessage(),
                 QStringLiteral("Neplatné číslo „%1“ — buňka ponechána beze změny").arg(vHlaseni));
        QVERIFY(!o->Zmeneno());
        QVERIFY(odpovedi_.asked.isEmpty());
    }

    void movingWithoutTypingLeavesValuesAlone()
    {
        TVelorin m = MatrixOf({{"1", "2"}});
        m.Prvky[0][0] = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(1.0L / 3.0L), TZlomek::CreateInt(true, 0));
        m.Prvky[0][1] = TKomplexniZlomek::CreateText("123456789012,345");
        const TVelorin puvodni = m;
        TMDIChild* o = Otevri(std::move(m));
        Vyber(o, 0, 1);
        Vyber(o, 0, 0);
        Vyber(o, 0, 1);
        o->FormDeactivate();
        PotvrdBunku(o);
        for (int c = 0; c < 2; ++c) {
            const TZlomek& a = o->Obsah.Prvky[0][size_t(c)].Re;
            const TZlomek& b = puvodni.Prvky[0][size_t(c)].Re;
            QCOMPARE(a.Typ, b.Typ);
            QVERIFY(a.Hodnota == b.Hodnota);
            QCOMPARE(a.Cela, b.Cela);
            QCOMPARE(a.Citatel, b.Citatel);
        }
    }

    void deactivationAndPotvrdBunkuCommit()
    {
        TMDIChild* a = Otevri(MatrixOf({{"1", "2"}}, "A"));
        Vyber(a, 0, 1);
        Napis(a, "5");
        TMDIChild* b = Otevri(MatrixOf({{"3"}}, "B"));  // activating another window commits in A
        QCOMPARE(Hodnota(a, 0, 1), Text("5"));
        QCOMPARE(a->AktSloupec, 1);  // the cell stays current

        Vyber(b, 0, 0);
        Napis(b, "-4");
        PotvrdBunku(f_->AktivniOkno());
        QCOMPARE(Hodnota(b, 0, 0), Text("-4"));
        PotvrdBunku(nullptr);  // no window: nothing
    }

    void recalculationUsesCommittedValues()
    {
        TMDIChild* o = Otevri(MatrixOf({{"1", "0"}, {"0", "1"}}));
        o->ZobrazitParametry();
        QCOMPARE(o->edtDeterminant->text(), QString::fromStdString(Text("1")));
        QVERIFY(!o->btnPrepocitat->isEnabled());
        Vyber(o, 0, 0);
        QLineEdit* editor = Napis(o, "3");
        QVERIFY(o->btnPrepocitat->isEnabled());
        o->btnPrepocitat->click();  // the typed 3 is not committed yet
        QCOMPARE(o->edtDeterminant->text(), QString::fromStdString(Text("1")));
        o->chkPrepocitavat->setChecked(true);
        Dolu(editor);
        QCOMPARE(o->edtDeterminant->text(), QString::fromStdString(Text("3")));
        QCOMPARE(o->edtHodnost->text(), QStringLiteral("2"));
    }

    void commitAfterRowsWereRemoved()
    {
        TMDIChild* o = Otevri(MatrixOf({{"1"}, {"2"}, {"3"}}));
        Vyber(o, 2, 0);
        QCOMPARE(o->AktRadek, 2);
        o->Obsah.OdeberRadky(1, 2);
        o->Obnov();
        QCOMPARE(Model(o)->rowCount(), 1);
        QCOMPARE(o->AktRadek, 2);  // kept until the next commit
        QCOMPARE(o->stgVelorin->currentIndex(), Model(o)->index(0, 0));
        QLineEdit* editor = Napis(o, "9");
        QTest::keyClick(editor, Qt::Key_Tab);  // leaves the editor, the grid keeps the cell
        o->FormDeactivate();
        QCOMPARE(Hodnota(o, 0, 0), Text("9"));
    }

    void refillOverwritesATypedText()
    {
        TMDIChild* o = Otevri(MatrixOf({{"1", "2"}}));
        Vyber(o, 0, 0);
        QLineEdit* editor = Napis(o, "8");
        o->Obsah.Prvky[0][0] = TKomplexniZlomek::CreateInt(6);
        o->Obnov();
        QCOMPARE(editor->text(), QString::fromStdString(Text("6")));
        Dolu(editor);
        QCOMPARE(Hodnota(o, 0, 0), Text("6"));
    }

    void headersAndSystemSeparator()
    {
        TMDIChild* s = Otevri(SystemOf({{"1", "2", "3"}, {"4", "5", "6"}}));
        auto* m = Model(s);
        QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("1"));
        QCOMPARE(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("2"));
        QCOMPARE(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("="));
        QCOMPARE(m->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("2"));

        // A black line along the left edge of the right-hand side, in the header row and in every row.
        TMrizka* g = s->stgVelorin;
        const QImage obraz = g->grab().toImage();
        const int x = g->verticalHeader()->width() + g->columnViewportPosition(2);
        const int xVedle = x + 20;
        for (int y : {12, g->horizontalHeader()->height() + 12, g->horizontalHeader()->height() + 36}) {
            QCOMPARE(QColor(obraz.pixel(x, y)), QColor(Qt::black));
            QVERIFY(QColor(obraz.pixel(xVedle, y)) != QColor(Qt::black));
        }

        TMDIChild* o = Otevri(MatrixOf({{"1", "2", "3"}, {"4", "5", "6"}}));
        QCOMPARE(Model(o)->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("3"));
        const QImage obyc = o->stgVelorin->grab().toImage();
        QVERIFY(QColor(obyc.pixel(x, 12)) != QColor(Qt::black));
    }

    void draggingARow()
    {
        TMDIChild* o = Otevri(SystemOf({{"1", "1", "1", "1", "1"}, {"2", "2", "2", "2", "2"}, {"3", "3", "3", "3", "3"},
                                        {"4", "4", "4", "4", "4"}}));
        Vyber(o, 2, 1);
        Napis(o, "7");  // typed, not committed: the text goes with its row
        QHeaderView* h = o->stgVelorin->verticalHeader();
        h->moveSection(2, 0);  // grid row 3 dragged to position 1
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(h->logicalIndex(i), i);
            QCOMPARE(Model(o)->headerData(i, Qt::Vertical, Qt::DisplayRole).toString(), QString::number(i + 1));
        }
        QCOMPARE(Hodnota(o, 0, 0), Text("3"));
        QCOMPARE(Hodnota(o, 1, 0), Text("1"));
        QCOMPARE(Hodnota(o, 2, 0), Text("2"));
        QCOMPARE(Hodnota(o, 3, 0), Text("4"));
        QCOMPARE(Bunka(o, 0, 0), QString::fromStdString(Text("3")));
        QCOMPARE(Bunka(o, 0, 1), QStringLiteral("7"));
        QVERIFY(o->Obsah.JeSoustava);
        QCOMPARE(o->AktRadek, 0);
        Vyber(o, 3, 3);
        QCOMPARE(Hodnota(o, 0, 1), Text("7"));
    }

    void draggingAColumnOfASystem()
    {
        TMDIChild* o = Otevri(SystemOf({{"1", "2", "3"}, {"4", "5", "6"}}));
        QHeaderView* h = o->stgVelorin->horizontalHeader();
        h->moveSection(0, 2);  // column 1 to position 3
        QCOMPARE(h->logicalIndex(0), 0);
        QCOMPARE(h->logicalIndex(2), 2);
        QVERIFY(!o->Obsah.JeSoustava);
        QCOMPARE(Model(o)->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("3"));
        const std::vector<std::vector<const char*>> cekam = {{"2", "3", "1"}, {"5", "6", "4"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(Hodnota(o, r, c), Text(cekam[size_t(r)][size_t(c)]));
                QCOMPARE(Bunka(o, r, c), QString::fromStdString(Text(cekam[size_t(r)][size_t(c)])));
            }
        QCOMPARE(o->Obsah.PocetSloupcu, 3);
    }

    void panelFigures_data()
    {
        QTest::addColumn<int>("typ");  // 0 singular, 1 regular, 2 complex
        QTest::addColumn<QString>("hodnost");
        QTest::addColumn<QString>("determinant");
        QTest::newRow("singular") << 0 << "1" << "0";
        QTest::newRow("regular") << 1 << "2" << "5";
        QTest::newRow("complex") << 2 << "2" << "-2+i1";
    }
    void panelFigures()
    {
        QFETCH(int, typ);
        QFETCH(QString, hodnost);
        QFETCH(QString, determinant);
        TVelorin m = typ == 0 ? MatrixOf({{"1", "2"}, {"2", "4"}})
                   : typ == 1 ? MatrixOf({{"2", "1"}, {"1", "3"}})
                              : MatrixOf({{"i1", "1"}, {"1", "1+i1"}});
        TMDIChild* o = Otevri(std::move(m));
        QVERIFY(o->pnlParametry->isHidden());
        o->ZobrazitParametry();
        QVERIFY(!o->pnlParametry->isHidden());
        QCOMPARE(o->edtHodnost->text(), hodnost);
        QCOMPARE(o->edtDeterminant->text(), QString::fromStdString(Text(determinant.toUtf8().constData())));
    }

    void panelWidensAndNarrowsTheWindow()
    {
        TMDIChild* o = Otevri(MatrixOf({{"1", "2"}, {"3", "4"}}));
        const int W = o->Ram()->width();
        o->ZobrazitParametry();
        QCOMPARE(o->Ram()->width(), W + 117);
        QCOMPARE(o->pnlParametry->geometry(), QRect(o->width() - 117, 0, 117, o->height()));
        QCOMPARE(o->stgVelorin->width(), o->pnlParametry->x() - 32);
        QCOMPARE(o->SirkaBilo(), o->pnlParametry->x() - 60);
        o->ZobrazitParametry();
        QCOMPARE(o->Ram()->width(), W + 234);
        o->btnSkryt->click();
        QVERIFY(o->pnlParametry->isHidden());
        QCOMPARE(o->Ram()->width(), W + 117);
        QCOMPARE(o->stgVelorin->width(), o->Ram()->width() - 50);
        QCOMPARE(o->SirkaBilo(), o->Ram()->width() - 60);
    }

    void captionFollowsTheFile()
    {
        TMDIChild* o = Otevri(MatrixOf({{"1"}}, "A"));
        QCOMPARE(o->Titulek(), QStringLiteral("A"));
        o->NastavSoubor(QStringLiteral("/some/folder/a.vl2"));
        QCOMPARE(o->Titulek(), QStringLiteral("A (a.vl2)"));
        QCOMPARE(o->Ram()->windowTitle(), QStringLiteral("A (a.vl2)"));
        o->Obsah.NastavNazev("B[*]");
        o->NastavSoubor(QString());
        QCOMPARE(o->Titulek(), QStringLiteral("B[*]"));
    }

    void areaSelectionEndsOnMouseRelease()
    {
        TMDIChild* o = Otevri(MatrixOf({{"1", "2"}, {"3", "4"}}));
        Vyber(o, 0, 0);
        f_->tobVybrat->setChecked(true);
        o->ZacitVyberOblasti();
        o->stgVelorin->setFocus();
        QTest::keyClick(o->stgVelorin, Qt::Key_5);
        QVERIFY(!o->stgVelorin->OtevrenyEditor());
        QWidget* vp = o->stgVelorin->viewport();
        const QRect prvni = o->stgVelorin->visualRect(Model(o)->index(0, 0));
        const QRect posledni = o->stgVelorin->visualRect(Model(o)->index(1, 1));
        QTest::mousePress(vp, Qt::LeftButton, {}, prvni.center());
        QTest::mouseMove(vp, posledni.center());
        QTest::mouseRelease(vp, Qt::LeftButton, {}, posledni.center());
        QVERIFY(!f_->tobVybrat->isChecked());
        QVERIFY(o->stgVelorin->EditaceZapnuta());
        const TMDIChild::TVyber v = o->Vyber();
        QCOMPARE(QRect(QPoint(v.Left, v.Top), QPoint(v.Right, v.Bottom)), QRect(QPoint(1, 1), QPoint(2, 2)));
    }
};

QTEST_MAIN(TestChildWin)
#include "tst_childwin.moc"
