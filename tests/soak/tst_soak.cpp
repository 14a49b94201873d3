// A long random sequence of the program's commands, driven as a user drives them (menus, tool buttons,
// pop-ups, the grid's editor and headers, the dialogs), with scripted answers and a fixed seed. After
// every command: no unexpected question or error box, the windows the commands predicted, every grid
// showing its matrix, the settings consistent; after every save the file reads back to the matrix saved.
//
// VELORIN_SOAK_COMMANDS sets the number of commands (default 500), VELORIN_SOAK_SEED the seed, and
// VELORIN_SOAK_TRACE=1 prints every command as it starts, so that a crash leaves its context behind.
// A failure names the seed and the command number: the same seed with that many commands repeats it.
#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "gui/PrvkyOkna.h"
#include "gui/TestSettings.h"
#include "matrix/PametRadku.h"
#include "soak/SoakCells.h"
#include "soak/SoakFiles.h"
#include "soak/SoakNew.h"
#include "soak/SoakDalsi.h"
#include "soak/SoakOperations.h"
#include "soak/SoakRadky.h"
#include "soak/SoakReseni.h"
#include "soak/SoakSchranka.h"
#include "soak/SoakWindows.h"
#include "soak/SoakZpet.h"
#include "soak/SoakVyraz.h"
#include "soak/SoakZpravy.h"
#include "soak/SoakZpravyDvou.h"
#include "soak/SoakZp.h"

using namespace soak;

namespace {

int ZProstredi(const char* promenna, int vychozi)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(promenna, &ok);
    return ok ? v : vychozi;
}

struct Prikaz {
    const char* druh;
    // The weight of the command in the current state; 0 when a user could not run it now.
    std::function<double(Soak&)> vaha;
    std::function<void(Soak&)> proved;
};

double SOknem(Soak& s, double vaha) { return s.Aktivni() ? vaha : 0; }

// Enough windows to pick operands from, yet few enough to stay quick: closing grows likelier with every
// window beyond eight.
const std::vector<Prikaz>& Prikazy()
{
    static const std::vector<Prikaz> p = {
        {"new matrix", [](Soak& s) { return s.ocekavanoOken == 0 ? 10.0 : 4.0; },
         [](Soak& s) {
             NovaVelorin(s, s.Sance(0.7) ? s.f.Akce(TPrikaz::mnuNovaVelorin) : s.f.Akce(TPrikaz::mnuPNovaVelorin));
         }},
        {"new system", [](Soak& s) { return s.ocekavanoOken == 0 ? 6.0 : 3.0; },
         [](Soak& s) { NovaSoustava(s, s.Sance(0.7) ? s.f.Akce(TPrikaz::mnuNovaSoustava) : s.f.Akce(TPrikaz::mnuPNovaSoustava)); }},
        {"new by the New button", [](Soak&) { return 1.0; }, NovaTlacitkem},
        {"new matrix over Z_p", [](Soak& s) { return s.ocekavanoOken == 0 ? 6.0 : 3.5; }, NovaZp},
        {"change of the field", [](Soak& s) { return SOknem(s, 4); }, Teleso},
        // Z_p windows are a minority: while one is active, its operations and fills come more often.
        {"over Z_p", [](Soak& s) { return s.Aktivni() && s.Aktivni()->Obsah().Modul != 0 ? 8.0 : 0.0; },
         [](Soak& s) {
             const TVelorin& m = s.Aktivni()->Obsah();
             switch (s.Nahodne(0, 5)) {
             case 0:
             case 1: OperaceJedne(s, m.PocetSloupcu == m.PocetRadku + 1 && s.Sance(0.4) ? 5 : s.Nahodne(1, 8)); break;
             case 2: Reseni(s); break;
             case 3: OperaceDvou(s, s.Nahodne(1, 3)); break;
             default: Vyplnit(s, 0, s.f.Akce(TPrikaz::mnuNahodneSoustava)->isEnabled() && s.Sance(0.5));
             }
         }},
        {"random fill", [](Soak& s) { return SOknem(s, 7); }, [](Soak& s) { Vyplnit(s, s.Nahodne(0, 3), false); }},
        {"random system fill",
         [](Soak& s) { return s.f.Akce(TPrikaz::mnuNahodneSoustava)->isEnabled() ? SOknem(s, 5) : 0; },
         [](Soak& s) { Vyplnit(s, s.Nahodne(0, 3), true); }},
        {"cell edit", [](Soak& s) { return SOknem(s, 16); }, EditBunky},
        {"row drag", [](Soak& s) { return SOknem(s, 3); }, [](Soak& s) { Presun(s, true); }},
        {"column drag", [](Soak& s) { return SOknem(s, 3); }, [](Soak& s) { Presun(s, false); }},
        {"area selection", [](Soak& s) { return SOknem(s, 4); }, VybratOblast},
        {"clipboard block", [](Soak& s) { return SOknem(s, 2); }, SchrankaBloku},
        {"add rows", [](Soak& s) { return SOknem(s, 2); }, [](Soak& s) { Pridat(s, true); }},
        {"add columns", [](Soak& s) { return SOknem(s, 2); }, [](Soak& s) { Pridat(s, false); }},
        {"remove rows", [](Soak& s) { return SOknem(s, 1.5); }, [](Soak& s) { Odebrat(s, true); }},
        {"remove columns", [](Soak& s) { return SOknem(s, 1.5); }, [](Soak& s) { Odebrat(s, false); }},
        {"one-matrix operation", [](Soak& s) { return SOknem(s, 10); },
         [](Soak& s) {
             // A system asks for its solution more often than other matrices.
             const TVelorin& m = s.Aktivni()->Obsah();
             OperaceJedne(s, m.PocetSloupcu == m.PocetRadku + 1 && s.Sance(0.3) ? 5 : s.Nahodne(1, 8));
         }},
        {"two-matrix operation", [](Soak& s) { return SOknem(s, 5); }, [](Soak& s) { OperaceDvou(s, s.Nahodne(1, 3)); }},
        {"multiply by a constant", [](Soak& s) { return SOknem(s, 3); }, NasobitK},
        {"later operation", [](Soak& s) { return SOknem(s, 2); }, Dalsi},
        {"worked answer", [](Soak& s) { return SOknem(s, 2); }, Zprava},
        {"expression line", [](Soak& s) { return SOknem(s, 2); }, Vyraz},
        {"worked answer of two", [](Soak& s) { return SOknem(s, 2); }, ZpravaDvou},
        {"save as", [](Soak& s) { return SOknem(s, 4); }, [](Soak& s) { Ulozit(s, true); }},
        {"save", [](Soak& s) { return SOknem(s, 2); }, [](Soak& s) { Ulozit(s, false); }},
        {"open", [](Soak& s) { return s.ulozene.empty() ? 0.0 : s.ocekavanoOken < 3 ? 4.0 : 1.5; }, Otevrit},
        {"open a damaged file", [](Soak& s) { return s.ulozene.empty() ? 0.0 : 1.0; }, OtevritPoskozeny},
        {"export", [](Soak& s) { return SOknem(s, 1.5); }, Exportovat},
        {"rename", [](Soak& s) { return SOknem(s, 2); }, Prejmenovat},
        {"close", [](Soak& s) { return s.ocekavanoOken == 0 ? 0.0 : 3.0 + 4.0 * std::max(0, s.ocekavanoOken - 8); }, Zavrit},
        {"activate a window", [](Soak& s) { return s.ocekavanoOken < 2 ? 0.0 : 5.0; }, Aktivovat},
        {"settings", [](Soak&) { return 2.0; }, Nastaveni},
        {"window arrangement", [](Soak& s) { return s.ocekavanoOken == 0 ? 0.0 : 0.7; }, Usporadat},
        {"rank and determinant panel", [](Soak& s) { return SOknem(s, 1.5); }, Panel},
        {"solution set or null space", [](Soak& s) { return SOknem(s, 2); }, Reseni},
        {"row operation", [](Soak& s) { return SOknem(s, 2); }, RadkovaUprava},
        {"about box", [](Soak&) { return 0.2; }, OAplikaci},
        {"undo and redo", [](Soak& s) { return SOknem(s, 6); }, ZpetAZnovu},
    };
    return p;
}

// Qt's warnings go to the soak's record as well as to the test log.
SoakLog* zaznam = nullptr;
QtMessageHandler puvodniVystup = nullptr;
void ZachytZpravu(QtMsgType typ, const QMessageLogContext& kontext, const QString& zprava)
{
    if (zaznam && typ == QtWarningMsg)
        zaznam->VarovaniQt(zprava);
    puvodniVystup(typ, kontext, zprava);
}

const Prikaz& Zvol(Soak& s)
{
    const std::vector<Prikaz>& p = Prikazy();
    std::vector<double> vahy;
    for (const Prikaz& prikaz : p)
        vahy.push_back(prikaz.vaha(s));
    return p[size_t(std::discrete_distribution<int>(vahy.begin(), vahy.end())(s.rng))];
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void randomCommands()
    {
        const int pocet = ZProstredi("VELORIN_SOAK_COMMANDS", 500);
        const auto seed = quint32(ZProstredi("VELORIN_SOAK_SEED", 20240611));
        TestSettings nastaveni;
        QTemporaryDir slozka;
        QVERIFY(slozka.isValid());

        SoakAnswers odpovedi;  // outlives the program, which may ask while it is torn down
        auto aplikace = std::make_unique<velorin::gui::TAplikace>();
        TMainForm& f = aplikace->MainForm;
        f.NastavDotazy(&odpovedi);
        f.resize(1280, 960);
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The program's own random fills repeat with the seed too.
        f.Nahoda().seed(seed);

        Soak s(*aplikace, odpovedi, slozka.path(), seed, qEnvironmentVariableIsSet("VELORIN_SOAK_TRACE"));
        zaznam = &s.log;
        puvodniVystup = qInstallMessageHandler(ZachytZpravu);
        const auto konec = qScopeGuard([] {
            qInstallMessageHandler(puvodniVystup);
            zaznam = nullptr;
        });
        QElapsedTimer cas;
        cas.start();
        for (int krok = 1; krok <= pocet; ++krok) {
            odpovedi.Reset();
            s.problemy.clear();
            s.povoleneChyby.clear();
            const Prikaz& p = Zvol(s);
            s.log.Zacni(krok, QString::fromUtf8(p.druh), {});
            p.proved(s);
            s.Usadit();
            // Between commands, where the program frees big values no cell holds: every time, so that a
            // value kept anywhere the clean-up does not look is freed at once and its handle, read by a
            // later command or check, raises its error.
            velorin::UklidVelkychHodnot(true);
            s.Zkontroluj();
            if (!s.problemy.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, command %2:\n%3\nthe last commands:\n%4")
                                     .arg(seed)
                                     .arg(krok)
                                     .arg(s.problemy.join(u'\n'), s.log.Historie())));
        }
        // Undoing everything gives each window the matrix it was opened with.
        s.problemy.clear();
        ZpetVse(s);
        if (!s.problemy.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, undoing everything at the end:\n%2").arg(seed).arg(s.problemy.join(u'\n'))));
        qInfo().noquote() << QStringLiteral("soak of %1 commands, seed %2, %3 s\n%4")
                                 .arg(pocet)
                                 .arg(seed)
                                 .arg(double(cas.elapsed()) / 1000.0, 0, 'f', 1)
                                 .arg(s.log.Souhrn());

        // "Konec" with the windows still open: one question lists those with unsaved changes, "Ne" lets
        // them go, and the settings as they were left come back at the next start.
        const bool jednicky = f.GaussJednicky(), cela = f.GaussCela(), zprava = f.ZpravaNepresne(),
                   oddelit = f.OddelitCelouCast();
        const char znak = velorin::ImaginarniZnak;
        QStringList neulozene;
        for (QMdiSubWindow* p : f.Plocha()->subWindowList(QMdiArea::CreationOrder))
            if (auto* o = qobject_cast<TMDIChild*>(p->widget()); o && detail::MaNeulozene(o))
                neulozene.append(o->Titulek());
        odpovedi.Reset();
        odpovedi.yesNoCancel = [](const SoakAnswers::Question&) { return velorin::gui::TOdpoved::Ne; };
        f.Akce(TPrikaz::mnuKonec)->trigger();
        QCOMPARE(odpovedi.asked.size(), neulozene.isEmpty() ? 0 : 1);
        if (!neulozene.isEmpty())
            QCOMPARE(odpovedi.Messages(Kind::YesNoCancel), QStringList{velorin::gui::TextNeulozenych(neulozene)});
        QVERIFY(!f.isVisible());
        f.NastavDotazy(nullptr);
        const TMainForm dalsi;
        QCOMPARE(dalsi.GaussJednicky(), jednicky);
        QCOMPARE(dalsi.GaussCela(), cela);
        QCOMPARE(dalsi.ZpravaNepresne(), zprava);
        QCOMPARE(dalsi.OddelitCelouCast(), oddelit);
        QCOMPARE(velorin::ImaginarniZnak, znak);
        QCOMPARE(dalsi.Akce(TPrikaz::mnuImgI)->isChecked(), znak == 'i');
        QCOMPARE(dalsi.Akce(TPrikaz::mnuImgJ)->isChecked(), znak == 'j');
        QCOMPARE(dalsi.Akce(TPrikaz::mnuImgVlastni)->isChecked(), znak != 'i' && znak != 'j');
    }

    // Found by the soak: after a command shrank the matrix under the current cell, the grid showed another
    // current cell than the one the next commit writes, so a text typed there stayed on the screen and
    // never reached the matrix. Typing now lands in the cell that shows it, also after a column drag.
    void typedTextReachesTheCellThatShowsIt_data()
    {
        QTest::addColumn<bool>("tazeni");
        QTest::newRow("after the columns shrank") << false;
        QTest::newRow("after the columns shrank and one was dragged") << true;
    }
    void typedTextReachesTheCellThatShowsIt()
    {
        QFETCH(bool, tazeni);
        TestSettings nastaveni;
        velorin::gui::TAplikace aplikace;
        TMainForm& f = aplikace.MainForm;
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.ZobrazVOkne(velorin::TVelorin::Create(2, 4, "A"));
        TMDIChild* o = f.AktivniOkno();
        velorin::gui::TMrizka* g = Mrizka(o);
        g->setCurrentIndex(g->Model()->index(0, 3));
        f.Akce(TPrikaz::mnuSloupceOdebrat)->trigger();  // the selected last column
        QCOMPARE(o->Obsah().PocetSloupcu, 3);
        if (tazeni)
            g->horizontalHeader()->moveSection(0, 1);

        const QModelIndex bunka = g->currentIndex();
        QVERIFY(bunka.isValid());
        g->setFocus();
        QTest::keyClick(g, Qt::Key_5);
        auto* editor = qobject_cast<QLineEdit*>(g->OtevrenyEditor());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Down);
        QCOMPARE(g->currentIndex(), g->Model()->index(1, bunka.column()));
        const velorin::TKomplexniZlomek& hodnota = o->Obsah().Prvky[0][size_t(bunka.column())];
        QCOMPARE(hodnota.NaText(), velorin::TKomplexniZlomek::CreateInt(5).NaText());
        QVERIFY(!g->Model()->Upraveno({0, bunka.column()}));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
