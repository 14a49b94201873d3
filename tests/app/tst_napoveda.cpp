// The help: every command of the menu bar has its section, every link and anchor of the pages resolves in the
// browser, the search finds words as typed and without diacritics, and F1 opens the section of where it is
// pressed (the grid, the solution and the step window, an operation dialog shown modally, a hovered menu item).
#include <set>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>

#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "window/OknoPostupu.h"
#include "window/OknoReseni.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// Every action of the menu bar, its submenus' included.
void AkceMenu(const QList<QAction*>& akce, QList<const QAction*>& vsechny)
{
    for (const QAction* a : akce) {
        vsechny.append(a);
        if (a->menu())
            AkceMenu(a->menu()->actions(), vsechny);
    }
}

QString Html(const TRejstrikNapovedy& r, const QString& stranka)
{
    QFile f(r.Koren().resolved(QUrl(stranka)).toString().replace(QStringLiteral("qrc:"), QStringLiteral(":")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The anchors the browser's document of a page knows.
std::set<QString> KotvyDokumentu(const QString& html)
{
    QTextDocument d;
    d.setHtml(html);
    std::set<QString> kotvy;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        for (const QString& k : b.charFormat().anchorNames())
            kotvy.insert(k);
        for (auto i = b.begin(); !i.atEnd(); ++i)
            for (const QString& k : i.fragment().charFormat().anchorNames())
                kotvy.insert(k);
    }
    return kotvy;
}

QString Zobrazeno(Prostredi& p) { return p.app.Napoveda.Okno().Zobrazeno().fragment(); }

} // namespace

class TestNapoveda : public QObject {
    Q_OBJECT

private slots:
    void everyMenuCommandAndWindowHasItsSection()
    {
        Prostredi p;
        const TRejstrikNapovedy& r = p.app.Napoveda.Rejstrik();
        QList<const QAction*> akce;
        AkceMenu(p.f.menuBar()->actions(), akce);
        QStringList bez;
        int prikazu = 0;
        for (const QAction* a : akce) {
            if (!a->objectName().startsWith(QStringLiteral("mnu")))
                continue;
            ++prikazu;
            if (!r.Najdi(a->objectName()))
                bez.append(a->objectName());
        }
        QVERIFY2(bez.isEmpty(), qPrintable(bez.join(u' ')));
        for (const QString& kotva : TNapoveda::KotvyTrid())
            QVERIFY2(r.Najdi(kotva), qPrintable(kotva));
        // The walk reached the submenus and the table's items.
        for (const char* jmeno : {"mnuNahodneSoustavaKomplex", "mnuReseniSoustavy", "mnuTemataNapovedy", "mnuImgVlastni"})
            QVERIFY(std::ranges::any_of(akce, [&](const QAction* a) { return a->objectName() == QLatin1String(jmeno); }));
        QVERIFY(prikazu > 60);
    }

    void linksAndAnchorsResolve()
    {
        const TRejstrikNapovedy r;
        QVERIFY(r.Stranky().size() >= 12);
        QCOMPARE(r.Stranky().front(), QStringLiteral("zaciname.html"));
        // Every page written is one of the resources (napoveda.qrc).
        QStringList vSouborech = QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR "/src/app/resources/napoveda"))
                                     .entryList({QStringLiteral("*.html")}, QDir::Files);
        QStringList veZdrojich = r.Stranky();
        vSouborech.sort();
        veZdrojich.sort();
        QCOMPARE(veZdrojich, vSouborech);
        static const QRegularExpression odkaz(QStringLiteral("<a\\s[^>]*href=\"([^\"]*)\""));
        std::set<QString> kotvy;
        QStringList chyby;
        for (const QString& stranka : r.Stranky()) {
            const QString html = Html(r, stranka);
            QVERIFY2(!html.isEmpty(), qPrintable(stranka));
            // Every section's anchor is one the browser scrolls to, and names one section only.
            const std::set<QString> dokument = KotvyDokumentu(html);
            for (const TOddilNapovedy& o : r.Oddily()) {
                if (o.Stranka != stranka || o.Kotva.isEmpty())
                    continue;
                if (!dokument.contains(o.Kotva))
                    chyby.append(stranka + QStringLiteral(": kotva ") + o.Kotva + QStringLiteral(" není v dokumentu"));
                if (!kotvy.insert(o.Kotva).second)
                    chyby.append(stranka + QStringLiteral(": kotva ") + o.Kotva + QStringLiteral(" podruhé"));
            }
            for (auto i = odkaz.globalMatch(html); i.hasNext();) {
                const QUrl cil = QUrl(stranka).resolved(QUrl(i.next().captured(1)));
                if (!r.Stranky().contains(cil.path())) {
                    chyby.append(stranka + QStringLiteral(": odkaz na ") + cil.toString());
                    continue;
                }
                const TOddilNapovedy* o = r.Najdi(cil.fragment());
                if (cil.hasFragment() && !(o && o->Stranka == cil.path()))
                    chyby.append(stranka + QStringLiteral(": odkaz na ") + cil.toString());
            }
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
    }

    void search_data()
    {
        QTest::addColumn<QString>("dotaz");
        QTest::addColumn<QString>("oddil");  // a section among those found; empty: nothing found
        QTest::newRow("as typed") << "Jordanův" << "mnuJednotkova";
        QTest::newRow("without diacritics") << "jordanuv" << "mnuJednotkova";
        QTest::newRow("capitals, a word's beginning") << "JORDAN" << "mnuJednotkova";
        QTest::newRow("two words") << "reseni soustavy" << "mnuReseniSoustavy";
        QTest::newRow("a keyword") << "undo" << "mnuZpet";
        QTest::newRow("a refused form") << "2i" << "proc2i";
        // Typed with diacritics, a word matches only words that have them.
        QTest::newRow("diacritics as typed") << "pívot" << "";
        QTest::newRow("no such word") << "xyzzy" << "";
        QTest::newRow("one word missing") << "jordanuv xyzzy" << "";
    }
    void search()
    {
        QFETCH(QString, dotaz);
        QFETCH(QString, oddil);
        const TRejstrikNapovedy r;
        QStringList nalezene;
        for (const int i : r.Hledej(dotaz))
            nalezene.append(r.Oddily()[size_t(i)].Kotva);
        if (oddil.isEmpty())
            QVERIFY2(nalezene.isEmpty(), qPrintable(nalezene.join(u' ')));
        else
            QVERIFY2(nalezene.contains(oddil), qPrintable(nalezene.join(u' ')));
    }

    void searchInTheWindow()
    {
        Prostredi p;
        p.f.Akce(TPrikaz::mnuTemataNapovedy)->trigger();
        TOknoNapovedy& okno = p.app.Napoveda.Okno();
        QVERIFY(okno.isVisible());
        auto* dotaz = okno.findChild<QLineEdit*>(QStringLiteral("dotaz"));
        auto* nalezene = okno.findChild<QListWidget*>(QStringLiteral("nalezene"));
        QTest::keyClicks(dotaz, QStringLiteral("prohazujeme"));
        QVERIFY(nalezene->count() > 0);
        QCOMPARE(nalezene->item(0)->text(), QStringLiteral("Důvody kroků – Postup výpočtu"));
        QTest::keyClick(dotaz, Qt::Key_Return);
        QCOMPARE(Zobrazeno(p), QStringLiteral("duvodyKroku"));
    }

    void f1OpensTheSectionOfWhereItIsPressed()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Soustava({{"1", "2", "5"}, {"3", "-1", "1"}}));
        TOknoNapovedy& napoveda = p.app.Napoveda.Okno();

        // The grid of a matrix window: the command's shortcut.
        Prvky(okno).stgVelorin->setFocus();
        QTest::keyClick(Prvky(okno).stgVelorin, Qt::Key_F1);
        QVERIFY(napoveda.isVisible());
        QCOMPARE(Zobrazeno(p), QStringLiteral("oknoVelorin"));

        // The solution window beside it.
        p.f.Akce(TPrikaz::mnuReseniSoustavy)->trigger();
        auto* reseni = p.f.Plocha()->findChild<TOknoReseni*>();
        QVERIFY(reseni);
        auto* prepocitat = reseni->findChild<QPushButton*>();
        QTest::keyClick(prepocitat, Qt::Key_F1);
        QCOMPARE(Zobrazeno(p), QStringLiteral("oknoReseni"));

        // The step window of an elimination.
        p.Aktivuj(okno);
        p.odpovedi.dialog([&p](QDialog&) {
            p.app.frmOperaceJedne.chkPostup->setChecked(true);
            p.app.frmOperaceJedne.btnOK->click();
        });
        p.f.Akce(TPrikaz::mnuJednotkova)->trigger();
        QVERIFY(p.odpovedi.done());
        auto* postup = p.f.Plocha()->findChild<TOknoPostupu*>();
        QVERIFY(postup);
        QTest::keyClick(postup->findChild<QTableView*>(), Qt::Key_F1);
        QCOMPARE(Zobrazeno(p), QStringLiteral("oknoPostupu"));

        // An operation's dialog shown modally: the frame's shortcut does not reach it, the window goes with it.
        p.Aktivuj(okno);
        QWidget* rodic = nullptr;
        QString vDialogu;
        p.odpovedi.dialog([&](QDialog& d) {
            d.setAttribute(Qt::WA_ShowModal, true);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_F1);
            vDialogu = Zobrazeno(p);
            rodic = napoveda.parentWidget();
            d.reject();
        });
        p.f.Akce(TPrikaz::mnuInverzni)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(vDialogu, QStringLiteral("dialogJedne"));
        QVERIFY(rodic && rodic != &p.f);

        // The hovered item of an open menu.
        QMenu* nastaveni = p.f.findChild<QMenu*>(QStringLiteral("mnuNastaveni"));
        nastaveni->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(nastaveni));
        nastaveni->setActiveAction(p.f.Akce(TPrikaz::mnuPresneBezOmezeni));
        QTest::keyClick(nastaveni, Qt::Key_F1);
        QCOMPARE(Zobrazeno(p), QStringLiteral("mnuPresneBezOmezeni"));
        nastaveni->close();
        // Back with the frame once no dialog holds the others off.
        p.f.Akce(TPrikaz::mnuTemataNapovedy)->trigger();
        QCOMPARE(napoveda.parentWidget(), &p.f);
    }
};

QTEST_MAIN(TestNapoveda)
#include "tst_napoveda.moc"
