#include "dialogs/DialogOperace.h"

#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "matrix/OdhadVypoctu.h"
#include "shell/Dotazy.h"
#include "shell/OtazkaOdhadu.h"
#include "shell/Ramec.h"
#include "shell/ZamekNastaveni.h"
#include "window/BehPrubehu.h"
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
    popisek->setBuddy(pole);
    radky_->addWidget(popisek, pocetRadku_, 0);
    radky_->addWidget(pole, pocetRadku_++, 1);
    return pole;
}

QCheckBox* TDialogOperace::PridejVolbu(const char* jmeno, const QString& text)
{
    auto* volba = new QCheckBox(text, this);
    volba->setObjectName(QLatin1String(jmeno));
    radky_->addWidget(volba, pocetRadku_++, 0, 1, 2);
    return volba;
}

void TDialogOperace::NastavVelikost(QSize klient, bool pevna)
{
    const QSize velikost = klient.expandedTo(sizeHint());
    if (pevna)
        setFixedSize(velikost);
    else
        resize(velikost);
}

bool TDialogOperace::Priprav(std::initializer_list<QComboBox*> seznamy)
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
    return true;
}

void TDialogOperace::Ukaz() { hlavni_.Dotazy().Modalne(*this); }

TMDIChild& TDialogOperace::Okno(const QComboBox* seznam) const
{
    const int i = seznam->currentIndex();
    // The list is filled when the dialog opens; a window closed since then is no longer a source.
    if (i < 0 || i >= okna_.size() || !okna_[i])
        throw Exception("Vybraná velorin už není otevřená");
    return *okna_[i];
}

void TDialogOperace::Otevri(TVelorin vysledek, const QString& nazev)
{
    vysledek.NastavNazev(nazev.toStdString());
    hlavni_.ZobrazVOkne(std::move(vysledek));
}

// One elimination run, shown on the source window's gauge; meanwhile OK and Cancel cannot start or abandon
// anything.
class TDialogOperace::TBeh {
public:
    TBeh(TDialogOperace& dialog, TMDIChild& okno, int rozsah, QStringList casti)
        : dialog_(dialog), prubeh_(okno, rozsah, std::move(casti))
    {
        dialog_.pocita_ = true;
        dialog_.btnOK->setEnabled(false);
        dialog_.btnCancel->setEnabled(false);
    }
    ~TBeh()
    {
        dialog_.btnOK->setEnabled(true);
        dialog_.btnCancel->setEnabled(true);
        dialog_.pocita_ = false;
    }
    TBeh(const TBeh&) = delete;
    TBeh& operator=(const TBeh&) = delete;

    TPrubehOperace Prubeh() { return {prubeh_.Hlaseni(), prubeh_.Casti()}; }
    void Znovu() { prubeh_.Znovu(); }

private:
    TDialogOperace& dialog_;
    TBehPrubehu prubeh_;
};

namespace {

QStringList Casti(const TOperace& operace)
{
    QStringList casti;
    for (std::string_view c : operace.Casti)
        casti.append(QString::fromUtf8(c.data(), qsizetype(c.size())));
    return casti;
}

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

std::optional<TVysledekOperace> TDialogOperace::Vypocitej(const TOperace& operace, const TVstupyOperace& vstupy,
                                                          TMDIChild& zdroj, TPostup* postup)
{
    OverPozadavky(operace, vstupy);
    // The settings as they stand now, for the whole command; none of them can change while it runs.
    const TZamekNastaveni zamek(hlavni_);
    const TNastaveniVypoctu& n = zamek.Nastaveni();
    const TZruseni zruseni;
    if (!operace.Eliminace)
        return operace.Proved(vstupy, n, {}, nullptr, zruseni);

    const TVelorin& S = vstupy.Matice.front();
    if (operace.Odhad && !MaSeSpustit(hlavni_.Dotazy(), OdhadVypoctu(S, *operace.Odhad, postup != nullptr, n)))
        return std::nullopt;
    TBeh beh(*this, zdroj, S.PocetRadku, Casti(operace));
    // Only the eliminations' own failures ask; anything else (a refusal for size, a lack of memory) is no
    // answer about the matrix and goes to the error box as itself.
    try {
        return operace.Proved(vstupy, n, beh.Prubeh(), postup, zruseni);
    } catch (const EGaussNelze&) {
    } catch (const ENelze&) {
    }
    if (!hlavni_.Dotazy().AnoNe(Text(operace.OtazkaPriSelhani)))
        return std::nullopt;
    // The log shows the run that gave the partial result.
    if (postup)
        postup->clear();
    beh.Znovu();
    return operace.ProvedCastecne(vstupy, n, beh.Prubeh(), postup, zruseni);
}

void TDialogOperace::ZobrazVysledek(const TOperace& operace, TVysledekOperace vysledek, const QString& nazev,
                                    const QString& popis, const std::function<void()>& poOtevreni)
{
    for (TVelorin& R : vysledek.Matice)
        Otevri(std::move(R), nazev);
    if (vysledek.Hodnota)
        hlavni_.Dotazy().Informace(Text(operace.Titulek) + QLatin1Char(' ') + popis + QStringLiteral(": ")
                                   + QString::fromStdString(vysledek.Hodnota->NaText()));
    if (poOtevreni)
        poOtevreni();
    if (vysledek.Nepresny && hlavni_.ZpravaNepresne())
        hlavni_.Dotazy().Varovani(QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný."));
}

void TDialogOperace::reject()
{
    if (!pocita_)
        QDialog::reject();
}

void TDialogOperace::closeEvent(QCloseEvent* e)
{
    if (pocita_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

} // namespace velorin::gui
