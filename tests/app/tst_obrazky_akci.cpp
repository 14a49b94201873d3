// Every command of the main window that has a picture shows the picture of its number, in both sizes; so
// does every tool button, whether it shows its menu item's action or one of its own.
#include "app/MAIN.h"
#include "shell/Obrazky.h"

#include <QAction>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace velorin::gui;

namespace {

// A command's action, a submenu's menu action or a tool button, by its name.
struct Polozka {
    const char* jmeno;
    int obrazek;
};

const Polozka Polozky[] = {
    // "&Soubor"
    {"mnuNova", 6}, {"mnuNovaVelorin", 34}, {"mnuNovaSoustava", 35}, {"mnuOtevrit", 7},
    {"mnuUlozit", 8},
    // "&Velorin"
    {"mnuNazev", 45}, {"mnuVybrat", 39}, {"mnuRadkyPridat", 41}, {"mnuRadkyOdebrat", 42},
    {"mnuSloupcePridat", 43}, {"mnuSloupceOdebrat", 44}, {"mnuOriznout", 40},
    {"mnuNahodne", 18}, {"mnuNahodneSoustava", 21},
    {"mnuNahodneSoustavaCisla", 18}, {"mnuNahodneSoustavaZlomky", 19},
    {"mnuNahodneSoustavaDesetinna", 20}, {"mnuNahodneSoustavaKomplex", 38},
    {"mnuNahodneCisla", 18}, {"mnuNahodneZlomky", 19}, {"mnuNahodneDesetinna", 20},
    {"mnuNahodneKomplex", 38},
    {"mnuZobrazitParametry", 37}, {"mnuTransponovat", 22}, {"mnuOpacna", 23}, {"mnuInverzni", 33},
    {"mnuNasobitK", 24}, {"mnuHorniTrojuh", 25}, {"mnuDolniTrojuh", 26}, {"mnuDiagonalni", 36},
    {"mnuJednotkova", 27}, {"mnuScitat", 29}, {"mnuOdecitat", 30}, {"mnuNasobit", 31},
    // "&Úpravy", "&Okna"
    {"mnuZpet", 46}, {"mnuZnovu", 47}, {"mnuVyjmout", 0}, {"mnuKopirovat", 1}, {"mnuVlozit", 2},
    {"mnuKaskadne", 17}, {"mnuDlazdiceH", 15}, {"mnuDlazdiceV", 16},
    // File tool bar; the tile buttons carry the pictures in this crossed order
    {"tolNova", 34}, {"tobOtevrit", 7}, {"tobUlozit", 8},
    {"tobVyjmout", 0}, {"tobKopirovat", 1}, {"tobVlozit", 2}, {"tobZpet", 46}, {"tobZnovu", 47},
    {"tobKaskadne", 17}, {"tobDlazdiceV", 15}, {"tobDlazdiceH", 16},
    // Matrix tool bar
    {"tobNahodne", 18}, {"tobNahodneSoustava", 21}, {"tobZobrazitParametry", 37},
    {"tobTransponovat", 22}, {"tobInverzni", 33}, {"tobOpacna", 23}, {"tobNasobitK", 24},
    {"tobHorniTrojuh", 25}, {"tobDolniTrojuh", 26}, {"tobDiagonalni", 36}, {"tobJednotkova", 27},
    {"tobScitat", 29}, {"tobOdcitat", 30}, {"tobNasobit", 31},
    // Rows-and-columns tool bar
    {"tobNazev", 45}, {"tobVybrat", 39}, {"tobRadkyPridat", 41}, {"tobRadkyOdebrat", 42},
    {"tobSloupcePridat", 43}, {"tobSloupceOdebrat", 44}, {"tobOriznout", 40},
    // Pop-up menus
    {"mnuPNovaVelorin", 34}, {"mnuPNovaSoustava", 35},
    {"mnuPNahodneCisla", 18}, {"mnuPNahodneZlomky", 19}, {"mnuPNahodneDesetinna", 20},
    {"mnuPNahodneKomplex", 38},
    {"mnuPNahodneSoustavaCisla", 18}, {"mnuPNahodneSoustavaZlomky", 19},
    {"mnuPNahodneSoustavaDesetinna", 20}, {"mnuPNahodneSoustavaKomplex", 38},
};

QImage Obraz(const QIcon& ikona, int velikost)
{
    return ikona.pixmap(velikost, velikost).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestObrazkyAkci : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void akceMaSvujObrazek_data();
    void akceMaSvujObrazek();

private:
    std::unique_ptr<TMainForm> hlavni_;
};

void TestObrazkyAkci::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    hlavni_ = std::make_unique<TMainForm>();
}

void TestObrazkyAkci::akceMaSvujObrazek_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(Polozky)); ++i)
        QTest::newRow(Polozky[i].jmeno) << i;
}

void TestObrazkyAkci::akceMaSvujObrazek()
{
    QFETCH(int, index);
    const Polozka& p = Polozky[index];
    const QString jmeno = QLatin1String(p.jmeno);
    const QToolButton* tlacitko = hlavni_->findChild<QToolButton*>(jmeno);
    const QAction* akce = hlavni_->findChild<QAction*>(jmeno);
    QVERIFY(tlacitko || akce);
    const QIcon ikona = tlacitko ? tlacitko->icon() : akce->icon();
    QVERIFY(!ikona.isNull());
    for (int velikost : {16, 32})
        QVERIFY2(Obraz(ikona, velikost) == Obraz(Obrazek(p.obrazek), velikost),
                 qPrintable(QStringLiteral("not picture %1 at %2 px").arg(p.obrazek).arg(velikost)));
}

QTEST_MAIN(TestObrazkyAkci)
#include "tst_obrazky_akci.moc"
