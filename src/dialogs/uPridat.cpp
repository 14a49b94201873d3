/*
 * Inserts new rows or columns into the matrix of the active window from a small fixed-size dialog.
 * Zobraz stores the mode and runs the dialog modally; OK runs Vloz through the frame's Spust, and
 * the dialog closes only when that returns true. Vloz turns the chosen place into an insertion
 * index and hands it with the count to the window.
 */
#include "dialogs/uPridat.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "shell/Dotazy.h"
#include "shell/Ramec.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {
// The values are the item positions in cmbUmisteni, so this order and the addItems order must
// change together.
enum TUmisteni { NaZacatek, PredVyber, ZaVyber, NaKonec };
}

TfrmPridat::TfrmPridat(TRamec& f)
    : QDialog(f.HlavniOkno(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                      | Qt::MSWindowsFixedSizeDialogHint),
      lblUmisteni(new QLabel(QStringLiteral("Umístění:"), this)),
      cmbUmisteni(new QComboBox(this)),
      lblPocet(new QLabel(QStringLiteral("Počet:"), this)),
      spnPocet(new QSpinBox(this)),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnStorno(new QPushButton(QStringLiteral("Storno"), this)),
      f_(f)
{
    setObjectName(QStringLiteral("frmPridat"));
    setWindowTitle(QStringLiteral("Přidat"));
    cmbUmisteni->addItems({QStringLiteral("Na začátek"), QStringLiteral("Před výběr"), QStringLiteral("Za výběr"),
                           QStringLiteral("Na konec")});
    cmbUmisteni->setCurrentIndex(ZaVyber);
    spnPocet->setRange(1, 255);
    spnPocet->setValue(1);

    // The layout of a 150 x 129 dialog, widened where this font needs more room for the labels or items.
    const int levy = std::max({56, 8 + lblUmisteni->sizeHint().width() + 4, 8 + lblPocet->sizeHint().width() + 4});
    const int sirka = std::max(81, cmbUmisteni->sizeHint().width());
    // With nothing widened this gives 56 + 81 + 13 = 150.
    setFixedSize(levy + sirka + 13, 129);
    lblUmisteni->move(8, 27);
    lblUmisteni->adjustSize();
    cmbUmisteni->setGeometry(levy, 24, sirka, std::max(22, cmbUmisteni->sizeHint().height()));
    lblPocet->move(8, 60);
    lblPocet->adjustSize();
    spnPocet->setGeometry(levy, 56, sirka, 22);
    btnOK->setGeometry(8, 96, 65, 25);
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    btnStorno->setGeometry(80, 96, 65, 25);
    // Keeps Enter on OK even while this button has the focus.
    btnStorno->setAutoDefault(false);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);  // Esc rejects as well
}

void TfrmPridat::Zobraz(int32_t rezim)
{
    if (!f_.AktivniOkno())
        return;
    Rezim = rezim;
    if (rezim == 0)
        setWindowTitle(QStringLiteral("Přidat řádky"));
    else if (rezim == 1)
        setWindowTitle(QStringLiteral("Přidat sloupce"));
    f_.Dotazy().Modalne(*this);
}

void TfrmPridat::btnOKClick()
{
    if (f_.Spust([this] { Vloz(); }))
        accept();
}

void TfrmPridat::Vloz()
{
    TMDIChild* okno = f_.AktivniOkno();
    if (!okno)
        return;
    bool cislo = false;
    // Text that does not read as a number counts as 1.
    int32_t pocet = spnPocet->text().toInt(&cislo);
    if (!cislo)
        pocet = 1;

    const TVelorin& m = okno->Obsah();
    const TOblast vyber = okno->Vyber();
    const bool radky = Rezim == 0;
    // The matrix index of the first selected row or column: "Za výběr" counts from it, not from the last.
    const int32_t prvni = radky ? vyber.Radek0 : vyber.Sloupec0;
    // One past the last index, so inserting there appends.
    const int32_t mez = radky ? m.PocetRadku : m.PocetSloupcu;
    int32_t pozice = 0;
    // The new lines go in front of index pozice. With 5 rows and only row index 2 selected, the
    // four choices give 0, 2, 3 and 5; with no item current it stays 0.
    switch (cmbUmisteni->currentIndex()) {
    case NaZacatek: pozice = 0; break;
    case PredVyber: pozice = prvni; break;
    case ZaVyber: pozice = prvni + 1; break;
    case NaKonec: pozice = mez; break;
    }
    if (radky)
        okno->VlozRadky(pocet, pozice);
    else
        okno->VlozSloupce(pocet, pozice);
}

} // namespace velorin::gui
