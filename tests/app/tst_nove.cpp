// New matrices and systems (the size boxes, the name rule, the kind of the New button) and the random
// fills: the "Maximum" box, the range of the draws, the kinds of cell, and random systems whose hidden
// solution comes back from the identity form.
#include <cmath>

#include <QIcon>
#include <QMap>
#include <QMdiSubWindow>

#include "app/MAIN_Nove.h"
#include "matrix/Nahodne.h"
#include "shell/Obrazky.h"
#include "gui/Prostredi.h"
#include "gui/Matrices.h"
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
bool JeCele(const TZlomek& z) { return z.Typ != 4 && z.Citatel == 0; }

} // namespace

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
            p.f.mnuNovaVelorin->trigger();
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
        p.f.mnuNovaSoustava->trigger();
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
        (soustava ? p.f.mnuNovaSoustava : p.f.mnuNovaVelorin)->trigger();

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
        QCOMPARE(p.f.DruhNova(), 0);
        p.odpovedi.text("2");
        p.f.mnuNovaSoustava->trigger();
        QCOMPARE(p.f.DruhNova(), 1);
        QCOMPARE(Obraz(p.f.tolNova->icon()), Obraz(Obrazek(35)));
        // A cancelled command changes nothing.
        p.odpovedi.cancel();
        p.f.mnuNovaVelorin->trigger();
        QCOMPARE(p.f.DruhNova(), 1);
        // The body of the button repeats the system command.
        p.odpovedi.text("2");
        p.f.tolNova->trigger();
        QCOMPARE(p.odpovedi.asked.last().caption, "Počet neznámých");
        p.odpovedi.text("2").text("2");
        p.f.mnuNovaVelorin->trigger();
        QCOMPARE(p.f.DruhNova(), 0);
        QCOMPARE(Obraz(p.f.tolNova->icon()), Obraz(Obrazek(34)));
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
        p.f.mnuNahodneCisla->trigger();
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

    void maximumAboveTwoTo31GivesNegativeValues()
    {
        // "-1" is 2^32 - 1 in its low 32 bits; draws from the upper half are taken as signed values.
        TVelorin m = TVelorin::Create(8, 8, "A");
        std::mt19937 nahoda(3);
        VyplnNahodne(m, nahoda, RozsahZMaxima(-1), TDruhNahody::Cela);
        int zapornych = 0;
        ProKazdou(m, [&](const TKomplexniZlomek& z) { zapornych += z.Re.Cela < 0; });
        QVERIFY(zapornych > 0 && zapornych < 64);
    }

    void plainFillKinds()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(TVelorin::Create(10, 10, "A"));
        p.f.Nahoda().seed(11);
        const TVelorin& m = okno->Obsah();

        p.odpovedi.text("10");
        p.f.mnuNahodneZlomky->trigger();
        bool nezkracena = false;
        ProKazdou(m, [&](const TKomplexniZlomek& z) {
            QVERIFY(z.Re.Typ != 3 && z.Im.JeNula());
            QVERIFY(z.Re.Cela >= 0 && z.Re.Cela <= 9 + 9);  // the whole part takes a numerator over the denominator
            QVERIFY(z.Re.Jmenovatel >= 1 && z.Re.Jmenovatel <= 10);
            nezkracena |= z.Re.Citatel != 0 && Nsd(z.Re.Citatel, z.Re.Jmenovatel) > 1;
        });
        QVERIFY2(nezkracena, "a plain fraction fill keeps fractions such as 2/4 unreduced");

        p.odpovedi.text("10");
        p.f.mnuNahodneDesetinna->trigger();
        ProKazdou(m, [](const TKomplexniZlomek& z) { QCOMPARE(z.DejTyp(), 3); });

        p.odpovedi.text("10");
        p.f.mnuNahodneKomplex->trigger();
        bool imaginarni = false;
        ProKazdou(m, [&](const TKomplexniZlomek& z) {
            QVERIFY(JeCele(z.Re) && JeCele(z.Im));
            QVERIFY(z.Re.Cela >= 0 && z.Re.Cela <= 9 && z.Im.Cela >= 0 && z.Im.Cela <= 9);
            imaginarni |= !z.Im.JeNula();
        });
        QVERIFY(imaginarni);
        // A plain complex fill leaves the picture of the random button alone.
        QCOMPARE(Obraz(p.f.tobNahodne->icon()), Obraz(Obrazek(18)));

        // Maximum 1: every draw is 0, fractions included.
        for (QAction* a : {p.f.mnuNahodneCisla, p.f.mnuNahodneZlomky, p.f.mnuNahodneDesetinna, p.f.mnuNahodneKomplex}) {
            p.odpovedi.text("1");
            a->trigger();
            ProKazdou(m, [](const TKomplexniZlomek& z) { QVERIFY(z.JeNula() && z.Re.Jmenovatel == 1); });
        }
        QVERIFY(p.odpovedi.done());
        QCOMPARE(m.PocetRadku, 10);
        QCOMPARE(m.Nazev, std::string("A"));
    }

    // The identity form (the upper form with ones on the diagonal, then the lower form) of a random system
    // gives back its hidden solution: whole numbers from 1 to the maximum, both parts for complex ones.
    // Fractions can outgrow the limit during the elimination; a solution that fell back to reals must
    // still be the whole number to the last bits, and most stay exact.
    void randomSystemSolvesToItsHiddenSolution_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<bool>("komplexni");
        QTest::addColumn<int>("presnychAspon");  // of the 12 systems, those with an exact solution
        QTest::newRow("whole numbers") << "mnuNahodneSoustavaCisla" << false << 12;
        QTest::newRow("fractions") << "mnuNahodneSoustavaZlomky" << false << 6;
        QTest::newRow("decimal numbers") << "mnuNahodneSoustavaDesetinna" << false << 6;
        QTest::newRow("complex numbers") << "mnuNahodneSoustavaKomplex" << true << 12;
    }
    void randomSystemSolvesToItsHiddenSolution()
    {
        QFETCH(QString, akce);
        QFETCH(bool, komplexni);
        QFETCH(int, presnychAspon);
        Prostredi p;
        auto* prikaz = p.f.findChild<QAction*>(akce);
        QVERIFY(prikaz);
        TMDIChild* okno = p.Otevri(SystemOf({{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}}));
        const int32_t k = 3;
        // Whole in 1 .. 10: exactly for an exact part, to the precision of an 80-bit real for a real one.
        const auto celeOdJedneDoDeseti = [](const TZlomek& z) {
            const long double cele = std::round(z.Hodnota);
            const bool cislo = z.Typ == 4 ? std::fabs(z.Hodnota - cele) <= 1e-15L * cele
                                          : z.Citatel == 0 && z.Hodnota == cele;
            return cislo && cele >= 1 && cele <= 10;
        };
        int regularnich = 0, presnych = 0;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            p.f.Nahoda().seed(seed);
            p.odpovedi.text("10");
            prikaz->trigger();
            QVERIFY(p.odpovedi.done());
            const TVelorin& m = okno->Obsah();
            QVERIFY(m.JeSoustava);
            TKomplexniZlomek D;
            int32_t h = 0;
            DeterminantAHodnost(m.Vyrizni(0, 0, k, k), D, h);
            if (h < k)
                continue;
            ++regularnich;
            const TVelorin R = DolniTrojuhelnikova(HorniTrojuhelnikova(m, true, false, false), false, false, false);
            bool presne = true;
            for (int32_t i = 0; i < k; ++i) {
                const TKomplexniZlomek& x = R.Prvky[i][k];
                presne &= x.Re.Typ != 4 && x.Im.Typ != 4;
                QVERIFY2(celeOdJedneDoDeseti(x.Re), x.NaText().c_str());
                QVERIFY2(komplexni ? celeOdJedneDoDeseti(x.Im) : x.Im.JeNula(), x.NaText().c_str());
            }
            presnych += presne;
        }
        QVERIFY2(regularnich >= 10, "most random 3 x 3 systems are regular");
        QVERIFY(presnych >= std::min(presnychAspon, regularnich));
        QCOMPARE(Obraz(p.f.tobNahodne->icon()), Obraz(Obrazek(komplexni ? 21 : 18)));
    }

    // A system's fractions are reduced; the decimal kind marks every coefficient with kind 3.
    void systemFractionsAreReduced()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(SystemOf({{"0", "0", "0"}, {"0", "0", "0"}}));
        for (QAction* a : {p.f.mnuNahodneSoustavaZlomky, p.f.mnuNahodneSoustavaDesetinna}) {
            for (unsigned seed = 1; seed <= 20; ++seed) {
                p.f.Nahoda().seed(seed);
                p.odpovedi.text("10");
                a->trigger();
                ProKazdou(okno->Obsah().Vyrizni(0, 0, 2, 2), [&](const TKomplexniZlomek& z) {
                    QVERIFY(z.Re.Citatel == 0 || Nsd(z.Re.Citatel, z.Re.Jmenovatel) == 1);
                    if (a == p.f.mnuNahodneSoustavaDesetinna)
                        QCOMPARE(z.DejTyp(), 3);
                });
            }
        }
        QVERIFY(p.odpovedi.done());
    }

    // Maximum 2: coefficients 0 or 1, solution values 1 or 2, so some choice of 1s and 2s solves every row.
    void systemWithMaximumTwo()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(SystemOf({{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}}));
        p.f.Nahoda().seed(5);
        p.odpovedi.text("2");
        p.f.mnuNahodneSoustavaCisla->trigger();
        const TVelorin& m = okno->Obsah();
        bool vyreseno = false;
        for (int volba = 0; volba < 8 && !vyreseno; ++volba) {
            vyreseno = true;
            for (const TRadekVelorin& radek : m.Prvky) {
                int64_t soucet = 0;
                for (int j = 0; j < 3; ++j) {
                    QVERIFY(radek[j].Re.Cela == 0 || radek[j].Re.Cela == 1);
                    soucet += radek[j].Re.Cela * (1 + ((volba >> j) & 1));
                }
                vyreseno &= soucet == radek[3].Re.Cela;
            }
        }
        QVERIFY(vyreseno);

        // Maximum 1: coefficients 0, solution values 1, right-hand sides 0.
        p.odpovedi.text("1");
        p.f.mnuNahodneSoustavaKomplex->trigger();
        ProKazdou(m, [](const TKomplexniZlomek& z) { QVERIFY(z.JeNula()); });
        QVERIFY(p.odpovedi.done());
    }

    void systemFillNeedsOneMoreColumn()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(MatrixOf({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}));
        const std::vector<TRadekVelorin> predtim = okno->Obsah().Prvky;
        for (QAction* a : {p.f.mnuNahodneSoustavaCisla, p.f.mnuNahodneSoustavaZlomky, p.f.mnuNahodneSoustavaDesetinna,
                           p.f.mnuNahodneSoustavaKomplex}) {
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
        QCOMPARE(Obraz(p.f.tobNahodne->icon()), Obraz(Obrazek(18)));
    }

    void fillsWithoutWindowDoNothing()
    {
        Prostredi p;
        for (QAction* a : {p.f.mnuNahodneCisla, p.f.mnuNahodneSoustavaKomplex})
            a->trigger();
        QVERIFY(p.odpovedi.asked.isEmpty());
    }
};

QTEST_MAIN(TestNove)
#include "tst_nove.moc"
