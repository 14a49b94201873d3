// The spectrum commands from the menu: each answer beside its matrix, with its working when asked for,
// stale after an edit and answering again, its matrices opening as windows (with the values past the 64-bit
// fields that the run made on its own thread), and the power through the constant dialog.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include "dialogs/uNasobeniK.h"
#include "gui/Prostredi.h"
#include "algebra/Spektrum.h"
#include "operace/Operace.h"
#include "window/OknoPostupu.h"
#include "window/OknoZpravy.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

QList<TOknoZpravy*> OknaZprav(TMainForm& f) { return f.Plocha()->findChildren<TOknoZpravy*>(); }

QString Text(TOknoZpravy* o) { return o->findChild<QTextBrowser*>(QStringLiteral("txtZprava"))->toPlainText(); }

// The command run on the active window, its answer waited for (null when none came).
TOknoZpravy* Spust(Prostredi& p, const char* id)
{
    p.f.AkceOperace(id)->trigger();
    const auto hotovo = [&] { return !OknaZprav(p.f).isEmpty() && OknaZprav(p.f).front()->Zprava(); };
    return QTest::qWaitFor(hotovo, 10000) ? OknaZprav(p.f).front() : nullptr;
}

} // namespace

class TestSpektrum : public QObject {
    Q_OBJECT

private slots:
    void vlastniCislaSPostupemAZastarani()
    {
        Prostredi p;
        TMDIChild* zdroj = p.Otevri(Matice({{"2", "0", "0"}, {"1", "2", "0"}, {"0", "0", "3"}}));
        TOknoZpravy* o = Spust(p, "VlastniCisla");
        QVERIFY(o);
        QString t = Text(o);
        QVERIFY2(t.contains(QStringLiteral("p(λ) = λ³ − 7λ² + 16λ − 12 = (λ − 2)²(λ − 3)")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("λ₁ = 2 (algebraická násobnost 2, geometrická násobnost 1)")));
        // The working, on at first: det(λI − A) worked out and each basis with its elimination, which opens in
        // the step window on A − λI.
        QVERIFY(t.contains(QStringLiteral("Sarrusovo pravidlo")));
        QVERIFY(t.contains(QStringLiteral("Kandidáti na racionální kořeny")));
        o->ZobrazPostup(0);
        const auto postupy = p.f.Plocha()->findChildren<TOknoPostupu*>();
        QCOMPARE(postupy.size(), 1);
        QCOMPARE(Texty(postupy.front()->Data().Zdroj), (QStringList{"0 | 0 | 0", "1 | 0 | 0", "0 | 0 | 1"}));
        QVERIFY(postupy.front()->Data().Postup.size() > 0);
        // Turned off, the answer comes again without it.
        o->findChild<QCheckBox*>(QStringLiteral("chkPostup"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Text(o).contains(QStringLiteral("Sarrusovo pravidlo")), 10000);
        QVERIFY(Text(o).contains(QStringLiteral("p(λ) = λ³ − 7λ² + 16λ − 12")));

        // Opened as a matrix: the eigenvector of λ₁.
        const int oken = p.PocetOken();
        o->OtevriMatici(0);
        QCOMPARE(p.PocetOken(), oken + 1);
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), (QStringList{"0", "1", "0"}));

        // An edit makes it stale; computed again, it answers the matrix as it is now.
        zdroj->NastavPrvek({1, 0}, TKomplexniZlomek::CreateInt(0));
        QVERIFY(o->JeZastarale());
        p.f.Plocha()->setActiveSubWindow(zdroj->Ram());
        o = Spust(p, "VlastniCisla");
        QVERIFY(o);
        QTRY_VERIFY_WITH_TIMEOUT(!o->JeZastarale(), 10000);
        QVERIFY(Text(o).contains(QStringLiteral("λ₁ = 2 (algebraická násobnost 2, geometrická násobnost 2)")));
        QCOMPARE(OknaZprav(p.f).size(), 1);
        QVERIFY(p.odpovedi.done());
    }

    // Values past the 64-bit fields, made by the run on its own thread, reach the window and its matrices.
    void jordanuvTvarSVelkymiHodnotami()
    {
        Prostredi p;
        // The companion of (λ − 200000)(λ − 1)(λ − 2): the eigenvector of 200000 is (1/200000², 1/200000, 1).
        p.Otevri(Matice({{"0", "1", "0"}, {"0", "0", "1"}, {"400000", "-600002", "200003"}}));
        TOknoZpravy* o = Spust(p, "JordanuvTvar");
        QVERIFY(o);
        QVERIFY2(Text(o).contains(QStringLiteral("Diagonalizace A = P·D·P⁻¹")), qPrintable(Text(o)));
        o->OtevriMatici(0);
        const QStringList P = Texty(p.f.AktivniOkno()->Obsah());
        QVERIFY2(P.join(u' ').contains(QStringLiteral("1/40000000000")), qPrintable(P.join(u'\n')));
        o->OtevriMatici(1);
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), (QStringList{"1 | 0 | 0", "0 | 2 | 0", "0 | 0 | 200000"}));
        QVERIFY(p.odpovedi.done());
    }

    void mocninaZDialogu_data()
    {
        QTest::addColumn<QString>("k");
        QTest::addColumn<QStringList>("vysledek");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("cube") << "3" << QStringList{"1 | 3", "0 | 1"} << QString();
        QTest::newRow("inverse squared") << "-2" << QStringList{"1 | -2", "0 | 1"} << QString();
        QTest::newRow("fraction") << "1/2" << QStringList{} << "Mocnitel musí být celé číslo.";
    }
    void mocninaZDialogu()
    {
        QFETCH(QString, k);
        QFETCH(QStringList, vysledek);
        QFETCH(QString, chyba);
        Prostredi p;
        p.Otevri(Matice({{"1", "1"}, {"0", "1"}}));
        TfrmNasobeniK& dlg = p.app.frmNasobeniK;
        p.odpovedi.dialog([&](QDialog&) {
            dlg.edtKonstanta->setText(k);
            dlg.btnOK->click();
        });
        if (!chyba.isEmpty())
            p.odpovedi.ok();
        p.f.AkceOperace("Mocnina")->trigger();
        if (chyba.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(p.PocetOken(), 2, 10000);
            QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), vysledek);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(p.odpovedi.done(), 10000);
            QCOMPARE(p.odpovedi.errors(), QStringList{chyba});
            QCOMPARE(p.PocetOken(), 1);
        }
        QVERIFY(p.odpovedi.done());
    }

    void obdelnikovaVelorinOdmitnuta()
    {
        Prostredi p;
        p.Otevri(Matice({{"1", "2", "3"}, {"4", "5", "6"}}));
        QAction* a = p.f.AkceOperace("CharakteristickyPolynom");
        if (a->isEnabled()) {
            p.odpovedi.ok();
            a->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(p.odpovedi.done(), 10000);
            QCOMPARE(p.odpovedi.errors(), QStringList{QString::fromUtf8(ZpravaSpektrumJenCtvercova) + u'.'});
        }
        QVERIFY(OknaZprav(p.f).isEmpty());
    }
};

QTEST_MAIN(TestSpektrum)
#include "tst_spektrum.moc"
