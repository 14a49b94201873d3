/*
 * Builds the export form in the constructor and turns its state into a spreadsheet file when OK is
 * pressed. Zobraz lends the matrix to the dialog through Vstup for the length of one modal run and
 * clears the pointer afterwards. Within that run btnOKClick asks for a file name and has Exportuj
 * do the writing under the frame's Spust. Exportuj gathers the check boxes and radio buttons into
 * a TVolby, ZapisList lays the matrix out with them, and the sheet is completed by Finish.
 */
#include "dialogs/uExport.h"


#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/Ramec.h"
#include "export/FreeExcelSylk.h"
#include "export/ZapisList.h"
#include "files/Soubory.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

// Works for Qt classes whose constructor takes a text and then a parent. QComboBox and QFrame have
// no such constructor, which is why they are created and named by hand.
template <class T> T* Prvek(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* p = new T(text, rodic);
    p->setObjectName(QString::fromLatin1(jmeno));
    return p;
}

// Every check box starts checked.
QCheckBox* Zaskrtavatko(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* c = Prvek<QCheckBox>(rodic, jmeno, text);
    c->setChecked(true);
    return c;
}

// A raised panel with a caption over two radio buttons, the first one selected.
QFrame* Panel(QWidget* rodic, const char* jmeno, QLabel* popisek, QRadioButton* prvni, QRadioButton* druhy)
{
    auto* p = new QFrame(rodic);
    p->setObjectName(QString::fromLatin1(jmeno));
    p->setFrameShape(QFrame::StyledPanel);
    p->setFrameShadow(QFrame::Raised);
    auto* l = new QVBoxLayout(p);
    // Adding the widgets to this layout makes the panel their parent, although they were created
    // as children of the dialog. Radio buttons exclude each other among siblings, so each panel
    // gets its own independent pair; under one common parent the choice for fractions would clear
    // the choice for complex numbers.
    l->addWidget(popisek);
    l->addWidget(prvni);
    l->addWidget(druhy);
    prvni->setChecked(true);
    return p;
}

} // namespace

// CustomizeWindowHint switches off the default window decorations, so the title and the close
// button have to be requested explicitly.
TfrmExport::TfrmExport(TRamec& f)
    : QDialog(f.HlavniOkno(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                      | Qt::MSWindowsFixedSizeDialogHint),
      dlgExport{QStringLiteral("Uložit velorin"), QStringLiteral("Excel sešit (*.xls)"), QStringLiteral("xls"), {}, {}},
      f_(f)
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Exportovat..."));
    setFixedSize(440, 287);

    lblFormat = Prvek<QLabel>(this, "lblFormat", QStringLiteral("Formát:"));
    cmbFormat = new QComboBox(this);
    cmbFormat->setObjectName(QStringLiteral("cmbFormat"));
    cmbFormat->addItem(QStringLiteral("Sešit aplikace Excel (XLS)"));
    lblFormat->setBuddy(cmbFormat);

    grbMoznosti = Prvek<QGroupBox>(this, "grbMoznosti", QStringLiteral("Možnosti"));
    chkNazev = Zaskrtavatko(grbMoznosti, "chkNazev", QStringLiteral("Vložit název velorin"));
    chkRamecek = Zaskrtavatko(grbMoznosti, "chkRamecek", QStringLiteral("Rámeček"));
    chkOdReseni = Zaskrtavatko(grbMoznosti, "chkOdReseni", QStringLiteral("Oddělit řešení soustavy"));
    // Zobraz alone enables this box. The checked state set above survives to the first opening
    // only if that matrix is a system.
    chkOdReseni->setEnabled(false);
    chkOcislovat = Zaskrtavatko(grbMoznosti, "chkOcislovat", QStringLiteral("Očíslovat řádky a sloupce"));
    chkOcisTucne = Zaskrtavatko(grbMoznosti, "chkOcisTucne", QStringLiteral("Tučné očíslování"));
    chkOdsadit = Zaskrtavatko(grbMoznosti, "chkOdsadit", QStringLiteral("Odsadit o 1 buňku"));

    lblZlomky = Prvek<QLabel>(this, "lblZlomky", QStringLiteral("Zlomky:"));
    rdbZlomkyPrevest = Prvek<QRadioButton>(this, "rdbZlomkyPrevest", QStringLiteral("Převést na desetinná čísla"));
    rdbZlomkyText = Prvek<QRadioButton>(this, "rdbZlomkyText", QStringLiteral("Vložit jako text"));
    Panel1 = Panel(grbMoznosti, "Panel1", lblZlomky, rdbZlomkyPrevest, rdbZlomkyText);
    lblKomplex = Prvek<QLabel>(this, "lblKomplex", QStringLiteral("Komplexní čísla:"));
    rdbKomplexVlozitText = Prvek<QRadioButton>(this, "rdbKomplexVlozitText", QStringLiteral("Vložit jako text"));
    rdbKomplexReaIm = Prvek<QRadioButton>(this, "rdbKomplexReaIm", QStringLiteral("Reálná a imaginární část zvlášť"));
    Panel2 = Panel(grbMoznosti, "Panel2", lblKomplex, rdbKomplexVlozitText, rdbKomplexReaIm);

    btnOK = Prvek<QPushButton>(this, "btnOK", QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    btnStorno = Prvek<QPushButton>(this, "btnStorno", QStringLiteral("Storno"));
    // Without this, Storno would become the default button on taking the focus, and Enter would
    // cancel. As it is, Enter still goes to OK.
    btnStorno->setAutoDefault(false);
    for (QPushButton* b : {btnOK, btnStorno})
        b->setMinimumSize(97, 25);

    // The arrangement of the form: the format centred above the options, the check boxes on the left with
    // the bold numbering indented under the numbering, the two value panels on the right, the buttons below.
    // Layouts rather than fixed pixels, so that no caption is clipped whatever the font.
    auto* volby = new QVBoxLayout;
    volby->setContentsMargins(40, 0, 8, 0);
    volby->addWidget(chkNazev);
    volby->addWidget(chkRamecek);
    volby->addSpacing(8);
    volby->addWidget(chkOdReseni);
    volby->addSpacing(8);
    volby->addWidget(chkOcislovat);
    auto* odsazene = new QHBoxLayout;
    odsazene->addSpacing(16);
    odsazene->addWidget(chkOcisTucne);
    volby->addLayout(odsazene);
    volby->addWidget(chkOdsadit);
    volby->addStretch();
    auto* panely = new QVBoxLayout;
    panely->addWidget(Panel1);
    panely->addWidget(Panel2);
    auto* moznosti = new QHBoxLayout(grbMoznosti);
    moznosti->addLayout(volby);
    moznosti->addLayout(panely);

    auto* format = new QHBoxLayout;
    format->addStretch();
    format->addWidget(lblFormat);
    format->addWidget(cmbFormat);
    format->addStretch();
    auto* tlacitka = new QHBoxLayout;
    // The stretches share the spare width 3:2:3. For example, 160 spare pixels become 60 left of
    // OK, 40 between the buttons and 60 right of Storno.
    tlacitka->addStretch(3);
    tlacitka->addWidget(btnOK);
    tlacitka->addStretch(2);
    tlacitka->addWidget(btnStorno);
    tlacitka->addStretch(3);
    auto* cely = new QVBoxLayout(this);
    cely->setContentsMargins(8, 12, 8, 6);
    cely->addLayout(format);
    cely->addWidget(grbMoznosti);
    cely->addLayout(tlacitka);
    // Has to follow the filling of the layouts, because sizeHint is computed from them. The larger
    // value wins in each direction: a hint of 460 x 270 gives a dialog of 460 x 287.
    setFixedSize(sizeHint().expandedTo(QSize(440, 287)));

    // Connected after the boxes got their starting marks, so the handler has not run yet. The
    // states agree anyway: numbering starts checked and the bold option starts enabled.
    connect(chkOcislovat, &QCheckBox::toggled, this, [this] { chkOcislovatClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);  // Esc rejects as well
}

void TfrmExport::Zobraz(const TVelorin& matice)
{
    // Only the address is kept, so the matrix must outlive the modal run below.
    Vstup = &matice;
    chkOdReseni->setEnabled(matice.JeSoustava);
    if (!matice.JeSoustava)
        chkOdReseni->setChecked(false);
    f_.Dotazy().Modalne(*this);
    Vstup = nullptr;
}

// Only the enabled state follows the numbering. The mark itself stays, so the earlier choice of
// bold returns when numbering is switched on again.
void TfrmExport::chkOcislovatClick() { chkOcisTucne->setEnabled(chkOcislovat->isChecked()); }

void TfrmExport::btnOKClick()
{
    // Exportuj dereferences Vstup without a test of its own, so this check is its precondition.
    if (!Vstup)
        return;
    const QString soubor = f_.Dotazy().Ulozit(dlgExport);
    if (soubor.isEmpty())
        return;
    // Zdarilo and accept run only when Spust returns true, so after a failed export the user can
    // change the options or the name and press OK again.
    if (f_.Spust([&] { Exportuj(QFile::encodeName(soubor).toStdString()); })) {
        dlgExport.Zdarilo(soubor);
        accept();
    }
}

void TfrmExport::Exportuj(const std::string& soubor) const
{
    // The values are matched to TVolby by position, so their order must follow its fields. Of each
    // radio pair only the second button is read, the first being its opposite. With untouched
    // options and a plain matrix the result is 1, 1, 1, true, true, false, false, false.
    const TVolby v{chkOdsadit->isChecked() ? 1 : 0,
                   chkNazev->isChecked() ? 1 : 0,
                   chkOcislovat->isChecked() ? 1 : 0,
                   chkOcisTucne->isChecked(),
                   chkRamecek->isChecked(),
                   chkOdReseni->isChecked(),
                   rdbZlomkyText->isChecked(),
                   rdbKomplexReaIm->isChecked()};
    // Whatever fails, the writer's own message included, the user learns only that the file could not be
    // written. A writer that did not finish removes its temporary file and leaves no final file behind.
    PriZapisu([&] {
        TFreeExcelS xls(soubor);
        ZapisList(*Vstup, v, xls);
        // Reached only when ZapisList returned normally; an exception from it destroys xls without
        // Finish.
        xls.Finish();
    });
}

} // namespace velorin::gui
