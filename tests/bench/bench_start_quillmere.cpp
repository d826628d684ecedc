// The program's own start-up, as in shell/main.cpp, with the probe added.
#include "Form1.h"
#include "Program.h"
#include "ProgramWindows.h"
#include "StartupProbe.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    StartupProbe probe;
    Program::setUp(app);

    ProgramWindows windows;
    Form1 mainForm(windows);
    mainForm.Show();
    return app.exec();
}
