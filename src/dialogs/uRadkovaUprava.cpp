/*
 * Applies one elementary row step at a time to the matrix in the active window and checks the form
 * reached. The text in edtUprava is what gets applied: the list, spin boxes and number field only
 * compose it through Sestav, and the user may overtype it. The dialog is modeless, so the active
 * window can change between clicks; each button therefore looks it up anew and refreshes the
 * caption and row ranges through ObnovOkno. Applying and checking share SAktivnimOknem, while
 * showing the log goes its own way.
 */
#include "dialogs/uRadkovaUprava.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "algebra/ZpEliminace.h"
#include "matrix/KontrolaTvaru.h"
#include "matrix/ZapisKroku.h"
#include "shell/Ramec.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

// The kinds of cmbDruh, in its order.
constexpr TKrok::TDruh kDruhy[] = {TKrok::Prohozeni, TKrok::Nasobeni, TKrok::Deleni, TKrok::Pricteni};

// Makes a label whose Alt shortcut moves the focus to `pro`. The field has to exist already, which
// is why the constructor creates the fields before their labels.
QLabel* Popisek(QWidget* rodic, const char* jmeno, const QString& text, QWidget* pro)
{
    auto* l = new QLabel(text, rodic);
    l->setObjectName(QLatin1String(jmeno));
    l->setBuddy(pro);
    return l;
}

template <class T>
T* Prvek(QWidget* rodic, const char* jmeno)
{
    auto* w = new T(rodic);
    w->setObjectName(QLatin1String(jmeno));
    return w;
}

} // namespace

TfrmRadkovaUprava::TfrmRadkovaUprava(TRamec& hlavni) : QDialog(hlavni.HlavniOkno()), hlavni_(hlavni)
{
    setObjectName(QStringLiteral("frmRadkovaUprava"));
    setWindowTitle(QStringLiteral("Řádková úprava"));
    // The user can go on working in the matrix windows while this dialog stays open.
    setModal(false);

    lblVelorin = Prvek<QLabel>(this, "lblVelorin");
    edtUprava = Prvek<QLineEdit>(this, "edtUprava");
    edtUprava->setPlaceholderText(QStringLiteral("např. ř2 := ř2 - 3/2 ř1"));
    edtUprava->setToolTip(QStringLiteral("ř2 := ř2 - 3/2 ř1, ř1 <-> ř3, ř2 := ř2 * (-2), ř3 := ř3 / 4"));
    cmbDruh = Prvek<QComboBox>(this, "cmbDruh");
    cmbDruh->addItems({QStringLiteral("Prohodit řádky"), QStringLiteral("Násobit řádek"),
                       QStringLiteral("Dělit řádek"), QStringLiteral("Přičíst násobek řádku")});
    spnRadek = Prvek<QSpinBox>(this, "spnRadek");
    spnZdroj = Prvek<QSpinBox>(this, "spnZdroj");
    edtCislo = Prvek<QLineEdit>(this, "edtCislo");
    edtCislo->setText(QStringLiteral("1"));
    lblVysledek = Prvek<QLabel>(this, "lblVysledek");
    lblVysledek->setWordWrap(true);
    lblVysledek->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblUprava = Popisek(this, "lblUprava", QStringLiteral("Úp&rava:"), edtUprava);
    lblDruh = Popisek(this, "lblDruh", QStringLiteral("&Druh:"), cmbDruh);
    lblRadek = Popisek(this, "lblRadek", QStringLiteral("Řád&ek:"), spnRadek);
    lblZdroj = Popisek(this, "lblZdroj", QStringLiteral("Dr&uhý řádek:"), spnZdroj);
    lblCislo = Popisek(this, "lblCislo", QStringLiteral("Čí&slo:"), edtCislo);

    btnPouzit = new QPushButton(QStringLiteral("&Použít"), this);
    btnPouzit->setObjectName(QStringLiteral("btnPouzit"));
    btnPouzit->setDefault(true);
    btnZkontrolovat = new QPushButton(QStringLiteral("&Zkontrolovat"), this);
    btnZkontrolovat->setObjectName(QStringLiteral("btnZkontrolovat"));
    // Without this a focused button would take Enter over from btnPouzit; the same holds for the
    // two below.
    btnZkontrolovat->setAutoDefault(false);
    btnPostup = new QPushButton(QStringLiteral("&Postup"), this);
    btnPostup->setObjectName(QStringLiteral("btnPostup"));
    btnPostup->setAutoDefault(false);
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
    btnZavrit->setAutoDefault(false);

    auto* mrizka = new QGridLayout(this);
    mrizka->addWidget(lblVelorin, 0, 0, 1, 4);
    mrizka->addWidget(lblUprava, 1, 0);
    mrizka->addWidget(edtUprava, 1, 1, 1, 3);
    mrizka->addWidget(lblDruh, 2, 0);
    mrizka->addWidget(cmbDruh, 2, 1, 1, 3);
    mrizka->addWidget(lblRadek, 3, 0);
    mrizka->addWidget(spnRadek, 3, 1);
    mrizka->addWidget(lblZdroj, 3, 2);
    mrizka->addWidget(spnZdroj, 3, 3);
    mrizka->addWidget(lblCislo, 4, 0);
    mrizka->addWidget(edtCislo, 4, 1, 1, 3);
    mrizka->addWidget(lblVysledek, 5, 0, 1, 4);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(btnPouzit);
    tlacitka->addWidget(btnZkontrolovat);
    tlacitka->addWidget(btnPostup);
    tlacitka->addWidget(btnZavrit);
    mrizka->addLayout(tlacitka, 6, 0, 1, 4);
    mrizka->setColumnStretch(1, 1);
    mrizka->setColumnStretch(3, 1);
    mrizka->setRowStretch(5, 1);
    // The longest verdict fits whole at the smallest width the controls leave.
    lblVysledek->setText(QString::fromStdString(PopisKontroly({true, false, false, true})));
    // The layout has to be computed now, since minimumSize is read before the dialog is ever
    // shown.
    mrizka->activate();
    const QMargins okraj = mrizka->contentsMargins();
    // The label spans all four columns, so its narrowest width is the layout's minimum less the
    // side margins. Reserving the wrapped height at that width keeps a long verdict from being cut
    // off.
    lblVysledek->setMinimumHeight(lblVysledek->heightForWidth(mrizka->minimumSize().width() - okraj.left() - okraj.right()));
    lblVysledek->clear();

    setTabOrder(edtUprava, cmbDruh);
    setTabOrder(cmbDruh, spnRadek);
    setTabOrder(spnRadek, spnZdroj);
    setTabOrder(spnZdroj, edtCislo);
    setTabOrder(edtCislo, btnPouzit);
    setTabOrder(btnPouzit, btnZkontrolovat);
    setTabOrder(btnZkontrolovat, btnPostup);
    setTabOrder(btnPostup, btnZavrit);

    connect(cmbDruh, &QComboBox::currentIndexChanged, this, [this] { Sestav(); });
    connect(spnRadek, &QSpinBox::valueChanged, this, [this] { Sestav(); });
    connect(spnZdroj, &QSpinBox::valueChanged, this, [this] { Sestav(); });
    // textEdited fires only for the user's typing, whereas the spin boxes' valueChanged also fires
    // when code changes the value; ObnovOkno has to block that.
    connect(edtCislo, &QLineEdit::textEdited, this, [this] { Sestav(); });
    connect(btnPouzit, &QPushButton::clicked, this, &TfrmRadkovaUprava::btnPouzitClick);
    connect(btnZkontrolovat, &QPushButton::clicked, this, &TfrmRadkovaUprava::btnZkontrolovatClick);
    connect(btnPostup, &QPushButton::clicked, this, &TfrmRadkovaUprava::btnPostupClick);
    connect(btnZavrit, &QPushButton::clicked, this, &QDialog::close);
    // Sets which fields are enabled for the first kind. It also writes a step into edtUprava,
    // which is cleared again so that the placeholder example shows.
    Sestav();
    edtUprava->clear();
}

// Works for a dialog already open too: it is brought to the front, with the old step selected so
// that typing replaces it.
void TfrmRadkovaUprava::Zobraz()
{
    if (!hlavni_.AktivniOkno())
        return;
    ObnovOkno();
    show();
    raise();
    activateWindow();
    edtUprava->setFocus();
    edtUprava->selectAll();
}

// Brings the caption, buttons and row ranges in line with the active window. No window, or one
// without content, counts as 0 rows, which leaves the range 1 to 1.
void TfrmRadkovaUprava::ObnovOkno()
{
    const TMDIChild* okno = hlavni_.AktivniOkno();
    const int radku = okno && okno->MaObsah() ? okno->Obsah().PocetRadku : 0;
    lblVelorin->setText(okno ? QStringLiteral("Velorin: ") + okno->Titulek()
                             : QStringLiteral("Žádná velorin není otevřená."));
    btnPouzit->setEnabled(okno);
    btnZkontrolovat->setEnabled(okno);
    btnPostup->setEnabled(okno);
    // The spin boxes offer the rows there are; a typed step is checked against them all the same.
    for (QSpinBox* s : {spnRadek, spnZdroj}) {
        // Narrowing the range can change the value: with 7 chosen and 5 rows left, it drops to 5.
        // Unblocked, that change would run Sestav and overwrite a step the user has typed.
        const QSignalBlocker b(s);
        s->setRange(1, std::max(1, radku));
    }
}

// Rewrites the step text from the controls, replacing whatever was typed there. A swap uses both
// rows and no number, multiplying and dividing use one row and the number, and adding a multiple
// uses all three.
void TfrmRadkovaUprava::Sestav()
{
    // The index is -1 when no item is current; that counts as the first kind.
    const TKrok::TDruh druh = kDruhy[std::max(0, cmbDruh->currentIndex())];
    spnZdroj->setEnabled(druh == TKrok::Prohozeni || druh == TKrok::Pricteni);
    lblZdroj->setEnabled(spnZdroj->isEnabled());
    edtCislo->setEnabled(druh != TKrok::Prohozeni);
    lblCislo->setEnabled(edtCislo->isEnabled());
    edtUprava->setText(QString::fromStdString(
        ZapisKroku(druh, spnRadek->value(), spnZdroj->value(), edtCislo->text().trimmed().toStdString())));
}

// `prikaz` is not called when no window is open.
void TfrmRadkovaUprava::SAktivnimOknem(const std::function<void(TMDIChild&)>& prikaz)
{
    // Through the error funnel, on the window active now, with a cell still being typed taken in first.
    hlavni_.Spust([&] {
        ObnovOkno();
        if (TMDIChild* okno = hlavni_.AktivniOkno()) {
            PotvrdBunku(okno);
            prikaz(*okno);
        }
    });
}

void TfrmRadkovaUprava::btnPouzitClick()
{
    // A step that does not read, or would not keep the matrix equivalent, shows its message in the error
    // box; the matrix and the typed text stay as they were.
    SAktivnimOknem([this](TMDIChild& okno) {
        const TKrok krok = CtiKrok(edtUprava->text().toStdString(), okno.Obsah().PocetRadku);
        // Remembered to tell afterwards whether the step was added to the log.
        const size_t pred = okno.PostupUprav().size();
        okno.UpravRadky(krok);
        // Over Z_p the step done is the one in the field, said with how its number became a cell there.
        const TPostup& log = okno.PostupUprav();
        // Only a log that has grown ends with this step: going from 3 entries to 4, it is log[3].
        // Otherwise the step is reported as it was read.
        const bool vTelese = log.Modul != 0 && log.size() > pred;
        lblVysledek->setText(QStringLiteral("Provedeno: ")
                             + QString::fromStdString(vTelese ? ZapisKroku(log[log.size() - 1], TZnacky{.Modul = log.Modul})
                                                              : ZapisKroku(krok)));
        // The next step can be typed straight over this one.
        edtUprava->selectAll();
    });
}

void TfrmRadkovaUprava::btnZkontrolovatClick()
{
    SAktivnimOknem([this](TMDIChild& okno) {
        const uint32_t p = okno.Obsah().Modul;
        const auto redukceZp = [p](const TVelorin& A) { return ZpRedukovanyTvar(A, p); };
        // A nonzero modulus supplies the reduction over Z_p; with 0 an empty function is passed.
        // The form is checked against PredUpravami as well as the present content.
        const TKontrolaTvaru k = ZkontrolujTvar(okno.Obsah(), okno.PredUpravami(), hlavni_.NastaveniVypoctu(),
                                                p ? std::function<TVelorin(const TVelorin&)>(redukceZp) : nullptr);
        lblVysledek->setText(QString::fromStdString(PopisKontroly(k)));
    });
}

void TfrmRadkovaUprava::btnPostupClick()
{
    // Shows the log as it is: committing a typed cell here would be a change of its own and end the log.
    hlavni_.Spust([this] {
        ObnovOkno();
        TMDIChild* okno = hlavni_.AktivniOkno();
        // PriPostupu is a callback that may be unset, and calling an empty std::function throws.
        if (okno && PriPostupu)
            PriPostupu(*okno);
    });
}

void TfrmRadkovaUprava::changeEvent(QEvent* e)
{
    // The event comes on losing activation as well; only gaining it matters here, since another
    // matrix window may have become active or the row count changed in the meantime.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        ObnovOkno();
    QDialog::changeEvent(e);
}

} // namespace velorin::gui
