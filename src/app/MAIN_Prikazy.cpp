// The command tree of the main window: menus, tool bars and pop-up menus with their captions, shortcuts,
// pictures and hints, and the commands the main window serves itself.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "app/MAIN.h"
#include "app/MAIN_Schranka.h"
#include "app/Plocha.h"
#include "operace/Operace.h"
#include "shell/Obrazky.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

// The command of the table's operation `id`.
QString JmenoAkceOperace(std::string_view id) { return QStringLiteral("mnu") + QString::fromUtf8(id); }

// A hint is "short|long": the short part is the tool tip, the long part goes to the status bar; a hint
// without "|" serves as both.
void NastavHint(QAction* a, const QString& hint)
{
    // The cut is at the first "|". "Nová|Vytvořit novou velorin či soustavu" has it at index 4, so
    // left(4) gives the tool tip "Nová" and mid(5) the status text after the bar; a second bar
    // would stay in the status text.
    const qsizetype delic = hint.indexOf(u'|');
    a->setToolTip(delic < 0 ? hint : hint.left(delic));
    a->setStatusTip(delic < 0 ? hint : hint.mid(delic + 1));
}

QAction* Polozka(QMenu* menu, const QString& jmeno, const QString& text, TObrazek obrazek = TObrazek::Zadny,
                 const QString& hint = {}, const QKeySequence& klavesa = {})
{
    QAction* a = menu->addAction(text);
    a->setObjectName(jmeno);
    if (obrazek != TObrazek::Zadny)
        a->setIcon(Obrazek(obrazek));
    if (!hint.isEmpty())
        NastavHint(a, hint);
    if (!klavesa.isEmpty())
        a->setShortcut(klavesa);
    return a;
}

// The starting state is set before a handler is connected, so it runs no command. No action group
// is made here either: marks that exclude one another are kept in step by their handlers,
// NastavImaginarniZnak and mnuGaussClick.
QAction* Prepinac(QMenu* menu, const char* jmeno, const QString& text, bool zapnuto)
{
    QAction* a = Polozka(menu, jmeno, text);
    a->setCheckable(true);
    a->setChecked(zapnuto);
    return a;
}

// The menu and its menuAction carry the same name. They do not clash in findChild, which also
// selects by type, and it is the menuAction that takes the picture and hint and that the enabling
// groups switch on and off.
QMenu* Podmenu(QMenu* rodic, const char* jmeno, const QString& text, TObrazek obrazek = TObrazek::Zadny, const QString& hint = {})
{
    QMenu* m = rodic->addMenu(text);
    m->setObjectName(QLatin1String(jmeno));
    m->menuAction()->setObjectName(QLatin1String(jmeno));
    if (obrazek != TObrazek::Zadny)
        m->menuAction()->setIcon(Obrazek(obrazek));
    if (!hint.isEmpty())
        NastavHint(m->menuAction(), hint);
    return m;
}

// The menu bar's counterpart of Podmenu, with the same double naming but no picture.
QMenu* HlavniMenu(QMenuBar* lista, const char* jmeno, const QString& text, const QString& hint = {})
{
    QMenu* m = lista->addMenu(text);
    m->setObjectName(QLatin1String(jmeno));
    m->menuAction()->setObjectName(QLatin1String(jmeno));
    if (!hint.isEmpty())
        NastavHint(m->menuAction(), hint);
    return m;
}

// A pop-up item that runs its menu twin.
QAction* PolozkaPopup(QMenu* menu, const char* jmeno, const QString& text, TObrazek obrazek, QAction* dvojce)
{
    // The item has no handler of its own: its triggered signal triggers the twin, so the command
    // is connected in one place. The twin must therefore exist already, which is why the menus are
    // built before the pop-ups.
    QAction* a = Polozka(menu, jmeno, text, obrazek);
    QObject::connect(a, &QAction::triggered, dvojce, &QAction::trigger);
    return a;
}

// The table's operations of one menu section, in the table's order.
std::vector<const TOperace*> OperaceOddilu(TPrikazOperace::TOddil oddil)
{
    std::vector<const TOperace*> operace;
    for (const TOperace& o : TabulkaOperaci())
        if (o.Prikaz.Oddil == oddil)
            operace.push_back(&o);
    return operace;
}

// The items of the table's operations, each with the look its entry gives; an entry with a submenu goes in
// it, the submenu made where its first item is (named "mnuSkupina" + that item's Id) and added to `podnabidky`.
void PolozkyOperaci(QMenu* menu, const std::vector<const TOperace*>& operace, QList<QMenu*>* podnabidky = nullptr)
{
    std::map<std::string_view, QMenu*> skupiny;
    for (const TOperace* o : operace) {
        const TPrikazOperace& p = o->Prikaz;
        QMenu* kam = menu;
        if (!p.Podnabidka.empty()) {
            QMenu*& m = skupiny[p.Podnabidka];
            if (!m) {
                m = Podmenu(menu, ("mnuSkupina" + std::string(o->Id)).c_str(), QString::fromUtf8(p.Podnabidka));
                if (podnabidky)
                    podnabidky->append(m);
            }
            kam = m;
        }
        Polozka(kam, JmenoAkceOperace(o->Id), QString::fromUtf8(p.Polozka), TObrazek(p.Obrazek),
                QString::fromUtf8(p.Hint));
    }
}

// A tool button that repeats its menu item exactly: the item's own action; the button widget is named.
void Tlacitko(QToolBar* lista, QAction* akce, const QString& jmeno)
{
    lista->addAction(akce);
    lista->widgetForAction(akce)->setObjectName(jmeno);
}

// The table's tool buttons on one tool bar, in their order there, a separator between menu sections.
void NastrojeOperaci(QToolBar* lista, TPrikazOperace::TLista kde, const TRamec& ramec)
{
    std::vector<const TOperace*> operace;
    for (const TOperace& o : TabulkaOperaci())
        if (!o.Prikaz.Nastroj.empty() && o.Prikaz.Lista == kde)
            operace.push_back(&o);
    std::ranges::stable_sort(operace, {}, [](const TOperace* o) { return o->Prikaz.PoradiNastroje; });
    for (size_t i = 0; i < operace.size(); ++i) {
        if (i > 0 && operace[i]->Prikaz.Oddil != operace[i - 1]->Prikaz.Oddil)
            lista->addSeparator();
        Tlacitko(lista, ramec.AkceOperace(operace[i]->Id), QString::fromUtf8(operace[i]->Prikaz.Nastroj));
    }
}

// The bars show pictures alone, so a caption reaches the user at most as a tool tip. They can be
// docked at the top edge and cannot float unless the caller turns that on again, as is done for
// tlbSoubor.
QToolBar* Lista(QMainWindow* okno, const char* jmeno, const QString& titulek)
{
    QToolBar* t = okno->addToolBar(titulek);
    t->setObjectName(QLatin1String(jmeno));
    t->setIconSize(QSize(16, 16));
    t->setToolButtonStyle(Qt::ToolButtonIconOnly);
    t->setAllowedAreas(Qt::TopToolBarArea);
    t->setFloatable(false);
    return t;
}

// Null when nothing has the focus or the focused widget is not a line edit. Read-only fields count
// here, because text can still be copied from them.
QLineEdit* TextovePole() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

// A focused field whose text can be typed: its own undo comes first. A read-only one (the rank panel's)
// has none, and leaves undo to the matrix.
QLineEdit* PsaciPole()
{
    QLineEdit* e = TextovePole();
    // AktualizujUpravy applies the same test when it enables undo and redo. Change both together,
    // or the menu would show the state of the field while the command acts on the matrix, or the
    // other way round.
    return e && !e->isReadOnly() ? e : nullptr;
}

} // namespace

void TMainForm::VytvorPrikazy()
{
    VytvorMenuSoubor();
    VytvorMenuVelorin();
    VytvorMenuNastaveni();
    VytvorMenuUpravyOknaNapoveda();
    VytvorPopupMenu();
    VytvorNastrojoveLisy();
    ZaregistrujPrikazy();
    PripojVlastniPrikazy();

    AktualizujPrikazy();
}

void TMainForm::ZaregistrujPrikazy()
{
    // Every command's action carries its command's name.
    const QMetaEnum jmena = QMetaEnum::fromType<TPrikaz>();
    // The list has one place per enumerator and is indexed by the enumerator's value, not by its
    // position. The values must therefore run from 0 to keyCount() - 1 without gaps: an enumerator
    // given a larger value would index past the end.
    prikazy_.resize(jmena.keyCount());
    for (int i = 0; i < jmena.keyCount(); ++i)
        prikazy_[jmena.value(i)] = findChild<QAction*>(QLatin1String(jmena.key(i)));
}

// Usable once ZaregistrujPrikazy has filled the list. The result is null for an enumerator whose
// name matched no action, so a renamed item shows up here and not where it was created.
QAction* TMainForm::Akce(TPrikaz prikaz) const { return prikazy_.at(static_cast<qsizetype>(prikaz)); }

// The way in for commands served outside this class: PripojNoveANahodne names the command by its
// TPrikaz value and never touches the menu members. Both kinds of command end up in PripojAkci.
void TMainForm::Pripoj(TPrikaz prikaz, std::function<void()> handler) { PripojAkci(Akce(prikaz), std::move(handler)); }

QAction* TMainForm::AkceOperace(std::string_view id) const
{
    const TOperace* o = NajdiOperaci(id);
    return o ? akceOperaci_.at(o - TabulkaOperaci().data()) : nullptr;
}

void TMainForm::PripojOperaci(std::string_view id, std::function<void()> handler)
{
    PripojAkci(AkceOperace(id), std::move(handler));
}

void TMainForm::VytvorMenuSoubor()
{
    mnuSoubor = HlavniMenu(menuBar(), "mnuSoubor", QStringLiteral("&Soubor"), QStringLiteral("Souborové akce"));
    mnuNova = Podmenu(mnuSoubor, "mnuNova", QStringLiteral("&Nová"), TObrazek::Nova,
                      QStringLiteral("Nová|Vytvořit novou velorin či soustavu"));
    mnuNovaVelorin = Polozka(mnuNova, "mnuNovaVelorin", QStringLiteral("&Velorin"), TObrazek::NovaVelorin,
                             QStringLiteral("New|Create a new file"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuNovaSoustava = Polozka(mnuNova, "mnuNovaSoustava", QStringLiteral("&Soustava"), TObrazek::NovaSoustava);
    mnuOtevrit = Polozka(mnuSoubor, "mnuOtevrit", QStringLiteral("&Otevřít"), TObrazek::Otevrit,
                         QStringLiteral("Otevřít|Otevřít existující velorin"), QKeySequence(Qt::CTRL | Qt::Key_O));
    // No key is passed because two are set below. ZobrazVOkne reads them back through shortcuts()
    // and strips clashing keys from the system menu of each new frame, so a change of the keys
    // here is followed there by itself.
    mnuZavrit = Polozka(mnuSoubor, "mnuZavrit", QStringLiteral("&Zavřít"), TObrazek::Zadny,
                        QStringLiteral("Zavřít|Zavřít aktuální velorin"));
    // The usual keys of a window inside a frame.
    mnuZavrit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)});
    mnuUlozit = Polozka(mnuSoubor, "mnuUlozit", QStringLiteral("&Uložit"), TObrazek::Ulozit,
                        QStringLiteral("Uložit|Uložit nynější velorin"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuUlozitJako = Polozka(mnuSoubor, "mnuUlozitJako", QStringLiteral("Uložit &Jako..."), TObrazek::Zadny,
                            QStringLiteral("Uložit|Uložit velorin pod jiným jménem"));
    mnuExport = Polozka(mnuSoubor, "mnuExport", QStringLiteral("Export..."));
    mnuSoubor->addSeparator();
    mnuKonec = Polozka(mnuSoubor, "mnuKonec", QStringLiteral("&Konec"), TObrazek::Zadny, QStringLiteral("Konec|Ukončit aplikaci"));
}

void TMainForm::VytvorMenuVelorin()
{
    mnuVelorin = HlavniMenu(menuBar(), "mnuVelorin", QStringLiteral("&Velorin"), QStringLiteral("Operace s Velorin"));
    QMenu* m = mnuVelorin;
    mnuNazev = Polozka(m, "mnuNazev", QStringLiteral("Změnit ná&zev"), TObrazek::Nazev,
                       QStringLiteral("Změnit název|Umožňuje změnit název aktuální velorin"));
    mnuVybrat = Polozka(m, "mnuVybrat", QStringLiteral("Vybrat o&blast"), TObrazek::Vybrat, QStringLiteral("Výběr|Vybrat část velorin"));
    mnuRadky = Podmenu(m, "mnuRadky", QStringLiteral("Řá&dky"));
    mnuRadkyPridat = Polozka(mnuRadky, "mnuRadkyPridat", QStringLiteral("&Přidat..."), TObrazek::RadkyPridat,
                             QStringLiteral("Přidat řádky|Přidá nové nulové řádky do velorin"));
    mnuRadkyOdebrat = Polozka(mnuRadky, "mnuRadkyOdebrat", QStringLiteral("O&debrat"), TObrazek::RadkyOdebrat,
                              QStringLiteral("Odebrat řádky|Odebere řádky z velorin"));
    mnuSloupce = Podmenu(m, "mnuSloupce", QStringLiteral("S&loupce"));
    mnuSloupcePridat = Polozka(mnuSloupce, "mnuSloupcePridat", QStringLiteral("&Přidat..."), TObrazek::SloupcePridat,
                               QStringLiteral("Přidat sloupce|Přidá nové nulové sloupce do velorin"));
    mnuSloupceOdebrat = Polozka(mnuSloupce, "mnuSloupceOdebrat", QStringLiteral("Odebrat"), TObrazek::SloupceOdebrat,
                                QStringLiteral("Odebrat sloupce|Odebere sloupce z velorin"));
    PolozkyOperaci(m, OperaceOddilu(TPrikazOperace::Vyrez));
    m->addSeparator();
    mnuNahodne = Podmenu(m, "mnuNahodne", QStringLiteral("Vyplnit ná&hodně"), TObrazek::NahodneCisla,
                         QStringLiteral("Vyplnit náhodně|Náhodně vyplnit buňky velorin"));
    mnuNahodneSoustava = Podmenu(mnuNahodne, "mnuNahodneSoustava", QStringLiteral("&Soustava"), TObrazek::NahodneSoustava);
    mnuNahodneSoustavaCisla = Polozka(mnuNahodneSoustava, "mnuNahodneSoustavaCisla", QStringLiteral("&Celá čísla"), TObrazek::NahodneCisla,
                                      QStringLiteral("Vyplnit soustavou rovnic|Vyplní velorin náhodou soustavou rovnic"));
    mnuNahodneSoustavaZlomky = Polozka(mnuNahodneSoustava, "mnuNahodneSoustavaZlomky", QStringLiteral("&Zlomky"), TObrazek::NahodneZlomky,
                                       QStringLiteral("Vyplnit soustavu náhodnými zlomky"));
    mnuNahodneSoustavaDesetinna =
        Polozka(mnuNahodneSoustava, "mnuNahodneSoustavaDesetinna", QStringLiteral("&Desetinná čísla"), TObrazek::NahodneDesetinna,
                QStringLiteral("Vyplnit soustavu náhodnými desetinnými čísly"));
    mnuNahodneSoustavaKomplex =
        Polozka(mnuNahodneSoustava, "mnuNahodneSoustavaKomplex", QStringLiteral("&Komplexní čísla"), TObrazek::NahodneKomplex,
                QStringLiteral("Vyplnit soustavu náhodnými komplexními čísly"));
    mnuNahodneCisla = Polozka(mnuNahodne, "mnuNahodneCisla", QStringLiteral("&Celá čísla"), TObrazek::NahodneCisla,
                              QStringLiteral("Vyplnit náhodně celými čísly"));
    mnuNahodneZlomky = Polozka(mnuNahodne, "mnuNahodneZlomky", QStringLiteral("&Zlomky"), TObrazek::NahodneZlomky,
                               QStringLiteral("Vyplnit náhodně zlomky"));
    mnuNahodneDesetinna = Polozka(mnuNahodne, "mnuNahodneDesetinna", QStringLiteral("&Desetinná čísla"), TObrazek::NahodneDesetinna,
                                  QStringLiteral("Vyplnit náhodnými desetinnými čísly"));
    mnuNahodneKomplex = Polozka(mnuNahodne, "mnuNahodneKomplex", QStringLiteral("&Komplexní čísla"), TObrazek::NahodneKomplex,
                                QStringLiteral("Vyplnit náhodnými komplexními čísly"));
    m->addSeparator();
    mnuZobrazitParametry =
        Polozka(m, "mnuZobrazitParametry", QStringLiteral("&Hodnost a Determinant"), TObrazek::ZobrazitParametry,
                QStringLiteral("Zobrazit parametry|Zobrazí parametry velorin jako determinant a hodnost"));
    PolozkyOperaci(m, OperaceOddilu(TPrikazOperace::JednaVelorin));
    m->addSeparator();
    PolozkyOperaci(m, OperaceOddilu(TPrikazOperace::DveVelorin));
    m->addSeparator();
    PolozkyOperaci(m, OperaceOddilu(TPrikazOperace::Reseni));
    m->addSeparator();
    mnuRadkovaUprava = Polozka(m, "mnuRadkovaUprava", QStringLiteral("Řádková ú&prava…"), TObrazek::Zadny,
                               QStringLiteral("Řádková úprava|Provede řádkovou úpravu velorin, například ř2 := ř2 - 3/2 ř1"));
    // Operations added later come last, after the items above.
    if (const auto dalsi = OperaceOddilu(TPrikazOperace::Dalsi); !dalsi.empty()) {
        m->addSeparator();
        PolozkyOperaci(m, dalsi, &podnabidkyOperaci_);
    }
    // Every operation of the table has its item now: found once, by the table's order.
    for (const TOperace& o : TabulkaOperaci())
        akceOperaci_.append(findChild<QAction*>(JmenoAkceOperace(o.Id)));
}

void TMainForm::VytvorMenuNastaveni()
{
    // The states passed to Prepinac in this method are the defaults of the settings. NactiPrepinac
    // leaves a mark alone when the store has no readable value, so with an empty store the message
    // about inexact results and the separate whole part stay on, and the two triangular options
    // and unlimited exactness stay off. NactiNastaveni needs these actions and must run after this
    // method.
    mnuNastaveni = HlavniMenu(menuBar(), "mnuNastaveni", QStringLiteral("Nastav&ení"));
    mnuNastaveniGauss = Podmenu(mnuNastaveni, "mnuNastaveniGauss", QStringLiteral("&Výpočet trojúhelníkové velorin"));
    mnuGaussJednicky = Prepinac(mnuNastaveniGauss, "mnuGaussJednicky", QStringLiteral("Jedničky na diagonále"), false);
    mnuGaussCela = Prepinac(mnuNastaveniGauss, "mnuGaussCela", QStringLiteral("Celá čísla"), false);
    mnuImaginarniPromenna = Podmenu(mnuNastaveni, "mnuImaginarniPromenna", QStringLiteral("&Imaginární proměnná"));
    mnuImgI = Prepinac(mnuImaginarniPromenna, "mnuImgI", QStringLiteral("Ma&tematická ( i )"), true);
    // The character travels in the action's data, from which NastavImaginarniZnak takes the
    // symbol: 'i' is stored as 105 and turned back into a char there. An item without data would
    // give the character 0.
    mnuImgI->setData(int('i'));
    mnuImgJ = Prepinac(mnuImaginarniPromenna, "mnuImgJ", QStringLiteral("&Elektrotechnická ( j )"), false);
    mnuImgJ->setData(int('j'));
    mnuImgVlastni = Prepinac(mnuImaginarniPromenna, "mnuImgVlastni", QStringLiteral("&Vlastní..."), false);
    // 0 stands for "no letter chosen yet". NactiNastaveni and mnuImgVlastniClick both store a
    // letter a-z here before they pass this item to NastavImaginarniZnak, and that order has to
    // stay.
    mnuImgVlastni->setData(0);
    mnuZpravy = Podmenu(mnuNastaveni, "mnuZpravy", QStringLiteral("&Zprávy"), TObrazek::Zadny, QStringLiteral("Zobrazování zpráv"));
    // No handler copies this mark anywhere: it is read through ZpravaNepresne() when needed. The
    // whole-part and exactness marks differ, as their values are mirrored in variables of the
    // velorin namespace.
    mnuZpravaNepresne =
        Prepinac(mnuZpravy, "mnuZpravaNepresne", QStringLiteral("Zobrazovat hlášku o nepřesném výpočtu"), true);
    mnuZlomky = Podmenu(mnuNastaveni, "mnuZlomky", QStringLiteral("Z&lomky"));
    mnuOddelitCelouCast = Prepinac(mnuZlomky, "mnuOddelitCelouCast", QStringLiteral("Oddělit celou část"), true);
    mnuNastaveni->addSeparator();
    mnuPresneBezOmezeni = Prepinac(mnuNastaveni, "mnuPresneBezOmezeni", QStringLiteral("Přesně bez omezení"), false);
    // Set directly because Prepinac takes no hint; the tool tip remains the one Qt makes from the
    // caption.
    mnuPresneBezOmezeni->setStatusTip(
        QStringLiteral("Zlomky zůstanou přesné v libovolné velikosti místo převodu na reálná čísla"));
}

void TMainForm::VytvorMenuUpravyOknaNapoveda()
{
    mnuUpravy = HlavniMenu(menuBar(), "mnuUpravy", QStringLiteral("&Úpravy"), QStringLiteral("Edit commands"));
    // Their texts name the step (AktualizujPrikazy).
    mnuZpet = Polozka(mnuUpravy, "mnuZpet", QStringLiteral("&Zpět"), TObrazek::Zpet,
                      QStringLiteral("Zpět|Vrátit poslední úpravu velorin"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuZnovu = Polozka(mnuUpravy, "mnuZnovu", QStringLiteral("Znov&u"), TObrazek::Znovu,
                       QStringLiteral("Znovu|Provést znovu vrácenou úpravu velorin"));
    mnuZnovu->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    mnuUpravy->addSeparator();
    mnuVyjmout = Polozka(mnuUpravy, "mnuVyjmout", QStringLiteral("Vy&jmout"), TObrazek::Vyjmout,
                         QStringLiteral("Vyjmout|Vyjme text buňky a umístí ho do schránky"),
                         QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuKopirovat = Polozka(mnuUpravy, "mnuKopirovat", QStringLiteral("&Kopírovat"), TObrazek::Kopirovat,
                           QStringLiteral("Kopírovat|Kopírovat označený text do schránky"),
                           QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuVlozit = Polozka(mnuUpravy, "mnuVlozit", QStringLiteral("&Vložit"), TObrazek::Vlozit,
                        QStringLiteral("Vložit|Vložit text ze schránky"), QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuUpravy->addSeparator();
    mnuKopirovatLatex = Polozka(mnuUpravy, "mnuKopirovatLatex", QStringLiteral("Kopírovat jako &LaTeX"), TObrazek::Zadny,
                                QStringLiteral("Kopírovat jako LaTeX|Kopírovat označené buňky (bez výběru celou "
                                               "velorin) do schránky jako LaTeX"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    mnuVlozitNovou = Polozka(mnuUpravy, "mnuVlozitNovou", QStringLiteral("Vložit jako &nový velorin"), TObrazek::Zadny,
                             QStringLiteral("Vložit jako nový velorin|Otevřít data ze schránky v novém okně"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));

    mnuOkna = HlavniMenu(menuBar(), "mnuOkna", QStringLiteral("&Okna"), QStringLiteral("Window related commands"));
    mnuKaskadne = Polozka(mnuOkna, "mnuKaskadne", QStringLiteral("&Kaskádně"), TObrazek::Kaskadne, QStringLiteral("Kaskádově"));
    mnuDlazdiceH = Polozka(mnuOkna, "mnuDlazdiceH", QStringLiteral("Dlaždice &Horizontálně"), TObrazek::DlazdiceH,
                           QStringLiteral("Dlaždice Horizontálně"));
    mnuDlazdiceV = Polozka(mnuOkna, "mnuDlazdiceV", QStringLiteral("Dlaždice &Vertikálně"), TObrazek::DlazdiceV,
                           QStringLiteral("Dlaždice Vertikálně"));
    mnuMinimalizovatVse = Polozka(mnuOkna, "mnuMinimalizovatVse", QStringLiteral("&Minimalizovat vše"), TObrazek::Zadny,
                                  QStringLiteral("Minimalizovat vše"));
    mnuOkna->addSeparator();
    mnuPrizpusobitSloupce = Polozka(mnuOkna, "mnuPrizpusobitSloupce", QStringLiteral("&Přizpůsobit šířku sloupců"), TObrazek::Zadny,
                                    QStringLiteral("Přizpůsobit šířku sloupců|Rozšířit sloupce aktivní velorin "
                                                   "podle nejdelšího textu"));

    mnuNapoveda = HlavniMenu(menuBar(), "mnuNapoveda", QStringLiteral("&Nápověda"), QStringLiteral("Témata nápovědy"));
    mnuTemataNapovedy = Polozka(mnuNapoveda, "mnuTemataNapovedy", QStringLiteral("&Témata nápovědy"), TObrazek::Zadny,
                                QStringLiteral("Témata nápovědy|Otevře nápovědu s obsahem, rejstříkem a hledáním"),
                                QKeySequence(Qt::Key_F1));
    mnuNapoveda->addSeparator();
    mnuOAplikaci = Polozka(mnuNapoveda, "mnuOAplikaci", QStringLiteral("O &Aplikaci..."), TObrazek::Zadny, QStringLiteral("O aplikaci"));
}

void TMainForm::VytvorPopupMenu()
{
    // The main window owns the three pop-ups. Their items have names of their own, beginning with
    // "mnuP", so that the search by name in ZaregistrujPrikazy cannot hit a pop-up item in place
    // of its menu twin.
    ppmNovy = new QMenu(this);
    ppmNovy->setObjectName(QStringLiteral("ppmNovy"));
    mnuPNovaVelorin = PolozkaPopup(ppmNovy, "mnuPNovaVelorin", QStringLiteral("Nová velorin"), TObrazek::NovaVelorin, mnuNovaVelorin);
    mnuPNovaSoustava = PolozkaPopup(ppmNovy, "mnuPNovaSoustava", QStringLiteral("Nová soustava"), TObrazek::NovaSoustava, mnuNovaSoustava);

    ppmNahodne = new QMenu(this);
    ppmNahodne->setObjectName(QStringLiteral("ppmNahodne"));
    mnuPNahodneCisla = PolozkaPopup(ppmNahodne, "mnuPNahodneCisla", QStringLiteral("Vyplnit celými náhodnými čísly"),
                                    TObrazek::NahodneCisla, mnuNahodneCisla);
    mnuPNahodneZlomky =
        PolozkaPopup(ppmNahodne, "mnuPNahodneZlomky", QStringLiteral("Vyplnit náhodnými zlomky"), TObrazek::NahodneZlomky, mnuNahodneZlomky);
    mnuPNahodneDesetinna = PolozkaPopup(ppmNahodne, "mnuPNahodneDesetinna",
                                        QStringLiteral("Vyplnit náhodnými desetinnými čísly"), TObrazek::NahodneDesetinna, mnuNahodneDesetinna);
    mnuPNahodneKomplex = PolozkaPopup(ppmNahodne, "mnuPNahodneKomplex",
                                      QStringLiteral("Vyplnit náhodnými komplexními čísly"), TObrazek::NahodneKomplex, mnuNahodneKomplex);

    ppmNahodneSoustava = new QMenu(this);
    ppmNahodneSoustava->setObjectName(QStringLiteral("ppmNahodneSoustava"));
    mnuPNahodneSoustavaCisla =
        PolozkaPopup(ppmNahodneSoustava, "mnuPNahodneSoustavaCisla", QStringLiteral("Vyplnit soustavu celými náhodnými čísly"),
                     TObrazek::NahodneCisla, mnuNahodneSoustavaCisla);
    mnuPNahodneSoustavaZlomky =
        PolozkaPopup(ppmNahodneSoustava, "mnuPNahodneSoustavaZlomky", QStringLiteral("Vyplnit soustavu náhodnými zlomky"),
                     TObrazek::NahodneZlomky, mnuNahodneSoustavaZlomky);
    mnuPNahodneSoustavaDesetinna = PolozkaPopup(ppmNahodneSoustava, "mnuPNahodneSoustavaDesetinna",
                                                QStringLiteral("Vyplnit soustavu náhodnými desetinnými čísly"), TObrazek::NahodneDesetinna,
                                                mnuNahodneSoustavaDesetinna);
    mnuPNahodneSoustavaKomplex = PolozkaPopup(ppmNahodneSoustava, "mnuPNahodneSoustavaKomplex",
                                              QStringLiteral("Vyplnit soustavu náhodnými komplexními čísly"), TObrazek::NahodneKomplex,
                                              mnuNahodneSoustavaKomplex);
}

void TMainForm::VytvorNastrojoveLisy()
{
    // A button with an action of its own, named alike.
    auto vlastni = [](QToolBar* lista, QAction* a, const char* jmeno) {
        a->setObjectName(QLatin1String(jmeno));
        lista->addAction(a);
        lista->widgetForAction(a)->setObjectName(QLatin1String(jmeno));
        return a;
    };
    // A button with its own picture and hint that runs a menu item.
    auto tlacitkoSHintem = [&](QToolBar* lista, const char* jmeno, QAction* dvojce, TObrazek obrazek,
                               const QString& hint) {
        auto* a = new QAction(Obrazek(obrazek), dvojce->text(), this);
        NastavHint(a, hint);
        connect(a, &QAction::triggered, dvojce, &QAction::trigger);
        return vlastni(lista, a, jmeno);
    };
    // A button whose body and arrow both open a pop-up menu.
    auto tlacitkoSMenu = [&](QToolBar* lista, QAction* a, const char* jmeno, QMenu* menu,
                             QToolButton::ToolButtonPopupMode rezim) {
        a->setMenu(menu);
        vlastni(lista, a, jmeno);
        if (auto* b = qobject_cast<QToolButton*>(lista->widgetForAction(a)))
            b->setPopupMode(rezim);
        return a;
    };

    tlbSoubor = Lista(this, "tlbSoubor", QStringLiteral("Soubor"));
    tlbSoubor->setFloatable(true);
    tolNova = new QAction(Obrazek(TObrazek::NovaVelorin), QStringLiteral("Nová"), this);
    NastavHint(tolNova, QStringLiteral("New|Create a new file"));
    tlacitkoSMenu(tlbSoubor, tolNova, "tolNova", ppmNovy, QToolButton::MenuButtonPopup);
    Tlacitko(tlbSoubor, mnuOtevrit, "tobOtevrit");
    Tlacitko(tlbSoubor, mnuUlozit, "tobUlozit");
    tlbSoubor->addSeparator();
    Tlacitko(tlbSoubor, mnuVyjmout, "tobVyjmout");
    Tlacitko(tlbSoubor, mnuKopirovat, "tobKopirovat");
    Tlacitko(tlbSoubor, mnuVlozit, "tobVlozit");
    Tlacitko(tlbSoubor, mnuZpet, "tobZpet");
    Tlacitko(tlbSoubor, mnuZnovu, "tobZnovu");
    tlbSoubor->addSeparator();
    tobKaskadne = tlacitkoSHintem(tlbSoubor, "tobKaskadne", mnuKaskadne, TObrazek::Kaskadne, QStringLiteral("Cascade"));
    tobDlazdiceV = tlacitkoSHintem(tlbSoubor, "tobDlazdiceV", mnuDlazdiceH, TObrazek::DlazdiceH,
                                   QStringLiteral("Tile Horizontally"));
    tobDlazdiceH = tlacitkoSHintem(tlbSoubor, "tobDlazdiceH", mnuDlazdiceV, TObrazek::DlazdiceV,
                                   QStringLiteral("Tile Vertically"));

    tlbVelorin = Lista(this, "tlbVelorin", QStringLiteral("Velorin"));
    tobNahodne = new QAction(Obrazek(TObrazek::NahodneCisla), mnuNahodne->menuAction()->text(), this);
    tobNahodne->setToolTip(mnuNahodne->menuAction()->toolTip());
    tobNahodne->setStatusTip(mnuNahodne->menuAction()->statusTip());
    tlacitkoSMenu(tlbVelorin, tobNahodne, "tobNahodne", ppmNahodne, QToolButton::InstantPopup);
    // No hint: the button shows no tool tip (see eventFilter).
    tobNahodneSoustava = new QAction(Obrazek(TObrazek::NahodneSoustava), QString(), this);
    tlacitkoSMenu(tlbVelorin, tobNahodneSoustava, "tobNahodneSoustava", ppmNahodneSoustava, QToolButton::InstantPopup);
    tlbVelorin->addSeparator();
    // No caption and no hint either.
    tobZobrazitParametry = new QAction(mnuZobrazitParametry->icon(), QString(), this);
    connect(tobZobrazitParametry, &QAction::triggered, mnuZobrazitParametry, &QAction::trigger);
    vlastni(tlbVelorin, tobZobrazitParametry, "tobZobrazitParametry");
    NastrojeOperaci(tlbVelorin, TPrikazOperace::Velorin, *this);

    tlbRadkySloupce = Lista(this, "tlbRadkySloupce", QStringLiteral("Řádky a sloupce"));
    Tlacitko(tlbRadkySloupce, mnuNazev, "tobNazev");
    // Checkable, unlike its menu item: held down while an area is being selected.
    tobVybrat = new QAction(mnuVybrat->icon(), mnuVybrat->text(), this);
    tobVybrat->setToolTip(mnuVybrat->toolTip());
    tobVybrat->setStatusTip(mnuVybrat->statusTip());
    tobVybrat->setCheckable(true);
    connect(tobVybrat, &QAction::triggered, mnuVybrat, &QAction::trigger);
    vlastni(tlbRadkySloupce, tobVybrat, "tobVybrat");
    Tlacitko(tlbRadkySloupce, mnuRadkyPridat, "tobRadkyPridat");
    Tlacitko(tlbRadkySloupce, mnuRadkyOdebrat, "tobRadkyOdebrat");
    Tlacitko(tlbRadkySloupce, mnuSloupcePridat, "tobSloupcePridat");
    Tlacitko(tlbRadkySloupce, mnuSloupceOdebrat, "tobSloupceOdebrat");
    NastrojeOperaci(tlbRadkySloupce, TPrikazOperace::RadkySloupce, *this);

    for (QAction* bezHintu : {tobNahodneSoustava, tobZobrazitParametry})
        if (QWidget* w = tlbVelorin->widgetForAction(bezHintu))
            w->installEventFilter(this);
}

bool TMainForm::eventFilter(QObject* o, QEvent* e)
{
    // The two buttons without a hint: Qt would otherwise make a tool tip of the caption.
    if (e->type() == QEvent::ToolTip && (o == tlbVelorin->widgetForAction(tobNahodneSoustava)
                                         || o == tlbVelorin->widgetForAction(tobZobrazitParametry)))
        return true;
    // All other events, those of the two buttons included, take the normal path; swallowing more
    // than the tool tip would stop the buttons from reacting.
    return QMainWindow::eventFilter(o, e);
}

void TMainForm::PripojVlastniPrikazy()
{
    // The body of tolNova repeats the last "new" command.
    connect(tolNova, &QAction::triggered, this,
            [this] { (druhNova_ == TDruhNova::Soustava ? mnuNovaSoustava : mnuNovaVelorin)->trigger(); });

    PripojAkci(mnuZavrit, [this] {
        // A result window in front of its matrix closes by the same keys.
        if (QMdiSubWindow* p = plocha_->currentSubWindow(); p && !qobject_cast<TMDIChild*>(p->widget())) {
            p->close();
            return;
        }
        if (TMDIChild* okno = AktivniOkno())
            okno->Ram()->close();
    });
    PripojAkci(mnuKonec, [this] { close(); });

    // In a text field (the cell editor) the three act on its text, elsewhere on blocks of cells.
    PripojAkci(mnuVyjmout, [this] {
        if (QLineEdit* e = TextovePole())
            e->cut();
        else
            VyjmoutBlok(*this);
    });
    PripojAkci(mnuKopirovat, [this] {
        if (QLineEdit* e = TextovePole())
            e->copy();
        else
            KopirovatBlok(*this);
    });
    PripojAkci(mnuVlozit, [this] {
        if (QLineEdit* e = TextovePole())
            e->paste();
        else
            VlozitBlok(*this);
        // A paste into an empty matrix gives it cells to copy.
        AktualizujPrikazy();
    });
    // In the cell editor the two act on its typing, elsewhere on the steps of the active window.
    PripojAkci(mnuZpet, [this] {
        if (QLineEdit* e = PsaciPole())
            e->undo();
        else if (TMDIChild* okno = AktivniOkno())
            okno->Zpet();
    });
    PripojAkci(mnuZnovu, [this] {
        if (QLineEdit* e = PsaciPole())
            e->redo();
        else if (TMDIChild* okno = AktivniOkno())
            okno->Znovu();
    });
    PripojAkci(mnuKopirovatLatex, [this] { KopirovatJakoLatex(*this); });
    PripojAkci(mnuVlozitNovou, [this] { VlozitJakoNovou(*this); });

    PripojAkci(mnuKaskadne, [this] { Kaskadne(); });
    PripojAkci(mnuDlazdiceH, [this] { Dlazdice(true); });
    PripojAkci(mnuDlazdiceV, [this] { Dlazdice(false); });
    PripojAkci(mnuMinimalizovatVse, [this] { MinimalizovatVse(); });
    PripojAkci(mnuPrizpusobitSloupce, [this] {
        if (TMDIChild* okno = AktivniOkno())
            okno->PrizpusobitSloupce();
    });
    connect(mnuOkna, &QMenu::aboutToShow, this, [this] { AktualizujSeznamOken(); });

    for (QAction* a : {mnuImgI, mnuImgJ, mnuImgVlastni})
        PripojAkci(a, [this, a] { mnuImgVlastniClick(a); });
    PripojAkci(mnuGaussJednicky, [this] { mnuGaussClick(mnuGaussJednicky, mnuGaussCela); });
    PripojAkci(mnuGaussCela, [this] { mnuGaussClick(mnuGaussCela, mnuGaussJednicky); });
    connect(mnuOddelitCelouCast, &QAction::toggled, this, [](bool zapnuto) { velorin::OddelitCelouCast = zapnuto; });
    connect(mnuPresneBezOmezeni, &QAction::toggled, this, [](bool zapnuto) { velorin::PresneBezOmezeni = zapnuto; });
}

} // namespace velorin::gui
