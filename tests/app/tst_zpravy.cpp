// A worked answer beside its matrix: its parts shown, each matrix opening as a matrix window (and the one
// an elimination made with its steps), the window found again for the same matrix and tool, going stale
// when the matrix changes and closing with it, and its copy in every format.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include "files/Schranka.h"
#include "gui/Prostredi.h"
#include "matrix/uVelorin.h"
#include "operace/Operace.h"
#include "window/OknoPostupu.h"
#include "window/OknoZpravy.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

QList<TOknoZpravy*> OknaZprav(TMainForm& f) { return f.Plocha()->findChildren<TOknoZpravy*>(); }

QMdiSubWindow* Ram(const QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

// An answer with a heading, a paragraph, a matrix and a matrix with the working that made it (the upper
// form of the source, logged).
TZprava Zprava(const TVelorin& zdroj)
{
    TZprava z;
    z.PridejNadpis("Rozklad");
    z.PridejOdstavec("Výsledek & kontrola < 1");
    z.PridejVelorin("P", Matice({{"0", "1"}, {"1", "0"}}));
    auto postup = std::make_shared<TPostup>();
    TVelorin U = HorniTrojuhelnikova(zdroj, false, false, false, {}, postup.get());
    z.PridejVelorin("U", U);
    z.Casti.back().Postup = postup;
    z.Casti.back().ZdrojPostupu = zdroj;
    return z;
}

} // namespace

class TestZpravy : public QObject {
    Q_OBJECT

private slots:
    void shownBesideAndOpened()
    {
        Prostredi p;
        const TVelorin A = Matice({{"0", "2"}, {"3", "4"}});
        TMDIChild* zdroj = p.Otevri(A);
        zdroj->NastavTitulek(QStringLiteral("A"));
        const TOperace& operace = Operace("Stopa");
        p.f.ZobrazZpravu(*zdroj, operace, Zprava(A));
        QCOMPARE(OknaZprav(p.f).size(), 1);
        TOknoZpravy* o = OknaZprav(p.f).front();
        QCOMPARE(o->windowTitle(), QStringLiteral("Stopa velorin – A"));
        const QString text = o->findChild<QTextBrowser*>(QStringLiteral("txtZprava"))->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Výsledek & kontrola < 1")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Otevřít jako velorin")));
        QCOMPARE(text.count(QStringLiteral("Zobrazit postup")), 1);

        // Asked again for the same matrix and tool: the same window, answering again.
        p.f.ZobrazZpravu(*zdroj, operace, Zprava(A));
        QCOMPARE(OknaZprav(p.f).size(), 1);

        // Each matrix opens as a matrix window of its own, under the next name.
        const int oken = p.PocetOken();
        o->OtevriMatici(0);
        QCOMPARE(p.PocetOken(), oken + 1);
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), (QStringList{"0 | 1", "1 | 0"}));
        // The upper form opens with its working beside it, which replays on the source.
        o->ZobrazPostup(1);
        QCOMPARE(p.PocetOken(), oken + 2);
        const auto postupy = p.f.Plocha()->findChildren<TOknoPostupu*>();
        QCOMPARE(postupy.size(), 1);
        QVERIFY(postupy.front()->Vysledek());
        QCOMPARE(Texty(postupy.front()->Vysledek()->Obsah()), (QStringList{"3 | 4", "0 | 2"}));
        QCOMPARE(Texty(postupy.front()->Data().Zdroj), Texty(A));
        QVERIFY(postupy.front()->Data().Postup.size() > 0);
        // A matrix without a working has nothing to show: nothing opens.
        o->ZobrazPostup(0);
        QCOMPARE(p.f.Plocha()->findChildren<TOknoPostupu*>().size(), 1);

        // At its smallest the window keeps room for a heading and a small matrix under it.
        QMdiSubWindow* ram = qobject_cast<QMdiSubWindow*>(o->parentWidget());
        ram->resize(ram->minimumSizeHint());
        ram->layout()->activate();
        const QTextBrowser* prohlizec = o->findChild<QTextBrowser*>(QStringLiteral("txtZprava"));
        QVERIFY2(prohlizec->viewport()->height() >= 10 * prohlizec->fontMetrics().lineSpacing(),
                 qPrintable(QString::number(prohlizec->viewport()->height())));
        QVERIFY(p.odpovedi.done());
    }

    void staleCopiedAndClosed()
    {
        Prostredi p;
        const TVelorin A = Matice({{"1", "2"}, {"3", "4"}});
        TMDIChild* zdroj = p.Otevri(A);
        p.f.ZobrazZpravu(*zdroj, Operace("Stopa"), Zprava(A));
        QPointer<TOknoZpravy> o = OknaZprav(p.f).front();
        QVERIFY(o->findChild<QLabel*>(QStringLiteral("lblZastarale"))->isHidden());

        zdroj->NastavPrvek({0, 0}, TKomplexniZlomek::CreateInt(5));
        QVERIFY(o->JeZastarale());
        QVERIFY(!o->findChild<QLabel*>(QStringLiteral("lblZastarale"))->isHidden());

        o->findChild<QPushButton*>(QStringLiteral("btnKopirovat"))->click();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->text().startsWith(o->windowTitle() + QLatin1Char('\n')));
        QVERIFY(data->html().contains(QStringLiteral("Výsledek &amp; kontrola &lt; 1")));
        // The copy is a document, not the window's view: no links of the window's own.
        QVERIFY(!data->html().contains(QStringLiteral("otevrit:")));
        QVERIFY(data->data(QLatin1String(kMimeLatex)).startsWith("\\documentclass"));

        p.odpovedi.no();  // the changed matrix is let go
        zdroj->Ram()->close();
        QTRY_VERIFY(o.isNull());
        QVERIFY(p.odpovedi.done());
    }

    // Closed while it computes its answer again: the run ends, and its answer comes in a window of its own.
    void closedWhileItComputesAgain()
    {
        Prostredi p;
        TVelorin A = TVelorin::Create(45, 45, "A");
        for (int32_t r = 0; r < 45; ++r)
            for (int32_t c = 0; c < 45; ++c)
                A.Prvky[r][c] = TKomplexniZlomek::CreateInts((r * 7 + c * 3) % 11 - 5, (r + 2 * c) % 5 - 2);
        p.Otevri(A);
        p.f.AkceOperace("GramSchmidt")->trigger();
        QCOMPARE(OknaZprav(p.f).size(), 1);
        QPointer<TOknoZpravy> o = OknaZprav(p.f).front();
        bool zavreno = false;
        QTimer::singleShot(30, &p.f, [&] {
            zavreno = p.f.Pocita();
            Ram(o)->close();
        });
        o->findChild<QPushButton*>(QStringLiteral("btnPrepocitat"))->click();
        QVERIFY2(zavreno, "the run ended before the window could be closed during it");
        QTRY_VERIFY(o.isNull());
        QCOMPARE(OknaZprav(p.f).size(), 1);
        QVERIFY(OknaZprav(p.f).front()->Zprava());
        QVERIFY(p.odpovedi.done());
    }
};

QTEST_MAIN(TestZpravy)
#include "tst_zpravy.moc"
