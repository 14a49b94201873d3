/*
 * Builds the about box from two constant texts and names the application. The constructor creates
 * all widgets and stacks them in one column: a header with icon, name and version, then two
 * captioned read-only fields and the OK button. The version label and the application's own
 * version are read from the same constant, so they cannot differ. The position is worked out again
 * at every show.
 */
#include "app/about.h"

#include "app/Verze.h"
#include "shell/Obrazky.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace velorin::gui {

namespace {

// The compiler joins adjacent pieces into one string, so a line ends only at an explicit \n, and a
// piece broken in the middle of a sentence must keep its closing space.
const char* const Historie =
    "Velorin vznikl jako pomůcka ke cvičením z lineární algebry: spočítat příklad přesně, "
    "bez jediného zaokrouhlení, a mít čím zkontrolovat postup na papíře.\n"
    "\n"
    "1.0 – První verze: jedna velorin, zlomky, sčítání, odčítání a násobení velorin "
    "a násobení konstantou.\n"
    "1.5 – Gaussova eliminace: horní a dolní trojúhelníková velorin, hodnost a determinant.\n"
    "2.0 – Každá velorin ve vlastním okně. Komplexní čísla; inverzní, diagonální a jednotková "
    "velorin; soustavy lineárních rovnic a jejich náhodné vyplňování.\n"
    "2.1 – Vlastní soubor .vl2, čtení a zápis textu se středníky, export do tabulky, přetahování "
    "řádků a sloupců myší.\n"
    "2.1.5 – Nové obrázky nabídek a tlačítek, ostré i na jemných obrazovkách; vlastní znak "
    "imaginární jednotky; celou část zlomku lze psát zvlášť.";

const char* const Informace =
    "Velorin 2 je kalkulačka pro přesné výpočty lineární algebry.\n"
    "\n"
    "Každé číslo je komplexní zlomek: reálná i imaginární část se drží jako celá část, čitatel "
    "a jmenovatel, takže se nic nezaokrouhluje. Teprve když čitatel nebo jmenovatel přeroste "
    "deset miliard, přejde číslo na reálnou hodnotu a výsledek je označen jako nepřesný.\n"
    "\n"
    "Čísla se píší přímo do buněk: celá (7), zlomky (3/4, 2 1/2), desetinná (0,25) i komplexní "
    "(3+i2, imaginární znak stojí před hodnotou).\n"
    "\n"
    "Soustava lineárních rovnic je velorin s o jeden sloupec více, než má řádků; poslední "
    "sloupec tvoří pravé strany. Jednotková velorin soustavy ukáže v posledním sloupci řešení.";

// The field belongs to the parent given here, which deletes it; the caller only places it in a
// layout.
QPlainTextEdit* CteciPole(const char* text, QWidget* parent)
{
    // The texts contain Czech letters, so the bytes are decoded as UTF-8 and the source has to be
    // compiled with that encoding.
    auto* memo = new QPlainTextEdit(QString::fromUtf8(text), parent);
    memo->setReadOnly(true);
    // With a fixed size a longer text scrolls inside its field instead of enlarging the whole box.
    memo->setFixedSize(420, 150);
    return memo;
}

} // namespace

void PojmenujAplikaci()
{
    QApplication::setApplicationName(QStringLiteral("Velorin 2"));
    QApplication::setApplicationVersion(QLatin1String(VerzeProgramu));
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("O aplikaci"));
    setModal(true);

    imgIkona = new QLabel(this);
    imgIkona->setPixmap(IkonaProgramu().pixmap(64, 64));
    lblNazev = new QLabel(QStringLiteral("Velorin 2"), this);
    // The label's font is copied, changed and set back, because font() gives no way to change it
    // in place. Doubling the size keeps the name in proportion to the system font: 9 points become
    // 18.
    QFont velke = lblNazev->font();
    velke.setPointSizeF(velke.pointSizeF() * 2);
    velke.setBold(true);
    lblNazev->setFont(velke);
    lblVerze = new QLabel(QStringLiteral("v ") + QLatin1String(VerzeProgramu), this);

    lblHistorie = new QLabel(QStringLiteral("Historie:"), this);
    memHistorie = CteciPole(Historie, this);
    lblInformace = new QLabel(QStringLiteral("Informace:"), this);
    memInformace = CteciPole(Informace, this);

    auto* tlacitka = new QDialogButtonBox(this);
    // AcceptRole makes a click on this button emit the accepted signal of the button box, which is
    // connected to accept() below.
    btnOK = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnOK->setDefault(true);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* nazev = new QVBoxLayout;
    // The stretches above and below centre the name and version vertically beside the taller icon.
    nazev->addStretch();
    nazev->addWidget(lblNazev);
    nazev->addWidget(lblVerze);
    nazev->addStretch();
    auto* hlavicka = new QHBoxLayout;
    hlavicka->addWidget(imgIkona);
    hlavicka->addSpacing(12);
    hlavicka->addLayout(nazev);
    // Takes the spare width, so the icon and the name stay together on the left.
    hlavicka->addStretch();

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(hlavicka);
    sloupec->addSpacing(8);
    sloupec->addWidget(lblHistorie);
    sloupec->addWidget(memHistorie);
    sloupec->addWidget(lblInformace);
    sloupec->addWidget(memInformace);
    sloupec->addWidget(tlacitka);
    // Fixed size: the box does not resize.
    sloupec->setSizeConstraint(QLayout::SetFixedSize);
}

// Moves the box before the base class handles the event. The available area leaves out task bars:
// with one of 1920 x 1040 at the origin, centred on (959, 519), a box of 460 x 500 with its centre
// at (229, 249) goes to (730, 270).
void TAboutBox::showEvent(QShowEvent* event)
{
    // Centred on the screen, wherever the main window is.
    if (QScreen* obrazovka = screen())
        move(obrazovka->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace velorin::gui
