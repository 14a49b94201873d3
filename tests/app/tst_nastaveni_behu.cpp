// A run that lets events through computes with the settings of its start: the items that would change them
// are disabled until it ends, so an attempt to toggle one meanwhile changes neither the setting nor the
// result.
#include <random>

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "dialogs/uOperaceJedne.h"
#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "window/OknoReseni.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// Fractions whose elimination leaves the 64-bit fields: reals with the setting off, big values with it on.
TVelorin NahodneZlomky(int32_t n)
{
    std::mt19937 nahoda{uint32_t(n)};
    std::uniform_int_distribution<int64_t> cislo(-99, 99), jmenovatel(1, 97);
    TVelorin m = TVelorin::Create(n, n + 1, "S");
    for (TRadekVelorin& radek : m.Prvky)
        for (TKomplexniZlomek& z : radek)
            z = TKomplexniZlomek::CreateParts(TZlomek::Create(true, 0, cislo(nahoda), jmenovatel(nahoda)),
                                              TZlomek::CreateInt(true, 0));
    m.NastavSoustavu(true);
    return m;
}

// What the command left: the texts of the result window.
QStringList Vysledek(TMainForm& f, TPrikaz prikaz)
{
    if (prikaz != TPrikaz::mnuReseniSoustavy)
        return Texty(f.AktivniOkno()->Obsah());
    QStringList t;
    for (const TOknoReseni* o : f.Plocha()->findChildren<TOknoReseni*>())
        for (const TSloupecPopisu& c : o->Popis().Sloupce)
            for (const std::string& h : c.Hodnoty)
                t.append(QString::fromStdString(h));
    return t;
}

} // namespace

class TestNastaveniBehu : public QObject {
    Q_OBJECT

private slots:
    void settingsCannotChangeDuringARun_data()
    {
        QTest::addColumn<TPrikaz>("prikaz");
        QTest::newRow("solution set") << TPrikaz::mnuReseniSoustavy;
        QTest::newRow("identity form") << TPrikaz::mnuJednotkova;
        QTest::newRow("upper form") << TPrikaz::mnuHorniTrojuh;
    }
    void settingsCannotChangeDuringARun()
    {
        QFETCH(TPrikaz, prikaz);
        // The same command twice, the second time with every setting item triggered whenever the run lets
        // events through.
        QStringList vysledky[2];
        for (const bool prepinat : {false, true}) {
            Prostredi p;
            p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(false);
            TMDIChild* W = p.Otevri(NahodneZlomky(40));
            TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
            const TPrikaz nastaveni[] = {TPrikaz::mnuPresneBezOmezeni, TPrikaz::mnuGaussJednicky, TPrikaz::mnuGaussCela};
            int pokusu = 0;
            bool vypnuto = true;
            QTimer hodiny;
            hodiny.setInterval(0);
            connect(&hodiny, &QTimer::timeout, this, [&] {
                if (!prepinat || Prvky(W).gauProgress->isHidden())
                    return;
                ++pokusu;
                for (TPrikaz n : nastaveni) {
                    vypnuto = vypnuto && !p.f.Akce(n)->isEnabled();
                    p.f.Akce(n)->trigger();
                }
            });
            const auto spust = [&] {
                hodiny.start();
                if (prikaz == TPrikaz::mnuReseniSoustavy)
                    p.f.Akce(prikaz)->trigger();
                else
                    dlg.btnOK->click();
                hodiny.stop();
            };
            if (prikaz == TPrikaz::mnuReseniSoustavy)
                spust();
            else {
                p.odpovedi.dialog([&](QDialog&) { spust(); });
                p.f.Akce(prikaz)->trigger();
            }
            QVERIFY(p.odpovedi.done());
            if (prepinat) {
                QVERIFY(pokusu > 0);
                QVERIFY(vypnuto);
            }
            for (TPrikaz n : nastaveni) {
                QVERIFY(!p.f.Akce(n)->isChecked());
                QVERIFY(p.f.Akce(n)->isEnabled());
            }
            QVERIFY(!PresneBezOmezeni);
            vysledky[prepinat] = Vysledek(p.f, prikaz);
        }
        QVERIFY(!vysledky[0].isEmpty());
        QCOMPARE(vysledky[1], vysledky[0]);
    }
};

QTEST_MAIN(TestNastaveniBehu)
#include "tst_nastaveni_behu.moc"
