/*
 * Drives the program's windows the way a user would, through buttons, menu entries, keys and close
 * boxes, and checks their layout, their lifetime and the moment the program ends. Each test builds
 * a Shell, shows the main window, opens others from it and ends with finish, which unloads what is
 * left. The single FormsRuntime counts loaded forms across tests and emits lastFormUnloaded, so a
 * form left loaded would disturb the next test. Dialogs and messages are answered by responders
 * that cleanup removes. Windows of unloaded forms go away by deferred deletion, which the tests
 * trigger by hand.
 */
#include "DialogSeam.h"
#include "EditorWindow.h"
#include "Form1.h"
#include "FormsRuntime.h"
#include "ListCombo.h"
#include "MessageBox.h"
#include "PartyEditorForm.h"
#include "Pictures.h"
#include "Program.h"
#include "ProgramWindows.h"
#include "RomImage.h"
#include "TempDir.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <initializer_list>
#include <iterator>

using platform::FormsRuntime;

namespace {

// One run of the program: the window references and the main window.
struct Shell {
    // Has to come before form, which takes a reference to it. Members are built in this order and
    // destroyed in reverse, so windows outlives form.
    ProgramWindows windows;
    Form1 form{windows};
};

// Searches children at any depth by object name and type. A null parent, an unknown name or a
// child of another type gives null.
template <typename T = QWidget> T* named(const QObject* parent, const char* name)
{
    return parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
}

// Sends simulated mouse events to the button. False means that it is missing or not visible, and
// callers check for that.
bool click(const QWidget* window, const char* button)
{
    auto* found = named<QPushButton>(window, button);
    if (!found || !found->isVisible())
        return false;
    QTest::mouseClick(found, Qt::LeftButton);
    return true;
}

// The menu counterpart of click. The action is triggered directly, without opening its menu, and
// false tells a missing or disabled action from one that was triggered.
bool trigger(const QWidget* window, const char* action)
{
    auto* found = named<QAction>(window, action);
    if (!found || !found->isEnabled())
        return false;
    found->trigger();
    return true;
}

// Maps the form names of the data rows to the editors. The result is null for another name, and
// also for an editor that has not been opened yet.
PartyEditorForm* editorOf(const ProgramWindows& windows, const QString& form)
{
    if (form == QLatin1String("Form3"))
        return windows.Form3();
    if (form == QLatin1String("Form2"))
        return windows.Form2();
    return form == QLatin1String("Form4") ? windows.Form4() : nullptr;
}

// Adds the About box, which is a form but not a party editor. The main window is not covered,
// since Shell holds it directly.
platform::FormInstance* instanceOf(const ProgramWindows& windows, const QString& form)
{
    if (form == QLatin1String("Form5"))
        return windows.Form5();
    return editorOf(windows, form);
}

// Open ROM with the user choosing path at the file dialog.
bool openRom(const PartyEditorForm* editor, const QString& path)
{
    // The responder keeps its own copy of path, because it stays set after this function has
    // returned. cleanup takes it away.
    platform::setDialogResponder(
        [path](platform::DialogKind, const platform::OPENFILENAME&) { return platform::DialogAnswer::choose(path); });
    // Stops at the first step that fails. The last one makes sure that the editor took the chosen
    // file.
    return editor && trigger(editor->editorWindow(), "cmdOpen") && editor->romPath() == path;
}

// A choice the ROM does not hold: the next item of the combo's list.
int otherIndex(const platform::ListCombo* combo)
{
    // Wraps at the end: with 101 items, index 100 leads to 0. No choice at all, -1, also gives 0.
    // The list must not be empty, and it needs two items for the result to differ from the current
    // choice.
    return (combo->ListIndex() + 1) % combo->count();
}

QImage imageOf(const QIcon& icon)
{
    // One fixed size and pixel format, so that two icons can be compared pixel by pixel as images.
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Unloads whatever is still open and lets the unloaded windows go.
void finish(Shell& shell)
{
    // Tests may have unloaded some forms already, so this relies on Unload accepting a form that
    // is not loaded.
    shell.form.Unload();
    // The accessors give null for windows that the test did not open, hence the check in the loop.
    for (platform::FormInstance* form : std::initializer_list<platform::FormInstance*>{
             shell.windows.Form3(), shell.windows.Form2(), shell.windows.Form4(), shell.windows.Form5()}) {
        if (form)
            form->Unload();
    }
    // No event loop runs between here and the end of the test, so the deferred deletes are sent by
    // hand while the Shell still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(FormsRuntime::instance().loadedCount(), 0);
}

// A window closed by its close box, or by its own command: OK, Close or Exit.
void closeWindow(platform::FormInstance* form, bool byCloseBox)
{
    // The main window and the editors close by their cmdExit action, the About box by its button
    // Command1, which is why the form's type is looked at. The function has to stay void, because
    // the Qt Test macros return without a value when they fail.
    QWidget* window = form->window();
    if (byCloseBox)
        window->close();
    else if (dynamic_cast<Form5*>(form))
        QVERIFY(click(window, "Command1"));
    else
        QVERIFY(trigger(window, "cmdExit"));
}

// What the About box shows, control by control.
QMap<QString, QString> textsOf(const QWidget* window)
{
    // Keyed by object name, with the window title under a key of its own, so that two snapshots
    // can be compared whatever the order of the controls.
    QMap<QString, QString> texts{{QStringLiteral("title"), window->windowTitle()}};
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts.insert(label->objectName(), label->text());
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        texts.insert(button->objectName(), button->text());
    return texts;
}

} // namespace

// A slot ending in _data supplies the rows for the test of the same name. init and cleanup run
// around each row, so a row starts without messages or responders from the one before.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowDesign();
    void mainWindowMenus();
    void mainWindowFocusAndTabOrder();
    void aboutBoxDesign();
    void aboutBoxClosesOnlyWithOk();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void oneInstancePerWindow_data();
    void oneInstancePerWindow();
    void allWindowsOpenAtOnce();
    void editorClosedAndShownAgain_data();
    void editorClosedAndShownAgain();
    void exitLeavesEditorWorking_data();
    void exitLeavesEditorWorking();
    void lastWindowEndsProgram_data();
    void lastWindowEndsProgram();
    void everyWindowCarriesProgramIcon();

private:
    // Title and text of the messages shown, in order, filled by the responder that init sets.
    QList<QPair<QString, QString>> messages_;
};

void ShellTest::initTestCase()
{
    Program::setUp(*qApp);
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Quillmere"));
    // Closing the last window must not make Qt quit by itself, because the end of the program
    // hangs on lastFormUnloaded.
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    // Made by setUp, and taken away here so that no quit is left pending for later tests.
    QVERIFY(QObject::disconnect(&FormsRuntime::instance(), &FormsRuntime::lastFormUnloaded, qApp, nullptr));
}

void ShellTest::init()
{
    messages_.clear();
    // The lambda refers to this object and is removed again in cleanup. From here on a message is
    // recorded for the test to compare.
    platform::setMessageResponder([this](const QString& title, const QString& text) { messages_.append({title, text}); });
}

void ShellTest::cleanup()
{
    platform::setDialogResponder({});
    platform::setMessageResponder({});
    // Also runs after a test that failed before reaching finish. Pending deletes go first, or
    // windows already let go would count as left over below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(FormsRuntime::instance().loadedCount(), 0);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // A form window left over is an error even when hidden, another top-level widget only when
        // it is visible.
        QVERIFY2(!qobject_cast<const platform::FormWindow*>(window), qPrintable(window->objectName()));
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

void ShellTest::mainWindowDesign()
{
    Shell shell;
    shell.form.Show();
    platform::FormWindow* window = shell.form.window();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quillmere"));
    // The client area is measured, not the whole window. The positions of the controls below are
    // relative to it.
    QCOMPARE(window->client()->size(), QSize(421, 199));

    auto* image = named<QLabel>(window->client(), "Image1");
    QVERIFY(image);
    QCOMPARE(image->geometry(), QRect(0, 0, 421, 97));
    QCOMPARE(image->pixmap().size(), QSize(421, 97));
    // Compared as images, because pixmaps offer no comparison of their content.
    QCOMPARE(image->pixmap().toImage(), bannerPicture().toImage());

    const struct {
        const char* name;
        const char* caption;
        QRect geometry;
    } buttons[] = {
        {"Command1", "Gym Leaders 1-4", {16, 112, 97, 25}},
        {"Command2", "Gym Leaders 5-8", {168, 112, 97, 25}},
        {"Command3", "Elite Four", {312, 112, 97, 25}},
    };
    for (const auto& expected : buttons) {
        auto* button = named<QPushButton>(window->client(), expected.name);
        QVERIFY2(button, expected.name);
        QCOMPARE(button->text(), QString::fromUtf8(expected.caption));
        QCOMPARE(button->geometry(), expected.geometry);
        // Neither property may be set: Enter has to work through the focus alone, as
        // enterPressesTheFocusedButton checks.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }

    auto* frame = named<QGroupBox>(window->client(), "Frame1");
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), QRect(8, 152, 409, 41));
    QVERIFY(frame->title().isEmpty());
    auto* label = named<QLabel>(frame, "Label1");
    QVERIFY(label);
    // The label's position counts from the frame, so in the client area it lies at 8 + 144 = 152
    // across and 152 + 16 = 168 down.
    QCOMPARE(label->parentWidget(), frame);
    QCOMPARE(label->geometry(), QRect(144, 16, 121, 17));
    QVERIFY(!label->text().isEmpty());
    finish(shell);
}

void ShellTest::mainWindowMenus()
{
    Shell shell;
    shell.form.Show();
    auto* bar = shell.form.window()->findChild<QMenuBar*>();
    QVERIFY(bar);

    // Menus and entries are listed in the order in which they have to appear.
    const struct {
        const char* name;
        const char* title;
        QStringList entries;
        QStringList captions;
    } menus[] = {
        {"cmdFile", "&File", {"cmdExit"}, {"Exit"}},
        {"cmdView", "&View", {"cmdGym", "cmdGym2", "cmdElite4"}, {"Gym Leaders 1-4", "Gym Leaders 5-8", "Elite Four"}},
        {"cmdHelp", "&Help", {"cmdAbout"}, {"About"}},
    };
    const QList<QAction*> top = bar->actions();
    // A wrong count ends the test here, which keeps the index into menus below within the table.
    QCOMPARE(top.size(), qsizetype(std::size(menus)));
    for (qsizetype i = 0; i < top.size(); ++i) {
        QMenu* menu = top[i]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QString::fromUtf8(menus[i].name));
        QCOMPARE(menu->title(), QString::fromUtf8(menus[i].title));
        // Gathered as lists and compared whole, so a missing, additional or misplaced entry fails.
        QStringList names, captions;
        for (const QAction* entry : menu->actions()) {
            names << entry->objectName();
            captions << entry->text();
        }
        QCOMPARE(names, menus[i].entries);
        QCOMPARE(captions, menus[i].captions);
    }
    auto* exit = named<QAction>(bar, "cmdExit");
    QVERIFY(exit);
    // exitLeavesEditorWorking presses this key to close the main window.
    QCOMPARE(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    finish(shell);
}

void ShellTest::mainWindowFocusAndTabOrder()
{
    Shell shell;
    shell.form.Show();
    QWidget* window = shell.form.window();
    // Without an active window there is no focus widget, and the key clicks below would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), named(window, "Command1"));

    // The buttons are the only stops, in order, and the last leads back to the first.
    for (const char* next : {"Command2", "Command3", "Command1"}) {
        // The focus widget is asked for anew on each round, since the previous Tab has moved the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), named(window, next));
    }
    finish(shell);
}

void ShellTest::aboutBoxDesign()
{
    Shell shell;
    shell.form.Show();
    QVERIFY(trigger(shell.form.window(), "cmdAbout"));
    QVERIFY(shell.windows.Form5());
    platform::FormWindow* window = shell.windows.Form5()->window();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("Form5"));
    QCOMPARE(window->windowTitle(), QStringLiteral("About"));
    QWidget* client = window->client();
    QCOMPARE(client->size(), QSize(328, 283));

    auto* image = named<QLabel>(client, "Image1");
    QVERIFY(image);
    // The picture covers the whole client area, so the other controls have to lie on top of it.
    QCOMPARE(image->geometry(), QRect(0, 0, 328, 283));
    QCOMPARE(image->pixmap().toImage(), aboutPicture().toImage());

    const struct {
        const char* name;
        const char* text; // nullptr: any text but none
    } labels[] = {
        {"Label1", "Quillmere"},
        {"Label2", "Version 1.0"},
        {"Label3", "A program to change which Pokémon Gym Leaders and the Elite 4 use in Red and Blue ROMs."},
        {"Label4", nullptr},
        {"Label5", nullptr},
    };
    // The expected texts pass through fromUtf8 because the one for Label3 holds an é.
    for (const auto& expected : labels) {
        auto* label = named<QLabel>(client, expected.name);
        QVERIFY2(label, expected.name);
        if (expected.text)
            QCOMPARE(label->text(), QString::fromUtf8(expected.text));
        else
            QVERIFY(!label->text().isEmpty());
        // The mask leaves the horizontal part alone to be compared; the vertical alignment is
        // free.
        QVERIFY((label->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft);
        QVERIFY(label->wordWrap());
        // The white palette colour has an effect only while the label fills its own background,
        // and together they keep the picture from showing behind the text.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        // The picture lies beneath every label.
        QVERIFY2(client->children().indexOf(image) < client->children().indexOf(label), expected.name);
    }
    // Qt stacks sibling widgets in the order of this list, so index 0 is the bottom and the button
    // lies above the picture too.
    QCOMPARE(client->children().indexOf(image), 0);

    const QFont title = named<QLabel>(client, "Label1")->font();
    QVERIFY(title.bold());
    QCOMPARE(title.pixelSize(), 11);
    const QFont purpose = named<QLabel>(client, "Label3")->font();
    QCOMPARE(purpose.pixelSize(), 12);

    auto* ok = named<QPushButton>(client, "Command1");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(!ok->isDefault());
    QVERIFY(!ok->autoDefault());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), ok);
    finish(shell);
}

// Escape has to leave the box open and OK has to close it without touching the other windows. The
// close box is another way out, which lastWindowEndsProgram covers.
void ShellTest::aboutBoxClosesOnlyWithOk()
{
    Shell shell;
    shell.form.Show();
    QVERIFY(click(shell.form.window(), "Command1"));
    QVERIFY(trigger(shell.form.window(), "cmdAbout"));
    Form5* about = shell.windows.Form5();
    QVERIFY(about && about->IsLoaded());
    // A QPointer turns null when the window is deleted, which is how the deletion is seen further
    // down.
    QPointer<platform::FormWindow> first = about->window();
    QVERIFY(QTest::qWaitForWindowActive(first));
    const QMap<QString, QString> shown = textsOf(first);

    QCOMPARE(QApplication::focusWidget(), named(first, "Command1"));
    // Sent once to the focused button and once to the window itself, since a key could be handled
    // in either place.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(first, Qt::Key_Escape);
    QVERIFY(about->IsLoaded());
    QVERIFY(first->isVisible());

    QVERIFY(click(first, "Command1"));
    QVERIFY(!about->IsLoaded());
    QVERIFY(first->isHidden());
    QVERIFY(shell.form.IsLoaded() && shell.form.window()->isVisible());
    QVERIFY(shell.windows.Form3()->IsLoaded() && shell.windows.Form3()->window()->isVisible());
    // The two forms left are the main window and the editor opened at the start.
    QCOMPARE(FormsRuntime::instance().loadedCount(), 2);
    // Unloading hides the window at once but deletes it later, so first becomes null only after
    // this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    QVERIFY(trigger(shell.form.window(), "cmdAbout"));
    // The form object is used again while its window is new, and the new window has to show the
    // same texts as the old one.
    QCOMPARE(shell.windows.Form5(), about);
    QVERIFY(about->IsLoaded());
    QCOMPARE(textsOf(about->window()), shown);
    QVERIFY(QTest::qWaitForWindowActive(about->window()));
    QCOMPARE(QApplication::focusWidget(), named(about->window(), "Command1"));
    finish(shell);
}

void ShellTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // Qt marks keys from the keypad with KeypadModifier, so the simulated key carries it as well.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void ShellTest::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Shell shell;
    shell.form.Show();
    QWidget* main = shell.form.window();
    // Activates the window, moves the focus by the given number of Tabs, checks where it landed
    // and presses the key there. The lambda returns nothing, as the Qt Test macros inside it
    // require.
    const auto press = [&](QWidget* window, const char* focused, int tabs = 0) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), named(window, focused));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };

    // Enter goes to the focused button alone: first Command1, then Command3.
    press(main, "Command1");
    QVERIFY(shell.windows.Form3() && shell.windows.Form3()->IsLoaded());
    // Accessors that are still null show that the other two buttons were not pressed.
    QVERIFY(!shell.windows.Form2() && !shell.windows.Form4());
    // The editor has opened in between, so press activates the main window again. Its focus is
    // still on Command1, and two Tabs lead past Command2 to Command3.
    press(main, "Command3", 2);
    QVERIFY(shell.windows.Form4() && shell.windows.Form4()->IsLoaded());
    QVERIFY(!shell.windows.Form2());

    QVERIFY(trigger(main, "cmdAbout"));
    press(shell.windows.Form5()->window(), "Command1");
    QVERIFY(!shell.windows.Form5()->IsLoaded());

    // Pressing never made a button the window's default.
    for (const QPushButton* button : main->findChildren<QPushButton*>())
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    QVERIFY(messages_.isEmpty());
    finish(shell);
}

// The button and the View entry of a row lead to the same form. The form names do not follow the
// order of the buttons: Command1 opens Form3, Command2 opens Form2 and Command3 opens Form4.
void ShellTest::oneInstancePerWindow_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("form");
    QTest::newRow("Gym Leaders 1-4") << QByteArray("Command1") << QByteArray("cmdGym") << QStringLiteral("Form3");
    QTest::newRow("Gym Leaders 5-8") << QByteArray("Command2") << QByteArray("cmdGym2") << QStringLiteral("Form2");
    QTest::newRow("Elite Four") << QByteArray("Command3") << QByteArray("cmdElite4") << QStringLiteral("Form4");
}

void ShellTest::oneInstancePerWindow()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, entry);
    QFETCH(QString, form);
    TempDir dir;
    const QString rom = dir.file(QStringLiteral("red.gb"));
    QVERIFY(RomImage().fillSlots().writeTo(rom));

    Shell shell;
    shell.form.Show();
    QVERIFY(click(shell.form.window(), button.constData()));
    PartyEditorForm* editor = editorOf(shell.windows, form);
    QVERIFY(editor && editor->IsLoaded());
    EditorWindow* window = editor->editorWindow();
    QCOMPARE(window->objectName(), form);
    QVERIFY(openRom(editor, rom));
    platform::ListCombo* choice = window->combo(QStringLiteral("pkmn1"));
    // Leaves a choice unsaved in the editor. A window built anew or a ROM loaded again would lose
    // it, and the loop below would notice.
    const int chosen = otherIndex(choice);
    choice->setListIndex(chosen);
    const QString caption = window->headr()->text();

    // The button again, the View menu, and the button once more: one window throughout.
    for (const auto& again : {std::pair{true, button}, std::pair{false, entry}, std::pair{true, button}}) {
        const char* name = again.second.constData();
        // The flag picks the way in: true clicks the button, false triggers the View entry.
        QVERIFY(again.first ? click(shell.form.window(), name) : trigger(shell.form.window(), name));
        QCOMPARE(editorOf(shell.windows, form), editor);
        QCOMPARE(editor->editorWindow(), window);
        // The main window and one editor, however often the editor is asked for.
        QCOMPARE(FormsRuntime::instance().loadedCount(), 2);
        QCOMPARE(editor->romPath(), rom);
        QCOMPARE(window->headr()->text(), caption);
        QCOMPARE(choice->ListIndex(), chosen);
        QVERIFY(window->cmdSave()->isEnabled());
    }
    QVERIFY(messages_.isEmpty());
    finish(shell);
}

void ShellTest::allWindowsOpenAtOnce()
{
    Shell shell;
    shell.form.Show();
    QWidget* main = shell.form.window();
    QVERIFY(trigger(main, "cmdAbout"));
    QPointer<platform::FormWindow> about = shell.windows.Form5()->window();
    // Asking again while the box is open has to find the same window, so the count stays at two.
    QVERIFY(trigger(main, "cmdAbout"));
    QCOMPARE(shell.windows.Form5()->window(), about.data());
    QCOMPARE(FormsRuntime::instance().loadedCount(), 2);

    for (const char* button : {"Command1", "Command2", "Command3"})
        QVERIFY(click(main, button));
    // Main window, About box and three editors.
    QCOMPARE(FormsRuntime::instance().loadedCount(), 5);
    for (platform::FormInstance* form : std::initializer_list<platform::FormInstance*>{
             &shell.form, shell.windows.Form3(), shell.windows.Form2(), shell.windows.Form4(), shell.windows.Form5()}) {
        QVERIFY(form && form->IsLoaded());
        QVERIFY(form->window()->isVisible());
    }
    QCOMPARE(shell.windows.Form5()->window(), about.data());
    finish(shell);
}

void ShellTest::editorClosedAndShownAgain_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Gym Leaders 1-4, Close") << QByteArray("Command1") << QStringLiteral("Form3") << false;
    QTest::newRow("Gym Leaders 5-8, Close") << QByteArray("Command2") << QStringLiteral("Form2") << false;
    QTest::newRow("Elite Four, Close") << QByteArray("Command3") << QStringLiteral("Form4") << false;
    QTest::newRow("Gym Leaders 1-4, close box") << QByteArray("Command1") << QStringLiteral("Form3") << true;
}

void ShellTest::editorClosedAndShownAgain()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, form);
    QFETCH(bool, byCloseBox);
    TempDir dir;
    const QString rom = dir.file(QStringLiteral("blue.gb"));
    QVERIFY(RomImage("POKEMON BLUE").fillSlots().writeTo(rom));

    Shell shell;
    shell.form.Show();
    QVERIFY(click(shell.form.window(), button.constData()));
    PartyEditorForm* editor = editorOf(shell.windows, form);
    QVERIFY(editor);
    QVERIFY(openRom(editor, rom));
    platform::ListCombo* choice = editor->editorWindow()->combo(QStringLiteral("level1"));
    // An unsaved change, to show that the next window starts empty and does not take over what the
    // old one held.
    choice->setListIndex(otherIndex(choice));

    QPointer<EditorWindow> first = editor->editorWindow();
    closeWindow(editor, byCloseBox);
    QVERIFY(!editor->IsLoaded());
    // Has to be checked before the deferred deletes are sent, because first is null after them.
    QVERIFY(first->isHidden());
    QVERIFY(shell.form.IsLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    QVERIFY(click(shell.form.window(), button.constData()));
    // The editor object outlives its window: the button brings back the same editor with a new
    // window.
    QCOMPARE(editorOf(shell.windows, form), editor);
    EditorWindow* again = editor->editorWindow();
    QVERIFY(again && again->isVisible());
    QVERIFY(!again->cmdSave()->isEnabled());
    QVERIFY(again->headr()->text().isEmpty());
    // No ROM is open in the new window, so the combos of the slot table must have no choice and no
    // placeholder and must be disabled.
    for (const SlotEntry& entry : editor->slotTable()) {
        const platform::ListCombo* combo = again->combo(entry.combo);
        QVERIFY2(combo, qPrintable(entry.combo));
        QCOMPARE(combo->ListIndex(), -1);
        QVERIFY(combo->placeholderText().isEmpty());
        QVERIFY(!combo->isEnabled());
    }
    // The path belongs to the editor object and is kept, although the new window shows nothing
    // from that file.
    QCOMPARE(editor->romPath(), rom);
    finish(shell);
}

void ShellTest::exitLeavesEditorWorking_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File > Exit") << QStringLiteral("menu");
    QTest::newRow("close box") << QStringLiteral("close box");
    QTest::newRow("Ctrl+X") << QStringLiteral("keyboard");
}

// Closes the main window in one of three ways while an editor is open, then opens, changes and
// saves a ROM in that editor. The end of the program may be signalled only once the editor has
// closed too.
void ShellTest::exitLeavesEditorWorking()
{
    QFETCH(QString, how);
    TempDir dir;
    const QString rom = dir.file(QStringLiteral("red.gb"));
    QVERIFY(RomImage().fillSlots().writeTo(rom));

    Shell shell;
    shell.form.Show();
    QWidget* main = shell.form.window();
    QVERIFY(click(main, "Command1"));
    PartyEditorForm* editor = shell.windows.Form3();
    QVERIFY(editor && editor->IsLoaded());

    // Counts the signal that ends the program. initTestCase cut its connection to the application,
    // so here it is merely recorded.
    QSignalSpy ended(&FormsRuntime::instance(), &FormsRuntime::lastFormUnloaded);
    if (how == QLatin1String("menu")) {
        QVERIFY(trigger(main, "cmdExit"));
    } else if (how == QLatin1String("close box")) {
        main->close();
    } else {
        // A shortcut reaches the main window only while that window is active, and an editor has
        // been opened since it was shown.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_X, Qt::ControlModifier);
    }
    QVERIFY(!shell.form.IsLoaded());
    // The window is hidden but still exists here. main must not be used once the deferred deletes
    // below have been sent.
    QVERIFY(main->isHidden());
    QCOMPARE(ended.count(), 0);
    QVERIFY(editor->IsLoaded() && editor->window()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(openRom(editor, rom));
    EditorWindow* window = editor->editorWindow();
    // Taken from the file before saving. The bytes of the changed combos are then replaced, so the
    // comparison after the save covers the rest of the file as well.
    QByteArray expected = RomImage::read(rom);
    for (const char* name : {"pkmn1", "level1"}) {
        platform::ListCombo* combo = window->combo(QLatin1String(name));
        combo->setListIndex(otherIndex(combo));
        // The slot table gives the file offset for a combo. The byte stored is the list index
        // itself, so index 5 is saved as 0x05.
        for (const SlotEntry& entry : editor->slotTable()) {
            if (entry.combo == QLatin1String(name))
                expected[entry.offset] = char(combo->ListIndex());
        }
    }
    QVERIFY(trigger(window, "cmdSave"));
    QCOMPARE(RomImage::read(rom), expected);
    const QList<QPair<QString, QString>> told{{QStringLiteral("Quillmere"), QStringLiteral("Gym Leader's Pokémon Changed")}};
    QCOMPARE(messages_, told);
    QCOMPARE(ended.count(), 0);

    QVERIFY(trigger(window, "cmdExit"));
    QCOMPARE(ended.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleting the window afterwards must not send the signal a second time.
    QCOMPARE(ended.count(), 1);
    finish(shell);
}

void ShellTest::lastWindowEndsProgram_data()
{
    QTest::addColumn<QByteArray>("opener"); // what the main window opens first; empty: nothing
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("closedFirst"); // the other window closed before the main one
    QTest::addColumn<bool>("byCloseBox");  // the last window's close box, or its own command
    QTest::newRow("main alone, Exit") << QByteArray() << QString() << false << false;
    QTest::newRow("main alone, close box") << QByteArray() << QString() << false << true;
    QTest::newRow("main after an editor") << QByteArray("Command1") << QStringLiteral("Form3") << true << false;
    QTest::newRow("main after About") << QByteArray("cmdAbout") << QStringLiteral("Form5") << true << true;
    QTest::newRow("Gym Leaders 1-4, Close") << QByteArray("Command1") << QStringLiteral("Form3") << false << false;
    QTest::newRow("Gym Leaders 1-4, close box") << QByteArray("Command1") << QStringLiteral("Form3") << false << true;
    QTest::newRow("Gym Leaders 5-8, Close") << QByteArray("Command2") << QStringLiteral("Form2") << false << false;
    QTest::newRow("Elite Four, Close") << QByteArray("Command3") << QStringLiteral("Form4") << false << false;
    QTest::newRow("About, OK") << QByteArray("cmdAbout") << QStringLiteral("Form5") << false << false;
    QTest::newRow("About, close box") << QByteArray("cmdAbout") << QStringLiteral("Form5") << false << true;
}

// Closes one or two windows and expects the signal on the last one, whichever window that is and
// however it is closed.
void ShellTest::lastWindowEndsProgram()
{
    QFETCH(QByteArray, opener);
    QFETCH(QString, form);
    QFETCH(bool, closedFirst);
    QFETCH(bool, byCloseBox);

    Shell shell;
    shell.form.Show();
    QWidget* main = shell.form.window();
    QSignalSpy ended(&FormsRuntime::instance(), &FormsRuntime::lastFormUnloaded);

    platform::FormInstance* other = nullptr;
    if (!opener.isEmpty()) {
        // Names that start with cmd are menu actions. Command1 does not match, since startsWith
        // minds the case, and is clicked as a button.
        QVERIFY(opener.startsWith("cmd") ? trigger(main, opener.constData()) : click(main, opener.constData()));
        other = instanceOf(shell.windows, form);
        QVERIFY(other && other->IsLoaded());

        // In the row "main after an editor" the editor closes first and the main window last; with
        // closedFirst false it is the other way round. The first close must not send the signal.
        platform::FormInstance* first = closedFirst ? other : &shell.form;
        closeWindow(first, false);
        QVERIFY(!first->IsLoaded());
        QCOMPARE(ended.count(), 0);
    }
    // With no other window opened, other is null and the main window is the last one.
    platform::FormInstance* last = other && !closedFirst ? other : &shell.form;
    closeWindow(last, byCloseBox);
    QVERIFY(!last->IsLoaded());
    QCOMPARE(ended.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(FormsRuntime::instance().loadedCount(), 0);
    finish(shell);
}

void ShellTest::everyWindowCarriesProgramIcon()
{
    // Two null icons would give equal empty images, so both are ruled out before the pixels are
    // compared.
    QVERIFY(!programIcon().isNull());
    QVERIFY(!QApplication::windowIcon().isNull());
    const QImage expected = imageOf(programIcon());
    // QIcon::pixmap may return less than the size asked for, so this makes sure that full 32 by 32
    // pictures are compared.
    QCOMPARE(expected.size(), QSize(32, 32));
    QCOMPARE(imageOf(QApplication::windowIcon()), expected);

    Shell shell;
    shell.form.Show();
    QWidget* main = shell.form.window();
    for (const char* button : {"Command1", "Command2", "Command3"})
        QVERIFY(click(main, button));
    QVERIFY(trigger(main, "cmdAbout"));
    for (const platform::FormInstance* form : std::initializer_list<const platform::FormInstance*>{
             &shell.form, shell.windows.Form3(), shell.windows.Form2(), shell.windows.Form4(), shell.windows.Form5()}) {
        QVERIFY(form && form->window());
        QCOMPARE(imageOf(form->window()->windowIcon()), expected);
    }
    finish(shell);
}

// Widgets need a QApplication. This macro creates it before initTestCase runs, which uses it
// through qApp.
QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
