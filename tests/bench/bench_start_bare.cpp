// A bare Qt 6 program that shows an empty main window, for comparison.
// Given "text", the window shows one line of text, so that the start-up
// cost of the font machinery, which any window with text pays, shows apart.
#include "StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    StartupProbe probe;
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "text") == 0)
        window.setCentralWidget(new QLabel(QStringLiteral("Quillmere")));
    window.resize(421, 218);
    window.show();
    return app.exec();
}
