#include "app/MAIN_Schranka.h"

#include <optional>
#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>

#include "app/MAIN.h"
#include "app/MAIN_Nove.h"
#include "files/Schranka.h"
#include "matrix/Blok.h"
#include "shell/Dotazy.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

const QString kOtazkaRozsirit = QStringLiteral("Vkládaná data přesahují velorin. Rozšířit ji?");

QByteArray Utf8(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

// Hands `pouzij` the cells a copy takes: the selected block, or with none the whole matrix (a system
// stays one).
template <class F> void SKopirovanymiBunkami(const TMDIChild& okno, F&& pouzij)
{
    if (!JeVybranBlok(okno))
        return pouzij(okno.Obsah());
    pouzij(VyrizniOblast(okno.Obsah(), okno.Vyber()));
}

// The active window with its cell text committed, so that a copy or paste sees what the grid shows.
TMDIChild* OknoPotvrzene(TMainForm& f)
{
    TMDIChild* okno = f.AktivniOkno();
    PotvrdBunku(okno);
    return okno;
}

void DoSchranky(const TVelorin& bunky)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(MaticeNaTsv(bunky)));
    data->setHtml(QString::fromStdString(MaticeNaHtml(bunky)));
    data->setData(QLatin1String(kMimeLatex), Utf8(MaticeNaLatex(bunky)));
    QGuiApplication::clipboard()->setMimeData(data);
}

// The clipboard's block, read as a typed cell is; throws the reader's message when it does not read.
std::optional<TVelorin> BlokZeSchranky(std::string nazev, TZpravaVlozeni& zprava)
{
    const QString text = TextKVlozeni(QGuiApplication::clipboard()->mimeData());
    if (text.isNull())
        return std::nullopt;
    return MaticeZTextu(text.toStdString(), std::move(nazev), &zprava);
}

// What the paste changed on its way ("3 prázdné buňky vloženy jako 0"), in the status bar.
void OznamVlozeni(TMainForm& f, const TZpravaVlozeni& zprava)
{
    const std::string text = zprava.Text();
    if (!text.empty())
        f.statusBar()->showMessage(QString::fromStdString(text));
}

} // namespace

bool MaBlokKVlozeni(const QMimeData* data) { return data && (data->hasText() || data->hasHtml()); }

QString TextKVlozeni(const QMimeData* data)
{
    if (!MaBlokKVlozeni(data))
        return {};
    // A spreadsheet's HTML table carries the texts its tab-separated flavour does, and besides them each
    // cell's typed value, which the reader takes where the shown text does not read ("50 %", "1,234.50").
    // Our own copy carries the same texts in both. HTML without a table (a page's paragraph) gives way to
    // the text.
    const QString html = data->hasHtml() ? data->html() : QString();
    if (!data->hasText() || html.contains(QLatin1String("<table"), Qt::CaseInsensitive))
        return html;
    return data->text();
}

bool JeVybranBlok(const TMDIChild& okno)
{
    const TOblast v = okno.Vyber();
    return v.Radku() > 1 || v.Sloupcu() > 1;
}

void KopirovatBlok(TMainForm& f)
{
    if (TMDIChild* okno = OknoPotvrzene(f))
        SKopirovanymiBunkami(*okno, DoSchranky);
}

void VyjmoutBlok(TMainForm& f)
{
    TMDIChild* okno = OknoPotvrzene(f);
    if (!okno || !JeVybranBlok(*okno))
        return;
    SKopirovanymiBunkami(*okno, DoSchranky);
    okno->VynulujBlok(okno->Vyber());
}

void KopirovatJakoLatex(TMainForm& f)
{
    if (TMDIChild* okno = OknoPotvrzene(f))
        SKopirovanymiBunkami(*okno, [](const TVelorin& bunky) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(MaticeNaLatex(bunky)));
        });
}

void VlozitBlok(TMainForm& f)
{
    if (!f.AktivniOkno())
        return;
    // Read first: a paste that does not read leaves even a typed cell text as it is.
    TZpravaVlozeni zprava;
    std::optional<TVelorin> blok = BlokZeSchranky(std::string(), zprava);
    if (!blok)
        return;
    TMDIChild* okno = OknoPotvrzene(f);
    const TBunka kde = okno->Vyber().Prvni();
    const bool rozsirit = BlokPresahuje(okno->Obsah(), *blok, kde) && f.Dotazy().AnoNe(kOtazkaRozsirit);
    okno->VlozBlok(std::move(*blok), kde, rozsirit);
    OznamVlozeni(f, zprava);
}

void VlozitJakoNovou(TMainForm& f)
{
    TZpravaVlozeni zprava;
    std::optional<TVelorin> blok = BlokZeSchranky(NazevNove(f), zprava);
    if (blok) {
        f.ZobrazVOkne(std::move(*blok));
        OznamVlozeni(f, zprava);
    }
}

} // namespace velorin::gui
