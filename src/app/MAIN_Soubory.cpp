/*
 * Carries out the open, save and save-as commands on the active window and picks the reader or
 * writer by the extension of the file name. Uloz is the one place that writes: a window without a
 * file name goes from it to UlozJako, which asks for a name, sets it and comes back. The main
 * window gets the same Uloz as its saver, so closing changed windows asks the same questions.
 */
#include "app/MAIN_Soubory.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

#include "app/MAIN.h"
#include "app/MAIN_Nove.h"
#include "files/Soubory.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

// The extension decides the format, its letter case counting: "a.CSV" is not a text file.
QString Pripona(const QString& jmeno) { return QFileInfo(jmeno).suffix(); }

std::string Cesta(const QString& jmeno) { return QFile::encodeName(jmeno).toStdString(); }

// The name goes in through a single arg call, so a "%1" typed into a matrix name is shown as it
// stands.
QString TextZtraty(const TVelorin& M)
{
    return QStringLiteral("Některé hodnoty velorinu „%1“ nelze v souboru CSV zapsat přesně desetinným číslem. "
                          "Uložit je jako přesné zlomky, nebo jako desetinná čísla?")
        .arg(QString::fromStdString(M.Nazev));
}

} // namespace

TSouborovePrikazy::TSouborovePrikazy(TMainForm& f)
    : dlgOpen{QStringLiteral("Otevřít Velorin"),
              QStringLiteral("Podporované velorin (*.vl2 *.csv);;Velorin v2 (*.vl2);;CSV soubory (*.csv)"),
              QStringLiteral("vl2"), QString(), QString()},
      dlgSave{QStringLiteral("Uložit velorin"), QStringLiteral("Velorin v2 (*.vl2);;CSV soubor (*.csv)"),
              QStringLiteral("vl2"), QString(), QString()},
      f_(f)
{
    f.Pripoj(TPrikaz::mnuOtevrit, [this] { mnuOtevritClick(); });
    f.Pripoj(TPrikaz::mnuUlozit, [this] { mnuUlozitClick(); });
    f.Pripoj(TPrikaz::mnuUlozitJako, [this] { mnuUlozitJakoClick(); });
    // A false from here makes SmiZavrit keep the windows open. The lambdas hold this object, so it
    // has to live as long as the main window may call them.
    f.NastavUkladani([this](TMDIChild* okno) { return Uloz(*okno); });
}

void TSouborovePrikazy::mnuOtevritClick()
{
    const QString jmeno = f_.Dotazy().Otevrit(dlgOpen);
    if (jmeno.isEmpty())
        return;
    // Only the part after the last dot counts: "a.b.csv" gives "csv".
    const QString pripona = Pripona(jmeno);
    TVelorin matice;
    if (pripona == QLatin1String("vl2"))
        matice = NactiBinarni(Cesta(jmeno));
    else if (pripona == QLatin1String("csv"))
        matice = NactiText(Cesta(jmeno), NazevNove(f_));
    else
        return;
    // The matrix is read in full before a window is touched, so a read that throws opens nothing
    // and leaves dlgOpen without the name.
    f_.ZobrazVOkne(std::move(matice));
    if (TMDIChild* okno = f_.AktivniOkno())
        okno->NastavSoubor(jmeno);
    dlgOpen.Zdarilo(jmeno);
}

void TSouborovePrikazy::mnuUlozitClick()
{
    if (TMDIChild* okno = f_.AktivniOkno())
        Uloz(*okno);
}

void TSouborovePrikazy::mnuUlozitJakoClick()
{
    if (TMDIChild* okno = f_.AktivniOkno())
        UlozJako(*okno);
}

bool TSouborovePrikazy::Uloz(TMDIChild& okno)
{
    if (okno.Soubor.isEmpty())
        return UlozJako(okno);
    if (Pripona(okno.Soubor) == QLatin1String("csv")) {
        // Decimals as ever while they keep every value; otherwise the user chooses, once for this file.
        TZapisTextu zapis = TZapisTextu::Desetinne;
        // The stored choice is looked at only when decimals would lose a value; a file once set to
        // exact fractions is still written in decimals while they suffice.
        if (!DesetinneZachova(okno.Obsah())) {
            if (!okno.ZapisTextu) {
                const TOdpoved o = f_.Dotazy().Volba(TextZtraty(okno.Obsah()), QStringLiteral("&Přesné zlomky"),
                                                     QStringLiteral("&Desetinná čísla"));
                // Nothing is stored or written yet, so the next save asks again.
                if (o == TOdpoved::Zrusit)
                    return false;
                okno.ZapisTextu = o == TOdpoved::Ano ? TZapisTextu::Presne : TZapisTextu::Desetinne;
            }
            zapis = *okno.ZapisTextu;
        }
        (zapis == TZapisTextu::Presne ? UlozTextPresne : UlozText)(okno.Obsah(), Cesta(okno.Soubor));
    } else
        UlozBinarni(okno.Obsah(), Cesta(okno.Soubor));
    // Reached only when the writer did not throw; after a failure the window still counts as
    // changed.
    okno.OznacUlozeni();
    dlgSave.Zdarilo(okno.Soubor);
    return true;
}

bool TSouborovePrikazy::UlozJako(TMDIChild& okno)
{
    const QString jmeno = f_.Dotazy().Ulozit(dlgSave);
    if (jmeno.isEmpty())
        return false;
    // The window keeps the new name even when the writing then fails.
    okno.NastavSoubor(jmeno);
    // The name is no longer empty, so Uloz writes instead of coming back here.
    return Uloz(okno);
}

} // namespace velorin::gui
