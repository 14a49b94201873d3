#include "dialogs/DialogOperace.h"

#include <optional>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "matrix/OdhadVypoctu.h"
#include "operace/BehOperace.h"
#include "shell/Dotazy.h"
#include "shell/OtazkaOdhadu.h"
#include "shell/Ramec.h"
#include "shell/ZamekNastaveni.h"
#include "window/BehPrubehu.h"
#include "window/CekaniNaBeh.h"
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

bool TDialogOperace::Priprav(const TOperace& operace, std::initializer_list<QComboBox*> seznamy)
{
    const QList<TMDIChild*> okna = hlavni_.OknaMatic();
    if (okna.isEmpty())
        return false;
    // The source matrices must hold what their grids show.
    PotvrdBunku(hlavni_.AktivniOkno());

    okna_.clear();
    for (TMDIChild* okno : okna)
        okna_.append(okno);
    const int aktivni = int(okna.indexOf(hlavni_.AktivniOkno()));
    for (QComboBox* seznam : seznamy) {
        seznam->clear();
        for (TMDIChild* okno : okna)
            seznam->addItem(okno->Titulek());
        seznam->setCurrentIndex(0);
        if (aktivni >= 0)
            seznam->setCurrentIndex(aktivni);
    }
    Operace = &operace;
    setWindowTitle(QString::fromUtf8(operace.Titulek));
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

// One run of an operation on a thread of its own. The dialog waits for it, its OK disabled; Cancel and Esc
// cancel the run. A run that lasts lets the other windows take input: the dialog is shown without modality
// until it ends. An elimination shows its progress on the source window's gauge.
class TDialogOperace::TBeh {
public:
    TBeh(TDialogOperace& dialog, TMDIChild& okno, const TOperace& operace)
        : dialog_(dialog)
    {
        if (operace.Eliminace)
            prubeh_.emplace(okno, okno.Obsah().PocetRadku, Casti(operace));
        dialog_.pocita_ = true;
        dialog_.btnOK->setEnabled(false);
    }
    ~TBeh()
    {
        if (bezModality_ && dialog_.isVisible()) {
            dialog_.hide();
            dialog_.setModal(true);
            dialog_.show();
        }
        dialog_.btnOK->setEnabled(true);
        dialog_.pocita_ = false;
        dialog_.beh_ = nullptr;
    }
    TBeh(const TBeh&) = delete;
    TBeh& operator=(const TBeh&) = delete;

    // The partial result after a failed run begins on the same window: one pass, the gauge from 0.
    void Znovu()
    {
        if (prubeh_)
            prubeh_->Znovu();
    }

    // Runs `operace` and waits for it, the window's events going on meanwhile.
    TVysledekOperace Proved(const TOperace& operace, bool castecne, const TVstupyOperace& vstupy,
                            const TNastaveniVypoctu& n, TPostup* postup)
    {
        TCekaniNaBeh cekani;
        TBehOperace beh(operace, castecne, vstupy, n, postup != nullptr, cekani.Probuzeni());
        dialog_.beh_ = &beh;
        const auto konec = qScopeGuard([this] { dialog_.beh_ = nullptr; });
        TVysledekOperace v = cekani.Pockej(beh, prubeh_ ? &*prubeh_ : nullptr, [this] { UvolniModalitu(); });
        if (postup)
            *postup = beh.Postup();
        return v;
    }

private:
    static QStringList Casti(const TOperace& operace)
    {
        QStringList casti;
        for (std::string_view c : operace.Casti)
            casti.append(QString::fromUtf8(c));
        return casti;
    }

    // A modal dialog would keep every other window from input while the run lasts.
    void UvolniModalitu()
    {
        if (bezModality_ || !dialog_.isVisible() || !dialog_.isModal())
            return;
        bezModality_ = true;
        dialog_.hide();
        dialog_.setModal(false);
        dialog_.show();
    }

    TDialogOperace& dialog_;
    std::optional<TBehPrubehu> prubeh_;
    bool bezModality_ = false;
};

std::optional<TVysledekOperace> TDialogOperace::Vypocitej(const TOperace& operace, const TVstupyOperace& vstupy,
                                                          TMDIChild& zdroj, TPostup* postup)
{
    OverPozadavky(operace, vstupy);
    // The settings as they stand now, for the whole command; none of them can change while it runs.
    const TZamekNastaveni zamek(hlavni_);
    const TNastaveniVypoctu& n = zamek.Nastaveni();
    if (operace.Odhad
        && !MaSeSpustit(hlavni_.Dotazy(), OdhadVypoctu(vstupy.Matice.front(), *operace.Odhad, postup != nullptr, n)))
        return std::nullopt;
    TBeh beh(*this, zdroj, operace);
    // Only the eliminations' own failures ask; anything else (a refusal for size, a lack of memory) is no
    // answer about the matrix and goes to the error box as itself. A cancelled run changes nothing.
    try {
        return beh.Proved(operace, false, vstupy, n, postup);
    } catch (const EZruseno&) {
        return std::nullopt;
    } catch (const EGaussNelze&) {
        if (!operace.Eliminace)
            throw;
    } catch (const ENelze&) {
        if (!operace.Eliminace)
            throw;
    }
    if (!hlavni_.Dotazy().AnoNe(QString::fromUtf8(operace.OtazkaPriSelhani)))
        return std::nullopt;
    // The log shows the run that gave the partial result.
    if (postup)
        postup->clear();
    beh.Znovu();
    try {
        return beh.Proved(operace, true, vstupy, n, postup);
    } catch (const EZruseno&) {
        return std::nullopt;
    }
}

void TDialogOperace::ZobrazVysledek(const TOperace& operace, TVysledekOperace vysledek, const QString& nazev,
                                    TMDIChild& zdroj, const QString& popis, const std::function<void()>& poOtevreni)
{
    for (TVelorin& R : vysledek.Matice)
        Otevri(std::move(R), nazev);
    if (vysledek.Hodnota)
        hlavni_.Dotazy().Informace(QString::fromUtf8(operace.Titulek) + QLatin1Char(' ') + popis + QStringLiteral(": ")
                                   + QString::fromStdString(vysledek.Hodnota->NaText()));
    if (vysledek.Zprava)
        hlavni_.ZobrazZpravu(zdroj, operace, std::move(*vysledek.Zprava));
    if (poOtevreni)
        poOtevreni();
    if (vysledek.Nepresny && hlavni_.ZpravaNepresne())
        hlavni_.Dotazy().Varovani(QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný."));
}

// While a run goes, Cancel, Esc and closing cancel it; the dialog stays as it was.
void TDialogOperace::reject()
{
    if (beh_)
        beh_->Zrus();
    else if (!pocita_)
        QDialog::reject();
}

void TDialogOperace::closeEvent(QCloseEvent* e)
{
    if (pocita_) {
        if (beh_)
            beh_->Zrus();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

} // namespace velorin::gui
