// Undo and redo of the changes of a matrix window: every kind of step switches back and forth to the very
// same matrix, caption and grid; the unsaved-changes mark and the question before closing follow; the
// commands name their step and act on the cell editor's typing while it is open; the oldest steps of the
// program go past the memory budget.
#include <cstring>
#include <functional>
#include <random>

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "gui/PrvkyOkna.h"
#include "matrix/PametRadku.h"
#include "numbers/Uklid.h"
#include "gui/Prostredi.h"
#include "window/CHILDWIN_Model.h"
#include "window/ZasobnikKroku.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// Every field of the matrix, each 80-bit value by its bytes: equal texts mean the same matrix bit for bit.
QString Presne(const TVelorin& m)
{
    QString s = QStringLiteral("%1 x %2 system %3 sign %4 inexact %5 name \"%6\"\n")
                    .arg(m.PocetRadku)
                    .arg(m.PocetSloupcu)
                    .arg(m.JeSoustava)
                    .arg(m.ZmenaZnamenka)
                    .arg(m.Nepresna)
                    .arg(QString::fromStdString(m.Nazev));
    auto zlomek = [&](const TZlomek& z) {
        unsigned char bajty[10];
        std::memcpy(bajty, &z.Hodnota, sizeof bajty);
        s += QStringLiteral("[%1 %2/%3 r%4 k%5 %6] ")
                 .arg(z.Cela)
                 .arg(z.Citatel)
                 .arg(z.Jmenovatel)
                 .arg(z.Zkracovat)
                 .arg(z.Typ)
                 .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bajty), 10).toHex()));
    };
    for (const TRadekVelorin& radek : m.Prvky) {
        for (const TKomplexniZlomek& z : radek) {
            zlomek(z.Re);
            zlomek(z.Im);
        }
        s += u'\n';
    }
    return s;
}

// What the user sees of a window: the caption, the header texts and every cell text.
QStringList Zobrazeni(TMDIChild* o)
{
    const QAbstractItemModel* m = Mrizka(o)->model();
    QStringList t{o->Titulek()};
    QStringList hlavicky;
    for (int c = 0; c < m->columnCount(); ++c)
        hlavicky.append(m->headerData(c, Qt::Horizontal).toString());
    t.append(hlavicky.join(u' '));
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList bunky;
        for (int c = 0; c < m->columnCount(); ++c)
            bunky.append(m->index(r, c).data().toString());
        t.append(bunky.join(QStringLiteral(" | ")));
    }
    return t;
}

// A system of every kind of value: whole, fraction with a whole part, decimal, complex, real; marked inexact.
TVelorin Vzorek()
{
    TVelorin m = Soustava({{"1/2", "2,5", "3+i2", "4"}, {"-1", "0", "7/3", "1"}, {"2 1/2", "3", "0", "-6"}}, "A");
    m.Prvky[1][1] = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(1.0L / 3), TZlomek::CreateInt(true, 0));
    m.Nepresna = true;
    return m;
}

using Krok = std::function<void(TMDIChild*)>;

// A 10 x 10 block of distinct whole numbers of 100 000 digits (made with "Přesně bez omezení" on).
TVelorin VelkyBlok(uint32_t semeno)
{
    std::mt19937 nahoda(semeno);
    std::string cislice(100000, '0');
    for (char& c : cislice)
        c = char('0' + nahoda() % 10);
    cislice[0] = '7';
    const TKomplexniZlomek zaklad = TKomplexniZlomek::CreateText(cislice);
    TVelorin blok = TVelorin::Create(10, 10, "");
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            TKomplexniZlomek a = zaklad, b = TKomplexniZlomek::CreateInt(r * 10 + c);
            blok.Prvky[size_t(r)][size_t(c)] = a.Plus(b);
        }
    return blok;
}

// "Přesně bez omezení" on while it lives; the big values it made are freed at its end.
struct BezOmezeni {
    explicit BezOmezeni(Prostredi& p) : polozka(p.f.Akce(TPrikaz::mnuPresneBezOmezeni)) { polozka->setChecked(true); }
    ~BezOmezeni()
    {
        polozka->setChecked(false);
        UklidVelkychHodnot(true);
    }
    QAction* polozka;
};

void Tahni(QHeaderView* h, int odkud, int kam) { h->moveSection(odkud, kam); }

// Types `text` into cell (r, c) as a user does and leaves the editor open.
QLineEdit* Napis(TMDIChild* o, int r, int c, const QString& text)
{
    TMrizka* g = Mrizka(o);
    g->setCurrentIndex(g->Model()->index(r, c));
    g->setFocus();
    QTest::keyClicks(g, text.left(1));
    auto* editor = qobject_cast<QLineEdit*>(g->OtevrenyEditor());
    if (editor)
        QTest::keyClicks(editor, text.mid(1));
    return editor;
}

} // namespace

Q_DECLARE_METATYPE(Krok)

class TestZpet : public QObject {
    Q_OBJECT

    static QAction* Akce(Prostredi& p, TPrikaz prikaz) { return p.f.Akce(prikaz); }

private slots:
    // Each kind of step: undo gives back the matrix, caption and grid as before it, redo those after it, and
    // switching again still gives the same; the window is changed exactly while the step is done.
    void undoRedoEachKindOfStep_data()
    {
        QTest::addColumn<Krok>("krok");
        QTest::addColumn<QString>("text");
        static std::mt19937 nahoda(7);
        QTest::newRow("typed cell") << Krok([](TMDIChild* o) {
            QTest::keyClick(Napis(o, 1, 2, QStringLiteral("5/7")), Qt::Key_Down);
        }) << "úprava buňky 2, 3";
        QTest::newRow("rename") << Krok([](TMDIChild* o) { o->Prejmenuj("B"); }) << "přejmenování";
        QTest::newRow("rows inserted") << Krok([](TMDIChild* o) { o->VlozRadky(2, 1); }) << "přidání řádků";
        QTest::newRow("columns inserted at the end") << Krok([](TMDIChild* o) { o->VlozSloupce(1, 4); })
                                                     << "přidání sloupců";
        QTest::newRow("rows removed") << Krok([](TMDIChild* o) { o->OdeberRadky(2, 1); }) << "odebrání řádků";
        QTest::newRow("right-hand side removed") << Krok([](TMDIChild* o) { o->OdeberSloupce(3, 3); })
                                                 << "odebrání sloupců";
        QTest::newRow("columns removed") << Krok([](TMDIChild* o) { o->OdeberSloupce(0, 1); }) << "odebrání sloupců";
        QTest::newRow("row dragged") << Krok([](TMDIChild* o) { Tahni(Mrizka(o)->verticalHeader(), 0, 2); })
                                     << "přesun řádku";
        QTest::newRow("right-hand side dragged")
            << Krok([](TMDIChild* o) { Tahni(Mrizka(o)->horizontalHeader(), 3, 0); }) << "přesun sloupce";
        QTest::newRow("random fill")
            << Krok([](TMDIChild* o) { o->VyplnNahodne(nahoda, 1000, TDruhNahody::Komplex); }) << "náhodné hodnoty";
        QTest::newRow("random system")
            << Krok([](TMDIChild* o) { o->VyplnSoustavu(nahoda, 10, TDruhNahody::Zlomky); }) << "náhodná soustava";
        QTest::newRow("paste inside") << Krok([](TMDIChild* o) { o->VlozBlok(Matice({{"9", "8"}, {"7", "6"}}), {1, 2}, false); })
                                      << "vložení";
        QTest::newRow("paste cut at the edge")
            << Krok([](TMDIChild* o) { o->VlozBlok(Matice({{"9", "8"}, {"7", "6"}}), {2, 3}, false); }) << "vložení";
        QTest::newRow("paste that grows the matrix")
            << Krok([](TMDIChild* o) { o->VlozBlok(Matice({{"9", "8"}, {"7", "6"}}), {2, 3}, true); }) << "vložení";
        QTest::newRow("cut") << Krok([](TMDIChild* o) { o->VynulujBlok({0, 1, 2, 4}); }) << "vyjmutí";
    }
    void undoRedoEachKindOfStep()
    {
        QFETCH(Krok, krok);
        QFETCH(QString, text);
        Prostredi p;
        TMDIChild* o = p.Otevri(Vzorek());
        o->NastavSoubor(QStringLiteral("/tmp/a.vl2"));
        const QString pred = Presne(o->Obsah());
        const QStringList videtPred = Zobrazeni(o);

        krok(o);
        const QString po = Presne(o->Obsah());
        const QStringList videtPo = Zobrazeni(o);
        QVERIFY(po != pred);
        QVERIFY(o->Zmeneno());
        QCOMPARE(o->TextZpet(), text);
        QVERIFY(!o->MuzeZnovu());

        for (int kolo = 0; kolo < 2; ++kolo) {
            Akce(p, TPrikaz::mnuZpet)->trigger();
            QCOMPARE(Presne(o->Obsah()), pred);
            QCOMPARE(Zobrazeni(o), videtPred);
            QVERIFY(!o->Zmeneno());
            QVERIFY(!o->MuzeZpet());
            QCOMPARE(o->TextZnovu(), text);

            Akce(p, TPrikaz::mnuZnovu)->trigger();
            QCOMPARE(Presne(o->Obsah()), po);
            QCOMPARE(Zobrazeni(o), videtPo);
            QVERIFY(o->Zmeneno());
        }
        QVERIFY(p.odpovedi.done());
    }

    // Steps undo in the reverse order, and a new step forgets those undone.
    void stepsUndoInReverseAndANewStepEndsRedo()
    {
        Prostredi p;
        TMDIChild* o = p.Otevri(Vzorek());
        QStringList stavy{Presne(o->Obsah())};
        o->VlozRadky(1, 0);
        stavy.append(Presne(o->Obsah()));
        Tahni(Mrizka(o)->horizontalHeader(), 0, 2);
        stavy.append(Presne(o->Obsah()));
        QTest::keyClick(Napis(o, 3, 1, QStringLiteral("-4")), Qt::Key_Up);
        stavy.append(Presne(o->Obsah()));
        for (int i = 3; i > 0; --i) {
            QCOMPARE(Presne(o->Obsah()), stavy[i]);
            o->Zpet();
        }
        QCOMPARE(Presne(o->Obsah()), stavy[0]);
        o->Znovu();
        QCOMPARE(Presne(o->Obsah()), stavy[1]);
        QVERIFY(o->MuzeZnovu());
        o->Prejmenuj("C");
        QVERIFY(!o->MuzeZnovu());
        o->Zpet();
        QCOMPARE(Presne(o->Obsah()), stavy[1]);
    }

    // Saved, changed and undone back: nothing to ask when closing. Undone past the saved state, or changed
    // after an undo, it asks again.
    void unsavedMarkFollowsUndo()
    {
        Prostredi p;
        TMDIChild* o = p.Otevri(Vzorek());
        QSignalSpy kroky(o, &TMDIChild::KrokyZmeneny);
        o->Prejmenuj("B");
        o->OznacUlozeni();
        QVERIFY(!o->Zmeneno());
        o->VlozRadky(1, 0);
        QVERIFY(o->Zmeneno());
        o->Zpet();
        QVERIFY(!o->Zmeneno());
        o->Zpet();  // before the save
        QVERIFY(o->Zmeneno());
        o->Znovu();
        QVERIFY(!o->Zmeneno());
        QVERIFY(!kroky.isEmpty());

        o->Ram()->close();  // nothing to ask
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(p.PocetOken(), 0);
        QVERIFY(p.odpovedi.asked.isEmpty());

        TMDIChild* b = p.Otevri(Vzorek());
        b->VlozRadky(1, 0);
        b->OznacUlozeni();
        b->Zpet();
        b->Prejmenuj("D");  // the saved state is out of reach now
        b->Zpet();
        QVERIFY(b->Zmeneno());
        p.odpovedi.cancel();
        b->Ram()->close();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.PocetOken(), 1);
    }

    // The commands name the step of the active window, follow the window activated, and answer their keys.
    void commandsNameTheStepAndFollowTheActiveWindow()
    {
        Prostredi p;
        QApplication::setActiveWindow(&p.f);
        QVERIFY(QTest::qWaitForWindowActive(&p.f));
        QAction* zpet = Akce(p, TPrikaz::mnuZpet);
        QAction* znovu = Akce(p, TPrikaz::mnuZnovu);
        QVERIFY(!zpet->isEnabled());
        QCOMPARE(p.f.findChild<QMenu*>(QStringLiteral("mnuUpravy"))->actions().first(), zpet);

        TMDIChild* a = p.Otevri(Vzorek());
        QTest::keyClick(Napis(a, 1, 2, QStringLiteral("8")), Qt::Key_Down);
        QCOMPARE(zpet->text(), QStringLiteral("&Zpět: úprava buňky 2, 3"));
        QCOMPARE(zpet->toolTip(), QStringLiteral("Zpět: úprava buňky 2, 3"));
        QVERIFY(zpet->isEnabled());
        QCOMPARE(znovu->text(), QStringLiteral("Znov&u"));
        QVERIFY(!znovu->isEnabled());

        TMDIChild* b = p.Otevri(Vzorek());
        QVERIFY(!zpet->isEnabled());
        QCOMPARE(zpet->text(), QStringLiteral("&Zpět"));
        b->OdeberSloupce(0, 0);
        QCOMPARE(zpet->toolTip(), QStringLiteral("Zpět: odebrání sloupců"));

        p.Aktivuj(a);
        QCOMPARE(zpet->toolTip(), QStringLiteral("Zpět: úprava buňky 2, 3"));
        Mrizka(a)->setFocus();
        QTest::keyClick(Mrizka(a), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Presne(a->Obsah()), Presne(Vzorek()));
        QCOMPARE(znovu->text(), QStringLiteral("Znov&u: úprava buňky 2, 3"));
        QCOMPARE(b->Obsah().PocetSloupcu, 3);  // b keeps its step
        QTest::keyClick(Mrizka(a), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(a->Obsah().Prvky[1][2].NaText(), "8");
        QTest::keyClick(Mrizka(a), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(Mrizka(a), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(a->Obsah().Prvky[1][2].NaText(), "8");
        QVERIFY(p.odpovedi.done());
    }

    // While the cell editor is open the commands undo and redo its typing and leave the matrix's steps
    // alone; a typed text left in the grid is undone as a step of its own and can be redone.
    void editorTypingFirst()
    {
        Prostredi p;
        QApplication::setActiveWindow(&p.f);
        QVERIFY(QTest::qWaitForWindowActive(&p.f));
        TMDIChild* o = p.Otevri(Matice({{"3", "4"}}));
        o->Prejmenuj("B");
        QLineEdit* editor = Napis(o, 0, 0, QStringLiteral("12"));
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor);
        QAction* zpet = Akce(p, TPrikaz::mnuZpet);
        QAction* znovu = Akce(p, TPrikaz::mnuZnovu);
        QCOMPARE(zpet->text(), QStringLiteral("&Zpět"));
        QVERIFY(zpet->isEnabled());
        QVERIFY(!znovu->isEnabled());

        zpet->trigger();
        QCOMPARE(editor->text(), QStringLiteral("3"));
        QVERIFY(znovu->isEnabled());
        QCOMPARE(o->Obsah().Nazev, "B");
        znovu->trigger();
        QCOMPARE(editor->text(), QStringLiteral("12"));
        // The key too acts on the editor.
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->text(), QStringLiteral("3"));
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, QStringLiteral("5"));
        QCOMPARE(o->Obsah().Prvky[0][0].NaText(), "3");

        // Closed but not committed: "5" waits in the grid.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));  // the editor closes queued
        QVERIFY(o->MuzeZpet());
        QCOMPARE(zpet->toolTip(), QStringLiteral("Zpět: úprava buňky 1, 1"));
        QVERIFY(!znovu->isEnabled());
        zpet->trigger();
        QCOMPARE(Zobrazeni(o).last(), QStringLiteral("3 | 4"));
        QCOMPARE(o->Obsah().Prvky[0][0].NaText(), "3");
        QCOMPARE(o->TextZpet(), QStringLiteral("přejmenování"));
        znovu->trigger();
        QCOMPARE(o->Obsah().Prvky[0][0].NaText(), "35");
        QCOMPARE(Zobrazeni(o).last(), QStringLiteral("35 | 4"));

        // A text that does not read is dropped by the undo alone.
        Mrizka(o)->Model()->setData(Mrizka(o)->Model()->index(0, 1), QStringLiteral("x"), Qt::EditRole);
        o->AktRadek = 0;
        o->AktSloupec = 1;
        QVERIFY(o->MuzeZpet());
        o->Zpet();
        QCOMPARE(Zobrazeni(o).last(), QStringLiteral("35 | 4"));
        QCOMPARE(o->TextZpet(), QStringLiteral("úprava buňky 1, 1"));
    }

    // A step that holds rows or a matrix changes size as it switches: the program's count follows it, so
    // the bytes a step gave back are those it took, and nothing is dropped for a count gone wrong.
    void budgetFollowsStepsThatChangeSize_data()
    {
        QTest::addColumn<Krok>("krok");
        QTest::newRow("rows added") << Krok([](TMDIChild* o) { o->VlozRadky(10, 3); });
        QTest::newRow("columns added") << Krok([](TMDIChild* o) { o->VlozSloupce(10, 0); });
        QTest::newRow("rows removed") << Krok([](TMDIChild* o) { o->OdeberRadky(1, 2); });
        QTest::newRow("columns removed") << Krok([](TMDIChild* o) { o->OdeberSloupce(0, 1); });
        QTest::newRow("a paste that grows") << Krok([](TMDIChild* o) { o->VlozBlok(TVelorin::Create(20, 20, ""), {2, 2}, true); });
    }
    void budgetFollowsStepsThatChangeSize()
    {
        QFETCH(Krok, krok);
        Prostredi p;
        TMDIChild* a = p.Otevri(TVelorin::Create(3, 3, "A"));
        TMDIChild* b = p.Otevri(TVelorin::Create(3, 3, "B"));
        QSignalSpy hlaseni(a, &TMDIChild::Hlaseni);
        b->Prejmenuj("C");
        auto souhlasi = [&] {
            QCOMPARE(a->Kroky().Pamet(), a->Kroky().PametPrepoctena());
            QCOMPARE(b->Kroky().Pamet(), b->Kroky().PametPrepoctena());
            QCOMPARE(TZasobnikKroku::PametVsech(), a->Kroky().Pamet() + b->Kroky().Pamet());
        };
        const std::vector<std::function<void()>> kroky = {
            [&] { krok(a); }, [&] { a->Zpet(); }, [&] { a->NastavPrvek({0, 0}, TKomplexniZlomek::CreateInt(1)); },
            [&] { krok(a); }, [&] { a->Zpet(); }, [&] { a->Znovu(); }, [&] { a->Zpet(); },
            [&] { a->NastavPrvek({0, 0}, TKomplexniZlomek::CreateInt(2)); },  // ends the redo: the step goes
        };
        for (const auto& k : kroky) {
            k();
            souhlasi();
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(hlaseni.size(), 0);
        QCOMPARE(a->Kroky().Pocet(), size_t(2));
        QVERIFY(b->MuzeZpet());
        p.odpovedi.no().no();
        p.f.Plocha()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(TZasobnikKroku::PametVsech(), size_t(0));
    }

    // The budget counts the digits of the big values the steps hold, each value once: 60 pastes of 10 x 10
    // cells of 100 000 digits keep only the steps that fit, and the values of the dropped ones are freed.
    void budgetCountsBigValues()
    {
        const size_t puvodni = TZasobnikKroku::Rozpocet();
        const auto obnov = qScopeGuard([puvodni] { TZasobnikKroku::NastavRozpocet(puvodni); });
        Prostredi p;
        BezOmezeni presne(p);
        constexpr size_t kBajtuBloku = size_t(100) * 100000 * 332 / 800;  // 100 values of 100 000 digits, 3.32 bits each
        TMDIChild* a = p.Otevri(TVelorin::Create(10, 10, "A"));
        TMDIChild* b = p.Otevri(TVelorin::Create(10, 10, "B"));
        // The same values pasted over in two windows: both steps hold them, counted once.
        {
            const TVelorin blok = VelkyBlok(1);
            for (TMDIChild* o : {a, b}) {
                o->VlozBlok(blok, {0, 0}, false);
                o->VlozBlok(TVelorin::Create(10, 10, ""), {0, 0}, false);
            }
        }
        QVERIFY(TZasobnikKroku::PametVelkych() >= kBajtuBloku);
        QVERIFY(TZasobnikKroku::PametVelkych() < kBajtuBloku * 11 / 10);
        QCOMPARE(TZasobnikKroku::PametVelkych(), TZasobnikKroku::PametVelkychPrepoctena());
        b->Zpet();
        b->Zpet();  // b's steps now hold zeros and the values in its matrix
        QCOMPARE(TZasobnikKroku::PametVelkych(), TZasobnikKroku::PametVelkychPrepoctena());
        p.odpovedi.no().no();
        p.f.Plocha()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(TZasobnikKroku::PametVsech(), size_t(0));

        TZasobnikKroku::NastavRozpocet(size_t(40) << 20);
        TMDIChild* c = p.Otevri(TVelorin::Create(10, 10, "C"));
        for (uint32_t i = 0; i < 60; ++i) {
            c->VlozBlok(VelkyBlok(100 + i), {0, 0}, false);
            UklidVelkychHodnot(true);  // as between commands
            QVERIFY(TZasobnikKroku::PametVsech() <= TZasobnikKroku::Rozpocet());
        }
        const size_t kroku = c->Kroky().Pocet();
        // 40 MiB hold ten blocks' digits (each step holds the block pasted before it), not eleven.
        QVERIFY(kroku <= TZasobnikKroku::Rozpocet() / kBajtuBloku);
        QVERIFY(kroku >= TZasobnikKroku::Rozpocet() / (kBajtuBloku * 11 / 10));
        QVERIFY(TZasobnikKroku::PametVelkych() >= (kroku - 1) * kBajtuBloku);
        QCOMPARE(TZasobnikKroku::PametVelkych(), TZasobnikKroku::PametVelkychPrepoctena());
        // The values alive: the matrix's and the kept steps', nothing of the dropped ones.
        QVERIFY(PocetVelkychHodnot() <= (kroku + 1) * 100);
        for (size_t i = 0; i < kroku; ++i)
            c->Zpet();
        QVERIFY(!c->MuzeZpet());
        QVERIFY(c->Obsah().Prvky[0][0].Re.Velky);  // the oldest kept paste's
    }

    // A change whose step no budget can keep asks first: "Ne" takes it back, "Ano" keeps it without its
    // undo (the window's earlier steps go with it, other windows keep theirs).
    void changeTheBudgetCannotKeepAsksFirst()
    {
        const size_t puvodni = TZasobnikKroku::Rozpocet();
        const auto obnov = qScopeGuard([puvodni] { TZasobnikKroku::NastavRozpocet(puvodni); });
        Prostredi p;
        BezOmezeni presne(p);
        TMDIChild* b = p.Otevri(TVelorin::Create(2, 2, "B"));
        b->Prejmenuj("C");
        TMDIChild* a = p.Otevri(TVelorin::Create(10, 10, "A"));
        a->VlozBlok(VelkyBlok(3), {0, 0}, false);
        TZasobnikKroku::NastavRozpocet(size_t(1) << 20);  // less than the block's digits
        const TVelorin velka = a->Obsah();
        const QStringList videt = Zobrazeni(a);
        const QString otazka = QStringLiteral("Tuto změnu nebude možné vrátit zpět. Pokračovat?");

        p.odpovedi.no();
        a->VlozBlok(TVelorin::Create(10, 10, ""), {0, 0}, false);
        QCOMPARE(p.odpovedi.asked.size(), 1);
        QCOMPARE(p.odpovedi.asked.at(0).kind, ScriptedAnswers::Kind::YesNo);
        QCOMPARE(p.odpovedi.asked.at(0).text, otazka);
        QCOMPARE(Presne(a->Obsah()), Presne(velka));
        QCOMPARE(Zobrazeni(a), videt);
        QCOMPARE(a->TextZpet(), QStringLiteral("vložení"));

        p.odpovedi.yes();
        a->VlozBlok(TVelorin::Create(10, 10, ""), {0, 0}, false);
        QVERIFY(p.odpovedi.done());
        QVERIFY(a->Obsah().Prvky[9][9].JeNula());
        QVERIFY(!a->MuzeZpet());
        QVERIFY(a->Zmeneno());
        QCOMPARE(b->TextZpet(), QStringLiteral("přejmenování"));
        QCOMPARE(TZasobnikKroku::PametVsech(), b->Kroky().Pamet());
        p.odpovedi.no().no();
        p.f.Plocha()->closeAllSubWindows();
    }

    // Past the budget the program's oldest steps go, whichever window holds them, and the status bar says so.
    void oldestStepsDropPastTheBudget()
    {
        const size_t puvodni = TZasobnikKroku::Rozpocet();
        const auto obnov = qScopeGuard([puvodni] { TZasobnikKroku::NastavRozpocet(puvodni); });
        Prostredi p;
        TMDIChild* a = p.Otevri(TVelorin::Create(20, 20, "A"));
        TMDIChild* b = p.Otevri(TVelorin::Create(20, 20, "B"));
        QCOMPARE(TZasobnikKroku::PametVsech(), size_t(0));
        a->OdeberRadky(0, 9);  // ten rows of twenty cells
        const size_t radky = a->Kroky().Pamet();
        QVERIFY(radky > 200 * sizeof(TKomplexniZlomek));
        QVERIFY(radky < 220 * sizeof(TKomplexniZlomek));
        b->Prejmenuj("C");
        a->Prejmenuj("D");
        const size_t nazvy = TZasobnikKroku::PametVsech() - radky;
        QVERIFY(nazvy < 1024);

        QSignalSpy hlaseniA(a, &TMDIChild::Hlaseni);
        QSignalSpy hlaseniB(b, &TMDIChild::Hlaseni);
        TZasobnikKroku::NastavRozpocet(nazvy + 10);
        QCOMPARE(hlaseniA.size(), 1);
        QCOMPARE(hlaseniA.at(0).at(0).toString(),
                 QStringLiteral("Nejstarší úpravy již nelze vrátit: paměť pro vracení úprav je plná"));
        QCOMPARE(hlaseniB.size(), 0);
        QCOMPARE(p.f.statusBar()->currentMessage(), hlaseniA.at(0).at(0).toString());
        QCOMPARE(a->Kroky().Pocet(), size_t(1));
        QCOMPARE(a->TextZpet(), QStringLiteral("přejmenování"));
        QCOMPARE(TZasobnikKroku::PametVsech(), nazvy);
        a->Zpet();
        QVERIFY(!a->MuzeZpet());
        // The state it was opened in is out of reach: the window stays changed.
        QCOMPARE(a->Obsah().PocetRadku, 10);
        QVERIFY(a->Zmeneno());

        // The step that goes next is b's rename: a's is younger, and undone steps wait for their redo.
        TZasobnikKroku::NastavRozpocet(puvodni);
        b->VlozRadky(1, 0);
        TZasobnikKroku::NastavRozpocet(TZasobnikKroku::PametVsech() - 1);
        QCOMPARE(b->Kroky().Pocet(), size_t(1));
        QCOMPARE(b->TextZpet(), QStringLiteral("přidání řádků"));
        QVERIFY(a->MuzeZnovu());
        p.odpovedi.no().no();
        p.f.Plocha()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(TZasobnikKroku::PametVsech(), size_t(0));
    }
};

QTEST_MAIN(TestZpet)
#include "tst_zpet.moc"
