// The export dialog: its controls and the option rules, each option passed on to the sheet's layout, the
// active window's matrix exported; the save dialog, cancel and failures that leave it open.
#include <cmath>
#include <functional>
#include <set>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "gui/Prostredi.h"
#include "export/OcekavanyList.h"
#include "dialogs/uExport.h"
#include "export/ZapisList.h"

using namespace velorin;
using namespace velorin::gui;
using namespace velorin::test;

namespace {

// The defaults match the state in which ovladace() finds a fresh dialog. The field order matters:
// kNic, kVse and the snapshot in volbyZustavaji() are filled by position, so a field added in the
// middle would shift their values without a compile error.
struct Volby {
    bool nazev = true, ramecek = true, odReseni = true, ocislovat = true, tucne = true, odsadit = true;
    bool zlomkyText = false, reaIm = false;
};
const Volby kNic{false, false, false, false, false, false, false, false};
const Volby kVse{true, true, true, true, true, true, true, true};
// Pointers to members let volbyDoListu_data() flip one option at a time in a copy of kNic or kVse.
// An option left out of this table gets no rows of its own.
const std::pair<bool Volby::*, const char*> kVolby[] = {
    {&Volby::nazev, "name"},          {&Volby::ramecek, "frame"},     {&Volby::odReseni, "separator"},
    {&Volby::ocislovat, "numbering"}, {&Volby::tucne, "bold"},        {&Volby::odsadit, "indent"},
    {&Volby::zlomkyText, "fractions as text"}, {&Volby::reaIm, "split complex"},
};

// For the two radio pairs the button wanted is checked, not the other one unchecked: Qt ignores
// setChecked(false) on the checked button of an exclusive group. The check boxes take their value
// even while disabled, so the bold numbering can be set with the numbering off.
void Nastav(TfrmExport& d, const Volby& v)
{
    d.chkNazev->setChecked(v.nazev);
    d.chkRamecek->setChecked(v.ramecek);
    d.chkOdReseni->setChecked(v.odReseni);
    d.chkOcislovat->setChecked(v.ocislovat);
    d.chkOcisTucne->setChecked(v.tucne);
    d.chkOdsadit->setChecked(v.odsadit);
    (v.zlomkyText ? d.rdbZlomkyText : d.rdbZlomkyPrevest)->setChecked(true);
    (v.reaIm ? d.rdbKomplexReaIm : d.rdbKomplexVlozitText)->setChecked(true);
}

// Folders are listed along with files, so a folder created by mistake shows up, and so does the
// one selhani() puts in the way.
QStringList Soubory(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

// Exports `m` from a new window into `soubor` with the options set by `nastav` (nothing: as the dialog
// stands). The dialog must close and leave nothing beside the file.
void Export(Prostredi& p, TVelorin m, const QString& soubor, const std::function<void(TfrmExport&)>& nastav = {})
{
    // Taken before the export, to be compared with the listing afterwards less the new file.
    // `soubor` must therefore not exist yet: an old file of that name would stay in this list and
    // make the comparison fail.
    const QStringList predtim = QDir(QFileInfo(soubor).path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    p.Otevri(std::move(m));
    TfrmExport& d = p.app.frmExport;
    bool zavreno = false;
    // The answers are queued in the order they are asked for: the handler plays the options
    // dialog, and its click on OK leads to the save question, answered with `soubor`. Nothing runs
    // until the menu action is triggered below.
    p.odpovedi
        .dialog([&](QDialog&) {
            // Shown explicitly, because a dialog that was never visible would pass the
            // !isVisible() test below without having closed.
            d.show();
            if (nastav)
                nastav(d);
            // click() returns after the whole export has run, save question included, so the next
            // line already sees the outcome.
            d.btnOK->click();
            zavreno = !d.isVisible() && d.result() == QDialog::Accepted;
        })
        .file(soubor);
    p.f.Akce(TPrikaz::mnuExport)->trigger();
    QStringList potom = QDir(QFileInfo(soubor).path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    potom.removeOne(QFileInfo(soubor).fileName());
    // An exception instead of QVERIFY, which would return from this helper alone and let the
    // calling test go on with a missing or partial file.
    if (!p.odpovedi.done() || !zavreno || !QFileInfo::exists(soubor) || potom != predtim)
        throw std::runtime_error("the export did not finish cleanly");
}

// A file that cannot be opened reads as empty, just like an empty file. Two failed reads would
// compare equal, so a caller has to check that the expected content is not empty.
QByteArray Obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers as scripted, but the save dialog is the program's own file dialog.
class SUlozenimQt : public ScriptedAnswers {
public:
    QString Ulozit(TSouborovyDialog& d) override { return TQtDotazy(nullptr).Ulozit(d); }
};

} // namespace

// Needed for Volby to be a test data column, in addColumn and QFETCH. The macro specializes a Qt
// template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(Volby)

class TestExport : public QObject {
    Q_OBJECT

private slots:
    void ovladace()
    {
        Prostredi p;
        TfrmExport& d = p.app.frmExport;
        QCOMPARE(d.windowTitle(), QStringLiteral("Exportovat..."));
        QCOMPARE(d.lblFormat->text(), QStringLiteral("Formát:"));
        QCOMPARE(Polozky(d.cmbFormat), QStringList{QStringLiteral("Sešit aplikace Excel (XLS)")});
        QCOMPARE(d.cmbFormat->currentIndex(), 0);
        QCOMPARE(d.grbMoznosti->title(), QStringLiteral("Možnosti"));
        const std::pair<QCheckBox*, const char*> boxy[] = {
            {d.chkNazev, "Vložit název velorin"},     {d.chkRamecek, "Rámeček"},
            {d.chkOdReseni, "Oddělit řešení soustavy"}, {d.chkOcislovat, "Očíslovat řádky a sloupce"},
            {d.chkOcisTucne, "Tučné očíslování"},      {d.chkOdsadit, "Odsadit o 1 buňku"},
        };
        for (const auto& [box, text] : boxy) {
            QCOMPARE(box->text(), QString::fromUtf8(text));
            QVERIFY(box->isChecked());
            // The separator box alone starts disabled, since no system has been shown yet, but it
            // is checked like the others.
            QCOMPARE(box->isEnabled(), box != d.chkOdReseni);
        }
        QCOMPARE(d.lblZlomky->text(), QStringLiteral("Zlomky:"));
        QCOMPARE(d.rdbZlomkyPrevest->text(), QStringLiteral("Převést na desetinná čísla"));
        QCOMPARE(d.rdbZlomkyText->text(), QStringLiteral("Vložit jako text"));
        QCOMPARE(d.lblKomplex->text(), QStringLiteral("Komplexní čísla:"));
        QCOMPARE(d.rdbKomplexVlozitText->text(), QStringLiteral("Vložit jako text"));
        QCOMPARE(d.rdbKomplexReaIm->text(), QStringLiteral("Reálná a imaginární část zvlášť"));
        QVERIFY(d.rdbZlomkyPrevest->isChecked() && !d.rdbZlomkyText->isChecked());
        QVERIFY(d.rdbKomplexVlozitText->isChecked() && !d.rdbKomplexReaIm->isChecked());
        QCOMPARE(d.btnOK->text(), QStringLiteral("OK"));
        QVERIFY(d.btnOK->isDefault());
        QCOMPARE(d.btnStorno->text(), QStringLiteral("Storno"));
        QCOMPARE(d.dlgExport.Titulek, QStringLiteral("Uložit velorin"));
        QCOMPARE(d.dlgExport.Filtr, QStringLiteral("Excel sešit (*.xls)"));
        QCOMPARE(d.dlgExport.VychoziPripona, QStringLiteral("xls"));

        // A fixed-size dialog whose captions all fit.
        d.show();
        // The widths compared below are meaningful once the window is laid out and on screen,
        // hence the wait.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            if (auto* l = qobject_cast<QLabel*>(w))
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        }
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
    }

    // The bold numbering can be chosen only with the numbering; its own state survives.
    void ocislovatClick()
    {
        Prostredi p;
        TfrmExport& d = p.app.frmExport;
        // Unchecked first, so that the state to be kept differs from the initial one; a dialog
        // that reset the box to checked would otherwise pass unnoticed.
        d.chkOcisTucne->setChecked(false);
        // click() acts as the user does and emits clicked(), which setChecked() would not.
        d.chkOcislovat->click();
        QVERIFY(!d.chkOcisTucne->isEnabled());
        d.chkOcislovat->click();
        QVERIFY(d.chkOcisTucne->isEnabled());
        QVERIFY(!d.chkOcisTucne->isChecked());
    }

    // The separation of the solution is offered for systems only; a plain matrix unchecks it for good.
    void odReseniPodleSoustavy()
    {
        Prostredi p;
        TfrmExport& d = p.app.frmExport;
        const TVelorin soustava = Soustava({{"1", "2", "3"}, {"4", "5", "6"}});
        const TVelorin matice = Matice({{"1", "2"}});
        struct Stav {
            bool povoleno, zaskrtnuto;
        };
        // The state is recorded while the dialog is open, before Storno closes it; each of the
        // four Zobraz() calls below uses up one queued handler.
        QList<Stav> videno;
        auto zaznamenej = [&](QDialog&) {
            videno.append({d.chkOdReseni->isEnabled(), d.chkOdReseni->isChecked()});
            d.btnStorno->click();
        };
        for (int k = 0; k < 4; ++k)
            p.odpovedi.dialog(zaznamenej);
        d.Zobraz(soustava);
        d.Zobraz(matice);
        d.Zobraz(soustava);
        // Done by hand between two showings: a system enables the box again but does not check it,
        // and this shows that a new check then holds.
        d.chkOdReseni->setChecked(true);
        d.Zobraz(soustava);
        QVERIFY(p.odpovedi.done());
        // In the order of the calls: the system finds the box enabled and still checked; the
        // matrix disables and unchecks it; the next system enables it but leaves it unchecked;
        // after the check by hand the last system shows both true.
        const Stav ocekavano[] = {{true, true}, {false, false}, {true, false}, {true, true}};
        QCOMPARE(videno.size(), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(videno[k].povoleno, ocekavano[k].povoleno);
            QCOMPARE(videno[k].zaskrtnuto, ocekavano[k].zaskrtnuto);
        }
        // The matrices are locals destroyed before `p`, which holds the dialog, so a pointer kept
        // after Zobraz() would be left dangling.
        QCOMPARE(d.Vstup, nullptr);
    }

    // The options outlive the dialog's closing, even by Storno: what is set in the first showing
    // must be found in the second.
    void volbyZustavaji()
    {
        Prostredi p;
        p.Otevri(Matice({{"1"}}));
        TfrmExport& d = p.app.frmExport;
        Volby jine = kNic;
        jine.odsadit = true;
        jine.zlomkyText = true;
        jine.reaIm = true;
        Volby videno;
        p.odpovedi
            .dialog([&](QDialog&) {
                Nastav(d, jine);
                d.btnStorno->click();
            })
            .dialog([&](QDialog&) {
                // Filled by position, in the field order of Volby.
                videno = {d.chkNazev->isChecked(),      d.chkRamecek->isChecked(),  d.chkOdReseni->isChecked(),
                          d.chkOcislovat->isChecked(),  d.chkOcisTucne->isChecked(), d.chkOdsadit->isChecked(),
                          d.rdbZlomkyText->isChecked(), d.rdbKomplexReaIm->isChecked()};
                d.btnStorno->click();
            });
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        QVERIFY(p.odpovedi.done());
        // The separator is left out of the comparison: the window holds a plain matrix, which
        // unchecks that box by itself, so its value would not tell whether the choice was kept.
        QCOMPARE(videno.nazev, false);
        QCOMPARE(videno.ramecek, false);
        QCOMPARE(videno.ocislovat, false);
        QCOMPARE(videno.tucne, false);
        QCOMPARE(videno.odsadit, true);
        QCOMPARE(videno.zlomkyText, true);
        QCOMPARE(videno.reaIm, true);
    }

    // Each option of the dialog reaches the layout as its own option: the file is byte for byte the one the
    // layout writes for the same choice. Rows switch one option on from none, or off from all.
    void volbyDoListu_data()
    {
        QTest::addColumn<Volby>("volby");
        QTest::newRow("none") << kNic;
        QTest::newRow("all") << kVse;
        // Two rows for each option; for "name" the first has nazev alone true, the second has it
        // alone false. With eight options and the two rows above that makes 18. An option wired to
        // the wrong control gives a different file in one of them.
        for (const auto& [volba, jmeno] : kVolby) {
            Volby jen = kNic, bez = kVse;
            jen.*volba = true;
            bez.*volba = false;
            QTest::newRow(qPrintable(QStringLiteral("only ") + jmeno)) << jen;
            QTest::newRow(qPrintable(QStringLiteral("all but ") + jmeno)) << bez;
        }
    }
    void volbyDoListu()
    {
        QFETCH(Volby, volby);
        // Picked so that the options have something to act on: a name, a system with a right-hand
        // side, plain fractions, a number with both parts fractional and a purely imaginary one.
        const TVelorin m = Soustava({{"1/2+i1/3", "2", "-5/4"}, {"4", "i", "6"}}, "S");
        Prostredi p;
        QTemporaryDir dir;
        const QString zDialogu = dir.filePath(QStringLiteral("dialog.xls"));
        const QString primo = dir.filePath(QStringLiteral("primo.xls"));
        Export(p, m, zDialogu, [&](TfrmExport& d) { Nastav(d, volby); });
        // TVolby has its own order, with the indent first, and takes the indent, name and
        // numbering as 0 or 1 where Volby has bool. Passing the fields in the order of Volby would
        // mix up the options.
        const TVolby v{volby.odsadit ? 1 : 0, volby.nazev ? 1 : 0, volby.ocislovat ? 1 : 0, volby.tucne,
                       volby.ramecek, volby.odReseni, volby.zlomkyText, volby.reaIm};
        {
            // The block ends the writer's life before the file is read back.
            TFreeExcelS xls(primo.toStdString());
            ZapisList(m, v, xls);
            xls.Finish();
        }
        const QByteArray ocekavano = Obsah(primo);
        QVERIFY(!ocekavano.isEmpty());
        QCOMPARE(Obsah(zDialogu), ocekavano);
    }

    // What the window shows is what is exported: a later change of the matrix, a second window.
    void aktivniOkno()
    {
        Prostredi p;
        // Opened first and so no longer active once Export() opens its own window; a 7 or the name
        // B in the sheet would mean the wrong window was exported.
        p.Otevri(Matice({{"7"}}, "B"));
        Volby v = kNic;
        v.nazev = true;
        QTemporaryDir dir;
        const QString soubor = dir.filePath(QStringLiteral("list.xls"));
        Export(p, Matice({{"1"}, {"2"}}, "A"), soubor, [&](TfrmExport& d) { Nastav(d, v); });
        const sylk::List l = sylk::Precti(soubor.toStdString());
        // With the name as the sole option it takes row 1 and the values 1 and 2 follow in rows 2
        // and 3, all in column 1 as there is no indent. Rozdil() gives an empty string when the
        // sheet agrees.
        QCOMPARE(Rozdil(l, {T(1, 1, "A", "", 5), N(2, 1, 1, "", 5), N(3, 1, 2, "", 5)}), std::string());
    }

    // In the program's own save dialog a name typed without extension gets .xls, and an existing file is
    // replaced without a question.
    void priponaAPrepsani()
    {
        Prostredi p;
        SUlozenimQt odpovedi;
        // The window now points to a local object that is destroyed before `p`, so the scripted
        // answers of `p` are put back as soon as the export is over.
        p.f.NastavDotazy(&odpovedi);
        QTemporaryDir dir;
        {
            QFile stary(dir.filePath(QStringLiteral("vystup.xls")));
            QVERIFY(stary.open(QIODevice::WriteOnly));
            stary.write("stary obsah");
        }
        p.Otevri(Matice({{"1/4"}}));
        TfrmExport& d = p.app.frmExport;
        // Set before the dialog opens, which works because the options persist. With none on, the
        // one value lands in the first cell, as a number.
        Nastav(d, kNic);

        QString titulek, pripona;
        QStringList filtry;
        int pokusu = 0;
        // The save dialog runs an event loop of its own inside the click on OK, so the test cannot
        // go on to fill it in. The timer fires within that loop and does it from there.
        QTimer obsluha;
        obsluha.setInterval(20);
        QObject::connect(&obsluha, &QTimer::timeout, [&] {
            auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // 250 tries at 20 ms give the dialog about five seconds to appear; after that whatever
            // is modal gets closed so that the test fails instead of hanging.
            if (++pokusu > 250) {  // anything else modal, a question about overwriting say, ends the test
                if (QWidget* w = QApplication::activeModalWidget())
                    w->close();
                return;
            }
            if (!fd || !fd->isVisible())
                return;
            // Stopped before the dialog is accepted, so that a further tick cannot fill it in a
            // second time.
            obsluha.stop();
            titulek = fd->windowTitle();
            filtry = fd->nameFilters();
            pripona = fd->defaultSuffix();
            fd->setDirectory(dir.path());
            // fileNameEdit is the object name of the name field inside Qt's own file dialog; a
            // native system dialog has no such child widget.
            fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("vystup"));
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(fd, "accept");
        });
        odpovedi.dialog([&](QDialog&) {
            obsluha.start();
            d.btnOK->click();
        });
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        p.f.NastavDotazy(&p.odpovedi);

        QVERIFY(odpovedi.done());
        QVERIFY(odpovedi.errors().isEmpty());
        QCOMPARE(titulek, QStringLiteral("Uložit velorin"));
        QCOMPARE(filtry, QStringList{QStringLiteral("Excel sešit (*.xls)")});
        QCOMPARE(pripona, QStringLiteral("xls"));
        // A single entry shows both that the suffix was added, with no bare "vystup" beside it,
        // and that no working file stayed behind.
        QCOMPARE(Soubory(dir), QStringList{QStringLiteral("vystup.xls")});
        const sylk::List l = sylk::Precti(dir.filePath(QStringLiteral("vystup.xls")).toStdString());
        QCOMPARE(Rozdil(l, {N(1, 1, 0.25, "", 5)}), std::string());
        // The dialog keeps the full path with the added suffix, not the name as typed.
        QCOMPARE(d.dlgExport.Jmeno, dir.filePath(QStringLiteral("vystup.xls")));
    }

    void bezOknaNic()
    {
        Prostredi p;
        // A disabled QAction ignores trigger(), so without this line the handler would not run at
        // all.
        p.f.Akce(TPrikaz::mnuExport)->setEnabled(true);  // the handler itself must not open the dialog either
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        QVERIFY(p.odpovedi.asked.isEmpty());
    }

    // Cancelling the save question returns to the options dialog without a message, so the user
    // can change something and try again.
    void zrusenyDialogUlozeni()
    {
        Prostredi p;
        QTemporaryDir dir;
        p.Otevri(Matice({{"1"}}));
        TfrmExport& d = p.app.frmExport;
        bool otevreno = false;
        p.odpovedi
            .dialog([&](QDialog&) {
                d.show();
                d.btnOK->click();
                // Read straight after the click, before Storno closes the dialog; checked later it
                // would be false in any case.
                otevreno = d.isVisible();
                d.btnStorno->click();
            })
            .cancel();
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        QVERIFY(p.odpovedi.done());
        QVERIFY(otevreno);
        // Entry 0 is the options dialog, entry 1 the save question.
        QCOMPARE(p.odpovedi.asked.at(1).caption, QStringLiteral("Uložit velorin"));
        QVERIFY(p.odpovedi.errors().isEmpty());
    }

    // The file cannot be made: in a folder that does not exist, or where a folder of that name stands (the
    // final assembly fails). One message, the dialog stays open, nothing is left behind.
    void selhani_data()
    {
        QTest::addColumn<QString>("jmeno");
        // What the folder must hold afterwards; when not empty, it also tells selhani() to create
        // a folder under the target name first.
        QTest::addColumn<QStringList>("zustane");
        QTest::newRow("no such folder") << "chybi/list.xls" << QStringList{};
        QTest::newRow("a folder in the way") << "list.xls" << QStringList{QStringLiteral("list.xls")};
    }
    void selhani()
    {
        QFETCH(QString, jmeno);
        QFETCH(QStringList, zustane);
        Prostredi p;
        QTemporaryDir dir;
        if (!zustane.isEmpty())
            QVERIFY(QDir(dir.path()).mkdir(jmeno));
        p.Otevri(Matice({{"1", "2"}}));
        TfrmExport& d = p.app.frmExport;
        bool otevreno = false;
        // Three answers in turn: the options dialog, the target path, and the OK that dismisses
        // the error message. An export that succeeded would leave the last one unused and done()
        // would fail.
        p.odpovedi
            .dialog([&](QDialog&) {
                d.show();
                d.btnOK->click();
                otevreno = d.isVisible();
                d.btnStorno->click();
            })
            .file(dir.filePath(jmeno))
            .ok();
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(), QStringList{QStringLiteral("Nelze zapisovat do souboru.")});
        QVERIFY(otevreno);
        QCOMPARE(Soubory(dir), zustane);
        // The names alone would not show a folder replaced by a file, so its kind is checked too;
        // in the other row nothing may exist at that path.
        QVERIFY(QFileInfo(dir.filePath(jmeno)).isDir() == !zustane.isEmpty());
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
