// Open, Save and Save As: round trips through both formats with the caption of the file, the format
// chosen by the extension with its letter case, the dialogs and the folder they start in, and every failure
// as the command's message.
#include <unistd.h>

#include <cmath>
#include <tuple>

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

const QString ChybaCteni = QStringLiteral("Chyba při čtení souboru. Zřejmě špatný formát Velorin.");
const QString ChybaZapisu = QStringLiteral("Nelze zapisovat do souboru.");

void ZapisSoubor(const QString& jmeno, const QByteArray& obsah)
{
    QFile f(jmeno);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

QByteArray Precti(const QString& jmeno)
{
    QFile f(jmeno);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every field of every fraction, so that "read back exactly" means exactly.
void PorovnejPresne(const TVelorin& a, const TVelorin& b)
{
    QCOMPARE(a.PocetRadku, b.PocetRadku);
    QCOMPARE(a.PocetSloupcu, b.PocetSloupcu);
    for (size_t r = 0; r < a.Prvky.size(); ++r)
        for (size_t c = 0; c < a.Prvky[r].size(); ++c)
            for (auto cast : {&TKomplexniZlomek::Re, &TKomplexniZlomek::Im}) {
                const TZlomek& x = a.Prvky[r][c].*cast;
                const TZlomek& y = b.Prvky[r][c].*cast;
                QCOMPARE(x.Cela, y.Cela);
                QCOMPARE(x.Citatel, y.Citatel);
                QCOMPARE(x.Jmenovatel, y.Jmenovatel);
                QCOMPARE(x.Typ, y.Typ);
                QVERIFY(x.Hodnota == y.Hodnota);
            }
}

} // namespace

class TestSoubory : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;
    QString Cesta(const QString& jmeno) const { return slozka_.filePath(jmeno); }

    static void Zavri(TMDIChild* okno)
    {
        okno->Ram()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void dialogs()
    {
        Prostredi p;
        const TSouborovyDialog& o = p.app.SouborovePrikazy.dlgOpen;
        QCOMPARE(o.Titulek, "Otevřít Velorin");
        QCOMPARE(o.Filtr, "Podporované velorin (*.vl2 *.csv);;Velorin v2 (*.vl2);;CSV soubory (*.csv)");
        QCOMPARE(o.VychoziPripona, "vl2");
        const TSouborovyDialog& s = p.app.SouborovePrikazy.dlgSave;
        QCOMPARE(s.Titulek, "Uložit velorin");
        QCOMPARE(s.Filtr, "Velorin v2 (*.vl2);;CSV soubor (*.csv)");
        QCOMPARE(s.VychoziPripona, "vl2");
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<bool>("otevrenaJina");  // another window stays open while the file is read
        QTest::addColumn<QString>("titulek");    // caption of the window read from the file
        QTest::newRow("binary") << "a.vl2" << false << "A (a.vl2)";
        QTest::newRow("binary keeps its name") << "a.vl2" << true << "A (a.vl2)";
        QTest::newRow("text") << "a.csv" << false << "A (a.csv)";
        QTest::newRow("text named by the new-matrix rule") << "a.csv" << true << "B (a.csv)";
    }
    void roundTrip()
    {
        QFETCH(QString, soubor);
        QFETCH(bool, otevrenaJina);
        QFETCH(QString, titulek);
        const bool binarni = soubor.endsWith(".vl2");
        Prostredi p;
        // The binary file keeps fractions, reals and decimal marks; the text file keeps decimal values.
        TVelorin m = binarni ? Soustava({{"1/3", "2+i3", "-7"}, {"0,125", "5", "1/7"}})
                             : Matice({{"1", "-2", "3,5"}, {"i4", "0", "12345"}});
        if (binarni)
            m.Prvky[1][2].Re = TZlomek::CreateReal(3.14159265358979323846L);
        TMDIChild* okno = p.Otevri(m);

        // A never-saved matrix: Save asks for the name.
        p.odpovedi.file(Cesta(soubor));
        p.f.Akce(TPrikaz::mnuUlozit)->trigger();
        QCOMPARE(p.odpovedi.asked.at(0).kind, ScriptedAnswers::Kind::SaveFile);
        QCOMPARE(p.odpovedi.asked.at(0).caption, "Uložit velorin");
        QCOMPARE(okno->Soubor, Cesta(soubor));
        QCOMPARE(okno->Titulek(), QStringLiteral("A (%1)").arg(soubor));
        const TVelorin ulozena = okno->Obsah();
        if (!otevrenaJina)
            Zavri(okno);

        p.odpovedi.file(Cesta(soubor));
        p.f.Akce(TPrikaz::mnuOtevrit)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.asked.at(1).caption, "Otevřít Velorin");
        QCOMPARE(p.PocetOken(), otevrenaJina ? 2 : 1);
        TMDIChild* nova = p.f.AktivniOkno();
        QCOMPARE(nova->Titulek(), titulek);
        QCOMPARE(nova->Soubor, Cesta(soubor));
        QVERIFY(!nova->Obsah().JeSoustava);
        if (binarni) {
            QCOMPARE(nova->Obsah().Prvky[1][2].Re.Typ, TypZlomku::Realny);
            PorovnejPresne(nova->Obsah(), ulozena);
        } else {
            QCOMPARE(Texty(nova->Obsah()), Texty(ulozena));
        }
        // The grid shows what was read.
        QCOMPARE(Mrizka(nova)->model()->index(0, 1).data().toString(),
                 QString::fromStdString(nova->Obsah().Prvky[0][1].NaText()));
    }

    void saveWritesToTheWindowsFile()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1", "2"}}));
        p.odpovedi.file(Cesta("b.csv"));
        p.f.Akce(TPrikaz::mnuUlozitJako)->trigger();
        QCOMPARE(Precti(Cesta("b.csv")), QByteArray("1;2\r\n"));
        // Save goes to the same file without a question; the value as held, not a text being typed.
        okno->NastavPrvek({0, 1}, TKomplexniZlomek::CreateInt(7));
        p.f.Akce(TPrikaz::mnuUlozit)->trigger();
        QCOMPARE(Precti(Cesta("b.csv")), QByteArray("1;7\r\n"));
        // Save As proposes the name chosen last time, not the window's file.
        okno->NastavSoubor(Cesta("jiny.vl2"));
        p.odpovedi.cancel();
        p.f.Akce(TPrikaz::mnuUlozitJako)->trigger();
        QCOMPARE(p.odpovedi.asked.last().proposed, Cesta("b.csv"));
        QCOMPARE(okno->Soubor, Cesta("jiny.vl2"));
        QVERIFY(!QFile::exists(Cesta("jiny.vl2")));
        QVERIFY(p.odpovedi.done());
    }

    // A matrix whose decimals would lose values asks once for its file how to write them; one they keep
    // asks nothing and is written as ever.
    void semicolonTextAsksOnceWhatItLoses()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1/3", "0,5"}, {"2", "1+i2/7"}}));
        const TVelorin m = okno->Obsah();
        const QString otazka = QStringLiteral("Některé hodnoty velorinu „A“ nelze v souboru CSV zapsat přesně "
                                              "desetinným číslem. Uložit je jako přesné zlomky, nebo jako desetinná čísla?");

        // Zrušit writes nothing and is not remembered.
        p.odpovedi.file(Cesta("q.csv")).cancel();
        p.f.Akce(TPrikaz::mnuUlozitJako)->trigger();
        QCOMPARE(p.odpovedi.asked.last().kind, ScriptedAnswers::Kind::YesNoCancel);
        QCOMPARE(p.odpovedi.asked.last().text, otazka);
        QVERIFY(!QFile::exists(Cesta("q.csv")));

        // The fractions exactly: the file reads back to every value as it was.
        p.odpovedi.yes();
        p.f.Akce(TPrikaz::mnuUlozit)->trigger();
        QCOMPARE(Precti(Cesta("q.csv")), QByteArray("1/3;0,5\r\n2;1+i2/7\r\n"));
        const TVelorin presna = NactiText(QFile::encodeName(Cesta("q.csv")).toStdString(), "B");
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                for (auto cast : {&TKomplexniZlomek::Re, &TKomplexniZlomek::Im}) {
                    const TZlomek& a = presna.Prvky[r][c].*cast;
                    const TZlomek& b = m.Prvky[r][c].*cast;
                    QVERIFY(a.Cela == b.Cela && a.Citatel == b.Citatel && a.Jmenovatel == b.Jmenovatel);
                }
        QVERIFY(!okno->Zmeneno());
        // Remembered for this file: Save asks nothing.
        okno->NastavPrvek({1, 0}, TKomplexniZlomek::CreateText("5/7"));
        p.f.Akce(TPrikaz::mnuUlozit)->trigger();
        QCOMPARE(Precti(Cesta("q.csv")), QByteArray("1/3;0,5\r\n5/7;1+i2/7\r\n"));

        // Another file asks again; the decimals write the file as ever, read back as decimals.
        p.odpovedi.file(Cesta("d.csv")).no();
        p.f.Akce(TPrikaz::mnuUlozitJako)->trigger();
        const QByteArray desetinny("0,333333333333333;0,5\r\n0,714285714285714;1+i0,285714285714286\r\n");
        QCOMPARE(Precti(Cesta("d.csv")), desetinny);
        const TVelorin zpet = NactiText(QFile::encodeName(Cesta("d.csv")).toStdString(), "B");
        QCOMPARE(zpet.Prvky[0][0].Re.Typ, TypZlomku::Desetinny);
        QVERIFY(zpet.Prvky[0][0].Re.Jmenovatel != 3);
        QVERIFY(qAbs(static_cast<double>(zpet.Prvky[0][0].Re.NaRealne()) - 1.0 / 3) < 1e-10);
        okno->NastavPrvek({0, 1}, TKomplexniZlomek::CreateText("0,25"));
        p.f.Akce(TPrikaz::mnuUlozit)->trigger();
        QCOMPARE(Precti(Cesta("d.csv")), QByteArray(desetinny).replace("0,5", "0,25"));

        // What the decimals keep asks nothing, and the binary file never asks.
        TMDIChild* cela = p.Otevri(Matice({{"1", "0,25"}, {"-3", "i"}}));
        p.odpovedi.file(Cesta("c.csv")).file(Cesta("a.vl2"));
        p.f.Akce(TPrikaz::mnuUlozitJako)->trigger();
        QCOMPARE(Precti(Cesta("c.csv")), QByteArray("1;0,25\r\n-3;i\r\n"));
        p.f.Plocha()->setActiveSubWindow(okno->Ram());
        p.f.Akce(TPrikaz::mnuUlozitJako)->trigger();
        QVERIFY(Precti(Cesta("a.vl2")).startsWith("VLR"));
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.asked.size(), 7);
        Q_UNUSED(cela);
    }

    void extensionCaseCounts()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1", "2"}}));
        // A capital CSV is not a text file: Save writes the binary format.
        p.odpovedi.file(Cesta("X.CSV"));
        p.f.Akce(TPrikaz::mnuUlozitJako)->trigger();
        QVERIFY(Precti(Cesta("X.CSV")).startsWith("VLR\x01\x01"));
        // A name without an extension is saved as binary too.
        okno->NastavSoubor(Cesta("bez"));
        p.f.Akce(TPrikaz::mnuUlozit)->trigger();
        QVERIFY(Precti(Cesta("bez")).startsWith("VLR"));
        // Opening names whose extension is not exactly "vl2" or "csv" does nothing, without a message.
        QFile::copy(Cesta("X.CSV"), Cesta("Y.VL2"));
        for (const QString& jmeno : {Cesta("Y.VL2"), Cesta("X.CSV"), Cesta("bez")}) {
            p.odpovedi.file(jmeno);
            p.f.Akce(TPrikaz::mnuOtevrit)->trigger();
        }
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(), QStringList());
        QCOMPARE(p.PocetOken(), 1);
    }

    void cancelDoesNothing()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1"}}));
        const QStringList soubory = QDir(slozka_.path()).entryList(QDir::Files);
        p.odpovedi.cancel().cancel().cancel();
        p.f.Akce(TPrikaz::mnuUlozit)->trigger();
        p.f.Akce(TPrikaz::mnuUlozitJako)->trigger();
        p.f.Akce(TPrikaz::mnuOtevrit)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(okno->Soubor, QString());
        QCOMPARE(okno->Titulek(), "A");
        QCOMPARE(p.PocetOken(), 1);
        QCOMPARE(QDir(slozka_.path()).entryList(QDir::Files), soubory);
    }

    void damagedFileOpensNothing_data()
    {
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<QByteArray>("obsah");
        QByteArray hlavicka("VLR\x01\x01\x01\x00\x00\x00" "A\x01\x00\x00\x00\x01\x00\x00\x00", 18);
        QTest::newRow("wrong magic") << "m.vl2" << QByteArray("VLX\x01\x01\x00\x00\x00\x00", 9);
        QTest::newRow("fifth byte 2") << "p.vl2" << QByteArray("VLR\x01\x02\x00\x00\x00\x00", 9);
        QTest::newRow("body missing") << "b.vl2" << hlavicka;
        QTest::newRow("body not zlib") << "z.vl2" << hlavicka + QByteArray("nonsense");
        QTest::newRow("name longer than the file") << "n.vl2" << QByteArray("VLR\x01\x01\xff\xff\x00\x00" "A", 10);
        QTest::newRow("text with an empty field") << "e.csv" << QByteArray("1;;3\r\n");
        QTest::newRow("text that is no number") << "t.csv" << QByteArray("1;x\r\n");
        QTest::newRow("zero denominator") << "d.csv" << QByteArray("1/0\r\n");
    }
    void damagedFileOpensNothing()
    {
        QFETCH(QString, soubor);
        QFETCH(QByteArray, obsah);
        ZapisSoubor(Cesta(soubor), obsah);
        Prostredi p;
        p.odpovedi.file(Cesta(soubor)).ok();
        p.f.Akce(TPrikaz::mnuOtevrit)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(), QStringList{ChybaCteni});
        QCOMPARE(p.PocetOken(), 0);
        QVERIFY(!p.f.Akce(TPrikaz::mnuUlozit)->isEnabled());
    }

    // A file this computer cannot hold is not damaged: the user learns the size is the matter.
    void tooLargeFileSaysSo()
    {
        const double pamet = static_cast<double>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGE_SIZE);
        const auto k = static_cast<int>(std::sqrt(pamet / sizeof(TKomplexniZlomek))) + 1;
        ZapisSoubor(Cesta("obr.csv"), QByteArray("0;").repeated(k) + QByteArray(k - 1, '\n'));
        Prostredi p;
        p.odpovedi.file(Cesta("obr.csv")).ok();
        p.f.Akce(TPrikaz::mnuOtevrit)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(), QStringList{"Velorin této velikosti se nevejde do paměti počítače."});
        QCOMPARE(p.PocetOken(), 0);
    }

    void failedSaveKeepsTheNewName()
    {
        Prostredi p;
        TMDIChild* okno = p.Otevri(Matice({{"1"}}));
        const QString cesta = Cesta("neni/x.vl2");
        p.odpovedi.file(cesta).ok();
        p.f.Akce(TPrikaz::mnuUlozitJako)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(), QStringList{ChybaZapisu});
        QCOMPARE(okno->Soubor, cesta);
        QCOMPARE(okno->Titulek(), "A (x.vl2)");
        // Save now goes to that name and fails the same way, as text too.
        okno->NastavSoubor(Cesta("neni/x.csv"));
        p.odpovedi.ok();
        p.f.Akce(TPrikaz::mnuUlozit)->trigger();
        QCOMPARE(p.odpovedi.errors(), (QStringList{ChybaZapisu, ChybaZapisu}));
    }

    // A dialog starts in the folder of the last file read or written through it, else in the home
    // folder; never where saving failed (/proc lists a file whose reading blocks for ever).
    void dialogsStartWhereAFileWorked()
    {
        Prostredi p;
        TSouborovyDialog& ulozit = p.app.SouborovePrikazy.dlgSave;
        TSouborovyDialog& otevrit = p.app.SouborovePrikazy.dlgOpen;
        TSouborovyDialog& exportovat = p.app.frmExport.dlgExport;
        for (const TSouborovyDialog* d : {&ulozit, &otevrit, &exportovat})
            QCOMPARE(d->PocatecniSlozka(), QDir::homePath());
        p.Otevri(Matice({{"1"}}));

        const QString zde = QDir(slozka_.path()).absolutePath();
        for (const auto& [jmeno, chyba, slozka] : {std::tuple{QStringLiteral("/proc/a.vl2"), true, QDir::homePath()},
                                                   std::tuple{Cesta("dobry.vl2"), false, zde},
                                                   std::tuple{QStringLiteral("/proc/b.csv"), true, zde}}) {
            p.odpovedi.file(jmeno);
            if (chyba)
                p.odpovedi.ok();
            p.f.Akce(TPrikaz::mnuUlozitJako)->trigger();
            QCOMPARE(ulozit.PocatecniSlozka(), slozka);
            QCOMPARE(ulozit.Jmeno, jmeno);  // the name chosen last is still proposed
        }
        QCOMPARE(p.odpovedi.errors(), (QStringList{ChybaZapisu, ChybaZapisu}));

        p.odpovedi.file(Cesta("dobry.vl2"));
        p.f.Akce(TPrikaz::mnuOtevrit)->trigger();
        QCOMPARE(otevrit.PocatecniSlozka(), zde);

        // The export: a failed file leaves its dialog open, the next one works.
        QList<QString> slozkyExportu;
        p.odpovedi.dialog([&](QDialog& d) {
            auto& e = static_cast<TfrmExport&>(d);
            e.btnOK->click();
            slozkyExportu.append(exportovat.PocatecniSlozka());
            e.btnOK->click();
            slozkyExportu.append(exportovat.PocatecniSlozka());
        });
        p.odpovedi.file(QStringLiteral("/proc/c.xls")).ok().file(Cesta("c.xls"));
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(slozkyExportu, (QList<QString>{QDir::homePath(), zde}));
    }
};

QTEST_MAIN(TestSoubory)
#include "tst_soubory.moc"
