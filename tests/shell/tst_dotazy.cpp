// The program's own answerer with the real Qt boxes and file dialogs: the program's own captions and button
// texts under Qt's Czech translation, and file dialogs that take the typed name, start in a folder that
// worked and never read a file to show it.
#include <functional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include "dialogs/uRadkovaUprava.h"
#include "gui/PrvkyOkna.h"
#include "shell/SouborovyDialog.h"
#include "gui/Prostredi.h"

using namespace velorin::gui;

namespace {

// Modal windows no test expected (a box on top of the one being answered); each is closed at once.
int neocekavanaOkna = 0;

// Runs `jednej` on the next modal window of type W as soon as it is shown, as the user would answer it;
// whatever `jednej` does or fails, the window is closed afterwards, so no test blocks on it.
template <class W> void NaDalsimOkne(std::function<void(W&)> jednej)
{
    auto* hledani = new QTimer;
    hledani->setInterval(5);
    QObject::connect(hledani, &QTimer::timeout, [hledani, jednej] {
        auto* okno = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!okno)
            return;
        hledani->stop();
        hledani->deleteLater();
        QTimer hlidka;
        hlidka.setInterval(5);
        QObject::connect(&hlidka, &QTimer::timeout, [okno] {
            QWidget* navrchu = QApplication::activeModalWidget();
            if (navrchu && navrchu != okno) {
                ++neocekavanaOkna;
                navrchu->close();
            }
        });
        hlidka.start();
        QApplication::setActiveWindow(okno);
        const auto zavri = qScopeGuard([okno] {
            if (okno->isVisible())
                okno->reject();
        });
        jednej(*okno);
    });
    hledani->start();
}

QStringList TextyTlacitek(const QMessageBox& box)
{
    QStringList t;
    for (const QAbstractButton* b : box.buttons())
        t.append(b->text());
    t.sort();
    return t;
}

void Zapis(const QString& jmeno, const QByteArray& obsah)
{
    QFile f(jmeno);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

QLineEdit* PoleJmena(QFileDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
// The file list as shown (a list or the detail view; both share one selection).
QAbstractItemView* Seznam(QFileDialog& d)
{
    auto* seznam = d.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    return seznam && seznam->isVisible() ? seznam : d.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
}
QFileSystemModel* Model(QFileDialog& d) { return d.findChild<QFileSystemModel*>(); }

} // namespace

class TestDotazy : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        QCOMPARE(neocekavanaOkna, 0);
        neocekavanaOkna = 0;
    }

    void qtTextsAreCzech()
    {
        Prostredi p;
        QVERIFY(p.app.PrekladQt.Nacten());
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), "&Zpět");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ano");
    }

    // Under the Czech translation the standard buttons would read "&Ano", "&Ne": the program's boxes keep
    // their texts, the new question has its Czech ones.
    void boxesKeepTheirTexts_data()
    {
        QTest::addColumn<int>("druh");  // 0 Yes/No, 1 Ano/Ne/Zrušit, 2 warning, 3 error box, 4 named answers
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QStringList>("tlacitka");
        QTest::addColumn<QString>("stisknout");
        QTest::addColumn<int>("odpoved");  // Yes/No: 1 / 0; Ano/Ne/Zrušit: the TOdpoved
        QTest::newRow("yes") << 0 << "Warning" << QStringList{"&No", "&Yes"} << "&Yes" << 1;
        QTest::newRow("no") << 0 << "Warning" << QStringList{"&No", "&Yes"} << "&No" << 0;
        QTest::newRow("Esc is No") << 0 << "Warning" << QStringList{"&No", "&Yes"} << "" << 0;
        const QStringList ano{"&Ano", "&Ne", "&Zrušit"};
        QTest::newRow("ano") << 1 << "Warning" << ano << "&Ano" << int(TOdpoved::Ano);
        QTest::newRow("ne") << 1 << "Warning" << ano << "&Ne" << int(TOdpoved::Ne);
        QTest::newRow("zrušit") << 1 << "Warning" << ano << "&Zrušit" << int(TOdpoved::Zrusit);
        QTest::newRow("Esc is Zrušit") << 1 << "Warning" << ano << "" << int(TOdpoved::Zrusit);
        const QStringList volba{"&Desetinná čísla", "&Přesné zlomky", "&Zrušit"};
        QTest::newRow("named first") << 4 << "Warning" << volba << "&Přesné zlomky" << int(TOdpoved::Ano);
        QTest::newRow("named second") << 4 << "Warning" << volba << "&Desetinná čísla" << int(TOdpoved::Ne);
        QTest::newRow("named, Esc is Zrušit") << 4 << "Warning" << volba << "" << int(TOdpoved::Zrusit);
        QTest::newRow("warning") << 2 << "Warning" << QStringList{"OK"} << "OK" << 0;
        QTest::newRow("error box") << 3 << "Velorin 2" << QStringList{"OK"} << "OK" << 0;
    }
    void boxesKeepTheirTexts()
    {
        QFETCH(int, druh);
        QFETCH(QString, titulek);
        QFETCH(QStringList, tlacitka);
        QFETCH(QString, stisknout);
        QFETCH(int, odpoved);
        Prostredi p;
        p.f.NastavDotazy(nullptr);
        const QString zprava = QStringLiteral("Inverzní velorin nelze vypočítat");
        bool videno = false;
        NaDalsimOkne<QMessageBox>([&](QMessageBox& box) {
            videno = true;
            QCOMPARE(box.windowTitle(), titulek);
            QCOMPARE(box.text(), zprava);
            QCOMPARE(TextyTlacitek(box), tlacitka);
            if (stisknout.isEmpty()) {
                QTest::keyClick(&box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : box.buttons())
                if (b->text() == stisknout)
                    b->click();
        });
        TDotazy& d = p.f.Dotazy();
        switch (druh) {
        case 0: QCOMPARE(int(d.AnoNe(zprava)), odpoved); break;
        case 1: QCOMPARE(int(d.AnoNeZrusit(zprava)), odpoved); break;
        case 2: d.Varovani(zprava); break;
        case 4:
            QCOMPARE(int(d.Volba(zprava, QStringLiteral("&Přesné zlomky"), QStringLiteral("&Desetinná čísla"))), odpoved);
            break;
        default: d.Chyba(zprava); break;
        }
        QVERIFY(videno);
    }

    // After an error box the keys go back to the control that was in use: "Řádková úprava"'s field after
    // its "„x“ není platné číslo.", not the matrix grid behind the dialog.
    void errorBoxGivesTheFocusBack()
    {
        Prostredi p;
        p.f.NastavDotazy(nullptr);
        p.f.resize(800, 600);
        QApplication::setActiveWindow(&p.f);
        TMDIChild* o = p.Otevri(velorin::TVelorin::Create(2, 2, "A"));
        Mrizka(o)->setFocus();
        TfrmRadkovaUprava& dlg = p.app.frmRadkovaUprava;
        p.f.Akce(TPrikaz::mnuRadkovaUprava)->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&dlg));
        dlg.edtUprava->setFocus();
        dlg.edtUprava->setText(QStringLiteral("ř2 := ř2 * x"));
        QString chyba;
        QWidget* rodic = nullptr;
        NaDalsimOkne<QMessageBox>([&](QMessageBox& box) {
            chyba = box.text();
            rodic = box.parentWidget();
            box.button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(dlg.edtUprava, Qt::Key_Return);
        QCOMPARE(chyba, QStringLiteral("„x“ není platné číslo."));
        QCOMPARE(rodic, static_cast<QWidget*>(&dlg));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.edtUprava));
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&dlg));
        QCOMPARE(o->Obsah().Prvky[1][1].NaText(), std::string("0"));
        dlg.close();
    }

    // The name field holds what the user typed or picked last; a file still highlighted in the list
    // beside it must not be the one opened.
    void fileDialogTakesTheNameTypedOrPickedLast_data()
    {
        QTest::addColumn<bool>("otevrit");
        QTest::addColumn<QString>("napsat");     // typed into the name field, with the list focused
        QTest::addColumn<QString>("vybrat");     // then picked in the list ("": nothing)
        QTest::addColumn<QString>("ocekavano");  // file name of the result
        QTest::newRow("open, full path typed") << true << "@/a.csv" << "" << "a.csv";
        QTest::newRow("open, name typed") << true << "a.csv" << "" << "a.csv";
        QTest::newRow("open, typed then picked") << true << "a.csv" << "b.vl2" << "b.vl2";
        QTest::newRow("save, full path typed") << false << "@/a.csv" << "" << "a.csv";
        QTest::newRow("save, new name without extension") << false << "novy" << "" << "novy.vl2";
    }
    void fileDialogTakesTheNameTypedOrPickedLast()
    {
        QFETCH(bool, otevrit);
        QFETCH(QString, napsat);
        QFETCH(QString, vybrat);
        QFETCH(QString, ocekavano);
        Prostredi p;
        p.f.NastavDotazy(nullptr);
        QTemporaryDir slozka;
        for (const char* jmeno : {"a.csv", "a.vl2", "b.vl2"})
            Zapis(slozka.filePath(QLatin1String(jmeno)), "x");
        TSouborovyDialog d{QStringLiteral("Otevřít Velorin"), QStringLiteral("Podporované velorin (*.vl2 *.csv)"),
                           QStringLiteral("vl2"), slozka.filePath(QStringLiteral("a.vl2")), QString()};
        d.Zdarilo(d.Jmeno);

        NaDalsimOkne<QFileDialog>([&](QFileDialog& dlg) {
            QCOMPARE(dlg.directory().absolutePath(), QDir(slozka.path()).absolutePath());
            QLineEdit* pole = PoleJmena(dlg);
            QAbstractItemView* seznam = Seznam(dlg);
            QFileSystemModel* model = Model(dlg);
            QVERIFY(pole && seznam && model);
            QCOMPARE(pole->text(), "a.vl2");  // the last chosen name is proposed
            QTRY_VERIFY(model->index(slozka.filePath(QStringLiteral("a.vl2"))).isValid());
            // As shown: the proposed file highlighted, its name selected in the field, which has the focus.
            seznam->selectionModel()->select(model->index(slozka.filePath(QStringLiteral("a.vl2"))),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            pole->setFocus();
            pole->selectAll();
            QTest::keyClicks(pole, QString(napsat).replace(u'@', slozka.path()));
            if (!vybrat.isEmpty()) {
                const QModelIndex i = model->index(slozka.filePath(vybrat));
                seznam->scrollTo(i);
                QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualRect(i).center());
                QCOMPARE(pole->text(), vybrat);
            }
            QTest::keyClick(pole, Qt::Key_Return);
        });
        const QString jmeno = otevrit ? p.f.Dotazy().Otevrit(d) : p.f.Dotazy().Ulozit(d);
        QCOMPARE(jmeno, slozka.filePath(ocekavano));
        QCOMPARE(d.Jmeno, jmeno);
    }

    // After a save that failed the dialog does not go back to that folder: /proc lists a file whose
    // reading blocks for ever.
    void fileDialogStartsWhereAFileWasWritten()
    {
        Prostredi p;
        p.f.NastavDotazy(nullptr);
        QTemporaryDir slozka;
        TSouborovyDialog d{QStringLiteral("Uložit velorin"), QStringLiteral("Velorin v2 (*.vl2)"), QStringLiteral("vl2"),
                           QStringLiteral("/proc/a.vl2"), QString()};
        QCOMPARE(d.PocatecniSlozka(), QDir::homePath());
        d.Zdarilo(slozka.filePath(QStringLiteral("b.vl2")));
        QCOMPARE(d.PocatecniSlozka(), slozka.path());

        NaDalsimOkne<QFileDialog>([&](QFileDialog& dlg) {
            QCOMPARE(dlg.directory().absolutePath(), QDir(slozka.path()).absolutePath());
            QCOMPARE(PoleJmena(dlg)->text(), "a.vl2");
        });
        QCOMPARE(p.f.Dotazy().Ulozit(d), QString());  // cancelled
        QCOMPARE(d.Jmeno, "/proc/a.vl2");
    }

    // A file whose name does not tell its type: Qt's usual provider reads it to find out (and reading
    // /proc/kmsg never returns). The dialog types it by its name.
    void fileDialogNeverReadsAFileToShowIt()
    {
        Prostredi p;
        p.f.NastavDotazy(nullptr);
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("zprava"));
        Zapis(soubor, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
        const QMimeDatabase typy;
        const QString podleJmena = typy.mimeTypeForFile(soubor, QMimeDatabase::MatchExtension).comment();
        QVERIFY(typy.mimeTypeForFile(soubor, QMimeDatabase::MatchContent).comment() != podleJmena);

        TSouborovyDialog d{QStringLiteral("Otevřít Velorin"), QStringLiteral("Všechny (*)"), QStringLiteral("vl2"),
                           QString(), QString()};
        d.Zdarilo(soubor);
        NaDalsimOkne<QFileDialog>([&](QFileDialog& dlg) {
            QFileSystemModel* model = Model(dlg);
            QVERIFY(model);
            QTRY_VERIFY(!model->index(soubor, 2).data().toString().isEmpty());
            QCOMPARE(model->index(soubor, 2).data().toString(), podleJmena);
        });
        p.f.Dotazy().Otevrit(d);

        TIkonyPodleJmena ikony;
        QCOMPARE(ikony.type(QFileInfo(soubor)), podleJmena);
        QCOMPARE(ikony.type(QFileInfo(slozka.path())), QFileIconProvider().type(QFileInfo(slozka.path())));
    }
};

QTEST_MAIN(TestDotazy)
#include "tst_dotazy.moc"
