// The one-matrix dialog: the eliminations with their settings and the partial-result question, the
// inverse's shape check, crop through the grid selection, the inexact warning, and the pending cell.
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "gui/Prostredi.h"
#include "gui/PrvkyOkna.h"
#include "dialogs/uOperaceJedne.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

// Finds the menu action by the operation's name as the data rows spell it, so one test body can
// run many commands. dalsiOperace checks the returned pointer before using it.
QAction* Prikaz(TMainForm& f, const QString& operace) { return f.AkceOperace(operace.toStdString()); }

// The tests compare the whole text of a box with these constants, so a changed wording, or even a
// changed full stop, in the program has to be repeated here.
const QString kOtazkaGauss = QStringLiteral("Gausovu eliminaci nelze provést. Má se uložit částečný výsledek?");
const QString kOtazkaInverze = QStringLiteral("Inverzní velorin nelze vypočítat");
const QString kNepresne = QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný.");

// Picks the texts of one kind of box from everything the program asked, in the order asked. The
// list is empty when no such box came up, so comparing with an empty QStringList proves the box
// did not appear.
QStringList Otazky(const ScriptedAnswers& o, ScriptedAnswers::Kind druh)
{
    QStringList t;
    for (const ScriptedAnswers::Question& q : o.asked)
        if (q.kind == druh)
            t.append(q.text);
    return t;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and _data. Each test builds
// its own Prostredi, so windows and settings do not carry over between rows. The answers are
// queued first and the command is triggered last, because the checks after trigger() rely on the
// dialog having already run and closed.
class TestOperaceJedne : public QObject {
    Q_OBJECT

private slots:
    void eliminace_data()
    {
        QTest::addColumn<QString>("operace");
        QTest::addColumn<Bunky>("zdroj");
        QTest::addColumn<bool>("soustava");
        QTest::addColumn<bool>("jednicky");
        QTest::addColumn<bool>("cela");
        QTest::addColumn<QString>("otazka");  // answered Yes
        QTest::addColumn<Bunky>("vysledek");

        // The system 2x + y = 5, x + 3y = 10. Its solution x = 1, y = 3 is the last column of
        // reseni, beside the identity.
        const Bunky soustava = {{"2", "1", "5"}, {"1", "3", "10"}};
        const Bunky reseni = {{"1", "0", "1"}, {"0", "1", "3"}};
        // The identity form normalises whatever the settings say.
        QTest::newRow("identity") << QStringLiteral("Jednotkova") << soustava << true << false << false << QString() << reseni;
        QTest::newRow("identity, ones") << QStringLiteral("Jednotkova") << soustava << true << true << false << QString() << reseni;
        QTest::newRow("identity, whole") << QStringLiteral("Jednotkova") << soustava << true << false << true << QString() << reseni;
        // The diagonal form never normalises; whole numbers scale both passes.
        QTest::newRow("diagonal, ones") << QStringLiteral("Diagonalni") << soustava << true << true << false << QString() << Bunky{{"2", "0", "2"}, {"0", "5/2", "15/2"}};
        // Without whole numbers the second row is {1, 3, 10} minus half of {2, 1, 5}, which is {0,
        // 5/2, 15/2}; here it is twice that. The first row is {2, 0, 2} either way, since clearing
        // its 1 takes away the same multiple of the solution row.
        QTest::newRow("diagonal, whole") << QStringLiteral("Diagonalni") << soustava << true << false << true << QString() << Bunky{{"2", "0", "2"}, {"0", "5", "15"}};
        // Row two minus three times row one: 3 - 3*1 = 0 and 4 - 3*2 = -2.
        QTest::newRow("upper") << QStringLiteral("HorniTrojuh") << Bunky{{"1", "2"}, {"3", "4"}} << false << false << false << QString() << Bunky{{"1", "2"}, {"0", "-2"}};
        // The same elimination with each row divided by its pivot, so the -2 becomes 1.
        QTest::newRow("upper, ones") << QStringLiteral("HorniTrojuh") << Bunky{{"1", "2"}, {"3", "4"}} << false << true << false << QString() << Bunky{{"1", "2"}, {"0", "1"}};
        // The lower form clears upwards from the last row: row one minus 2/4 of row two gives 1 -
        // 3/2 = -1/2 and 2 - 2 = 0.
        QTest::newRow("lower") << QStringLiteral("DolniTrojuh") << Bunky{{"1", "2"}, {"3", "4"}} << false << false << false << QString() << Bunky{{"-1/2", "0"}, {"3", "4"}};
        // Both settings are on, yet the expected cells are the plain fractions 1/2 and 1/4: the
        // inverse must not be scaled to whole numbers.
        QTest::newRow("inverse") << QStringLiteral("Inverzni") << Bunky{{"2", "0"}, {"0", "4"}} << false << true << true << QString() << Bunky{{"1/2", "0"}, {"0", "1/4"}};
        // Yes to the partial result: the unchanged matrix.
        QTest::newRow("upper of zeros, yes") << QStringLiteral("HorniTrojuh") << Bunky{{"0", "0"}, {"0", "0"}} << false << false << false << kOtazkaGauss << Bunky{{"0", "0"}, {"0", "0"}};
        QTest::newRow("identity of zeros, yes") << QStringLiteral("Jednotkova") << Bunky{{"0", "0"}, {"0", "0"}} << false << false << false << kOtazkaGauss
                                                << Bunky{{"0", "0"}, {"0", "0"}};
        // The second row is twice the first, so the determinant is 1*4 - 2*2 = 0 and there is no
        // inverse. Yes then opens a copy of the source.
        QTest::newRow("singular inverse, yes") << QStringLiteral("Inverzni") << Bunky{{"1", "2"}, {"2", "4"}} << false << false << false << kOtazkaInverze
                                               << Bunky{{"1", "2"}, {"2", "4"}};
    }
    // Runs one operation through the dialog with OK alone and checks the new window, the untouched
    // source and the boxes shown on the way.
    void eliminace()
    {
        QFETCH(QString, operace);
        QFETCH(Bunky, zdroj);
        QFETCH(bool, soustava);
        QFETCH(bool, jednicky);
        QFETCH(bool, cela);
        QFETCH(QString, otazka);
        QFETCH(Bunky, vysledek);

        Prostredi p;
        TVelorin S = Matice(zdroj);
        // The flag has to be set before the matrix is moved into the window, because S is not to
        // be used after that. It keeps the last column as the right-hand side, which the
        // elimination carries along but does not clear.
        S.NastavSoustavu(soustava);
        TMDIChild* W = p.Otevri(std::move(S));
        // Both settings are written for every row, so the expected cells do not depend on what the
        // program starts with.
        p.f.Akce(TPrikaz::mnuGaussJednicky)->setChecked(jednicky);
        p.f.Akce(TPrikaz::mnuGaussCela)->setChecked(cela);
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        QSignalSpy prijato(&dlg, &QDialog::accepted);
        p.odpovedi.dialog([&](QDialog&) { dlg.btnOK->click(); });
        // Queued after the dialog's script because the question comes up from the click on OK
        // inside it. Rows with an empty otazka queue no answer, and the check below then expects
        // no question.
        if (!otazka.isEmpty())
            p.odpovedi.yes();
        Prikaz(p.f, operace)->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(Otazky(p.odpovedi, ScriptedAnswers::Kind::YesNo), otazka.isEmpty() ? QStringList() : QStringList{otazka});
        QCOMPARE(prijato.count(), 1);
        QCOMPARE(p.PocetOken(), 2);
        TMDIChild* R = p.f.AktivniOkno();
        QVERIFY(R != W);
        // The result name was not typed here, so this is the name the dialog offers by itself.
        QCOMPARE(R->Titulek(), QStringLiteral("V"));
        QCOMPARE(Texty(R->Obsah()), Texty(Matice(vysledek)));
        // The elimination must work on a copy: the source window still shows the cells it was
        // opened with.
        QCOMPARE(Texty(W->Obsah()), Texty(Matice(zdroj)));
        QVERIFY(Prvky(W).gauProgress->isHidden());
    }

    // No to the partial result: nothing opens and the dialog stays open for another try.
    void castecnyVysledekOdmitnut_data()
    {
        QTest::addColumn<QString>("operace");
        QTest::addColumn<Bunky>("zdroj");
        QTest::addColumn<QString>("otazka");
        QTest::newRow("upper of zeros") << QStringLiteral("HorniTrojuh") << Bunky{{"0", "0"}, {"0", "0"}} << kOtazkaGauss;
        // Three rows and two columns: this shape alone leads to the question, although the cells
        // are not zeros.
        QTest::newRow("lower, more rows than columns") << QStringLiteral("DolniTrojuh") << Bunky{{"1", "2"}, {"3", "4"}, {"5", "6"}} << kOtazkaGauss;
        QTest::newRow("singular inverse") << QStringLiteral("Inverzni") << Bunky{{"1", "2"}, {"2", "4"}} << kOtazkaInverze;
    }
    // The click on OK returns once No is given, with the dialog still open, so the state at that
    // moment is sampled inside the script and Cancel then ends the dialog.
    void castecnyVysledekOdmitnut()
    {
        QFETCH(QString, operace);
        QFETCH(Bunky, zdroj);
        QFETCH(QString, otazka);

        Prostredi p;
        TMDIChild* W = p.Otevri(Matice(zdroj));
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        QSignalSpy prijato(&dlg, &QDialog::accepted);
        QSignalSpy zavreno(&dlg, &QDialog::finished);
        bool ukazatelSkryt = false;
        p.odpovedi.dialog([&](QDialog&) {
            dlg.btnOK->click();
            // Read before Cancel, so that it shows the refused run itself hid the gauge, not the
            // closing of the dialog.
            ukazatelSkryt = Prvky(W).gauProgress->isHidden();
            QCOMPARE(zavreno.count(), 0);
            dlg.btnCancel->click();
        });
        p.odpovedi.no();
        Prikaz(p.f, operace)->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(Otazky(p.odpovedi, ScriptedAnswers::Kind::YesNo), QStringList{otazka});
        QVERIFY(ukazatelSkryt);
        QCOMPARE(prijato.count(), 0);
        QCOMPARE(p.PocetOken(), 1);
        QCOMPARE(Texty(W->Obsah()), Texty(Matice(zdroj)));
    }

    // A wrong shape is an error and not a failed calculation: it brings the error box and no offer
    // of a partial result, unlike a singular square matrix.
    void inverzeJenCtvercova()
    {
        Prostredi p;
        p.Otevri(Matice({{"1", "2", "3"}, {"4", "5", "6"}}));
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        QSignalSpy zavreno(&dlg, &QDialog::finished);
        // Starts at -1 so that a script that never ran cannot pass for the expected 0 closings.
        int otevrenoPoChybe = -1;
        p.odpovedi.dialog([&](QDialog&) {
            dlg.btnOK->click();
            otevrenoPoChybe = zavreno.count();
            dlg.btnCancel->click();
        });
        p.odpovedi.ok();
        p.f.Akce(TPrikaz::mnuInverzni)->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.errors(),
                 QStringList{QStringLiteral("Inverzní velorin lze vypočítat jen pro čtvercovou velorin n x n.")});
        QCOMPARE(Otazky(p.odpovedi, ScriptedAnswers::Kind::YesNo), QStringList());
        QCOMPARE(otevrenoPoChybe, 0);
        QCOMPARE(p.PocetOken(), 1);
    }

    // Grid cells (2, 1) to (3, 2) are matrix rows 0 and 1 of columns 1 and 2.
    void oriznutiVyberu()
    {
        Prostredi p;
        TMDIChild* W = p.Otevri(Matice({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}));
        QAbstractItemModel* model = Mrizka(W)->model();
        // ClearAndSelect drops whatever was selected before, so the cut-out is exactly these four
        // cells. Model indexes count from 0 and hold no headings: rows 0-1 and columns 1-2 give 2,
        // 3, 5 and 6.
        Mrizka(W)->selectionModel()->select(QItemSelection(model->index(0, 1), model->index(1, 2)),
                                                QItemSelectionModel::ClearAndSelect);
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        p.odpovedi.dialog([&](QDialog&) {
            dlg.edtVysledek->setText(QStringLiteral("Výřez"));
            dlg.btnOK->click();
        });
        p.f.Akce(TPrikaz::mnuOriznout)->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(p.PocetOken(), 2);
        QCOMPARE(p.f.AktivniOkno()->Titulek(), QStringLiteral("Výřez"));
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), Texty(Matice({{"2", "3"}, {"5", "6"}})));
    }

    // The warning follows the mark of the tested matrix: the source for the opposite and the transpose,
    // the result otherwise (a cut-out and an inverse are never marked).
    void nepresnyVysledek_data()
    {
        QTest::addColumn<QString>("operace");
        QTest::addColumn<Bunky>("zdroj");
        QTest::addColumn<bool>("zprava");
        QTest::addColumn<bool>("ano");  // the partial-result question is answered Yes
        QTest::addColumn<bool>("varovani");
        QTest::newRow("opposite") << QStringLiteral("Opacna") << Bunky{{"1", "2"}, {"3", "4"}} << true << false << true;
        QTest::newRow("transpose") << QStringLiteral("Transponovat") << Bunky{{"1", "2"}, {"3", "4"}} << true << false << true;
        QTest::newRow("crop") << QStringLiteral("Oriznout") << Bunky{{"1", "2"}, {"3", "4"}} << true << false << false;
        QTest::newRow("upper form keeps the mark") << QStringLiteral("HorniTrojuh") << Bunky{{"1", "2"}, {"3", "4"}} << true << false << true;
        QTest::newRow("inverse") << QStringLiteral("Inverzni") << Bunky{{"2", "0"}, {"0", "4"}} << true << false << false;
        // The one row with two boxes: Yes makes the result a copy of the source, the copy keeps
        // the mark, and so the warning follows. The invertible matrix above gets a fresh, unmarked
        // result and no warning.
        QTest::newRow("copy of a singular source") << QStringLiteral("Inverzni") << Bunky{{"1", "2"}, {"2", "4"}} << true << true << true;
        QTest::newRow("opposite, warning off") << QStringLiteral("Opacna") << Bunky{{"1", "2"}, {"3", "4"}} << false << false << false;
    }
    void nepresnyVysledek()
    {
        QFETCH(QString, operace);
        QFETCH(Bunky, zdroj);
        QFETCH(bool, zprava);
        QFETCH(bool, ano);
        QFETCH(bool, varovani);

        Prostredi p;
        TVelorin S = Matice(zdroj);
        // The mark is set by hand while the cells stay exact, so a warning can come only from the
        // mark and not from the values.
        S.Nepresna = true;
        p.Otevri(std::move(S));
        p.f.Akce(TPrikaz::mnuZpravaNepresne)->setChecked(zprava);
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        QSignalSpy prijato(&dlg, &QDialog::accepted);
        p.odpovedi.dialog([&](QDialog&) { dlg.btnOK->click(); });
        // The answers are queued in the order the boxes appear: the partial-result question during
        // the calculation, then the warning about its result.
        if (ano)
            p.odpovedi.yes();
        if (varovani)
            p.odpovedi.ok();
        Prikaz(p.f, operace)->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(Otazky(p.odpovedi, ScriptedAnswers::Kind::Warning), varovani ? QStringList{kNepresne} : QStringList());
        // The warning only informs: the dialog is accepted and the result opens whether it was
        // shown or not.
        QCOMPARE(prijato.count(), 1);
        QCOMPARE(p.PocetOken(), 2);
    }

    // Operations beyond the first ones come through the same dialog: a matrix opens, a value is shown, a
    // shape the operation does not take is refused with the dialog left open.
    void dalsiOperace_data()
    {
        QTest::addColumn<QString>("operace");
        QTest::addColumn<Bunky>("zdroj");
        QTest::addColumn<Bunky>("vysledek");   // the new window's cells; none when a value is shown
        QTest::addColumn<QString>("zprava");   // the value or the error shown
        QTest::newRow("conjugate transpose") << QStringLiteral("KonjugovanaTransponovana")
                                             << Bunky{{"1", "2+i"}, {"-i3", "4"}, {"5", "i"}}
                                             << Bunky{{"1", "i3", "5"}, {"2-i", "4", "-i"}} << QString();
        // The diagonal is 1 and i4, hence 1+i4. The A in the text is the name the matrix is opened
        // under below.
        QTest::newRow("trace") << QStringLiteral("Stopa") << Bunky{{"1", "2"}, {"3", "i4"}} << Bunky{}
                               << QStringLiteral("Stopa velorin A: 1+i4");
        QTest::newRow("trace of a 1 x 2 matrix") << QStringLiteral("Stopa") << Bunky{{"1", "2"}} << Bunky{}
                                                 << QStringLiteral("Stopu lze vypočítat jen pro čtvercovou velorin n x n.");
    }
    void dalsiOperace()
    {
        QFETCH(QString, operace);
        QFETCH(Bunky, zdroj);
        QFETCH(Bunky, vysledek);
        QFETCH(QString, zprava);

        Prostredi p;
        p.Otevri(Matice(zdroj, "A"));
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        QSignalSpy prijato(&dlg, &QDialog::accepted);
        // The column zprava holds either a value or an error. Only the error begins with "Stopu";
        // the value begins with "Stopa", so the first word tells which kind of box to expect.
        const bool chyba = zprava.startsWith(QStringLiteral("Stopu"));
        bool poleVidet = true;
        p.odpovedi.dialog([&](QDialog&) {
            // An operation that yields a value opens no window, so the field for the result's name
            // must be hidden. It is read while the dialog is open, before OK.
            poleVidet = !dlg.edtVysledek->isHidden();
            dlg.btnOK->click();
        });
        // A shown value and an error each need one OK; a matrix result shows no box.
        if (!zprava.isEmpty())
            p.odpovedi.ok();
        QAction* a = Prikaz(p.f, operace);
        QVERIFY(a);
        a->trigger();

        QVERIFY(p.odpovedi.done());
        QCOMPARE(poleVidet, !vysledek.empty());
        QCOMPARE(Otazky(p.odpovedi, ScriptedAnswers::Kind::Error), chyba ? QStringList{zprava} : QStringList());
        QCOMPARE(Otazky(p.odpovedi, ScriptedAnswers::Kind::Information),
                 !chyba && !zprava.isEmpty() ? QStringList{zprava} : QStringList());
        // Showing a value counts as success and accepts the dialog, though no window is added; the
        // refused shape does not accept it.
        QCOMPARE(prijato.count(), chyba ? 0 : 1);
        QCOMPARE(p.PocetOken(), vysledek.empty() ? 1 : 2);
        if (!vysledek.empty())
            QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), Texty(Matice(vysledek)));
    }

    // A value typed into the active window but not yet committed is what the operation sees.
    void rozepsanaBunka()
    {
        Prostredi p;
        TMDIChild* W = p.Otevri(Matice({{"1", "2"}, {"3", "4"}}));
        QAbstractItemModel* model = Mrizka(W)->model();
        // Writes through the model as the cell editor would, and nothing here commits the value
        // before the command is triggered.
        model->setData(model->index(0, 0), QStringLiteral("7"), Qt::EditRole);
        TfrmOperaceJedne& dlg = p.app.frmOperaceJedne;
        p.odpovedi.dialog([&](QDialog&) { dlg.btnOK->click(); });
        p.f.Akce(TPrikaz::mnuOpacna)->trigger();

        QVERIFY(p.odpovedi.done());
        // The command commits the pending 7 to the source matrix itself, so the source and its
        // opposite agree: 7 here and -7 in the result.
        QCOMPARE(Texty(W->Obsah()), Texty(Matice({{"7", "2"}, {"3", "4"}})));
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), Texty(Matice({{"-7", "-2"}, {"-3", "-4"}})));
    }
};

// Supplies main() with the application object the windows need. The moc file is included after it
// because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestOperaceJedne)
#include "tst_operace_jedne.moc"
