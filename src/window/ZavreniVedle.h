#pragma once
// A window beside a matrix window (an answer, a working) closes by its button, by Esc anywhere in it, and
// with the matrix window it belongs to. Closed by itself, it hands the focus back to that matrix window.
// An answer's window says in one banner, the same everywhere, that the matrix changed since.
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "window/CHILDWIN.h"

namespace velorin::gui {

inline void PripravZastarani(QLabel& l)
{
    l.setObjectName(QStringLiteral("lblZastarale"));
    l.setWordWrap(true);
    l.setText(QStringLiteral("Velorin se od výpočtu změnila, výsledek jí už neodpovídá."));
    l.setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #5a4500; padding: 3px; }"));
    l.hide();
}

inline void PripojZavreni(QWidget& okno, QPushButton& btnZavrit, TMDIChild& matice)
{
    auto zavrit = [&okno] {
        if (auto* ram = qobject_cast<QMdiSubWindow*>(okno.parentWidget()))
            ram->close();
        else
            okno.close();
    };
    QObject::connect(&btnZavrit, &QPushButton::clicked, &okno, zavrit);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &okno);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, &okno, [zavrit] {
        // An open drop-down of the window takes Esc for itself.
        if (QWidget* seznam = QApplication::activePopupWidget())
            seznam->close();
        else
            zavrit();
    });
    auto maticeZavrena = std::make_shared<bool>(false);
    QObject::connect(&matice, &TMDIChild::Zavira, &okno, [zavrit, maticeZavrena] {
        *maticeZavrena = true;
        zavrit();
    });
    // The workspace activates a window of its own choice when this one goes; the matrix window is
    // activated after it.
    QObject::connect(&okno, &QObject::destroyed, &matice, [&matice, maticeZavrena] {
        QPointer<QMdiSubWindow> ram = matice.Ram();
        if (*maticeZavrena || !ram)
            return;
        QTimer::singleShot(0, ram, [ram] {
            if (ram->isVisible() && ram->mdiArea())
                ram->mdiArea()->setActiveSubWindow(ram);
        });
    });
}

} // namespace velorin::gui
