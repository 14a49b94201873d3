#pragma once
// Open, Save and Save As: the binary ".vl2" file and the semicolon ".csv" text file, chosen by the
// extension of the name with its letter case. Every failure becomes the command's one message.
#include "shell/Dotazy.h"

namespace velorin::gui {

class TMainForm;
class TMDIChild;

class TSouborovePrikazy {
public:
    // Creates the two file dialogs and connects the commands to the main window's actions.
    explicit TSouborovePrikazy(TMainForm& f);

    // They live as long as the main window and keep the last chosen name.
    TSouborovyDialog dlgOpen;
    TSouborovyDialog dlgSave;

    void mnuOtevritClick();
    void mnuUlozitClick();
    void mnuUlozitJakoClick();

    // Save and Save As of one window: true when written, false when the save dialog or the question of the
    // semicolon text was cancelled; a failure throws the command's message. A written window has no unsaved
    // changes.
    bool Uloz(TMDIChild& okno);
    bool UlozJako(TMDIChild& okno);

private:
    TMainForm& f_;
};

} // namespace velorin::gui
