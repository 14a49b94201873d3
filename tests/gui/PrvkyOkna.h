#pragma once
// The controls of a matrix window, found by their object names: the window keeps them to itself, and a
// test reaches them as a user does, by the window it looks at.
#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>

#include "window/CHILDWIN.h"
#include "window/CHILDWIN_Mrizka.h"

struct PrvkyOkna {
    velorin::gui::TMrizka* stgVelorin;
    QProgressBar* gauProgress;
    QFrame* pnlParametry;
    QLineEdit* edtHodnost;
    QLineEdit* edtDeterminant;
    QPushButton* btnPrepocitat;
    QCheckBox* chkPrepocitavat;
    QPushButton* btnSkryt;
    QMenu* ppmMrizka;
    QAction* mnuPrizpusobitSloupce;
};

template <class T> T* PrvekOkna(const velorin::gui::TMDIChild* okno, const char* jmeno)
{
    T* p = okno->findChild<T*>(QString::fromLatin1(jmeno));
    if (!p)
        qFatal("a matrix window has no control %s", jmeno);
    return p;
}

inline PrvkyOkna Prvky(const velorin::gui::TMDIChild* okno)
{
    return {PrvekOkna<velorin::gui::TMrizka>(okno, "stgVelorin"),
            PrvekOkna<QProgressBar>(okno, "gauProgress"),
            PrvekOkna<QFrame>(okno, "pnlParametry"),
            PrvekOkna<QLineEdit>(okno, "edtHodnost"),
            PrvekOkna<QLineEdit>(okno, "edtDeterminant"),
            PrvekOkna<QPushButton>(okno, "btnPrepocitat"),
            PrvekOkna<QCheckBox>(okno, "chkPrepocitavat"),
            PrvekOkna<QPushButton>(okno, "btnSkryt"),
            PrvekOkna<QMenu>(okno, "ppmMrizka"),
            PrvekOkna<QAction>(okno, "mnuPrizpusobitSloupce")};
}

// The grid alone, the control tests reach most.
inline velorin::gui::TMrizka* Mrizka(const velorin::gui::TMDIChild* okno)
{
    return PrvekOkna<velorin::gui::TMrizka>(okno, "stgVelorin");
}

// The grid's texts, row by row with " | " between cells: what the grid shows, to compare with a matrix's.
inline QStringList TextyMrizky(const velorin::gui::TMDIChild* okno)
{
    const QAbstractItemModel* m = Mrizka(okno)->model();
    QStringList radky;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList bunky;
        for (int c = 0; c < m->columnCount(); ++c)
            bunky.append(m->index(r, c).data().toString());
        radky.append(bunky.join(QStringLiteral(" | ")));
    }
    return radky;
}
