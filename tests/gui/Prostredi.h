#pragma once
// The whole program as it starts (main window and every dialog, the commands connected), with a scripted
// answerer and a private settings store, plus helpers to open matrices and read the result windows.
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include "app/Aplikace.h"
#include "gui/ScriptedAnswers.h"
#include "gui/TestSettings.h"
#include "matrix/Matice.h"
#include "window/CHILDWIN.h"
#include "window/CHILDWIN_Mrizka.h"

struct Prostredi {
    TestSettings nastaveni;
    velorin::gui::TAplikace app;
    velorin::gui::TMainForm& f = app.MainForm;
    ScriptedAnswers odpovedi;

    Prostredi()
    {
        f.NastavDotazy(&odpovedi);
        f.show();
    }
    ~Prostredi() { f.NastavDotazy(nullptr); }

    // Opens `m` in a new window (it becomes the active one) and returns that window.
    velorin::gui::TMDIChild* Otevri(velorin::TVelorin m)
    {
        f.ZobrazVOkne(std::move(m));
        return f.AktivniOkno();
    }
    void Aktivuj(velorin::gui::TMDIChild* okno) { f.Plocha()->setActiveSubWindow(okno->Ram()); }
    int PocetOken() const { return int(f.OknaMatic().size()); }
};

// Matrices in tests are written as their cell texts (matrix/Matice.h); Bunky carries them in data tables.
using velorin::test::Matice;
using velorin::test::Soustava;
using Bunky = velorin::test::Texty;
Q_DECLARE_METATYPE(Bunky)

// The cell texts of a matrix, row by row, cells separated by " | ".
inline QStringList Texty(const velorin::TVelorin& m)
{
    QStringList radky;
    for (const velorin::TRadekVelorin& radek : m.Prvky) {
        QStringList bunky;
        for (const velorin::TKomplexniZlomek& z : radek)
            bunky.append(QString::fromStdString(z.NaText()));
        radky.append(bunky.join(QStringLiteral(" | ")));
    }
    return radky;
}

inline QStringList Polozky(const QComboBox* seznam)
{
    QStringList p;
    for (int i = 0; i < seznam->count(); ++i)
        p.append(seznam->itemText(i));
    return p;
}

inline QStringList Titulky(const QList<velorin::gui::TMDIChild*>& okna)
{
    QStringList t;
    for (const velorin::gui::TMDIChild* o : okna)
        t.append(o->Titulek());
    return t;
}
