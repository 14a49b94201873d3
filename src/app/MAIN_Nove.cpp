#include "app/MAIN_Nove.h"

#include <optional>
#include <string>
#include <utility>

#include <QAction>

#include "algebra/ZpTeleso.h"
#include "shell/Dotazy.h"
#include "app/MAIN.h"
#include "matrix/Nahodne.h"
#include "files/io/Kodovani.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

// Asks for a positive count. Cancel, 0 or an answer that is no whole number give 0; a negative answer
// is offered again.
int32_t CtiPocet(TDotazy& dotazy, const QString& titulek, const QString& vyzva, QString text)
{
    for (;;) {
        if (!dotazy.Vstup(titulek, vyzva, text))
            return 0;
        bool cislo = false;
        const int32_t pocet = text.toInt(&cislo);
        if (!cislo || pocet == 0)
            return 0;
        if (pocet > 0)
            return pocet;
    }
}

// The rows and the columns of a new matrix, asked in turn; nothing when either is cancelled.
std::optional<std::pair<int32_t, int32_t>> CtiRozmery(TMainForm& f)
{
    const int32_t radky = CtiPocet(f.Dotazy(), QStringLiteral("Počet řádků"), QStringLiteral("Zadejte počet řádků"),
                                   QStringLiteral("3"));
    if (radky == 0)
        return std::nullopt;
    const int32_t sloupce = CtiPocet(f.Dotazy(), QStringLiteral("Počet sloupců"),
                                     QStringLiteral("Zadejte počet sloupců"), QString::number(radky));
    if (sloupce == 0)
        return std::nullopt;
    return std::pair{radky, sloupce};
}

void mnuNovaVelorinClick(TMainForm& f)
{
    const auto rozmery = CtiRozmery(f);
    if (!rozmery)
        return;
    f.ZobrazVOkne(TVelorin::Create(rozmery->first, rozmery->second, NazevNove(f)));
    f.NastavDruhNova(TDruhNova::Velorin);
}

void mnuNovaSoustavaClick(TMainForm& f)
{
    const int32_t neznamych = CtiPocet(f.Dotazy(), QStringLiteral("Počet neznámých"),
                                       QStringLiteral("Zadejte počet neznámých"), QStringLiteral("3"));
    if (neznamych == 0)
        return;
    // The largest count wraps to a negative column count, which Create refuses.
    const auto sloupce = static_cast<int32_t>(static_cast<uint32_t>(neznamych) + 1u);
    TVelorin soustava = TVelorin::Create(neznamych, sloupce, NazevNove(f));
    soustava.NastavSoustavu(true);
    f.ZobrazVOkne(std::move(soustava));
    f.NastavDruhNova(TDruhNova::Soustava);
}

// The prime of a field: Cancel gives nothing; an answer that is no prime is refused with its reason (a
// factor), ending the command. With `sRacionalnimi`, 0 stands for the Gaussian rationals.
std::optional<uint32_t> CtiModul(TDotazy& dotazy, QString text, bool sRacionalnimi)
{
    const QString vyzva = sRacionalnimi ? QStringLiteral("Zadejte prvočíslo p (0 pro ℚ(i))") : QStringLiteral("Zadejte prvočíslo p");
    if (!dotazy.Vstup(QStringLiteral("Těleso ℤ_p"), vyzva, text))
        return std::nullopt;
    bool cislo = false;
    const qlonglong p = text.trimmed().toLongLong(&cislo);
    if (!cislo)
        throw ENelze(ZpravaRaduTelesa());
    if (sRacionalnimi && p == 0)
        return 0;
    return OverPrvocislo(p);
}

void mnuNovaZpClick(TMainForm& f)
{
    const auto rozmery = CtiRozmery(f);
    if (!rozmery)
        return;
    const auto p = CtiModul(f.Dotazy(), QStringLiteral("7"), false);
    if (!p)
        return;
    TVelorin M = TVelorin::Create(rozmery->first, rozmery->second, NazevNove(f));
    M.Modul = *p;
    f.ZobrazVOkne(std::move(M));
}

void mnuTelesoClick(TMainForm& f)
{
    TMDIChild* okno = f.AktivniOkno();
    if (!okno)
        return;
    PotvrdBunku(okno);
    const uint32_t nyni = okno->Obsah().Modul;
    if (const auto p = CtiModul(f.Dotazy(), QString::number(nyni ? nyni : 7), true))
        okno->ZmenTeleso(*p);
}

// The range of the draws. Cancel keeps the proposed "10"; an answer that is no whole number counts as 10.
uint32_t CtiMaximum(TDotazy& dotazy)
{
    QString text = QStringLiteral("10");
    dotazy.Vstup(QStringLiteral("Maximum"), QStringLiteral("Zadejte maximální hodnotu čísla"), text);
    bool cislo = false;
    const qlonglong maximum = text.toLongLong(&cislo);
    return RozsahZMaxima(cislo ? maximum : 10);
}

void VyplnitNahodne(TMainForm& f, TDruhNahody druh)
{
    TMDIChild* okno = f.AktivniOkno();
    if (!okno)
        return;
    // Over Z_p the draws take the whole field: there is no range to ask for.
    const uint32_t rozsah = okno->Obsah().Modul ? 0 : CtiMaximum(f.Dotazy());
    okno->VyplnNahodne(f.Nahoda(), rozsah, druh);
}

void VyplnitSoustavu(TMainForm& f, TDruhNahody druh)
{
    TMDIChild* okno = f.AktivniOkno();
    if (!okno)
        return;
    // Before the box: a matrix of the wrong shape ends the command with nothing asked.
    OverSoustavu(okno->Obsah());
    const uint32_t rozsah = okno->Obsah().Modul ? 0 : CtiMaximum(f.Dotazy());
    okno->VyplnSoustavu(f.Nahoda(), rozsah, druh);
    if (druh == TDruhNahody::Komplex)
        f.NastavObrazekNahodne(TObrazek::NahodneSoustava);
}

} // namespace

std::string NazevNove(const TMainForm& f)
{
    // Past "Z" the codes go on ("[", "\", ...) through the code page of the files.
    const auto kod = static_cast<char>(65 + f.OknaMatic().size());
    return Cp1250NaUtf8(std::string(1, kod));
}

void PripojNoveANahodne(TMainForm& f)
{
    f.Pripoj(TPrikaz::mnuNovaVelorin, [&f] { mnuNovaVelorinClick(f); });
    f.Pripoj(TPrikaz::mnuNovaSoustava, [&f] { mnuNovaSoustavaClick(f); });
    f.Pripoj(TPrikaz::mnuNovaZp, [&f] { mnuNovaZpClick(f); });
    f.Pripoj(TPrikaz::mnuTeleso, [&f] { mnuTelesoClick(f); });

    const std::pair<TPrikaz, TDruhNahody> vyplne[] = {
        {TPrikaz::mnuNahodneCisla, TDruhNahody::Cela},
        {TPrikaz::mnuNahodneZlomky, TDruhNahody::Zlomky},
        {TPrikaz::mnuNahodneDesetinna, TDruhNahody::Desetinna},
        {TPrikaz::mnuNahodneKomplex, TDruhNahody::Komplex},
    };
    for (const auto& [akce, druh] : vyplne)
        f.Pripoj(akce, [&f, druh] { VyplnitNahodne(f, druh); });

    const std::pair<TPrikaz, TDruhNahody> soustavy[] = {
        {TPrikaz::mnuNahodneSoustavaCisla, TDruhNahody::Cela},
        {TPrikaz::mnuNahodneSoustavaZlomky, TDruhNahody::Zlomky},
        {TPrikaz::mnuNahodneSoustavaDesetinna, TDruhNahody::Desetinna},
        {TPrikaz::mnuNahodneSoustavaKomplex, TDruhNahody::Komplex},
    };
    for (const auto& [akce, druh] : soustavy)
        f.Pripoj(akce, [&f, druh] { VyplnitSoustavu(f, druh); });
}

} // namespace velorin::gui
