// The determinant tools and the matrix equations from their menu: a worked 4 x 4 expansion shown beside its
// matrix with its minors opening as matrices, the expansion of a 9 x 9 refused with its message and nothing
// run, the line taken from the grid's cell, and the tools of one and of two matrices through their dialogs.
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextBrowser>

#include "algebra/Rozvoj.h"
#include "dialogs/uOperace.h"
#include "dialogs/uOperaceJedne.h"
#include "gui/Prostredi.h"
#include "gui/Vyber.h"
#include "operace/Operace.h"
#include "shell/Chyby.h"
#include "window/OknoZpravy.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

QList<TOknoZpravy*> OknaZprav(TMainForm& f) { return f.Plocha()->findChildren<TOknoZpravy*>(); }

QString TextZpravy(const TOknoZpravy* o) { return o->findChild<QTextBrowser*>(QStringLiteral("txtZprava"))->toPlainText(); }

const Bunky kA = {{"2", "0", "1", "3"}, {"1", "3", "-1", "0"}, {"0", "1", "4", "2"}, {"1", "1", "0", "5"}};

} // namespace

class TestDeterminanty : public QObject {
    Q_OBJECT

private slots:
    void rozvojCtyriKratCtyri()
    {
        Prostredi p;
        p.f.resize(1200, 800);
        TMDIChild* zdroj = p.Otevri(Matice(kA));
        zdroj->NastavTitulek(QStringLiteral("A"));
        p.f.AkceOperace("DeterminantRozvojem")->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(OknaZprav(p.f).size(), 1);
        TOknoZpravy* o = OknaZprav(p.f).front();
        QCOMPARE(o->Zdroj(), zdroj);
        QCOMPARE(o->windowTitle(), QStringLiteral("Determinant rozvojem – A"));
        const QString text = TextZpravy(o);
        // Row 1 and column 2 hold one zero each: row 1 it is, three terms, each minor expanded in turn.
        QVERIFY2(text.contains(QStringLiteral("det A rozvojem podle 1. řádku:")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("det A = (−1)^(1+1)·2·det M₁ + (−1)^(1+3)·1·det M₄ + (−1)^(1+4)·3·det M₇")));
        QVERIFY(text.contains(QStringLiteral("M₁ (A bez 1. řádku a 1. sloupce)")));
        QVERIFY(text.trimmed().endsWith(QStringLiteral("det A = 108")));
        QVERIFY(qobject_cast<QMdiSubWindow*>(o->parentWidget())->geometry().left() > zdroj->Ram()->geometry().right());

        // The first minor opens as a matrix window of its own.
        const int oken = p.PocetOken();
        o->OtevriMatici(1);
        QCOMPARE(p.PocetOken(), oken + 1);
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), (QStringList{"3 | -1 | 0", "1 | 4 | 2", "1 | 0 | 5"}));
    }

    void devetKratDevetOdmitnuto()
    {
        Prostredi p;
        p.Otevri(TVelorin::Create(9, 9, "A"));
        p.odpovedi.ok();
        p.f.AkceOperace("DeterminantRozvojem")->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(), QStringList{TextChyby(QString::fromUtf8(ZpravaRozvojVelky))});
        QVERIFY(OknaZprav(p.f).isEmpty());
    }

    // The row and column commands take the line of the grid's current cell, through the one-matrix dialog.
    void radekZBunky()
    {
        Prostredi p;
        TMDIChild* zdroj = p.Otevri(Matice(kA));
        OznacOblast(zdroj, 2, 1, 2, 1);
        p.odpovedi.dialog([&](QDialog&) { p.app.frmOperaceJedne.btnOK->click(); });
        p.f.AkceOperace("DeterminantRozvojemSloupce")->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(OknaZprav(p.f).size(), 1);
        const QString text = TextZpravy(OknaZprav(p.f).front());
        QVERIFY2(text.contains(QStringLiteral("rozvojem podle 2. sloupce:")), qPrintable(text));
        QVERIFY(text.trimmed().endsWith(QStringLiteral("= 108")));
    }

    void adjungovanaACramer()
    {
        Prostredi p;
        p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        p.odpovedi.dialog([&](QDialog&) { p.app.frmOperaceJedne.btnOK->click(); });
        p.f.AkceOperace("Adjungovana")->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.PocetOken(), 2);
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), (QStringList{"4 | -2", "-3 | 1"}));

        p.Otevri(Soustava({{"2", "1", "5"}, {"1", "-1", "1"}}));
        p.f.AkceOperace("Cramer")->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(OknaZprav(p.f).size(), 1);
        const QString text = TextZpravy(OknaZprav(p.f).front());
        QVERIFY2(text.contains(QStringLiteral("x₁ = det A₁ / det A = (−6) / (−3) = 2")), qPrintable(text));
    }

    // A·X = B through the two-matrix dialog, A first: every solution of a singular A.
    void maticovaRovnice()
    {
        Prostredi p;
        TMDIChild* a = p.Otevri(Matice({{"1", "2"}, {"2", "4"}}));
        a->NastavTitulek(QStringLiteral("A"));
        TMDIChild* b = p.Otevri(Matice({{"3", "1"}, {"6", "2"}}));
        b->NastavTitulek(QStringLiteral("B"));
        p.odpovedi.dialog([&](QDialog&) {
            TfrmOperaceDvou& d = p.app.frmOperaceDvou;
            d.cmbVelorin1->setCurrentIndex(d.cmbVelorin1->findText(QStringLiteral("A")));
            d.cmbVelorin2->setCurrentIndex(d.cmbVelorin2->findText(QStringLiteral("B")));
            d.btnOK->click();
        });
        p.f.AkceOperace("MaticovaRovniceZleva")->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(OknaZprav(p.f).size(), 1);
        TOknoZpravy* o = OknaZprav(p.f).front();
        QCOMPARE(o->Zdroj(), a);
        const QString text = TextZpravy(o);
        QVERIFY2(text.contains(QStringLiteral("h(A) = 1: rovnice má nekonečně mnoho řešení.")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("X = X₀ + N·T, kde T je libovolná velorin 1 x 2; volné jsou řádky X: 2.")));
    }
};

QTEST_MAIN(TestDeterminanty)
#include "tst_determinanty.moc"
