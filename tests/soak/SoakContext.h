#pragma once
// The state of one soak run: the whole program with the soak's answerer, the random source of the
// command sequence, what the commands predicted (windows open, error boxes they may show, files saved),
// and the invariants checked after every command.
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>

#include "app/Aplikace.h"
#include "gui/PrvkyOkna.h"
#include "matrix/PopisReseni.h"
#include "shell/Chyby.h"
#include "soak/SoakAnswers.h"
#include "soak/SoakLog.h"
#include "soak/SoakMatrices.h"
#include "soak/SoakVedle.h"
#include "window/CHILDWIN.h"
#include "window/CHILDWIN_Model.h"
#include "window/CHILDWIN_Mrizka.h"
#include "window/Geometrie.h"
#include "window/ZasobnikKroku.h"

namespace soak {

using velorin::gui::TMainForm;
using velorin::gui::TMDIChild;
using velorin::gui::TDruhNova;
using velorin::gui::TPrikaz;
using Kind = SoakAnswers::Kind;

// The size a command may grow a matrix to, so that every elimination stays quick.
constexpr int kMaxRadku = 8;
constexpr int kMaxSloupcu = 9;

struct Soak {
    Soak(velorin::gui::TAplikace& aplikace, SoakAnswers& odpovedi, const QString& slozka, quint32 seed, bool trace)
        : app(aplikace), f(aplikace.MainForm), odp(odpovedi), dir(slozka), rng(seed), log(trace)
    {
    }

    velorin::gui::TAplikace& app;
    TMainForm& f;
    SoakAnswers& odp;
    QDir dir;
    std::mt19937 rng;
    SoakLog log;

    // What the running command may or must lead to.
    QStringList problemy;
    QStringList povoleneChyby;    // error box texts the running command may show
    int ocekavanoOken = 0;

    // Every file saved, as it was saved last.
    struct Ulozeny {
        TVelorin obsah;
        bool text;        // written as semicolon text
        char znak;        // the imaginary symbol it was written with
        bool presne = false;  // text with the values its decimals lose as fractions
        bool oddelit = true;  // fractions written with the whole part apart
    };
    std::map<QString, Ulozeny> ulozene;
    // Names no file can be written under: in a folder that does not exist, or taken by a folder.
    std::set<QString> nezapisovatelne;
    int cisloSouboru = 0;
    // The matrix each open window had when it was opened, for undoing everything at the end.
    std::vector<std::pair<QPointer<TMDIChild>, TVelorin>> otevrene;
    const TVelorin* Otevreno(const TMDIChild* o) const
    {
        for (const auto& [okno, m] : otevrene)
            if (okno == o)
                return &m;
        return nullptr;
    }
    // The windows beside matrices that commands left open, with what they held then (OtiskVedle).
    std::vector<std::pair<QPointer<QWidget>, QString>> vedle;
    void NechVedle(QWidget* w)
    {
        std::erase_if(vedle, [w](const auto& z) { return z.first == w; });
        vedle.emplace_back(w, OtiskVedle(w));
        log.Pocitej(QStringLiteral("windows beside left open"));
        if (vedle.back().second.contains(QStringLiteral("[big ")))
            log.Pocitej(QStringLiteral("windows beside left open with big values"));
    }

    // ---- random choices ----
    int Nahodne(int od, int po)
    {
        if (po < od) {
            Problem(QStringLiteral("the soak drew from the empty range %1..%2").arg(od).arg(po));
            return od;
        }
        return std::uniform_int_distribution<int>(od, po)(rng);
    }
    bool Sance(double p) { return std::bernoulli_distribution(p)(rng); }
    template <class C> const auto& Jeden(const C& c) { return c[size_t(Nahodne(0, int(std::size(c)) - 1))]; }

    // ---- the windows ----
    TMDIChild* Aktivni() const { return f.AktivniOkno(); }
    QList<TMDIChild*> Okna() const { return f.OknaMatic(); }
    // Closed windows go away and posted events run, as the event loop would do after a command.
    void Usadit()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The window that `po` has and `pred` had not.
    static TMDIChild* Nove(const QList<TMDIChild*>& pred, const QList<TMDIChild*>& po)
    {
        for (TMDIChild* o : po)
            if (!pred.contains(o))
                return o;
        return nullptr;
    }

    // ---- outcomes ----
    void Problem(const QString& co) { problemy.append(co); }
    void Povol(const QString& zprava) { povoleneChyby.append(velorin::gui::TextChyby(zprava)); }
    // The floating-point errors of the cell arithmetic, when an operand is large enough to cause them.
    void PovolAritmetiku(std::initializer_list<const TVelorin*> operandy)
    {
        for (const TVelorin* m : operandy)
            if (Obrovska(*m)) {
                for (const char* z : {"Floating point overflow", "Invalid floating point operation",
                                      "Floating point division by zero"})
                    Povol(QString::fromLatin1(z));
                return;
            }
    }
    QStringList Chyby() const { return odp.Messages(Kind::Error); }
    // The error box of an exception, as the program shows it.
    static QString TextChyby(const std::exception& e) { return velorin::gui::TextChyby(QString::fromUtf8(e.what())); }

    // Compares the error boxes shown with those expected (empty: none).
    void OcekavejChyby(const QStringList& ocekavane, const QString& kde)
    {
        if (Chyby() != ocekavane)
            Problem(QStringLiteral("%1: error boxes [%2], expected [%3]").arg(kde, Chyby().join(" | "), ocekavane.join(" | ")));
    }

    // ---- the invariants after every command ----
    void Zkontroluj()
    {
        const int oknaVedle = ZkontrolujVedle();
        for (const SoakAnswers::Question& q : odp.unexpected)
            Problem(QStringLiteral("unexpected question (%1): %2 %3").arg(int(q.kind)).arg(q.caption, q.text));
        for (const QString& c : Chyby()) {
            log.Chyba(c);
            if (!povoleneChyby.contains(c))
                Problem(QStringLiteral("error box not allowed for this command: \"%1\"").arg(c));
        }

        const QList<TMDIChild*> okna = Okna();
        if (okna.size() != ocekavanoOken || f.Plocha()->subWindowList().size() != ocekavanoOken + oknaVedle)
            Problem(QStringLiteral("%1 matrix windows (%2 sub-windows), expected %3 and %4 beside them")
                        .arg(okna.size())
                        .arg(f.Plocha()->subWindowList().size())
                        .arg(ocekavanoOken)
                        .arg(oknaVedle));
        if (Aktivni() && !okna.contains(Aktivni()))
            Problem(QStringLiteral("the active window is not among the open ones"));
        if (!Aktivni() && !okna.isEmpty())
            log.Pocitej(QStringLiteral("commands after which no window was active"));
        for (TMDIChild* o : okna)
            ZkontrolujOkno(o);
        std::erase_if(otevrene, [](const auto& z) { return z.first.isNull(); });
        for (TMDIChild* o : okna)
            if (!Otevreno(o) && o->Kroky().Pridano() == 0)
                otevrene.emplace_back(o, o->Obsah());
        ZkontrolujPrikazy(int(okna.size()));
        ZkontrolujNastaveni();
        ZkontrolujRozpocet(okna);
    }

    // The undo budget: the program's total is the sum of every window's steps and the big values they
    // hold, each step counted for what it holds now, and within the budget unless nothing can go.
    void ZkontrolujRozpocet(const QList<TMDIChild*>& okna)
    {
        using velorin::gui::TZasobnikKroku;
        size_t soucet = TZasobnikKroku::PametVelkych();
        bool muzeZpet = false;
        for (TMDIChild* o : okna) {
            soucet += o->Kroky().Pamet();
            muzeZpet = muzeZpet || o->Kroky().MuzeZpet();
            if (o->Kroky().Pamet() != o->Kroky().PametPrepoctena())
                Problem(QStringLiteral("window \"%1\": its steps counted as %2 bytes, holding %3")
                            .arg(o->Titulek())
                            .arg(o->Kroky().Pamet())
                            .arg(o->Kroky().PametPrepoctena()));
        }
        if (soucet != TZasobnikKroku::PametVsech())
            Problem(QStringLiteral("the windows' steps add up to %1 bytes, the program counts %2")
                        .arg(soucet)
                        .arg(TZasobnikKroku::PametVsech()));
        if (TZasobnikKroku::PametVelkych() != TZasobnikKroku::PametVelkychPrepoctena())
            Problem(QStringLiteral("the big values of the steps counted as %1 bytes, holding %2")
                        .arg(TZasobnikKroku::PametVelkych())
                        .arg(TZasobnikKroku::PametVelkychPrepoctena()));
        if (muzeZpet && TZasobnikKroku::PametVsech() > TZasobnikKroku::Rozpocet())
            Problem(QStringLiteral("the steps hold %1 bytes past the budget").arg(TZasobnikKroku::PametVsech()));
    }

    // Every window beside still holds what it held when it was left open, and a working replays a step
    // (an error of the replay shows its box). Returns how many there are; each was left open by a command.
    int ZkontrolujVedle()
    {
        std::erase_if(vedle, [](const auto& z) { return z.first.isNull(); });
        int pocet = 0;
        for (QMdiSubWindow* p : f.Plocha()->subWindowList())
            if (JeVedle(p)) {
                ++pocet;
                if (std::none_of(vedle.begin(), vedle.end(), [p](const auto& z) { return z.first == p->widget(); }))
                    Problem(QStringLiteral("a window beside \"%1\" that no command left open").arg(p->windowTitle()));
            }
        for (const auto& [w, otisk] : vedle) {
            if (!w)
                continue;  // closed by the events of a replay before it
            try {
                if (const QString ted = OtiskVedle(w); ted != otisk) {
                    qsizetype i = 0;
                    while (i < ted.size() && i < otisk.size() && ted[i] == otisk[i])
                        ++i;
                    Problem(QStringLiteral("\"%1\" holds other values than when it was left open: \"%2\" where it held \"%3\"")
                                .arg(w->windowTitle(), ted.mid(i, 80), otisk.mid(i, 80)));
                }
            } catch (const std::exception& e) {
                Problem(QStringLiteral("\"%1\" cannot read its values: %2").arg(w->windowTitle(), QString::fromUtf8(e.what())));
            }
            if (auto* postup = qobject_cast<TOknoPostupu*>(w.data())) {
                const size_t radek = size_t(Nahodne(0, int(postup->Data().Postup.PocetViditelnych())));
                if (!ZobrazKrok(*postup, radek) && Chyby().isEmpty())
                    Problem(QStringLiteral("\"%1\" does not show step %2").arg(w->windowTitle()).arg(radek));
            }
        }
        return pocet;
    }

    void ZkontrolujOkno(TMDIChild* o)
    {
        const QString jmeno = QStringLiteral("window \"%1\"").arg(o->Titulek());
        if (!o->MaObsah())
            return Problem(jmeno + QStringLiteral(" has no matrix"));
        const TVelorin& m = o->Obsah();
        if (QString t = RozdilTvaru(m); !t.isEmpty())
            return Problem(jmeno + QStringLiteral(": ") + t);
        const velorin::gui::TModelBunek* model = Mrizka(o)->Model();
        if (model->rowCount() != m.PocetRadku || model->columnCount() != m.PocetSloupcu)
            return Problem(QStringLiteral("%1: grid %2 x %3 for a %4 x %5 matrix")
                               .arg(jmeno)
                               .arg(model->rowCount())
                               .arg(model->columnCount())
                               .arg(m.PocetRadku)
                               .arg(m.PocetSloupcu));
        if (model->JeSoustava() != m.JeSoustava)
            Problem(jmeno + QStringLiteral(": the grid's system mark differs from the matrix"));
        for (const QHeaderView* h : {Mrizka(o)->horizontalHeader(), Mrizka(o)->verticalHeader()})
            for (int i = 0; i < h->count(); ++i)
                if (h->logicalIndex(i) != i)
                    return Problem(jmeno + QStringLiteral(": header sections left out of order"));
        for (int r = 0; r < m.PocetRadku; ++r)
            for (int c = 0; c < m.PocetSloupcu; ++c)
                if (!model->Upraveno({r, c}) && !TextOdpovida(model->Text({r, c}), m.Prvky[size_t(r)][size_t(c)]))
                    return Problem(QStringLiteral("%1: cell (%2, %3) shows \"%4\" for %5")
                                       .arg(jmeno)
                                       .arg(r)
                                       .arg(c)
                                       .arg(Q(model->Text({r, c})), Q(m.Prvky[size_t(r)][size_t(c)].NaText())));
        if (QString t = MimoPole(m); !t.isEmpty())
            Problem(jmeno + QStringLiteral(": ") + t);
        QString titulek = Q(m.Nazev);
        if (m.Modul != 0)
            titulek += QStringLiteral(" (") + NazevPole(m.Modul) + u')';
        if (!o->Soubor.isEmpty())
            titulek += QStringLiteral(" (") + QFileInfo(o->Soubor).fileName() + u')';
        if (o->Titulek() != titulek)
            Problem(QStringLiteral("%1: caption expected \"%2\"").arg(jmeno, titulek));
        if (!Prvky(o).gauProgress->isHidden())
            Problem(jmeno + QStringLiteral(": the progress gauge was left shown"));
    }

    // A cell written by the program shows its value's text. Toggling "Oddělit celou část" does not refresh
    // the open windows, so a text may still be in the other form.
    static bool TextOdpovida(const std::string& text, const TKomplexniZlomek& z)
    {
        if (text == z.NaText())
            return true;
        const bool oddelit = velorin::OddelitCelouCast;
        velorin::OddelitCelouCast = !oddelit;
        const bool jiny = text == z.NaText();
        velorin::OddelitCelouCast = oddelit;
        return jiny;
    }

    void ZkontrolujPrikazy(int oken)
    {
        const bool matice = f.Akce(TPrikaz::mnuUlozit)->isEnabled();
        if (matice != (oken > 0))
            Problem(QStringLiteral("matrix commands %1 with %2 windows open").arg(matice ? "enabled" : "disabled").arg(oken));
        if (oken == 0 && (f.Akce(TPrikaz::mnuNahodneSoustava)->isEnabled() || f.Akce(TPrikaz::mnuZavrit)->isEnabled()))
            Problem(QStringLiteral("system fill or close enabled with no window open"));
        if (f.Akce(TPrikaz::tobNahodneSoustava)->isEnabled() != f.Akce(TPrikaz::mnuNahodneSoustava)->isEnabled())
            Problem(QStringLiteral("the system fill button differs from its menu"));
        if (f.Akce(TPrikaz::tobVybrat)->isChecked() && oken == 0)
            Problem(QStringLiteral("the area selection button stayed down with no window"));
        // "Řešení soustavy" follows the active matrix's shape at once, not only at the next activation.
        const bool reseni = f.Akce(TPrikaz::mnuReseniSoustavy)->isEnabled();
        if (Aktivni() ? reseni != velorin::JeSoustavou(Aktivni()->Obsah()) : oken == 0 && reseni)
            Problem(QStringLiteral("\"Řešení soustavy\" %1").arg(reseni ? "enabled" : "disabled"));
        if (oken == 0 && f.Akce(TPrikaz::mnuJadro)->isEnabled())
            Problem(QStringLiteral("\"Jádro\" enabled with no window open"));
        // Over Z_p an operation of the table is enabled exactly when it has a run in the field.
        if (Aktivni() && Aktivni()->Obsah().Modul != 0 && !f.Pocita()) {
            const std::span<const velorin::TOperace> tabulka = velorin::TabulkaOperaci();
            const bool soustava = velorin::JeSoustavou(Aktivni()->Obsah());
            for (const velorin::TOperace& o : tabulka) {
                const bool cekam = o.ProvedZp && (!(o.Pozadavky & velorin::kSoustava) || soustava);
                if (f.AkceOperace(o.Id)->isEnabled() != cekam)
                    Problem(QStringLiteral("\"%1\" %2 over %3")
                                .arg(Q(std::string(o.Titulek)), cekam ? "disabled" : "enabled", NazevPole(Aktivni()->Obsah().Modul)));
            }
        }
    }

    void ZkontrolujNastaveni()
    {
        if (f.GaussJednicky() && f.GaussCela())
            Problem(QStringLiteral("both triangular options are on"));
        if (velorin::OddelitCelouCast != f.OddelitCelouCast())
            Problem(QStringLiteral("the whole-part setting differs from its check mark"));
        const int zaskrtnuto = f.Akce(TPrikaz::mnuImgI)->isChecked() + f.Akce(TPrikaz::mnuImgJ)->isChecked() + f.Akce(TPrikaz::mnuImgVlastni)->isChecked();
        const char znak = f.Akce(TPrikaz::mnuImgI)->isChecked() ? 'i' : f.Akce(TPrikaz::mnuImgJ)->isChecked() ? 'j' : f.VlastniZnak();
        if (zaskrtnuto != 1 || velorin::ImaginarniZnak != znak)
            Problem(QStringLiteral("imaginary symbol '%1' with %2 items checked").arg(QChar(velorin::ImaginarniZnak)).arg(zaskrtnuto));
    }

    // ---- grid helpers ----
    static velorin::gui::TModelBunek* Model(TMDIChild* o) { return Mrizka(o)->Model(); }

    // Makes cells visible in their grid at the same time, as a user would: restore a minimised window,
    // scroll, or enlarge the window when the grid is too small for them. False when that fails.
    bool Viditelne(TMDIChild* o, std::initializer_list<std::pair<int, int>> bunky)
    {
        if (o->Ram()->isMinimized())
            o->Ram()->showNormal();
        auto vse = [&] {
            for (const auto& [r, c] : bunky)
                if (!Mrizka(o)->viewport()->rect().contains(Mrizka(o)->visualRect(Model(o)->index(r, c))))
                    return false;
            return true;
        };
        for (const auto& [r, c] : bunky)
            Mrizka(o)->scrollTo(Model(o)->index(r, c));
        if (vse())
            return true;
        // The columns as wide as they are (fitted to their texts, widened by the user).
        const int sirka = o->SirkaHlavicky() + Mrizka(o)->horizontalHeader()->length() + velorin::gui::kSirkaSloupce + 180
                        + (Prvky(o).pnlParametry->isHidden() ? 0 : Prvky(o).pnlParametry->width());
        const int vyska = velorin::gui::kVyskaRadku * (Model(o)->rowCount() + 2) + 120;
        o->Ram()->showNormal();
        o->Ram()->resize(std::max(o->Ram()->width(), sirka), std::max(o->Ram()->height(), vyska));
        for (const auto& [r, c] : bunky)
            Mrizka(o)->scrollTo(Model(o)->index(r, c));
        return vse();
    }
    bool Viditelna(TMDIChild* o, int r, int c) { return Viditelne(o, {{r, c}}); }
    static QPoint Stred(TMDIChild* o, int r, int c) { return Mrizka(o)->visualRect(Model(o)->index(r, c)).center(); }

    // A new file name in the soak's folder, now and then with blanks and letters beyond ASCII.
    QString NovySoubor(const QString& pripona)
    {
        const QString jmeno = Sance(0.25) ? QStringLiteral("s%1 příliš žluťoučký kůň") : QStringLiteral("s%1");
        return dir.filePath(jmeno.arg(++cisloSouboru) + pripona);
    }
    // A name under which saving must fail.
    QString NezapisovatelnySoubor(const QString& pripona)
    {
        QString jmeno;
        if (Sance(0.5)) {
            jmeno = dir.filePath(QStringLiteral("chybi/s%1%2").arg(++cisloSouboru).arg(pripona));
        } else {
            jmeno = NovySoubor(pripona);
            dir.mkdir(QFileInfo(jmeno).fileName());
        }
        nezapisovatelne.insert(jmeno);
        return jmeno;
    }
};

} // namespace soak
