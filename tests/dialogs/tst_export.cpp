// The export dialog: its controls and the option rules, and the sheets it writes, read back from the file
// cell by cell (position, value, borders, font) for each layout; cancel and failures that leave it open.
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
#include "gui/Matrices.h"
#include "export/SylkCteni.h"
#include "dialogs/uExport.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

const std::string kPismo = "P;ECourier New CE;M200;L9";
const std::string kTucne = "P;ECourier New CE;M200;SB;L9";
const std::string kSOkraji = "P;ECourier New CE;M200;S;L9";

// One expected cell: a number when `text` is null.
struct Ocek {
    int Y, X;
    const char* text;
    double cislo;
    const char* okraje;
    int pismo;
};
Ocek N(int Y, int X, double v, const char* okraje, int pismo) { return {Y, X, nullptr, v, okraje, pismo}; }
Ocek T(int Y, int X, const char* t, const char* okraje, int pismo) { return {Y, X, t, 0, okraje, pismo}; }

// The first difference between the sheet and the expected cells (as a reader shows them: the last record of
// each place), or an empty text. Places not expected must not be written at all.
QString Rozdil(const sylk::List& l, const std::vector<Ocek>& ocek)
{
    std::set<std::pair<int, int>> mista;
    for (const sylk::Bunka& b : l.Bunky)
        mista.insert({b.Y, b.X});
    for (const Ocek& o : ocek) {
        const QString kde = QStringLiteral("(%1, %2): ").arg(o.Y).arg(o.X);
        const sylk::Bunka* b = l.Na(o.Y, o.X);
        if (!b)
            return kde + "missing";
        mista.erase({o.Y, o.X});
        if (o.text && (!b->JeText || b->Text != o.text))
            return kde + "expected the text " + o.text + ", got " + QString::fromStdString(b->Text);
        if (!o.text && (b->JeText || std::fabs(b->Cislo - o.cislo) > 1e-14 * std::max(1.0, std::fabs(o.cislo))))
            return kde + "expected the number " + QString::number(o.cislo, 'g', 17) + ", got "
                   + (b->JeText ? QString::fromStdString(b->Text) : QString::number(b->Cislo, 'g', 17));
        if (b->Okraje != o.okraje)
            return kde + "borders " + QString::fromStdString(b->Okraje) + " instead of " + o.okraje;
        if (b->Pismo != o.pismo)
            return kde + "font " + QString::number(b->Pismo) + " instead of " + QString::number(o.pismo);
    }
    if (!mista.empty())
        return QStringLiteral("an unexpected cell at (%1, %2)").arg(mista.begin()->first).arg(mista.begin()->second);
    return {};
}

struct Volby {
    bool nazev = true, ramecek = true, odReseni = true, ocislovat = true, tucne = true, odsadit = true;
    bool zlomkyText = false, reaIm = false;
};
const Volby kNic{false, false, false, false, false, false, false, false};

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

QStringList Soubory(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

// Exports `m` from a new window with the options set by `nastav` (nothing: as the dialog stands) and reads
// the file back. The dialog must close and leave nothing but the file.
sylk::List Export(Prostredi& p, TVelorin m, const std::function<void(TfrmExport&)>& nastav = {})
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("list.xls"));
    p.Otevri(std::move(m));
    TfrmExport& d = p.app.frmExport;
    bool zavreno = false;
    p.odpovedi
        .dialog([&](QDialog&) {
            d.show();
            if (nastav)
                nastav(d);
            d.btnOK->click();
            zavreno = !d.isVisible() && d.result() == QDialog::Accepted;
        })
        .file(soubor);
    p.f.Akce(TPrikaz::mnuExport)->trigger();
    if (!p.odpovedi.done() || !zavreno || Soubory(dir) != QStringList{QStringLiteral("list.xls")})
        throw std::runtime_error("the export did not finish cleanly");
    return sylk::Precti(soubor.toStdString());
}

// Answers as scripted, but the save dialog is the program's own file dialog.
class SUlozenimQt : public ScriptedAnswers {
public:
    QString Ulozit(TSouborovyDialog& d) override { return TQtDotazy(nullptr).Ulozit(d); }
};

} // namespace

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
        d.chkOcisTucne->setChecked(false);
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
        const TVelorin soustava = SystemOf({{"1", "2", "3"}, {"4", "5", "6"}});
        const TVelorin matice = MatrixOf({{"1", "2"}});
        struct Stav {
            bool povoleno, zaskrtnuto;
        };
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
        d.chkOdReseni->setChecked(true);
        d.Zobraz(soustava);
        QVERIFY(p.odpovedi.done());
        const Stav ocekavano[] = {{true, true}, {false, false}, {true, false}, {true, true}};
        QCOMPARE(videno.size(), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(videno[k].povoleno, ocekavano[k].povoleno);
            QCOMPARE(videno[k].zaskrtnuto, ocekavano[k].zaskrtnuto);
        }
        QCOMPARE(d.Vstup, nullptr);
    }

    void volbyZustavaji()
    {
        Prostredi p;
        p.Otevri(MatrixOf({{"1"}}));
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
                videno = {d.chkNazev->isChecked(),      d.chkRamecek->isChecked(),  d.chkOdReseni->isChecked(),
                          d.chkOcislovat->isChecked(),  d.chkOcisTucne->isChecked(), d.chkOdsadit->isChecked(),
                          d.rdbZlomkyText->isChecked(), d.rdbKomplexReaIm->isChecked()};
                d.btnStorno->click();
            });
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        QVERIFY(p.odpovedi.done());
        QCOMPARE(videno.nazev, false);
        QCOMPARE(videno.ramecek, false);
        QCOMPARE(videno.ocislovat, false);
        QCOMPARE(videno.tucne, false);
        QCOMPARE(videno.odsadit, true);
        QCOMPARE(videno.zlomkyText, true);
        QCOMPARE(videno.reaIm, true);
    }

    // Every option at its initial state: name, frame, bold numbering, indent, decimals, complex as text.
    void vseZapnuto()
    {
        Prostredi p;
        const sylk::List l = Export(p, MatrixOf({{"1", "1/2"}, {"0", "3"}}));
        QCOMPARE(l.Pisma, (std::vector<std::string>{kPismo, kTucne, kSOkraji}));
        QCOMPARE(Rozdil(l, {T(2, 2, "A", "", 5),
                            N(4, 2, 1, "", 6), N(5, 2, 2, "", 6), N(3, 3, 1, "", 6), N(3, 4, 2, "", 6),
                            N(4, 3, 1, "LT", 7), N(4, 4, 0.5, "RT", 7),
                            N(5, 3, 0, "LB", 7), N(5, 4, 3, "RB", 7)}),
                 QString());
        QVERIFY(l.Ukoncen);
    }

    void nicZaskrtnuto()
    {
        Prostredi p;
        const sylk::List l = Export(p, MatrixOf({{"1", "1/2"}, {"0", "3"}}), [](TfrmExport& d) { Nastav(d, kNic); });
        QCOMPARE(l.Pisma, std::vector<std::string>{kPismo});
        QCOMPARE(Rozdil(l, {N(1, 1, 1, "", 5), N(1, 2, 0.5, "", 5), N(2, 1, 0, "", 5), N(2, 2, 3, "", 5)}), QString());
    }

    // Numbering in plain type, the name and the indent: the name at (2, 2), the block below the labels.
    void nazevOdsazeniCislovani()
    {
        Prostredi p;
        Volby v = kNic;
        v.nazev = v.odsadit = v.ocislovat = true;
        const sylk::List l =
            Export(p, MatrixOf({{"1", "2", "3"}}, "Matice; č. 1"), [&](TfrmExport& d) { Nastav(d, v); });
        QCOMPARE(l.Pisma, std::vector<std::string>{kPismo});
        QCOMPARE(Rozdil(l, {T(2, 2, "Matice; č. 1", "", 5), N(4, 2, 1, "", 5), N(3, 3, 1, "", 5), N(3, 4, 2, "", 5),
                            N(3, 5, 3, "", 5), N(4, 3, 1, "", 5), N(4, 4, 2, "", 5), N(4, 5, 3, "", 5)}),
                 QString());
    }

    // A 2 x 3 system with the separator and no frame: only the right-hand side gets a line on its left, and
    // its label cell holds the number 3 first, then "=".
    void soustavaOddelena()
    {
        Prostredi p;
        Volby v = kNic;
        v.odReseni = v.ocislovat = v.tucne = true;
        const sylk::List l =
            Export(p, SystemOf({{"1", "2", "3"}, {"4", "5", "6"}}), [&](TfrmExport& d) { Nastav(d, v); });
        QCOMPARE(l.Pisma, (std::vector<std::string>{kPismo, kTucne, kSOkraji}));
        QCOMPARE(Rozdil(l, {N(1, 2, 1, "", 6), N(1, 3, 2, "", 6), T(1, 4, "=", "", 6), N(2, 1, 1, "", 6),
                            N(3, 1, 2, "", 6), N(2, 2, 1, "", 5), N(2, 3, 2, "", 5), N(2, 4, 3, "L", 7),
                            N(3, 2, 4, "", 5), N(3, 3, 5, "", 5), N(3, 4, 6, "L", 7)}),
                 QString());
        std::vector<std::string> zapisy;
        for (const sylk::Bunka& b : l.Bunky)
            if (b.Y == 1 && b.X == 4)
                zapisy.push_back(b.JeText ? b.Text : std::to_string(int(b.Cislo)));
        QCOMPARE(zapisy, (std::vector<std::string>{"3", "="}));

        // The same system without the separator is written like any matrix.
        v.odReseni = false;
        const sylk::List bez =
            Export(p, SystemOf({{"1", "2", "3"}, {"4", "5", "6"}}), [&](TfrmExport& d) { Nastav(d, v); });
        QCOMPARE(bez.Na(2, 4)->Okraje, std::string());
        QCOMPARE(bez.Pisma, (std::vector<std::string>{kPismo, kTucne}));
    }

    // Real and imaginary parts in columns of their own; the frame goes round the 2S columns.
    void rozdeleno()
    {
        Prostredi p;
        Volby v = kNic;
        v.ocislovat = v.ramecek = v.reaIm = true;
        const sylk::List l = Export(p, MatrixOf({{"1/2+i1/3", "-2"}}), [&](TfrmExport& d) { Nastav(d, v); });
        QCOMPARE(l.Pisma, (std::vector<std::string>{kPismo, kSOkraji}));
        QCOMPARE(Rozdil(l, {T(1, 2, "1 Re", "", 5), T(1, 3, "1 Im", "", 5), T(1, 4, "2 Re", "", 5),
                            T(1, 5, "2 Im", "", 5), N(2, 1, 1, "", 5), N(2, 2, 0.5, "LTB", 6),
                            N(2, 3, 1.0 / 3, "TB", 6), N(2, 4, -2, "TB", 6), N(2, 5, 0, "RTB", 6)}),
                 QString());
    }

    // A split system with fractions as text: "= Re" and "= Im" label the right-hand side, the separator
    // stands left of its real part.
    void rozdelenaSoustava()
    {
        Prostredi p;
        Volby v = kNic;
        v.ocislovat = v.tucne = v.odReseni = v.zlomkyText = v.reaIm = true;
        const sylk::List l = Export(p, SystemOf({{"2+1/3", "1/2-i3"}}), [&](TfrmExport& d) { Nastav(d, v); });
        QCOMPARE(Rozdil(l, {T(1, 2, "1 Re", "", 6), T(1, 3, "1 Im", "", 6), T(1, 4, "= Re", "", 6),
                            T(1, 5, "= Im", "", 6), N(2, 1, 1, "", 6), T(2, 2, "2+1/3", "", 5), T(2, 3, "0", "", 5),
                            T(2, 4, "1/2", "L", 7), T(2, 5, "-3", "", 5)}),
                 QString());
        QCOMPARE(l.Bunky.size(), size_t(11));  // "2 Re" and "2 Im" first, then the "=" labels
    }

    // One cell in each value form: a complex value is one text, its decimal or its exact form; a real value
    // a number, or its text as the matrix window shows it.
    void hodnoty_data()
    {
        QTest::addColumn<bool>("zlomkyText");
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<QString>("text");  // null: a number cell
        QTest::addColumn<double>("cislo");
        QTest::newRow("complex, decimals") << false << "1/2+i1/3" << "0,5+i0,333333333333333" << 0.0;
        QTest::newRow("complex, text") << true << "1/2+i1/3" << "1/2+i1/3" << 0.0;
        QTest::newRow("whole complex, decimals") << false << "2+i3" << "2+i3" << 0.0;
        QTest::newRow("imaginary only, text") << true << "-i7/3" << "i(-2-1/3)" << 0.0;
        QTest::newRow("fraction, decimals") << false << "-5/4" << QString() << -1.25;
        QTest::newRow("fraction, text") << true << "1/3" << "1/3" << 0.0;
        QTest::newRow("mixed fraction, text") << true << "-5/4" << "-1-1/4" << 0.0;
        QTest::newRow("decimal, text") << true << "0,25" << "0,25" << 0.0;
        QTest::newRow("zero, decimals") << false << "0" << QString() << 0.0;
        // A number cell holds a double; a real beyond it keeps its decimal text rather than become infinite.
        QTest::newRow("real beyond a double") << false << "-1E400" << "-1E400" << 0.0;
        QTest::newRow("real within a double") << false << "1E300" << QString() << 1e300;
    }
    void hodnoty()
    {
        QFETCH(bool, zlomkyText);
        QFETCH(QString, bunka);
        QFETCH(QString, text);
        QFETCH(double, cislo);
        Prostredi p;
        TVelorin m = TVelorin::Create(1, 1, "A");
        m.Prvky[0][0] = TKomplexniZlomek::CreateText(bunka.toStdString());
        Volby v = kNic;
        v.zlomkyText = zlomkyText;
        const sylk::List l = Export(p, std::move(m), [&](TfrmExport& d) { Nastav(d, v); });
        const QByteArray t = text.toUtf8();
        QCOMPARE(Rozdil(l, {text.isNull() ? N(1, 1, cislo, "", 5) : T(1, 1, t.constData(), "", 5)}), QString());
    }

    // What the window shows is what is exported: a later change of the matrix, a second window.
    void aktivniOkno()
    {
        Prostredi p;
        p.Otevri(MatrixOf({{"7"}}, "B"));
        Volby v = kNic;
        v.nazev = true;
        const sylk::List l = Export(p, MatrixOf({{"1"}, {"2"}}, "A"), [&](TfrmExport& d) { Nastav(d, v); });
        QCOMPARE(Rozdil(l, {T(1, 1, "A", "", 5), N(2, 1, 1, "", 5), N(3, 1, 2, "", 5)}), QString());
    }

    // In the program's own save dialog a name typed without extension gets .xls, and an existing file is
    // replaced without a question.
    void priponaAPrepsani()
    {
        Prostredi p;
        SUlozenimQt odpovedi;
        p.f.NastavDotazy(&odpovedi);
        QTemporaryDir dir;
        {
            QFile stary(dir.filePath(QStringLiteral("vystup.xls")));
            QVERIFY(stary.open(QIODevice::WriteOnly));
            stary.write("stary obsah");
        }
        p.Otevri(MatrixOf({{"1/4"}}));
        TfrmExport& d = p.app.frmExport;
        Nastav(d, kNic);

        QString titulek, pripona;
        QStringList filtry;
        int pokusu = 0;
        QTimer obsluha;
        obsluha.setInterval(20);
        QObject::connect(&obsluha, &QTimer::timeout, [&] {
            auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (++pokusu > 250) {  // anything else modal, a question about overwriting say, ends the test
                if (QWidget* w = QApplication::activeModalWidget())
                    w->close();
                return;
            }
            if (!fd || !fd->isVisible())
                return;
            obsluha.stop();
            titulek = fd->windowTitle();
            filtry = fd->nameFilters();
            pripona = fd->defaultSuffix();
            fd->setDirectory(dir.path());
            fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("vystup"));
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
        QCOMPARE(Soubory(dir), QStringList{QStringLiteral("vystup.xls")});
        const sylk::List l = sylk::Precti(dir.filePath(QStringLiteral("vystup.xls")).toStdString());
        QCOMPARE(Rozdil(l, {N(1, 1, 0.25, "", 5)}), QString());
        QCOMPARE(d.dlgExport.Jmeno, dir.filePath(QStringLiteral("vystup.xls")));
    }

    void bezOknaNic()
    {
        Prostredi p;
        p.f.Akce(TPrikaz::mnuExport)->setEnabled(true);  // the handler itself must not open the dialog either
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        QVERIFY(p.odpovedi.asked.isEmpty());
    }

    void zrusenyDialogUlozeni()
    {
        Prostredi p;
        QTemporaryDir dir;
        p.Otevri(MatrixOf({{"1"}}));
        TfrmExport& d = p.app.frmExport;
        bool otevreno = false;
        p.odpovedi
            .dialog([&](QDialog&) {
                d.show();
                d.btnOK->click();
                otevreno = d.isVisible();
                d.btnStorno->click();
            })
            .cancel();
        p.f.Akce(TPrikaz::mnuExport)->trigger();
        QVERIFY(p.odpovedi.done());
        QVERIFY(otevreno);
        QCOMPARE(p.odpovedi.asked.at(1).caption, QStringLiteral("Uložit velorin"));
        QVERIFY(p.odpovedi.errors().isEmpty());
    }

    // The file cannot be made: in a folder that does not exist, or where a folder of that name stands (the
    // final assembly fails). One message, the dialog stays open, nothing is left behind.
    void selhani_data()
    {
        QTest::addColumn<QString>("jmeno");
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
        p.Otevri(MatrixOf({{"1", "2"}}));
        TfrmExport& d = p.app.frmExport;
        bool otevreno = false;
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
        QVERIFY(QFileInfo(dir.filePath(jmeno)).isDir() == !zustane.isEmpty());
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
