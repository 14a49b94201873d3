/*
 * Connects the frame's commands to the dialogs they open. The handlers hold references to the
 * dialogs, so the dialogs must still exist whenever a command can run.
 */
#include "app/PrikazyOperaci.h"

#include <utility>

#include "dialogs/uExport.h"
#include "dialogs/uNasobeniK.h"
#include "dialogs/uOperace.h"
#include "dialogs/uOperaceJedne.h"
#include "dialogs/uRadkovaUprava.h"
#include "shell/Ramec.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

void PripojOperace(TRamec& f, TfrmOperaceDvou& dvou, TfrmNasobeniK& konstanta, TfrmOperaceJedne& jedne)
{
    const std::pair<TPrikaz, TOperaceJedne> jednaVelorin[] = {
        {TPrikaz::mnuOpacna, TOperaceJedne::Opacna},
        {TPrikaz::mnuTransponovat, TOperaceJedne::Transponovat},
        {TPrikaz::mnuHorniTrojuh, TOperaceJedne::HorniTrojuh},
        {TPrikaz::mnuDolniTrojuh, TOperaceJedne::DolniTrojuh},
        {TPrikaz::mnuJednotkova, TOperaceJedne::Jednotkova},
        {TPrikaz::mnuDiagonalni, TOperaceJedne::Diagonalni},
        {TPrikaz::mnuInverzni, TOperaceJedne::Inverzni},
        {TPrikaz::mnuOriznout, TOperaceJedne::Oriznout},
    };
    // The handler copies operace, because the loop variable is gone by the time the command runs;
    // jedne is shared by all eight handlers, and the copied value tells it which operation to
    // show.
    for (const auto& [prikaz, operace] : jednaVelorin)
        f.Pripoj(prikaz, [&jedne, operace] { jedne.Zobraz(operace); });

    const std::pair<TPrikaz, TOperaceDvou> dveVelorin[] = {
        {TPrikaz::mnuScitat, TOperaceDvou::Scitat},
        {TPrikaz::mnuOdecitat, TOperaceDvou::Odecitat},
        {TPrikaz::mnuNasobit, TOperaceDvou::Nasobit},
    };
    for (const auto& [prikaz, operace] : dveVelorin)
        f.Pripoj(prikaz, [&dvou, operace] { dvou.Zobraz(operace); });

    f.Pripoj(TPrikaz::mnuNasobitK, [&konstanta] { konstanta.Zobraz(); });
}

void PripojExport(TRamec& f, TfrmExport& dialog)
{
    f.Pripoj(TPrikaz::mnuExport, [&f, &dialog] {
        // The active window is looked up when the command runs, not when it is connected, so the
        // export follows the user from window to window.
        if (TMDIChild* okno = f.AktivniOkno())
            dialog.Zobraz(okno->Obsah());
    });
}

void PripojRadkovouUpravu(TRamec& f, TfrmRadkovaUprava& dialog)
{
    // Unlike the export, this handler checks no window itself and passes none on.
    f.Pripoj(TPrikaz::mnuRadkovaUprava, [&dialog] { dialog.Zobraz(); });
}

} // namespace velorin::gui
