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

// A matrix written as "1,2;3,4": rows separated by semicolons, cells by commas, each cell a number text.
inline velorin::TVelorin Z(const QString& popis, const std::string& nazev = "A")
{
    const QStringList radky = popis.split(u';');
    const auto sloupcu = int32_t(radky.constFirst().split(u',').size());
    velorin::TVelorin m = velorin::TVelorin::Create(int32_t(radky.size()), sloupcu, nazev);
    for (int32_t r = 0; r < m.PocetRadku; ++r) {
        const QStringList bunky = radky[r].split(u',');
        for (int32_t c = 0; c < sloupcu; ++c)
            m.Prvky[size_t(r)][size_t(c)] = velorin::TKomplexniZlomek::CreateText(bunky[c].trimmed().toStdString());
    }
    return m;
}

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
