/*
 * Connects the main window's menu actions to the three operation dialogs, passing a numeric code
 * where one dialog serves several operations.
 */
#include "app/uPrikazyOperaci.h"

#include <utility>

#include <QAction>

#include "app/MAIN.h"
#include "dialogs/uNasobeniK.h"
#include "dialogs/uOperace.h"
#include "dialogs/uOperaceJedne.h"

namespace velorin::gui {

void PripojOperace(TMainForm& f, TfrmOperaceDvou& dvou, TfrmNasobeniK& konstanta, TfrmOperaceJedne& jedne)
{
    // The action pointers are copied into the table, so the menu items must be created before this
    // call.
    const std::pair<QAction*, int32_t> jednaVelorin[] = {
        {f.mnuOpacna, 1},   {f.mnuTransponovat, 2}, {f.mnuHorniTrojuh, 3}, {f.mnuDolniTrojuh, 4},
        {f.mnuJednotkova, 5}, {f.mnuDiagonalni, 6},   {f.mnuInverzni, 7},    {f.mnuOriznout, 8},
    };
    // Each handler keeps its own copy of kod: mnuInverzni, for example, calls jedne.Zobraz(7).
    for (const auto& [akce, kod] : jednaVelorin)
        f.Pripoj(akce, [&jedne, kod] { jedne.Zobraz(kod); });

    // These codes are separate from those above: 1 is mnuScitat for dvou but mnuOpacna for jedne.
    const std::pair<QAction*, int32_t> dveVelorin[] = {{f.mnuScitat, 1}, {f.mnuOdecitat, 2}, {f.mnuNasobit, 3}};
    for (const auto& [akce, kod] : dveVelorin)
        f.Pripoj(akce, [&dvou, kod] { dvou.Zobraz(kod); });

    f.Pripoj(f.mnuNasobitK, [&konstanta] { konstanta.Zobraz(); });
}

} // namespace velorin::gui
