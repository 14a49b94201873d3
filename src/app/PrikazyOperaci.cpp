/*
 * Binds frame commands to lambdas that open the operation, export and row dialogs; no computing
 * happens here. The lambdas hold references to the frame, the dialogs and the table entries, so
 * these must outlive the connections.
 */
#include "app/PrikazyOperaci.h"

#include "dialogs/uExport.h"
#include "dialogs/uNasobeniK.h"
#include "dialogs/uOperace.h"
#include "dialogs/uOperaceJedne.h"
#include "dialogs/uRadkovaUprava.h"
#include "operace/Operace.h"
#include "shell/Ramec.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

void PripojOperace(TRamec& f, TfrmOperaceDvou& dvou, TfrmNasobeniK& konstanta, TfrmOperaceJedne& jedne)
{
    // Each operation of the table opens the dialog for what it takes; those answered beside the active
    // window run at once (PripojReseni, PripojZpravy).
    for (const TOperace& o : TabulkaOperaci()) {
        // The output kind decides first: a Zprava over two matrices passes this test and gets the
        // two-matrix dialog below.
        if (o.Vystup == TVystupOperace::Reseni || o.Vystup == TVystupOperace::Jadro
            || (o.Vystup == TVystupOperace::Zprava && o.Vstup == TVstupOperace::Velorin))
            continue;
        std::function<void()> otevri;
        switch (o.Vstup) {
        case TVstupOperace::Velorin:
        // The capture refers to the table's own entry, not to a loop copy.
        case TVstupOperace::VelorinAOblast: otevri = [&jedne, &o] { jedne.Zobraz(o); }; break;
        case TVstupOperace::DveVelorin: otevri = [&dvou, &o] { dvou.Zobraz(o); }; break;
        case TVstupOperace::VelorinAKonstanta: otevri = [&konstanta, &o] { konstanta.Zobraz(o); }; break;
        }
        f.PripojOperaci(o.Id, std::move(otevri));
    }
}

void PripojExport(TRamec& f, TfrmExport& dialog)
{
    f.Pripoj(TPrikaz::mnuExport, [&f, &dialog] {
        // The active window is looked up when the command runs, not when it is connected.
        if (TMDIChild* okno = f.AktivniOkno())
            dialog.Zobraz(okno->Obsah());
    });
}

void PripojRadkovouUpravu(TRamec& f, TfrmRadkovaUprava& dialog)
{
    f.Pripoj(TPrikaz::mnuRadkovaUprava, [&dialog] { dialog.Zobraz(); });
}

} // namespace velorin::gui
