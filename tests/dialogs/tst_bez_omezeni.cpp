// Values kept exact beyond the 64-bit fields, as the windows show them: the identity form in one exact step
// with the gauge busy and other windows repainting meanwhile, a number too large for memory said as such,
// and the clean-up of values no cell holds while the program waits.
#include <random>

#include <QEventLoop>
#include <QScopeGuard>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/UklidHodnot.h"
#include "dialogs/uOperaceJedne.h"
#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "matrix/PametRadku.h"
#include "numbers/Uklid.h"
#include "numbers/VelkyZlomek.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// Whole numbers 0-9, as a user's random fill gives them.
TVelorin NahodnaSoustava(int32_t n, uint32_t seminko)
{
    std::mt19937 nahoda{seminko};
    std::uniform_int_distribution<int> cislo(0, 9);
    TVelorin m = TVelorin::Create(n, n + 1, "S");
    for (TRadekVelorin& radek : m.Prvky)
        for (TKomplexniZlomek& z : radek)
            z = TKomplexniZlomek::CreateInt(cislo(nahoda));
    m.NastavSoustavu(true);
    return m;
}

bool BezRealnych(const TVelorin& m)
{
    for (const TRadekVelorin& radek : m.Prvky)
        for (const TKomplexniZlomek& z : radek)
            if (z.Re.Typ == TypZlomku::Realny || z.Im.Typ == TypZlomku::Realny)
                return false;
    return !m.Nepresna;
}

} // namespace

class TestBezOmezeni : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { UklidVelkychHodnot(true); }

    // The exact identity form runs on a thread of its own in one step: the gauge is Qt's busy gauge
    // meanwhile (one long enough to be seen), and another window repaints.
    void identityFormIsExactWithTheGaugeBusy_data()
    {
        QTest::addColumn<int>("rad");
        QTest::newRow("120 unknowns, against its two passes") << 120;
        QTest::newRow("220 unknowns, the gauge seen busy") << 220;
    }
    void identityFormIsExactWithTheGaugeBusy()
    {
        QFETCH(int, rad);
        Prostredi p;
        p.f.Akce(TPrikaz::mnuPresneBezOmezeni)->trigger();
        QVERIFY(PresneBezOmezeni);
        TMDIChild* jine = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}, "Jiné"));
        const TVelorin S = NahodnaSoustava(rad, 5);
        TMDIChild* W = p.Otevri(S);
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;

        // Sampled whenever the window's thread is idle during the run: a gauge with no range is Qt's busy gauge.
        int zaneprazdneny = 0, prekresleni = 0;
        QTimer hodiny;
        hodiny.setInterval(0);
        connect(&hodiny, &QTimer::timeout, this, [&] {
            if (!dlg.Pocita())
                return;
            zaneprazdneny += Prvky(W).gauProgress->isVisible() && Prvky(W).gauProgress->maximum() == 0;
            jine->update();
        });
        struct Kresleni : QObject {
            int* pocet;
            TfrmOperaceJedne* d;
            bool eventFilter(QObject*, QEvent* e) override
            {
                *pocet += e->type() == QEvent::Paint && d->Pocita();
                return false;
            }
        } kresleni;
        kresleni.pocet = &prekresleni;
        kresleni.d = &dlg;
        jine->installEventFilter(&kresleni);
        p.odpovedi.dialog([&](QDialog&) {
            hodiny.start();
            dlg.btnOK->click();
            hodiny.stop();
        });
        p.f.Akce(TPrikaz::mnuJednotkova)->trigger();
        QVERIFY(p.odpovedi.done());  // exact: no warning of rounding errors
        qInfo("busy samples %d, repaints of another window %d", zaneprazdneny, prekresleni);
        QVERIFY(prekresleni > 0);
        QVERIFY(Prvky(W).gauProgress->isHidden());
        const TVelorin& R = p.f.AktivniOkno()->Obsah();
        QVERIFY(BezRealnych(R));
        if (rad > 200) {
            QVERIFY(zaneprazdneny > 0);
            return;
        }

        // The same as the two passes the form is made of, cell for cell.
        const TNastaveniVypoctu n = p.f.NastaveniVypoctu();
        const TVelorin U = HorniTrojuhelnikova(S, true, false, false, {}, nullptr, n);
        const TVelorin ocekavany = DolniTrojuhelnikova(U, false, false, false, {}, nullptr, n);
        QCOMPARE(Texty(R), Texty(ocekavany));
        // Every big value, written whole in the grid.
        QCOMPARE(TextyMrizky(p.f.AktivniOkno()).at(0).split(QStringLiteral(" | ")).last(),
                 QString::fromStdString(ocekavany.Prvky[0][size_t(rad)].NaText()));
    }

    // Before any run on the cells with big values: it counts every big value of the process, and the row
    // kernel's scratch row keeps the old cells of its last step until its next one.
    void valuesNoCellHoldsGoWhileTheProgramWaits()
    {
        Prostredi p;
        p.f.Akce(TPrikaz::mnuPresneBezOmezeni)->trigger();
        TMDIChild* W = p.Otevri(Matice({{"123456789012345678901/7", "1"}, {"2", "-98765432109876543210"}}, "A"));
        const QStringList texty = TextyMrizky(W);
        const auto smeti = [&] {
            TKomplexniZlomek a = W->Obsah().Prvky[0][0];
            for (int i = 0; i < 5000; ++i)
                a = a.Plus(TKomplexniZlomek::CreateInt(1));  // each sum a big value of its own
        };
        const QMetaObject::Connection spojeni = UklizejPriCekani();
        // A loop of its own, as a modal dialog of a command runs, waits without a clean-up: the command's own
        // local values may be all that holds some big values then.
        size_t veVnorene = 0;
        QEventLoop vnejsi;
        QTimer::singleShot(0, &vnejsi, [&] {
            smeti();
            QEventLoop vnorena;
            QTimer::singleShot(50, &vnorena, &QEventLoop::quit);
            vnorena.exec();
            veVnorene = PocetVelkychHodnot();
            vnejsi.quit();
        });
        vnejsi.exec();
        QVERIFY2(veVnorene >= 5000, qPrintable(QString::number(veVnorene)));
        smeti();
        QEventLoop smycka;
        QTimer::singleShot(50, &smycka, &QEventLoop::quit);
        smycka.exec();
        QObject::disconnect(spojeni);
        QCOMPARE(PocetVelkychHodnot(), size_t(2));  // the outermost loop waited: what no cell holds is gone
        QCOMPARE(TextyMrizky(W), texty);
        QCOMPARE(QString::fromStdString(W->Obsah().Prvky[1][1].NaText()), QStringLiteral("-98765432109876543210"));
    }

    // A number too large for memory, refused where FLINT's routines would begin (a rational matrix) or in the
    // middle of a step on the cells (a complex one): said as itself by the dialog and the panel.
    void aNumberTooLargeForMemoryIsSaidAsSuch_data()
    {
        QTest::addColumn<bool>("komplexni");
        QTest::addColumn<TPrikaz>("prikaz");
        QTest::newRow("rational, inverse") << false << TPrikaz::mnuInverzni;
        QTest::newRow("complex, inverse") << true << TPrikaz::mnuInverzni;
        QTest::newRow("complex, upper form") << true << TPrikaz::mnuHorniTrojuh;
        QTest::newRow("complex, identity form") << true << TPrikaz::mnuJednotkova;
    }
    void aNumberTooLargeForMemoryIsSaidAsSuch()
    {
        QFETCH(bool, komplexni);
        QFETCH(TPrikaz, prikaz);
        Prostredi p;
        p.f.Akce(TPrikaz::mnuPresneBezOmezeni)->trigger();
        // A machine with little memory for numbers. The rational matrix has a cell of twenty thousand digits,
        // so its inverse could need more than an eighth of a megabyte; the complex one cells of 40 digits,
        // whose sums and products in the steps need more than 600 bits.
        const double mez = vnitrni::MezBitu;
        const auto obnov = qScopeGuard([mez] { vnitrni::MezBitu = mez; });
        TVelorin A = TVelorin::Create(3, 3, "A");
        for (int32_t i = 0; i < 3; ++i)
            for (int32_t j = 0; j < 3; ++j)
                A.Prvky[i][j] = TKomplexniZlomek::CreateText(komplexni ? (i == j ? "2+i" : "1-i3") : (i == j ? "2" : "0"));
        A.Prvky[0][1] = TKomplexniZlomek::CreateText("1" + std::string(komplexni ? 40 : 20000, '7'));
        A.Prvky[2][1] = A.Prvky[komplexni ? 0 : 2][1];
        vnitrni::MezBitu = komplexni ? 600 : 1e6;
        TMDIChild* W = p.Otevri(A);
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        p.odpovedi.dialog([&](QDialog&) { dlg.btnOK->click(); }).ok();
        p.f.Akce(prikaz)->trigger();
        // Said at once, and not turned into "cannot" nor into the question whether to keep a partial result.
        QCOMPARE(p.odpovedi.errors(), QStringList{QStringLiteral("Číslo této velikosti se nevejde do paměti počítače.")});
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.PocetOken(), 1);
        // The panel says it where the determinant would stand, instead of a rank and determinant of 0.
        W->ZobrazitParametry();
        QCOMPARE(Prvky(W).edtDeterminant->text(), QStringLiteral("Číslo této velikosti se nevejde do paměti počítače"));
        QVERIFY(Prvky(W).edtHodnost->text().isEmpty());
        // With room for it, the same matrix is invertible, exactly.
        vnitrni::MezBitu = mez;
        p.odpovedi.dialog([&](QDialog&) { dlg.btnOK->click(); });
        p.f.Akce(TPrikaz::mnuInverzni)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.PocetOken(), 2);
        QVERIFY(BezRealnych(p.f.AktivniOkno()->Obsah()));
        QCOMPARE(Texty(Vynasob(A, p.f.AktivniOkno()->Obsah())), Texty(Matice({{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}})));
        W->btnPrepocitatClick();
        QCOMPARE(Prvky(W).edtHodnost->text(), QStringLiteral("3"));
    }
};

QTEST_MAIN(TestBezOmezeni)
#include "tst_bez_omezeni.moc"
