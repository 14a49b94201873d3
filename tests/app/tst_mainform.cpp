// The main window: settings at start and close, the imaginary symbol and triangular options, the enabling
// groups as matrix windows come and go, the sizes ZobrazVOkne gives, and the error box.
#include <new>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "app/Aplikace.h"
#include "shell/Chyby.h"
#include "app/MAIN.h"
#include "gui/PrvkyOkna.h"
#include "gui/ScriptedAnswers.h"
#include "gui/TestSettings.h"
#include "window/CHILDWIN.h"
#include "window/CHILDWIN_Mrizka.h"
#include "matrix/Matice.h"

using namespace velorin;
using namespace velorin::gui;
using velorin::test::Matice;
using velorin::test::Soustava;

// Builds the main form afresh for nearly each test and drives it through its actions, then reads
// back action states, global settings, the settings store and window geometry. TestSettings comes
// before the form because the form reads the store while it is constructed. Questions and dialogs
// are answered by a ScriptedAnswers queue, which has to be filled before the action that asks is
// triggered. The private helpers group commands by when they should be enabled. Private slots
// ending in _data supply the rows for the slot of the same name.
class TestMainForm : public QObject {
    Q_OBJECT

    // Each command once: a tool button that repeats a menu item is that item's action.
    QList<QAction*> MaticoveAkce(TMainForm& f)
    {
        // These commands are expected to switch together with the presence of a matrix window. The
        // random system command is left out because it also depends on the matrix's shape, and
        // cut, copy and paste because they depend on the focus.
        QList<QAction*> akce;
        for (TPrikaz p : {TPrikaz::mnuVelorin, TPrikaz::mnuNazev, TPrikaz::mnuVybrat, TPrikaz::mnuRadky,
                          TPrikaz::mnuRadkyPridat, TPrikaz::mnuRadkyOdebrat, TPrikaz::mnuSloupce,
                          TPrikaz::mnuSloupcePridat, TPrikaz::mnuSloupceOdebrat, TPrikaz::mnuOriznout,
                          TPrikaz::mnuNahodne, TPrikaz::mnuZobrazitParametry, TPrikaz::mnuTransponovat,
                          TPrikaz::mnuOpacna, TPrikaz::mnuInverzni, TPrikaz::mnuNasobitK, TPrikaz::mnuHorniTrojuh,
                          TPrikaz::mnuDolniTrojuh, TPrikaz::mnuDiagonalni, TPrikaz::mnuJednotkova, TPrikaz::mnuScitat,
                          TPrikaz::mnuOdecitat, TPrikaz::mnuNasobit, TPrikaz::mnuUlozit, TPrikaz::mnuUlozitJako,
                          TPrikaz::mnuExport, TPrikaz::tobNahodne, TPrikaz::tobZobrazitParametry, TPrikaz::tobVybrat})
            akce.append(f.Akce(p));
        return akce;
    }
    // Commands that need an open window but not a particular matrix shape. They are kept apart
    // from MaticoveAkce so that a failing comparison shows which group is wrong.
    QList<QAction*> OkenniAkce(TMainForm& f)
    {
        QList<QAction*> akce;
        for (TPrikaz p : {TPrikaz::mnuKaskadne, TPrikaz::mnuDlazdiceH, TPrikaz::mnuDlazdiceV,
                          TPrikaz::mnuMinimalizovatVse, TPrikaz::tobKaskadne, TPrikaz::tobDlazdiceV,
                          TPrikaz::tobDlazdiceH, TPrikaz::mnuZavrit, TPrikaz::mnuPrizpusobitSloupce})
            akce.append(f.Akce(p));
        return akce;
    }
    // Commands expected to stay enabled with no window open. enablingGroups checks them at the
    // start and again after the last window has closed.
    QList<QAction*> StaleAkce(TMainForm& f)
    {
        QList<QAction*> akce;
        for (TPrikaz p : {TPrikaz::mnuSoubor, TPrikaz::mnuNova, TPrikaz::mnuNovaVelorin, TPrikaz::mnuNovaSoustava,
                          TPrikaz::mnuOtevrit, TPrikaz::mnuKonec, TPrikaz::mnuNastaveni, TPrikaz::mnuGaussJednicky,
                          TPrikaz::mnuGaussCela, TPrikaz::mnuImgI, TPrikaz::mnuImgJ, TPrikaz::mnuImgVlastni,
                          TPrikaz::mnuZpravaNepresne, TPrikaz::mnuOddelitCelouCast, TPrikaz::mnuPresneBezOmezeni,
                          TPrikaz::mnuOAplikaci,
                          TPrikaz::tolNova, TPrikaz::mnuPNovaVelorin, TPrikaz::mnuPNahodneCisla,
                          TPrikaz::mnuPNahodneSoustavaKomplex})
            akce.append(f.Akce(p));
        return akce;
    }
    // Enabled state of a group: 1 all on, 0 all off, -1 mixed.
    static int Stav(const QList<QAction*>& akce)
    {
        // Each enabled action adds 1, so 29 enabled of 29 gives 1, none gives 0, and 28 of 29
        // gives -1. An empty list would count as all on, since the first comparison is then 0 ==
        // 0.
        int zapnuto = 0;
        for (QAction* a : akce)
            zapnuto += a->isEnabled();
        return zapnuto == akce.size() ? 1 : zapnuto == 0 ? 0 : -1;
    }
    // Returns the enabled state shared by the menu item and its tool button, which are two
    // separate actions. If they disagree it throws, which keeps a mismatch from passing as either
    // answer. Inside this class the name hides the matrix builder velorin::test::Soustava, so that
    // one has to be written with its full qualification.
    static bool Soustava(TMainForm& f)
    {
        const bool menu = f.Akce(TPrikaz::mnuNahodneSoustava)->isEnabled();
        return menu == f.Akce(TPrikaz::tobNahodneSoustava)->isEnabled() ? menu : throw std::logic_error("button differs");
    }

private slots:
    // Every command reaches the action of its name. A tool button that repeats a menu item shows that
    // item's own action, so one handler and one enabling serve both; the others have actions of their own.
    void commandsAndToolButtons()
    {
        // The form reads its settings during construction, so the test settings must exist first.
        // Declared first, they are also destroyed last, after the form.
        TestSettings nastaveni;
        TMainForm f;
        const QMetaEnum jmena = QMetaEnum::fromType<TPrikaz>();
        // Walking the enum's meta-object means that a command added to TPrikaz is covered without
        // touching this test. The null check comes first because objectName is read through the
        // same pointer.
        for (int i = 0; i < jmena.keyCount(); ++i) {
            const QAction* a = f.Akce(TPrikaz(jmena.value(i)));
            QVERIFY2(a && a->objectName() == QLatin1String(jmena.key(i)), jmena.key(i));
        }
        // The button names cannot be derived from the commands: tobOdcitat belongs to mnuOdecitat,
        // and tobVybrat has an action of its own while tobNazev shares mnuNazev. Hence the pairs
        // are written out.
        const struct {
            const char* tlacitko;
            TPrikaz prikaz;
        } tlacitka[] = {
            {"tolNova", TPrikaz::tolNova},
            {"tobOtevrit", TPrikaz::mnuOtevrit},
            {"tobUlozit", TPrikaz::mnuUlozit},
            {"tobVyjmout", TPrikaz::mnuVyjmout},
            {"tobKopirovat", TPrikaz::mnuKopirovat},
            {"tobVlozit", TPrikaz::mnuVlozit},
            {"tobZpet", TPrikaz::mnuZpet},
            {"tobZnovu", TPrikaz::mnuZnovu},
            {"tobKaskadne", TPrikaz::tobKaskadne},
            {"tobDlazdiceV", TPrikaz::tobDlazdiceV},
            {"tobDlazdiceH", TPrikaz::tobDlazdiceH},
            {"tobNahodne", TPrikaz::tobNahodne},
            {"tobNahodneSoustava", TPrikaz::tobNahodneSoustava},
            {"tobZobrazitParametry", TPrikaz::tobZobrazitParametry},
            {"tobTransponovat", TPrikaz::mnuTransponovat},
            {"tobInverzni", TPrikaz::mnuInverzni},
            {"tobOpacna", TPrikaz::mnuOpacna},
            {"tobNasobitK", TPrikaz::mnuNasobitK},
            {"tobHorniTrojuh", TPrikaz::mnuHorniTrojuh},
            {"tobDolniTrojuh", TPrikaz::mnuDolniTrojuh},
            {"tobDiagonalni", TPrikaz::mnuDiagonalni},
            {"tobJednotkova", TPrikaz::mnuJednotkova},
            {"tobScitat", TPrikaz::mnuScitat},
            {"tobOdcitat", TPrikaz::mnuOdecitat},
            {"tobNasobit", TPrikaz::mnuNasobit},
            {"tobNazev", TPrikaz::mnuNazev},
            {"tobVybrat", TPrikaz::tobVybrat},
            {"tobRadkyPridat", TPrikaz::mnuRadkyPridat},
            {"tobRadkyOdebrat", TPrikaz::mnuRadkyOdebrat},
            {"tobSloupcePridat", TPrikaz::mnuSloupcePridat},
            {"tobSloupceOdebrat", TPrikaz::mnuSloupceOdebrat},
            {"tobOriznout", TPrikaz::mnuOriznout},
        };
        for (const auto& [tlacitko, prikaz] : tlacitka) {
            const auto* b = f.findChild<QToolButton*>(QLatin1String(tlacitko));
            // Compares pointers, not texts: a button holding a separate action with the same
            // caption would fail, since its enabling could drift away from the menu item's.
            QVERIFY2(b && b->defaultAction() == f.Akce(prikaz), tlacitko);
        }
        // Closes the table in the other direction. A button whose name starts with "tob" or "tol"
        // but is absent from the table makes the counts differ.
        QCOMPARE(f.findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^to[bl]"))).size(),
                 qsizetype(std::size(tlacitka)));
    }

    void defaultsWithoutStore()
    {
        TestSettings nastaveni;
        // Both flags start opposite to the defaults expected below, so the later checks pass only
        // if building the form really writes them.
        velorin::OddelitCelouCast = false;
        const velorin::TBehSNastavenim zapnuto(velorin::TNastaveniVypoctu{.PresneBezOmezeni = true});
        TMainForm f;
        QVERIFY(f.Akce(TPrikaz::mnuImgI)->isChecked());
        QVERIFY(!f.Akce(TPrikaz::mnuImgJ)->isChecked() && !f.Akce(TPrikaz::mnuImgVlastni)->isChecked());
        QCOMPARE(velorin::ImaginarniZnak, 'i');
        QVERIFY(!f.GaussJednicky() && !f.GaussCela());
        QVERIFY(f.ZpravaNepresne() && f.OddelitCelouCast());
        QVERIFY(velorin::OddelitCelouCast);
        QVERIFY(!f.Akce(TPrikaz::mnuPresneBezOmezeni)->isChecked() && !velorin::PresneBezOmezeni);
        QCOMPARE(f.windowTitle(), QStringLiteral("Velorin 2"));
    }

    void settingsLoadedFromStore()
    {
        TestSettings nastaveni;
        {
            // The inner block ends the QSettings object before the form is built, so its values
            // have been written out by then. OddelitCelouCast is deliberately not stored, to test
            // what happens with a missing key.
            QSettings s = TestSettings::store();
            s.setValue("GaussJednicky", 1);
            s.setValue("GaussCela", 0);
            s.setValue("ImaginarniPromenna", "q");
            s.setValue("ZpravaNepresne", 0);
            s.setValue("PresneBezOmezeni", 1);
        }
        TMainForm f;
        QVERIFY(f.Akce(TPrikaz::mnuPresneBezOmezeni)->isChecked() && velorin::PresneBezOmezeni);
        // The item is the last of the settings, apart from the specified ones.
        const QList<QAction*> polozky = f.Akce(TPrikaz::mnuNastaveni)->menu()->actions();
        QCOMPARE(polozky.last(), f.Akce(TPrikaz::mnuPresneBezOmezeni));
        QVERIFY(polozky.at(polozky.size() - 2)->isSeparator());
        // The item was loaded as checked, so one trigger turns it off, and the global flag has to
        // follow at once rather than at close.
        f.Akce(TPrikaz::mnuPresneBezOmezeni)->trigger();
        QVERIFY(!velorin::PresneBezOmezeni);
        QVERIFY(f.GaussJednicky());
        QVERIFY(!f.GaussCela());
        QVERIFY(!f.ZpravaNepresne());
        QVERIFY(f.OddelitCelouCast());  // missing: stays on
        // A stored letter other than "i" and "j" selects the custom item, which also shows the
        // letter in its text.
        QVERIFY(f.Akce(TPrikaz::mnuImgVlastni)->isChecked());
        QVERIFY(!f.Akce(TPrikaz::mnuImgI)->isChecked() && !f.Akce(TPrikaz::mnuImgJ)->isChecked());
        QCOMPARE(f.Akce(TPrikaz::mnuImgVlastni)->text(), QStringLiteral("Vlastní ( q )..."));
        QCOMPARE(velorin::ImaginarniZnak, 'q');

        // Choosing the custom item later proposes the stored letter.
        ScriptedAnswers odpovedi;
        // From here questions go to the script instead of the screen. The answer is queued before
        // the trigger because the question is asked while the trigger is still running.
        f.NastavDotazy(&odpovedi);
        odpovedi.cancel();
        f.Akce(TPrikaz::mnuImgVlastni)->trigger();
        QCOMPARE(odpovedi.asked.at(0).proposed, QStringLiteral("q"));
        // Cancelling must leave the custom item checked, as it was before the question.
        QVERIFY(f.Akce(TPrikaz::mnuImgVlastni)->isChecked());
        QVERIFY(odpovedi.done());
    }

    void storedSymbol_data()
    {
        // The values in each row follow the order of these columns: the stored text, the symbol in
        // force after loading, and the object name of the item that should be checked.
        QTest::addColumn<QString>("ulozeno");
        QTest::addColumn<char>("znak");
        QTest::addColumn<QString>("zaskrtnuta");
        QTest::newRow("i") << "i" << 'i' << "mnuImgI";
        QTest::newRow("j") << "j" << 'j' << "mnuImgJ";
        QTest::newRow("z") << "z" << 'z' << "mnuImgVlastni";
        // From this row on the stored text is unusable and loading falls back to "i". Accepted
        // values are a single lower-case letter, so a capital, a digit, two letters, nothing and a
        // punctuation mark all end the same way.
        QTest::newRow("capital") << "Q" << 'i' << "mnuImgI";
        QTest::newRow("digit") << "7" << 'i' << "mnuImgI";
        QTest::newRow("two letters") << "ab" << 'i' << "mnuImgI";
        QTest::newRow("empty") << "" << 'i' << "mnuImgI";
        QTest::newRow("pattern character") << "(" << 'i' << "mnuImgI";
    }
    void storedSymbol()
    {
        QFETCH(QString, ulozeno);
        QFETCH(char, znak);
        QFETCH(QString, zaskrtnuta);
        TestSettings nastaveni;
        // The temporary QSettings dies at the end of this statement, so the value is written
        // before the form on the next line reads it.
        TestSettings::store().setValue("ImaginarniPromenna", ulozeno);
        TMainForm f;
        QCOMPARE(velorin::ImaginarniZnak, znak);
        // Checking all three items, and not just the expected one, also catches two of them being
        // checked at once.
        for (QAction* a : {f.Akce(TPrikaz::mnuImgI), f.Akce(TPrikaz::mnuImgJ), f.Akce(TPrikaz::mnuImgVlastni)})
            QCOMPARE(a->isChecked(), a->objectName() == zaskrtnuta);
    }

    void settingsSavedAtClose()
    {
        TestSettings nastaveni;
        {
            TMainForm f;
            f.show();
            // Starting from the defaults, each trigger flips one setting: whole numbers go on, the
            // inexact message and the separate whole part go off, and the unlimited exact
            // calculation goes on. The values read from the store below are the result of these
            // flips.
            f.Akce(TPrikaz::mnuGaussCela)->trigger();
            f.Akce(TPrikaz::mnuZpravaNepresne)->trigger();
            f.Akce(TPrikaz::mnuOddelitCelouCast)->trigger();
            f.Akce(TPrikaz::mnuImgJ)->trigger();
            f.Akce(TPrikaz::mnuPresneBezOmezeni)->trigger();
            f.ZobrazVOkne(Matice({{"1"}}));  // an open matrix is discarded without a question
            // close() returns false if the window refuses to close, so this also shows that
            // nothing held it back. The block then destroys the form before the store is read.
            QVERIFY(f.close());
        }
        const QSettings s = TestSettings::store();
        // The comparison is by text, so the stored form matters: a bool kept as such would read
        // back as "false" or "true" and not as "0" or "1".
        QCOMPARE(s.value("GaussJednicky").toString(), QStringLiteral("0"));
        QCOMPARE(s.value("GaussCela").toString(), QStringLiteral("1"));
        QCOMPARE(s.value("ImaginarniPromenna").toString(), QStringLiteral("j"));
        QCOMPARE(s.value("ZpravaNepresne").toString(), QStringLiteral("0"));
        QCOMPARE(s.value("OddelitCelouCast").toString(), QStringLiteral("0"));
        QVERIFY(!velorin::OddelitCelouCast);
        QCOMPARE(s.value("PresneBezOmezeni").toString(), QStringLiteral("1"));

        // The calculation settings are replaced before the second form is built, so that the flag
        // checked next is not simply what the first form left behind.
        const velorin::TBehSNastavenim jakoPriStartu(velorin::TNastaveniVypoctu{});
        TMainForm znovu;  // and read back
        QVERIFY(znovu.Akce(TPrikaz::mnuPresneBezOmezeni)->isChecked() && velorin::PresneBezOmezeni);
        QVERIFY(znovu.GaussCela() && !znovu.GaussJednicky() && !znovu.ZpravaNepresne() && !znovu.OddelitCelouCast());
        QVERIFY(znovu.Akce(TPrikaz::mnuImgJ)->isChecked());
    }

    // Follows the custom symbol question through refused answers, an accepted one and a cancelled
    // one, checking what each repeated question proposes and that a symbol takes effect only once
    // accepted.
    void customSymbolInputLoop()
    {
        TestSettings nastaveni;
        TMainForm f;
        f.show();
        f.ZobrazVOkne(Matice({{"2+i3"}}));
        ScriptedAnswers odpovedi;
        f.NastavDotazy(&odpovedi);
        // Four answers are refused in turn: a capital, two letters, an empty text and a letter
        // with a diacritic. Each makes the question come again, and "x" ends the loop.
        odpovedi.text("Q").text("ab").text("").text("č").text("x");
        f.Akce(TPrikaz::mnuImgVlastni)->trigger();
        QVERIFY(odpovedi.done());
        QStringList nabidnuto;
        for (const auto& q : odpovedi.asked) {
            QCOMPARE(q.caption, QStringLiteral("Vlastní imaginární znak"));
            QCOMPARE(q.text, QStringLiteral("Zadejte imaginární znak:"));
            nabidnuto << q.proposed;
        }
        // Each entry is what a question offered. No custom letter exists yet, so the first offers
        // nothing. After "Q" the second is empty again, after "ab" the third repeats "ab" for
        // correction, and after the empty text and "č" the last two are empty. A refused single
        // character is thus not offered back, but a longer text is.
        QCOMPARE(nabidnuto, (QStringList{"", "", "ab", "", ""}));
        QCOMPARE(velorin::ImaginarniZnak, 'x');
        QCOMPARE(f.Akce(TPrikaz::mnuImgVlastni)->text(), QStringLiteral("Vlastní ( x )..."));
        QVERIFY(f.Akce(TPrikaz::mnuImgVlastni)->isChecked() && !f.Akce(TPrikaz::mnuImgI)->isChecked());
        // Every window shows the new symbol at once.
        QCOMPARE(Mrizka(f.AktivniOkno())->model()->index(0, 0).data().toString(), QStringLiteral("2+x3"));

        // Back to "i", then a rejected letter brings back the last custom one; Cancel changes nothing.
        f.Akce(TPrikaz::mnuImgI)->trigger();
        // The list of asked questions keeps growing over the whole test. The first run filled
        // entries 0 to 4, so these two questions are entries 5 and 6.
        odpovedi.text("7").cancel();
        f.Akce(TPrikaz::mnuImgVlastni)->trigger();
        QCOMPARE(odpovedi.asked.at(5).proposed, QStringLiteral("x"));
        QCOMPARE(odpovedi.asked.at(6).proposed, QStringLiteral("x"));
        // Triggering a checkable item moves the check mark before the answer is known, so after
        // Cancel the mark has to return to "i" along with the symbol.
        QVERIFY(f.Akce(TPrikaz::mnuImgI)->isChecked() && !f.Akce(TPrikaz::mnuImgVlastni)->isChecked());
        QCOMPARE(velorin::ImaginarniZnak, 'i');
        QVERIFY(odpovedi.done());
        f.Akce(TPrikaz::mnuImgI)->trigger();  // choosing the checked item again keeps it checked
        QVERIFY(f.Akce(TPrikaz::mnuImgI)->isChecked());
    }

    // At most one of the two options is on, but both may be off: triggering the checked one again
    // clears it. An ordinary exclusive action group would not allow that last step.
    void triangularOptionsExcludeEachOther()
    {
        TestSettings nastaveni;
        TMainForm f;
        f.Akce(TPrikaz::mnuGaussJednicky)->trigger();
        QVERIFY(f.GaussJednicky() && !f.GaussCela());
        f.Akce(TPrikaz::mnuGaussCela)->trigger();
        QVERIFY(f.GaussCela() && !f.GaussJednicky());
        f.Akce(TPrikaz::mnuGaussJednicky)->trigger();
        QVERIFY(f.GaussJednicky() && !f.GaussCela());
        f.Akce(TPrikaz::mnuGaussJednicky)->trigger();
        QVERIFY(!f.GaussJednicky() && !f.GaussCela());
    }

    void enablingGroups()
    {
        TestSettings nastaveni;
        TMainForm f;
        f.show();
        QCOMPARE(Stav(MaticoveAkce(f)), 0);
        QCOMPARE(Stav(OkenniAkce(f)), 0);
        QCOMPARE(Stav(StaleAkce(f)), 1);
        QVERIFY(!Soustava(f));

        // A 3 x 3 matrix has as many columns as rows, so the matrix commands come on while the
        // random system command stays off.
        f.ZobrazVOkne(Matice({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}, "A"));
        TMDIChild* a = f.AktivniOkno();
        QCOMPARE(Stav(MaticoveAkce(f)), 1);
        QCOMPARE(Stav(OkenniAkce(f)), 1);
        QVERIFY(!Soustava(f));

        // Three rows and four columns, one column more than rows, is the shape that enables the
        // random system command. The full qualification is needed because the helper Soustava of
        // this class hides the builder.
        f.ZobrazVOkne(velorin::test::Soustava({{"1", "2", "3", "4"}, {"4", "5", "6", "7"}, {"7", "8", "9", "1"}}, "B"));
        TMDIChild* b = f.AktivniOkno();
        QVERIFY(a != b);
        QVERIFY(Soustava(f));
        // The list runs from the most recently activated window to the oldest. B was opened last
        // and comes first; activating A below turns the order round.
        QCOMPARE(f.OknaMatic(), (QList<TMDIChild*>{b, a}));

        f.Plocha()->setActiveSubWindow(a->Ram());
        QCOMPARE(f.AktivniOkno(), a);
        QVERIFY(!Soustava(f));
        QCOMPARE(f.OknaMatic(), (QList<TMDIChild*>{a, b}));

        // The rule looks at the shape, not at the system flag.
        f.ZobrazVOkne(Matice({{"1", "2"}}, "C"));
        QVERIFY(Soustava(f));
        f.Akce(TPrikaz::mnuZavrit)->trigger();
        // Lets the event loop handle what closing the window has posted; the number of windows is
        // read only after that.
        QTest::qWait(0);
        QCOMPARE(f.OknaMatic().size(), 2);

        // Closing one of two leaves everything enabled; closing the last disables it all.
        a->Ram()->close();
        QTest::qWait(0);
        // The pointer a is not used again after its window has closed. Window b takes over as the
        // active one, and since it holds a 3 x 4 matrix the system command is enabled again.
        QCOMPARE(f.OknaMatic(), QList<TMDIChild*>{b});
        QCOMPARE(Stav(MaticoveAkce(f)), 1);
        QCOMPARE(Stav(OkenniAkce(f)), 1);
        QCOMPARE(f.AktivniOkno(), b);
        QVERIFY(Soustava(f));
        f.Akce(TPrikaz::mnuZavrit)->trigger();
        QTest::qWait(0);
        QVERIFY(f.OknaMatic().isEmpty());
        QCOMPARE(Stav(MaticoveAkce(f)), 0);
        QCOMPARE(Stav(OkenniAkce(f)), 0);
        QVERIFY(!Soustava(f));
        QCOMPARE(Stav(StaleAkce(f)), 1);
    }

    void editCommandsFollowTheTextField()
    {
        TestSettings nastaveni;
        TMainForm f;
        f.show();
        QApplication::setActiveWindow(&f);
        // Keyboard focus reaches a widget only in an active window, and the enabling under test
        // follows the focus, so the test must not go on before the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The tool buttons are these actions too.
        const QList<QAction*> vyjmoutKopirovat{f.Akce(TPrikaz::mnuVyjmout), f.Akce(TPrikaz::mnuKopirovat)};
        const QList<QAction*> vlozit{f.Akce(TPrikaz::mnuVlozit)};
        // Text is placed on the clipboard first, because paste is enabled only while there is
        // something to paste.
        QGuiApplication::clipboard()->setText(QStringLiteral("5/7"));
        f.ZobrazVOkne(Matice({{"12", "3"}}));
        TMrizka* g = Mrizka(f.AktivniOkno());
        g->setFocus();
        // The grid is no text field: the commands act on blocks of cells, and one cell is no block to cut.
        QVERIFY(!f.Akce(TPrikaz::mnuVyjmout)->isEnabled());
        QCOMPARE(Stav(QList<QAction*>{f.Akce(TPrikaz::mnuKopirovat)} + vlozit), 1);

        g->setCurrentIndex(g->model()->index(0, 0));
        g->edit(g->currentIndex());
        // The cast gives null if no editor is open or if it is not a line edit, and the next line
        // stops the test before the pointer is used.
        auto* editor = qobject_cast<QLineEdit*>(g->OtevrenyEditor());
        QVERIFY(editor);
        editor->setFocus();
        // An editor may open with its text selected. Clearing the selection gives the state in
        // which cut and copy have nothing to act on.
        editor->deselect();
        QCOMPARE(Stav(vyjmoutKopirovat), 0);
        QCOMPARE(Stav(vlozit), 1);
        editor->selectAll();
        QCOMPARE(Stav(vyjmoutKopirovat), 1);
        f.Akce(TPrikaz::mnuKopirovat)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
        // Cutting the whole text leaves the field empty and so without a selection, which turns
        // cut and copy off. The "12" on the clipboard is then what paste brings back.
        f.Akce(TPrikaz::mnuVyjmout)->trigger();
        QCOMPARE(editor->text(), QString());
        QCOMPARE(Stav(vyjmoutKopirovat), 0);
        f.Akce(TPrikaz::mnuVlozit)->trigger();
        QCOMPARE(editor->text(), QStringLiteral("12"));
        // With an empty clipboard paste goes off even inside the text field. Once the focus is
        // back in the grid, copy alone is on, since a single cell can be copied but not cut.
        QGuiApplication::clipboard()->clear();
        QCOMPARE(Stav(vlozit), 0);
        g->setFocus();
        QCOMPARE(Stav(QList<QAction*>{f.Akce(TPrikaz::mnuVyjmout)} + vlozit), 0);
        QVERIFY(f.Akce(TPrikaz::mnuKopirovat)->isEnabled());
    }

    void windowMenuListsTheWindows()
    {
        TestSettings nastaveni;
        TMainForm f;
        f.resize(900, 700);
        f.show();
        f.ZobrazVOkne(Matice({{"1"}}, "A"));
        // The ampersand in the title would be taken for a shortcut marker in a menu, so the menu
        // text has to double it; the list below expects "&2 B&&C".
        f.ZobrazVOkne(Matice({{"1"}}, "B&C"));
        TMDIChild* b = f.AktivniOkno();
        f.ZobrazVOkne(Matice({{"1"}}, "D"));
        f.Plocha()->setActiveSubWindow(b->Ram());
        // The window list is built when the menu is about to show. Emitting the signal by hand
        // builds it without opening a popup.
        emit f.Akce(TPrikaz::mnuOkna)->menu()->aboutToShow();
        QStringList polozky;
        QAction* zaskrtnuta = nullptr;
        for (QAction* a : f.Akce(TPrikaz::mnuOkna)->menu()->actions())
            if (!a->isSeparator() && a->isCheckable()) {
                polozky << a->text();
                if (a->isChecked())
                    zaskrtnuta = a;
            }
        // The numbering follows the order of opening, not of activation: B was activated last and
        // still stands second, with just the check mark showing that it is active.
        QCOMPARE(polozky, (QStringList{"&1 A", "&2 B&&C", "&3 D"}));
        QVERIFY(zaskrtnuta && zaskrtnuta->text() == "&2 B&&C");
        emit f.Akce(TPrikaz::mnuOkna)->menu()->aboutToShow();  // rebuilt, not appended
        // The four commands, a separator and the column fitting, then the separated list.
        QCOMPARE(f.Akce(TPrikaz::mnuOkna)->menu()->actions().size(), 4 + 2 + 1 + 3);
        QCOMPARE(f.Akce(TPrikaz::mnuOkna)->menu()->actions().at(5), f.Akce(TPrikaz::mnuPrizpusobitSloupce));
        QCOMPARE(f.Akce(TPrikaz::mnuPrizpusobitSloupce)->text(), QStringLiteral("&Přizpůsobit šířku sloupců"));
        // Indexes 0 to 3 are the arranging commands, 4 a separator, 5 the column fitting and 6
        // another separator, so index 7 is the first window, A.
        f.Akce(TPrikaz::mnuOkna)->menu()->actions().at(4 + 2 + 1)->trigger();
        QCOMPARE(f.AktivniOkno()->Titulek(), QStringLiteral("A"));

        // Tiling vertically puts the three side by side over the whole workspace; horizontally one above another.
        f.Akce(TPrikaz::mnuDlazdiceV)->trigger();
        const QSize plocha = f.Plocha()->viewport()->size();
        for (TMDIChild* o : f.OknaMatic()) {
            // The width is an integer division: a workspace 890 pixels wide gives three windows of
            // 296, with 2 pixels left over. The heights in horizontal tiling work the same way.
            QCOMPARE(o->Ram()->width(), plocha.width() / 3);
            QCOMPARE(o->Ram()->height(), plocha.height());
        }
        f.Akce(TPrikaz::mnuDlazdiceH)->trigger();
        for (TMDIChild* o : f.OknaMatic()) {
            QCOMPARE(o->Ram()->width(), plocha.width());
            QCOMPARE(o->Ram()->height(), plocha.height() / 3);
        }
        f.Akce(TPrikaz::mnuMinimalizovatVse)->trigger();
        for (TMDIChild* o : f.OknaMatic())
            QVERIFY(o->Ram()->isMinimized());
    }

    // Minimised windows stay reachable: cascading and tiling leave their icons along the bottom of the
    // workspace, uncovered, and choosing one in "Okna" brings it back and activates it.
    void minimisedWindowsStayReachable_data()
    {
        QTest::addColumn<TPrikaz>("usporadani");
        QTest::newRow("tiled vertically") << TPrikaz::mnuDlazdiceV;
        QTest::newRow("tiled horizontally") << TPrikaz::mnuDlazdiceH;
        QTest::newRow("cascaded") << TPrikaz::mnuKaskadne;
    }
    void minimisedWindowsStayReachable()
    {
        QFETCH(TPrikaz, usporadani);
        TestSettings nastaveni;
        TMainForm f;
        f.resize(900, 700);
        f.show();
        for (const char* nazev : {"A", "B", "C", "D"})
            f.ZobrazVOkne(TVelorin::Create(3, 3, nazev));
        // Windows are looked up by title because the order of OknaMatic changes with each
        // activation. This needs the four titles to be distinct.
        QHash<QString, TMDIChild*> okna;
        for (TMDIChild* o : f.OknaMatic())
            okna[o->Titulek()] = o;
        TMDIChild* b = okna["B"];
        TMDIChild* d = okna["D"];
        b->Ram()->showMinimized();
        d->Ram()->showMinimized();
        // Minimising may have changed the active window, so A is activated explicitly before the
        // arranging command runs.
        f.Plocha()->setActiveSubWindow(okna["A"]->Ram());

        f.Akce(usporadani)->trigger();
        const QRect plocha = f.Plocha()->viewport()->rect();
        for (TMDIChild* ikona : {b, d}) {
            QVERIFY(ikona->Ram()->isMinimized());
            const QRect g = ikona->Ram()->geometry();
            QVERIFY(plocha.contains(g));
            // Both rectangles count their last pixel row as the bottom, so equality means that the
            // icon sits exactly on the lower edge of the workspace.
            QCOMPARE(g.bottom(), plocha.bottom());
            for (TMDIChild* o : {okna["A"], okna["C"]})
                QVERIFY2(!o->Ram()->geometry().intersects(g),
                         qPrintable(QStringLiteral("%1 covers the icon of %2").arg(o->Titulek(), ikona->Titulek())));
        }

        QMenu* menu = f.Akce(TPrikaz::mnuOkna)->menu();
        emit menu->aboutToShow();
        QAction* polozka = nullptr;
        // Minimised windows keep their place in the list, so B is still number 2.
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("&2 B"))
                polozka = a;
        QVERIFY(polozka);
        polozka->trigger();
        QVERIFY(!b->Ram()->isMinimized());
        QCOMPARE(f.AktivniOkno(), b);
        QCOMPARE(f.Plocha()->activeSubWindow(), b->Ram());
        QVERIFY(b->Ram()->isVisible());
        // Choosing B restores B alone; the other minimised window stays an icon.
        QVERIFY(d->Ram()->isMinimized());
    }

    // With every window minimised there is nothing to arrange: the status bar says where they are.
    void arrangingOnlyMinimisedWindowsSaysWhereTheyAre()
    {
        TestSettings nastaveni;
        TMainForm f;
        f.resize(900, 700);
        f.show();
        f.ZobrazVOkne(TVelorin::Create(3, 3, "A"));
        f.ZobrazVOkne(TVelorin::Create(3, 3, "B"));
        f.Akce(TPrikaz::mnuMinimalizovatVse)->trigger();
        for (TPrikaz prikaz : {TPrikaz::mnuDlazdiceV, TPrikaz::mnuKaskadne}) {
            // Without this the message from the first round would still be there and the second
            // command could pass without showing anything.
            f.statusBar()->clearMessage();
            f.Akce(prikaz)->trigger();
            QCOMPARE(f.statusBar()->currentMessage(),
                     QStringLiteral("Všechna okna jsou minimalizovaná; obnovíte je v nabídce Okna."));
            for (TMDIChild* o : f.OknaMatic())
                QVERIFY(o->Ram()->isMinimized() && f.Plocha()->viewport()->rect().contains(o->Ram()->geometry()));
        }
    }

    void cascadeKeepsWindowsUsable_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<bool>("tlacitkem");
        QTest::newRow("2 windows") << 2 << false;
        QTest::newRow("8 windows") << 8 << true;
        QTest::newRow("10 windows") << 10 << false;
    }
    void cascadeKeepsWindowsUsable()
    {
        QFETCH(int, pocet);
        QFETCH(bool, tlacitkem);
        TestSettings nastaveni;
        TMainForm f;
        f.resize(1000, 800);
        f.show();
        // Small and large windows, one with its panel, one minimised, one moved and shrunk by the user.
        const QList<QSize> tvary = {{3, 3}, {1, 1}, {3, 12}, {12, 3}, {2, 2}};
        QHash<TMDIChild*, QSize> velikosti;
        for (int i = 0; i < pocet; ++i) {
            f.ZobrazVOkne(TVelorin::Create(tvary[i % tvary.size()].width(), tvary[i % tvary.size()].height(), "A"));
            TMDIChild* o = f.AktivniOkno();
            if (i == 1)
                o->ZobrazitParametry();
            // The size is recorded after the panel has been opened, so that it includes any change
            // the panel makes to the window.
            velikosti[o] = o->Ram()->size();
        }
        // The window activated last but one is moved and shrunk after its size was recorded. The
        // cascade is thus expected to give it back its opening size, not to keep 90 x 40.
        f.OknaMatic().at(1)->Ram()->setGeometry(300, 200, 90, 40);
        // With 8 windows, entry 2 is the sixth one opened and the last entry is the first one
        // opened, so the active, the shrunk and the minimised windows are three different ones.
        // With 2 windows there is no room for that, so none is minimised and the newest is active.
        TMDIChild* aktivni = f.OknaMatic().at(pocet > 2 ? 2 : 0);
        TMDIChild* minimalizovany = pocet > 2 ? f.OknaMatic().last() : nullptr;
        if (minimalizovany)
            minimalizovany->Ram()->showMinimized();
        f.Plocha()->setActiveSubWindow(aktivni->Ram());

        (tlacitkem ? f.Akce(TPrikaz::tobKaskadne) : f.Akce(TPrikaz::mnuKaskadne))->trigger();

        const QRect plocha = f.Plocha()->viewport()->rect();
        QSet<int> posuny;
        for (TMDIChild* o : f.OknaMatic()) {
            if (o == minimalizovany) {
                QVERIFY(o->Ram()->isMinimized());
                continue;
            }
            const QRect g = o->Ram()->geometry();
            QVERIFY2(plocha.contains(g), qPrintable(QStringLiteral("window outside the workspace")));
            // Equal coordinates put the windows on the diagonal from the upper left corner, each
            // moved right and down by the same amount.
            QCOMPARE(g.x(), g.y());
            posuny.insert(g.x());
            // The size it was opened with, cut to the workspace.
            const QSize puvodni = velikosti[o];
            // boundedTo takes the smaller value in each direction. In a workspace of 1000 x 760, a
            // window of 800 x 750 placed at 48, 48 keeps its width of 800 but is cut to a height
            // of 712.
            QCOMPARE(g.size(), puvodni.boundedTo(plocha.size() - QSize(g.x(), g.y())));
        }
        // Staggered, not piled up.
        QVERIFY(posuny.size() >= std::min(pocet - (minimalizovany ? 1 : 0), 4));
        // The active window stays active and in front.
        QCOMPARE(f.AktivniOkno(), aktivni);
        // StackingOrder lists subwindows from the bottom up, so the last one is in front.
        QCOMPARE(f.Plocha()->subWindowList(QMdiArea::StackingOrder).last(), aktivni->Ram());
    }

    void aboutBoxFromItsCommand()
    {
        TestSettings nastaveni;
        TAplikace aplikace;
        ScriptedAnswers odpovedi;
        aplikace.MainForm.NastavDotazy(&odpovedi);
        QDialog* ukazany = nullptr;
        // The scripted answer only notes the address of the dialog it is handed. Comparing it with
        // AboutBox below shows that the command uses the application's own dialog and does not
        // create another.
        odpovedi.dialog([&](QDialog& d) { ukazany = &d; });
        aplikace.MainForm.Akce(TPrikaz::mnuOAplikaci)->trigger();
        QCOMPARE(ukazany, static_cast<QDialog*>(&aplikace.AboutBox));
        QCOMPARE(odpovedi.asked.at(0).caption, QStringLiteral("O aplikaci"));
        QVERIFY(odpovedi.done());
    }

    void windowAndGridSizes_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("w0");
        QTest::addColumn<int>("okno");  // outer width, -1 for the default
        QTest::addColumn<int>("vyska"); // outer height, -1 for the default
        // A positive grid size is exact, a negative one is a difference from the window's outer
        // size: -48 for the width and -64 for the height.
        QTest::addColumn<int>("mrizka");
        QTest::addColumn<int>("mrizkaV");
        // The header is 28 wide for one-digit row numbers and 8 more for each further digit. Each
        // column adds 64, so the window is 28 + 3 * 64 + 64 = 284 wide and the grid 28 + 3 * 64 +
        // 16 = 236. The differences to the window, 48 and 64, are the same as in the negative
        // entries.
        QTest::newRow("3 x 3") << 3 << 3 << 28 << 284 << 172 << 236 << 108;
        // Twelve rows are too many for a window fitted to its contents, so the height falls back
        // to the default while the width is still fitted to three columns.
        QTest::newRow("12 x 3") << 12 << 3 << 36 << 36 + 192 + 64 << -1 << 36 + 192 + 16 << -64;
        QTest::newRow("3 x 12") << 3 << 12 << 28 << -1 << 172 << -48 << 108;
        QTest::newRow("100 x 2") << 100 << 2 << 44 << 44 + 128 + 64 << -1 << 44 + 128 + 16 << -64;
        QTest::newRow("1 x 1") << 1 << 1 << 28 << 156 << 124 << 108 << 60;
    }
    void windowAndGridSizes()
    {
        QFETCH(int, m);
        QFETCH(int, n);
        QFETCH(int, w0);
        QFETCH(int, okno);
        QFETCH(int, vyska);
        QFETCH(int, mrizka);
        QFETCH(int, mrizkaV);
        TestSettings nastaveni;
        TMainForm f;
        f.resize(1000, 800);
        f.show();
        const QSize vychozi = f.VychoziUmisteniOkna().size();
        // The default must be clearly larger than the fitted sizes in the table, the widest of
        // which is 292. Otherwise a fitted window could not be told from a default one.
        QVERIFY(vychozi.width() > 400 && vychozi.height() > 300);
        f.ZobrazVOkne(TVelorin::Create(m, n, "A"));
        TMDIChild* o = f.AktivniOkno();
        const int W = okno < 0 ? vychozi.width() : okno;
        const int H = vyska < 0 ? vychozi.height() : vyska;
        QCOMPARE(o->SirkaHlavicky(), w0);
        QCOMPARE(Mrizka(o)->verticalHeader()->width(), w0);
        QCOMPARE(o->Ram()->size(), QSize(W, H));
        QCOMPARE(Mrizka(o)->width(), mrizka < 0 ? W + mrizka : mrizka);
        QCOMPARE(Mrizka(o)->height(), mrizkaV < 0 ? H + mrizkaV : mrizkaV);
        QCOMPARE(Mrizka(o)->pos(), QPoint(16, 16));
        // The default width cancels out, so the expected value is the window's own width less 60,
        // for instance 224 for a window 284 wide.
        QCOMPARE(o->SirkaBilo(), vychozi.width() - 60 + (o->Ram()->width() - vychozi.width()));
        QCOMPARE(o->Titulek(), QStringLiteral("A"));
        QCOMPARE(Mrizka(o)->model()->rowCount(), m);
        QCOMPARE(Mrizka(o)->model()->columnCount(), n);
    }

    void gridFollowsWindowResize()
    {
        TestSettings nastaveni;
        TMainForm f;
        f.resize(1000, 800);
        f.show();
        f.ZobrazVOkne(TVelorin::Create(3, 3, "A"));
        TMDIChild* o = f.AktivniOkno();
        o->Ram()->resize(384, 272);
        // The margins stay as they were at opening: 384 - 48 = 336 and 272 - 64 = 208.
        QCOMPARE(Mrizka(o)->size(), QSize(336, 208));
    }

    void errorBoxText_data()
    {
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<QString>("zobrazeno");
        // A full stop is added after a letter, with or without a diacritic, after a digit or a
        // slash, and to an empty text. A text ending in a full stop, a quote, a blank or a minus
        // stays as it is.
        QTest::newRow("letter") << "Nelze zapisovat do souboru" << "Nelze zapisovat do souboru.";
        QTest::newRow("full stop") << "Velorin pro soustavu musí mít r+1 sloupců." << "Velorin pro soustavu musí mít r+1 sloupců.";
        QTest::newRow("quote") << "Text 'abc'" << "Text 'abc'";
        QTest::newRow("blank") << "Konec " << "Konec ";
        QTest::newRow("minus") << "a-" << "a-";
        QTest::newRow("slash") << "1/" << "1/.";
        QTest::newRow("digit") << "n x 3" << "n x 3.";
        QTest::newRow("diacritic") << "Číslo řádku je mimo rozsah" << "Číslo řádku je mimo rozsah.";
        QTest::newRow("accented last") << "velorinů" << "velorinů.";
        QTest::newRow("empty") << "" << ".";
    }
    void errorBoxText()
    {
        QFETCH(QString, zprava);
        QFETCH(QString, zobrazeno);
        QCOMPARE(TextChyby(zprava), zobrazeno);
    }

    void commandFailureShowsErrorBoxAndGoesOn_data()
    {
        // The number selects what the command throws: 0 the program's own exception, 1 a plain
        // int, 2 std::bad_alloc.
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("zobrazeno");
        QTest::newRow("program's exception") << 0 << "Špatně zadané rozměry.";
        QTest::newRow("no std::exception") << 1 << "Neznámá chyba.";
        QTest::newRow("memory exhausted") << 2 << "Pro tento výpočet není v počítači dost paměti.";
    }
    void commandFailureShowsErrorBoxAndGoesOn()
    {
        QFETCH(int, druh);
        QFETCH(QString, zobrazeno);
        TestSettings nastaveni;
        TMainForm f;
        ScriptedAnswers odpovedi;
        f.NastavDotazy(&odpovedi);
        odpovedi.ok();
        bool dobehl = false;
        // A throwing handler is attached to an existing command, so the failure takes the same way
        // through the form as that of a real command.
        f.Pripoj(TPrikaz::mnuExport, [&] {
            if (druh == 1)
                throw 42;
            // std::bad_alloc is a std::exception too, yet a message of its own is expected, so it
            // has to be told apart from the general case.
            if (druh == 2)
                throw std::bad_alloc();
            // The text is thrown without a full stop; the one expected in the box is added when
            // the message is shown.
            throw EMimoRozsah("Špatně zadané rozměry");
            dobehl = true;
        });
        // No matrix window is open, so the export command is disabled, and triggering a disabled
        // action would run nothing.
        f.Akce(TPrikaz::mnuExport)->setEnabled(true);
        f.Akce(TPrikaz::mnuExport)->trigger();
        QVERIFY(!dobehl);
        // Comparing the whole list also requires that the failure is reported once and not
        // repeated.
        QCOMPARE(odpovedi.errors(), QStringList{zobrazeno});
        QVERIFY(odpovedi.done());
        // After the failure a command that ends normally still runs and reports success.
        QVERIFY(f.Spust([] {}));
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots as tests.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
