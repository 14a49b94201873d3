// A long elimination runs on a thread of its own: the source window's gauge follows it, other windows
// repaint and take input meanwhile, OK cannot start a second run, the settings cannot change, Cancel
// cancels it leaving everything as it was, and closing the source window in the middle does no harm.
#include <algorithm>
#include <random>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QTimer>

#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "dialogs/uOperaceJedne.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

TVelorin NahodnaVelorin(int32_t n, const std::string& nazev)
{
    std::mt19937 nahoda{uint32_t(n)};
    std::uniform_int_distribution<int> cislo(-9, 9);
    TVelorin m = TVelorin::Create(n, n, nazev);
    for (TRadekVelorin& radek : m.Prvky)
        for (TKomplexniZlomek& z : radek)
            z = TKomplexniZlomek::CreateInt(cislo(nahoda));
    return m;
}

// Counts the paint events a widget receives, and how many of them arrived while `behem` held.
class PocitadloKresleni : public QObject {
public:
    PocitadloKresleni(QWidget* w, std::function<bool()> behem) : behem_(std::move(behem)) { w->installEventFilter(this); }
    int celkem = 0;
    int behemVypoctu = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++celkem;
            behemVypoctu += behem_();
        }
        return false;
    }

private:
    std::function<bool()> behem_;
};

// The order of the long runs: long enough for the gauge to move many times.
constexpr int32_t kRad = 300;

} // namespace

class TestOperacePrubeh : public QObject {
    Q_OBJECT

private slots:
    // A run of two parts (the upper form, then the lower) has them one after another on the gauge, which
    // names the part running: the gauge never goes back.
    void ukazatelADalsiOkna_data()
    {
        QTest::addColumn<TPrikaz>("prikaz");
        QTest::addColumn<QStringList>("casti");
        QTest::newRow("upper form") << TPrikaz::mnuHorniTrojuh << QStringList{};
        const QStringList dve{QStringLiteral("1/2: horní tvar"), QStringLiteral("2/2: dolní tvar")};
        QTest::newRow("inverse") << TPrikaz::mnuInverzni << dve;
        QTest::newRow("identity form") << TPrikaz::mnuJednotkova << dve;
    }
    void ukazatelADalsiOkna()
    {
        QFETCH(TPrikaz, prikaz);
        QFETCH(QStringList, casti);
        const int dilu = std::max(1, int(casti.size()));
        // The window's thread must have had its share of the processor while the run went: on a machine
        // loaded by other programs it may get none for the whole of a short run, which says nothing about the
        // program. Such a run is repeated (a window's thread that the run blocks never gets it, and fails).
        for (int pokus = 1;; ++pokus) {
            Prostredi p;
            p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(false);
            TMDIChild* jine = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}, "Jiné"));
            TMDIChild* W = p.Otevri(NahodnaVelorin(kRad, "S"));
            TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
            PocitadloKresleni kresleni(jine, [&] { return dlg.Pocita(); });
            PocitadloKresleni kresleniUkazatele(Prvky(W).gauProgress, [&] { return dlg.Pocita(); });

            // A zero-interval timer fires whenever the window's thread is idle during the run: it samples the
            // gauge, asks the other window to repaint (as the window system does when something uncovers it)
            // and tries to start a second run.
            QList<int> hodnoty;
            QStringList texty;
            int maximum = -1;
            bool vzdyViditelny = true;
            bool okVypnuto = true;
            QTimer hodiny;
            hodiny.setInterval(0);
            connect(&hodiny, &QTimer::timeout, this, [&] {
                if (!dlg.Pocita())
                    return;
                hodnoty.append(Prvky(W).gauProgress->value());
                maximum = Prvky(W).gauProgress->maximum();
                vzdyViditelny = vzdyViditelny && Prvky(W).gauProgress->isVisible();
                okVypnuto = okVypnuto && !dlg.btnOK->isEnabled() && dlg.btnCancel->isEnabled();
                jine->update();
                dlg.btnOK->click();
                dlg.btnOKClick();
            });
            int posledni = -1;
            // What the gauge said at each of its values.
            connect(Prvky(W).gauProgress, &QProgressBar::valueChanged, this, [&](int v) {
                posledni = v;
                const QString text = Prvky(W).gauProgress->isTextVisible() ? Prvky(W).gauProgress->format() : QString();
                if (!text.isEmpty() && (texty.isEmpty() || texty.last() != text))
                    texty.append(text);
            });
            QSignalSpy zavreno(&dlg, &QDialog::finished);
            p.odpovedi.dialog([&](QDialog&) {
                hodiny.start();
                dlg.btnOK->click();
                hodiny.stop();
            });
            p.f.Akce(prikaz)->trigger();
            if ((hodnoty.size() < 20 || kresleniUkazatele.behemVypoctu < 2) && pokus < 3) {
                qInfo("attempt %d: the window's thread sampled the run %d times only; again", pokus, int(hodnoty.size()));
                continue;
            }

            QVERIFY(p.odpovedi.done());
            QCOMPARE(maximum, kRad * dilu);
            QVERIFY(vzdyViditelny);
            QVERIFY(okVypnuto);
            // Rising from the first step to the last, never back, and the parts named in turn.
            QVERIFY(!hodnoty.isEmpty());
            QCOMPARE(hodnoty.constFirst(), 0);
            QVERIFY(std::is_sorted(hodnoty.cbegin(), hodnoty.cend()));
            QVERIFY2(posledni >= kRad * dilu - 1, qPrintable(QString::number(posledni)));
            QCOMPARE(texty, casti);
            qInfo("during the run: %d gauge samples, %d paint events of the gauge, %d of the other window",
                  int(hodnoty.size()), kresleniUkazatele.behemVypoctu, kresleni.behemVypoctu);
            QVERIFY(kresleniUkazatele.behemVypoctu >= 2);
            QVERIFY2(kresleni.behemVypoctu >= 10, qPrintable(QString::number(kresleni.behemVypoctu)));
            QVERIFY(Prvky(W).gauProgress->isHidden());
            // One result, the dialog closed once, by OK.
            QCOMPARE(p.PocetOken(), 3);
            QCOMPARE(zavreno.count(), 1);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(p.f.AktivniOkno()->Obsah().PocetSloupcu, kRad);
            break;
        }
    }

    // Cancelled in the middle of a long run: no window opens, the source is as it was, the dialog stays
    // open; meanwhile another window took typing and the settings could not be changed.
    void zruseniBehemVypoctu()
    {
        Prostredi p;
        p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(false);
        TMDIChild* jine = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}, "Jiné"));
        TMDIChild* W = p.Otevri(NahodnaVelorin(kRad, "S"));
        const QStringList pred = Texty(W->Obsah());
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        QAction* nastaveni = p.f.Akce(TPrikaz::mnuGaussJednicky);
        const bool jednicky = nastaveni->isChecked();

        bool nastaveniZamceno = false, napsano = false, zrusenoBehem = false;
        QElapsedTimer odZruseni;
        QTimer hodiny;
        hodiny.setInterval(0);
        connect(&hodiny, &QTimer::timeout, this, [&] {
            if (!dlg.Pocita() || zrusenoBehem || Prvky(W).gauProgress->value() < 2)
                return;
            // The other window takes typing while the run goes on.
            p.Aktivuj(jine);
            Mrizka(jine)->setFocus();
            Mrizka(jine)->setCurrentIndex(Mrizka(jine)->model()->index(0, 0));
            QTest::keyClicks(Mrizka(jine), QStringLiteral("7"));
            if (QWidget* editor = Mrizka(jine)->OtevrenyEditor())
                QTest::keyClick(editor, Qt::Key_Down);
            napsano = jine->Obsah().Prvky[0][0].NaText() == "7";
            nastaveni->trigger();
            nastaveniZamceno = !nastaveni->isEnabled() && nastaveni->isChecked() == jednicky;
            zrusenoBehem = dlg.Pocita();
            odZruseni.start();
            dlg.btnCancel->click();
        });
        p.odpovedi.dialog([&](QDialog&) {
            hodiny.start();
            dlg.btnOK->click();
            hodiny.stop();
        });
        p.f.Akce(TPrikaz::mnuInverzni)->trigger();
        const qint64 ms = odZruseni.elapsed();

        QVERIFY(p.odpovedi.done());
        QVERIFY(zrusenoBehem);
        qInfo("the run ended %lld ms after Cancel", ms);
        QVERIFY(napsano);
        QVERIFY(nastaveniZamceno);
        QCOMPARE(nastaveni->isChecked(), jednicky);
        QVERIFY(nastaveni->isEnabled());
        QCOMPARE(p.PocetOken(), 2);
        QCOMPARE(Texty(W->Obsah()), pred);
        QVERIFY(Prvky(W).gauProgress->isHidden());
        QVERIFY(!dlg.Pocita());
        QVERIFY(dlg.result() != QDialog::Accepted);
    }

    // The exact logged inverse of a 200 x 200 whole matrix would take minutes and gigabytes: the user hears
    // it before anything begins and may decline; without the log FLINT takes it at once, unasked.
    void odhadPredDlouhymVypoctem_data()
    {
        QTest::addColumn<bool>("postup");
        QTest::newRow("logged: asked, declined") << true;
        QTest::newRow("not logged: not asked") << false;
    }
    void odhadPredDlouhymVypoctem()
    {
        QFETCH(bool, postup);
        Prostredi p;
        p.f.Akce(TPrikaz::mnuPresneBezOmezeni)->trigger();
        TMDIChild* W = p.Otevri(NahodnaVelorin(200, "S"));
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        bool otevrenPoOdmitnuti = false;
        p.odpovedi.dialog([&](QDialog&) {
            dlg.chkPostup->setChecked(postup);
            dlg.btnOK->click();
            otevrenPoOdmitnuti = dlg.result() != QDialog::Accepted;
            if (postup)
                dlg.reject();
        });
        if (postup)
            p.odpovedi.no();
        p.f.Akce(TPrikaz::mnuInverzni)->trigger();
        QVERIFY(p.odpovedi.done());
        if (!postup) {
            QCOMPARE(p.PocetOken(), 2);
            QCOMPARE(p.f.AktivniOkno()->Obsah().PocetRadku, 200);
            return;
        }
        const QString otazka = p.odpovedi.asked.last().text;
        QVERIFY2(otazka.startsWith(QStringLiteral("Výpočet potrvá odhadem asi ")) && otazka.endsWith(QStringLiteral("Má se spustit?")),
                 qPrintable(otazka));
        qInfo("%s", qPrintable(otazka));
        // Declined: nothing ran, the dialog stayed open for another choice.
        QVERIFY(otevrenPoOdmitnuti);
        QCOMPARE(p.PocetOken(), 1);
        QVERIFY(Prvky(W).gauProgress->isHidden());
    }

    // The source window is closed and destroyed between two steps: the run goes on with its own copy.
    void zavreniZdrojeBehemVypoctu_data()
    {
        QTest::addColumn<TPrikaz>("prikaz");
        QTest::addColumn<bool>("nuly");  // a zero matrix: the partial result (Yes) is made after the close
        QTest::newRow("identity form") << TPrikaz::mnuJednotkova << false;
        QTest::newRow("inverse") << TPrikaz::mnuInverzni << false;
        QTest::newRow("partial upper form") << TPrikaz::mnuHorniTrojuh << true;
    }
    void zavreniZdrojeBehemVypoctu()
    {
        QFETCH(TPrikaz, prikaz);
        QFETCH(bool, nuly);
        Prostredi p;
        p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(false);
        TMDIChild* W = p.Otevri(nuly ? TVelorin::Create(30, 30, "S") : NahodnaVelorin(30, "S"));
        const TVelorin ocekavany =
            nuly       ? W->Obsah()
            : prikaz == TPrikaz::mnuJednotkova
                ? DolniTrojuhelnikova(HorniTrojuhelnikova(W->Obsah(), true, false, false), false, false, false)
                : Inverzni(W->Obsah());
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        QPointer<QMdiSubWindow> ram = W->Ram();
        QTimer hodiny;
        hodiny.setInterval(0);
        connect(&hodiny, &QTimer::timeout, this, [&] {
            if (dlg.Pocita() && ram) {
                ram->close();
                delete ram;
            }
        });
        p.odpovedi.dialog([&](QDialog&) {
            hodiny.start();
            dlg.btnOK->click();
            hodiny.stop();
        });
        if (nuly)
            p.odpovedi.yes();
        p.f.Akce(prikaz)->trigger();

        QVERIFY(p.odpovedi.done());
        QVERIFY(!ram);
        QCOMPARE(p.PocetOken(), 1);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("V"));
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), Texty(ocekavany));
    }
};

QTEST_MAIN(TestOperacePrubeh)
#include "tst_operace_prubeh.moc"
