/*
 * Sets up the application, shows the main form and runs the event loop.
 */
#include "Form1.h"
#include "Program.h"
#include "ProgramWindows.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Program::setUp(app);

    // Declared before mainForm, which keeps a reference to it, and so destroyed after it.
    ProgramWindows windows;
    Form1 mainForm(windows);
    mainForm.Show();
    return app.exec();
}
