#pragma once

#include "FormInstance.h"
#include "ProgramWindows.h"

// The main window: the banner, three buttons and a View menu that open the
// editor windows, Help > About and File > Exit. It holds no data of its own.
class Form1 : public platform::FormInstance {
public:
    explicit Form1(ProgramWindows& windows) : windows_(windows) {}

    void Command1_Click() { ShowForm(ProgramWindows::Target::Form3); }
    void cmdGym_Click() { ShowForm(ProgramWindows::Target::Form3); }
    void Command2_Click() { ShowForm(ProgramWindows::Target::Form2); }
    void cmdGym2_Click() { ShowForm(ProgramWindows::Target::Form2); }
    void Command3_Click() { ShowForm(ProgramWindows::Target::Form4); }
    void cmdElite4_Click() { ShowForm(ProgramWindows::Target::Form4); }
    void cmdAbout_Click() { ShowForm(ProgramWindows::Target::Form5); }
    void cmdExit_Click() { Unload(); }

protected:
    platform::FormWindow* Load() override;

private:
    void ShowForm(ProgramWindows::Target target);

    ProgramWindows& windows_;
};
