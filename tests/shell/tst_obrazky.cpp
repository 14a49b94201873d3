// The pictures of the shared list, the program icon and the background come out of the resources
// whole, in both sizes, and each picture is a picture of its own.
#include "shell/Obrazky.h"

#include <QImage>
#include <QTest>

using namespace velorin::gui;

namespace {

// Share of pixels that are not fully transparent: a picture that failed to draw or load has none.
double PodilKresby(const QImage& obraz)
{
    const QImage argb = obraz.convertToFormat(QImage::Format_ARGB32);
    int kresba = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            kresba += qAlpha(argb.pixel(x, y)) > 0;
    return double(kresba) / (argb.width() * argb.height());
}

} // namespace

class TestObrazky : public QObject {
    Q_OBJECT
private slots:
    void obrazekMaObeVelikosti_data();
    void obrazekMaObeVelikosti();
    void obrazkyJsouRuzne();
    void cisloMimoSeznamDavaPrazdnouIkonu();
    void ikonaProgramu();
    void pozadi();
};

void TestObrazky::obrazekMaObeVelikosti_data()
{
    QTest::addColumn<int>("cislo");
    for (int i = 0; i < PocetObrazku; ++i)
        QTest::addRow("%d", i) << i;
}

void TestObrazky::obrazekMaObeVelikosti()
{
    QFETCH(int, cislo);
    const QIcon ikona = Obrazek(cislo);
    QVERIFY(!ikona.isNull());
    // The icon engine never enlarges: a 32 px pixmap exists only when the 32 px drawing loaded.
    for (int velikost : {16, 32}) {
        const QPixmap p = ikona.pixmap(velikost, velikost);
        QCOMPARE(p.size(), QSize(velikost, velikost));
        QVERIFY2(PodilKresby(p.toImage()) > 0.15, qPrintable(QStringLiteral("%1 px").arg(velikost)));
    }
    // On a screen of double density the 16 px place gets the 32 px drawing.
    QCOMPARE(ikona.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
}

void TestObrazky::obrazkyJsouRuzne()
{
    QList<QImage> obrazy;
    for (int i = 0; i < PocetObrazku; ++i)
        obrazy << Obrazek(i).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int a = 0; a < PocetObrazku; ++a)
        for (int b = a + 1; b < PocetObrazku; ++b)
            QVERIFY2(obrazy[a] != obrazy[b], qPrintable(QStringLiteral("%1 = %2").arg(a).arg(b)));
}

void TestObrazky::cisloMimoSeznamDavaPrazdnouIkonu()
{
    QVERIFY(Obrazek(-1).isNull());
    QVERIFY(Obrazek(PocetObrazku).isNull());
}

void TestObrazky::ikonaProgramu()
{
    const QIcon ikona = IkonaProgramu();
    QVERIFY(!ikona.isNull());
    for (int velikost : {16, 32, 48, 64, 128, 256}) {
        const QPixmap p = ikona.pixmap(velikost, velikost);
        QCOMPARE(p.size(), QSize(velikost, velikost));
        QVERIFY(PodilKresby(p.toImage()) > 0.5);
    }
}

void TestObrazky::pozadi()
{
    const QPixmap p = ObrazekPozadi();
    QVERIFY(!p.isNull());
    QCOMPARE(p.size(), QSize(300, 200));
    // It lies on the black background of the frame: black at its edge, so no seam shows.
    const QImage obraz = p.toImage();
    for (const QPoint& roh : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 199), QPoint(299, 199)})
        QCOMPARE(QColor(obraz.pixel(roh)), QColor(Qt::black));
}

QTEST_MAIN(TestObrazky)
#include "tst_obrazky.moc"
