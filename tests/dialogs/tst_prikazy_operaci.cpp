// The commands that open the operation dialogs: every menu item and tool button, nothing without a
// matrix window, the lists of open windows in the main window's order with the active one selected, and
// the result name kept between uses.
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "gui/Prostredi.h"
#include "dialogs/uNasobeniK.h"
#include "dialogs/uOperace.h"
#include "dialogs/uOperaceJedne.h"

using namespace velorin;
using namespace velorin::gui;

class TestPrikazyOperaci : public QObject {
    Q_OBJECT

    // The lists of the dialog a command opens.
    static QList<QComboBox*> Seznamy(TAplikace& app, QDialog& d)
    {
        if (&d == &app.frmOperaceDvou)
            return {app.frmOperaceDvou.cmbVelorin1, app.frmOperaceDvou.cmbVelorin2};
        if (&d == &app.frmNasobeniK)
            return {app.frmNasobeniK.cmbVelorin};
        return {app.frmOperaceJedne.cmbVelorin};
    }

private slots:
    void prikazy_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QString>("kod");  // the operation the dialog runs
        const struct {
            const char* menu;
            const char* tlacitko;
            const char* titulek;
            const char* kod;
        } prikazy[] = {
            {"mnuOpacna", "tobOpacna", "Opačná velorin", "Opacna"},
            {"mnuTransponovat", "tobTransponovat", "Transponovaná velorin", "Transponovat"},
            {"mnuHorniTrojuh", "tobHorniTrojuh", "Horní trojúhelníková velorin", "HorniTrojuh"},
            {"mnuDolniTrojuh", "tobDolniTrojuh", "Dolní trojúhelníková velorin", "DolniTrojuh"},
            {"mnuJednotkova", "tobJednotkova", "Jednotková velorin", "Jednotkova"},
            {"mnuDiagonalni", "tobDiagonalni", "Diagonální velorin", "Diagonalni"},
            {"mnuInverzni", "tobInverzni", "Inverzní velorin", "Inverzni"},
            {"mnuOriznout", "tobOriznout", "Oříznout velorin", "Oriznout"},
            {"mnuScitat", "tobScitat", "Sčítání", "Scitat"},
            {"mnuOdecitat", "tobOdcitat", "Odčítání", "Odecitat"},
            {"mnuNasobit", "tobNasobit", "Násobení", "Nasobit"},
            {"mnuNasobitK", "tobNasobitK", "Násobení konstantou", "NasobitK"},
        };
        for (const auto& p : prikazy)
            for (const char* akce : {p.menu, p.tlacitko})
                QTest::newRow(akce) << QString::fromLatin1(akce) << QString::fromUtf8(p.titulek) << QString::fromLatin1(p.kod);
    }
    void prikazy()
    {
        QFETCH(QString, akce);
        QFETCH(QString, titulek);
        QFETCH(QString, kod);

        Prostredi p;
        // A tool button is pressed; a menu item is triggered.
        QToolButton* tlacitko = p.f.findChild<QToolButton*>(akce);
        QAction* a = tlacitko ? tlacitko->defaultAction() : p.f.findChild<QAction*>(akce);
        QVERIFY(a);
        const auto spust = [&] { tlacitko ? tlacitko->click() : a->trigger(); };
        // Without a matrix window the command does nothing (it is disabled too; triggering it anyway
        // must not show the dialog).
        a->setEnabled(true);
        spust();
        QVERIFY(p.odpovedi.asked.isEmpty());

        p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        QVERIFY(a->isEnabled());
        QDialog* otevreny = nullptr;
        p.odpovedi.dialog([&](QDialog& d) {
            otevreny = &d;
            qobject_cast<TDialogOperace*>(&d)->btnCancel->click();
        });
        spust();

        QVERIFY(p.odpovedi.done());
        QVERIFY(otevreny);
        QCOMPARE(p.odpovedi.asked.at(0).caption, titulek);
        const TOperace* operace = otevreny == &p.app.frmOperaceJedne ? p.app.frmOperaceJedne.Operace
                                : otevreny == &p.app.frmOperaceDvou  ? p.app.frmOperaceDvou.Operace
                                : otevreny == &p.app.frmNasobeniK    ? p.app.frmNasobeniK.Operace
                                                                     : nullptr;
        QVERIFY(operace);
        QCOMPARE(QString::fromUtf8(operace->Id.data(), operace->Id.size()), kod);
        QCOMPARE(p.PocetOken(), 1);
    }

    // Three windows, the second one activated last: every list holds the three captions in the main
    // window's order (the most recently active first) and selects the active one.
    void seznamOken_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::newRow("one matrix") << "mnuTransponovat";
        QTest::newRow("two matrices") << "mnuScitat";
        QTest::newRow("constant") << "mnuNasobitK";
    }
    void seznamOken()
    {
        QFETCH(QString, akce);
        Prostredi p;
        p.Otevri(Matice({{"1"}}, "A"));
        TMDIChild* B = p.Otevri(Matice({{"2"}}, "B"));
        TMDIChild* C = p.Otevri(Matice({{"3"}}, "C"));
        p.Aktivuj(C);
        p.Aktivuj(B);
        QCOMPARE(p.f.AktivniOkno(), B);
        const QStringList poradi = Titulky(p.f.OknaMatic());
        QCOMPARE(poradi, (QStringList{"B", "C", "A"}));

        QStringList vybrane;
        QList<QStringList> obsahy;
        p.odpovedi.dialog([&](QDialog& d) {
            for (QComboBox* s : Seznamy(p.app, d)) {
                obsahy.append(Polozky(s));
                vybrane.append(s->currentText());
            }
            qobject_cast<TDialogOperace*>(&d)->btnCancel->click();
        });
        p.f.findChild<QAction*>(akce)->trigger();

        QVERIFY(p.odpovedi.done());
        QVERIFY(!obsahy.isEmpty());
        for (int i = 0; i < obsahy.size(); ++i) {
            QCOMPARE(obsahy[i], poradi);
            QCOMPARE(vybrane[i], QStringLiteral("B"));
        }
    }

    // The result is named "V" on first use; a typed name (and the constant) stays for the next use, while
    // the list is refilled.
    void textyMeziPouzitimi()
    {
        Prostredi p;
        TMDIChild* A = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}, "A"));
        TfrmOperaceJedne& jedne = p.app.frmOperaceJedne;
        TfrmNasobeniK& konstanta = p.app.frmNasobeniK;
        p.odpovedi.dialog([&](QDialog&) {
            QCOMPARE(jedne.edtVysledek->text(), QStringLiteral("V"));
            jedne.btnOK->click();
        });
        p.odpovedi.dialog([&](QDialog&) {
            jedne.edtVysledek->setText(QStringLiteral("Moje"));
            jedne.btnOK->click();
        });
        p.odpovedi.dialog([&](QDialog&) {
            QCOMPARE(jedne.edtVysledek->text(), QStringLiteral("Moje"));
            QCOMPARE(jedne.cmbVelorin->count(), 3);
            jedne.btnCancel->click();
        });
        p.odpovedi.dialog([&](QDialog&) {
            konstanta.edtKonstanta->setText(QStringLiteral("3"));
            konstanta.edtVysledek->setText(QStringLiteral("K"));
            konstanta.btnCancel->click();
        });
        p.odpovedi.dialog([&](QDialog&) {
            QCOMPARE(konstanta.edtKonstanta->text(), QStringLiteral("3"));
            QCOMPARE(konstanta.edtVysledek->text(), QStringLiteral("K"));
            konstanta.btnCancel->click();
        });
        p.f.Akce(TPrikaz::mnuOpacna)->trigger();
        QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("V"));
        p.Aktivuj(A);
        p.f.Akce(TPrikaz::mnuOpacna)->trigger();
        QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("Moje"));
        p.f.Akce(TPrikaz::mnuTransponovat)->trigger();
        p.f.Akce(TPrikaz::mnuNasobitK)->trigger();
        p.f.Akce(TPrikaz::mnuNasobitK)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.PocetOken(), 3);
    }
};

QTEST_MAIN(TestPrikazyOperaci)
#include "tst_prikazy_operaci.moc"
