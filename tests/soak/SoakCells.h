#pragma once
// Soak commands on the grid of the active window, done as a user does them: typing into a cell and moving
// away (or switching windows, or leaving the text pending), dragging rows and columns by their headers,
// selecting an area with the mouse, inserting through the add dialog and removing the selected rows or
// columns. Each checks the matrix afterwards against the same edit made on a copy.
#include <optional>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "algebra/ZpTeleso.h"
#include "soak/SoakContext.h"
#include "gui/PrvkyOkna.h"

namespace soak {

// Texts typed into cells: every form the reader knows, and texts it must refuse. ASCII only, as the test
// types them key by key.
inline const QStringList kTextyBunek = {
    "7", "-3", "0", "12/5", "2/4", "-1/2", "2 1/2", "-2-1/2", "3+1/7", "0,125", "-2,5", "123456789012,345",
    "1E5", "-2E-3", "1,5E20", "i1", "3+i2", "-i3/4", "2-i1/3", "1/3+i2 1/2", "99999999999/7", "9999999999",
    "4611686018427387904", "0,00000000001", "abc", "1/0", "", "1//2", "2+", "i", "++1", ";", "1,2,3", "--5",
    "1 /2", "x7", "1E99999", "92233720368547758070",
};

// Over Z_p: a negative number, fractions (one of them refused where p is 7 or 3), and a number past 2^64.
inline const QStringList kTextyZp = {"-1", "1/2", "3/7", "-3/2", "0,5", "6", "1/3", "123456789012345678901234567890"};

namespace detail {

// What a typed text makes of a cell of a matrix over the field p (0: the Gaussian rationals).
inline std::optional<TKomplexniZlomek> Precti(const QString& text, uint32_t p)
{
    try {
        if (p != 0)
            return velorin::ZpZTextu(text.toStdString(), p);
        return TKomplexniZlomek::CreateText(text.toStdString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Checks a committed cell: the value read from the typed text, or the old value when the text does not
// read; when the user typed the very text the cell showed, the old value may also stay.
inline void OverZapsanou(Soak& s, TMDIChild* o, int r, int c, const QString& text, const TKomplexniZlomek& stary,
                         bool stejnyText)
{
    const TKomplexniZlomek& skutecna = o->Obsah().Prvky[size_t(r)][size_t(c)];
    const std::optional<TKomplexniZlomek> novy = Precti(text, o->Obsah().Modul);
    const TKomplexniZlomek& cekam = novy ? *novy : stary;
    auto stejne = [](const TKomplexniZlomek& a, const TKomplexniZlomek& b) {
        return StejneZlomky(a.Re, b.Re) && StejneZlomky(a.Im, b.Im);
    };
    if (!stejne(cekam, skutecna) && !(stejnyText && stejne(stary, skutecna)))
        s.Problem(QStringLiteral("typed \"%1\" into (%2, %3): %4 %5, expected %6 %7")
                      .arg(text)
                      .arg(r)
                      .arg(c)
                      .arg(Popis(skutecna.Re), Popis(skutecna.Im), Popis(cekam.Re), Popis(cekam.Im)));
    if (o->Obsah().Modul != 0)
        s.log.Pocitej(novy ? QStringLiteral("cells typed over Z_p") : QStringLiteral("cells over Z_p refused"));
    const auto* model = Soak::Model(o);
    if (model->Upraveno({r, c}) || model->Text({r, c}) != skutecna.NaText())
        s.Problem(QStringLiteral("after the commit cell (%1, %2) shows \"%3\"").arg(r).arg(c).arg(Q(model->Text({r, c}))));
}

// Runs the same edit on a copy; false (and a problem) when the copy refuses it.
template <class F> bool NaKopii(Soak& s, F uprava)
{
    try {
        uprava();
        return true;
    } catch (const std::exception& e) {
        s.Problem(QStringLiteral("the same edit on a copy fails: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

// The active window when its matrix has a cell; otherwise logs why the command does nothing.
inline TMDIChild* AktivniSBunkou(Soak& s)
{
    TMDIChild* o = s.Aktivni();
    if (!o)
        s.log.Dopln(QStringLiteral("no active window"));
    else if (o->Obsah().PocetRadku == 0 || o->Obsah().PocetSloupcu == 0)
        s.log.Dopln(QStringLiteral("an empty matrix has no cell"));
    else
        return o;
    return nullptr;
}

} // namespace detail

inline void EditBunky(Soak& s)
{
    TMDIChild* o = detail::AktivniSBunkou(s);
    if (!o)
        return;
    const int m = o->Obsah().PocetRadku;
    const int n = o->Obsah().PocetSloupcu;
    const int r = s.Nahodne(0, m - 1);
    const int c = s.Nahodne(0, n - 1);
    velorin::gui::TMrizka* g = Mrizka(o);
    const QModelIndex bunka = Soak::Model(o)->index(r, c);
    if (!s.Viditelna(o, r, c))
        return s.Problem(QStringLiteral("cell (%1, %2) cannot be made visible").arg(r).arg(c));
    g->setFocus();
    if (s.Sance(0.5))
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Soak::Stred(o, r, c));
    else
        g->setCurrentIndex(bunka);
    if (g->currentIndex() != bunka)
        return s.Problem(QStringLiteral("cell (%1, %2) could not be selected").arg(r).arg(c));

    const TKomplexniZlomek stary = o->Obsah().Prvky[size_t(r)][size_t(c)];
    const std::string staryText = Soak::Model(o)->Text({r, c});
    // Over Z_p also the texts that read only there, or that the field refuses.
    QString zamyslen = o->Obsah().Modul && s.Sance(0.5) ? s.Jeden(kTextyZp) : s.Jeden(kTextyBunek);
    // Complex texts also with the symbol in use, when it is not "i".
    if (s.Sance(0.5))
        zamyslen.replace(u'i', QChar(velorin::ImaginarniZnak));
    QTest::keyClicks(g, zamyslen.isEmpty() ? QStringLiteral("x") : zamyslen.left(1));
    auto* editor = qobject_cast<QLineEdit*>(g->OtevrenyEditor());
    if (!editor || !editor->isVisibleTo(g)) {
        if (g->EditaceZapnuta())
            s.Problem(QStringLiteral("typing into (%1, %2) opened no editor").arg(r).arg(c));
        return s.log.Dopln(QStringLiteral("editing is off (area selection)"));
    }
    QTest::keyClicks(editor, zamyslen.mid(1));
    if (zamyslen.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    // Now and then the text goes through the clipboard: copied here, pasted into a later cell.
    QClipboard* schranka = QGuiApplication::clipboard();
    if (s.Sance(0.1) && s.f.Akce(TPrikaz::mnuVlozit)->isEnabled()) {
        editor->selectAll();
        s.f.Akce(TPrikaz::mnuVlozit)->trigger();
        s.log.Dopln(QStringLiteral("pasted"));
    } else if (s.Sance(0.1)) {
        editor->selectAll();
        if (!s.f.Akce(TPrikaz::mnuKopirovat)->isEnabled() && !editor->text().isEmpty())
            s.Problem(QStringLiteral("copy disabled over a selected text"));
        s.f.Akce(TPrikaz::mnuKopirovat)->trigger();
        if (!editor->text().isEmpty() && schranka->text() != editor->text())
            s.Problem(QStringLiteral("copy put \"%1\" on the clipboard").arg(schranka->text()));
    }
    const QString text = editor->text();
    const bool stejnyText = text.toStdString() == staryText;
    s.log.Dopln(QStringLiteral("(%1, %2) \"%3\"").arg(r).arg(c).arg(text));

    // How the text is committed.
    QList<TMDIChild*> jina = s.Okna();
    jina.removeOne(o);
    enum { Dolu, Nahoru, Tab, Klik, EnterAKlik, JineOkno, Nechat };
    std::vector<int> moznosti = {Nechat};
    if (r + 1 < m)
        moznosti.insert(moznosti.end(), {Dolu, Dolu});
    if (r > 0)
        moznosti.push_back(Nahoru);
    if (m * n > 1)
        moznosti.insert(moznosti.end(), {Tab, Klik, Klik, EnterAKlik});
    if (!jina.isEmpty())
        moznosti.push_back(JineOkno);
    const int zpusob = s.Jeden(moznosti);

    int r2 = r, c2 = c;
    switch (zpusob) {
    case Dolu:
        QTest::keyClick(editor, Qt::Key_Down);
        ++r2;
        break;
    case Nahoru:
        QTest::keyClick(editor, Qt::Key_Up);
        --r2;
        break;
    case Tab:
        QTest::keyClick(editor, Qt::Key_Tab);
        s.log.Dopln(QStringLiteral("Tab"));
        break;
    case Klik:
    case EnterAKlik:
        do {
            r2 = s.Nahodne(0, m - 1);
            c2 = s.Nahodne(0, n - 1);
        } while (r2 == r && c2 == c);
        if (zpusob == EnterAKlik) {
            // The editor hands over its text in a queued call; a user's next click comes after it ran.
            QTest::keyClick(editor, Qt::Key_Return);
            s.Usadit();
        }
        if (!s.Viditelna(o, r2, c2))
            return s.Problem(QStringLiteral("cell (%1, %2) cannot be made visible").arg(r2).arg(c2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Soak::Stred(o, r2, c2));
        s.log.Dopln(QStringLiteral("clicked (%1, %2)").arg(r2).arg(c2));
        break;
    case JineOkno: {
        TMDIChild* dalsi = s.Jeden(jina);
        const int radek = o->AktRadek, sloupec = o->AktSloupec;
        s.f.Plocha()->setActiveSubWindow(dalsi->Ram());
        s.log.Dopln(QStringLiteral("activated \"%1\"").arg(dalsi->Titulek()));
        if (s.Aktivni() != dalsi)
            s.Problem(QStringLiteral("activating another window failed"));
        if (o->AktRadek != radek || o->AktSloupec != sloupec)
            s.Problem(QStringLiteral("deactivation moved the current cell"));
        break;
    }
    case Nechat:
        return s.log.Dopln(QStringLiteral("left pending"));
    }
    if (zpusob != JineOkno) {
        const QModelIndex ted = g->currentIndex();
        if (zpusob == Tab ? ted == bunka : ted != Soak::Model(o)->index(r2, c2))
            return s.Problem(QStringLiteral("the current cell did not move as expected"));
    }
    detail::OverZapsanou(s, o, r, c, text, stary, stejnyText);
}

// Drags a row (or a column) by its header to another place with the mouse. Pressing the header selects
// the row (column), which commits a pending cell first.
inline void Presun(Soak& s, bool radky)
{
    TMDIChild* o = s.Aktivni();
    if (!o)
        return s.log.Dopln(QStringLiteral("no active window"));
    const int pocet = radky ? o->Obsah().PocetRadku : o->Obsah().PocetSloupcu;
    if (pocet < 2 || (radky ? o->Obsah().PocetSloupcu : o->Obsah().PocetRadku) == 0)
        return s.log.Dopln(QStringLiteral("nothing to drag"));
    const int odkud = s.Nahodne(0, pocet - 1);
    int kam = s.Nahodne(0, pocet - 2);
    kam += kam >= odkud;
    s.log.Dopln(QStringLiteral("%1 -> %2").arg(odkud).arg(kam));

    auto bunka = [&](int i) { return radky ? std::pair(i, 0) : std::pair(0, i); };
    if (!s.Viditelne(o, {bunka(odkud), bunka(kam)}))
        return s.Problem(QStringLiteral("the headers cannot be made visible"));
    QHeaderView* h = radky ? Mrizka(o)->verticalHeader() : Mrizka(o)->horizontalHeader();
    // A point on a section, `posun` pixels off its middle along the header: just before the middle of the
    // target when moving up (left), just after it when moving down (right), so the header drops it there.
    auto bod = [&](int sekce, int posun) {
        const int stred = h->sectionViewportPosition(sekce) + h->sectionSize(sekce) / 2 + posun;
        return radky ? QPoint(h->viewport()->width() / 2, stred) : QPoint(stred, h->viewport()->height() / 2);
    };
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, bod(odkud, 0));
    // Measured after the press: selecting the row may have scrolled the grid.
    const QPoint cil = bod(kam, kam < odkud ? -2 : 2);

    const TVelorin pred = o->Obsah();
    auto* model = Soak::Model(o);
    std::vector<std::vector<std::pair<std::string, bool>>> texty(size_t(pred.PocetRadku));
    for (int r = 0; r < pred.PocetRadku; ++r)
        for (int c = 0; c < pred.PocetSloupcu; ++c)
            texty[size_t(r)].emplace_back(model->Text({r, c}), model->Upraveno({r, c}));
    QSignalSpy presunuto(h, &QHeaderView::sectionMoved);
    QTest::mouseMove(h->viewport(), cil);
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, cil);
    if (presunuto.size() != 1 || presunuto[0][1].toInt() != odkud || presunuto[0][2].toInt() != kam)
        return s.Problem(QStringLiteral("the header drag from %1 to %2 moved [%3]")
                             .arg(odkud)
                             .arg(kam)
                             .arg(presunuto.isEmpty() ? QString() : QStringLiteral("%1 -> %2").arg(presunuto[0][1].toInt()).arg(presunuto[0][2].toInt())));

    // The same move on a copy.
    TVelorin cekam = pred;
    auto presun = [&](auto& v) {
        auto prvek = std::move(v[size_t(odkud)]);
        v.erase(v.begin() + odkud);
        v.insert(v.begin() + kam, std::move(prvek));
    };
    if (radky) {
        presun(cekam.Prvky);
        presun(texty);
    } else {
        for (auto& radek : cekam.Prvky)
            presun(radek);
        for (auto& radek : texty)
            presun(radek);
        // Removing the column re-applies the system rule with one column fewer; inserting it keeps the flag.
        cekam.JeSoustava = pred.JeSoustava && pred.PocetSloupcu - 1 == pred.PocetRadku + 1;
    }
    if (QString t = RozdilPresne(cekam, o->Obsah()); !t.isEmpty())
        return s.Problem(QStringLiteral("after the drag: ") + t);
    if (o->Obsah().JeSoustava != cekam.JeSoustava)
        s.Problem(QStringLiteral("after the drag the system mark is %1").arg(o->Obsah().JeSoustava));
    for (int r = 0; r < cekam.PocetRadku; ++r)
        for (int c = 0; c < cekam.PocetSloupcu; ++c)
            if (model->Text({r, c}) != texty[size_t(r)][size_t(c)].first
                || model->Upraveno({r, c}) != texty[size_t(r)][size_t(c)].second)
                return s.Problem(QStringLiteral("after the drag cell (%1, %2) text did not follow").arg(r).arg(c));
}

// Selects an area with the mouse: after "Vybrat oblast", by a plain drag, or by one click.
inline void VybratOblast(Soak& s)
{
    TMDIChild* o = detail::AktivniSBunkou(s);
    if (!o)
        return;
    const int m = o->Obsah().PocetRadku;
    const int n = o->Obsah().PocetSloupcu;
    const int r1 = s.Nahodne(0, m - 1), c1 = s.Nahodne(0, n - 1);
    const bool jednaBunka = s.Sance(0.2);
    const int r2 = jednaBunka ? r1 : s.Nahodne(0, m - 1), c2 = jednaBunka ? c1 : s.Nahodne(0, n - 1);
    if (!s.Viditelne(o, {{r1, c1}, {r2, c2}}))
        return s.Problem(QStringLiteral("the area cannot be made visible"));
    const bool rezim = s.Sance(0.6);
    if (rezim) {
        (s.Sance(0.5) ? s.f.Akce(TPrikaz::mnuVybrat) : s.f.Akce(TPrikaz::tobVybrat))->trigger();
        if (!s.f.Akce(TPrikaz::tobVybrat)->isChecked() || Mrizka(o)->EditaceZapnuta())
            s.Problem(QStringLiteral("area selection did not start"));
    }
    s.log.Dopln(QStringLiteral("%1(%2, %3) to (%4, %5)").arg(rezim ? "Vybrat oblast, " : "").arg(r1).arg(c1).arg(r2).arg(c2));
    QWidget* vp = Mrizka(o)->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, Soak::Stred(o, r1, c1));
    if (!jednaBunka)
        QTest::mouseMove(vp, Soak::Stred(o, r2, c2));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, Soak::Stred(o, r2, c2));
    if (s.f.Akce(TPrikaz::tobVybrat)->isChecked() || !Mrizka(o)->EditaceZapnuta())
        s.Problem(QStringLiteral("area selection did not end with the mouse release"));
    const velorin::TOblast v = o->Vyber();
    if (v != velorin::TOblast{std::min(r1, r2), std::min(c1, c2), std::max(r1, r2) + 1, std::max(c1, c2) + 1})
        s.Problem(QStringLiteral("selection rows %1 to %2, columns %3 to %4 (half-open)")
                      .arg(v.Radek0).arg(v.Radek1).arg(v.Sloupec0).arg(v.Sloupec1));
}

// Inserts zero rows or columns through the add dialog ("Přidat řádky" / "Přidat sloupce").
inline void Pridat(Soak& s, bool radky)
{
    TMDIChild* o = s.Aktivni();
    if (!o)
        return s.log.Dopln(QStringLiteral("no active window"));
    velorin::gui::TfrmPridat& d = s.app.frmPridat;
    const TVelorin pred = o->Obsah();
    const int volno = radky ? kMaxRadku - pred.PocetRadku : kMaxSloupcu - pred.PocetSloupcu;
    bool vlozeno = false;
    int pocet = 0, pozice = 0;
    s.odp.dialog = [&](QDialog& dlg) {
        if (&dlg != &d || d.windowTitle() != (radky ? QStringLiteral("Přidat řádky") : QStringLiteral("Přidat sloupce")))
            s.Problem(QStringLiteral("the add dialog came as \"%1\"").arg(dlg.windowTitle()));
        if (volno < 1 || s.Sance(0.1)) {
            d.btnStorno->click();
            return s.log.Dopln(QStringLiteral("Storno"));
        }
        if (s.Sance(0.7))
            d.cmbUmisteni->setCurrentIndex(s.Nahodne(0, 3));
        if (s.Sance(0.7) || d.spnPocet->value() > volno)
            d.spnPocet->setValue(s.Nahodne(1, std::min(2, volno)));
        pocet = d.spnPocet->value();
        const velorin::TOblast v = o->Vyber();
        const int prvni = radky ? v.Radek0 : v.Sloupec0;
        const int mez = radky ? pred.PocetRadku : pred.PocetSloupcu;
        const int umisteni = d.cmbUmisteni->currentIndex();
        pozice = umisteni == 0 ? 0 : umisteni == 1 ? prvni : umisteni == 2 ? prvni + 1 : mez;
        s.log.Dopln(QStringLiteral("%1 x \"%2\" at %3").arg(pocet).arg(d.cmbUmisteni->currentText()).arg(pozice));
        d.btnOK->click();
        vlozeno = true;
    };
    (s.Sance(0.5) ? (radky ? s.f.Akce(TPrikaz::mnuRadkyPridat) : s.f.Akce(TPrikaz::mnuSloupcePridat)) : (radky ? s.f.Akce(TPrikaz::mnuRadkyPridat) : s.f.Akce(TPrikaz::mnuSloupcePridat)))
        ->trigger();
    if (s.odp.Count(Kind::Dialog) != 1)
        return s.Problem(QStringLiteral("the add dialog was not shown"));
    TVelorin cekam = pred;
    bool odmitnuto = false;
    if (vlozeno && pozice > (radky ? pred.PocetRadku : pred.PocetSloupcu)) {
        // No rows (columns) to be selected: "Za výběr" counts from one past the matrix, which the edit
        // refuses with its own message.
        try {
            radky ? cekam.VlozRadky(pocet, pozice) : cekam.VlozSloupce(pocet, pozice);
            s.Problem(QStringLiteral("a place past the matrix was taken on a copy"));
        } catch (const std::exception& e) {
            s.Povol(QString::fromUtf8(e.what()));
            s.log.Dopln(QStringLiteral("refused"));
            odmitnuto = true;
        }
    } else if (vlozeno && !detail::NaKopii(s, [&] { radky ? cekam.VlozRadky(pocet, pozice) : cekam.VlozSloupce(pocet, pozice); })) {
        return;
    }
    if (d.result() != (vlozeno && !odmitnuto ? QDialog::Accepted : QDialog::Rejected))
        s.Problem(QStringLiteral("the add dialog did not close as expected"));
    if (QString t = RozdilPresne(cekam, o->Obsah()); !t.isEmpty())
        s.Problem(QStringLiteral("after adding: ") + t);
    if (o->Obsah().JeSoustava != pred.JeSoustava)
        s.Problem(QStringLiteral("adding changed the system mark"));
}

// Removes the selected rows or columns (never all of them).
inline void Odebrat(Soak& s, bool radky)
{
    TMDIChild* o = s.Aktivni();
    if (!o)
        return s.log.Dopln(QStringLiteral("no active window"));
    const TVelorin pred = o->Obsah();
    const velorin::TOblast v = o->Vyber();
    const int od = radky ? v.Radek0 : v.Sloupec0;
    const int po = (radky ? v.Radek1 : v.Sloupec1) - 1;
    s.log.Dopln(QStringLiteral("%1 to %2").arg(od).arg(po));
    (s.Sance(0.5) ? (radky ? s.f.Akce(TPrikaz::mnuRadkyOdebrat) : s.f.Akce(TPrikaz::mnuSloupceOdebrat))
                  : (radky ? s.f.Akce(TPrikaz::mnuRadkyOdebrat) : s.f.Akce(TPrikaz::mnuSloupceOdebrat)))
        ->trigger();
    TVelorin cekam = pred;
    if (po - od + 1 < (radky ? pred.PocetRadku : pred.PocetSloupcu)
        && !detail::NaKopii(s, [&] { radky ? cekam.OdeberRadky(od, po) : cekam.OdeberSloupce(od, po); }))
        return;
    if (QString t = RozdilPresne(cekam, o->Obsah()); !t.isEmpty())
        s.Problem(QStringLiteral("after removing: ") + t);
    if (o->Obsah().JeSoustava != cekam.JeSoustava)
        s.Problem(QStringLiteral("removing left the system mark %1").arg(o->Obsah().JeSoustava));
}

} // namespace soak
