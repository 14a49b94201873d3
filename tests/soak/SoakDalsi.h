#pragma once
// Soak command of the operations added to the table after the first ones (its section Dalsi) that take one
// matrix and answer with a matrix or a value: any of them through the one-matrix dialog, with what each must
// show checked by the cells (the conjugate transpose) or by the value said (the trace).
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/uOperaceJedne.h"
#include "operace/Operace.h"
#include "operace/ZpOperace.h"
#include "soak/SoakOperations.h"
#include "soak/SoakResults.h"

namespace soak {

inline std::vector<const velorin::TOperace*> DalsiOperace()
{
    std::vector<const velorin::TOperace*> d;
    for (const velorin::TOperace& o : velorin::TabulkaOperaci())
        // Those of one matrix that answer with a matrix or a value come through the one-matrix dialog.
        if (o.Prikaz.Oddil == velorin::TPrikazOperace::Dalsi && o.Vstup == velorin::TVstupOperace::Velorin
            && (o.Vystup == velorin::TVystupOperace::Velorin || o.Vystup == velorin::TVystupOperace::Hodnota))
            d.push_back(&o);
    return d;
}

inline void Dalsi(Soak& s)
{
    static const std::vector<const velorin::TOperace*> operace = DalsiOperace();
    if (operace.empty())
        return;
    const velorin::TOperace& o = *operace[size_t(s.Nahodne(0, int(operace.size()) - 1))];
    // Disabled over Z_p when it has no run there (the check after every command says it is).
    if (!s.f.AkceOperace(o.Id)->isEnabled())
        return s.log.Dopln(Q(std::string(o.Id)) + QStringLiteral(" disabled"));
    velorin::gui::TfrmOperaceJedne& d = s.app.frmOperaceJedne;
    const QList<TMDIChild*> pred = s.Okna();
    TVelorin S;
    QString N, chyba;
    s.odp.dialog = [&](QDialog& dlg) {
        if (&dlg != &d || d.Operace != &o || d.windowTitle() != Q(std::string(o.Titulek)))
            s.Problem(QStringLiteral("the one-matrix dialog came as \"%1\"").arg(dlg.windowTitle()));
        if (d.edtVysledek->isHidden() != (o.Vystup != velorin::TVystupOperace::Velorin))
            s.Problem(QStringLiteral("the result's name shown for a value, or hidden for a matrix"));
        detail::OverSeznam(s, d.cmbVelorin);
        TMDIChild* W = s.Okna().value(detail::ZvolPolozku(s, d.cmbVelorin));
        detail::ZvolNazev(s, d.edtVysledek);
        if (!W)
            return s.Problem(QStringLiteral("the dialog lists no window"));
        S = W->Obsah();
        N = d.edtVysledek->text();
        s.log.Dopln(QStringLiteral("%1 of \"%2\"").arg(Q(std::string(o.Id)), W->Titulek()));
        if ((o.Pozadavky & velorin::kCtvercova) && S.PocetRadku != S.PocetSloupcu) {
            chyba = velorin::gui::TextChyby(Q(std::string(o.ZpravaPozadavku)));
            s.Povol(Q(std::string(o.ZpravaPozadavku)));
        } else if (const QString pole = detail::OdmitnutiPoli(o, {&S}); !pole.isEmpty()) {
            chyba = velorin::gui::TextChyby(pole);
            s.Povol(pole);
        } else if (!o.Eliminace) {
            // What else a tool refuses (a real cell, a size it does not take) the same entry run directly says.
            try {
                velorin::ProvedeniPro(o, {{S}}, false)({{S}}, s.f.NastaveniVypoctu(), {}, nullptr, velorin::TZruseni{});
            } catch (const velorin::Exception& e) {
                chyba = velorin::gui::TextChyby(QString::fromUtf8(e.what()));
                s.Povol(QString::fromUtf8(e.what()));
            }
        }
        s.PovolAritmetiku({&S});
        detail::PotvrdNeboZrus(d);
    };
    s.f.AkceOperace(o.Id)->trigger();
    if (s.odp.Count(Kind::Dialog) != 1)
        return s.Problem(QStringLiteral("the one-matrix dialog was not shown"));
    s.OcekavejChyby(chyba.isEmpty() ? QStringList{} : QStringList{chyba}, Q(std::string(o.Id)));
    if (!s.odp.Messages(Kind::Error).isEmpty())
        return s.log.Dopln(QStringLiteral("refused"));

    if (o.Id == "Stopa") {
        // The value said is the sum of the diagonal, in the cell text form.
        TKomplexniZlomek stopa = TKomplexniZlomek::CreateInt(0);
        uint64_t stopaZp = 0;  // over Z_p the sum in the field
        for (int32_t i = 0; i < S.PocetRadku; ++i) {
            stopa = stopa.Plus(TKomplexniZlomek::CreateCopy(S.Prvky[size_t(i)][size_t(i)]));
            if (S.Modul)
                stopaZp = (stopaZp + velorin::ZpHodnota(S.Prvky[size_t(i)][size_t(i)], S.Modul)) % S.Modul;
        }
        if (S.Modul)
            stopa = velorin::ZpBunka(stopaZp);
        const QString cekam = QStringLiteral("Stopa velorin %1: %2").arg(d.cmbVelorin->currentText(), Q(stopa.NaText()));
        if (s.odp.Messages(Kind::Information) != QStringList{cekam})
            s.Problem(QStringLiteral("the trace said [%1], expected [%2]").arg(s.odp.Messages(Kind::Information).join(" | "), cekam));
        if (s.Okna().size() != pred.size())
            s.Problem(QStringLiteral("a window opened for a value"));
        return;
    }
    TMDIChild* R = detail::OverVysledek(s, pred, N);
    if (!R || o.Id != "KonjugovanaTransponovana")
        return;
    // The warning goes by the source's mark, as the transpose's.
    const QStringList varovani = S.Nepresna && s.f.ZpravaNepresne() ? QStringList{detail::kNepresne} : QStringList{};
    if (s.odp.Messages(Kind::Warning) != varovani)
        s.Problem(QStringLiteral("warnings [%1]").arg(s.odp.Messages(Kind::Warning).join(" | ")));
    // Each cell has its mirror's value (reduced as the transpose reduces), its imaginary part of the other sign.
    const TVelorin& M = R->Obsah();
    if (M.PocetRadku != S.PocetSloupcu || M.PocetSloupcu != S.PocetRadku)
        return s.Problem(QStringLiteral("the conjugate transpose is %1 x %2").arg(M.PocetRadku).arg(M.PocetSloupcu));
    for (int32_t r = 0; r < S.PocetRadku; ++r)
        for (int32_t c = 0; c < S.PocetSloupcu; ++c) {
            const TKomplexniZlomek& a = S.Prvky[size_t(r)][size_t(c)];
            const TKomplexniZlomek& b = M.Prvky[size_t(c)][size_t(r)];
            TZlomek re = b.Re, im = b.Im;
            const TZlomek rozdil = re.Minus(TZlomek::CreateCopy(a.Re, false));
            const TZlomek soucet = im.Plus(TZlomek::CreateCopy(a.Im, false));
            if (!rozdil.JeNula() || !soucet.JeNula())
                return s.Problem(QStringLiteral("cell (%1, %2) of the conjugate transpose is %3, the source's %4")
                                     .arg(c).arg(r).arg(Q(b.NaText()), Q(a.NaText())));
        }
}

} // namespace soak
