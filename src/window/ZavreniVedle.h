#pragma once
// A window beside a matrix window (an answer, a working) closes by its button, by Esc anywhere in it, and
// with the matrix window it belongs to.
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>

#include "window/CHILDWIN.h"

namespace velorin::gui {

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
    QObject::connect(esc, &QShortcut::activated, &okno, zavrit);
    QObject::connect(&matice, &TMDIChild::Zavira, &okno, zavrit);
}

} // namespace velorin::gui
