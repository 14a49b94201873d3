// Every command of the main window that has a picture shows the picture of its number, in both sizes.
#include "app/MAIN.h"
#include "shell/Obrazky.h"

#include <QAction>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace velorin::gui;

namespace {

struct Polozka {
    const char* jmeno;
    QAction* (*akce)(const TMainForm&);
    int obrazek;
};

#define AKCE(clen, cislo) Polozka{#clen, [](const TMainForm& f) { return f.clen; }, cislo}
#define PODMENU(clen, cislo) Polozka{#clen, [](const TMainForm& f) { return f.clen->menuAction(); }, cislo}

const Polozka Polozky[] = {
    // "&Soubor"
    PODMENU(mnuNova, 6), AKCE(mnuNovaVelorin, 34), AKCE(mnuNovaSoustava, 35), AKCE(mnuOtevrit, 7),
    AKCE(mnuUlozit, 8),
    // "&Velorin"
    AKCE(mnuNazev, 45), AKCE(mnuVybrat, 39), AKCE(mnuRadkyPridat, 41), AKCE(mnuRadkyOdebrat, 42),
    AKCE(mnuSloupcePridat, 43), AKCE(mnuSloupceOdebrat, 44), AKCE(mnuOriznout, 40),
    PODMENU(mnuNahodne, 18), PODMENU(mnuNahodneSoustava, 21),
    AKCE(mnuNahodneSoustavaCisla, 18), AKCE(mnuNahodneSoustavaZlomky, 19),
    AKCE(mnuNahodneSoustavaDesetinna, 20), AKCE(mnuNahodneSoustavaKomplex, 38),
    AKCE(mnuNahodneCisla, 18), AKCE(mnuNahodneZlomky, 19), AKCE(mnuNahodneDesetinna, 20),
    AKCE(mnuNahodneKomplex, 38),
    AKCE(mnuZobrazitParametry, 37), AKCE(mnuTransponovat, 22), AKCE(mnuOpacna, 23), AKCE(mnuInverzni, 33),
    AKCE(mnuNasobitK, 24), AKCE(mnuHorniTrojuh, 25), AKCE(mnuDolniTrojuh, 26), AKCE(mnuDiagonalni, 36),
    AKCE(mnuJednotkova, 27), AKCE(mnuScitat, 29), AKCE(mnuOdecitat, 30), AKCE(mnuNasobit, 31),
    // "&Úpravy", "&Okna"
    AKCE(mnuVyjmout, 0), AKCE(mnuKopirovat, 1), AKCE(mnuVlozit, 2),
    AKCE(mnuKaskadne, 17), AKCE(mnuDlazdiceH, 15), AKCE(mnuDlazdiceV, 16),
    // File tool bar; the tile buttons carry the pictures in this crossed order
    AKCE(tolNova, 34), AKCE(tobOtevrit, 7), AKCE(tobUlozit, 8),
    AKCE(tobVyjmout, 0), AKCE(tobKopirovat, 1), AKCE(tobVlozit, 2),
    AKCE(tobKaskadne, 17), AKCE(tobDlazdiceV, 15), AKCE(tobDlazdiceH, 16),
    // Matrix tool bar
    AKCE(tobNahodne, 18), AKCE(tobNahodneSoustava, 21), AKCE(tobZobrazitParametry, 37),
    AKCE(tobTransponovat, 22), AKCE(tobInverzni, 33), AKCE(tobOpacna, 23), AKCE(tobNasobitK, 24),
    AKCE(tobHorniTrojuh, 25), AKCE(tobDolniTrojuh, 26), AKCE(tobDiagonalni, 36), AKCE(tobJednotkova, 27),
    AKCE(tobScitat, 29), AKCE(tobOdcitat, 30), AKCE(tobNasobit, 31),
    // Rows-and-columns tool bar
    AKCE(tobNazev, 45), AKCE(tobVybrat, 39), AKCE(tobRadkyPridat, 41), AKCE(tobRadkyOdebrat, 42),
    AKCE(tobSloupcePridat, 43), AKCE(tobSloupceOdebrat, 44), AKCE(tobOriznout, 40),
    // Pop-up menus
    AKCE(mnuPNovaVelorin, 34), AKCE(mnuPNovaSoustava, 35),
    AKCE(mnuPNahodneCisla, 18), AKCE(mnuPNahodneZlomky, 19), AKCE(mnuPNahodneDesetinna, 20),
    AKCE(mnuPNahodneKomplex, 38),
    AKCE(mnuPNahodneSoustavaCisla, 18), AKCE(mnuPNahodneSoustavaZlomky, 19),
    AKCE(mnuPNahodneSoustavaDesetinna, 20), AKCE(mnuPNahodneSoustavaKomplex, 38),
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
    const QIcon ikona = p.akce(*hlavni_)->icon();
    QVERIFY(!ikona.isNull());
    for (int velikost : {16, 32})
        QVERIFY2(Obraz(ikona, velikost) == Obraz(Obrazek(p.obrazek), velikost),
                 qPrintable(QStringLiteral("not picture %1 at %2 px").arg(p.obrazek).arg(velikost)));
}

QTEST_MAIN(TestObrazkyAkci)
#include "tst_obrazky_akci.moc"
