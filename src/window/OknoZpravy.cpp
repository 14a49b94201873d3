/*
 * Renders a worked answer as HTML and passes clicks on its buttons and links to handlers set from
 * outside. Zobraz stores the answer, clears the stale mark and lets Popsat write it; a change in
 * the source window sets the mark again through Zastaralo. Links go through Odkaz, which reads a
 * number from the address and finds the matrix with CastMatice. Text, numbering and export all
 * rest on the one stored zprava_.
 */
#include "window/OknoZpravy.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "files/ExportZpravy.h"
#include "window/CHILDWIN.h"
#include "window/ZavreniVedle.h"

namespace velorin::gui {

namespace {

QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TOknoZpravy::TOknoZpravy(TMDIChild& zdroj, std::string operace, QString titulek, QWidget* rodic)
    : QWidget(rodic),
      zdroj_(&zdroj),
      operace_(std::move(operace)),
      titulek_(std::move(titulek)),
      lblZastarale(new QLabel(this)),
      txtZprava(new QTextBrowser(this)),
      chkPostup(new QCheckBox(QStringLiteral("Zobrazit &postup"), this)),
      btnKopirovat(Tlacitko(this, "btnKopirovat", QStringLiteral("&Kopírovat"))),
      btnUlozit(Tlacitko(this, "btnUlozit", QStringLiteral("&Uložit…"))),
      btnPrepocitat(Tlacitko(this, "btnPrepocitat", QStringLiteral("&Přepočítat"))),
      btnZavrit(Tlacitko(this, "btnZavrit", QStringLiteral("&Zavřít")))
{
    setObjectName(QStringLiteral("OknoZpravy"));
    PripravZastarani(*lblZastarale);
    txtZprava->setObjectName(QStringLiteral("txtZprava"));
    // The links are the window's own commands, never addresses to follow.
    txtZprava->setOpenLinks(false);
    txtZprava->setOpenExternalLinks(false);
    // Shrunk to its smallest, the window still shows a heading and a small matrix, not a strip of text.
    txtZprava->setMinimumHeight(12 * txtZprava->fontMetrics().lineSpacing());
    chkPostup->setObjectName(QStringLiteral("chkPostup"));
    // Checked before toggled is connected, so building the window does not request a computation.
    chkPostup->setChecked(true);
    btnKopirovat->setToolTip(QStringLiteral("Zkopíruje výsledek do schránky jako text, HTML a LaTeX"));
    btnUlozit->setToolTip(QStringLiteral("Uloží výsledek jako text, HTML nebo LaTeX"));

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(chkPostup);
    tlacitka->addStretch();
    tlacitka->addWidget(btnKopirovat);
    tlacitka->addWidget(btnUlozit);
    tlacitka->addWidget(btnPrepocitat);
    tlacitka->addWidget(btnZavrit);
    auto* vse = new QVBoxLayout(this);
    vse->addWidget(lblZastarale);
    vse->addWidget(txtZprava, 1);
    vse->addLayout(tlacitka);

    // With openLinks off, a click just emits this signal; the browser does not navigate and the
    // answer stays in place.
    connect(txtZprava, &QTextBrowser::anchorClicked, this, &TOknoZpravy::Odkaz);
    // Each handler runs as a copy: the window may close (and go) while it waits.
    const auto spust = [](const std::function<void()>& h) {
        if (const std::function<void()> kopie = h)
            kopie();
    };
    // spust is a local of the constructor, hence captured by value. The handler is read at the
    // click, so it may be set after construction.
    connect(btnPrepocitat, &QPushButton::clicked, this, [this, spust] { spust(PriPrepocitani); });
    // The box does not hide parts of the text on view. It asks for a new computation, and the old
    // answer stays until Zobraz brings another.
    connect(chkPostup, &QCheckBox::toggled, this, [this, spust] { spust(PriPrepocitani); });
    connect(btnKopirovat, &QPushButton::clicked, this, [this, spust] { spust(PriKopirovani); });
    connect(btnUlozit, &QPushButton::clicked, this, [this, spust] { spust(PriUlozeni); });
    connect(&zdroj, &TMDIChild::ObsahZmenen, this, [this] { Zastaralo(); });
    PripojZavreni(*this, *btnZavrit, zdroj);
}

QSize TOknoZpravy::sizeHint() const { return {560, 480}; }

bool TOknoZpravy::SPostupem() const { return chkPostup->isChecked(); }

std::string TOknoZpravy::Nadpis() const
{
    // The pointer becomes null when the source window is destroyed; the heading then has an empty
    // name.
    const QString nazev = zdroj_ ? zdroj_->Titulek() : QString();
    return (titulek_ + QStringLiteral(" – ") + nazev).toStdString();
}

std::string TOknoZpravy::Export(TFormatPostupu f) const
{
    return zprava_ ? ExportujZpravu(*zprava_, Nadpis(), f) : std::string();
}

void TOknoZpravy::Zobraz(TZprava zprava)
{
    zprava_ = std::move(zprava);
    zastarale_ = false;
    Popsat();
}

void TOknoZpravy::Zastaralo()
{
    // The old text stays readable under the notice; Zobraz is what clears the mark.
    zastarale_ = true;
    lblZastarale->show();
}

void TOknoZpravy::Obnov() { Popsat(); }

// Counts matrix parts alone, from 0. The pointer leads into zprava_, so it must not be kept beyond
// the next Zobraz. Null means no answer yet or too few matrices.
const TCastZpravy* TOknoZpravy::CastMatice(size_t i) const
{
    if (!zprava_)
        return nullptr;
    // The kind is tested first, so i falls only at matrices. For heading, matrix, paragraph,
    // matrix and i = 1, the first matrix lowers i to 0 and the second is returned.
    for (const TCastZpravy& c : zprava_->Casti)
        if (c.Druh == TCastZpravy::Velorin && i-- == 0)
            return &c;
    return nullptr;
}

void TOknoZpravy::OtevriMatici(size_t i)
{
    // A stale answer's matrices no longer belong to the matrix beside them, but they are what the window
    // shows: they open as shown.
    if (const TCastZpravy* c = CastMatice(i); c && PriOtevreni)
        PriOtevreni(c->Matice);
}

void TOknoZpravy::ZobrazPostup(size_t i)
{
    // A matrix without recorded steps is ignored here, even if its number is valid.
    if (const TCastZpravy* c = CastMatice(i); c && c->Postup && PriPostupu)
        PriPostupu(*c);
}

void TOknoZpravy::Odkaz(const QUrl& url)
{
    const std::string s = url.toString().toStdString();
    // Gives the number after the prefix, or nothing when the prefix differs. stoul throws when no
    // number follows or it is too large, and such a link does nothing.
    auto cislo = [&s](const char* predpona) -> std::optional<size_t> {
        const std::string p(predpona);
        if (!s.starts_with(p))
            return std::nullopt;
        try {
            return size_t(std::stoul(s.substr(p.size())));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    // The number must count matrix parts as CastMatice does; one past the end finds no part and is
    // ignored.
    if (const auto i = cislo(OdkazOtevrit))
        OtevriMatici(*i);
    else if (const auto j = cislo(OdkazPostup))
        ZobrazPostup(*j);
}

void TOknoZpravy::Popsat()
{
    // These run even before the first answer. The enabled state follows the handler at this
    // moment, so setting PriPrepocitani later takes effect at the next Popsat.
    setWindowTitle(QString::fromStdString(Nadpis()));
    lblZastarale->setVisible(zastarale_);
    // An answer that came from a dialog (of two matrices) is computed again there, not here.
    btnPrepocitat->setEnabled(bool(PriPrepocitani));
    chkPostup->setEnabled(bool(PriPrepocitani));
    if (!zprava_)
        return;
    // The position stays where the reader was when the values are written again.
    const int poloha = txtZprava->verticalScrollBar()->value();
    txtZprava->setHtml(QString::fromStdString(ExportujZpravu(*zprava_, Nadpis(), TFormatPostupu::Html, true)));
    // setHtml goes back to the top, so the position is restored after it; the scroll bar clamps it
    // if the new text is shorter.
    txtZprava->verticalScrollBar()->setValue(poloha);
}

} // namespace velorin::gui
