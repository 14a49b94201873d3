// The command tree of the main window: menus, tool bars and pop-up menus with their captions, shortcuts,
// pictures and hints, and the commands the main window serves itself.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "app/MAIN.h"
#include "shell/Obrazky.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

// A hint is "short|long": the short part is the tool tip, the long part goes to the status bar; a hint
// without "|" serves as both.
void NastavHint(QAction* a, const QString& hint)
{
    const qsizetype delic = hint.indexOf(u'|');
    a->setToolTip(delic < 0 ? hint : hint.left(delic));
    a->setStatusTip(delic < 0 ? hint : hint.mid(delic + 1));
}

QAction* Polozka(QMenu* menu, const char* jmeno, const QString& text, int obrazek = -1, const QString& hint = {},
                 const QKeySequence& klavesa = {})
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(jmeno));
    if (obrazek >= 0)
        a->setIcon(Obrazek(obrazek));
    if (!hint.isEmpty())
        NastavHint(a, hint);
    if (!klavesa.isEmpty())
        a->setShortcut(klavesa);
    return a;
}

QAction* Prepinac(QMenu* menu, const char* jmeno, const QString& text, bool zapnuto)
{
    QAction* a = Polozka(menu, jmeno, text);
    a->setCheckable(true);
    a->setChecked(zapnuto);
    return a;
}

QMenu* Podmenu(QMenu* rodic, const char* jmeno, const QString& text, int obrazek = -1, const QString& hint = {})
{
    QMenu* m = rodic->addMenu(text);
    m->setObjectName(QLatin1String(jmeno));
    m->menuAction()->setObjectName(QLatin1String(jmeno));
    if (obrazek >= 0)
        m->menuAction()->setIcon(Obrazek(obrazek));
    if (!hint.isEmpty())
        NastavHint(m->menuAction(), hint);
    return m;
}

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
QAction* PolozkaPopup(QMenu* menu, const char* jmeno, const QString& text, int obrazek, QAction* dvojce)
{
    QAction* a = Polozka(menu, jmeno, text, obrazek);
    QObject::connect(a, &QAction::triggered, dvojce, &QAction::trigger);
    return a;
}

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

QLineEdit* TextovePole() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

} // namespace

void TMainForm::VytvorPrikazy()
{
    VytvorMenuSoubor();
    VytvorMenuVelorin();
    VytvorMenuNastaveni();
    VytvorMenuUpravyOknaNapoveda();
    VytvorPopupMenu();
    VytvorNastrojoveLisy();
    PripojVlastniPrikazy();

    skupinaMatice_ = {mnuVelorin->menuAction(), mnuNazev, mnuVybrat, mnuRadky->menuAction(),
                      mnuSloupce->menuAction(), mnuOriznout, mnuNahodne->menuAction(), mnuZobrazitParametry,
                      mnuTransponovat, mnuOpacna, mnuInverzni, mnuNasobitK, mnuHorniTrojuh, mnuDolniTrojuh,
                      mnuDiagonalni, mnuJednotkova, mnuScitat, mnuOdecitat, mnuNasobit, mnuUlozit, mnuUlozitJako,
                      mnuExport, tobUlozit, tobNahodne, tobZobrazitParametry, tobTransponovat, tobInverzni,
                      tobOpacna, tobNasobitK, tobHorniTrojuh, tobDolniTrojuh, tobDiagonalni, tobJednotkova,
                      tobScitat, tobOdcitat, tobNasobit, tobNazev, tobVybrat, tobRadkyPridat, tobRadkyOdebrat,
                      tobSloupcePridat, tobSloupceOdebrat, tobOriznout};
    skupinaSoustava_ = {mnuNahodneSoustava->menuAction(), tobNahodneSoustava};
    skupinaOkna_ = {mnuKaskadne, mnuDlazdiceH, mnuDlazdiceV, mnuMinimalizovatVse, tobKaskadne, tobDlazdiceV,
                    tobDlazdiceH, mnuPrizpusobitSloupce};
    for (QAction* a : skupinaMatice_ + skupinaSoustava_ + skupinaOkna_)
        a->setEnabled(false);
    mnuZavrit->setEnabled(false);
    AktualizujUpravy();
}

void TMainForm::VytvorMenuSoubor()
{
    mnuSoubor = HlavniMenu(menuBar(), "mnuSoubor", QStringLiteral("&Soubor"), QStringLiteral("Souborové akce"));
    mnuNova = Podmenu(mnuSoubor, "mnuNova", QStringLiteral("&Nová"), 6,
                      QStringLiteral("Nová|Vytvořit novou velorin či soustavu"));
    mnuNovaVelorin = Polozka(mnuNova, "mnuNovaVelorin", QStringLiteral("&Velorin"), 34,
                             QStringLiteral("New|Create a new file"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuNovaSoustava = Polozka(mnuNova, "mnuNovaSoustava", QStringLiteral("&Soustava"), 35);
    mnuOtevrit = Polozka(mnuSoubor, "mnuOtevrit", QStringLiteral("&Otevřít"), 7,
                         QStringLiteral("Otevřít|Otevřít existující velorin"), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuZavrit = Polozka(mnuSoubor, "mnuZavrit", QStringLiteral("&Zavřít"), -1,
                        QStringLiteral("Zavřít|Zavřít aktuální velorin"));
    // The usual keys of a window inside a frame.
    mnuZavrit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)});
    mnuUlozit = Polozka(mnuSoubor, "mnuUlozit", QStringLiteral("&Uložit"), 8,
                        QStringLiteral("Uložit|Uložit nynější velorin"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuUlozitJako = Polozka(mnuSoubor, "mnuUlozitJako", QStringLiteral("Uložit &Jako..."), -1,
                            QStringLiteral("Uložit|Uložit velorin pod jiným jménem"));
    mnuExport = Polozka(mnuSoubor, "mnuExport", QStringLiteral("Export..."));
    mnuSoubor->addSeparator();
    mnuKonec = Polozka(mnuSoubor, "mnuKonec", QStringLiteral("&Konec"), -1, QStringLiteral("Konec|Ukončit aplikaci"));
}

void TMainForm::VytvorMenuVelorin()
{
    mnuVelorin = HlavniMenu(menuBar(), "mnuVelorin", QStringLiteral("&Velorin"), QStringLiteral("Operace s Velorin"));
    QMenu* m = mnuVelorin;
    mnuNazev = Polozka(m, "mnuNazev", QStringLiteral("Změnit ná&zev"), 45,
                       QStringLiteral("Změnit název|Umožňuje změnit název aktuální velorin"));
    mnuVybrat = Polozka(m, "mnuVybrat", QStringLiteral("Vybrat o&blast"), 39, QStringLiteral("Výběr|Vybrat část velorin"));
    mnuRadky = Podmenu(m, "mnuRadky", QStringLiteral("Řá&dky"));
    mnuRadkyPridat = Polozka(mnuRadky, "mnuRadkyPridat", QStringLiteral("&Přidat..."), 41,
                             QStringLiteral("Přidat řádky|Přidá nové nulové řádky do velorin"));
    mnuRadkyOdebrat = Polozka(mnuRadky, "mnuRadkyOdebrat", QStringLiteral("O&debrat"), 42,
                              QStringLiteral("Odebrat řádky|Odebere řádky z velorin"));
    mnuSloupce = Podmenu(m, "mnuSloupce", QStringLiteral("S&loupce"));
    mnuSloupcePridat = Polozka(mnuSloupce, "mnuSloupcePridat", QStringLiteral("&Přidat..."), 43,
                               QStringLiteral("Přidat sloupce|Přidá nové nulové sloupce do velorin"));
    mnuSloupceOdebrat = Polozka(mnuSloupce, "mnuSloupceOdebrat", QStringLiteral("Odebrat"), 44,
                                QStringLiteral("Odebrat sloupce|Odebere sloupce z velorin"));
    mnuOriznout = Polozka(m, "mnuOriznout", QStringLiteral("Oří&znout"), 40, QStringLiteral("Vyříznout|Vyřízne část velorin"));
    m->addSeparator();
    mnuNahodne = Podmenu(m, "mnuNahodne", QStringLiteral("Vyplnit ná&hodně"), 18,
                         QStringLiteral("Vyplnit náhodně|Náhodně vyplnit buňky velorin"));
    mnuNahodneSoustava = Podmenu(mnuNahodne, "mnuNahodneSoustava", QStringLiteral("&Soustava"), 21);
    mnuNahodneSoustavaCisla = Polozka(mnuNahodneSoustava, "mnuNahodneSoustavaCisla", QStringLiteral("&Celá čísla"), 18,
                                      QStringLiteral("Vyplnit soustavou rovnic|Vyplní velorin náhodou soustavou rovnic"));
    mnuNahodneSoustavaZlomky = Polozka(mnuNahodneSoustava, "mnuNahodneSoustavaZlomky", QStringLiteral("&Zlomky"), 19,
                                       QStringLiteral("Vyplnit soustavu náhodnými zlomky"));
    mnuNahodneSoustavaDesetinna =
        Polozka(mnuNahodneSoustava, "mnuNahodneSoustavaDesetinna", QStringLiteral("&Desetinná čísla"), 20,
                QStringLiteral("Vyplnit soustavu náhodnými desetinnými čísly"));
    mnuNahodneSoustavaKomplex =
        Polozka(mnuNahodneSoustava, "mnuNahodneSoustavaKomplex", QStringLiteral("&Komplexní čísla"), 38,
                QStringLiteral("Vyplnit soustavu náhodnými komplexními čísly"));
    mnuNahodneCisla = Polozka(mnuNahodne, "mnuNahodneCisla", QStringLiteral("&Celá čísla"), 18,
                              QStringLiteral("Vyplnit náhodně celými čísly"));
    mnuNahodneZlomky = Polozka(mnuNahodne, "mnuNahodneZlomky", QStringLiteral("&Zlomky"), 19,
                               QStringLiteral("Vyplnit náhodně zlomky"));
    mnuNahodneDesetinna = Polozka(mnuNahodne, "mnuNahodneDesetinna", QStringLiteral("&Desetinná čísla"), 20,
                                  QStringLiteral("Vyplnit náhodnými desetinnými čísly"));
    mnuNahodneKomplex = Polozka(mnuNahodne, "mnuNahodneKomplex", QStringLiteral("&Komplexní čísla"), 38,
                                QStringLiteral("Vyplnit náhodnými komplexními čísly"));
    m->addSeparator();
    mnuZobrazitParametry =
        Polozka(m, "mnuZobrazitParametry", QStringLiteral("&Hodnost a Determinant"), 37,
                QStringLiteral("Zobrazit parametry|Zobrazí parametry velorin jako determinant a hodnost"));
    mnuTransponovat =
        Polozka(m, "mnuTransponovat", QStringLiteral("&Transponovat"), 22,
                QStringLiteral("Transponovat velorin|Provede převrácení velorin podle hlavní diagonály"));
    mnuOpacna = Polozka(m, "mnuOpacna", QStringLiteral("Opačná &velorin"), 23,
                        QStringLiteral("Opačná velorin|Vytvoří opačnou velorin"));
    mnuInverzni = Polozka(m, "mnuInverzni", QStringLiteral("&Inverzní velorin"), 33,
                          QStringLiteral("Inverzní velorin|Vytvoří inverzní velorin"));
    mnuNasobitK = Polozka(m, "mnuNasobitK", QStringLiteral("Násobit &konstantou"), 24,
                          QStringLiteral("Násobit konstantou|Vynásobí položky velorin konstantou"));
    mnuHorniTrojuh = Polozka(m, "mnuHorniTrojuh", QStringLiteral("&Horní trojúhelníková velorin"), 25,
                             QStringLiteral("Horní trojúhelníková velorin|Vytvoří nuly pod hlavní diagonálou"));
    mnuDolniTrojuh = Polozka(m, "mnuDolniTrojuh", QStringLiteral("&Dolní trojúhelníková velorin"), 26,
                             QStringLiteral("Dolní trojúhelníková velorin|Vytvoří nuly nad hlavní diagonálou"));
    mnuDiagonalni = Polozka(m, "mnuDiagonalni", QStringLiteral("Diagonální velorin"), 36,
                            QStringLiteral("Diagonální velorin|Nastaví nuly pod a nad hlavní diagonálou"));
    mnuJednotkova = Polozka(
        m, "mnuJednotkova", QStringLiteral("&Jednotková velorin"), 27,
        QStringLiteral("Jednotková velorin|Vytvoří velorin,která má na hlavní diagonále jedničky a pod a nad diagonálou nuly"));
    m->addSeparator();
    mnuScitat = Polozka(m, "mnuScitat", QStringLiteral("&Sčítat..."), 29, QStringLiteral("Sčítat velorin|Sečte dvě velorin"));
    mnuOdecitat = Polozka(m, "mnuOdecitat", QStringLiteral("O&dečítat..."), 30,
                          QStringLiteral("Odečítat velorin|Odečte dvě velorin"));
    mnuNasobit = Polozka(m, "mnuNasobit", QStringLiteral("&Násobit.."), 31, QStringLiteral("Násobit velorin|Vynásobí dvě velorin"));
}

void TMainForm::VytvorMenuNastaveni()
{
    mnuNastaveni = HlavniMenu(menuBar(), "mnuNastaveni", QStringLiteral("Nastav&ení"));
    mnuNastaveniGauss = Podmenu(mnuNastaveni, "mnuNastaveniGauss", QStringLiteral("&Výpočet trojúhelníkové velorin"));
    mnuGaussJednicky = Prepinac(mnuNastaveniGauss, "mnuGaussJednicky", QStringLiteral("Jedničky na diagonále"), false);
    mnuGaussCela = Prepinac(mnuNastaveniGauss, "mnuGaussCela", QStringLiteral("Celá čísla"), false);
    mnuImaginarniPromenna = Podmenu(mnuNastaveni, "mnuImaginarniPromenna", QStringLiteral("&Imaginární proměnná"));
    mnuImgI = Prepinac(mnuImaginarniPromenna, "mnuImgI", QStringLiteral("Ma&tematická ( i )"), true);
    mnuImgI->setData(105);
    mnuImgJ = Prepinac(mnuImaginarniPromenna, "mnuImgJ", QStringLiteral("&Elektrotechnická ( j )"), false);
    mnuImgJ->setData(106);
    mnuImgVlastni = Prepinac(mnuImaginarniPromenna, "mnuImgVlastni", QStringLiteral("&Vlastní..."), false);
    mnuImgVlastni->setData(0);
    mnuZpravy = Podmenu(mnuNastaveni, "mnuZpravy", QStringLiteral("&Zprávy"), -1, QStringLiteral("Zobrazování zpráv"));
    mnuZpravaNepresne =
        Prepinac(mnuZpravy, "mnuZpravaNepresne", QStringLiteral("Zobrazovat hlášku o nepřesném výpočtu"), true);
    mnuZlomky = Podmenu(mnuNastaveni, "mnuZlomky", QStringLiteral("Z&lomky"));
    mnuOddelitCelouCast = Prepinac(mnuZlomky, "mnuOddelitCelouCast", QStringLiteral("Oddělit celou část"), true);
}

void TMainForm::VytvorMenuUpravyOknaNapoveda()
{
    mnuUpravy = HlavniMenu(menuBar(), "mnuUpravy", QStringLiteral("&Úpravy"), QStringLiteral("Edit commands"));
    mnuVyjmout = Polozka(mnuUpravy, "mnuVyjmout", QStringLiteral("Vy&jmout"), 0,
                         QStringLiteral("Vyjmout|Vyjme text buňky a umístí ho do schránky"),
                         QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuKopirovat = Polozka(mnuUpravy, "mnuKopirovat", QStringLiteral("&Kopírovat"), 1,
                           QStringLiteral("Kopírovat|Kopírovat označený text do schránky"),
                           QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuVlozit = Polozka(mnuUpravy, "mnuVlozit", QStringLiteral("&Vložit"), 2,
                        QStringLiteral("Vložit|Vložit text ze schránky"), QKeySequence(Qt::CTRL | Qt::Key_V));

    mnuOkna = HlavniMenu(menuBar(), "mnuOkna", QStringLiteral("&Okna"), QStringLiteral("Window related commands"));
    mnuKaskadne = Polozka(mnuOkna, "mnuKaskadne", QStringLiteral("&Kaskádně"), 17, QStringLiteral("Kaskádově"));
    mnuDlazdiceH = Polozka(mnuOkna, "mnuDlazdiceH", QStringLiteral("Dlaždice &Horizontálně"), 15,
                           QStringLiteral("Dlaždice Horizontálně"));
    mnuDlazdiceV = Polozka(mnuOkna, "mnuDlazdiceV", QStringLiteral("Dlaždice &Vertikálně"), 16,
                           QStringLiteral("Dlaždice Vertikálně"));
    mnuMinimalizovatVse = Polozka(mnuOkna, "mnuMinimalizovatVse", QStringLiteral("&Minimalizovat vše"), -1,
                                  QStringLiteral("Minimalizovat vše"));
    mnuOkna->addSeparator();
    mnuPrizpusobitSloupce = Polozka(mnuOkna, "mnuPrizpusobitSloupce", QStringLiteral("&Přizpůsobit šířku sloupců"), -1,
                                    QStringLiteral("Přizpůsobit šířku sloupců|Rozšířit sloupce aktivní velorin "
                                                   "podle nejdelšího textu"));

    mnuNapoveda = HlavniMenu(menuBar(), "mnuNapoveda", QStringLiteral("&Nápověda"), QStringLiteral("Témata nápovědy"));
    mnuOAplikaci = Polozka(mnuNapoveda, "mnuOAplikaci", QStringLiteral("O &Aplikaci..."), -1, QStringLiteral("O aplikaci"));
}

void TMainForm::VytvorPopupMenu()
{
    ppmNovy = new QMenu(this);
    ppmNovy->setObjectName(QStringLiteral("ppmNovy"));
    mnuPNovaVelorin = PolozkaPopup(ppmNovy, "mnuPNovaVelorin", QStringLiteral("Nová velorin"), 34, mnuNovaVelorin);
    mnuPNovaSoustava = PolozkaPopup(ppmNovy, "mnuPNovaSoustava", QStringLiteral("Nová soustava"), 35, mnuNovaSoustava);

    ppmNahodne = new QMenu(this);
    ppmNahodne->setObjectName(QStringLiteral("ppmNahodne"));
    mnuPNahodneCisla = PolozkaPopup(ppmNahodne, "mnuPNahodneCisla", QStringLiteral("Vyplnit celými náhodnými čísly"),
                                    18, mnuNahodneCisla);
    mnuPNahodneZlomky =
        PolozkaPopup(ppmNahodne, "mnuPNahodneZlomky", QStringLiteral("Vyplnit náhodnými zlomky"), 19, mnuNahodneZlomky);
    mnuPNahodneDesetinna = PolozkaPopup(ppmNahodne, "mnuPNahodneDesetinna",
                                        QStringLiteral("Vyplnit náhodnými desetinnými čísly"), 20, mnuNahodneDesetinna);
    mnuPNahodneKomplex = PolozkaPopup(ppmNahodne, "mnuPNahodneKomplex",
                                      QStringLiteral("Vyplnit náhodnými komplexními čísly"), 38, mnuNahodneKomplex);

    ppmNahodneSoustava = new QMenu(this);
    ppmNahodneSoustava->setObjectName(QStringLiteral("ppmNahodneSoustava"));
    mnuPNahodneSoustavaCisla =
        PolozkaPopup(ppmNahodneSoustava, "mnuPNahodneSoustavaCisla", QStringLiteral("Vyplnit soustavu celými náhodnými čísly"),
                     18, mnuNahodneSoustavaCisla);
    mnuPNahodneSoustavaZlomky =
        PolozkaPopup(ppmNahodneSoustava, "mnuPNahodneSoustavaZlomky", QStringLiteral("Vyplnit soustavu náhodnými zlomky"),
                     19, mnuNahodneSoustavaZlomky);
    mnuPNahodneSoustavaDesetinna = PolozkaPopup(ppmNahodneSoustava, "mnuPNahodneSoustavaDesetinna",
                                                QStringLiteral("Vyplnit soustavu náhodnými desetinnými čísly"), 20,
                                                mnuNahodneSoustavaDesetinna);
    mnuPNahodneSoustavaKomplex = PolozkaPopup(ppmNahodneSoustava, "mnuPNahodneSoustavaKomplex",
                                              QStringLiteral("Vyplnit soustavu náhodnými komplexními čísly"), 38,
                                              mnuNahodneSoustavaKomplex);
}

// A tool button linked to a menu item: the item's caption, hint and picture (unless `obrazek` says
// otherwise), and pressing it runs the item.
QAction* TMainForm::Tlacitko(QToolBar* lista, QAction* dvojce, int obrazek)
{
    auto* a = new QAction(obrazek == -2 ? dvojce->icon() : Obrazek(obrazek), dvojce->text(), this);
    a->setToolTip(dvojce->toolTip());
    a->setStatusTip(dvojce->statusTip());
    connect(a, &QAction::triggered, dvojce, &QAction::trigger);
    lista->addAction(a);
    return a;
}

void TMainForm::VytvorNastrojoveLisy()
{
    auto pojmenuj = [](QAction* a, const char* jmeno) {
        a->setObjectName(QLatin1String(jmeno));
        return a;
    };
    // A button with its own tool tip that runs a menu item.
    auto tlacitkoSHintem = [&](QToolBar* lista, const char* jmeno, QAction* dvojce, int obrazek, const QString& hint) {
        QAction* a = pojmenuj(Tlacitko(lista, dvojce, obrazek), jmeno);
        NastavHint(a, hint);
        return a;
    };
    // A button whose body and arrow both open a pop-up menu.
    auto tlacitkoSMenu = [&](QToolBar* lista, QAction* a, QMenu* menu, QToolButton::ToolButtonPopupMode rezim) {
        a->setMenu(menu);
        lista->addAction(a);
        if (auto* b = qobject_cast<QToolButton*>(lista->widgetForAction(a)))
            b->setPopupMode(rezim);
    };

    tlbSoubor = Lista(this, "tlbSoubor", QStringLiteral("Soubor"));
    tlbSoubor->setFloatable(true);
    tolNova = pojmenuj(new QAction(Obrazek(34), QStringLiteral("Nová"), this), "tolNova");
    NastavHint(tolNova, QStringLiteral("New|Create a new file"));
    tlacitkoSMenu(tlbSoubor, tolNova, ppmNovy, QToolButton::MenuButtonPopup);
    tobOtevrit = pojmenuj(Tlacitko(tlbSoubor, mnuOtevrit), "tobOtevrit");
    tobUlozit = pojmenuj(Tlacitko(tlbSoubor, mnuUlozit), "tobUlozit");
    tlbSoubor->addSeparator();
    tobVyjmout = pojmenuj(Tlacitko(tlbSoubor, mnuVyjmout), "tobVyjmout");
    tobKopirovat = pojmenuj(Tlacitko(tlbSoubor, mnuKopirovat), "tobKopirovat");
    tobVlozit = pojmenuj(Tlacitko(tlbSoubor, mnuVlozit), "tobVlozit");
    tlbSoubor->addSeparator();
    tobKaskadne = tlacitkoSHintem(tlbSoubor, "tobKaskadne", mnuKaskadne, 17, QStringLiteral("Cascade"));
    tobDlazdiceV = tlacitkoSHintem(tlbSoubor, "tobDlazdiceV", mnuDlazdiceH, 15, QStringLiteral("Tile Horizontally"));
    tobDlazdiceH = tlacitkoSHintem(tlbSoubor, "tobDlazdiceH", mnuDlazdiceV, 16, QStringLiteral("Tile Vertically"));

    tlbVelorin = Lista(this, "tlbVelorin", QStringLiteral("Velorin"));
    tobNahodne = pojmenuj(new QAction(Obrazek(18), mnuNahodne->menuAction()->text(), this), "tobNahodne");
    tobNahodne->setToolTip(mnuNahodne->menuAction()->toolTip());
    tobNahodne->setStatusTip(mnuNahodne->menuAction()->statusTip());
    tlacitkoSMenu(tlbVelorin, tobNahodne, ppmNahodne, QToolButton::InstantPopup);
    // No hint: the button shows no tool tip (see eventFilter).
    tobNahodneSoustava = pojmenuj(new QAction(Obrazek(21), QString(), this), "tobNahodneSoustava");
    tlacitkoSMenu(tlbVelorin, tobNahodneSoustava, ppmNahodneSoustava, QToolButton::InstantPopup);
    tlbVelorin->addSeparator();
    tobZobrazitParametry = pojmenuj(Tlacitko(tlbVelorin, mnuZobrazitParametry), "tobZobrazitParametry");
    tobZobrazitParametry->setText(QString());
    tobZobrazitParametry->setToolTip(QString());
    tobZobrazitParametry->setStatusTip(QString());
    tobTransponovat = pojmenuj(Tlacitko(tlbVelorin, mnuTransponovat), "tobTransponovat");
    tobInverzni = pojmenuj(Tlacitko(tlbVelorin, mnuInverzni), "tobInverzni");
    tobOpacna = pojmenuj(Tlacitko(tlbVelorin, mnuOpacna), "tobOpacna");
    tobNasobitK = pojmenuj(Tlacitko(tlbVelorin, mnuNasobitK), "tobNasobitK");
    tobHorniTrojuh = pojmenuj(Tlacitko(tlbVelorin, mnuHorniTrojuh), "tobHorniTrojuh");
    tobDolniTrojuh = pojmenuj(Tlacitko(tlbVelorin, mnuDolniTrojuh), "tobDolniTrojuh");
    tobDiagonalni = pojmenuj(Tlacitko(tlbVelorin, mnuDiagonalni), "tobDiagonalni");
    tobJednotkova = pojmenuj(Tlacitko(tlbVelorin, mnuJednotkova), "tobJednotkova");
    tlbVelorin->addSeparator();
    tobScitat = pojmenuj(Tlacitko(tlbVelorin, mnuScitat), "tobScitat");
    tobOdcitat = pojmenuj(Tlacitko(tlbVelorin, mnuOdecitat), "tobOdcitat");
    tobNasobit = pojmenuj(Tlacitko(tlbVelorin, mnuNasobit), "tobNasobit");

    tlbRadkySloupce = Lista(this, "tlbRadkySloupce", QStringLiteral("Řádky a sloupce"));
    tobNazev = pojmenuj(Tlacitko(tlbRadkySloupce, mnuNazev), "tobNazev");
    tobVybrat = pojmenuj(Tlacitko(tlbRadkySloupce, mnuVybrat), "tobVybrat");
    tobVybrat->setCheckable(true);
    tobRadkyPridat = pojmenuj(Tlacitko(tlbRadkySloupce, mnuRadkyPridat), "tobRadkyPridat");
    tobRadkyOdebrat = pojmenuj(Tlacitko(tlbRadkySloupce, mnuRadkyOdebrat), "tobRadkyOdebrat");
    tobSloupcePridat = pojmenuj(Tlacitko(tlbRadkySloupce, mnuSloupcePridat), "tobSloupcePridat");
    tobSloupceOdebrat = pojmenuj(Tlacitko(tlbRadkySloupce, mnuSloupceOdebrat), "tobSloupceOdebrat");
    tobOriznout = pojmenuj(Tlacitko(tlbRadkySloupce, mnuOriznout), "tobOriznout");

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
    return QMainWindow::eventFilter(o, e);
}

void TMainForm::PripojVlastniPrikazy()
{
    // The body of tolNova repeats the last "new" command.
    connect(tolNova, &QAction::triggered, this,
            [this] { (druhNova_ == 1 ? mnuNovaSoustava : mnuNovaVelorin)->trigger(); });

    Pripoj(mnuZavrit, [this] {
        if (TMDIChild* okno = AktivniOkno())
            okno->Ram()->close();
    });
    Pripoj(mnuKonec, [this] { close(); });

    Pripoj(mnuVyjmout, [] {
        if (QLineEdit* e = TextovePole())
            e->cut();
    });
    Pripoj(mnuKopirovat, [] {
        if (QLineEdit* e = TextovePole())
            e->copy();
    });
    Pripoj(mnuVlozit, [] {
        if (QLineEdit* e = TextovePole())
            e->paste();
    });

    Pripoj(mnuKaskadne, [this] { Kaskadne(); });
    Pripoj(mnuDlazdiceH, [this] { Dlazdice(true); });
    Pripoj(mnuDlazdiceV, [this] { Dlazdice(false); });
    Pripoj(mnuMinimalizovatVse, [this] { MinimalizovatVse(); });
    Pripoj(mnuPrizpusobitSloupce, [this] {
        if (TMDIChild* okno = AktivniOkno())
            okno->PrizpusobitSloupce();
    });
    connect(mnuOkna, &QMenu::aboutToShow, this, [this] { AktualizujSeznamOken(); });

    for (QAction* a : {mnuImgI, mnuImgJ, mnuImgVlastni})
        Pripoj(a, [this, a] { mnuImgVlastniClick(a); });
    Pripoj(mnuGaussJednicky, [this] { mnuGaussClick(mnuGaussJednicky, mnuGaussCela); });
    Pripoj(mnuGaussCela, [this] { mnuGaussClick(mnuGaussCela, mnuGaussJednicky); });
    connect(mnuOddelitCelouCast, &QAction::toggled, this, [](bool zapnuto) { velorin::OddelitCelouCast = zapnuto; });
}

} // namespace velorin::gui
