// The matrix window: committing typed cell texts, headers and the system separator, dragging rows and
// columns, the rank and determinant panel, the caption and the area-selection mode.
#include <functional>
#include <random>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "app/MAIN.h"
#include "gui/PrvkyOkna.h"
#include "gui/ScriptedAnswers.h"
#include "gui/TestSettings.h"
#include "matrix/Matice.h"
#include "matrix/PametRadku.h"
#include "numbers/RozpocetVelkych.h"
#include "window/CHILDWIN.h"
#include "window/CHILDWIN_Model.h"
#include "window/CHILDWIN_Mrizka.h"
#include "window/DlouheTexty.h"
#include "window/Geometrie.h"
#include "window/MaticeKroku.h"

using namespace velorin;
using namespace velorin::gui;
using velorin::test::Matice;
using velorin::test::Soustava;

namespace {

// Puts an expected text through the same reading and writing as a cell's value, so a test can say
// "2/4" without knowing in which form NaText writes that number.
std::string Text(const char* s) { return TKomplexniZlomek::CreateText(s).NaText(); }

} // namespace

// Qt Test runs each case on its own main form: init() builds it, cleanup() takes it down. The
// static helpers act on one matrix window from three sides, namely the matrix it holds, the
// model's texts and the grid's keys and mouse. Most cases therefore open a matrix, act as a user
// would, and compare what is stored with what is shown. The form is handed a pointer to the
// scripted answers, so a question that no case expects is caught in cleanup().
class TestChildWin : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSettings> nastaveni_;
    std::unique_ptr<TMainForm> f_;
    ScriptedAnswers odpovedi_;

    // Relies on ZobrazVOkne leaving the new window active: the window is not returned by it but
    // asked for afterwards. A test with two windows keeps both pointers, because the first is no
    // longer the active one.
    TMDIChild* Otevri(TVelorin m)
    {
        f_->ZobrazVOkne(std::move(m));
        return f_->AktivniOkno();
    }
    static TModelBunek* Model(TMDIChild* o) { return Mrizka(o)->Model(); }
    // What the grid shows, as against Hodnota, which reads the matrix itself. While a typed text
    // waits for its commit the two differ, and several tests rest on that difference.
    static QString Bunka(TMDIChild* o, int r, int c) { return Model(o)->index(r, c).data().toString(); }
    // The indices are not checked, so r and c must lie inside the matrix as it is now, after any
    // removal of rows or columns.
    static std::string Hodnota(TMDIChild* o, int r, int c) { return o->Obsah().Prvky[size_t(r)][size_t(c)].NaText(); }
    // Changing the current cell is also what commits a text waiting in the cell being left, so a
    // second call often serves as the commit step of a test.
    static void Vyber(TMDIChild* o, int r, int c) { Mrizka(o)->setCurrentIndex(Model(o)->index(r, c)); }
    // Types `text` into the current cell as a user would: the first key opens the editor.
    static QLineEdit* Napis(TMDIChild* o, const QString& text)
    {
        Mrizka(o)->setFocus();
        // The first character goes to the grid and the rest to the editor it opened: "1/2" sends
        // "1" and then "/2". An empty text sends no key, so no editor opens by it.
        QTest::keyClicks(Mrizka(o), text.left(1));
        auto* editor = qobject_cast<QLineEdit*>(Mrizka(o)->OtevrenyEditor());
        if (editor)
            QTest::keyClicks(editor, text.mid(1));
        // Null when the key opened no editor; callers that go on to use the editor check it first.
        return editor;
    }
    // Down pressed inside the editor leaves the cell for the one below, which commits the text or
    // rejects it.
    static void Dolu(QLineEdit* editor) { QTest::keyClick(editor, Qt::Key_Down); }

    // A cell shows its whole text: it fits between the cell's text margins, as the grid elides.
    static bool Cela(TMDIChild* o, int r, int c)
    {
        TMrizka* g = Mrizka(o);
        // The style's margin plus one pixel, on both sides. With a margin of 2 that is 2 * (2 + 1)
        // = 6 pixels, and a column 64 wide then has room for a text of 57, since one more pixel is
        // taken off the column below.
        const int okraje = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        return QFontMetrics(g->font()).horizontalAdvance(Bunka(o, r, c)) + okraje <= g->columnWidth(c) - 1;
    }
    static QList<bool> CeleBunky(TMDIChild* o)
    {
        // Filled row by row, so cell (r, c) is item r * columns + c: in a 2 x 3 matrix item 2 is
        // the end of the first row and item 3 the start of the second. The expected lists are
        // written in that order.
        QList<bool> cele;
        for (int r = 0; r < Model(o)->rowCount(); ++r)
            for (int c = 0; c < Model(o)->columnCount(); ++c)
                cele.append(Cela(o, r, c));
        return cele;
    }
    static void Tip(TMDIChild* o, int r, int c)
    {
        QWidget* vp = Mrizka(o)->viewport();
        const QPoint kde = Mrizka(o)->visualRect(Model(o)->index(r, c)).center();
        // The help event is sent straight to the viewport, which spares the test the hover delay.
        // It carries the point twice, in the viewport's coordinates to find the cell and in the
        // screen's to place the tip.
        QHelpEvent e(QEvent::ToolTip, kde, vp->mapToGlobal(kde));
        QApplication::sendEvent(vp, &e);
    }
    // The x of the border right of grid column c in the column header.
    static int Okraj(TMDIChild* o, int c)
    {
        QHeaderView* h = Mrizka(o)->horizontalHeader();
        // The last pixel that still belongs to the column: one starting at 0 and 64 wide gives 63.
        // The position is the viewport's, so it stays right when the header is scrolled, and a
        // press there takes hold of the border.
        return h->sectionViewportPosition(c) + h->sectionSize(c) - 1;
    }
    // What of the panel is cut off: by the window, by its frame or by the workspace; empty when whole.
    static QString OrezanyPanel(TMDIChild* o, const QWidget* plocha)
    {
        // The checks go from the inside out and the first failure is returned. Only direct
        // children are asked, because geometry() is relative to the immediate parent and can be
        // compared with that parent's rect() alone.
        for (const QWidget* w : Prvky(o).pnlParametry->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!Prvky(o).pnlParametry->rect().contains(w->geometry()))
                return w->metaObject()->className() + QStringLiteral(" outside the panel");
        if (!o->rect().contains(Prvky(o).pnlParametry->geometry()))
            return QStringLiteral("panel outside the window");
        if (!o->Ram()->rect().contains(o->geometry()))
            return QStringLiteral("window outside its frame");
        // The frame's geometry is in the coordinates of the workspace's viewport, so the caller
        // has to pass the viewport and not the area around it.
        if (!plocha->rect().contains(o->Ram()->geometry()))
            return QStringLiteral("frame outside the workspace");
        return {};
    }

    // Every change of the matrix after the window opened goes through a mutator, which shows it in the grid
    // at once and marks the window changed; the matrix a window opens with is no change of the user's.
    struct TZmena {
        const char* nazev;
        // Runs on the 2 x 3 matrix 1,2,3;4,5,6 that mutatorsShowTheirChange opens; the expected
        // texts hold for that start only.
        std::function<void(TMDIChild*)> proved;
        const char* vysledek;  // rows by ";", cells by ","; nullptr for a random fill
        // What Zmeneno() must say afterwards. It is false for the replacement of the whole matrix,
        // which sets the contents without counting as an edit.
        bool zmena;
    };
    static const std::vector<TZmena>& Zmeny()
    {
        // The seed is fixed, but both random rows draw from this one generator, so what the second
        // gets depends on whether the first ran. That is why neither row has an expected matrix.
        static std::mt19937 nahoda(7);
        // Insertions take a count and then a position: VlozSloupce(2, 0) puts two zero columns in
        // front. Removals take the first and the last index, both included: OdeberSloupce(1, 2)
        // leaves "1;4". Moves take the old place and the new: PresunSloupec(2, 0) turns 1,2,3 into
        // 3,1,2.
        static const std::vector<TZmena> zmeny = {
            {"whole matrix", [](TMDIChild* o) { o->NastavObsah(Matice({{"7"}}, "B")); }, "7", false},
            {"rename", [](TMDIChild* o) { o->Prejmenuj("B"); }, "1,2,3;4,5,6", true},
            {"cell", [](TMDIChild* o) { o->NastavPrvek({1, 0}, TKomplexniZlomek::CreateInt(9)); }, "1,2,3;9,5,6", true},
            {"rows inserted", [](TMDIChild* o) { o->VlozRadky(1, 1); }, "1,2,3;0,0,0;4,5,6", true},
            {"columns inserted", [](TMDIChild* o) { o->VlozSloupce(2, 0); }, "0,0,1,2,3;0,0,4,5,6", true},
            {"rows removed", [](TMDIChild* o) { o->OdeberRadky(0, 0); }, "4,5,6", true},
            {"columns removed", [](TMDIChild* o) { o->OdeberSloupce(1, 2); }, "1;4", true},
            {"row moved", [](TMDIChild* o) { o->PresunRadek(0, 1); }, "4,5,6;1,2,3", true},
            {"column moved", [](TMDIChild* o) { o->PresunSloupec(2, 0); }, "3,1,2;6,4,5", true},
            {"random fill", [](TMDIChild* o) { o->VyplnNahodne(nahoda, 1000, TDruhNahody::Zlomky); }, nullptr, true},
            {"random system", [](TMDIChild* o) { o->VyplnSoustavu(nahoda, 1000, TDruhNahody::Cela); }, nullptr, true},
        };
        // The list is static, so the references and the name pointers that the data rows take from
        // it stay valid for the whole run.
        return zmeny;
    }
private slots:
    void init()
    {
        // The settings stand before the form is built, so the form starts on the test's settings.
        nastaveni_ = std::make_unique<TestSettings>();
        f_ = std::make_unique<TMainForm>();
        f_->resize(1000, 800);
        // Set before the form is shown, so that even a question asked at its start goes to the
        // script and not to a real box, which would block the run.
        f_->NastavDotazy(&odpovedi_);
        f_->show();
        QApplication::setActiveWindow(f_.get());
        // The tests send keys and depend on focus and on window activation, so nothing starts
        // before the form is the active window.
        QVERIFY(QTest::qWaitForWindowActive(f_.get()));
        // Assigned in place: the form holds the address of this object, which must not change. The
        // assignment wipes whatever the previous test or the start of the form recorded.
        odpovedi_ = ScriptedAnswers();
    }
    void cleanup()
    {
        QVERIFY2(odpovedi_.unexpected.isEmpty(), "a question was asked unexpectedly");
        // The form goes while the settings and the answers it was given still exist.
        f_.reset();
        nastaveni_.reset();
    }

    void typedTextIsCommittedWhenMoving_data()
    {
        // Where the typed text does not read, as "abc" or "1/0", the expected value is the 7 the
        // cell held before. An emptied cell does read, as 0.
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
        TMDIChild* o = Otevri(Matice({{"7", "1"}, {"2", "3"}}));
        Vyber(o, 0, 0);
        // An empty text cannot open the editor, so that row types an "x" and then clears it, as a
        // user would empty a cell.
        QLineEdit* editor = Napis(o, napsano.isEmpty() ? QStringLiteral("x") : napsano);
        QVERIFY(editor);
        if (napsano.isEmpty())
            editor->clear();
        QVERIFY(Prvky(o).btnPrepocitat->isEnabled() || napsano.isEmpty());
        QCOMPARE(Hodnota(o, 0, 0), Text("7"));  // typing alone leaves the matrix alone
        Dolu(editor);
        QCOMPARE(Mrizka(o)->currentIndex(), Model(o)->index(1, 0));
        const std::string cekam = Text(ocekavano.toUtf8().constData());
        QCOMPARE(Hodnota(o, 0, 0), cekam);
        // The grid must show the committed number in its own writing and not the characters typed,
        // so display and matrix are both compared with the same text.
        QCOMPARE(Bunka(o, 0, 0), QString::fromStdString(cekam));
        QCOMPARE(o->AktRadek, 1);
        QCOMPARE(o->AktSloupec, 0);
    }

    // A text that does not parse is dropped without a box; the status bar says so and how a complex number
    // is written, with the symbol in use. Enter, which keeps the cell current, shows its value again at once.
    void rejectedTextIsReported_data()
    {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QString>("vHlaseni");
        QTest::addColumn<char>("znak");
        QTest::addColumn<bool>("enter");
        QTest::newRow("letters") << "abc" << "abc" << 'i' << false;
        QTest::newRow("zero denominator") << "1/0" << "1/0" << 'i' << false;
        // 80 nines and an x make 81 characters, which do not read as a number. The message keeps
        // 59 of them and an ellipsis, 60 characters in all.
        const QString dlouhy = QString(80, u'9') + u'x';
        QTest::newRow("a long text is shortened") << dlouhy << QString(59, u'9') + u'…' << 'i' << false;
        QTest::newRow("the unit after its coefficient, Enter") << "2i" << "2i" << 'i' << true;
        QTest::newRow("symbol j, Enter") << "1+2j" << "1+2j" << 'j' << true;
    }
    void rejectedTextIsReported()
    {
        QFETCH(QString, napsano);
        QFETCH(QString, vHlaseni);
        QFETCH(char, znak);
        QFETCH(bool, enter);
        const char puvodni = ImaginarniZnak;
        // The symbol is global to the program. The guard puts it back even when a failed check
        // leaves the function early; otherwise the later tests would read "i" wrongly.
        const auto vrat = qScopeGuard([puvodni] { ImaginarniZnak = puvodni; });
        ImaginarniZnak = znak;
        TMDIChild* o = Otevri(Matice({{"7", "1"}, {"2", "3"}}));
        Vyber(o, 0, 0);
        QLineEdit* editor = Napis(o, napsano);
        QVERIFY(editor);
        if (enter) {
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();  // the view closes the editor after the key
            QCOMPARE(Mrizka(o)->currentIndex(), Model(o)->index(0, 0));
            // A rejected text must not stay behind as a waiting one, or leaving the cell would
            // reject it a second time and the grid would go on showing it.
            QVERIFY(!Model(o)->Upraveno({0, 0}));
        } else {
            Dolu(editor);
        }
        QCOMPARE(Hodnota(o, 0, 0), Text("7"));
        QCOMPARE(Bunka(o, 0, 0), QString::fromStdString(Text("7")));
        // The example in the message follows the symbol in use, so a user of j is not told to
        // write i.
        const QString rada = znak == 'i' ? QStringLiteral("Komplexní čísla pište 3+i2, -i(1/2), i")
                                         : QStringLiteral("Komplexní čísla pište 3+j2, -j(1/2), j");
        QCOMPARE(f_->statusBar()->currentMessage(),
                 QStringLiteral("Neplatné číslo „%1“ — buňka ponechána beze změny. %2").arg(vHlaseni, rada));
        QVERIFY(!o->Zmeneno());
        QVERIFY(odpovedi_.asked.isEmpty());
    }

    // A typed exponent past the budget of big values is refused at once, and said as what it is, with either
    // letter; on a machine with room for 5·10^8 digits.
    void numberPastTheBudgetIsRefusedAtOnce()
    {
        const double mez = vnitrni::MezBitu;
        const auto obnov = qScopeGuard([mez] { vnitrni::MezBitu = mez; });
        // A fixed budget makes the outcome the same on every machine. The number typed below has
        // 10^9 digits, twice what fits here, so it has to be refused from its exponent, before its
        // digits are built.
        vnitrni::MezBitu = BituCislic(5e8);
        f_->Akce(TPrikaz::mnuPresneBezOmezeni)->trigger();
        TMDIChild* o = Otevri(Matice({{"7", "1"}, {"2", "3"}}));
        for (const QString& napsano : {QStringLiteral("1E999999999"), QStringLiteral("1e999999999")}) {
            // Going down moved the current cell to the second row, so the first cell is chosen
            // again for the second spelling.
            Vyber(o, 0, 0);
            QLineEdit* editor = Napis(o, napsano);
            QVERIFY(editor);
            Dolu(editor);
            QCOMPARE(Hodnota(o, 0, 0), Text("7"));
            QCOMPARE(f_->statusBar()->currentMessage(),
                     QStringLiteral("Číslo této velikosti se nevejde do paměti počítače — buňka ponechána beze změny"));
        }
        QVERIFY(!o->Zmeneno());
    }

    // Enter on a text that reads keeps it waiting for its commit, as leaving the cell commits it.
    void enterKeepsAGoodTextPending()
    {
        TMDIChild* o = Otevri(Matice({{"7", "1"}, {"2", "3"}}));
        Vyber(o, 0, 0);
        QLineEdit* editor = Napis(o, QStringLiteral("5/2"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        // The text waits in the model while the matrix still holds 7; choosing another cell is
        // what writes 5/2 into it.
        QVERIFY(Model(o)->Upraveno({0, 0}));
        QCOMPARE(Hodnota(o, 0, 0), Text("7"));
        Vyber(o, 1, 0);
        QCOMPARE(Hodnota(o, 0, 0), Text("5/2"));
    }

    void movingWithoutTypingLeavesValuesAlone()
    {
        TVelorin m = Matice({{"1", "2"}});
        // One third held as a real number is a value that its displayed text need not give back
        // exactly. Were an untouched cell committed from its text, the value or its type could
        // change.
        m.Prvky[0][0] = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(1.0L / 3.0L), TZlomek::CreateInt(true, 0));
        m.Prvky[0][1] = TKomplexniZlomek::CreateText("123456789012,345");
        const TVelorin puvodni = m;
        TMDIChild* o = Otevri(std::move(m));
        Vyber(o, 0, 1);
        Vyber(o, 0, 0);
        Vyber(o, 0, 1);
        // Deactivation and PotvrdBunku are the other two ways to a commit. With nothing typed they
        // must leave the cell alone just as moving does.
        o->FormDeactivate();
        PotvrdBunku(o);
        // The parts are compared one by one, since two numbers may show the same text and still
        // differ in type or in stored value.
        for (int c = 0; c < 2; ++c) {
            const TZlomek& a = o->Obsah().Prvky[0][size_t(c)].Re;
            const TZlomek& b = puvodni.Prvky[0][size_t(c)].Re;
            QCOMPARE(a.Typ, b.Typ);
            QVERIFY(a.Hodnota == b.Hodnota);
            QCOMPARE(a.Cela, b.Cela);
            QCOMPARE(a.Citatel, b.Citatel);
        }
    }

    void deactivationAndPotvrdBunkuCommit()
    {
        TMDIChild* a = Otevri(Matice({{"1", "2"}}, "A"));
        Vyber(a, 0, 1);
        // Typed and left in the open editor: neither Enter nor a move follows, so the commit
        // checked below can come only from the change of window.
        Napis(a, "5");
        TMDIChild* b = Otevri(Matice({{"3"}}, "B"));  // activating another window commits in A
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
        TMDIChild* o = Otevri(Matice({{"1", "0"}, {"0", "1"}}));
        // The matrix is the identity, so the determinant starts at 1. With the 3 committed it is 3
        // * 1 - 0 * 0 = 3, while the rank stays 2.
        o->ZobrazitParametry();
        QCOMPARE(Prvky(o).edtDeterminant->text(), QString::fromStdString(Text("1")));
        QVERIFY(!Prvky(o).btnPrepocitat->isEnabled());
        Vyber(o, 0, 0);
        QLineEdit* editor = Napis(o, "3");
        QVERIFY(Prvky(o).btnPrepocitat->isEnabled());
        Prvky(o).btnPrepocitat->click();  // the typed 3 is not committed yet
        QCOMPARE(Prvky(o).edtDeterminant->text(), QString::fromStdString(Text("1")));
        // With this box checked the commit itself refreshes the figures, and no further click on
        // the button is needed.
        Prvky(o).chkPrepocitavat->setChecked(true);
        Dolu(editor);
        QCOMPARE(Prvky(o).edtDeterminant->text(), QString::fromStdString(Text("3")));
        QCOMPARE(Prvky(o).edtHodnost->text(), QStringLiteral("2"));
    }

    // Rows removed below the commit logic leave AktRadek at 2 while one row remains. The text
    // typed next has to go to the cell the grid shows as current, (0, 0); writing by the old
    // number would reach past the matrix.
    void commitAfterRowsWereRemoved()
    {
        TMDIChild* o = Otevri(Matice({{"1"}, {"2"}, {"3"}}));
        Vyber(o, 2, 0);
        QCOMPARE(o->AktRadek, 2);
        o->OdeberRadky(1, 2);
        QCOMPARE(Model(o)->rowCount(), 1);
        QCOMPARE(o->AktRadek, 2);  // kept until the next commit
        QCOMPARE(Mrizka(o)->currentIndex(), Model(o)->index(0, 0));
        QLineEdit* editor = Napis(o, "9");
        QTest::keyClick(editor, Qt::Key_Tab);  // leaves the editor, the grid keeps the cell
        o->FormDeactivate();
        QCOMPARE(Hodnota(o, 0, 0), Text("9"));
    }

    void refillOverwritesATypedText()
    {
        TMDIChild* o = Otevri(Matice({{"1", "2"}}));
        Vyber(o, 0, 0);
        QLineEdit* editor = Napis(o, "8");
        // A change by the program wins over a text still being typed. The open editor must take
        // the new value as well, or the move below would commit the stale 8 over the 6.
        o->NastavPrvek({0, 0}, TKomplexniZlomek::CreateInt(6));
        QCOMPARE(editor->text(), QString::fromStdString(Text("6")));
        Dolu(editor);
        QCOMPARE(Hodnota(o, 0, 0), Text("6"));
    }

    void headersAndSystemSeparator()
    {
        TMDIChild* s = Otevri(Soustava({{"1", "2", "3"}, {"4", "5", "6"}}));
        auto* m = Model(s);
        QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("1"));
        QCOMPARE(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("2"));
        QCOMPARE(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("="));
        QCOMPARE(m->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("2"));

        // A black line along the left edge of the right-hand side, in the header row and in every row.
        TMrizka* g = Mrizka(s);
        // The colours are read from a picture of the whole grid, headers included, so x starts
        // with the width of the row header. Layout coordinates serve as picture pixels, which
        // holds at a device pixel ratio of 1.
        const QImage obraz = g->grab().toImage();
        const int x = g->verticalHeader()->width() + g->columnViewportPosition(2);
        const int xVedle = x + 20;
        // The heights fall in the header, the first row and the second. The point 20 pixels to the
        // right must not be black, so that a black area cannot pass for a line.
        for (int y : {12, g->horizontalHeader()->height() + 12, g->horizontalHeader()->height() + 36}) {
            QCOMPARE(QColor(obraz.pixel(x, y)), QColor(Qt::black));
            QVERIFY(QColor(obraz.pixel(xVedle, y)) != QColor(Qt::black));
        }

        TMDIChild* o = Otevri(Matice({{"1", "2", "3"}, {"4", "5", "6"}}));
        QCOMPARE(Model(o)->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("3"));
        const QImage obyc = Mrizka(o)->grab().toImage();
        // The same place in an ordinary matrix: the line must come from the system and not from
        // the usual grid lines.
        QVERIFY(QColor(obyc.pixel(x, 12)) != QColor(Qt::black));
    }

    void draggingARow()
    {
        TMDIChild* o = Otevri(Soustava({{"1", "1", "1", "1", "1"}, {"2", "2", "2", "2", "2"}, {"3", "3", "3", "3", "3"},
                                        {"4", "4", "4", "4", "4"}}));
        Vyber(o, 2, 1);
        Napis(o, "7");  // typed, not committed: the text goes with its row
        QHeaderView* h = Mrizka(o)->verticalHeader();
        // moveSection makes the header report the same move as a drag with the mouse would.
        h->moveSection(2, 0);  // grid row 3 dragged to position 1
        for (int i = 0; i < 4; ++i) {
            // The header must end in its natural order. The move is carried out in the matrix and
            // the header's own reordering is taken back; if both stayed, the rows would appear
            // moved twice.
            QCOMPARE(h->logicalIndex(i), i);
            QCOMPARE(Model(o)->headerData(i, Qt::Vertical, Qt::DisplayRole).toString(), QString::number(i + 1));
        }
        QCOMPARE(Hodnota(o, 0, 0), Text("3"));
        QCOMPARE(Hodnota(o, 1, 0), Text("1"));
        QCOMPARE(Hodnota(o, 2, 0), Text("2"));
        QCOMPARE(Hodnota(o, 3, 0), Text("4"));
        QCOMPARE(Bunka(o, 0, 0), QString::fromStdString(Text("3")));
        QCOMPARE(Bunka(o, 0, 1), QStringLiteral("7"));
        QVERIFY(o->Obsah().JeSoustava);
        // The current cell travels with the dragged row, from row 2 to row 0. Leaving it then
        // commits the 7 in the row's new place.
        QCOMPARE(o->AktRadek, 0);
        Vyber(o, 3, 3);
        QCOMPARE(Hodnota(o, 0, 1), Text("7"));
    }

    void draggingAColumnOfASystem()
    {
        TMDIChild* o = Otevri(Soustava({{"1", "2", "3"}, {"4", "5", "6"}}));
        QHeaderView* h = Mrizka(o)->horizontalHeader();
        h->moveSection(0, 2);  // column 1 to position 3
        QCOMPARE(h->logicalIndex(0), 0);
        QCOMPARE(h->logicalIndex(2), 2);
        // The right-hand side is the last column of a system. Once another column takes that place
        // the equations no longer hold, so the matrix becomes an ordinary one and its last header
        // reads 3 instead of "=".
        QVERIFY(!o->Obsah().JeSoustava);
        QCOMPARE(Model(o)->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("3"));
        const std::vector<std::vector<const char*>> cekam = {{"2", "3", "1"}, {"5", "6", "4"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(Hodnota(o, r, c), Text(cekam[size_t(r)][size_t(c)]));
                QCOMPARE(Bunka(o, r, c), QString::fromStdString(Text(cekam[size_t(r)][size_t(c)])));
            }
        QCOMPARE(o->Obsah().PocetSloupcu, 3);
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
        // Worked by hand: 1*4 - 2*2 = 0 with rank 1; 2*3 - 1*1 = 5; and i(1+i) - 1 = i - 1 - 1 =
        // -2 + i.
        TVelorin m = typ == 0 ? Matice({{"1", "2"}, {"2", "4"}})
                   : typ == 1 ? Matice({{"2", "1"}, {"1", "3"}})
                              : Matice({{"i1", "1"}, {"1", "1+i1"}});
        TMDIChild* o = Otevri(std::move(m));
        QVERIFY(Prvky(o).pnlParametry->isHidden());
        o->ZobrazitParametry();
        QVERIFY(!Prvky(o).pnlParametry->isHidden());
        QCOMPARE(Prvky(o).edtHodnost->text(), hodnost);
        QCOMPARE(Prvky(o).edtDeterminant->text(), QString::fromStdString(Text(determinant.toUtf8().constData())));
    }

    void panelIsWhole_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("n");
        QTest::newRow("1 x 1") << 1 << 1;
        QTest::newRow("1 x 4") << 1 << 4;
        QTest::newRow("2 x 2") << 2 << 2;
        QTest::newRow("3 x 3") << 3 << 3;
        QTest::newRow("3 x 15, wide") << 3 << 15;
        QTest::newRow("15 x 15") << 15 << 15;
    }
    void panelIsWhole()
    {
        QFETCH(int, m);
        QFETCH(int, n);
        // All the cells get the same long number. With one row there is a long text to show, while
        // any larger square matrix of equal entries has determinant 0, as in a*a - a*a, so the
        // length check further down asks nothing of more than one row.
        TVelorin mat = TVelorin::Create(m, n, "A");
        for (auto& radek : mat.Prvky)
            for (auto& bunka : radek)
                bunka = TKomplexniZlomek::CreateText("-13-1/7+i12-5/9");
        TMDIChild* o = Otevri(std::move(mat));
        const QWidget* plocha = f_->Plocha()->viewport();
        o->ZobrazitParametry();
        QString orez = OrezanyPanel(o, plocha);
        QVERIFY2(orez.isEmpty(), qPrintable(orez));
        o->Ram()->resize(1, 1);  // the smallest size the window takes
        orez = OrezanyPanel(o, plocha);
        QVERIFY2(orez.isEmpty(), qPrintable(orez));
        // A value longer than the field: its tool tip holds it whole.
        QVERIFY(Prvky(o).edtDeterminant->fontMetrics().horizontalAdvance(Prvky(o).edtDeterminant->text()) > Prvky(o).edtDeterminant->width()
                || m > 1);
        QCOMPARE(Prvky(o).edtDeterminant->toolTip(), Prvky(o).edtDeterminant->text());
        // A real click at the button's place, which also needs the button to be visible and within
        // reach.
        QTest::mouseClick(Prvky(o).btnSkryt, Qt::LeftButton);
        QVERIFY(Prvky(o).pnlParametry->isHidden());
        o->Ram()->resize(90, 60);  // without the panel, no minimum of its own
        QCOMPARE(o->Ram()->size(), QSize(90, 60));
    }

    void panelWidensAndNarrowsTheWindow()
    {
        TMDIChild* o = Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        const int W = o->Ram()->width();
        o->ZobrazitParametry();
        QCOMPARE(o->Ram()->width(), W + 117);
        QCOMPARE(Prvky(o).pnlParametry->geometry(), QRect(o->width() - 117, 0, 117, o->height()));
        QCOMPARE(Mrizka(o)->width(), Prvky(o).pnlParametry->x() - 32);
        QCOMPARE(o->SirkaBilo(), Prvky(o).pnlParametry->x() - 60);
        // Shown again while it is already open, the panel widens the frame a second time, and
        // hiding takes back one step only. From a width of 300 the frame goes to 417, then 534,
        // then 417.
        o->ZobrazitParametry();
        QCOMPARE(o->Ram()->width(), W + 234);
        Prvky(o).btnSkryt->click();
        QVERIFY(Prvky(o).pnlParametry->isHidden());
        QCOMPARE(o->Ram()->width(), W + 117);
        // With the panel hidden the grid is measured from the frame's width again, and no longer
        // from the panel's left edge.
        QCOMPARE(Mrizka(o)->width(), o->Ram()->width() - 50);
        QCOMPARE(o->SirkaBilo(), o->Ram()->width() - 60);
    }

    void mutatorsShowTheirChange_data()
    {
        QTest::addColumn<int>("i");
        // A row carries only the index of its change, and the test looks the change up again. The
        // names come from the same list, so a new entry there is tested without touching this
        // function.
        for (size_t i = 0; i < Zmeny().size(); ++i)
            QTest::newRow(Zmeny()[i].nazev) << int(i);
    }
    void mutatorsShowTheirChange()
    {
        QFETCH(int, i);
        const TZmena& z = Zmeny()[size_t(i)];
        TMDIChild* o = Otevri(Matice({{"1", "2", "3"}, {"4", "5", "6"}}));
        QVERIFY(!o->Zmeneno());
        z.proved(o);
        QCOMPARE(o->Zmeneno(), z.zmena);
        const TVelorin& m = o->Obsah();
        QStringList hodnoty;
        for (int r = 0; r < m.PocetRadku; ++r) {
            QStringList radek;
            for (int c = 0; c < m.PocetSloupcu; ++c) {
                // Each cell is compared on both sides, so a mutator that altered the matrix
                // without telling the model fails even in the random rows, which have no expected
                // result.
                QCOMPARE(Bunka(o, r, c), QString::fromStdString(Hodnota(o, r, c)));
                radek.append(QString::fromStdString(Hodnota(o, r, c)));
            }
            hodnoty.append(radek.join(u','));
        }
        if (z.vysledek)
            QCOMPARE(hodnoty.join(u';'), QString::fromLatin1(z.vysledek));
        // The shape, the system flag and the caption are kept beside the cells, and each could lag
        // behind the matrix on its own.
        QCOMPARE(Model(o)->rowCount(), m.PocetRadku);
        QCOMPARE(Model(o)->columnCount(), m.PocetSloupcu);
        QCOMPARE(Model(o)->JeSoustava(), m.JeSoustava);
        QCOMPARE(o->Titulek(), QString::fromStdString(m.Nazev));
    }

    void captionFollowsTheFile()
    {
        TMDIChild* o = Otevri(Matice({{"1"}}, "A"));
        QCOMPARE(o->Titulek(), QStringLiteral("A"));
        o->NastavSoubor(QStringLiteral("/some/folder/a.vl2"));
        QCOMPARE(o->Titulek(), QStringLiteral("A (a.vl2)"));
        QCOMPARE(o->Ram()->windowTitle(), QStringLiteral("A (a.vl2)"));
        // Qt treats "[*]" in a window title as the mark for unsaved changes. A matrix may bear
        // such a name, and Titulek() must give it back unaltered.
        o->Prejmenuj("B[*]");
        QCOMPARE(o->Titulek(), QStringLiteral("B[*] (a.vl2)"));
        o->NastavSoubor(QString());
        QCOMPARE(o->Titulek(), QStringLiteral("B[*]"));

        // An unnamed matrix has an empty title bar, not the previous caption nor the form's "MDI Child".
        TMDIChild* bez = Otevri(Matice({{"1"}}, ""));
        QCOMPARE(bez->Ram()->windowTitle(), QString());
        o->Prejmenuj("");
        QCOMPARE(o->Ram()->windowTitle(), QString());
    }

    void fittingColumnsToTheirTexts()
    {
        TVelorin m = Matice({{"1", "2", "-13-1/7+i12-5/9"}, {"4", "5", "6"}});
        m.Prvky[1][0] = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(1.0L / 3.0L), TZlomek::CreateInt(true, 0));
        TMDIChild* o = Otevri(std::move(m));
        TMrizka* g = Mrizka(o);
        // Row by row: the long complex number in the first row and the third held as a real in the
        // second are cut off, the four short values are not.
        const QList<bool> naZacatku = {true, true, false, false, true, true};
        QCOMPARE(CeleBunky(o), naZacatku);
        const QList<bool> vse(6, true);
        // Puts back the usual widths, so that the next way of fitting starts from cut-off texts
        // and cannot pass on the work of the one before.
        auto vychozi = [&] {
            for (int c = 0; c < 3; ++c)
                g->setColumnWidth(c, kSirkaSloupce);
        };

        // From the grid's pop-up.
        QWidget* vp = g->viewport();
        // Sent directly to the viewport, as a right click near the corner of the first cell would
        // arrive.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), vp->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(vp, &menu);
        QVERIFY(Prvky(o).ppmMrizka->isVisible());
        // The window's own item, then after a separator the frame's solution set, null space and row
        // operation, then after another the table's submenus of "&Velorin", in their order there.
        const QList<QAction*> polozky = Prvky(o).ppmMrizka->actions();
        QList<QAction*> skupiny;
        for (QAction* a : f_->findChild<QMenu*>(QStringLiteral("mnuVelorin"))->actions())
            if (a->menu() && a->menu()->objectName().startsWith(QStringLiteral("mnuSkupina")))
                skupiny.append(a);
        // Five fixed entries, then a separator and one entry for each submenu when there are any:
        // three submenus give 5 + 1 + 3 = 9.
        QCOMPARE(polozky.size(), 5 + (skupiny.isEmpty() ? 0 : 1 + skupiny.size()));
        for (qsizetype i = 0; i < skupiny.size(); ++i) {
            QVERIFY(polozky[5]->isSeparator());
            QCOMPARE(polozky[6 + i], skupiny[i]);
        }
        QCOMPARE(polozky[0], Prvky(o).mnuPrizpusobitSloupce);
        QVERIFY(polozky[1]->isSeparator());
        QCOMPARE(polozky[2], f_->Akce(TPrikaz::mnuReseniSoustavy));
        QCOMPARE(polozky[3], f_->Akce(TPrikaz::mnuJadro));
        QCOMPARE(polozky[4], f_->Akce(TPrikaz::mnuRadkovaUprava));
        QCOMPARE(Prvky(o).mnuPrizpusobitSloupce->text(), QStringLiteral("&Přizpůsobit šířku sloupců"));
        // The menu is closed first, so that it does not take the mouse events the rest of the test
        // sends; the action is then triggered on its own.
        Prvky(o).ppmMrizka->hide();
        const int sirkaOkna = o->Ram()->width();
        Prvky(o).mnuPrizpusobitSloupce->trigger();
        QCOMPARE(CeleBunky(o), vse);
        QCOMPARE(g->columnWidth(1), kSirkaSloupce);  // short texts keep the usual width
        // The window showed its whole grid, and still does: it widened, and cascading keeps that width.
        QVERIFY(o->Ram()->width() > sirkaOkna);
        QVERIFY(g->horizontalHeader()->length() <= g->viewport()->width());
        QCOMPARE(o->PuvodniVelikost().width(), o->Ram()->width());

        // From "Okna", for the active window.
        vychozi();
        f_->Akce(TPrikaz::mnuPrizpusobitSloupce)->trigger();
        QCOMPARE(CeleBunky(o), vse);

        // Double-clicking a column's right border fits that column alone.
        vychozi();
        QWidget* hlavicka = g->horizontalHeader()->viewport();
        QTest::mouseDClick(hlavicka, Qt::LeftButton, {}, QPoint(Okraj(o, 0), 10));
        // Only the first column was fitted, so the third as a real now shows whole, while the long
        // number in the last column is still cut off.
        QCOMPARE(CeleBunky(o), (QList<bool>{true, true, false, true, true, true}));

        // Dragging a border resizes the column and leaves the data where it is.
        const int sirka = g->columnWidth(1);
        QTest::mousePress(hlavicka, Qt::LeftButton, {}, QPoint(Okraj(o, 1), 10));
        QTest::mouseMove(hlavicka, QPoint(Okraj(o, 1) + 40, 10));
        QTest::mouseRelease(hlavicka, Qt::LeftButton, {}, QPoint(Okraj(o, 1) + 40, 10));
        QCOMPARE(g->columnWidth(1), sirka + 40);
        QCOMPARE(Hodnota(o, 0, 1), Text("2"));

        // Dragging the middle of a header still moves the column, and its width goes with it.
        const int siroky = g->columnWidth(0);
        // Well inside the header, away from the border, where a press would start a resize instead
        // of a move.
        const QPoint zacatek(g->columnViewportPosition(0) + 20, 10);
        const QPoint konec(g->columnViewportPosition(2) + g->columnWidth(2) - 5, 10);
        QTest::mousePress(hlavicka, Qt::LeftButton, {}, zacatek);
        // The first step of 30 pixels goes past the distance Qt waits for before it treats a press
        // as a drag; the second carries the column to the last place.
        QTest::mouseMove(hlavicka, zacatek + QPoint(30, 0));
        QTest::mouseMove(hlavicka, konec);
        QTest::mouseRelease(hlavicka, Qt::LeftButton, {}, konec);
        QCOMPARE(Hodnota(o, 1, 2), TKomplexniZlomek::CreateParts(TZlomek::CreateReal(1.0L / 3.0L),
                                                                  TZlomek::CreateInt(true, 0)).NaText());
        QCOMPARE(Hodnota(o, 1, 0), Text("5"));
        // Widths belong to the columns and not to their places: the dragged one brings its width
        // to the end, and the one widened by 40 pixels now comes first.
        QCOMPARE(g->columnWidth(2), siroky);
        QCOMPARE(g->columnWidth(0), sirka + 40);
    }

    void toolTipShowsACutOffText()
    {
        TMDIChild* o = Otevri(Matice({{"1", "-13-1/7+i12-5/9"}}));
        Tip(o, 0, 0);
        QVERIFY(!QToolTip::isVisible());  // the whole text shows: no tip
        Tip(o, 0, 1);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), Bunka(o, 0, 1));
        o->PrizpusobitSloupce();
        QVERIFY(Cela(o, 0, 1));
        Tip(o, 0, 1);
        // Qt hides a tip after a short delay, so the check waits for it instead of looking once.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // No field cuts a value. A cell of 100 000 digits shows its beginning; its editor takes it whole, Enter
    // leaves it as it was and a typed digit more is committed whole; the panel says what the determinant is
    // and its "Kopírovat" gives it whole; the step window's matrix shows it as the grid does. A text past
    // what an editor takes opens read-only, says why, and is never handed back.
    void aLongValueIsNeverCut()
    {
        f_->Akce(TPrikaz::mnuPresneBezOmezeni)->trigger();
        // Declared before the matrices and the step model, so it runs after these locals are
        // destroyed, when the big values they held can be released too.
        const auto vrat = qScopeGuard([] { UklidVelkychHodnot(true); });
        const std::string cislice = '7' + std::string(99999, '3');
        TVelorin m = TVelorin::Create(1, 1, "A");
        m.Prvky[0][0] = TKomplexniZlomek::CreateText(cislice);
        QCOMPARE(m.Prvky[0][0].NaText(), cislice);
        TMDIChild* o = Otevri(m);
        // One place of the limit goes to the ellipsis, so the shown text is exactly
        // kNejdelsiZobrazeny characters long.
        QCOMPARE(Bunka(o, 0, 0), QString::fromStdString(cislice.substr(0, kNejdelsiZobrazeny - 1)) + u'…');

        TMrizka* g = Mrizka(o);
        Vyber(o, 0, 0);
        g->setFocus();
        // edit() opens the editor with the cell's present text, where a typed key would have
        // replaced it. The test needs the whole text in the editor to see that it comes back
        // uncut.
        g->edit(Model(o)->index(0, 0));
        auto* editor = qobject_cast<QLineEdit*>(g->OtevrenyEditor());
        QVERIFY(editor && !editor->isReadOnly());
        QCOMPARE(editor->text().size(), qsizetype(cislice.size()));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        Vyber(o, 0, 0);
        PotvrdBunku(o);
        QCOMPARE(Hodnota(o, 0, 0), cislice);
        // Opening, Enter and a commit without any change of text must not count as an edit,
        // however long the value is.
        QVERIFY(!o->Zmeneno());

        o->ZobrazitParametry();
        // The count is written with the Czech grouping of digits, whatever the locale of the
        // machine.
        const QString shrnuti = QStringLiteral("číslo o %1 číslicích").arg(QLocale(QLocale::Czech).toString(100000));
        QCOMPARE(Prvky(o).edtDeterminant->text(), shrnuti);
        QVERIFY(Prvky(o).edtDeterminant->toolTip().startsWith(shrnuti));
        QAction* kopirovat = PrvekOkna<QAction>(o, "mnuKopirovatDeterminant");
        QVERIFY(Prvky(o).edtDeterminant->actions().contains(kopirovat));
        kopirovat->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(cislice));

        g->edit(Model(o)->index(0, 0));
        editor = qobject_cast<QLineEdit*>(g->OtevrenyEditor());
        QVERIFY(editor);
        // End drops any selection made when the editor opened; the digit is then added at the end
        // instead of replacing 100 000 others.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_1);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        PotvrdBunku(o);
        QCOMPARE(Hodnota(o, 0, 0), cislice + '1');
        // The undo text counts cells from 1, so the cell at (0, 0) is called "1, 1".
        QCOMPARE(o->TextZpet(), QStringLiteral("úprava buňky 1, 1"));

        TMaticeKroku krok;
        krok.Zobraz(o->Obsah(), std::nullopt);
        QCOMPARE(krok.index(0, 0).data().toString(), QString::fromStdString(cislice.substr(0, kNejdelsiZobrazeny - 1)) + u'…');
        QCOMPARE(krok.index(0, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("číslo o %1 číslicích").arg(QLocale(QLocale::Czech).toString(100001)));
        // A value that shows whole has no tool tip at all, not merely an empty one.
        krok.Zobraz(Matice({{"1/2"}}), std::nullopt);
        QVERIFY(!krok.index(0, 0).data(Qt::ToolTipRole).isValid());

        // Past what an editor takes.
        TVelorin velka = TVelorin::Create(1, 1, "B");
        // One character over the limit, the smallest case that must open read-only.
        velka.Prvky[0][0] = TKomplexniZlomek::CreateText(std::string(kNejdelsiUpravitelny + 1, '9'));
        TMDIChild* b = Otevri(velka);
        Vyber(b, 0, 0);
        Mrizka(b)->setFocus();
        Mrizka(b)->edit(Model(b)->index(0, 0));
        editor = qobject_cast<QLineEdit*>(Mrizka(b)->OtevrenyEditor());
        QVERIFY(editor && editor->isReadOnly());
        QCOMPARE(f_->statusBar()->currentMessage(),
                 QStringLiteral("Text buňky má %1 znaků, víc, než lze upravovat: buňka je otevřena jen ke čtení")
                     .arg(QLocale(QLocale::Czech).toString(qlonglong(kNejdelsiUpravitelny + 1))));
        // Enter and the commit after it are the ways a text goes back to the matrix. Here neither
        // may hand anything back, and the window must stay unchanged.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        PotvrdBunku(b);
        QCOMPARE(Hodnota(b, 0, 0), std::string(kNejdelsiUpravitelny + 1, '9'));
        QVERIFY(!b->Zmeneno());
    }

    // The selection as the commands take it: rows and columns each from the first selected to one past the
    // last, around every range selected (Qt's ranges include their last cell); the current cell alone when
    // nothing is selected.
    void selectionIsTheBlockAroundItsRanges_data()
    {
        QTest::addColumn<QList<int>>("aktualni");  // row, column
        QTest::addColumn<QList<int>>("rozsahy");   // top, left, bottom, right of each, both corners included
        QTest::addColumn<QList<int>>("ocekavano"); // Radek0, Sloupec0, Radek1, Sloupec1
        QTest::newRow("current cell alone") << QList<int>{2, 3} << QList<int>{} << QList<int>{2, 3, 3, 4};
        QTest::newRow("one range") << QList<int>{0, 1} << QList<int>{0, 1, 1, 2} << QList<int>{0, 1, 2, 3};
        QTest::newRow("the last row") << QList<int>{2, 0} << QList<int>{2, 0, 2, 3} << QList<int>{2, 0, 3, 4};
        // Two single cells in opposite corners, (0, 3) and (2, 0), give the whole 3 x 4 matrix:
        // rows 0 to 3 and columns 0 to 4, the ends not included.
        QTest::newRow("two corners") << QList<int>{0, 3} << QList<int>{0, 3, 0, 3, 2, 0, 2, 0} << QList<int>{0, 0, 3, 4};
    }

    void selectionIsTheBlockAroundItsRanges()
    {
        QFETCH(QList<int>, aktualni);
        QFETCH(QList<int>, rozsahy);
        QFETCH(QList<int>, ocekavano);
        TMDIChild* o = Otevri(TVelorin::Create(3, 4, "A"));
        Vyber(o, aktualni[0], aktualni[1]);
        QItemSelectionModel* vyber = Mrizka(o)->selectionModel();
        // Making a cell current also selects it. The selection is cleared and the current cell
        // stays, so the first row really tests the case with nothing selected.
        vyber->clearSelection();
        // Four numbers make one range; an empty list adds none.
        for (qsizetype i = 0; i < rozsahy.size(); i += 4)
            vyber->select(QItemSelection(Model(o)->index(rozsahy[i], rozsahy[i + 1]), Model(o)->index(rozsahy[i + 2], rozsahy[i + 3])),
                          QItemSelectionModel::Select);
        const TOblast v = o->Vyber();
        QCOMPARE((QList<int>{v.Radek0, v.Sloupec0, v.Radek1, v.Sloupec1}), ocekavano);
    }

    void areaSelectionEndsOnMouseRelease()
    {
        TMDIChild* o = Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        Vyber(o, 0, 0);
        // setChecked is not a user's click and emits no triggered(), so the mode itself is started
        // by the call that follows.
        f_->Akce(TPrikaz::tobVybrat)->setChecked(true);
        o->ZacitVyberOblasti();
        Mrizka(o)->setFocus();
        QTest::keyClick(Mrizka(o), Qt::Key_5);
        // While an area is being selected a typed key must not open an editor; the release of the
        // mouse gives editing back.
        QVERIFY(!Mrizka(o)->OtevrenyEditor());
        QWidget* vp = Mrizka(o)->viewport();
        const QRect prvni = Mrizka(o)->visualRect(Model(o)->index(0, 0));
        const QRect posledni = Mrizka(o)->visualRect(Model(o)->index(1, 1));
        QTest::mousePress(vp, Qt::LeftButton, {}, prvni.center());
        QTest::mouseMove(vp, posledni.center());
        QTest::mouseRelease(vp, Qt::LeftButton, {}, posledni.center());
        QVERIFY(!f_->Akce(TPrikaz::tobVybrat)->isChecked());
        QVERIFY(Mrizka(o)->EditaceZapnuta());
        // Rows and columns 0 and 1: the block ends past its last cell.
        QVERIFY(o->Vyber() == (velorin::TOblast{0, 0, 2, 2}));
    }
};

// Supplies main() with a QApplication, which the widgets need. The generated code is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestChildWin)
#include "tst_childwin.moc"
