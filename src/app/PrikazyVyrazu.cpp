/*
 * Evaluates expressions typed in a line under the tool bars, with the open matrix windows as
 * operands. On Enter the history is stored, the names in the line are resolved to copies of
 * matrices, and a run is started and waited for while events go on. Its answer becomes a value in
 * the line or a new matrix window, with the working beside it when there is one. One object, owned
 * by the main window, ties the line, its menu item and the current run together.
 */
#include "app/PrikazyVyrazu.h"

#include <map>
#include <string>
#include <vector>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>

#include "app/MAIN.h"
#include "app/MAIN_Nove.h"
#include "app/Uloziste.h"
#include "operace/BehOperace.h"
#include "operace/BehVyrazu.h"
#include "operace/Vyraz.h"
#include "operace/ZpOperace.h"
#include "shell/Dotazy.h"
#include "shell/ZamekNastaveni.h"
#include "window/CekaniNaBeh.h"
#include "window/CHILDWIN.h"
#include "window/RadekVyrazu.h"

namespace velorin::gui {

namespace {

const QString kHistorie = QStringLiteral("HistorieVyrazu");
const QString kZobrazeny = QStringLiteral("RadekVyrazu");

// The matrix windows numbered as the list of "&Okna" numbers them ("#1" the first opened).
QList<TMDIChild*> OknaPoPoradi(const TMainForm& f)
{
    QList<TMDIChild*> okna;
    // Creation order keeps the numbers unchanged when another window is activated. Windows that
    // hold no matrix take no number, and closing a matrix window moves the later ones down by one.
    for (QMdiSubWindow* p : f.Plocha()->subWindowList(QMdiArea::CreationOrder))
        if (auto* o = qobject_cast<TMDIChild*>(p->widget()))
            okna.append(o);
    return okna;
}

QString Nazev(const TMDIChild* o) { return QString::fromStdString(o->Obsah().Nazev); }

// What the window of a line's working belongs to: no entry of the table, so it is not computed again there.
const TOperace& PostupVyrazu()
{
    // One lasting object, since report windows are looked up by source window and Id: a second
    // working beside the same matrix replaces the first.
    static const TOperace o = [] {
        TOperace p;
        p.Id = "PostupVyrazu";
        p.Titulek = "Postup výrazu";
        p.Vystup = TVystupOperace::Zprava;
        return p;
    }();
    return o;
}

// What the line names, read from the open windows: a caption (the matrix's name or the window's title), or a
// window's number; a caption two windows share is ambiguous.
struct TVstupyRadku {
    TVstupyOperace Vstupy;
    std::map<std::string, std::vector<std::string>> Nejednoznacne;
};

// A name that matches no window is left out of both containers.
TVstupyRadku Vstupy(const TMainForm& f, const std::string& vyraz)
{
    TVstupyRadku v;
    const QList<TMDIChild*> okna = OknaPoPoradi(f);
    for (const std::string& jmeno : JmenaVeVyrazu(vyraz)) {
        std::vector<const TMDIChild*> nalezena;
        std::vector<std::string> cisla;
        if (jmeno.front() == '#') {
            // At most nine digits are read, so neither stoll nor the cast to int can overflow.
            // "#2" gives okna[1]; "#0" or a number past the last window finds nothing. At least
            // one digit must follow the sign, or stoll throws.
            const long long n = std::stoll(jmeno.substr(1).substr(0, 9));
            if (n >= 1 && n <= okna.size())
                nalezena.push_back(okna[int(n - 1)]);
        } else {
            const QString j = QString::fromStdString(jmeno);
            for (int i = 0; i < okna.size(); ++i)
                if (Nazev(okna[i]) == j || okna[i]->Titulek() == j) {
                    nalezena.push_back(okna[i]);
                    cisla.push_back("#" + std::to_string(i + 1));
                }
        }
        if (nalezena.size() > 1) {
            // With windows 1 and 3 both called A, A maps to "#1" and "#3", and no matrix is passed
            // for it.
            v.Nejednoznacne[jmeno] = cisla;
        } else if (nalezena.size() == 1) {
            // The copy carries the name as the line writes it, so a window used both as A and as
            // "#1" is passed twice. Copying also keeps the run apart from later edits in the
            // window.
            v.Vstupy.Matice.push_back(TVelorin::CreateCopy(nalezena.front()->Obsah(), jmeno));
            v.Vstupy.Matice.back().Nepresna = nalezena.front()->Obsah().Nepresna;
        }
    }
    return v;
}

class TPrikazyVyrazu : public QObject {
public:
    TPrikazyVyrazu(TMainForm& f) : QObject(&f), f_(f), radek_(new TRadekVyrazu)
    {
        auto* lista = new QToolBar(QStringLiteral("Výraz"), &f);
        lista->setObjectName(QStringLiteral("tlbVyraz"));
        lista->setMovable(false);
        lista->addWidget(radek_);
        f.addToolBarBreak(Qt::TopToolBarArea);
        f.addToolBar(Qt::TopToolBarArea, lista);

        // The menu must already exist under this object name, as the pointer is used unchecked.
        QMenu* okna = f.findChild<QMenu*>(QStringLiteral("mnuOkna"));
        okna->addSeparator();
        zobrazit_ = okna->addAction(QStringLiteral("Řádek &výrazu"));
        zobrazit_->setObjectName(QStringLiteral("mnuRadekVyrazu"));
        zobrazit_->setCheckable(true);
        zobrazit_->setStatusTip(QStringLiteral("Zobrazí nebo skryje řádek pro výrazy s velorin"));
        zobrazit_->setShortcutContext(Qt::WindowShortcut);
        auto* fokus = new QAction(QStringLiteral("Přejít na řádek výrazu"), &f);
        fokus->setObjectName(QStringLiteral("mnuFokusVyrazu"));
        fokus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
        // The action sits in no menu; adding it to the main window is what makes its shortcut
        // work.
        f.addAction(fokus);

        const QSettings s = Uloziste();
        radek_->NastavHistorii(s.value(kHistorie).toStringList());
        // The state is restored before toggled is connected, so starting up writes nothing to the
        // store; the bar's visibility is therefore set by hand. Without a stored value the line is
        // shown.
        zobrazit_->setChecked(s.value(kZobrazeny, 1).toInt() != 0);
        lista->setVisible(zobrazit_->isChecked());
        connect(zobrazit_, &QAction::toggled, this, [lista](bool ano) {
            lista->setVisible(ano);
            Uloziste().setValue(kZobrazeny, int(ano));
        });
        connect(fokus, &QAction::triggered, this, [this] {
            // Checking the item shows the bar first, because a hidden field cannot take the focus.
            zobrazit_->setChecked(true);
            radek_->Pole()->setFocus(Qt::ShortcutFocusReason);
            radek_->Pole()->selectAll();
        });

        // Two windows both called A give A, "#1", "#2": a shared name is listed once, every number
        // separately.
        radek_->Jmena = [this] {
            QStringList jmena;
            const QList<TMDIChild*> okna = OknaPoPoradi(f_);
            for (int i = 0; i < okna.size(); ++i) {
                if (!jmena.contains(Nazev(okna[i])))
                    jmena.append(Nazev(okna[i]));
                jmena.append(QStringLiteral("#%1").arg(i + 1));
            }
            return jmena;
        };
        radek_->PriVyhodnoceni = [this](const QString& vyraz) {
            // Stored before evaluation, so a line that fails is kept too.
            Uloziste().setValue(kHistorie, radek_->Historie());
            f_.Spust([&] { Vyhodnot(vyraz.toStdString()); });
        };
        radek_->PriZruseni = [this] {
            if (beh_)
                beh_->Zrus();
        };
    }

private:
    void Vyhodnot(const std::string& vyraz)
    {
        // A line given while a run goes on (events run meanwhile) starts no second one.
        if (f_.Pocita())
            return;
        // A cell still being edited must reach its matrix before Vstupy copies it.
        PotvrdBunku(f_.AktivniOkno());
        TVstupyRadku v = Vstupy(f_, vyraz);
        const TOperace operace = OperaceVyrazu(vyraz, std::move(v.Nejednoznacne));
        // Matrices over Z_p, or over two fields, the line refuses before it runs, in the line as its own
        // errors: the run would refuse them without a word there.
        try {
            // Called only for the exception it may throw; the result is dropped.
            ProvedeniPro(operace, v.Vstupy, false);
        } catch (const Exception& e) {
            radek_->ZobrazChybu(QString::fromUtf8(e.what()), 0, 0);
            f_.statusBar()->showMessage(QString::fromUtf8(e.what()));
            return;
        }
        const TZamekNastaveni zamek(f_);
        // Counted until the answer has been shown; the guard lowers the count on every way out.
        f_.ZmenBehy(+1);
        const auto odpocet = qScopeGuard([this] { f_.ZmenBehy(-1); });
        radek_->ZobrazStav(QStringLiteral("Počítá se… (Esc výpočet zruší)"));
        TCekaniNaBeh cekani;
        TBehOperace beh(operace, false, std::move(v.Vstupy), zamek.Nastaveni(), radek_->SPostupem(),
                        cekani.Probuzeni());
        beh_ = &beh;
        // Declared after beh and so destroyed before it: beh_ never points to a finished run.
        const auto konec = qScopeGuard([this] { beh_ = nullptr; });
        TVysledekOperace r;
        try {
            // Events go on during the wait, which is how a cancel reaches beh_. Exceptions other
            // than the two caught here leave through Spust.
            r = cekani.Pockej(beh, nullptr);
        } catch (const EZruseno& e) {
            radek_->ZobrazStav(QString::fromUtf8(e.what()));
            return;
        } catch (const EChybaVyrazu& e) {
            radek_->ZobrazChybu(QString::fromUtf8(e.what()), e.Pozice, e.Delka);
            f_.statusBar()->showMessage(QString::fromUtf8(e.what()));
            return;
        }
        // Read after the run, since the user may have activated another window meanwhile.
        TMDIChild* vedle = f_.AktivniOkno();
        if (r.Hodnota) {
            const QString text = QString::fromStdString(r.Hodnota->NaText());
            radek_->ZobrazHodnotu(text);
            f_.statusBar()->showMessage(QString::fromStdString(vyraz) + QStringLiteral(" = ") + text);
        } else {
            TVelorin M = std::move(r.Matice.at(0));
            if (M.Nazev.empty())
                M.NastavNazev(NazevNove(f_));
            // The name and size are taken before M is moved into its window.
            const QString nazev = QString::fromStdString(M.Nazev);
            const QString rozmer = QStringLiteral("%1 × %2").arg(M.PocetRadku).arg(M.PocetSloupcu);
            f_.ZobrazVOkne(std::move(M));
            vedle = f_.AktivniOkno();
            radek_->ZobrazStav(QStringLiteral("%1 (%2) v novém okně").arg(nazev, rozmer));
        }
        // The working of its eliminations beside the result (beside the active matrix for a value).
        if (r.Zprava && vedle)
            f_.ZobrazZpravu(*vedle, PostupVyrazu(), std::move(*r.Zprava));
        if (r.Nepresny && f_.ZpravaNepresne())
            f_.Dotazy().Varovani(QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný."));
    }

    TMainForm& f_;
    TRadekVyrazu* radek_;
    QAction* zobrazit_;
    TBehOperace* beh_ = nullptr;
};

} // namespace

// Not a leak: the object is a child of the main window and is deleted with it.
void PripojRadekVyrazu(TMainForm& f) { new TPrikazyVyrazu(f); }

} // namespace velorin::gui
