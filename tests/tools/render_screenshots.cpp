// Renders each of the program's five windows to a PNG, as the real program
// builds them, with an editor showing a generated ROM.

#include "DialogSeam.h"
#include "Form1.h"
#include "MessageBox.h"
#include "PartyBlocks.h"
#include "Program.h"
#include "ProgramWindows.h"
#include "RomImage.h"
#include "SpeciesList.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A plausible-looking party: named species only, levels rising through the game.
RomImage sampleRom()
{
    RomImage rom("POKEMON RED");
    int n = 0;
    for (const PartyBlock& block : PartyBlocks::All) {
        for (int k = 1; k <= block.slotCount; ++k, ++n) {
            // Steps of 29 spread the codes out, so neighbouring slots show different species: n =
            // 0 gives 7 and n = 1 gives 36, each taken modulo Count.
            int code = (n * 29 + 7) % SpeciesList::Count;
            // Code 0 and entries listed as " ?" are passed over one at a time, wrapping at Count.
            // The loop ends only because the list has at least one other entry.
            while (SpeciesList::item(code) == QLatin1String(" ?") || code == 0)
                code = (code + 1) % SpeciesList::Count;
            // The remainder keeps the middle term within 0..49, so a level is at most 61 + k. The
            // first slot gets 12 + 0 + 1 = 13, the second 12 + 3 + 2 = 17.
            rom.set(block.levelOffset(k), std::uint8_t(12 + (n * 3) % 50 + k));
            rom.set(block.speciesOffset(k), std::uint8_t(code));
        }
    }
    return rom;
}

bool save(QWidget* window, const QString& folder, const QString& name)
{
    // Lets pending show, layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name);
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Program::setUp(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(folder);

    QTemporaryDir temp;
    const QString rom = temp.filePath(QStringLiteral("red.gb"));
    sampleRom().writeTo(rom);
    // The lambda holds rom by reference, so rom has to outlive every dialog the editors open
    // below.
    platform::setDialogResponder([&](platform::DialogKind, const platform::OPENFILENAME&) {
        return platform::DialogAnswer::choose(rom);
    });
    platform::setMessageResponder([](const QString&, const QString&) {});

    // Declared before the main form, which takes it by reference, so it is also destroyed after
    // it.
    ProgramWindows windows;
    Form1 main(windows);
    main.Show();
    bool ok = save(main.window(), folder, QStringLiteral("form1-main.png"));

    const struct {
        QString button;
        PartyEditorForm* (ProgramWindows::*form)() const;
        QString file;
    } editors[] = {
        {QStringLiteral("Command1"), &ProgramWindows::Form3, QStringLiteral("form3-gym-leaders-1-4.png")},
        {QStringLiteral("Command2"), &ProgramWindows::Form2, QStringLiteral("form2-gym-leaders-5-8.png")},
        {QStringLiteral("Command3"), &ProgramWindows::Form4, QStringLiteral("form4-elite-4.png")},
    };
    for (const auto& editor : editors) {
        main.window()->findChild<QPushButton*>(editor.button)->click();
        // The form is asked for only after its button was clicked, and its ROM is opened before
        // the picture is taken.
        PartyEditorForm* form = (windows.*editor.form)();
        form->window()->findChild<QAction*>(QStringLiteral("cmdOpen"))->trigger();
        // save() stands left of &&, so an earlier failure does not stop the remaining windows from
        // being rendered.
        ok = save(form->window(), folder, editor.file) && ok;
    }

    main.window()->findChild<QAction*>(QStringLiteral("cmdAbout"))->trigger();
    ok = save(windows.Form5()->window(), folder, QStringLiteral("form5-about.png")) && ok;
    return ok ? 0 : 1;
}
