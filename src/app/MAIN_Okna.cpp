// The matrix windows of the main window: opening a matrix in a window sized to it, the active window, the
// windows coming and going, and the "Okna" menu.
#include <cmath>

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>

#include "shell/Dotazy.h"
#include "app/MAIN.h"
#include "shell/Obrazky.h"
#include "app/Plocha.h"
#include "window/CHILDWIN.h"
#include "window/Geometrie.h"

namespace velorin::gui {

namespace {

TMDIChild* OknoPodokna(QMdiSubWindow* p) { return p ? qobject_cast<TMDIChild*>(p->widget()) : nullptr; }

} // namespace

QMdiArea* TMainForm::Plocha() const { return plocha_; }

TMDIChild* TMainForm::AktivniOkno() const { return aktivni_; }

QList<TMDIChild*> TMainForm::OknaMatic() const
{
    QList<TMDIChild*> okna;
    const QList<QMdiSubWindow*> podokna = plocha_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = podokna.crbegin(); it != podokna.crend(); ++it)
        if (TMDIChild* okno = OknoPodokna(*it))
            okna.append(okno);
    return okna;
}

namespace {

// Windows are staggered down and right by one title bar, over a third of the workspace's height.
struct TStupne {
    int krok;
    int stupnu;
    int Posun(int i) const { return krok * (i % (stupnu + 1)); }
};

TStupne Stupne(const QMdiArea* plocha)
{
    const QStyle* s = plocha->style();
    const int krok = s->pixelMetric(QStyle::PM_TitleBarHeight) + s->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {krok, std::max(1, plocha->viewport()->height() / (3 * krok))};
}

} // namespace

// As the window system places a new child window: one step further than the last, two thirds of the
// workspace high.
QRect TMainForm::VychoziUmisteniOkna() const
{
    const QSize plocha = plocha_->viewport()->size();
    const TStupne st = Stupne(plocha_);
    const int posun = st.Posun(int(plocha_->subWindowList().size()));
    return QRect(posun, posun, std::max(160, plocha.width() - st.krok * st.stupnu),
                 std::max(120, plocha.height() - st.krok * st.stupnu));
}

void TMainForm::ZobrazVOkne(TVelorin matice)
{
    auto* okno = new TMDIChild;
    connect(okno, &TMDIChild::Aktivovano, this, [this](TMDIChild* o) { PriAktivaciOkna(o); });
    connect(okno, &TMDIChild::Zavira, this, [this](TMDIChild* o) { PriZavreniOkna(o); });
    connect(okno, &TMDIChild::VyberOblastiSkoncil, tobVybrat, [this] { tobVybrat->setChecked(false); });
    connect(okno, &TMDIChild::VyberZmenen, this, &TMainForm::AktualizujPrikazy);
    connect(okno, &TMDIChild::Selhani, this, [this](const QString& text) { Dotazy().Chyba(text); });
    connect(okno, &TMDIChild::Hlaseni, statusBar(),
            [this](const QString& zprava) { statusBar()->showMessage(zprava); });
    okno->PredZavrenim = [this](TMDIChild& o) { return SmiZavrit({&o}); };
    okno->NastaveniVypoctu = [this] { return NastaveniVypoctu(); };
    okno->PredNevratnouZmenou = [this] {
        return Dotazy().AnoNe(QStringLiteral("Tuto změnu nebude možné vrátit zpět. Pokračovat?"));
    };
    for (auto zmena : {&TMDIChild::KrokyZmeneny, &TMDIChild::ObsahZmenen})
        connect(okno, zmena, this, [this, okno] {
            if (okno == aktivni_)
                AktualizujPrikazy();
        });
    // A run on the matrix shows the gauge as it begins and hides it as it ends. Its dialog counts as
    // running (Pocita) only once the gauge shows, so the states follow when events next run; at the end
    // the run is over before the gauge goes.
    connect(okno, &TMDIChild::PrubehZmenen, this, [this](bool bezi) {
        if (bezi)
            QMetaObject::invokeMethod(this, &TMainForm::AktualizujPrikazy, Qt::QueuedConnection);
        else
            AktualizujPrikazy();
    });
    okno->PridejDoNabidky({AkceOperace("ReseniSoustavy"), AkceOperace("Jadro"), mnuRadkovaUprava});
    if (!podnabidkyOperaci_.isEmpty()) {
        QList<QAction*> skupiny;
        for (QMenu* m : podnabidkyOperaci_)
            skupiny.append(m->menuAction());
        okno->PridejDoNabidky(skupiny);
    }

    const QRect umisteni = VychoziUmisteniOkna();
    QMdiSubWindow* ram = plocha_->addSubWindow(okno);
    ram->setAttribute(Qt::WA_DeleteOnClose);
    // The frame's own Close answers Ctrl+F4 as well: with two windows open their keys would compete and
    // none would act. "Zavřít" of the frame's menu closes the active window by those keys instead.
    for (QAction* a : ram->systemMenu()->actions())
        for (const QKeySequence& k : mnuZavrit->shortcuts())
            if (a->shortcuts().contains(k))
                a->setShortcuts({});
    ram->setGeometry(umisteni);
    ram->show();
    plocha_->setActiveSubWindow(ram);

    const int W = ram->width();
    const int H = ram->height();
    const int m = matice.PocetRadku;
    const int n = matice.PocetSloupcu;
    okno->NastavTitulek(QString::fromStdString(matice.Nazev));
    okno->NastavSirkuBilo(W - kBiloKratsi);
    // The grid is filled here, before it is sized: every cell text is written once.
    okno->NastavObsah(std::move(matice));

    const int w0 = SirkaCiselRadku(m);
    okno->NastavSirkuHlavicky(w0);
    if (n > kNejviceCele) {
        okno->NastavSirkuMrizky(W - kRamVedleMrizky);
    } else {
        const int mrizka = w0 + kSirkaSloupce * n + kMrizkaZaSloupci;
        ram->resize(mrizka + kRamVedleMrizky, ram->height());
        okno->NastavSirkuMrizky(mrizka);
    }
    if (m > kNejviceCele) {
        okno->NastavVyskuMrizky(H - kRamPodMrizkou);
    } else {
        const int mrizka = kVyskaRadku * (m + 1) + kMrizkaZaRadky;
        ram->resize(ram->width(), mrizka + kRamPodMrizkou);
        okno->NastavVyskuMrizky(mrizka);
    }
    okno->NastavPuvodniVelikost(ram->size());
    // Now that the matrix is there, the system rule can look at its shape.
    okno->FormActivate();
}

// ---- activation and closing ----

void TMainForm::PriAktivaciPodokna(QMdiSubWindow* podokno)
{
    // A workspace that merely lost the focus reports no window; the matrix window stays the active one.
    TMDIChild* okno = OknoPodokna(podokno);
    if (!okno || okno == aktivni_)
        return;
    if (TMDIChild* predchozi = aktivni_)
        predchozi->FormDeactivate();
    aktivni_ = okno;
    okno->FormActivate();
}

void TMainForm::PriAktivaciOkna(TMDIChild* okno)
{
    // A window without its matrix yet leaves the system rule as it was.
    if (okno->MaObsah())
        tvarSoustavy_ = okno->Obsah().PocetSloupcu == okno->Obsah().PocetRadku + 1;
    AktualizujPrikazy();
}

void TMainForm::PriZavreniOkna(TMDIChild* okno)
{
    if (aktivni_ == okno)
        aktivni_ = nullptr;
    AktualizujPrikazy();
}

// ---- the "Okna" menu ----

void TMainForm::AktualizujSeznamOken()
{
    qDeleteAll(seznamOken_);
    seznamOken_.clear();
    const QList<QMdiSubWindow*> podokna = plocha_->subWindowList(QMdiArea::CreationOrder);
    if (podokna.isEmpty())
        return;
    seznamOken_.append(mnuOkna->addSeparator());
    int cislo = 0;
    for (QMdiSubWindow* p : podokna) {
        TMDIChild* okno = OknoPodokna(p);
        if (!okno)
            continue;
        ++cislo;
        QString titulek = okno->Titulek();
        titulek.replace(u'&', QStringLiteral("&&"));
        QAction* a = mnuOkna->addAction(cislo < 10 ? QStringLiteral("&%1 %2").arg(cislo).arg(titulek)
                                                   : QStringLiteral("%1 %2").arg(cislo).arg(titulek));
        a->setCheckable(true);
        a->setChecked(okno == aktivni_);
        connect(a, &QAction::triggered, this, [this, p = QPointer<QMdiSubWindow>(p)] {
            if (!p)
                return;
            // A minimised window chosen from the list comes back as it was before.
            if (p->isMinimized())
                p->showNormal();
            plocha_->setActiveSubWindow(p);
        });
        seznamOken_.append(a);
    }
}

int TMainForm::RozmistitIkony()
{
    // Left to right from the bottom-left corner, a row higher where a row is full.
    const int sirka = plocha_->viewport()->width();
    const int dole = plocha_->viewport()->height();
    int x = 0, radek = dole, vrch = dole;
    for (QMdiSubWindow* p : plocha_->subWindowList(QMdiArea::CreationOrder)) {
        if (!p->isMinimized())
            continue;
        const QSize ikona = p->size();
        if (x > 0 && x + ikona.width() > sirka) {
            x = 0;
            radek = vrch;
        }
        p->move(x, radek - ikona.height());
        p->raise();
        vrch = std::min(vrch, radek - ikona.height());
        x += ikona.width();
    }
    return dole - vrch;
}

void TMainForm::HlasitMinimalizovana()
{
    statusBar()->showMessage(QStringLiteral("Všechna okna jsou minimalizovaná; obnovíte je v nabídce Okna."));
}

void TMainForm::Kaskadne()
{
    // Staggered as new windows are placed, each at the size it was opened with (so its grid and panel
    // show), cut to the workspace above the minimised windows; the stacking order stays, the front window
    // last.
    const int ikony = RozmistitIkony();
    const QSize plocha = plocha_->viewport()->size() - QSize(0, ikony);
    const TStupne st = Stupne(plocha_);
    int i = 0;
    for (QMdiSubWindow* p : plocha_->subWindowList(QMdiArea::StackingOrder)) {
        TMDIChild* okno = OknoPodokna(p);
        if (!okno || p->isMinimized())
            continue;
        const int posun = st.Posun(i++);
        p->showNormal();
        p->setGeometry(QRect(QPoint(posun, posun),
                             okno->PuvodniVelikost().boundedTo(QSize(plocha.width() - posun, plocha.height() - posun))));
        p->raise();
    }
    if (i == 0 && ikony > 0)
        HlasitMinimalizovana();
}

void TMainForm::Dlazdice(bool horizontalne)
{
    // Rows and columns of about the same count; "horizontally" lays the windows one above another. The
    // minimised windows keep the bottom of the workspace.
    QList<QMdiSubWindow*> okna;
    for (QMdiSubWindow* p : plocha_->subWindowList(QMdiArea::CreationOrder))
        if (!p->isMinimized())
            okna.append(p);
    const int ikony = RozmistitIkony();
    const int pocet = int(okna.size());
    if (pocet == 0) {
        if (ikony > 0)
            HlasitMinimalizovana();
        return;
    }
    int radky = std::max(1, int(std::sqrt(double(pocet))));
    int sloupce = pocet / radky;
    if (horizontalne)
        std::swap(radky, sloupce);
    const QSize plocha = plocha_->viewport()->size() - QSize(0, ikony);
    const int sirka = plocha.width() / sloupce;
    int i = 0;
    for (int c = 0; c < sloupce && i < pocet; ++c) {
        const int vSloupci = c == sloupce - 1 ? pocet - i : radky;
        const int vyska = plocha.height() / vSloupci;
        for (int r = 0; r < vSloupci && i < pocet; ++r, ++i) {
            okna[i]->showNormal();
            okna[i]->setGeometry(c * sirka, r * vyska, sirka, vyska);
        }
    }
}

void TMainForm::MinimalizovatVse()
{
    for (QMdiSubWindow* p : plocha_->subWindowList())
        p->showMinimized();
}

void TMainForm::NastavDruhNova(TDruhNova druh)
{
    druhNova_ = druh;
    tolNova->setIcon(Obrazek(druh == TDruhNova::Soustava ? TObrazek::NovaSoustava : TObrazek::NovaVelorin));
}

void TMainForm::NastavObrazekNahodne(TObrazek obrazek) { tobNahodne->setIcon(Obrazek(obrazek)); }

} // namespace velorin::gui
