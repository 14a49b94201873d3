#pragma once
// Types a row operation into its dialog and applies it with Enter, as a user does: key by key, each with its
// text (keyClicks takes only Latin-1, and "ř₁" is not).
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "dialogs/uRadkovaUprava.h"

inline void ProvedUpravu(velorin::gui::TfrmRadkovaUprava& d, const QString& zapis)
{
    d.edtUprava->setFocus();
    d.edtUprava->selectAll();
    for (const QChar znak : zapis) {
        QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(d.edtUprava, &stisk);
    }
    QTest::keyClick(d.edtUprava, Qt::Key_Return);
}
