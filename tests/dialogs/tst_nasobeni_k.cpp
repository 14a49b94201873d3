// The multiply-by-constant dialog: the constant read as a complex number, and a constant that does not
// read leaving the dialog open with the text as typed.
#include <QLineEdit>
#include <QPushButton>

#include "gui/Prostredi.h"
#include "dialogs/uNasobeniK.h"

using namespace velorin;
using namespace velorin::gui;

// Runs the multiply command from the menu action to the result window. Each test opens a matrix,
// queues in p.odpovedi what is to happen inside the dialog, and then triggers the action, during
// which the queued lambda presses the buttons. The checks after the trigger read the windows and
// whatever the lambda stored in local variables.
class TestNasobeniK : public QObject {
    Q_OBJECT

private slots:
    void konstanta_data()
    {
        QTest::addColumn<QString>("konstanta");
        QTest::addColumn<Bunky>("vysledek");
        // The null string tells the test to leave the dialog's preset text alone, so multiplying
        // by 1 must give back the source.
        QTest::newRow("initial 1") << QString() << Bunky{{"1", "1/2"}, {"-3", "0"}};
        QTest::newRow("0") << "0" << Bunky{{"0", "0"}, {"0", "0"}};
        // -2/3 · 1/2 = -1/3 and -2/3 · -3 = 2.
        QTest::newRow("fraction") << "-2/3" << Bunky{{"-2/3", "-1/3"}, {"2", "0"}};
        QTest::newRow("imaginary unit") << "i1" << Bunky{{"i", "i(1/2)"}, {"-i3", "0"}};
    }
    void konstanta()
    {
        QFETCH(QString, konstanta);
        QFETCH(Bunky, vysledek);

        Prostredi p;
        TMDIChild* S = p.Otevri(Matice({{"1", "1/2"}, {"-3", "0"}}));
        TfrmNasobeniK& dlg = p.app.frmNasobeniK;
        p.odpovedi.dialog([&](QDialog&) {
            QCOMPARE(dlg.edtKonstanta->text(), QStringLiteral("1"));
            // A null string differs from a typed "0", which is set like the other constants.
            if (!konstanta.isNull())
                dlg.edtKonstanta->setText(konstanta);
            dlg.btnOK->click();
        });
        p.f.Akce(TPrikaz::mnuNasobitK)->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.PocetOken(), 2);
        QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("V"));
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), Texty(Matice(vysledek)));
        QCOMPARE(Texty(S->Obsah()), Texty(Matice({{"1", "1/2"}, {"-3", "0"}})));
    }

    void spatnaKonstanta()
    {
        Prostredi p;
        p.Otevri(Matice({{"1", "2"}}));
        TfrmNasobeniK& dlg = p.app.frmNasobeniK;
        QSignalSpy zavreno(&dlg, &QDialog::finished);
        // Starts at -1 so that the later comparison with 0 fails if the lambda never ran.
        int zavrenoPoChybe = -1;
        QString textPoChybe;
        p.odpovedi.dialog([&](QDialog&) {
            dlg.edtKonstanta->setText(QStringLiteral("2x"));
            dlg.btnOK->click();
            zavrenoPoChybe = int(zavreno.count());
            textPoChybe = dlg.edtKonstanta->text();
            // The rejected constant leaves the dialog open, so the lambda has to end it itself.
            dlg.btnCancel->click();
        });
        p.odpovedi.ok();
        p.f.Akce(TPrikaz::mnuNasobitK)->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(), QStringList{QStringLiteral("Špatný formát čísla!")});
        QCOMPARE(zavrenoPoChybe, 0);
        QCOMPARE(textPoChybe, QStringLiteral("2x"));
        QCOMPARE(p.PocetOken(), 1);
    }
};

QTEST_MAIN(TestNasobeniK)
#include "tst_nasobeni_k.moc"
