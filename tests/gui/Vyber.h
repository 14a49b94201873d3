#pragma once
// Selects grid cells of a matrix window (matrix rows r0..r1, columns c0..c1, 0-based) as a mouse drag would.
#include <QAbstractItemModel>
#include <QItemSelectionModel>

#include "gui/PrvkyOkna.h"
#include "window/CHILDWIN.h"
#include "window/CHILDWIN_Mrizka.h"

inline void OznacOblast(velorin::gui::TMDIChild* okno, int r0, int c0, int r1, int c1)
{
    QAbstractItemModel* model = Mrizka(okno)->model();
    Mrizka(okno)->setCurrentIndex(model->index(r0, c0));
    Mrizka(okno)->selectionModel()->select(QItemSelection(model->index(r0, c0), model->index(r1, c1)),
                                               QItemSelectionModel::ClearAndSelect);
}
