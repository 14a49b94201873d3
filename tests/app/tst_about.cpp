// The about box: its fixed texts, read-only memos with something in them, and OK that closes it.
#include "app/about.h"
#include "app/Verze.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace velorin::gui;

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void obsah();
    void okZavira();
    void verzeZBuildu();
};

void TestAbout::obsah()
{
    TAboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("O aplikaci"));
    QCOMPARE(box.lblNazev->text(), QStringLiteral("Velorin 2"));
    QCOMPARE(box.lblVerze->text(), QStringLiteral("v 2.1.5"));
    QCOMPARE(box.lblHistorie->text(), QStringLiteral("Historie:"));
    QCOMPARE(box.lblInformace->text(), QStringLiteral("Informace:"));
    QVERIFY(!box.imgIkona->pixmap().isNull());
    // Only the relation of the two fonts is checked, since the sizes themselves may differ between
    // platforms.
    QVERIFY(box.lblNazev->font().pointSizeF() > box.lblVerze->font().pointSizeF());
    for (QPlainTextEdit* memo : {box.memHistorie, box.memInformace}) {
        QVERIFY(memo->isReadOnly());
        QVERIFY(memo->toPlainText().size() > 100);
    }
    QCOMPARE(box.btnOK->text(), QStringLiteral("OK"));
    QVERIFY(box.btnOK->isDefault());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Equal least and greatest sizes mean that the user cannot resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
}

void TestAbout::okZavira()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The key goes to the dialog, not to the button: QDialog passes Return on to its default
    // button, so this relies on btnOK being the default, as obsah checks.
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

// The program reports the build's version, and the about box shows the same one.
void TestAbout::verzeZBuildu()
{
    // The name and version belong to the whole process and stay set afterwards; being the last
    // slot, this test passes them on to no other.
    PojmenujAplikaci();
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Velorin 2"));
    QCOMPARE(QApplication::applicationVersion(), QLatin1String(VerzeProgramu));
    TAboutBox box;
    QCOMPARE(box.lblVerze->text(), QStringLiteral("v ") + QApplication::applicationVersion());
}

// Creates the QApplication before the slots run; no widget can be built without one.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
