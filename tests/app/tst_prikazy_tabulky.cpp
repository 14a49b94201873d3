// The commands of the table's operations are built from their entries: each item in its section of the
// "&Velorin" menu with the entry's text, hint and picture, each tool button on its bar in its place. And
// the one recompute of the enabled states: what each situation leaves enabled, and a run of an operation
// that keeps the table's commands disabled until it ends.
#include <algorithm>
#include <functional>
#include <random>

#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "dialogs/uOperaceJedne.h"
#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "operace/Operace.h"
#include "shell/Obrazky.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QImage Obraz(const QIcon& ikona) { return ikona.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

QString Jmeno(const QAction* a) { return a->isSeparator() ? QStringLiteral("|") : a->objectName(); }

// The names of `akce` in order, a separator as "|".
QStringList Jmena(const QList<QAction*>& akce)
{
    QStringList j;
    for (const QAction* a : akce)
        j.append(Jmeno(a));
    return j;
}

// The section's items in the menu itself: an entry with a submenu stands there by its submenu, named after
// the submenu's first entry, once.
QStringList JmenaOddilu(TPrikazOperace::TOddil oddil)
{
    QStringList j, podnabidky;
    for (const TOperace& o : TabulkaOperaci())
        if (o.Prikaz.Oddil == oddil) {
            if (o.Prikaz.Podnabidka.empty())
                j.append(QStringLiteral("mnu") + Text(o.Id));
            else if (!podnabidky.contains(Text(o.Prikaz.Podnabidka))) {
                podnabidky.append(Text(o.Prikaz.Podnabidka));
                j.append(QStringLiteral("mnuSkupina") + Text(o.Id));
            }
        }
    return j;
}

// Every operation of the table that does not take only a system (the solution set follows the matrix).
bool VseZapnuto(TMainForm& f, bool zapnuto)
{
    for (const TOperace& o : TabulkaOperaci())
        if (!(o.Pozadavky & kSoustava) && f.AkceOperace(o.Id)->isEnabled() != zapnuto)
            return false;
    return true;
}

// Fractions whose elimination leaves the 64-bit fields: a run long enough to let events through many times.
TVelorin NahodneZlomky(int32_t n)
{
    std::mt19937 nahoda{uint32_t(n)};
    std::uniform_int_distribution<int64_t> cislo(-99, 99), jmenovatel(1, 97);
    TVelorin m = TVelorin::Create(n, n, "S");
    for (TRadekVelorin& radek : m.Prvky)
        for (TKomplexniZlomek& z : radek)
            z = TKomplexniZlomek::CreateParts(TZlomek::Create(true, 0, cislo(nahoda), jmenovatel(nahoda)),
                                              TZlomek::CreateInt(true, 0));
    return m;
}

} // namespace

using TPriprava = std::function<void(Prostredi&)>;
Q_DECLARE_METATYPE(TPriprava)

class TestPrikazyTabulky : public QObject {
    Q_OBJECT

private slots:
    // Every entry's item, with what its entry says, in the menu; each section stands where its items stood
    // before they came from the table, in the table's order.
    void polozkyMenu()
    {
        Prostredi p;
        const QMenu* menu = p.f.findChild<QMenu*>(QStringLiteral("mnuVelorin"));
        QVERIFY(menu);
        for (const TOperace& o : TabulkaOperaci()) {
            const QString jmeno = QStringLiteral("mnu") + Text(o.Id);
            const QAction* a = p.f.AkceOperace(o.Id);
            // An entry with a submenu is in the submenu of that title.
            const QMenu* kde = menu;
            if (!o.Prikaz.Podnabidka.empty()) {
                kde = nullptr;
                for (const QAction* s : menu->actions())
                    if (s->menu() && s->menu()->title() == Text(o.Prikaz.Podnabidka))
                        kde = s->menu();
                QVERIFY2(kde, qPrintable(jmeno));
            }
            QVERIFY2(a && a->objectName() == jmeno && kde->actions().contains(a), qPrintable(jmeno));
            const QStringList hint = Text(o.Prikaz.Hint).split(u'|');
            QCOMPARE(a->text(), Text(o.Prikaz.Polozka));
            QCOMPARE(a->toolTip(), hint.first());
            QCOMPARE(a->statusTip(), hint.last());
            QCOMPARE(a->icon().isNull(), o.Prikaz.Obrazek < 0);
            if (o.Prikaz.Obrazek >= 0)
                QVERIFY2(Obraz(a->icon()) == Obraz(Obrazek(o.Prikaz.Obrazek)), qPrintable(jmeno));
        }

        const QStringList polozky = Jmena(menu->actions());
        // Each section after the item (or separator) it follows, and what comes after it.
        const struct {
            TPrikazOperace::TOddil oddil;
            QStringList pred, po;
        } oddily[] = {
            {TPrikazOperace::Vyrez, {"mnuSloupce"}, {"|", "mnuNahodne"}},
            {TPrikazOperace::JednaVelorin, {"|", "mnuZobrazitParametry"}, {"|"}},
            {TPrikazOperace::DveVelorin, {"|"}, {"|", "mnuReseniSoustavy"}},
        };
        for (const auto& [oddil, pred, po] : oddily) {
            const QStringList jmena = JmenaOddilu(oddil);
            QVERIFY(!jmena.isEmpty());
            const qsizetype i = polozky.indexOf(jmena.first());
            QVERIFY(i >= pred.size());
            QCOMPARE(polozky.mid(i - pred.size(), pred.size() + jmena.size() + po.size()), pred + jmena + po);
        }
        // Operations added later close the menu after a separator; without any, the menu ends as before.
        const QStringList dalsi = JmenaOddilu(TPrikazOperace::Dalsi);
        const QStringList konec{"|", "mnuRadkovaUprava"};
        QCOMPARE(polozky.mid(polozky.size() - konec.size() - dalsi.size() - (dalsi.isEmpty() ? 0 : 1)),
                 konec + (dalsi.isEmpty() ? QStringList{} : QStringList{"|"} + dalsi));
    }

    // Every entry that names a tool button has it on its bar with the item's own action, the table's
    // buttons in their order there, a separator where the section changes.
    void tlacitka()
    {
        Prostredi p;
        const struct {
            TPrikazOperace::TLista lista;
            const char* jmeno;
            QString pred;  // the button before the table's first; the table's buttons end the bar
        } listy[] = {
            {TPrikazOperace::Velorin, "tlbVelorin", QStringLiteral("tobZobrazitParametry")},
            {TPrikazOperace::RadkySloupce, "tlbRadkySloupce", QStringLiteral("mnuSloupceOdebrat")},
        };
        for (const auto& [lista, jmeno, pred] : listy) {
            const QToolBar* bar = p.f.findChild<QToolBar*>(QLatin1String(jmeno));
            QVERIFY(bar);
            std::vector<const TOperace*> operace;
            for (const TOperace& o : TabulkaOperaci())
                if (!o.Prikaz.Nastroj.empty() && o.Prikaz.Lista == lista)
                    operace.push_back(&o);
            std::ranges::sort(operace, {}, [](const TOperace* o) { return o->Prikaz.PoradiNastroje; });
            QVERIFY(!operace.empty());
            QStringList ocekavane{pred};
            for (size_t i = 0; i < operace.size(); ++i) {
                const TOperace& o = *operace[i];
                QAction* a = p.f.AkceOperace(o.Id);
                const auto* b = bar->findChild<QToolButton*>(Text(o.Prikaz.Nastroj));
                QVERIFY2(b && b->defaultAction() == a && bar->widgetForAction(a) == b, o.Prikaz.Nastroj.data());
                if (i > 0 && o.Prikaz.Oddil != operace[i - 1]->Prikaz.Oddil)
                    ocekavane.append(QStringLiteral("|"));
                ocekavane.append(a->objectName());
            }
            const QStringList akce = Jmena(bar->actions());
            const qsizetype i = akce.indexOf(pred);
            QVERIFY2(i >= 0, jmeno);
            QCOMPARE(akce.mid(i), ocekavane);
        }
    }

    // What each situation leaves enabled, however it was reached.
    void povoleni_data()
    {
        QTest::addColumn<TPriprava>("priprava");
        QTest::addColumn<bool>("operace");   // every command of the table
        QTest::addColumn<bool>("matice");    // the other matrix and window commands
        QTest::addColumn<bool>("vyplnit");   // the random system fill and its button
        QTest::addColumn<bool>("reseni");    // "Řešení soustavy"

        QTest::newRow("no window") << TPriprava([](Prostredi&) {}) << false << false << false << false;
        QTest::newRow("a matrix window") << TPriprava([](Prostredi& p) { p.Otevri(Matice({{"1", "2"}, {"3", "4"}})); })
                                         << true << true << false << false;
        QTest::newRow("a system window")
            << TPriprava([](Prostredi& p) { p.Otevri(Soustava({{"1", "2", "3"}, {"4", "5", "6"}})); }) << true << true
            << true << true;
        // The fill keeps the shape the matrix had when its window was activated; the solution set follows
        // the matrix at once, both ways.
        QTest::newRow("a system reshaped") << TPriprava([](Prostredi& p) {
            p.Otevri(Soustava({{"1", "2", "3"}, {"4", "5", "6"}}))->OdeberSloupce(2, 2);
        }) << true << true << true << false;
        QTest::newRow("a matrix reshaped into a system") << TPriprava([](Prostredi& p) {
            p.Otevri(Matice({{"1", "2"}, {"3", "4"}}))->VlozSloupce(1, 2);
        }) << true << true << false << true;
        QTest::newRow("a reshaped matrix activated again") << TPriprava([](Prostredi& p) {
            TMDIChild* A = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
            A->VlozSloupce(1, 2);
            p.Otevri(Matice({{"1"}}));
            p.Aktivuj(A);
        }) << true << true << true << true;
        QTest::newRow("the active of two closed") << TPriprava([](Prostredi& p) {
            p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
            p.Otevri(Soustava({{"1", "2", "3"}, {"4", "5", "6"}}))->Ram()->close();
        }) << true << true << false << false;
        // Closed windows are deleted later; until then they are still the workspace's.
        QTest::newRow("the last closed") << TPriprava([](Prostredi& p) {
            p.Otevri(Matice({{"1", "2"}, {"3", "4"}}))->Ram()->close();
            p.Otevri(Soustava({{"1", "2", "3"}, {"4", "5", "6"}}))->Ram()->close();
        }) << false << false << false << false;
    }
    void povoleni()
    {
        QFETCH(TPriprava, priprava);
        QFETCH(bool, operace);
        QFETCH(bool, matice);
        QFETCH(bool, vyplnit);
        QFETCH(bool, reseni);
        Prostredi p;
        priprava(p);
        QVERIFY(VseZapnuto(p.f, operace));
        for (TPrikaz c : {TPrikaz::mnuVelorin, TPrikaz::mnuUlozit, TPrikaz::mnuExport, TPrikaz::tobVybrat,
                          TPrikaz::mnuJadro, TPrikaz::mnuRadkovaUprava, TPrikaz::mnuZavrit, TPrikaz::mnuKaskadne,
                          TPrikaz::tobDlazdiceH, TPrikaz::mnuPrizpusobitSloupce})
            QVERIFY2(p.f.Akce(c)->isEnabled() == matice, qPrintable(p.f.Akce(c)->objectName()));
        QCOMPARE(p.f.Akce(TPrikaz::mnuNahodneSoustava)->isEnabled(), vyplnit);
        QCOMPARE(p.f.Akce(TPrikaz::tobNahodneSoustava)->isEnabled(), vyplnit);
        QCOMPARE(p.f.Akce(TPrikaz::mnuReseniSoustavy)->isEnabled(), reseni);
        // Always there.
        for (TPrikaz c : {TPrikaz::mnuOtevrit, TPrikaz::mnuNova, TPrikaz::mnuGaussJednicky, TPrikaz::mnuOAplikaci})
            QVERIFY(p.f.Akce(c)->isEnabled());
    }

    // While an operation runs (its steps let events through) the frame says so and the table's commands
    // are disabled; the other commands stay as they were. They come back as the run ends.
    void behOperace()
    {
        Prostredi p;
        p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(false);
        TMDIChild* W = p.Otevri(NahodneZlomky(40));
        QVERIFY(VseZapnuto(p.f, true) && !p.f.Pocita());
        int behem = 0;
        bool pocita = true, vypnuto = true, ostatni = true;
        QTimer hodiny;
        hodiny.setInterval(0);
        connect(&hodiny, &QTimer::timeout, this, [&] {
            if (Prvky(W).gauProgress->isHidden())
                return;
            // The states follow once events have run since the run began.
            if (behem++ == 0)
                return;
            pocita = pocita && p.f.Pocita();
            vypnuto = vypnuto && VseZapnuto(p.f, false);
            ostatni = ostatni && p.f.Akce(TPrikaz::mnuUlozit)->isEnabled() && p.f.Akce(TPrikaz::mnuKaskadne)->isEnabled();
        });
        p.odpovedi.dialog([&](QDialog&) {
            hodiny.start();
            p.app.frmOperaceJedne.btnOK->click();
            hodiny.stop();
        });
        p.f.AkceOperace("Inverzni")->trigger();
        QVERIFY(p.odpovedi.done());
        QVERIFY(behem > 1);
        QVERIFY(pocita);
        QVERIFY(vypnuto);
        QVERIFY(ostatni);
        QCOMPARE(p.PocetOken(), 2);
        QVERIFY(!p.f.Pocita());
        QVERIFY(VseZapnuto(p.f, true));
    }
};

QTEST_MAIN(TestPrikazyTabulky)
#include "tst_prikazy_tabulky.moc"
