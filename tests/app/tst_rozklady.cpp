// The decompositions and the subspaces from their menu items: a worked answer beside the matrix with its
// steps, its factors opening as matrix windows (U of LU with its elimination in the step window); a
// two-matrix command through the two-matrix dialog; a refusal as an error box and no window; their LaTeX
// within what the document's encoding takes.
#include <QComboBox>
#include <QPushButton>
#include <QTextBrowser>

#include "dialogs/uOperace.h"
#include "gui/Prostredi.h"
#include "window/OknoPostupu.h"
#include "window/OknoZpravy.h"
#include "algebra/GramSchmidt.h"
#include "algebra/Podprostory.h"
#include "algebra/RozkladLDL.h"
#include "algebra/RozkladLU.h"
#include "files/ExportZpravy.h"

using namespace velorin;
using namespace velorin::gui;

namespace {

QList<TOknoZpravy*> OknaZprav(TMainForm& f) { return f.Plocha()->findChildren<TOknoZpravy*>(); }

QString Text(const TOknoZpravy* o) { return o->findChild<QTextBrowser*>(QStringLiteral("txtZprava"))->toPlainText(); }

} // namespace

class TestRozklady : public QObject {
    Q_OBJECT

private slots:
    // The LaTeX of the answers takes only what the document's input encoding takes: ASCII, Czech letters,
    // the en dash and the closing quote.
    void latexVeZnacichDokumentu()
    {
        TVelorin S = Matice({{"0", "1", "1"}, {"1", "1", "2"}, {"2", "1", "4"}}, "S");
        S.NastavSoustavu(true);
        const TVelorin A = Matice({{"1", "1", "0"}, {"1", "0", "1"}, {"0", "1", "1"}}, "A");
        const TVelorin U = Matice({{"1", "0"}, {"0", "1"}, {"0", "0"}}, "U"), V = Matice({{"0", "0"}, {"1", "0"}, {"0", "1"}}, "V");
        const TZprava zpravy[] = {GramSchmidt(Matice({{"1", "2+i"}, {"0", "3/2"}}, "C")).Zprava, GramSchmidt(A).Zprava,
                                  RozkladLU(A).Zprava, RozkladLDL(Matice({{"2", "1"}, {"1", "2"}}, "B")).Zprava,
                                  NejmensiCtverce(S).Zprava, ZpravaBazi(A), ZpravaSouctuAPruniku(U, V),
                                  ZpravaSouradnic(U, U), ZpravaPrechodu(U, U), ZpravaProjekce(A), ZpravaDoplnku(U)};
        const QString povolene = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ–“");
        for (const TZprava& z : zpravy) {
            const QString latex = QString::fromStdString(ExportujZpravu(z, z.Titulek + " – A", TFormatPostupu::Latex));
            for (const QChar c : latex)
                QVERIFY2(c.unicode() < 128 || povolene.contains(c),
                         qPrintable(QStringLiteral("%1 in %2").arg(c).arg(QString::fromStdString(z.Titulek))));
        }
    }


    void gramSchmidtSKroky()
    {
        Prostredi p;
        TMDIChild* zdroj = p.Otevri(Matice({{"1", "1", "0"}, {"1", "0", "1"}, {"0", "1", "1"}}, "A"));
        p.f.AkceOperace("GramSchmidt")->trigger();
        QTRY_COMPARE(OknaZprav(p.f).size(), 1);
        TOknoZpravy* o = OknaZprav(p.f).front();
        QCOMPARE(o->Zdroj(), zdroj);
        const QString text = Text(o);
        for (const char* krok : {"v₁ = a₁ = (1, 1, 0)ᵀ", "v₂ = a₂ − (1/2)·v₁ = (1/2, -1/2, 1)ᵀ",
                                 "v₃ = a₃ − (1/2)·v₁ − (1/3)·v₂ = (-2/3, 2/3, 2/3)ᵀ", "q₁ = 1/√2 · (1, 1, 0)ᵀ",
                                 "‖v₁‖ = √2, ‖v₂‖ = √6/2, ‖v₃‖ = 2√3/3"})
            QVERIFY2(text.contains(QString::fromUtf8(krok)), krok);
        // V, then R̃: each opens as a matrix window of its own.
        const int oken = p.PocetOken();
        o->OtevriMatici(0);
        QCOMPARE(p.PocetOken(), oken + 1);
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), (QStringList{"1 | 1/2 | -2/3", "1 | -1/2 | 2/3", "0 | 1 | 2/3"}));
        o->OtevriMatici(1);
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), (QStringList{"1 | 1/2 | 1/2", "0 | 1 | 1/3", "0 | 0 | 1"}));
        QVERIFY(p.odpovedi.done());
    }

    void luAOdmitnuti()
    {
        Prostredi p;
        p.Otevri(Matice({{"0", "2"}, {"1", "3"}}, "A"));
        p.f.AkceOperace("RozkladLU")->trigger();
        QTRY_COMPARE(OknaZprav(p.f).size(), 1);
        TOknoZpravy* o = OknaZprav(p.f).front();
        QVERIFY(Text(o).contains(QStringLiteral("Výměna řádků ř₁ ↔ ř₂")));
        o->OtevriMatici(0);
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), (QStringList{"0 | 1", "1 | 0"}));
        o->OtevriMatici(2);
        QCOMPARE(Texty(p.f.AktivniOkno()->Obsah()), (QStringList{"1 | 3", "0 | 2"}));
        // U with its elimination in the step window, replayed on A.
        o->ZobrazPostup(2);
        const auto postupy = p.f.Plocha()->findChildren<TOknoPostupu*>();
        QCOMPARE(postupy.size(), 1);
        QVERIFY(postupy.front()->Vysledek());
        QCOMPARE(Texty(postupy.front()->Vysledek()->Obsah()), (QStringList{"1 | 3", "0 | 2"}));
        QCOMPARE(postupy.front()->Data().Postup.size(), size_t(1));

        // Not Hermitian: the error box with the reason, no second answer.
        p.Otevri(Matice({{"1", "2"}, {"3", "4"}}, "B"));
        p.odpovedi.ok();
        p.f.AkceOperace("RozkladLDL")->trigger();
        QTRY_VERIFY(p.odpovedi.done());
        QCOMPARE(p.odpovedi.asked.last().kind, ScriptedAnswers::Kind::Error);
        QVERIFY2(p.odpovedi.asked.last().text.contains(
                     QStringLiteral("Rozklad L·D·Lᴴ lze spočítat jen pro symetrickou nebo hermitovskou velorin")),
                 qPrintable(p.odpovedi.asked.last().text));
        QCOMPARE(OknaZprav(p.f).size(), 1);
    }

    void soucetAPrunikZeDvou()
    {
        Prostredi p;
        p.Otevri(Matice({{"1", "0"}, {"0", "1"}, {"0", "0"}}, "U"));
        p.Otevri(Matice({{"0", "0"}, {"1", "0"}, {"0", "1"}}, "V"));
        TfrmOperaceDvou& dlg = p.app.frmOperaceDvou;
        p.odpovedi.dialog([&](QDialog&) {
            dlg.cmbVelorin1->setCurrentText(QStringLiteral("U"));
            dlg.cmbVelorin2->setCurrentText(QStringLiteral("V"));
            dlg.btnOK->click();
        });
        p.f.AkceOperace("SoucetAPrunik")->trigger();
        QTRY_COMPARE(OknaZprav(p.f).size(), 1);
        QVERIFY(p.odpovedi.done());
        const QString text = Text(OknaZprav(p.f).front());
        QVERIFY2(text.contains(QStringLiteral("dim(U + V) + dim(U ∩ V) = 3 + 1 = 2 + 2 = dim U + dim V")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("U ∩ V (dimenze 1)")));
        QVERIFY(text.contains(QStringLiteral("U: sloupce velorin „U“, V: sloupce velorin „V“.")));
    }
};

QTEST_MAIN(TestRozklady)
#include "tst_rozklady.moc"
