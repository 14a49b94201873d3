// The two-matrix dialog: sum, difference and product with the operands in the order of the two lists,
// size errors that leave the dialog open with its choices, and a long product cancelled or with its
// source closed while it runs.
#include <random>

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "gui/Prostredi.h"
#include "dialogs/uOperace.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

QAction* Prikaz(TMainForm& f, const QString& operace) { return f.AkceOperace(operace.toStdString()); }

// Fractions whose product is long enough to do something while it runs.
TVelorin Zlomky(int32_t n, const std::string& nazev, unsigned seminko)
{
    std::mt19937 nahoda{seminko};
    std::uniform_int_distribution<int> cislo(1, 97);
    TVelorin m = TVelorin::Create(n, n, nazev);
    for (TRadekVelorin& radek : m.Prvky)
        for (TKomplexniZlomek& z : radek)
            z = TKomplexniZlomek::CreateText(std::to_string(cislo(nahoda)) + "/" + std::to_string(cislo(nahoda)));
    return m;
}

} // namespace

class TestOperaceDvou : public QObject {
    Q_OBJECT

private slots:
    // P is opened first, Q second (and stays active); the lists name the operands by caption.
    void vysledky_data()
    {
        QTest::addColumn<QString>("operace");
        QTest::addColumn<Bunky>("P");
        QTest::addColumn<Bunky>("Q");
        QTest::addColumn<QString>("prvni");
        QTest::addColumn<QString>("druha");
        QTest::addColumn<Bunky>("vysledek");
        const Bunky p = {{"1", "2"}, {"3", "4"}};
        const Bunky q = {{"0", "1"}, {"1", "0"}};
        QTest::newRow("sum") << QStringLiteral("Scitat") << p << q << "P" << "Q" << Bunky{{"1", "3"}, {"4", "4"}};
        QTest::newRow("P - Q") << QStringLiteral("Odecitat") << p << q << "P" << "Q" << Bunky{{"1", "1"}, {"2", "4"}};
        QTest::newRow("Q - P") << QStringLiteral("Odecitat") << p << q << "Q" << "P" << Bunky{{"-1", "-1"}, {"-2", "-4"}};
        QTest::newRow("P Q") << QStringLiteral("Nasobit") << p << q << "P" << "Q" << Bunky{{"2", "1"}, {"4", "3"}};
        QTest::newRow("Q P") << QStringLiteral("Nasobit") << p << q << "Q" << "P" << Bunky{{"3", "4"}, {"1", "2"}};
        QTest::newRow("square of one window") << QStringLiteral("Nasobit") << p << q << "P" << "P" << Bunky{{"7", "10"}, {"15", "22"}};
        QTest::newRow("2 x 3 times 3 x 2") << QStringLiteral("Nasobit") << Bunky{{"1", "2", "3"}, {"4", "5", "6"}} << Bunky{{"1", "0"}, {"0", "1"}, {"1", "1"}} << "P" << "Q" << Bunky{{"4", "5"}, {"10", "11"}};
    }
    void vysledky()
    {
        QFETCH(QString, operace);
        QFETCH(Bunky, P);
        QFETCH(Bunky, Q);
        QFETCH(QString, prvni);
        QFETCH(QString, druha);
        QFETCH(Bunky, vysledek);

        Prostredi p;
        p.Otevri(Matice(P, "P"));
        p.Otevri(Matice(Q, "Q"));
        TfrmOperaceDvou& dlg = p.app.frmOperaceDvou;
        p.odpovedi.dialog([&](QDialog&) {
            dlg.cmbVelorin1->setCurrentText(prvni);
            dlg.cmbVelorin2->setCurrentText(druha);
            dlg.edtVysledek->setText(QStringLiteral("R"));
            dlg.btnOK->click();
        });
        Prikaz(p.f, operace)->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.PocetOken(), 3);
        QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("R"));
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), Texty(Matice(vysledek)));
    }

    // P is 2 x 3 and Q is 3 x 2: P and Q cannot be added or subtracted, P cannot be multiplied by itself.
    // The error box, no window, and the dialog stays open with its choices for another try that fits.
    void rozmery_data()
    {
        QTest::addColumn<QString>("operace");
        QTest::addColumn<QStringList>("chybne");
        QTest::addColumn<QStringList>("spravne");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("sum") << QStringLiteral("Scitat") << QStringList{"P", "Q"} << QStringList{"P", "P"}
                             << "Nelze sčítat, velorin mají různé rozměry.";
        QTest::newRow("difference") << QStringLiteral("Odecitat") << QStringList{"P", "Q"} << QStringList{"Q", "Q"}
                                    << "Nelze odečítat, velorin mají různé rozměry.";
        QTest::newRow("product") << QStringLiteral("Nasobit") << QStringList{"P", "P"} << QStringList{"P", "Q"}
                                 << "Špatné rozměry velorin pro násobení.";
    }
    void rozmery()
    {
        QFETCH(QString, operace);
        QFETCH(QStringList, chybne);
        QFETCH(QStringList, spravne);
        QFETCH(QString, zprava);

        Prostredi p;
        p.Otevri(Matice({{"1", "2", "3"}, {"4", "5", "6"}}, "P"));
        p.Otevri(Matice({{"1", "0"}, {"0", "1"}, {"1", "1"}}, "Q"));
        TfrmOperaceDvou& dlg = p.app.frmOperaceDvou;
        QSignalSpy zavreno(&dlg, &QDialog::finished);
        QStringList poChybe;
        p.odpovedi.dialog([&](QDialog&) {
            dlg.cmbVelorin1->setCurrentText(chybne[0]);
            dlg.cmbVelorin2->setCurrentText(chybne[1]);
            dlg.edtVysledek->setText(QStringLiteral("R"));
            dlg.btnOK->click();
            poChybe = {QString::number(zavreno.count()), dlg.cmbVelorin1->currentText(),
                       dlg.cmbVelorin2->currentText(), dlg.edtVysledek->text()};
            dlg.cmbVelorin1->setCurrentText(spravne[0]);
            dlg.cmbVelorin2->setCurrentText(spravne[1]);
            dlg.btnOK->click();
        });
        p.odpovedi.ok();
        Prikaz(p.f, operace)->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(), QStringList{zprava});
        QCOMPARE(poChybe, QStringList{"0"} + chybne + QStringList{"R"});
        QCOMPARE(zavreno.count(), 1);
        QCOMPARE(p.PocetOken(), 3);
        QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("R"));
    }

    // While a long product runs, Cancel leaves everything as it was and the dialog open; the source window
    // closed meanwhile does not stop the product, whose result opens under the name typed before.
    void dlouhySoucin_data()
    {
        QTest::addColumn<bool>("zrusit");
        QTest::newRow("cancelled") << true;
        QTest::newRow("its source closed") << false;
    }
    void dlouhySoucin()
    {
        QFETCH(bool, zrusit);
        Prostredi p;
        p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(false);
        TMDIChild* P = p.Otevri(Zlomky(120, "P", 1));
        p.Otevri(Zlomky(120, "Q", 2));
        QPointer<QMdiSubWindow> ramP = P->Ram();
        TfrmOperaceDvou& dlg = p.app.frmOperaceDvou;
        bool behem = false;
        QTimer hodiny;
        hodiny.setInterval(0);
        connect(&hodiny, &QTimer::timeout, this, [&] {
            if (!dlg.Pocita() || behem)
                return;
            behem = true;
            if (zrusit) {
                dlg.btnCancel->click();
            } else {
                ramP->close();
                delete ramP;
            }
        });
        p.odpovedi.dialog([&](QDialog&) {
            dlg.cmbVelorin1->setCurrentText(QStringLiteral("P"));
            dlg.cmbVelorin2->setCurrentText(QStringLiteral("Q"));
            dlg.edtVysledek->setText(QStringLiteral("R"));
            hodiny.start();
            dlg.btnOK->click();
            hodiny.stop();
        });
        Prikaz(p.f, QStringLiteral("Nasobit"))->trigger();

        QVERIFY(p.odpovedi.done());
        QVERIFY(behem);
        QVERIFY(!dlg.Pocita());
        if (zrusit) {
            QCOMPARE(p.PocetOken(), 2);
            QVERIFY(dlg.result() != QDialog::Accepted);
        } else {
            QVERIFY(!ramP);
            QCOMPARE(p.PocetOken(), 2);
            QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("R"));
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
    }
};

QTEST_MAIN(TestOperaceDvou)
#include "tst_operace_dvou.moc"
