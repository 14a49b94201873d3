// New matrices and systems (the size boxes, the name rule, the kind of the New button) and the random
// fill commands: the "Maximum" box and the range it gives, the fill each command runs, the picture of the
// random button, and the error of a system fill on a matrix of the wrong shape.
#include <random>

#include <QIcon>
#include <QMap>
#include <QMdiSubWindow>

#include "app/MAIN_Nove.h"
#include "matrix/Nahodne.h"
#include "shell/Obrazky.h"
#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

QImage Obraz(const QIcon& ikona) { return ikona.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

// Every cell of the matrix through `f`.
template <class F> void ProKazdou(const TVelorin& m, F f)
{
    for (const TRadekVelorin& radek : m.Prvky)
        for (const TKomplexniZlomek& z : radek)
            f(z);
}

// A whole number of a real part, or a failure.
bool JeCele(const TZlomek& z) { return z.Typ != TypZlomku::Realny && z.Citatel == 0; }

} // namespace

Q_DECLARE_METATYPE(velorin::TDruhNahody)

class TestNove : public QObject {
    Q_OBJECT

    static void Zavri(TMDIChild* okno)
    {
        okno->Ram()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void nameRuleCountsOpenWindows()
    {
        Prostredi p;
        auto nova = [&p] {
            p.odpovedi.text("2").text("2");
            p.f.Akce(TPrikaz::mnuNovaVelorin)->trigger();
            return p.f.AktivniOkno();
        };
        TMDIChild* a = nova();
        QCOMPARE(a->Titulek(), "A");
        QCOMPARE(nova()->Titulek(), "B");
        // With "A" closed one window is open, so the name is "B" although a "B" is open.
        Zavri(a);
        QCOMPARE(p.PocetOken(), 1);
        QCOMPARE(QString::fromStdString(nova()->Obsah().Nazev), "B");
        QCOMPARE(nova()->Titulek(), "C");
        // A system takes its name by the same rule.
        p.odpovedi.text("3");
        p.f.Akce(TPrikaz::mnuNovaSoustava)->trigger();
        QCOMPARE(p.f.AktivniOkno()->Titulek(), "D");
        // Past "Z" the codes go on.
        for (int i = 0; i < 22; ++i)
            nova();
        QCOMPARE(nova()->Titulek(), "[");
        QVERIFY(p.odpovedi.done());
    }

    void sizeBoxes_data()
    {
        QTest::addColumn<bool>("soustava");
        QTest::addColumn<QStringList>("odpovedi");  // "" is Cancel
        QTest::addColumn<QString>("boxy");          // the boxes shown: r rows, s columns, n unknowns
        QTest::addColumn<QStringList>("navrhy");    // the text each box proposed
        QTest::addColumn<int>("radky");             // -1: nothing created
        QTest::addColumn<int>("sloupce");
        QTest::newRow("Enter keeps the proposed column count")
            << false << QStringList{"3", "3"} << "rs" << QStringList{"3", "3"} << 3 << 3;
        QTest::newRow("column box proposes the row count")
            << false << QStringList{"5", "2"} << "rs" << QStringList{"3", "5"} << 5 << 2;
        QTest::newRow("negative asks again, then a non-number ends")
            << false << QStringList{"-2", "abc"} << "rr" << QStringList{"3", "-2"} << -1 << 0;
        QTest::newRow("negative columns ask again")
            << false << QStringList{"2", "-1", "4"} << "rss" << QStringList{"3", "2", "-1"} << 2 << 4;
        QTest::newRow("0 rows ends") << false << QStringList{"0"} << "r" << QStringList{"3"} << -1 << 0;
        QTest::newRow("Cancel of rows ends") << false << QStringList{""} << "r" << QStringList{"3"} << -1 << 0;
        QTest::newRow("Cancel of columns ends")
            << false << QStringList{"4", ""} << "rs" << QStringList{"3", "4"} << -1 << 0;
        QTest::newRow("blank columns end") << false << QStringList{"4", " "} << "rs" << QStringList{"3", "4"} << -1 << 0;
        QTest::newRow("system of 3 unknowns") << true << QStringList{"3"} << "n" << QStringList{"3"} << 3 << 4;
        QTest::newRow("system asks again after -5")
            << true << QStringList{"-5", "1"} << "nn" << QStringList{"3", "-5"} << 1 << 2;
        QTest::newRow("system Cancel") << true << QStringList{""} << "n" << QStringList{"3"} << -1 << 0;
        QTest::newRow("system non-number") << true << QStringList{"x"} << "n" << QStringList{"3"} << -1 << 0;
    }
    void sizeBoxes()
    {
        QFETCH(bool, soustava);
        QFETCH(QStringList, odpovedi);
        QFETCH(QString, boxy);
        QFETCH(QStringList, navrhy);
        QFETCH(int, radky);
        QFETCH(int, sloupce);
        Prostredi p;
        for (const QString& o : odpovedi)
            o.isEmpty() ? p.odpovedi.cancel() : p.odpovedi.text(o);
        (soustava ? p.f.Akce(TPrikaz::mnuNovaSoustava) : p.f.Akce(TPrikaz::mnuNovaVelorin))->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.asked.size(), boxy.size());
        const QMap<QChar, QStringList> texty{{u'r', {"Počet řádků", "Zadejte počet řádků"}},
                                             {u's', {"Počet sloupců", "Zadejte počet sloupců"}},
                                             {u'n', {"Počet neznámých", "Zadejte počet neznámých"}}};
        for (qsizetype i = 0; i < boxy.size(); ++i) {
            const ScriptedAnswers::Question& q = p.odpovedi.asked[i];
            QCOMPARE(q.caption, texty[boxy[i]][0]);
            QCOMPARE(q.text, texty[boxy[i]][1]);
            QCOMPARE(q.proposed, navrhy[i]);
        }
        if (radky < 0) {
            QCOMPARE(p.PocetOken(), 0);
            return;
        }
        QCOMPARE(p.PocetOken(), 1);
        const TVelorin& m = p.f.AktivniOkno()->Obsah();
        QCOMPARE(m.PocetRadku, radky);
        QCOMPARE(m.PocetSloupcu, sloupce);
        QCOMPARE(m.JeSoustava, soustava);
        QCOMPARE(m.Nazev, std::string("A"));
        ProKazdou(m, [](const TKomplexniZlomek& z) { QVERIFY(z.JeNula()); });
    }

    void newButtonKeepsTheLastKind()
    {
        Prostredi p;
        QCOMPARE(p.f.DruhNova(), TDruhNova::Velorin);
        p.odpovedi.text("2");
        p.f.Akce(TPrikaz::mnuNovaSoustava)->trigger();
        QCOMPARE(p.f.DruhNova(), TDruhNova::Soustava);
        QCOMPARE(Obraz(p.f.Akce(TPrikaz::tolNova)->icon()), Obraz(Obrazek(35)));
        // A cancelled command changes nothing.
        p.odpovedi.cancel();
        p.f.Akce(TPrikaz::mnuNovaVelorin)->trigger();
        QCOMPARE(p.f.DruhNova(), TDruhNova::Soustava);
        // The body of the button repeats the system command.
        p.odpovedi.text("2");
        p.f.Akce(TPrikaz::tolNova)->trigger();
        QCOMPARE(p.odpovedi.asked.last().caption, "Počet neznámých");
        p.odpovedi.text("2").text("2");
        p.f.Akce(TPrikaz::mnuNovaVelorin)->trigger();
        QCOMPARE(p.f.DruhNova(), TDruhNova::Velorin);
        QCOMPARE(Obraz(p.f.Akce(TPrikaz::tolNova)->icon()), Obraz(Obrazek(34)));
        QVERIFY(p.odpovedi.done());
    }

    // The maximum, read from the box, sets the range of every draw; a plain whole-number fill shows it.
    void maximumSetsTheRange_data()
    {
        QTest::addColumn<QString>("odpoved");  // "" is Cancel
        QTest::addColumn<int>("nejmensi");     // the least and greatest value drawn, both reached
        QTest::addColumn<int>("nejvetsi");
        QTest::newRow("1") << "1" << 0 << 0;
        QTest::newRow("0") << "0" << 0 << 0;
        QTest::newRow("2") << "2" << 0 << 1;
        QTest::newRow("Cancel gives 10") << "" << 0 << 9;
        QTest::newRow("abc gives 10") << "abc" << 0 << 9;
        QTest::newRow("decimal gives 10") << "2,5" << 0 << 9;
        QTest::newRow("low 32 bits of 2^32 + 2") << "4294967298" << 0 << 1;
        QTest::newRow("low 32 bits of 2^32") << "4294967296" << 0 << 0;
    }
    void maximumSetsTheRange()
    {
        QFETCH(QString, odpoved);
        QFETCH(int, nejmensi);
        QFETCH(int, nejvetsi);
        Prostredi p;
        TMDIChild* okno = p.Otevri(TVelorin::Create(12, 12, "A"));
        p.f.Nahoda().seed(7);
        odpoved.isEmpty() ? p.odpovedi.cancel() : p.odpovedi.text(odpoved);
        p.f.Akce(TPrikaz::mnuNahodneCisla)->trigger();
        QVERIFY(p.odpovedi.done());
        const ScriptedAnswers::Question& q = p.odpovedi.asked.at(0);
        QCOMPARE(q.caption, "Maximum");
        QCOMPARE(q.text, "Zadejte maximální hodnotu čísla");
        QCOMPARE(q.proposed, "10");

        int64_t min = INT64_MAX, max = INT64_MIN;
        ProKazdou(okno->Obsah(), [&](const TKomplexniZlomek& z) {
            QVERIFY(JeCele(z.Re) && z.Im.JeNula());
            min = std::min(min, z.Re.Cela);
            max = std::max(max, z.Re.Cela);
        });
        QCOMPARE(min, nejmensi);
        QCOMPARE(max, nejvetsi);
        // The grid shows the new values.
        QCOMPARE(Mrizka(okno)->model()->index(0, 0).data().toString(),
                 QString::fromStdString(okno->Obsah().Prvky[0][0].NaText()));
    }

    // Each command runs the fill of its kind, with the maximum typed and the frame's generator, on the active
    // window's matrix, and the grid shows the result. Only the complex system fill changes the picture.
    void fillsByCommand_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<TDruhNahody>("druh");
        QTest::addColumn<bool>("soustava");
        const std::pair<const char*, TDruhNahody> druhy[] = {{"Cisla", TDruhNahody::Cela},
                                                           {"Zlomky", TDruhNahody::Zlomky},
                                                           {"Desetinna", TDruhNahody::Desetinna},
                                                           {"Komplex", TDruhNahody::Komplex}};
        for (bool soustava : {false, true})
            for (const auto& [jmeno, druh] : druhy) {
                const QString akce = QStringLiteral("mnuNahodne") + (soustava ? "Soustava" : "") + jmeno;
                QTest::newRow(qPrintable(akce)) << akce << druh << soustava;
            }
    }
    void fillsByCommand()
    {
        QFETCH(QString, akce);
        QFETCH(TDruhNahody, druh);
        QFETCH(bool, soustava);
        Prostredi p;
        auto* prikaz = p.f.findChild<QAction*>(akce);
        QVERIFY(prikaz);
        const TVelorin puvodni = Soustava({{"1", "2", "3"}, {"4", "5", "6"}}, "Q");
        TMDIChild* okno = p.Otevri(puvodni);
        p.f.Nahoda().seed(17);
        p.odpovedi.text("7");
        prikaz->trigger();
        QVERIFY(p.odpovedi.done());

        TVelorin ocekavano = puvodni;
        std::mt19937 nahoda(17);
        (soustava ? VyplnSoustavu : VyplnNahodne)(ocekavano, nahoda, 7, druh);
        QCOMPARE(Texty(okno->Obsah()), Texty(ocekavano));
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 0; j < 3; ++j)
                QCOMPARE(okno->Obsah().Prvky[i][j].DejTyp(), ocekavano.Prvky[i][j].DejTyp());
        QCOMPARE(okno->Obsah().Nazev, std::string("Q"));
        QVERIFY(okno->Obsah().JeSoustava);
        QCOMPARE(Mrizka(okno)->model()->index(1, 2).data().toString(),
                 QString::fromStdString(ocekavano.Prvky[1][2].NaText()));
        const bool komplexniSoustava = soustava && druh == TDruhNahody::Komplex;
        QCOMPARE(Obraz(p.f.Akce(TPrikaz::tobNahodne)->icon()), Obraz(Obrazek(komplexniSoustava ? 21 : 18)));
    }

    void systemFillNeedsOneMoreColumn()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}));
        const std::vector<TRadekVelorin> predtim = okno->Obsah().Prvky;
        for (QAction* a : {p.f.Akce(TPrikaz::mnuNahodneSoustavaCisla), p.f.Akce(TPrikaz::mnuNahodneSoustavaZlomky), p.f.Akce(TPrikaz::mnuNahodneSoustavaDesetinna),
                           p.f.Akce(TPrikaz::mnuNahodneSoustavaKomplex)}) {
            p.odpovedi = ScriptedAnswers();
            p.odpovedi.ok();
            a->trigger();
            // The error box is the only question: no "Maximum" box was shown.
            QCOMPARE(p.odpovedi.asked.size(), 1);
            QCOMPARE(p.odpovedi.errors(), QStringList{"Velorin pro soustavu musí mít r+1 sloupců."});
            for (size_t r = 0; r < 3; ++r)
                for (size_t c = 0; c < 3; ++c)
                    QCOMPARE(okno->Obsah().Prvky[r][c].NaText(), predtim[r][c].NaText());
        }
        // The complex system fill failed: the picture stays.
        QCOMPARE(Obraz(p.f.Akce(TPrikaz::tobNahodne)->icon()), Obraz(Obrazek(18)));
    }

    void fillsWithoutWindowDoNothing()
    {
        Prostredi p;
        for (QAction* a : {p.f.Akce(TPrikaz::mnuNahodneCisla), p.f.Akce(TPrikaz::mnuNahodneSoustavaKomplex)})
            a->trigger();
        QVERIFY(p.odpovedi.asked.isEmpty());
    }
};

QTEST_MAIN(TestNove)
#include "tst_nove.moc"
