// Closing matrix windows and quitting: typed work is never thrown away without a question. Only windows
// the user changed since they were created, opened or saved ask; one question covers them all on quit;
// "Ano" saves as Save does, "Zrušit" keeps everything open. Ctrl+F4 and Ctrl+W close the active window.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include "dialogs/DialogOperace.h"
#include "files/Soubory.h"
#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "window/CHILDWIN_Model.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// The wording for a single window; the caption goes in whole, with its file part if it has one.
// The wording for several windows is written out in the quitting test.
QString Otazka(const QString& titulek)
{
    return QStringLiteral("Velorin „%1“ obsahuje neuložené změny. Uložit je?").arg(titulek);
}

// What the user does to a fresh 2 x 2 window before closing it.
enum class Uprava {
    // Proved turns each value into user actions. RozepsanaBunka leaves its text in the open
    // editor, while NeplatnaBunka commits a text that is not a number, so they differ from Bunka
    // in when, or whether, the matrix changes.
    Nic, Vysledek, Otevreny, Bunka, RozepsanaBunka, NeplatnaBunka, Nazev, NazevZrusen, Nahodne, TazeniRadku,
    OdebraniRadku, PridaniSloupcu, UpravenaAUlozena
};

} // namespace

// The temporary folder belongs to the test object and is shared by all tests and data rows, so a
// file written by one row is still there for the next unless it is removed.
class TestZavirani : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;
    QString Cesta(const QString& jmeno) const { return slozka_.filePath(jmeno); }

    // Delivers pending deleteLater requests at once. Without it a closed window could still exist
    // when the open windows are counted.
    static void Usadit() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The first character goes to the grid, which opens the editor, and the rest goes to that
    // editor: for "abc" the grid gets "a" and the editor "bc". The text must not be empty, or no
    // editor opens. A failed QVERIFY leaves only this helper, not the calling test.
    static void Napis(TMDIChild* o, int r, int c, const QString& text, bool potvrdit)
    {
        Mrizka(o)->setCurrentIndex(Mrizka(o)->Model()->index(r, c));
        Mrizka(o)->setFocus();
        QTest::keyClicks(Mrizka(o), text.left(1));
        auto* editor = qobject_cast<QLineEdit*>(Mrizka(o)->OtevrenyEditor());
        QVERIFY(editor);
        QTest::keyClicks(editor, text.mid(1));
        // Down commits the text; without it the editor stays open with the value not yet in the
        // matrix.
        if (potvrdit)
            QTest::keyClick(editor, Qt::Key_Down);
    }

    // Does `u` to the window, as the user would; returns the window to close.
    TMDIChild* Proved(Prostredi& p, Uprava u)
    {
        // Handled before the common window is opened, because an extra window would stay behind
        // and spoil the final count of zero.
        if (u == Uprava::Otevreny) {
            UlozBinarni(Matice({{"1", "2"}, {"3", "4"}}), QFile::encodeName(Cesta("o.vl2")).toStdString());
            p.odpovedi.file(Cesta("o.vl2"));
            p.f.Akce(TPrikaz::mnuOtevrit)->trigger();
            return p.f.AktivniOkno();
        }
        TMDIChild* o = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        switch (u) {
        // Otevreny has already returned above; its label only keeps the switch complete.
        case Uprava::Nic:
        case Uprava::Otevreny: break;
        case Uprava::Vysledek:
            // A result as the operation dialogs open it: nobody touched it.
            p.odpovedi.dialog([](QDialog& d) { qobject_cast<TDialogOperace*>(&d)->btnOK->click(); });
            p.f.Akce(TPrikaz::mnuTransponovat)->trigger();
            // The result opens in a window of its own, which becomes the one to close. The source
            // matrix stays open, which is why the caller expects one window left in this case.
            o = p.f.AktivniOkno();
            break;
        case Uprava::Bunka: Napis(o, 0, 0, "5", true); break;
        case Uprava::RozepsanaBunka: Napis(o, 1, 1, "5", false); break;
        case Uprava::NeplatnaBunka: Napis(o, 0, 0, "abc", true); break;
        case Uprava::Nazev:
            p.odpovedi.text("B");
            p.f.Akce(TPrikaz::mnuNazev)->trigger();
            break;
        case Uprava::NazevZrusen:
            p.odpovedi.cancel();
            p.f.Akce(TPrikaz::mnuNazev)->trigger();
            break;
        case Uprava::Nahodne:
            p.odpovedi.text("10");
            p.f.Akce(TPrikaz::mnuNahodneCisla)->trigger();
            break;
        // Moving the header section from code emits the same sectionMoved signal as dragging it
        // with the mouse.
        case Uprava::TazeniRadku: Mrizka(o)->verticalHeader()->moveSection(0, 1); break;
        case Uprava::OdebraniRadku: p.f.Akce(TPrikaz::mnuRadkyOdebrat)->trigger(); break;
        case Uprava::PridaniSloupcu:
            p.odpovedi.dialog([](QDialog& d) { qobject_cast<TfrmPridat*>(&d)->btnOK->click(); });
            p.f.Akce(TPrikaz::mnuSloupcePridat)->trigger();
            break;
        case Uprava::UpravenaAUlozena:
            Napis(o, 0, 0, "5", true);
            // The window has no file yet, so Save asks for a name and needs this answer ready.
            p.odpovedi.file(Cesta("u.vl2"));
            p.f.Akce(TPrikaz::mnuUlozit)->trigger();
            break;
        }
        return o;
    }

private slots:
    void onlyChangedWindowsAsk_data()
    {
        QTest::addColumn<Uprava>("uprava");
        QTest::addColumn<bool>("pta");
        QTest::newRow("new, untouched") << Uprava::Nic << false;
        QTest::newRow("operation result, untouched") << Uprava::Vysledek << false;
        QTest::newRow("opened, untouched") << Uprava::Otevreny << false;
        QTest::newRow("committed cell") << Uprava::Bunka << true;
        QTest::newRow("cell still being typed") << Uprava::RozepsanaBunka << true;
        QTest::newRow("rejected cell text") << Uprava::NeplatnaBunka << false;
        QTest::newRow("rename") << Uprava::Nazev << true;
        QTest::newRow("rename cancelled") << Uprava::NazevZrusen << false;
        QTest::newRow("random fill") << Uprava::Nahodne << true;
        QTest::newRow("row drag") << Uprava::TazeniRadku << true;
        QTest::newRow("rows removed") << Uprava::OdebraniRadku << true;
        QTest::newRow("columns added") << Uprava::PridaniSloupcu << true;
        QTest::newRow("changed, then saved") << Uprava::UpravenaAUlozena << false;
    }
    void onlyChangedWindowsAsk()
    {
        QFETCH(Uprava, uprava);
        QFETCH(bool, pta);
        Prostredi p;
        TMDIChild* o = Proved(p, uprava);
        QVERIFY(o);
        // A text still being typed becomes a change only when closing commits it.
        QCOMPARE(o->Zmeneno(), pta && uprava != Uprava::RozepsanaBunka);
        // Some changes ask questions of their own, such as the new name or the file to open, so
        // the closing question is counted from here and not from zero.
        const qsizetype pred = p.odpovedi.asked.size();
        if (pta)
            p.odpovedi.no();
        // Read before closing, since the window may be gone once Usadit has run.
        const QString titulek = o->Titulek();
        p.f.Akce(TPrikaz::mnuZavrit)->trigger();
        Usadit();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.asked.size(), pred + (pta ? 1 : 0));
        if (pta) {
            QCOMPARE(p.odpovedi.asked.constLast().kind, ScriptedAnswers::Kind::YesNoCancel);
            QCOMPARE(p.odpovedi.asked.constLast().text, Otazka(titulek));
        }
        QCOMPARE(p.PocetOken(), uprava == Uprava::Vysledek ? 1 : 0);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("soubor");     // the window's file ("": never saved)
        QTest::addColumn<QString>("odpoved");    // "ano", "ne", "zrusit"
        QTest::addColumn<QString>("ulozitJako"); // the Save As answer when asked ("-": Cancel)
        QTest::addColumn<bool>("zavreno");
        QTest::addColumn<QString>("zapsano");    // the file that must now hold the typed value
        QTest::newRow("ano saves into its file") << "a.vl2" << "ano" << "" << true << "a.vl2";
        QTest::newRow("ano asks a name for a new one") << "" << "ano" << "n.csv" << true << "n.csv";
        QTest::newRow("ano, Save As cancelled") << "" << "ano" << "-" << false << "";
        // The folder "chybi" is not created, so writing into it fails; the window must then stay
        // open with its change.
        QTest::newRow("ano, saving fails") << "chybi/a.vl2" << "ano" << "" << false << "";
        QTest::newRow("ne") << "a.vl2" << "ne" << "" << true << "";
        QTest::newRow("zrušit") << "a.vl2" << "zrusit" << "" << false << "";
    }
    void answers()
    {
        QFETCH(QString, soubor);
        QFETCH(QString, odpoved);
        QFETCH(QString, ulozitJako);
        QFETCH(bool, zavreno);
        QFETCH(QString, zapsano);
        Prostredi p;
        // Earlier rows may have written these files; a leftover a.vl2 would fail the rows that
        // expect nothing to be saved.
        QFile::remove(Cesta("a.vl2"));
        QFile::remove(Cesta("n.csv"));
        TMDIChild* o = p.Otevri(Matice({{"1", "2"}}));
        if (!soubor.isEmpty())
            o->NastavSoubor(Cesta(soubor));
        Napis(o, 0, 1, "7", true);

        // Answers are queued in the order of the questions: first the one about saving, then the
        // Save As dialog for a window without a file, or the OK of the error message when saving
        // fails.
        odpoved == "ano" ? p.odpovedi.yes() : odpoved == "ne" ? p.odpovedi.no() : p.odpovedi.cancel();
        if (!ulozitJako.isEmpty())
            ulozitJako == "-" ? p.odpovedi.cancel() : p.odpovedi.file(Cesta(ulozitJako));
        if (soubor.startsWith("chybi"))
            p.odpovedi.ok();
        // Closes through the frame, while the test above goes through the menu command; both ways
        // must ask.
        o->Ram()->close();  // the close box
        Usadit();
        QVERIFY(p.odpovedi.done());
        if (soubor.startsWith("chybi"))
            QCOMPARE(p.odpovedi.errors(), QStringList{"Nelze zapisovat do souboru."});
        QCOMPARE(p.PocetOken(), zavreno ? 0 : 1);
        // A cancelled or failed save must not clear the mark, or the next close would lose the
        // typed value silently.
        if (!zavreno)
            QVERIFY(o->Zmeneno());
        if (!zapsano.isEmpty()) {
            const std::string cesta = QFile::encodeName(Cesta(zapsano)).toStdString();
            const TVelorin m = zapsano.endsWith("csv") ? NactiText(cesta, "A") : NactiBinarni(cesta);
            // The typed 7 went into row 0, column 1. Both sides are compared as text from NaText,
            // so the file format plays no part in the comparison.
            QCOMPARE(m.Prvky[0][1].NaText(), TKomplexniZlomek::CreateInt(7).NaText());
        } else {
            QVERIFY(!QFile::exists(Cesta("a.vl2")));
        }
    }

    // Quits three times with three windows: A is changed and has a file, B is untouched, and C has
    // a text still in its editor. The answers are cancel, then yes with Save As cancelled, then
    // no.
    void quittingAsksOnceForEveryChangedWindow()
    {
        Prostredi p;
        TMDIChild* a = p.Otevri(Matice({{"1"}}, "A"));
        a->NastavSoubor(Cesta("q.vl2"));
        Napis(a, 0, 0, "2", true);
        p.Otevri(Matice({{"1"}}, "B"));  // untouched
        TMDIChild* c = p.Otevri(Matice({{"1"}}, "C"));
        Napis(c, 0, 0, "3", false);  // still being typed when the program closes

        // C is named although its text was never committed by the user, so quitting has to commit
        // open editors before it looks for changes. B must not appear.
        const QString otazka = QStringLiteral("Velorin „A (q.vl2)“ a „C“ obsahují neuložené změny. Uložit je?");
        p.odpovedi.cancel();
        p.f.Akce(TPrikaz::mnuKonec)->trigger();
        QVERIFY(p.f.isVisible());
        QCOMPARE(p.PocetOken(), 3);

        // Ano: A into its file, C through Save As; cancelling that keeps the program open.
        p.odpovedi.yes().cancel();
        p.f.Akce(TPrikaz::mnuKonec)->trigger();
        QVERIFY(p.f.isVisible());
        // A was saved before the Save As for C was cancelled, and that save stands. The third
        // question therefore names only C.
        QVERIFY(QFile::exists(Cesta("q.vl2")));
        QVERIFY(!a->Zmeneno());
        QVERIFY(c->Zmeneno());

        p.odpovedi.no();
        p.f.Akce(TPrikaz::mnuKonec)->trigger();
        QVERIFY(!p.f.isVisible());
        QVERIFY(p.odpovedi.done());
        QList<QString> otazky;
        // The Save As request is recorded among the questions too, so only those of the yes, no,
        // cancel kind are collected.
        for (const ScriptedAnswers::Question& q : p.odpovedi.asked)
            if (q.kind == ScriptedAnswers::Kind::YesNoCancel)
                otazky.append(q.text);
        QCOMPARE(otazky, (QList<QString>{otazka, otazka, Otazka("C")}));
    }

    void quittingWithoutChangesAsksNothing()
    {
        Prostredi p;
        p.Otevri(Matice({{"1"}}));
        p.f.Akce(TPrikaz::mnuKonec)->trigger();
        QVERIFY(!p.f.isVisible());
        QVERIFY(p.odpovedi.asked.isEmpty());
    }

    void keysCloseTheActiveWindow_data()
    {
        QTest::addColumn<QKeySequence>("klavesa");
        QTest::newRow("Ctrl+F4") << QKeySequence(Qt::CTRL | Qt::Key_F4);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void keysCloseTheActiveWindow()
    {
        QFETCH(QKeySequence, klavesa);
        Prostredi p;
        // Shortcuts are matched only in the active window, so the main window is activated and
        // waited for before any key is sent.
        QApplication::setActiveWindow(&p.f);
        QVERIFY(QTest::qWaitForWindowActive(&p.f));
        TMDIChild* a = p.Otevri(Matice({{"1"}}, "A"));
        TMDIChild* b = p.Otevri(Matice({{"1"}}, "B"));
        Mrizka(b)->setFocus();
        QTest::keySequence(Mrizka(b), klavesa);
        Usadit();
        // B was opened last and is the active one, so the key must close B alone and leave A.
        QCOMPARE(Titulky(p.f.OknaMatic()), QStringList{"A"});
        // Also from the open cell editor.
        Napis(a, 0, 0, "5", false);
        p.odpovedi.no();
        // The key goes to the line edit itself, which must not swallow it. Closing commits the
        // typed 5, which makes A changed and brings up the question answered with no.
        QTest::keySequence(Mrizka(a)->OtevrenyEditor(), klavesa);
        Usadit();
        QCOMPARE(p.PocetOken(), 0);
        QVERIFY(p.odpovedi.done());
    }
};

QTEST_MAIN(TestZavirani)
#include "tst_zavirani.moc"
