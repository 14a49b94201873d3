// "Zobrazit postup": the dialog's option, the step window beside the result (the list, the matrix of the
// step in focus with its changed rows and pivot marked, the keys, the determinant), its export to the
// clipboard and to a file, and its closing with the result.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "dialogs/uOperaceJedne.h"
#include "gui/Prostredi.h"
#include "window/MaticeKroku.h"
#include "window/OknoPostupu.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// Tests the step window that an elimination opens beside its result when the dialog's option is
// on. Spust runs a command with the option set, OknaPostupu finds the step windows on the desktop,
// and Oznaceni and ZobrazenaMatice turn what the matrix view shows into strings. Those are
// compared with a replay of the recorded steps from the source matrix. The list has the source in
// row 0 and step k in row k, and the tests rely on that shift throughout.
QList<TOknoPostupu*> OknaPostupu(TMainForm& f) { return f.Plocha()->findChildren<TOknoPostupu*>(); }

// Finds a table by its object name; with no such child the result is null, and the callers use it
// unchecked.
QTableView* Tabulka(const TOknoPostupu* o, const char* jmeno) { return o->findChild<QTableView*>(QLatin1String(jmeno)); }

// Runs the one-matrix command `prikaz` on the active window with "Zobrazit postup" as given.
void Spust(Prostredi& p, TPrikaz prikaz, bool postup)
{
    // Sets the option either way, because the dialog keeps it from one run to the next. The lambda
    // runs during the trigger below, while the reference to the dialog is valid.
    TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
    p.odpovedi.dialog([&dlg, postup](QDialog&) {
        dlg.chkPostup->setChecked(postup);
        dlg.btnOK->click();
    });
    p.f.Akce(prikaz)->trigger();
}

// What the matrix view marks, top to bottom: the rows the step changed, and its pivot as "row,column"
// (1-based).
QStringList Oznaceni(const TOknoPostupu* o)
{
    const QAbstractItemModel* m = Tabulka(o, "tabMatice")->model();
    QStringList s;
    for (int r = 0; r < m->rowCount(); ++r) {
        // The changed-row mark is read from the first cell as standing for the whole row. It is
        // listed before a pivot of the same row.
        if (m->index(r, 0).data(TMaticeKroku::kZmenenyRadek).toBool())
            s << QStringLiteral("ř%1").arg(r + 1);
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data(TMaticeKroku::kPivot).toBool())
                s << QStringLiteral("pivot %1,%2").arg(r + 1).arg(c + 1);
    }
    return s;
}

QStringList ZobrazenaMatice(const TOknoPostupu* o)
{
    // Reads what the view would display, not the underlying numbers. The separator must match the
    // row format of Texty, with which the callers compare the list.
    const QAbstractItemModel* m = Tabulka(o, "tabMatice")->model();
    QStringList radky;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList bunky;
        for (int c = 0; c < m->columnCount(); ++c)
            bunky << m->index(r, c).data().toString();
        radky << bunky.join(QStringLiteral(" | "));
    }
    return radky;
}

// A 3 × 3 whose first pivot is 0: a swap, additions below and above, a pivot made 1.
const Bunky kZdroj = {{"0", "2", "1"}, {"1", "1", "1"}, {"2", "0", "3"}};

} // namespace

class TestPostup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and data row. The flag is global, so resetting
    // it here gives them all the same starting point.
    void init() { velorin::OddelitCelouCast = false; }

    void optionOnlyForEliminationsAndKept()
    {
        Prostredi p;
        p.Otevri(Matice(kZdroj));
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        // Starts as true, the opposite of what the transpose must report, so a lambda that did not
        // run cannot pass.
        bool povoleno = true;
        p.odpovedi.dialog([&](QDialog&) {
            povoleno = dlg.chkPostup->isEnabled();
            dlg.btnCancel->click();
        });
        p.f.Akce(TPrikaz::mnuTransponovat)->trigger();
        QVERIFY(!povoleno);

        Spust(p, TPrikaz::mnuHorniTrojuh, true);
        QCOMPARE(OknaPostupu(p.f).size(), 1);
        bool zaskrtnuto = false;
        p.odpovedi.dialog([&](QDialog&) {
            povoleno = dlg.chkPostup->isEnabled();
            zaskrtnuto = dlg.chkPostup->isChecked();
            dlg.btnCancel->click();
        });
        p.f.Akce(TPrikaz::mnuInverzni)->trigger();
        // The previous run had the option on, and the dialog must offer it still checked for the
        // inverse, another command.
        QVERIFY(povoleno && zaskrtnuto);
        QVERIFY(p.odpovedi.done());

        // Off: the result alone.
        p.Aktivuj(p.f.OknaMatic().last());
        Spust(p, TPrikaz::mnuDolniTrojuh, false);
        // The count stays at the one window opened earlier; this run adds none.
        QCOMPARE(OknaPostupu(p.f).size(), 1);
    }

    void stepWindowBesideItsResult_data()
    {
        QTest::addColumn<TPrikaz>("prikaz");
        QTest::addColumn<int>("determinant");  // order of the source whose determinant is followed
        QTest::newRow("upper") << TPrikaz::mnuHorniTrojuh << 3;
        QTest::newRow("identity") << TPrikaz::mnuJednotkova << 3;
        QTest::newRow("inverse") << TPrikaz::mnuInverzni << 3;
    }
    void stepWindowBesideItsResult()
    {
        QFETCH(TPrikaz, prikaz);
        QFETCH(int, determinant);
        Prostredi p;
        p.Otevri(Matice(kZdroj));
        Spust(p, prikaz, true);
        QVERIFY(p.odpovedi.done());
        QCOMPARE(OknaPostupu(p.f).size(), 1);
        TOknoPostupu* o = OknaPostupu(p.f).first();
        TMDIChild* R = o->Vysledek();
        QVERIFY(R && R->Titulek() == QStringLiteral("V"));
        QCOMPARE(p.f.Plocha()->activeSubWindow(), o->parentWidget());
        QVERIFY(o->parentWidget()->geometry().left() > R->Ram()->geometry().left());
        QCOMPARE(o->Data().Determinant, determinant);
        // [A | I] of the inverse with the bar before I; the other forms of a square matrix without one.
        const bool inverzni = prikaz == TPrikaz::mnuInverzni;
        QCOMPARE(QString::fromStdString(o->Export(TFormatPostupu::Latex)).contains(QStringLiteral("{ccc|ccc}")), inverzni);

        // The log keeps the scalings by 1 and the adding of 0 times a row; the list shows neither.
        const TPostup& postup = o->Data().Postup;
        const size_t viditelnych = postup.PocetViditelnych();
        QVERIFY(viditelnych >= 4 && viditelnych < postup.size());
        QTableView* kroky = Tabulka(o, "tabKroky");
        QCOMPARE(kroky->model()->rowCount(), int(viditelnych) + 1);
        for (int r = 1; r <= int(viditelnych); ++r) {
            const QString zapis = kroky->model()->index(r, 1).data().toString();
            QVERIFY2(!zapis.endsWith(QStringLiteral(" · 1")) && !zapis.contains(QStringLiteral(" 0·")), qPrintable(zapis));
        }
        QCOMPARE(kroky->model()->index(1, 1).data().toString(), QStringLiteral("ř₁ ↔ ř₂"));
        QCOMPARE(kroky->model()->index(1, 2).data().toString(), QStringLiteral("prohazujeme, pivot je 0"));

        // The source first, then each step by the arrow key: the matrix a replay gives, the step's rows marked.
        QTRY_VERIFY(o->JeZobrazeno());
        QCOMPARE(ZobrazenaMatice(o), Texty(o->Data().Zdroj));
        QVERIFY(Oznaceni(o).isEmpty());
        kroky->setFocus();
        for (size_t k = 1; k <= viditelnych; ++k) {
            QTest::keyClick(kroky, Qt::Key_Down);
            QCOMPARE(o->AktualniRadek(), k);
            QTRY_VERIFY(o->JeZobrazeno());
            QCOMPARE(ZobrazenaMatice(o), Texty(Prehraj(o->Data().Zdroj, postup, postup.KrokuRadku(k))));
        }
        // The last row is the matrix after every step, the hidden ones after it included.
        QCOMPARE(ZobrazenaMatice(o), Texty(Prehraj(o->Data().Zdroj, postup, postup.size())));
        QTest::keyClick(kroky, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(o->AktualniRadek(), size_t(0));
        QTRY_VERIFY(o->JeZobrazeno());
        QTest::keyClick(kroky, Qt::Key_Down);
        QTRY_VERIFY(o->JeZobrazeno());
        QCOMPARE(Oznaceni(o), (QStringList{QStringLiteral("ř1"), QStringLiteral("ř2")}));
        // The first addition shown clears a cell under the pivot (1,1).
        size_t pricteni = 0;
        while (postup[postup.Viditelny(pricteni)].Druh != TKrok::Pricteni)
            ++pricteni;
        o->VyberRadek(pricteni + 1);
        QTRY_VERIFY(o->JeZobrazeno());
        QCOMPARE(Oznaceni(o), (QStringList{QStringLiteral("pivot 1,1"),
                                           QStringLiteral("ř%1").arg(postup[postup.Viditelny(pricteni)].Radek)}));

        // The determinant read off the steps is the engine's.
        TKomplexniZlomek D;
        int32_t h = 0;
        DeterminantAHodnost(Matice(kZdroj), D, h);
        QTRY_VERIFY(!o->TextDeterminantu().isEmpty());
        QVERIFY2(o->TextDeterminantu().startsWith(QStringLiteral("det %1 = ").arg(o->Data().Matice)),
                 qPrintable(o->TextDeterminantu()));
        QVERIFY2(o->TextDeterminantu().endsWith(QStringLiteral(" = ") + QString::fromStdString(D.NaText()).replace(u'-', QStringLiteral("−"))),
                 qPrintable(o->TextDeterminantu()));
    }

    void exportToClipboardAndFile()
    {
        Prostredi p;
        p.Otevri(Matice(kZdroj, "A"));
        Spust(p, TPrikaz::mnuHorniTrojuh, true);
        TOknoPostupu* o = OknaPostupu(p.f).first();
        const size_t kroku = o->Data().Postup.PocetViditelnych();

        o->findChild<QPushButton*>(QStringLiteral("btnKopirovat"))->click();
        const QMimeData* d = QGuiApplication::clipboard()->mimeData();
        QVERIFY(d);
        QVERIFY(d->text().startsWith(QStringLiteral("Horní trojúhelníková velorin V z A\n\nVýchozí velorin:\n")));
        QVERIFY(d->text().contains(QStringLiteral("Krok %1:").arg(kroku)));
        QVERIFY(!d->text().contains(QStringLiteral("Krok %1:").arg(kroku + 1)));
        QVERIFY(d->text().contains(QStringLiteral("det A = ")));
        QVERIFY(d->html().contains(QStringLiteral("<b>Krok 1:</b> ř₁ ↔ ř₂")));
        QVERIFY(QString::fromUtf8(d->data(QStringLiteral("text/x-tex"))).contains(QStringLiteral("\\check{r}_{1} \\leftrightarrow \\check{r}_{2}")));

        // The selected steps only: steps 2 and 3.
        o->findChild<QComboBox*>(QStringLiteral("cmbRozsah"))->setCurrentIndex(1);
        QTableView* kroky = Tabulka(o, "tabKroky");
        kroky->selectionModel()->select(QItemSelection(kroky->model()->index(2, 0), kroky->model()->index(3, 0)),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(o->RadkyExportu(), (std::vector<size_t>{2, 3}));
        kroky->setFocus();
        QTest::keyClick(kroky, Qt::Key_C, Qt::ControlModifier);
        const QString vybrane = QGuiApplication::clipboard()->mimeData()->text();
        QVERIFY(vybrane.contains(QStringLiteral("Krok 2:")) && vybrane.contains(QStringLiteral("Krok 3:")));
        QVERIFY(!vybrane.contains(QStringLiteral("Krok 1:")) && !vybrane.contains(QStringLiteral("Výchozí")));

        QTemporaryDir dir;
        const QString soubor = dir.filePath(QStringLiteral("postup.tex"));
        p.odpovedi.file(soubor);
        o->findChild<QPushButton*>(QStringLiteral("btnUlozit"))->click();
        QVERIFY(p.odpovedi.done());
        QFile f(soubor);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString tex = QString::fromUtf8(f.readAll());
        QVERIFY(tex.startsWith(QStringLiteral("\\documentclass")));
        QVERIFY(tex.contains(QStringLiteral("Krok 2:")) && !tex.contains(QStringLiteral("Krok 1:")));

        // A file that cannot be written: the program's error box, nothing else.
        p.odpovedi.file(dir.filePath(QStringLiteral("chybi/postup.txt"))).ok();
        o->findChild<QPushButton*>(QStringLiteral("btnUlozit"))->click();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.asked.last().kind, ScriptedAnswers::Kind::Error);
    }

    // Closing the step window (its button, Esc, the frame's "Zavřít") gives the focus to its result, not to
    // the first matrix ever opened; Esc in the open "Celý postup" list closes only the list.
    void closingActivatesTheResult_data()
    {
        QTest::addColumn<int>("jak");
        QTest::newRow("Zavřít") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("the frame's Zavřít") << 2;
    }
    void closingActivatesTheResult()
    {
        QFETCH(int, jak);
        Prostredi p;
        p.Otevri(Matice({{"1"}}, "X"));
        p.Otevri(Matice(kZdroj, "A"));
        Spust(p, TPrikaz::mnuHorniTrojuh, true);
        TOknoPostupu* o = OknaPostupu(p.f).first();
        TMDIChild* R = o->Vysledek();
        QComboBox* rozsah = o->findChild<QComboBox*>(QStringLiteral("cmbRozsah"));
        QVERIFY(rozsah);
        if (jak == 1) {
            rozsah->setFocus();
            rozsah->showPopup();
            QWidget* seznam = QApplication::activePopupWidget();
            QVERIFY(seznam);
            QTest::keyClick(seznam, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QVERIFY(!QApplication::activePopupWidget());
            QCOMPARE(OknaPostupu(p.f).size(), 1);
        }
        switch (jak) {
        case 0: o->findChild<QPushButton*>(QStringLiteral("btnZavrit"))->click(); break;
        case 1:
            // The offscreen platform leaves the closed list the active window; a desktop gives it back.
            QApplication::setActiveWindow(&p.f);
            rozsah->setFocus();
            QTest::keyClick(rozsah, Qt::Key_Escape);
            break;
        default: p.f.Akce(TPrikaz::mnuZavrit)->trigger();
        }
        QTRY_COMPARE(OknaPostupu(p.f).size(), 0);
        QTRY_COMPARE(p.f.Plocha()->activeSubWindow(), R->Ram());
        QCOMPARE(p.f.AktivniOkno(), R);
    }

    void closesWithItsResult()
    {
        Prostredi p;
        TMDIChild* A = p.Otevri(Matice(kZdroj));
        Spust(p, TPrikaz::mnuHorniTrojuh, true);
        TOknoPostupu* o = OknaPostupu(p.f).first();
        // The source may go: the window explains the result.
        A->Ram()->close();
        // Lets pending events run first, so that a step window closing late with the source would
        // be noticed by the count.
        QCoreApplication::processEvents();
        QCOMPARE(OknaPostupu(p.f).size(), 1);
        o->Vysledek()->Ram()->close();
        // The step window may go away after the close call has returned, so the count is polled
        // until it reaches 0.
        QTRY_COMPARE(OknaPostupu(p.f).size(), 0);
    }
};

QTEST_MAIN(TestPostup)
#include "tst_postup.moc"
