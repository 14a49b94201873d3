#pragma once
// Soak commands with files, all in the soak's temporary folder: Save and Save As in both formats (and
// with extensions that are neither), opening what was saved, opening damaged copies, the export, and
// closing a window, which asks to save unsaved changes. After every save the file is read back and
// compared with the matrix as it was saved.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include "export/SylkCteni.h"
#include "dialogs/uExport.h"
#include "files/Soubory.h"
#include "algebra/ZpTeleso.h"
#include "soak/SoakContext.h"

namespace soak {

const QString kChybaCteni = QStringLiteral("Chyba při čtení souboru. Zřejmě špatný formát Velorin.");
const QString kChybaZapisu = QStringLiteral("Nelze zapisovat do souboru.");

namespace detail {

inline std::string Cesta(const QString& jmeno) { return QFile::encodeName(jmeno).toStdString(); }
inline bool JeText(const QString& jmeno) { return QFileInfo(jmeno).suffix() == QLatin1String("csv"); }
// Open reads only these two extensions, with their letter case.
inline bool LzeOtevrit(const QString& jmeno)
{
    const QString p = QFileInfo(jmeno).suffix();
    return p == QLatin1String("vl2") || p == QLatin1String("csv");
}

// A name for Save As: mostly a new file, sometimes one saved before (it is replaced).
inline QString JmenoProUlozeni(Soak& s)
{
    if (!s.ulozene.empty() && s.Sance(0.25)) {
        auto it = s.ulozene.begin();
        std::advance(it, s.Nahodne(0, int(s.ulozene.size()) - 1));
        return it->first;
    }
    const int volba = s.Nahodne(0, 99);
    if (volba < 5)
        return s.NezapisovatelnySoubor(s.Sance(0.5) ? QStringLiteral(".vl2") : QStringLiteral(".csv"));
    if (volba < 45)
        return s.NovySoubor(QStringLiteral(".vl2"));
    if (volba < 85)
        return s.NovySoubor(QStringLiteral(".csv"));
    return s.NovySoubor(s.Jeden(QStringList{".VL2", ".CSV", ".txt", ""}));
}

// Whether saving the window `o` to `jmeno` asks how to write the values that decimals of the text would lose:
// once for each file of the window.
inline bool PtaSeNaZapis(const TMDIChild* o, const QString& jmeno, const TVelorin& obsah)
{
    return JeText(jmeno) && !velorin::DesetinneZachova(obsah) && !(o->Soubor == jmeno && o->ZapisTextu);
}

// Answers that question at random (Zrušit now and then) and checks its text.
inline velorin::gui::TOdpoved OdpovedNaZapis(Soak& s, const TVelorin& obsah)
{
    const int volba = s.Nahodne(0, 9);
    const auto odpoved = volba < 5 ? velorin::gui::TOdpoved::Ano : volba < 9 ? velorin::gui::TOdpoved::Ne
                                                                            : velorin::gui::TOdpoved::Zrusit;
    const QString text = QStringLiteral("Některé hodnoty velorinu „%1“ nelze v souboru CSV zapsat přesně desetinným "
                                        "číslem. Uložit je jako přesné zlomky, nebo jako desetinná čísla?")
                             .arg(Q(obsah.Nazev));
    s.odp.choice = [&s, text, odpoved](const SoakAnswers::Question& q) {
        if (q.text != text || q.caption != QStringLiteral("&Přesné zlomky|&Desetinná čísla"))
            s.Problem(QStringLiteral("the question of the text file reads \"%1\" (%2)").arg(q.text, q.caption));
        return odpoved;
    };
    return odpoved;
}

inline QString RozdilUlozeneho(const Soak::Ulozeny& u, const TVelorin& m)
{
    if (!u.text)
        return RozdilBinarni(u.obsah, m);
    // A text file holds the values alone: a matrix over Z_p reads back as its whole numbers.
    if (m.Modul != 0)
        return QStringLiteral("a text file read back over ") + NazevPole(m.Modul);
    return u.presne ? RozdilTextovyPresny(u.obsah, m) : RozdilTextovy(u.obsah, m);
}

// Reads a saved file back with the file functions themselves and compares.
inline void PrectiPrimo(Soak& s, const QString& jmeno)
{
    const Soak::Ulozeny& u = s.ulozene.at(jmeno);
    if (u.text && !velorin::PresneBezOmezeni && !CteSeBezNastaveni(u.obsah, u.oddelit)) {
        try {
            velorin::NactiText(Cesta(jmeno), "T");
            s.Problem(QStringLiteral("%1 with values beyond the fields read back with the setting off").arg(jmeno));
        } catch (const std::exception&) {
            s.log.Pocitej(QStringLiteral("text files of big values refused with the setting off"));
        }
        return;
    }
    try {
        const TVelorin m = u.text ? velorin::NactiText(Cesta(jmeno), "T") : velorin::NactiBinarni(Cesta(jmeno));
        if (QString t = RozdilUlozeneho(u, m); !t.isEmpty())
            s.Problem(QStringLiteral("%1 read back: %2").arg(jmeno, t));
    } catch (const std::exception& e) {
        s.Problem(QStringLiteral("%1 does not read back: %2").arg(jmeno, QString::fromUtf8(e.what())));
    }
}

// Whether closing `o` asks about unsaved changes: the user changed it, or a text still being typed in
// it parses and so becomes a change when closing commits it.
inline bool MaNeulozene(TMDIChild* o)
{
    if (o->Zmeneno())
        return true;
    const velorin::gui::TModelBunek* m = Soak::Model(o);
    const int r = o->AktRadek < o->Obsah().PocetRadku ? o->AktRadek : 0;
    const int c = o->AktSloupec < o->Obsah().PocetSloupcu ? o->AktSloupec : 0;
    if (r >= m->rowCount() || c >= m->columnCount() || !m->Upraveno({r, c}))
        return false;
    try {
        // Over Z_p as the field reads it: a text it refuses leaves the cell as it was.
        if (o->Obsah().Modul != 0)
            velorin::ZpZTextu(m->Text({r, c}), o->Obsah().Modul);
        else
            TKomplexniZlomek::CreateText(m->Text({r, c}));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace detail

// Opens a file through Open and checks the new window against `u`, what was saved there. A damaged copy
// (`poskozeny`) may open or give the read error.
inline void OtevritSoubor(Soak& s, const QString& jmeno, const Soak::Ulozeny* u, bool poskozeny = false)
{
    const QList<TMDIChild*> pred = s.Okna();
    s.odp.file = [&](const SoakAnswers::Question& q) {
        if (q.kind != Kind::OpenFile || q.caption != QStringLiteral("Otevřít Velorin"))
            s.Problem(QStringLiteral("the open dialog came as \"%1\"").arg(q.caption));
        return jmeno;
    };
    // A text file read with another imaginary symbol than it was written with: its complex cells no
    // longer read; nor do values beyond the fields with the setting that keeps them off.
    const bool jinyZnak = u && u->text && u->znak != velorin::ImaginarniZnak && MaImaginarniCast(u->obsah);
    const bool velkeBezNastaveni = u && u->text && !velorin::PresneBezOmezeni && !CteSeBezNastaveni(u->obsah, u->oddelit);
    if (poskozeny || jinyZnak || velkeBezNastaveni)
        s.Povol(kChybaCteni);
    (s.Sance(0.5) ? s.f.Akce(TPrikaz::mnuOtevrit) : s.f.Akce(TPrikaz::mnuOtevrit))->trigger();
    if (!detail::LzeOtevrit(jmeno)) {
        s.OcekavejChyby({}, QStringLiteral("open of another extension"));
        return s.log.Dopln(QStringLiteral("%1: extension ignored").arg(QFileInfo(jmeno).fileName()));
    }
    if ((poskozeny || jinyZnak || velkeBezNastaveni) && s.Chyby() == QStringList{kChybaCteni}) {
        s.log.Pocitej(poskozeny ? QStringLiteral("damaged files refused")
                      : jinyZnak ? QStringLiteral("text files refused after a symbol change")
                                 : QStringLiteral("text files of big values refused with the setting off"));
        return s.log.Dopln(QStringLiteral("%1 refused").arg(QFileInfo(jmeno).fileName()));
    }
    s.OcekavejChyby({}, QStringLiteral("open"));
    ++s.ocekavanoOken;
    TMDIChild* o = Soak::Nove(pred, s.Okna());
    if (!o)
        return s.Problem(QStringLiteral("%1 opened no window").arg(jmeno));
    if (o != s.Aktivni() || o->Soubor != jmeno)
        s.Problem(QStringLiteral("the opened window is not active or has the file \"%1\"").arg(o->Soubor));
    s.log.Dopln(QStringLiteral("%1 opened as \"%2\"").arg(QFileInfo(jmeno).fileName(), o->Titulek()));
    if (poskozeny) {
        s.log.Pocitej(QStringLiteral("damaged files opened"));
        return;
    }
    if (!u)
        return;
    s.log.Pocitej(u->text ? QStringLiteral("text files reopened") : QStringLiteral("binary files reopened"));
    if (u->obsah.Modul != 0)
        s.log.Pocitej(u->text ? QStringLiteral("text files of Z_p reopened") : QStringLiteral("binary files of Z_p reopened"));
    const QString t = detail::RozdilUlozeneho(*u, o->Obsah());
    if (!t.isEmpty())
        s.Problem(QStringLiteral("%1 reopened: %2").arg(jmeno, t));
    if (u->text && o->Obsah().Nazev != velorin::Cp1250NaUtf8(std::string(1, char(65 + pred.size()))))
        s.Problem(QStringLiteral("a text file opened as \"%1\"").arg(Q(o->Obsah().Nazev)));
}

// Save (jako false) or Save As (jako true) of the active window.
inline void Ulozit(Soak& s, bool jako)
{
    QAction* akce = jako ? s.f.Akce(TPrikaz::mnuUlozitJako) : s.Sance(0.5) ? s.f.Akce(TPrikaz::mnuUlozit) : s.f.Akce(TPrikaz::mnuUlozit);
    TMDIChild* o = s.Aktivni();
    if (!o) {
        s.log.Dopln(QStringLiteral("no active window"));
        return akce->trigger();
    }
    const TVelorin obsah = o->Obsah();
    const bool ptat = jako || o->Soubor.isEmpty();
    QString jmeno = o->Soubor;
    if (ptat) {
        jmeno = s.Sance(0.1) ? QString() : detail::JmenoProUlozeni(s);
        s.odp.file = [&](const SoakAnswers::Question& q) {
            if (q.kind != Kind::SaveFile || q.caption != QStringLiteral("Uložit velorin"))
                s.Problem(QStringLiteral("the save dialog came as \"%1\"").arg(q.caption));
            return jmeno;
        };
    }
    const QString stary = o->Soubor;
    const bool zmeneno = o->Zmeneno();
    const bool ptaSeNaZapis = !jmeno.isEmpty() && detail::PtaSeNaZapis(o, jmeno, obsah);
    const auto zapis = ptaSeNaZapis ? detail::OdpovedNaZapis(s, obsah) : velorin::gui::TOdpoved::Ne;
    const bool presne = ptaSeNaZapis ? zapis == velorin::gui::TOdpoved::Ano
                                     : o->Soubor == jmeno && o->ZapisTextu == velorin::TZapisTextu::Presne;
    const bool zruseno = ptaSeNaZapis && zapis == velorin::gui::TOdpoved::Zrusit;
    const bool selze = s.nezapisovatelne.count(jmeno) > 0 && !zruseno;
    if (selze)
        s.Povol(kChybaZapisu);
    akce->trigger();
    if (ptat && s.odp.Count(Kind::SaveFile) != 1)
        return s.Problem(QStringLiteral("the save dialog was not shown"));
    if (s.odp.Count(Kind::Choice) != (ptaSeNaZapis ? 1 : 0))
        return s.Problem(QStringLiteral("the text file's question was asked %1 times").arg(s.odp.Count(Kind::Choice)));
    s.OcekavejChyby(selze ? QStringList{kChybaZapisu} : QStringList{}, QStringLiteral("save"));
    if (jmeno.isEmpty()) {
        if (o->Soubor != stary)
            s.Problem(QStringLiteral("a cancelled Save As changed the file name"));
        return s.log.Dopln(QStringLiteral("Cancel"));
    }
    // The window keeps the new name even when the writing fails or is cancelled.
    if (o->Soubor != jmeno)
        s.Problem(QStringLiteral("the window's file is \"%1\", saved as \"%2\"").arg(o->Soubor, jmeno));
    s.log.Dopln(QFileInfo(jmeno).fileName());
    if (ptaSeNaZapis)
        s.log.Dopln(zapis == velorin::gui::TOdpoved::Ano ? QStringLiteral("exact fractions")
                    : zruseno                           ? QStringLiteral("question cancelled")
                                                        : QStringLiteral("decimals"));
    if (zruseno) {
        s.log.Pocitej(QStringLiteral("text saves cancelled at the question"));
        if (o->Zmeneno() != zmeneno)
            s.Problem(QStringLiteral("a save cancelled at the question changed the unsaved mark"));
        return;
    }
    if (selze) {
        s.log.Pocitej(QStringLiteral("saves refused (no folder, or a folder of that name)"));
        const QFileInfo cil(jmeno);
        if (cil.exists() && !cil.isDir())
            s.Problem(QStringLiteral("a failed save left a file at %1").arg(jmeno));
        return;
    }
    if (o->Zmeneno())
        s.Problem(QStringLiteral("a saved window still counts as changed"));
    s.ulozene[jmeno] = {obsah, detail::JeText(jmeno), velorin::ImaginarniZnak, presne, velorin::OddelitCelouCast};
    s.log.Pocitej(!detail::JeText(jmeno) ? QStringLiteral("saved as binary")
                  : presne               ? QStringLiteral("saved as text, exact")
                                         : QStringLiteral("saved as text"));
    detail::PrectiPrimo(s, jmeno);
    // Now and then through Open as well, into a new window.
    if (s.Sance(0.4) && s.ocekavanoOken < 14)
        OtevritSoubor(s, jmeno, &s.ulozene.at(jmeno));
}

// Opens a file saved earlier, or cancels the open dialog.
inline void Otevrit(Soak& s)
{
    if (s.ulozene.empty() || s.Sance(0.1)) {
        s.odp.file = [](const SoakAnswers::Question&) { return QString(); };
        s.log.Dopln(QStringLiteral("Cancel"));
        return s.f.Akce(TPrikaz::mnuOtevrit)->trigger();
    }
    auto it = s.ulozene.begin();
    std::advance(it, s.Nahodne(0, int(s.ulozene.size()) - 1));
    OtevritSoubor(s, it->first, &it->second);
}

// Opens a damaged copy of a saved file: cut short, with bytes changed, with bytes added.
inline void OtevritPoskozeny(Soak& s)
{
    std::vector<QString> kandidati;
    for (const auto& [jmeno, u] : s.ulozene)
        if (detail::LzeOtevrit(jmeno))
            kandidati.push_back(jmeno);
    if (kandidati.empty())
        return s.log.Dopln(QStringLiteral("nothing saved yet"));
    const QString zdroj = s.Jeden(kandidati);
    QFile f(zdroj);
    if (!f.open(QIODevice::ReadOnly))
        return s.Problem(QStringLiteral("%1 cannot be read").arg(zdroj));
    QByteArray data = f.readAll();
    f.close();
    const bool text = detail::JeText(zdroj);
    const int volba = s.Nahodne(0, 3);
    if (volba == 0 && !data.isEmpty()) {
        data.truncate(s.Nahodne(0, int(data.size()) - 1));
    } else if (volba == 1 && !data.isEmpty()) {
        for (int i = s.Nahodne(1, 3); i > 0; --i)
            data[s.Nahodne(0, int(data.size()) - 1)] ^= char(s.Nahodne(1, 255));
    } else if (volba == 2) {
        for (int i = s.Nahodne(1, 40); i > 0; --i)
            data.append(char(s.Nahodne(0, 255)));
    } else {
        const QByteArray kusy[] = {";", ";;", "x", "\r\n", "/0", "\xE9", "1E99999", QByteArray(1, '\0')};
        data.insert(s.Nahodne(0, int(data.size())), s.Jeden(kusy));
    }
    const QString jmeno = s.NovySoubor(text ? QStringLiteral(".csv") : QStringLiteral(".vl2"));
    QFile g(jmeno);
    if (!g.open(QIODevice::WriteOnly) || g.write(data) != data.size())
        return s.Problem(QStringLiteral("%1 cannot be written").arg(jmeno));
    g.close();
    s.log.Dopln(QStringLiteral("%1 from %2, damage %3").arg(QFileInfo(jmeno).fileName(), QFileInfo(zdroj).fileName()).arg(volba));
    OtevritSoubor(s, jmeno, nullptr, true);
    // A binary file cut short can only open as what it was (its stream lacks at most its check sum).
    if (volba == 0 && !text && s.Chyby().isEmpty())
        if (TMDIChild* o = s.Aktivni())
            if (QString t = RozdilBinarni(s.ulozene.at(zdroj).obsah, o->Obsah()); !t.isEmpty())
                s.Problem(QStringLiteral("a binary file cut short opened differently: ") + t);
}

// The export dialog with random options, to an .xls file; the sheet is read back.
inline void Exportovat(Soak& s)
{
    TMDIChild* o = s.Aktivni();
    if (!o) {
        s.log.Dopln(QStringLiteral("no active window"));
        return s.f.Akce(TPrikaz::mnuExport)->trigger();
    }
    velorin::gui::TfrmExport& d = s.app.frmExport;
    const TVelorin m = o->Obsah();
    QString jmeno;
    bool zapsano = false;
    int a = 0, n = 0, c = 0;
    bool rozdelit = false;
    s.odp.file = [&](const SoakAnswers::Question& q) {
        if (q.kind != Kind::SaveFile || q.caption != QStringLiteral("Uložit velorin"))
            s.Problem(QStringLiteral("the export's save dialog came as \"%1\"").arg(q.caption));
        const int volba = s.Nahodne(0, 99);
        jmeno = volba < 10 ? QString()
              : volba < 15 ? s.NezapisovatelnySoubor(QStringLiteral(".xls"))
                           : s.dir.filePath(QStringLiteral("e%1.xls").arg(s.Nahodne(1, 5)));
        if (s.nezapisovatelne.count(jmeno))
            s.Povol(kChybaZapisu);
        return jmeno;
    };
    s.odp.dialog = [&](QDialog& dlg) {
        if (&dlg != &d || d.windowTitle() != QStringLiteral("Exportovat..."))
            s.Problem(QStringLiteral("the export dialog came as \"%1\"").arg(dlg.windowTitle()));
        if (d.chkOdReseni->isEnabled() != m.JeSoustava || (!m.JeSoustava && d.chkOdReseni->isChecked()))
            s.Problem(QStringLiteral("the solution separation is offered wrongly"));
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 d.chkNazev, d.chkRamecek, d.chkOdReseni, d.chkOcislovat, d.chkOcisTucne, d.chkOdsadit, d.rdbZlomkyPrevest,
                 d.rdbZlomkyText, d.rdbKomplexVlozitText, d.rdbKomplexReaIm})
            if (s.Sance(0.25))
                b->click();
        if (d.chkOcisTucne->isEnabled() != d.chkOcislovat->isChecked())
            s.Problem(QStringLiteral("bold numbering is offered wrongly"));
        if (s.Sance(0.1)) {
            d.btnStorno->click();
            return s.log.Dopln(QStringLiteral("Storno"));
        }
        a = d.chkOdsadit->isChecked();
        n = d.chkNazev->isChecked();
        c = d.chkOcislovat->isChecked();
        rozdelit = d.rdbKomplexReaIm->isChecked();
        d.btnOK->click();
        zapsano = d.result() == QDialog::Accepted;
        if (!zapsano)
            d.btnStorno->click();
    };
    s.f.Akce(TPrikaz::mnuExport)->trigger();
    const bool selze = s.nezapisovatelne.count(jmeno) > 0;
    s.OcekavejChyby(selze ? QStringList{kChybaZapisu} : QStringList{}, QStringLiteral("export"));
    if (s.odp.Count(Kind::Dialog) != 1)
        return s.Problem(QStringLiteral("the export dialog was not shown"));
    // A cancelled save dialog or a failed export leaves the dialog open.
    if (s.odp.Count(Kind::SaveFile) == 1 && zapsano == (jmeno.isEmpty() || selze))
        s.Problem(QStringLiteral("the export dialog %1").arg(zapsano ? "closed without a file" : "stayed open after writing"));
    if (selze)
        s.log.Pocitej(QStringLiteral("exports refused (no folder, or a folder of that name)"));
    if (!zapsano)
        return s.log.Dopln(QStringLiteral("nothing written"));
    s.log.Dopln(QStringLiteral("%1 (indent %2, name %3, numbers %4, split %5)").arg(QFileInfo(jmeno).fileName()).arg(a).arg(n).arg(c).arg(rozdelit));
    s.log.Pocitej(QStringLiteral("exported"));
    try {
        const sylk::List list = sylk::Precti(detail::Cesta(jmeno));
        if (!list.Ukoncen)
            s.Problem(QStringLiteral("the export does not end with its end record"));
        for (int i = 1; i <= m.PocetRadku; ++i)
            for (int j = 1; j <= m.PocetSloupcu; ++j) {
                const int Y = a + n + c + i;
                const int X = rozdelit ? a + c + 2 * j - 1 : a + c + j;
                if (!list.Na(Y, X) || (rozdelit && !list.Na(Y, X + 1)))
                    return s.Problem(QStringLiteral("the export has no cell for (%1, %2)").arg(i).arg(j));
            }
    } catch (const std::exception& e) {
        s.Problem(QStringLiteral("the export does not read: ") + QString::fromUtf8(e.what()));
    }
}

// Closes the active window (by the menu) or any window (by its close box). A window with unsaved changes
// asks once: "Ne" lets it go, "Zrušit" keeps it, "Ano" saves it as Save does (Save As without a file) and
// keeps it when that is cancelled or fails.
inline void Zavrit(Soak& s)
{
    const QList<TMDIChild*> okna = s.Okna();
    const bool menu = s.Sance(0.7) || okna.isEmpty();
    // "Zavřít" closes a window beside in front, and no matrix window.
    if (QMdiSubWindow* p = s.f.Plocha()->currentSubWindow(); menu && p && JeVedle(p)) {
        s.log.Dopln(QStringLiteral("\"%1\" beside a matrix, in front").arg(p->windowTitle()));
        s.f.Akce(TPrikaz::mnuZavrit)->trigger();
        s.Usadit();
        if (s.f.Plocha()->subWindowList().contains(p))
            s.Problem(QStringLiteral("the window beside stayed open"));
        return;
    }
    TMDIChild* o = menu ? s.Aktivni() : s.Jeden(okna);
    if (!o) {
        s.log.Dopln(QStringLiteral("no active window"));
        return s.f.Akce(TPrikaz::mnuZavrit)->trigger();
    }
    s.log.Dopln(menu ? QStringLiteral("the active \"%1\"").arg(o->Titulek())
                     : QStringLiteral("\"%1\" by its close box").arg(o->Titulek()));
    const bool pta = detail::MaNeulozene(o);
    const int volba = s.Nahodne(0, 9);
    const velorin::gui::TOdpoved odpoved = volba < 3 ? velorin::gui::TOdpoved::Ano
                                         : volba < 8 ? velorin::gui::TOdpoved::Ne
                                                     : velorin::gui::TOdpoved::Zrusit;
    QString cil = o->Soubor;  // where "Ano" saves
    std::optional<TVelorin> ulozena;
    bool ptaSeNaZapis = false;
    auto zapis = velorin::gui::TOdpoved::Ne;
    bool presne = false;
    s.odp.yesNoCancel = [&](const SoakAnswers::Question& q) {
        if (q.text != velorin::gui::TextNeulozenych({o->Titulek()}))
            s.Problem(QStringLiteral("the question reads \"%1\"").arg(q.text));
        ulozena = o->Obsah();  // the typed text committed
        if (odpoved == velorin::gui::TOdpoved::Ano && !cil.isEmpty()) {
            ptaSeNaZapis = detail::PtaSeNaZapis(o, cil, *ulozena);
            if (ptaSeNaZapis)
                zapis = detail::OdpovedNaZapis(s, *ulozena);
            presne = ptaSeNaZapis ? zapis == velorin::gui::TOdpoved::Ano
                                  : o->Soubor == cil && o->ZapisTextu == velorin::TZapisTextu::Presne;
        }
        return odpoved;
    };
    if (pta && odpoved == velorin::gui::TOdpoved::Ano && cil.isEmpty()) {
        cil = s.Sance(0.15) ? QString() : detail::JmenoProUlozeni(s);
        s.odp.file = [&](const SoakAnswers::Question& q) {
            if (q.kind != Kind::SaveFile || q.caption != QStringLiteral("Uložit velorin"))
                s.Problem(QStringLiteral("the save dialog came as \"%1\"").arg(q.caption));
            return cil;
        };
    }
    const bool nezapisovatelny = !cil.isEmpty() && s.nezapisovatelne.count(cil) > 0;
    if (pta && odpoved == velorin::gui::TOdpoved::Ano && nezapisovatelny)
        s.Povol(kChybaZapisu);
    const QString puvodniSoubor = o->Soubor;

    menu ? s.f.Akce(TPrikaz::mnuZavrit)->trigger() : void(o->Ram()->close());

    if (s.odp.Count(Kind::Choice) != (ptaSeNaZapis ? 1 : 0))
        return s.Problem(QStringLiteral("closing asked the text file's question %1 times").arg(s.odp.Count(Kind::Choice)));
    const bool zruseno = ptaSeNaZapis && zapis == velorin::gui::TOdpoved::Zrusit;
    const bool selze = nezapisovatelny && !zruseno;

    if (s.odp.Count(Kind::YesNoCancel) != (pta ? 1 : 0))
        return s.Problem(QStringLiteral("closing asked %1 questions about unsaved changes, expected %2")
                             .arg(s.odp.Count(Kind::YesNoCancel))
                             .arg(pta ? 1 : 0));
    if (!pta)
        return void(--s.ocekavanoOken);
    const bool ulozit = odpoved == velorin::gui::TOdpoved::Ano;
    s.log.Dopln(QStringLiteral("unsaved changes: %1%2")
                    .arg(ulozit ? "Ano" : odpoved == velorin::gui::TOdpoved::Ne ? "Ne" : "Zrušit",
                         ulozit ? QStringLiteral(" into \"%1\"").arg(QFileInfo(cil).fileName()) : QString()));
    if (ulozit && puvodniSoubor.isEmpty() && s.odp.Count(Kind::SaveFile) != 1)
        s.Problem(QStringLiteral("the save dialog was not shown"));
    s.OcekavejChyby(ulozit && selze ? QStringList{kChybaZapisu} : QStringList{}, QStringLiteral("close"));
    if (ptaSeNaZapis)
        s.log.Dopln(zruseno ? QStringLiteral(", question cancelled") : presne ? QStringLiteral(", exact") : QStringLiteral(", decimals"));
    const bool zavreno = odpoved == velorin::gui::TOdpoved::Ne || (ulozit && !cil.isEmpty() && !selze && !zruseno);
    if (zavreno)
        --s.ocekavanoOken;
    if (ulozit && zavreno && ulozena) {
        s.ulozene[cil] = {*ulozena, detail::JeText(cil), velorin::ImaginarniZnak, presne, velorin::OddelitCelouCast};
        s.log.Pocitej(QStringLiteral("saved when closing"));
        detail::PrectiPrimo(s, cil);
    }
}

} // namespace soak
