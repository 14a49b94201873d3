// A long elimination: the source window's gauge moves step by step while pending events run, other
// windows repaint meanwhile, OK and Cancel cannot start or abandon anything, and closing the source
// window in the middle does no harm.
#include <random>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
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

} // namespace

class TestOperacePrubeh : public QObject {
    Q_OBJECT

private slots:
    void ukazatelADalsiOkna()
    {
        Prostredi p;
        p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(false);
        TMDIChild* jine = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}, "Jiné"));
        TMDIChild* W = p.Otevri(NahodnaVelorin(150, "S"));
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        PocitadloKresleni kresleni(jine, [&] { return dlg.Pocita(); });
        PocitadloKresleni kresleniUkazatele(Prvky(W).gauProgress, [&] { return dlg.Pocita(); });

        // A zero-interval timer fires whenever the elimination lets pending events run: it samples the
        // gauge, asks the other window to repaint (as the window system does when something uncovers it)
        // and tries to start a second run and to close the dialog.
        QList<int> hodnoty;
        int maximum = -1;
        bool vzdyViditelny = true;
        bool tlacitkaVypnuta = true;
        QTimer hodiny;
        hodiny.setInterval(0);
        connect(&hodiny, &QTimer::timeout, this, [&] {
            if (!dlg.Pocita())
                return;
            hodnoty.append(Prvky(W).gauProgress->value());
            maximum = Prvky(W).gauProgress->maximum();
            vzdyViditelny = vzdyViditelny && Prvky(W).gauProgress->isVisible();
            tlacitkaVypnuta = tlacitkaVypnuta && !dlg.btnOK->isEnabled() && !dlg.btnCancel->isEnabled();
            jine->update();
            dlg.btnOK->click();
            dlg.btnOKClick();
            dlg.reject();
        });
        QSignalSpy zavreno(&dlg, &QDialog::finished);
        p.odpovedi.dialog([&](QDialog&) {
            hodiny.start();
            dlg.btnOK->click();
            hodiny.stop();
        });
        p.f.Akce(TPrikaz::mnuHorniTrojuh)->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(maximum, 150);
        QVERIFY(vzdyViditelny);
        QVERIFY(tlacitkaVypnuta);
        // One sample per step at least, rising from the first step to the last.
        QVERIFY2(hodnoty.size() >= 150, qPrintable(QString::number(hodnoty.size())));
        QCOMPARE(hodnoty.constFirst(), 0);
        QVERIFY(std::is_sorted(hodnoty.cbegin(), hodnoty.cend()));
        QVERIFY(hodnoty.constLast() >= 149);
        qInfo("during the run: %d gauge samples, %d paint events of the gauge, %d of the other window",
              int(hodnoty.size()), kresleniUkazatele.behemVypoctu, kresleni.behemVypoctu);
        QVERIFY(kresleniUkazatele.behemVypoctu >= 10);
        QVERIFY2(kresleni.behemVypoctu >= 100, qPrintable(QString::number(kresleni.behemVypoctu)));
        QVERIFY(Prvky(W).gauProgress->isHidden());
        // One result, the dialog closed once, by OK.
        QCOMPARE(p.PocetOken(), 3);
        QCOMPARE(zavreno.count(), 1);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(p.f.AktivniOkno()->Obsah().PocetSloupcu, 150);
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
