/*
 * Common base of the operation dialogs: it builds their rows and links the lists of matrices to
 * the open windows. The Pridej methods append rows to one grid, and NastavVelikost then fits the
 * dialog around them. For each use, Priprav fills the lists and remembers the windows in okna_,
 * and Ukaz runs the dialog modally. Okno turns a chosen item back into its window, and Otevri
 * shows a result in a window. The constructor connects Cancel but gives OK no action.
 */
#include "dialogs/DialogOperace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Dotazy.h"
#include "shell/Ramec.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

TDialogOperace::TDialogOperace(TRamec& hlavni, const char* jmeno)
    : QDialog(hlavni.HlavniOkno()), hlavni_(hlavni), radky_(new QGridLayout)
{
    setObjectName(QLatin1String(jmeno));
    setModal(true);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // btnCancelClick: close the dialog, nothing else (Esc does the same).
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(btnOK);
    tlacitka->addStretch();
    tlacitka->addWidget(btnCancel);
    auto* vse = new QVBoxLayout(this);
    // Column 1, with the lists and fields, takes the extra width; the labels in column 0 do not
    // stretch.
    radky_->setColumnStretch(1, 1);
    vse->addLayout(radky_);
    vse->addStretch();
    vse->addLayout(tlacitka);
}

QComboBox* TDialogOperace::PridejSeznam(QLabel*& popisek, const char* jmenoPopisku, const QString& text,
                                        const char* jmeno)
{
    auto* seznam = new QComboBox(this);
    seznam->setObjectName(QLatin1String(jmeno));
    seznam->setMinimumWidth(121);
    popisek = new QLabel(text, this);
    popisek->setObjectName(QLatin1String(jmenoPopisku));
    radky_->addWidget(popisek, pocetRadku_, 0);
    // pocetRadku_ moves on only here, after the label has used it, so both land in the same row
    // and the next call starts a new one.
    radky_->addWidget(seznam, pocetRadku_++, 1);
    return seznam;
}

QLineEdit* TDialogOperace::PridejPole(QLabel*& popisek, const char* jmenoPopisku, const QString& text,
                                      const char* jmeno, const QString& vychozi)
{
    auto* pole = new QLineEdit(vychozi, this);
    pole->setObjectName(QLatin1String(jmeno));
    pole->setMinimumWidth(121);
    popisek = new QLabel(text, this);
    popisek->setObjectName(QLatin1String(jmenoPopisku));
    // The buddy lets a mnemonic in the label's text, a letter after &, move the focus to the
    // field.
    popisek->setBuddy(pole);
    radky_->addWidget(popisek, pocetRadku_, 0);
    radky_->addWidget(pole, pocetRadku_++, 1);
    return pole;
}

QCheckBox* TDialogOperace::PridejVolbu(const char* jmeno, const QString& text)
{
    auto* volba = new QCheckBox(text, this);
    volba->setObjectName(QLatin1String(jmeno));
    // The check box has no separate label, so it spans both columns of its row.
    radky_->addWidget(volba, pocetRadku_++, 0, 1, 2);
    return volba;
}

void TDialogOperace::NastavVelikost(QSize klient, bool pevna)
{
    // klient is only a minimum: 300 x 120 with a size hint of 280 x 150 gives 300 x 150. Call this
    // after the rows are added, since the hint depends on them.
    const QSize velikost = klient.expandedTo(sizeHint());
    if (pevna)
        setFixedSize(velikost);
    else
        resize(velikost);
}

// Returns false, leaving the lists and okna_ untouched, when no matrix window is open.
bool TDialogOperace::Priprav(std::initializer_list<QComboBox*> seznamy)
{
    const QList<TMDIChild*> okna = hlavni_.OknaMatic();
    if (okna.isEmpty())
        return false;
    // The source matrices must hold what their grids show.
    PotvrdBunku(hlavni_.AktivniOkno());

    // okna_ and the lists are filled in the same order, so an index in a list is also the index of
    // its window in okna_. Okno relies on this.
    okna_.clear();
    for (TMDIChild* okno : okna)
        okna_.append(okno);
    // indexOf gives -1 when the active window is not among the matrix windows; the first item then
    // stays selected.
    const int aktivni = int(okna.indexOf(hlavni_.AktivniOkno()));
    for (QComboBox* seznam : seznamy) {
        seznam->clear();
        for (TMDIChild* okno : okna)
            seznam->addItem(okno->Titulek());
        seznam->setCurrentIndex(0);
        if (aktivni >= 0)
            seznam->setCurrentIndex(aktivni);
    }
    return true;
}

void TDialogOperace::Ukaz() { hlavni_.Dotazy().Modalne(*this); }

TMDIChild& TDialogOperace::Okno(const QComboBox* seznam) const
{
    // The index is -1 when nothing is selected, which the test below rejects along with indexes
    // past the end.
    const int i = seznam->currentIndex();
    // The list is filled when the dialog opens; a window closed since then is no longer a source.
    if (i < 0 || i >= okna_.size() || !okna_[i])
        throw Exception("Vybraná velorin už není otevřená");
    return *okna_[i];
}

// The result is taken by value and moved on, after its name has been replaced by nazev.
void TDialogOperace::Otevri(TVelorin vysledek, const QString& nazev)
{
    vysledek.NastavNazev(nazev.toStdString());
    hlavni_.ZobrazVOkne(std::move(vysledek));
}

} // namespace velorin::gui
