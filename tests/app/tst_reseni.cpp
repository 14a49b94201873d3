// "Řešení soustavy" and "Jádro": when they are enabled, the result window beside the matrix (its texts for
// a unique, an infinite and an inconsistent system, and a null space), opening x₀ and the basis as matrix
// windows, the answer going stale when the matrix changes, the inexact warning and the keys that close it.
#include <algorithm>
#include <random>

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "gui/Prostredi.h"
#include "window/OknoReseni.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

QList<TOknoReseni*> OknaReseni(TMainForm& f) { return f.Plocha()->findChildren<TOknoReseni*>(); }

QString Text(const TOknoReseni* o, const char* jmeno)
{
    const auto* l = o->findChild<QLabel*>(QLatin1String(jmeno));
    return l && !l->isHidden() ? l->text() : QString();
}

QPushButton* Tlacitko(const TOknoReseni* o, const char* jmeno) { return o->findChild<QPushButton*>(QLatin1String(jmeno)); }

QMdiSubWindow* Ram(const QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

// The written columns, each as "name: values".
QStringList Sloupce(const TOknoReseni* o)
{
    QStringList s;
    for (const TSloupecPopisu& c : o->Popis().Sloupce) {
        QStringList h;
        for (const std::string& t : c.Hodnoty)
            h.append(QString::fromStdString(t));
        s.append(QString::fromStdString(c.Nazev) + QStringLiteral(": ") + h.join(u' '));
    }
    return s;
}

// A 3 x 5 system: as made by "Nová soustava" with 4 unknowns and one row removed, so it keeps the mark.
TVelorin SoustavaTriKrat5()
{
    TVelorin S = Soustava({{"1", "2", "0", "1", "4"}, {"0", "0", "1", "2", "3"}, {"1", "2", "1", "3", "7"},
                           {"0", "0", "0", "0", "0"}});
    S.OdeberRadek(3);
    return S;
}

// n equations in n unknowns of random whole numbers: enough steps for the gauge to move.
TVelorin NahodnaSoustava(int32_t n)
{
    std::mt19937 nahoda{uint32_t(n)};
    std::uniform_int_distribution<int> cislo(-9, 9);
    TVelorin S = TVelorin::Create(n, n + 1, "S");
    for (TRadekVelorin& radek : S.Prvky)
        for (TKomplexniZlomek& z : radek)
            z = TKomplexniZlomek::CreateInt(cislo(nahoda));
    S.NastavSoustavu(true);
    return S;
}

} // namespace

class TestReseni : public QObject {
    Q_OBJECT

private slots:
    void enabling()
    {
        Prostredi p;
        QAction* reseni = p.f.Akce(TPrikaz::mnuReseniSoustavy);
        QAction* jadro = p.f.Akce(TPrikaz::mnuJadro);
        QVERIFY(!reseni->isEnabled() && !jadro->isEnabled());

        TMDIChild* ctverec = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        QVERIFY(!reseni->isEnabled());
        QVERIFY(jadro->isEnabled());
        // The window's pop-up offers both commands.
        const QMenu* popup = ctverec->findChild<QMenu*>(QStringLiteral("ppmMrizka"));
        QVERIFY(popup->actions().contains(reseni) && popup->actions().contains(jadro));

        TMDIChild* soustava = p.Otevri(SoustavaTriKrat5());
        QVERIFY(reseni->isEnabled());
        p.Aktivuj(ctverec);
        QVERIFY(!reseni->isEnabled());
        p.Aktivuj(soustava);
        QVERIFY(reseni->isEnabled());
        // Losing its right-hand side ends the system at once, without another activation.
        soustava->OdeberSloupce(3, 4);
        QVERIFY(!reseni->isEnabled());
        // A matrix of a system's shape is answered though it carries no mark (as one read from a file).
        p.Otevri(Matice({{"1", "2", "3"}, {"4", "5", "6"}}));
        QVERIFY(reseni->isEnabled());

        // Triggered anyway on a matrix that is no system: the error box, nothing opened.
        p.Aktivuj(ctverec);
        reseni->setEnabled(true);
        p.odpovedi.ok();
        reseni->trigger();
        QCOMPARE(p.odpovedi.errors(), QStringList{QStringLiteral("Řešení lze hledat jen pro soustavu rovnic.")});
        QVERIFY(OknaReseni(p.f).isEmpty());

        p.odpovedi.no();  // the changed system is let go
        for (TMDIChild* o : p.f.OknaMatic())
            o->Ram()->close();
        QVERIFY(!reseni->isEnabled() && !jadro->isEnabled());
        QVERIFY(p.odpovedi.done());
    }

    void pane_data()
    {
        QTest::addColumn<Bunky>("soustava");
        QTest::addColumn<QString>("druh");
        QTest::addColumn<QString>("vzorec");
        QTest::addColumn<QString>("parametry");
        QTest::addColumn<QStringList>("sloupce");
        QTest::addColumn<int>("otevre");  // matrix windows "Otevřít jako velorin" opens
        QTest::newRow("unique") << Bunky{{"2", "1", "5"}, {"1", "3", "10"}}
                                << "h(A) = 2, h(A|b) = 2: jediné řešení" << "x = x₀" << ""
                                << QStringList{"x₀: 1 3"} << 1;
        QTest::newRow("two parameters")
            << Bunky{{"1", "2", "0", "1", "4"}, {"0", "0", "1", "2", "3"}, {"1", "2", "1", "3", "7"}, {"0", "0", "0", "0", "0"}}
            << "h(A) = 2, h(A|b) = 2: nekonečně mnoho řešení, 2 parametry" << "x = x₀ + t₁·v₁ + t₂·v₂"
            << "Volné neznámé: x₂ = t₁, x₄ = t₂" << QStringList{"x₀: 4 0 3 0", "v₁: -2 1 0 0", "v₂: -1 0 -2 1"} << 2;
        QTest::newRow("inconsistent") << Bunky{{"1", "1", "2"}, {"1", "1", "3"}}
                                      << "h(A) = 1, h(A|b) = 2: soustava nemá řešení, rovnice 2 odporuje předchozím"
                                      << "" << "" << QStringList{} << 0;
    }
    void pane()
    {
        QFETCH(Bunky, soustava);
        QFETCH(QString, druh);
        QFETCH(QString, vzorec);
        QFETCH(QString, parametry);
        QFETCH(QStringList, sloupce);
        QFETCH(int, otevre);

        Prostredi p;
        p.f.resize(1000, 680);  // room for the result beside the matrix
        TVelorin S = Soustava(soustava);
        if (S.PocetRadku == 4)
            S.OdeberRadek(3);  // the 3 x 5 system
        TMDIChild* zdroj = p.Otevri(S);
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(OknaReseni(p.f).size(), 1);
        TOknoReseni* o = OknaReseni(p.f).front();
        QCOMPARE(o->Zdroj(), zdroj);
        QCOMPARE(Text(o, "lblDruh"), druh);
        QCOMPARE(Text(o, "lblVzorec"), vzorec);
        QCOMPARE(Text(o, "lblParametry"), parametry);
        QCOMPARE(Sloupce(o), sloupce);
        QCOMPARE(o->windowTitle(), QStringLiteral("Řešení soustavy – A"));
        // Beside its matrix, not over it; the matrix stays the window the commands act on.
        QVERIFY(Ram(o)->geometry().left() > zdroj->Ram()->geometry().right());
        QCOMPARE(p.f.AktivniOkno(), zdroj);
        QVERIFY(zdroj->findChild<QProgressBar*>(QStringLiteral("gauProgress"))->isHidden());

        // x₀ and the basis open as ordinary matrix windows, named as new matrices are.
        QPushButton* otevrit = Tlacitko(o, "btnOtevrit");
        QCOMPARE(otevrit->isEnabled(), otevre > 0);
        if (otevre == 0)
            return;
        otevrit->click();
        const QList<TMDIChild*> okna = p.f.OknaMatic();  // the most recently active first
        QCOMPARE(okna.size(), 1 + otevre);
        QCOMPARE(okna.last(), zdroj);
        const TReseni v = ResitSoustavu(zdroj->Obsah());
        const TMDIChild* x0 = okna[otevre - 1];
        QCOMPARE(x0->Obsah().Nazev, std::string("B"));
        QCOMPARE(Texty(x0->Obsah()), Texty(v.Partikularni));
        if (otevre == 2) {
            QCOMPARE(okna[0]->Obsah().Nazev, std::string("C"));
            QCOMPARE(Texty(okna[0]->Obsah()), Texty(v.Baze));
        }
    }

    // Closing the solution window gives the focus back to its system, not to the first matrix ever opened.
    void closingActivatesItsMatrix()
    {
        Prostredi p;
        p.f.resize(1000, 680);
        p.Otevri(Matice({{"1"}}, "X"));
        TMDIChild* zdroj = p.Otevri(Soustava({{"1", "1", "2"}, {"1", "-1", "0"}}, "S"));
        p.Otevri(Matice({{"2"}}, "Y"));
        p.Aktivuj(zdroj);
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        TOknoReseni* o = OknaReseni(p.f).front();
        QCOMPARE(p.f.Plocha()->activeSubWindow(), o->parentWidget());
        Tlacitko(o, "btnZavrit")->click();
        QTRY_VERIFY(OknaReseni(p.f).isEmpty());
        QTRY_COMPARE(p.f.Plocha()->activeSubWindow(), zdroj->Ram());
        QCOMPARE(p.f.AktivniOkno(), zdroj);
    }

    void staleAndRecomputed()
    {
        Prostredi p;
        p.f.Akce(TPrikaz::mnuOddelitCelouCast)->setChecked(false);
        TMDIChild* zdroj = p.Otevri(Soustava({{"2", "1", "5"}, {"1", "3", "10"}}));
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        TOknoReseni* o = OknaReseni(p.f).front();
        QVERIFY(Text(o, "lblZastarale").isEmpty());

        p.Aktivuj(zdroj);
        zdroj->NastavPrvek({0, 2}, TKomplexniZlomek::CreateInt(7));
        QVERIFY(o->JeZastarale());
        QVERIFY(!Text(o, "lblZastarale").isEmpty());
        QVERIFY(!Tlacitko(o, "btnOtevrit")->isEnabled());
        // The old answer stays readable until it is computed again.
        QCOMPARE(Sloupce(o), QStringList{"x₀: 1 3"});

        Tlacitko(o, "btnPrepocitat")->click();
        QVERIFY(!o->JeZastarale());
        QVERIFY(Text(o, "lblZastarale").isEmpty());
        QVERIFY(Tlacitko(o, "btnOtevrit")->isEnabled());
        QCOMPARE(Sloupce(o), QStringList{"x₀: 11/5 13/5"});
        // The command again answers in the same window.
        p.Aktivuj(zdroj);
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        QCOMPARE(OknaReseni(p.f).size(), 1);
        QVERIFY(p.odpovedi.done());
    }

    void nullSpaceOfAPlainMatrix()
    {
        Prostredi p;
        p.Otevri(Matice({{"1", "2", "3"}, {"2", "4", "6"}}));
        p.f.Akce(TPrikaz::mnuJadro)->trigger();
        QCOMPARE(OknaReseni(p.f).size(), 1);
        TOknoReseni* o = OknaReseni(p.f).front();
        QVERIFY(o->JeJadro());
        QCOMPARE(o->windowTitle(), QStringLiteral("Jádro – A"));
        QCOMPARE(Text(o, "lblDruh"), QStringLiteral("h(A) = 1: jádro má dimenzi 2"));
        QCOMPARE(Text(o, "lblVzorec"), QStringLiteral("x = t₁·v₁ + t₂·v₂"));
        QCOMPARE(Text(o, "lblParametry"), QStringLiteral("Volné neznámé: x₂ = t₁, x₃ = t₂"));
        QCOMPARE(Sloupce(o), (QStringList{"v₁: -2 1 0", "v₂: -3 0 1"}));

        Tlacitko(o, "btnOtevrit")->click();
        QCOMPARE(p.PocetOken(), 2);
        QCOMPARE(Texty(p.f.OknaMatic().front()->Obsah()), (QStringList{"-2 | -3", "1 | 0", "0 | 1"}));

        // A regular matrix: only the zero vector, nothing to open. A window of its own.
        p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        p.f.Akce(TPrikaz::mnuJadro)->trigger();
        QCOMPARE(OknaReseni(p.f).size(), 2);
        TOknoReseni* regularni = nullptr;
        for (TOknoReseni* r : OknaReseni(p.f))
            if (r != o)
                regularni = r;
        QCOMPARE(Text(regularni, "lblDruh"), QStringLiteral("h(A) = 2: jádro obsahuje jen nulový vektor"));
        QVERIFY(!Tlacitko(regularni, "btnOtevrit")->isEnabled());

        // Of a system, the null space of its coefficients: the right-hand side is no unknown.
        p.Otevri(Soustava({{"1", "2", "3"}, {"2", "4", "6"}}));
        p.f.Akce(TPrikaz::mnuJadro)->trigger();
        QCOMPARE(OknaReseni(p.f).size(), 3);
        const TOknoReseni* soustavy = nullptr;
        for (TOknoReseni* r : OknaReseni(p.f))
            if (r->Zdroj() == p.f.AktivniOkno())
                soustavy = r;
        QVERIFY(soustavy);
        QCOMPARE(Text(soustavy, "lblDruh"), QStringLiteral("h(A) = 1: jádro má dimenzi 1"));
        QCOMPARE(Sloupce(soustavy), QStringList{"v₁: -2 1"});
        QVERIFY(p.odpovedi.done());
    }

    void inexactWarningFollowsTheSetting_data()
    {
        QTest::addColumn<bool>("zprava");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void inexactWarningFollowsTheSetting()
    {
        QFETCH(bool, zprava);
        Prostredi p;
        p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(zprava);
        TVelorin S = Soustava({{"1", "2", "3"}, {"2", "4", "6"}});
        S.Nepresna = true;
        p.Otevri(S);
        if (zprava)
            p.odpovedi.ok();
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.asked.size(), zprava ? 1 : 0);
        if (zprava)
            QCOMPARE(p.odpovedi.asked.front().text,
                     QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný."));
        QCOMPARE(OknaReseni(p.f).size(), 1);
    }

    // The run goes on a thread of its own. A zero-interval timer fires whenever the window's thread is idle
    // meanwhile: the gauge is shown, and a second run asked for does nothing. The gauge rises to the last
    // column, never back.
    void gaugeWhileItRuns()
    {
        constexpr int n = 300;
        Prostredi p;
        p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(false);
        TMDIChild* W = p.Otevri(NahodnaSoustava(n));
        const QProgressBar* ukazatel = W->findChild<QProgressBar*>(QStringLiteral("gauProgress"));
        QList<int> hodnoty;
        connect(ukazatel, &QProgressBar::valueChanged, this, [&](int v) { hodnoty.append(v); });
        int vzorku = 0;
        bool viditelny = true;
        int maximum = -1;
        QTimer hodiny;
        hodiny.setInterval(0);
        connect(&hodiny, &QTimer::timeout, this, [&] {
            ++vzorku;
            viditelny = viditelny && !ukazatel->isHidden();
            maximum = ukazatel->maximum();
            p.f.Akce(TPrikaz::mnuJadro)->trigger();
        });
        hodiny.start();
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        hodiny.stop();
        QVERIFY(vzorku >= 1);
        QVERIFY(viditelny);
        QCOMPARE(maximum, n);
        QVERIFY(!hodnoty.isEmpty());
        QVERIFY(std::is_sorted(hodnoty.begin(), hodnoty.end()));
        QVERIFY(hodnoty.last() >= n - 1);
        QVERIFY(ukazatel->isHidden());
        QCOMPARE(OknaReseni(p.f).size(), 1);
        QVERIFY(!OknaReseni(p.f).front()->JeJadro());
        QVERIFY(p.odpovedi.done());
    }

    // The source closed while its solution set runs: the run is cancelled and nothing opens; until the run
    // has ended the table's commands stay off, though no window shows its gauge any more.
    void sourceClosedCancelsTheRun()
    {
        Prostredi p;
        p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(false);
        TMDIChild* W = p.Otevri(NahodnaSoustava(300));
        QPointer<QMdiSubWindow> ram = W->Ram();
        bool zavreno = false, vypnuto = true;
        QTimer hodiny;
        hodiny.setInterval(0);
        connect(&hodiny, &QTimer::timeout, this, [&] {
            if (!zavreno && ram) {
                zavreno = true;
                ram->close();
                delete ram;
            } else if (zavreno && p.f.Pocita()) {
                vypnuto = vypnuto && !p.f.AkceOperace("Scitat")->isEnabled();
            }
        });
        hodiny.start();
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        hodiny.stop();
        QVERIFY(zavreno);
        QVERIFY(vypnuto);
        QVERIFY(!p.f.Pocita());
        QVERIFY(OknaReseni(p.f).isEmpty());
        QCOMPARE(p.PocetOken(), 0);
        QVERIFY(p.odpovedi.done());
    }

    // A complex system with "Přesně bez omezení" runs on the cells with values that grow with every step:
    // its estimate is asked about first, and declined, nothing runs.
    void aLongRunIsAskedAboutFirst()
    {
        Prostredi p;
        p.f.Akce(TPrikaz::mnuPresneBezOmezeni)->trigger();
        TVelorin S = NahodnaSoustava(110);
        for (TRadekVelorin& radek : S.Prvky)
            for (TKomplexniZlomek& z : radek)
                z = TKomplexniZlomek::CreateParts(z.Re, TZlomek::CreateInt(true, 3));
        TMDIChild* W = p.Otevri(S);
        p.odpovedi.no();
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        QVERIFY(p.odpovedi.done());
        QVERIFY(p.odpovedi.asked.constFirst().text.startsWith(QStringLiteral("Výpočet potrvá odhadem asi ")));
        QVERIFY(OknaReseni(p.f).isEmpty());
        QVERIFY(W->findChild<QProgressBar*>(QStringLiteral("gauProgress"))->isHidden());
        QVERIFY(p.f.Akce(TPrikaz::mnuPresneBezOmezeni)->isEnabled());
    }

    void sourceClosedWhileItRuns()
    {
        Prostredi p;
        TMDIChild* W = p.Otevri(NahodnaSoustava(40));
        QTimer::singleShot(0, W->Ram(), [W] { W->Ram()->close(); });
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        QTRY_COMPARE(p.PocetOken(), 0);
        QVERIFY(OknaReseni(p.f).isEmpty());
        QVERIFY(p.odpovedi.done());
    }

    void closing()
    {
        Prostredi p;
        TMDIChild* zdroj = p.Otevri(Soustava({{"2", "1", "5"}, {"1", "3", "10"}}));
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        // "Zavřít" with the result in front closes the result, not its matrix.
        p.f.Plocha()->setActiveSubWindow(Ram(OknaReseni(p.f).front()));
        p.f.Akce(TPrikaz::mnuZavrit)->trigger();
        QTRY_VERIFY(OknaReseni(p.f).isEmpty());
        QCOMPARE(p.PocetOken(), 1);

        // The result closes with its matrix.
        p.Aktivuj(zdroj);
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        QCOMPARE(OknaReseni(p.f).size(), 1);
        zdroj->Ram()->close();
        QTRY_VERIFY(OknaReseni(p.f).isEmpty());
        QVERIFY(p.odpovedi.done());
    }
};

QTEST_MAIN(TestReseni)
#include "tst_reseni.moc"
