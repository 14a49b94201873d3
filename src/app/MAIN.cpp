#include "app/MAIN.h"

#include <chrono>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>

#include "shell/Chyby.h"
#include "shell/Dotazy.h"
#include "shell/Obrazky.h"
#include "app/Plocha.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

TMainForm::TMainForm(QWidget* rodic)
    : QMainWindow(rodic),
      plocha_(new TPlocha(this)),
      qtDotazy_(std::make_unique<TQtDotazy>(this)),
      dotazy_(qtDotazy_.get())
{
    setWindowTitle(QStringLiteral("Velorin 2"));
    setWindowIcon(IkonaProgramu());
    setMinimumSize(448, 350);
    setCentralWidget(plocha_);
    statusBar()->setSizeGripEnabled(true);
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
        resize(obrazovka->availableSize() * 3 / 4);

    VytvorPrikazy();

    // FormCreate
    NactiNastaveni();
    nahoda_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));

    connect(plocha_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* p) { PriAktivaciPodokna(p); });
    connect(qApp, &QApplication::focusChanged, this, [this] {
        SledujTextovePole();
        AktualizujPrikazy();
    });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TMainForm::AktualizujPrikazy);
}

TMainForm::~TMainForm()
{
    // The matrix windows and the focus go away while the base class destroys the children; nothing of
    // this object may be called back by then.
    disconnect(plocha_, nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
}

void TMainForm::PripojAkci(QAction* akce, std::function<void()> handler)
{
    connect(akce, &QAction::triggered, this, [this, h = std::move(handler)] { Spust(h); });
}

bool TMainForm::Spust(const std::function<void()>& prikaz) { return Proved(Dotazy(), prikaz); }

void TMainForm::NastavDotazy(TDotazy* dotazy) { dotazy_ = dotazy ? dotazy : qtDotazy_.get(); }

void TMainForm::closeEvent(QCloseEvent* e)
{
    // FormClose. Typed work is not thrown away without a question: a text still being typed is
    // committed as leaving its window would, then one question covers every changed window.
    const QList<TMDIChild*> okna = OknaMatic();
    for (TMDIChild* okno : okna)
        okno->FormDeactivate();
    if (!SmiZavrit(okna)) {
        e->ignore();
        return;
    }
    UlozNastaveni();
    e->accept();
}

} // namespace velorin::gui
