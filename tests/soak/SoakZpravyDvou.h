#pragma once
// The tools of two matrices that answer with a worked answer (the sum and the intersection, coordinates, the
// change of basis): any of them through the two-matrix dialog, on any two windows. The oracle is the same
// entry run directly on the same matrices: it refuses exactly when the command's error box comes, and
// otherwise the window beside the first matrix shows exactly the answer it gives.
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/uOperace.h"
#include "files/ExportZpravy.h"
#include "operace/Operace.h"
#include "operace/ZpOperace.h"
#include "soak/SoakOperations.h"
#include "soak/SoakVedle.h"

namespace soak {

inline std::vector<const velorin::TOperace*> OperaceZpravDvou()
{
    std::vector<const velorin::TOperace*> z;
    for (const velorin::TOperace& o : velorin::TabulkaOperaci())
        if (o.Vystup == velorin::TVystupOperace::Zprava && o.Vstup == velorin::TVstupOperace::DveVelorin)
            z.push_back(&o);
    return z;
}

inline void ZpravaDvou(Soak& s)
{
    static const std::vector<const velorin::TOperace*> operace = OperaceZpravDvou();
    if (operace.empty())
        return;
    const velorin::TOperace& o = *operace[size_t(s.Nahodne(0, int(operace.size()) - 1))];
    // Disabled over Z_p when it has no run there (the check after every command says it is).
    if (!s.f.AkceOperace(o.Id)->isEnabled())
        return s.log.Dopln(Q(std::string(o.Id)) + QStringLiteral(" disabled"));
    velorin::gui::TfrmOperaceDvou& d = s.app.frmOperaceDvou;
    TMDIChild* prvni = nullptr;
    std::optional<velorin::TZprava> cekana;
    QString chyba;
    s.odp.dialog = [&](QDialog& dlg) {
        if (&dlg != &d || d.Operace != &o)
            s.Problem(QStringLiteral("the two-matrix dialog came as \"%1\"").arg(dlg.windowTitle()));
        TMDIChild* A = s.Okna().value(detail::ZvolPolozku(s, d.cmbVelorin1));
        TMDIChild* B = s.Okna().value(detail::ZvolPolozku(s, d.cmbVelorin2));
        if (!A || !B)
            return s.Problem(QStringLiteral("the dialog lists no window"));
        prvni = A;
        s.log.Dopln(QStringLiteral("%1: \"%2\" with \"%3\"").arg(Q(std::string(o.Id)), A->Titulek(), B->Titulek()));
        velorin::TVstupyOperace vstupy;
        vstupy.Matice = {A->Obsah(), B->Obsah()};
        try {
            if (const QString pole = detail::OdmitnutiPoli(o, {&A->Obsah(), &B->Obsah()}); !pole.isEmpty())
                throw velorin::Exception(pole.toStdString());
            cekana = velorin::ProvedeniPro(o, vstupy, false)(vstupy, s.f.NastaveniVypoctu(), {}, nullptr, velorin::TZruseni{}).Zprava;
        } catch (const std::exception& e) {
            chyba = Soak::TextChyby(e);
            s.Povol(QString::fromUtf8(e.what()));
        }
        s.PovolAritmetiku({&A->Obsah(), &B->Obsah()});
        detail::PotvrdNeboZrus(d);
    };
    s.f.AkceOperace(o.Id)->trigger();
    if (s.odp.Count(Kind::Dialog) != 1)
        return s.Problem(QStringLiteral("the two-matrix dialog was not shown"));
    if (!prvni)
        return;
    s.OcekavejChyby(chyba.isEmpty() ? QStringList{} : QStringList{chyba}, QStringLiteral("two-matrix worked answer"));
    if (!cekana)
        return s.log.Dopln(QStringLiteral("refused"));

    TOknoZpravy* v = nullptr;
    for (auto* z : s.f.Plocha()->findChildren<TOknoZpravy*>())
        if (z->Zdroj() == prvni && z->Operace() == o.Id)
            v = z;
    if (!v || v->JeZastarale() || !v->Zprava())
        return s.Problem(QStringLiteral("no fresh window of the worked answer"));
    if (v->Export(velorin::TFormatPostupu::Text)
        != velorin::ExportujZpravu(*cekana, v->Nadpis(), velorin::TFormatPostupu::Text))
        return s.Problem(QStringLiteral("the window shows another answer than the run gives"));
    s.log.Pocitej(QStringLiteral("worked answers of two checked"));
    if (s.Sance(0.5))
        v->findChild<QPushButton*>(QStringLiteral("btnZavrit"))->click();
    else
        s.NechVedle(v);
}

} // namespace soak
