/*
 * Builds the main window and its dialogs and connects the commands to them. The forms are members
 * of one object, so the connections made in the constructor can refer to them for as long as that
 * object lives.
 */
#include "app/Aplikace.h"

#include <QAction>

#include "shell/Dotazy.h"
#include "app/MAIN_Nove.h"
#include "app/MAIN_Upravy.h"
#include "app/PrikazyOperaci.h"
#include "app/PrikazyPostupu.h"
#include "app/PrikazyReseni.h"
#include "app/PrikazyZpravy.h"
#include "app/PrikazyVyrazu.h"

namespace velorin::gui {

// Members are built in the order of their declaration, so MainForm already exists when the others
// receive it.
TAplikace::TAplikace()
    : AboutBox(&MainForm),
      frmOperaceDvou(MainForm),
      frmNasobeniK(MainForm),
      frmOperaceJedne(MainForm),
      frmPridat(MainForm),
      frmExport(MainForm),
      frmRadkovaUprava(MainForm),
      SouborovePrikazy(MainForm),
      Napoveda(MainForm)
{
    MainForm.Pripoj(TPrikaz::mnuOAplikaci, [this] { MainForm.Dotazy().Modalne(AboutBox); });
    PripojNoveANahodne(MainForm);
    PripojUpravy(MainForm, frmPridat);
    PripojOperace(MainForm, frmOperaceDvou, frmNasobeniK, frmOperaceJedne);
    // The returned opener is needed by PripojZpravy below, so PripojPostup has to run before it.
    const TOtevreniPostupu otevriPostup = PripojPostup(MainForm, frmOperaceJedne, frmRadkovaUprava);
    PripojExport(MainForm, frmExport);
    PripojReseni(MainForm);
    PripojZpravy(MainForm, otevriPostup);
    PripojRadekVyrazu(MainForm);
    PripojRadkovouUpravu(MainForm, frmRadkovaUprava);
}

} // namespace velorin::gui
