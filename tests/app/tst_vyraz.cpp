// The expression line: a matrix result in a new window named as the line says or as a new matrix is, a value
// in the line and the status bar (and copied), a failure marked in the line with nothing else changed, an
// ambiguous caption and the window's number instead, the history kept between runs, completion of the open
// matrices' names, the check item and Ctrl+L, and a cancelled evaluation.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "window/RadekVyrazu.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// The widgets are looked up by object name on every call, so a name changed in the form has to be
// changed here too. Vysledek reads its label at once, so that label has to exist before the first
// call.
TRadekVyrazu* Radek(TMainForm& f) { return f.findChild<TRadekVyrazu*>(QStringLiteral("RadekVyrazu")); }
QLineEdit* Pole(TMainForm& f) { return f.findChild<QLineEdit*>(QStringLiteral("edtVyraz")); }
QString Vysledek(TMainForm& f) { return f.findChild<QLabel*>(QStringLiteral("lblVysledekVyrazu"))->text(); }

// setText replaces whatever the line held, so no case depends on the text left by the one before.
// The callers compare the result straight after this returns, so they rely on the evaluation
// ending while the Return key is still being handled.
void Zadej(TMainForm& f, const QString& vyraz)
{
    QLineEdit* pole = Pole(f);
    pole->setFocus();
    pole->setText(vyraz);
    QTest::keyClick(pole, Qt::Key_Return);
}

} // namespace

// Each case builds its own Prostredi, so its window counts and the numbers #1 and #2 cover only
// the windows it opened itself.
class TestVyraz : public QObject {
    Q_OBJECT

private slots:
    void maticeVNovemOkne()
    {
        Prostredi p;
        p.Otevri(Matice({{"1", "2"}, {"3", "4"}}, "A"));
        p.Otevri(Matice({{"0", "1"}, {"1", "1"}}, "B"));
        Zadej(p.f, QStringLiteral("X = A⁻¹·B"));
        QCOMPARE(p.PocetOken(), 3);
        TMDIChild* x = p.f.AktivniOkno();
        QCOMPARE(x->Titulek(), QStringLiteral("X"));
        // With det A = −2 the inverse is (−2, 1; 3/2, −1/2). Times B, the first row is 1 and −2 +
        // 1 = −1, the second −1/2 and 3/2 − 1/2 = 1.
        QCOMPARE(Texty(x->Obsah()), (QStringList{QStringLiteral("1 | -1"), QStringLiteral("-1/2 | 1")}));
        QCOMPARE(Vysledek(p.f), QStringLiteral("X (2 × 2) v novém okně"));
        // Without a name: the name a new matrix gets.
        Zadej(p.f, QStringLiteral("A + 2E"));
        QCOMPARE(p.PocetOken(), 4);
        QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("D"));
        // E has no size of its own here and takes that of A, so 2 is added on the diagonal alone:
        // 1 + 2 = 3 and 4 + 2 = 6.
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), (QStringList{QStringLiteral("3 | 2"), QStringLiteral("3 | 6")}));
    }

    void hodnotaVRadkuAStavovemRadku()
    {
        Prostredi p;
        p.Otevri(Matice({{"1", "2"}, {"3", "4"}}, "A"));
        Zadej(p.f, QStringLiteral("det(A − 2E)"));
        QCOMPARE(p.PocetOken(), 1);
        // A − 2E is (−1, 2; 3, 2), so the determinant is −2 − 6 = −8. The label puts "= " before
        // the value, the status bar puts the expression as typed, and Hodnota keeps the bare text
        // that the copy command puts on the clipboard.
        QCOMPARE(Vysledek(p.f), QStringLiteral("= -8"));
        QCOMPARE(p.f.statusBar()->currentMessage(), QStringLiteral("det(A − 2E) = -8"));
        QCOMPARE(Radek(p.f)->Hodnota(), QStringLiteral("-8"));
        auto* kopirovat = p.f.findChild<QAction*>(QStringLiteral("mnuKopirovatVysledekVyrazu"));
        QVERIFY(kopirovat->isEnabled());
        kopirovat->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("-8"));
        // A 1 x 1 product is a value too.
        p.Otevri(Matice({{"1"}, {"2"}}, "v"));
        Zadej(p.f, QStringLiteral("v'·v"));
        QCOMPARE(Vysledek(p.f), QStringLiteral("= 5"));
        // The second window is v itself; the product 1·1 + 2·2 = 5 opened none.
        QCOMPARE(p.PocetOken(), 2);
    }

    void chybaOznacenaANicSeNezmeni()
    {
        Prostredi p;
        p.Otevri(Matice({{"1", "2"}, {"3", "4"}}, "A"));
        p.Otevri(Matice({{"1", "2", "3"}}, "B"));
        Zadej(p.f, QStringLiteral("A·A + Ďas"));
        // Characters are counted from 1 with spaces included: "A·A + " takes six, so the unknown
        // name starts at 7. The same place is selected in the line, so the message and the
        // selection have to agree.
        QCOMPARE(Vysledek(p.f), QStringLiteral("Neznámá velorin „Ďas“ (znak 7)"));
        QCOMPARE(Pole(p.f)->selectedText(), QStringLiteral("Ďas"));
        QCOMPARE(p.f.statusBar()->currentMessage(), QStringLiteral("Neznámá velorin „Ďas“ (znak 7)"));
        Zadej(p.f, QStringLiteral("A + B"));
        QCOMPARE(Vysledek(p.f), QStringLiteral("Rozměry se liší: A je 2 × 2, B je 1 × 3 (znak 3)"));
        QCOMPARE(Pole(p.f)->selectedText(), QStringLiteral("+"));
        QCOMPARE(p.PocetOken(), 2);
        // A failure leaves no value behind, and the copy action is disabled with it, so there is
        // nothing old to copy.
        QVERIFY(Radek(p.f)->Hodnota().isEmpty());
        QVERIFY(!p.f.findChild<QAction*>(QStringLiteral("mnuKopirovatVysledekVyrazu"))->isEnabled());
    }

    void spolecnyNazevACisloOkna()
    {
        Prostredi p;
        p.Otevri(Matice({{"1"}}, "A"));
        p.Otevri(Matice({{"5"}}, "A"));
        Zadej(p.f, QStringLiteral("2·A"));
        QCOMPARE(Vysledek(p.f), QStringLiteral("Název „A“ nesou okna #1, #2; napište číslo okna (znak 3)"));
        Zadej(p.f, QStringLiteral("#2 − #1"));
        // The numbers follow the order of opening, so #2 holds 5 and #1 holds 1 − the sum is told
        // apart by order: 5 − 1 = 4.
        QCOMPARE(Vysledek(p.f), QStringLiteral("= 4"));
    }

    void historieMeziBehy()
    {
        Prostredi p;
        p.Otevri(Matice({{"2"}}, "A"));
        Zadej(p.f, QStringLiteral("A + A"));
        Zadej(p.f, QStringLiteral("A·A"));
        Zadej(p.f, QStringLiteral("A·A"));
        QLineEdit* pole = Pole(p.f);
        pole->setText(QStringLiteral("rozepsaný"));
        QTest::keyClick(pole, Qt::Key_Up);
        // The same expression entered twice running is kept once: the first Up gives A·A and the
        // second already A + A. At the oldest entry a further Up changes nothing.
        QCOMPARE(pole->text(), QStringLiteral("A·A"));
        QTest::keyClick(pole, Qt::Key_Up);
        QCOMPARE(pole->text(), QStringLiteral("A + A"));
        QTest::keyClick(pole, Qt::Key_Up);
        QCOMPARE(pole->text(), QStringLiteral("A + A"));
        QTest::keyClick(pole, Qt::Key_Down);
        QTest::keyClick(pole, Qt::Key_Down);
        // Two steps down pass A·A and come back to the unfinished text, which has to be put aside
        // when browsing starts.
        QCOMPARE(pole->text(), QStringLiteral("rozepsaný"));
        // The next run of the program finds it.
        TAplikace druha;
        // The second application is built while the first is still alive, so the history has to be
        // in the settings by then and not written only at exit. It is listed from the oldest.
        QCOMPARE(Radek(druha.MainForm)->Historie(), (QStringList{QStringLiteral("A + A"), QStringLiteral("A·A")}));
    }

    void doplnovaniNazvu()
    {
        Prostredi p;
        p.Otevri(Matice({{"1"}}, "Alfa"));
        p.Otevri(Matice({{"1"}}, "Beta"));
        p.Otevri(Matice({{"1"}}, "Alfa b"));
        QLineEdit* pole = Pole(p.f);
        pole->setFocus();
        QTest::keyClicks(pole, QStringLiteral("2·Al"));
        auto* doplnovani = Radek(p.f)->findChild<QCompleter*>();
        // Only the name being typed is matched, not the whole line: after "2·" the prefix is "Al",
        // which fits Alfa and Alfa b but not Beta.
        QCOMPARE(doplnovani->completionCount(), 2);
        QVERIFY(doplnovani->popup()->isVisible());
        QCOMPARE(doplnovani->currentCompletion(), QStringLiteral("Alfa"));
        // Emitting the signal stands for a choice made in the popup. The choice replaces just the
        // unfinished name, so "2·" has to stay.
        emit doplnovani->activated(QStringLiteral("Alfa"));
        QCOMPARE(pole->text(), QStringLiteral("2·Alfa"));
        QTest::keyClicks(pole, QStringLiteral(" + Alfa"));
        emit doplnovani->activated(QStringLiteral("Alfa b"));
        // A name with a space goes in with quotation marks, so that it is read as one name; the
        // line then evaluates to 2·1 + 1 = 3.
        QCOMPARE(pole->text(), QStringLiteral("2·Alfa + „Alfa b“"));
        QTest::keyClick(pole, Qt::Key_Return);
        QCOMPARE(Vysledek(p.f), QStringLiteral("= 3"));
    }

    void polozkaOkenACtrlL()
    {
        Prostredi p;
        QApplication::setActiveWindow(&p.f);
        // Focus and shortcuts work only in an active window, so the checks of Ctrl+L below need
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&p.f));
        auto* lista = p.f.findChild<QToolBar*>(QStringLiteral("tlbVyraz"));
        auto* polozka = p.f.findChild<QAction*>(QStringLiteral("mnuRadekVyrazu"));
        QVERIFY(lista->isVisible());
        QVERIFY(polozka->isChecked());
        const QList<QAction*> okna = p.f.findChild<QMenu*>(QStringLiteral("mnuOkna"))->actions();
        QVERIFY(okna.indexOf(polozka) > okna.indexOf(p.f.findChild<QAction*>(QStringLiteral("mnuPrizpusobitSloupce"))));
        QVERIFY(okna[okna.indexOf(polozka) - 1]->isSeparator());
        polozka->trigger();
        QVERIFY(!lista->isVisible());
        QCOMPARE(TestSettings::store().value(QStringLiteral("RadekVyrazu")).toInt(), 0);
        TMDIChild* a = p.Otevri(Matice({{"1"}}, "A"));
        Mrizka(a)->setFocus();
        // The keys go to the grid and not to the line, so the shortcut has to work from a matrix
        // window. It brings back the hidden bar, checks the item and moves the focus.
        QTest::keySequence(Mrizka(a), QKeySequence(Qt::CTRL | Qt::Key_L));
        QVERIFY(lista->isVisible());
        QVERIFY(polozka->isChecked());
        QVERIFY(Pole(p.f)->hasFocus());
    }

    void zruseni()
    {
        Prostredi p;
        p.Otevri(Matice({{"1"}}, "A"));
        // A product long enough to be cancelled while it runs.
        QTimer::singleShot(200, &p.f, [&p] { QTest::keyClick(Pole(p.f), Qt::Key_Escape); });
        // The timer above is started first because Zadej returns only once the evaluation has
        // ended. Escape can arrive in time only if events are handled while the product is being
        // computed.
        Zadej(p.f, QStringLiteral("I(700)·I(700)·A"));
        QCOMPARE(Vysledek(p.f), QStringLiteral("Výpočet byl zrušen"));
        QCOMPARE(p.PocetOken(), 1);
        QVERIFY(!p.f.Pocita());
    }
};

QTEST_MAIN(TestVyraz)
#include "tst_vyraz.moc"
