#include "dialogs/uExport.h"

#include <cmath>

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

#include "app/MAIN.h"
#include "export/FreeExcelSylk.h"
#include "files/uSoubory.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

// What the export reads of the dialog, taken once before the sheet is written.
struct TVolby {
    int a;  // 1 with the indent by one cell
    int n;  // 1 with the name cell
    int o;  // 1 with the numbering
    bool tucne;
    bool ramecek;
    bool odReseni;
    bool zlomkyText;
    bool rozdelit;  // real and imaginary parts in columns of their own
};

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
    l->addWidget(popisek);
    l->addWidget(prvni);
    l->addWidget(druhy);
    prvni->setChecked(true);
    return p;
}

// One part of a value: its display text, or its value as a number. A real beyond the range of a double
// (the number cell holds no more) keeps its decimal text instead of turning into an infinity.
void Cast(TFreeExcelS& xls, int Y, int X, const TZlomek& z, bool jakoText)
{
    const double d = static_cast<double>(z.NaRealne());
    if (jakoText)
        xls.WriteText(Y, X, z.NaText());
    else if (std::isfinite(d))
        xls.WriteNumber(Y, X, d, 0);
    else
        xls.WriteText(Y, X, z.NaTextProSoubor());
}

void ZapisList(const TVelorin& m, const TVolby& v, TFreeExcelS& xls)
{
    const int a = v.a, n = v.n, o = v.o;
    const int R = m.PocetRadku, S = m.PocetSloupcu;

    if (n)
        xls.WriteText(1 + a, 1 + a, m.Nazev);

    if (o) {
        if (v.tucne)
            xls.SetFontStyle(fsBold);
        for (int i = 1; i <= R; ++i)
            xls.WriteNumber(a + n + 1 + i, 1 + a, i, 0);
        const int radek = a + n + 1;
        for (int j = 1; j <= S; ++j) {
            if (v.rozdelit) {
                xls.WriteText(radek, a + 2 * j, std::to_string(j) + " Re");
                xls.WriteText(radek, a + 2 * j + 1, std::to_string(j) + " Im");
            } else {
                xls.WriteNumber(radek, a + 1 + j, j, 0);
            }
        }
        // The labels of the right-hand side are written a second time, after the number, so that a reader
        // taking the records in order shows "=".
        if (m.JeSoustava) {
            if (v.rozdelit) {
                xls.WriteText(radek, a + 2 * S, "= Re");
                xls.WriteText(radek, a + 2 * S + 1, "= Im");
            } else {
                xls.WriteText(radek, a + 1 + S, "=");
            }
        }
        xls.SetFontStyle(0);
    }

    for (int i = 1; i <= R; ++i) {
        const int radek = a + n + o + i;
        for (int j = 1; j <= S; ++j) {
            const TKomplexniZlomek& z = m.Prvky[i - 1][j - 1];
            const int sloupec = v.rozdelit ? a + o + 2 * j - 1 : a + o + j;

            // b1 for the cell (its real part when split), b2 for the imaginary part.
            TBorders b1 = 0, b2 = 0;
            if (v.ramecek) {
                if (j == 1)
                    b1 |= brLeft;
                if (i == 1) {
                    b1 |= brTop;
                    b2 |= brTop;
                }
                if (i == R) {
                    b1 |= brBottom;
                    b2 |= brBottom;
                }
                if (j == S)
                    (v.rozdelit ? b2 : b1) |= brRight;
            }
            if (v.odReseni && m.JeSoustava && j == S)
                b1 |= brLeft;
            xls.SetBorders(b1);

            if (v.rozdelit) {
                Cast(xls, radek, sloupec, z.Re, v.zlomkyText);
                xls.SetBorders(b2);
                Cast(xls, radek, sloupec + 1, z.Im, v.zlomkyText);
            } else if (z.Im.JeNula()) {
                Cast(xls, radek, sloupec, z.Re, v.zlomkyText);
            } else {
                xls.WriteText(radek, sloupec, v.zlomkyText ? z.NaText() : z.NaTextProSoubor());
            }
        }
    }
}

} // namespace

TfrmExport::TfrmExport(TMainForm& f)
    : QDialog(&f, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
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
    setFixedSize(sizeHint().expandedTo(QSize(440, 287)));

    connect(chkOcislovat, &QCheckBox::toggled, this, [this] { chkOcislovatClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);  // Esc rejects as well
}

void TfrmExport::Zobraz(const TVelorin& matice)
{
    Vstup = &matice;
    chkOdReseni->setEnabled(matice.JeSoustava);
    if (!matice.JeSoustava)
        chkOdReseni->setChecked(false);
    f_.Dotazy().Modalne(*this);
    Vstup = nullptr;
}

void TfrmExport::chkOcislovatClick() { chkOcisTucne->setEnabled(chkOcislovat->isChecked()); }

void TfrmExport::btnOKClick()
{
    if (!Vstup)
        return;
    const QString soubor = f_.Dotazy().Ulozit(dlgExport);
    if (soubor.isEmpty())
        return;
    if (f_.Spust([&] { Exportuj(QFile::encodeName(soubor).toStdString()); })) {
        dlgExport.Zdarilo(soubor);
        accept();
    }
}

void TfrmExport::Exportuj(const std::string& soubor) const
{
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
        xls.Finish();
    });
}

void PripojExport(TMainForm& f, TfrmExport& dialog)
{
    f.Pripoj(f.mnuExport, [&f, &dialog] {
        if (TMDIChild* okno = f.AktivniOkno())
            dialog.Zobraz(okno->Obsah());
    });
}

} // namespace velorin::gui
