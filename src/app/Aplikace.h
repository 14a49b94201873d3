#pragma once
// The forms of the program, created once at start-up in this order and living until it ends: the main
// window first, then the about box and the dialogs. A dialog of a new command joins as a member here,
// and its commands are connected to the main window's actions in the constructor.
#include "app/MAIN.h"
#include "app/MAIN_Soubory.h"
#include "app/Napoveda.h"
#include "app/PrekladQt.h"
#include "app/about.h"
#include "dialogs/uNasobeniK.h"
#include "dialogs/uOperace.h"
#include "dialogs/uOperaceJedne.h"
#include "dialogs/uExport.h"
#include "dialogs/uPridat.h"
#include "dialogs/uRadkovaUprava.h"

namespace velorin::gui {

class TAplikace {
public:
    TAplikace();

    // First, so that every form shows Qt's texts in Czech from its creation.
    TPrekladQt PrekladQt;
    TMainForm MainForm;
    TAboutBox AboutBox;
    TfrmOperaceDvou frmOperaceDvou;
    TfrmNasobeniK frmNasobeniK;
    TfrmOperaceJedne frmOperaceJedne;
    TfrmPridat frmPridat;
    TfrmExport frmExport;
    TfrmRadkovaUprava frmRadkovaUprava;
    // Open, Save and Save As with their two file dialogs.
    TSouborovePrikazy SouborovePrikazy;
    // The help window and F1 anywhere.
    TNapoveda Napoveda;
};

} // namespace velorin::gui
