// The settings: the check marks of the "Nastavení" menu and the imaginary symbol, loaded from the user's
// settings store at start and saved at close.
#include <QAction>
#include <QSettings>

#include "shell/Dotazy.h"
#include "app/MAIN.h"
#include "app/Uloziste.h"
#include "window/CHILDWIN.h"
#include "app/Plocha.h"
#include "window/OknoPostupu.h"
#include "window/OknoZpravy.h"
#include "window/OknoReseni.h"

namespace velorin::gui {

namespace {

// A stored integer other than 0 reads as on; a missing or unreadable value leaves the mark as it is.
void NactiPrepinac(const QSettings& s, const char* jmeno, QAction* akce)
{
    bool ok = false;
    const int hodnota = s.value(QLatin1String(jmeno)).toInt(&ok);
    if (ok)
        akce->setChecked(hodnota != 0);
}

bool JeMalePismeno(QChar c) { return c >= u'a' && c <= u'z'; }

QString TitulekVlastni(QChar znak) { return QStringLiteral("Vlastní ( ") + znak + QStringLiteral(" )..."); }

} // namespace

bool TMainForm::GaussJednicky() const { return mnuGaussJednicky->isChecked(); }
bool TMainForm::GaussCela() const { return mnuGaussCela->isChecked(); }
bool TMainForm::ZpravaNepresne() const { return mnuZpravaNepresne->isChecked(); }
bool TMainForm::OddelitCelouCast() const { return mnuOddelitCelouCast->isChecked(); }

TNastaveniVypoctu TMainForm::NastaveniVypoctu() const
{
    TNastaveniVypoctu n;
    n.GaussJednicky = GaussJednicky();
    n.GaussCela = GaussCela();
    n.PresneBezOmezeni = mnuPresneBezOmezeni->isChecked();
    return n;
}

void TMainForm::NactiNastaveni()
{
    const QSettings s = Uloziste();
    NactiPrepinac(s, "GaussJednicky", mnuGaussJednicky);
    NactiPrepinac(s, "GaussCela", mnuGaussCela);
    NactiPrepinac(s, "OddelitCelouCast", mnuOddelitCelouCast);
    // Only a single letter a-z can serve as the symbol; anything else stored there gives "i".
    const QString znak = s.value(QStringLiteral("ImaginarniPromenna")).toString();
    const QChar symbol = znak.size() == 1 && JeMalePismeno(znak[0]) ? znak[0] : QChar(u'i');
    QAction* zvolena = mnuImgI;
    if (symbol == u'j') {
        zvolena = mnuImgJ;
    } else if (symbol != u'i') {
        vlastniZnak_ = char(symbol.unicode());
        mnuImgVlastni->setData(int(vlastniZnak_));
        mnuImgVlastni->setText(TitulekVlastni(symbol));
        zvolena = mnuImgVlastni;
    }
    NastavImaginarniZnak(zvolena);
    NactiPrepinac(s, "ZpravaNepresne", mnuZpravaNepresne);
    velorin::OddelitCelouCast = mnuOddelitCelouCast->isChecked();
    NactiPrepinac(s, "PresneBezOmezeni", mnuPresneBezOmezeni);
    velorin::PresneBezOmezeni = mnuPresneBezOmezeni->isChecked();
}

void TMainForm::UlozNastaveni() const
{
    QSettings s = Uloziste();
    s.setValue(QStringLiteral("GaussJednicky"), int(GaussJednicky()));
    s.setValue(QStringLiteral("GaussCela"), int(GaussCela()));
    s.setValue(QStringLiteral("ImaginarniPromenna"), QString(QChar(velorin::ImaginarniZnak)));
    s.setValue(QStringLiteral("ZpravaNepresne"), int(ZpravaNepresne()));
    s.setValue(QStringLiteral("OddelitCelouCast"), int(OddelitCelouCast()));
    s.setValue(QStringLiteral("PresneBezOmezeni"), int(mnuPresneBezOmezeni->isChecked()));
    s.sync();
}

void TMainForm::NastavImaginarniZnak(QAction* zvolena)
{
    for (QAction* a : {mnuImgI, mnuImgJ, mnuImgVlastni})
        a->setChecked(a == zvolena);
    velorin::ImaginarniZnak = char(zvolena->data().toInt());
}

void TMainForm::mnuImgVlastniClick(QAction* zvolena)
{
    // Qt has already toggled the chosen item; the marks are set below, and stay as they were on Cancel.
    zvolena->setChecked(!zvolena->isChecked());
    if (zvolena == mnuImgVlastni) {
        QString text;
        do {
            if (text.isEmpty() && vlastniZnak_ != 0)
                text = QChar(vlastniZnak_);
            if (!Dotazy().Vstup(QStringLiteral("Vlastní imaginární znak"), QStringLiteral("Zadejte imaginární znak:"),
                                text))
                return;
            if (text.size() == 1 && !JeMalePismeno(text[0]))
                text.clear();
        } while (text.size() != 1);
        vlastniZnak_ = char(text[0].unicode());
        mnuImgVlastni->setData(int(vlastniZnak_));
        mnuImgVlastni->setText(TitulekVlastni(text[0]));
    }
    NastavImaginarniZnak(zvolena);
    for (TMDIChild* okno : OknaMatic())
        okno->Obnov();
    for (TOknoReseni* okno : plocha_->findChildren<TOknoReseni*>())
        okno->Obnov();
    for (TOknoPostupu* okno : plocha_->findChildren<TOknoPostupu*>())
        okno->Obnov();
    for (TOknoZpravy* okno : plocha_->findChildren<TOknoZpravy*>())
        okno->Obnov();
}

void TMainForm::mnuGaussClick(QAction* zvolena, QAction* druha)
{
    // The two triangular options exclude each other; both may be off.
    if (zvolena->isChecked())
        druha->setChecked(false);
}

} // namespace velorin::gui
