/*
 * Checks the path from a filter string and a few arguments to the dialog record, and from the
 * user's choice back to the caller. Most tests set up a User, whose responder copies the record
 * and returns a scripted answer, and then compare the copies byte for byte. Two tests call the
 * platform functions directly with records of their own. The real-dialog tests open the Qt window
 * with no responder set, and a timer acts inside it while ShowOpen or ShowSave blocks. Responders
 * are global, so each User must be gone before a real dialog is wanted.
 */
#include "CommonDialogs.h"
#include "DialogScript.h"
#include "DialogSeam.h"
#include "FileDialogWindow.h"
#include "MessageBox.h"
#include "OpenFileName.h"
#include "TempDir.h"
#include "WindowHandles.h"
#include "clsCommonDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

using platform::DialogAnswer;
using platform::DialogKind;
using platform::OPENFILENAME;

namespace {

// N counts the literal's closing NUL, which is dropped here, while NULs inside the literal are
// kept. bytes("\0\0") is therefore two bytes long, where a constructor that looks for the end of
// the string would give none.
template <std::size_t N>
QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, qsizetype(N - 1));
}

// A null pointer becomes an empty optional, so a comparison can tell a null field from an empty
// string.
std::optional<QByteArray> textAt(const char* p)
{
    if (!p)
        return std::nullopt;
    return QByteArray(p, qsizetype(std::strlen(p)));
}

// Copies all size bytes instead of stopping at the first NUL, so that the padding behind the text
// can be compared too. The buffer must really hold size bytes.
std::optional<QByteArray> bufferAt(const char* p, std::uint32_t size)
{
    if (!p)
        return std::nullopt;
    return QByteArray(p, qsizetype(size));
}

// The filter list runs up to and including its double NUL.
std::optional<QByteArray> filterAt(const char* p)
{
    if (!p)
        return std::nullopt;
    // The scan has no length to stop it and relies on the double NUL being there. For "A\0*.a\0\0"
    // it stops at i = 5 and seven bytes are returned; for an empty filter it stops at 0 and
    // returns the two NULs.
    qsizetype i = 0;
    while (!(p[i] == '\0' && p[i + 1] == '\0'))
        ++i;
    return QByteArray(p, i + 2);
}

// What the dialog was handed; the record's pointers die with the call.
struct Seen {
    DialogKind kind = DialogKind::Open;
    std::uint32_t lStructSize = 0;
    platform::Hwnd hwndOwner = 0;
    platform::Hinstance hInstance = 0;
    // In this and the other optional fields, no value means that the record held a null pointer.
    std::optional<QByteArray> filter;
    std::uint32_t nFilterIndex = 0;
    std::optional<QByteArray> file;
    std::uint32_t nMaxFile = 0;
    std::optional<QByteArray> fileTitle;
    std::uint32_t nMaxFileTitle = 0;
    std::optional<QByteArray> initialDir;
    std::optional<QByteArray> title;
    std::uint32_t flags = 0;
    std::optional<QByteArray> defExt;
};

// Stands in for the user: records every dialog and gives the scripted answer.
class User {
public:
    User()
    {
        // The lambda keeps a pointer to this object, so the User must stay where it is for as long
        // as the responder is set.
        platform::setDialogResponder([this](DialogKind kind, const OPENFILENAME& r) {
            Seen s;
            s.kind = kind;
            s.lStructSize = r.lStructSize;
            s.hwndOwner = r.hwndOwner;
            s.hInstance = r.hInstance;
            s.filter = filterAt(r.lpstrFilter);
            s.nFilterIndex = r.nFilterIndex;
            // The copy is taken before the answer is returned, so it shows the buffer as the
            // caller filled it, not the chosen path.
            s.file = bufferAt(r.lpstrFile, r.nMaxFile);
            s.nMaxFile = r.nMaxFile;
            s.fileTitle = bufferAt(r.lpstrFileTitle, r.nMaxFileTitle);
            s.nMaxFileTitle = r.nMaxFileTitle;
            s.initialDir = textAt(r.lpstrInitialDir);
            s.title = textAt(r.lpstrTitle);
            s.flags = r.Flags;
            s.defExt = textAt(r.lpstrDefExt);
            seen.append(s);
            // The answer is read anew for each dialog, which lets a test change it between two
            // calls.
            return answer;
        });
        platform::setMessageResponder([this](const QString&, const QString& text) { messages.append(text); });
    }
    // Runs on an early return from a failed check as well, so no responder is left pointing at a
    // dead object. realDialogCancel also counts on it to get from scripted answers to the real
    // window.
    ~User()
    {
        platform::setDialogResponder({});
        platform::setMessageResponder({});
    }
    // A copy would not be the object that the responders write to.
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // Needs at least one recorded dialog, because constLast() must not be called on an empty list.
    const Seen& last() const { return seen.constLast(); }

    DialogAnswer answer = DialogAnswer::cancel();
    QList<Seen> seen;
    QStringList messages; // what the dialog layer told the user
};

// "No initial folder": the record may carry a null or an empty string.
QByteArray initialText(const Seen& s)
{
    return s.initialDir.value_or(QByteArray());
}

// Builds a path of exactly length characters, which are as many bytes since all are ASCII. The
// fixed parts take 6 and 3, so asciiPath(255) has 246 letters x; length must be at least 9.
QString asciiPath(qsizetype length)
{
    const QString head = QStringLiteral("/roms/");
    const QString tail = QStringLiteral(".gb");
    return head + QString(length - head.size() - tail.size(), u'x') + tail;
}

// This path has 24 characters but 31 bytes in UTF-8, so code that mixes up the two counts gives
// wrong offsets or lengths.
const QString Unicode = QStringLiteral("/tmp/Pok\u00e9mon \u2013 \u30ed\u30e0/red.gb");

// Drives the real modal dialog from a timer; never lets a stuck dialog hang the run.
class DialogDriver {
public:
    // Must be created before the call that opens the dialog, because that call blocks until the
    // dialog closes. From then on the timer is served by the dialog's own event loop. The five
    // seconds also count from here.
    explicit DialogDriver(std::function<void(platform::FileDialogWindow*)> act)
        : act_(std::move(act))
    {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(20);
    }

    bool acted() const { return acted_; }
    bool gaveUp() const { return gaveUp_; }

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // Tested before acted_, so the limit also covers a dialog that stays open after the action
        // ran. Each later tick rejects again, which reaches dialogs that were still covered by
        // another one the first time.
        if (clock_.elapsed() > 5000) {
            gaveUp_ = true;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                    dialog->reject();
            }
            return;
        }
        if (acted_)
            return;
        // Until a file dialog is the active modal window the ticks do nothing, so it does not
        // matter how long it takes to appear.
        if (auto* dialog = qobject_cast<platform::FileDialogWindow*>(modal)) {
            // Set before the call so that the action runs at most once, whatever it does to the
            // dialog.
            acted_ = true;
            act_(dialog);
        }
    }

    std::function<void(platform::FileDialogWindow*)> act_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool acted_ = false;
    bool gaveUp_ = false;
};

// An accept posted to the dialog; returned stays false while a box it showed is up.
struct PostedAccept {
    bool started = false;
    bool returned = false;

    void post(QDialog* dialog)
    {
        // Cleared on each post, so that a script can wait for a second accept in the same way as
        // for the first.
        started = returned = false;
        // Running accept() from the event loop lets the script's timer callback return first. If
        // accept() then opens a box, the timer still ticks and a later step can close that box.
        // With dialog as the context object, the call is dropped if the dialog is destroyed before
        // it runs.
        QTimer::singleShot(0, dialog, [this, dialog] {
            started = true;
            dialog->accept();
            returned = true;
        });
    }
};

// A script's first step: once the dialog is up, type text into its name field and post an accept.
DialogScript::Step typeIntoDialog(platform::FileDialogWindow*& dialog, QLineEdit*& name, const QString& text,
                                  PostedAccept& accept)
{
    // The text is copied, but dialog, name and accept are references to the caller's variables,
    // which later steps read. They must outlive the script.
    return [&dialog, &name, text, &accept](QWidget* modal) {
        dialog = qobject_cast<platform::FileDialogWindow*>(modal);
        // Returning false makes the script try this step again at the next tick.
        if (!dialog)
            return false;
        name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Without the field nothing can be typed, so the dialog is rejected to let the blocked
        // call return. No accept was posted, so the steps that wait for accept.returned do not
        // finish and the test fails on script.finished().
        if (!name) {
            dialog->reject();
            return true;
        }
        name->setText(text);
        accept.post(dialog);
        return true;
    };
}

void touch(const QString& path)
{
    QFile file(path);
    // A failed check here returns from this helper only; the test is marked as failed but carries
    // on.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("x");
}

} // namespace

// Each row of a _data table runs its test from the start with new local objects, so a remembered
// path or filter index does not pass from one row to the next.
class TestCommonDialog : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void filterReachesDialogDoublyTerminated_data();
    void filterReachesDialogDoublyTerminated();
    void openRecordOnNewObject_data();
    void openRecordOnNewObject();
    void saveRecordOnNewObject_data();
    void saveRecordOnNewObject();
    void saveRejectsOverlongNameBeforeAnythingChanges();
    void choiceResultAndRememberedPath_data();
    void choiceResultAndRememberedPath();
    void explicitInitDirAlwaysWins();
    void cancelKeepsEarlierState();
    void filterIndexCarriesToNextDialog();
    void saveAndOpenShareOneRecord_data();
    void saveAndOpenShareOneRecord();
    void platformWritesBack_data();
    void platformWritesBack();
    void platformRejectsPathThatDoesNotFit();
    void windowHandles();
    void realDialogOpensChosenFile();
    void realDialogCancel();
    void realDialogTypedNames_data();
    void realDialogTypedNames();
    void realDialogOwnWarningsArePlainText();
};

void TestCommonDialog::cleanup()
{
    platform::setDialogResponder({});
    // A window left visible could be found by the timers of a later test, so it is reported here,
    // under the test that left it.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" left open")));
}

void TestCommonDialog::filterReachesDialogDoublyTerminated_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("expected");

    // Both dialogs get the same rows, since the filter has to come out the same for opening and
    // for saving.
    for (const bool save : {false, true}) {
        const char* k = save ? "save" : "open";
        // Each bar becomes a NUL and the list is closed with two, so "GB ROMs (*.gb)|*.gb" ends in
        // "*.gb\0\0".
        QTest::addRow("%s: one pair, no trailing bar", k)
            << save << QStringLiteral("GB ROMs (*.gb)|*.gb") << bytes("GB ROMs (*.gb)\0*.gb\0\0");
        // The bar at the end must not add an empty entry: the result has two NULs at the end, not
        // three.
        QTest::addRow("%s: trailing bar", k)
            << save << QStringLiteral("All Files (*.*)|*.*|") << bytes("All Files (*.*)\0*.*\0\0");
        QTest::addRow("%s: two pairs", k) << save << QStringLiteral("GB ROMs (*.gb)|*.gb|All (*.*)|*.*")
                                          << bytes("GB ROMs (*.gb)\0*.gb\0All (*.*)\0*.*\0\0");
        // Even without a filter the record points to two NULs and not to null.
        QTest::addRow("%s: empty", k) << save << QString() << bytes("\0\0");
    }
}

void TestCommonDialog::filterReachesDialogDoublyTerminated()
{
    QFETCH(bool, save);
    QFETCH(QString, filter);
    QFETCH(QByteArray, expected);

    User user;
    clsCommonDialog dialog;
    // ShowSave takes a file name before the folder, so it has one more empty string ahead of the
    // filter than ShowOpen.
    if (save)
        dialog.ShowSave(0, QStringLiteral("Save"), QString(), QString(), filter);
    else
        dialog.ShowOpen(0, QStringLiteral("Open"), QString(), filter);

    QCOMPARE(user.seen.size(), 1);
    // Checked apart, because the next line dereferences the optional.
    QVERIFY(user.last().filter);
    QCOMPARE(*user.last().filter, expected);
}

void TestCommonDialog::openRecordOnNewObject_data()
{
    QTest::addColumn<bool>("defaults");
    QTest::addColumn<std::int32_t>("flags");
    QTest::addColumn<std::uint32_t>("expectedFlags");
    QTest::addColumn<QByteArray>("expectedFilter");

    // With defaults true the test leaves out filter and flags, so this row fixes the default
    // arguments; its flags value of 0 is not passed on.
    QTest::newRow("default filter and flags") << true << 0 << 0x1804u << bytes("All Files (*.*)\0*.*\0\0");
    QTest::newRow("no flags") << false << 0 << 0u << bytes("GB ROMs (*.gb)\0*.gb\0\0");
    QTest::newRow("must exist") << false << 0x1000 << 0x1000u << bytes("GB ROMs (*.gb)\0*.gb\0\0");
    // The flags are signed in the call and unsigned in the record; -1 must arrive with all 32 bits
    // set, unchanged.
    QTest::newRow("all bits") << false << -1 << 0xFFFFFFFFu << bytes("GB ROMs (*.gb)\0*.gb\0\0");
}

void TestCommonDialog::openRecordOnNewObject()
{
    QFETCH(bool, defaults);
    QFETCH(std::int32_t, flags);
    QFETCH(std::uint32_t, expectedFlags);
    QFETCH(QByteArray, expectedFilter);

    User user;
    clsCommonDialog dialog;
    // No window needs to exist for this number, as the responder answers in place of a dialog. It
    // has to reach the record unchanged.
    const std::int32_t hwnd = 0x12344;
    const std::int32_t callerFlags = flags;
    const QString result = defaults
        ? dialog.ShowOpen(hwnd, QStringLiteral("Open ROM"))
        : dialog.ShowOpen(hwnd, QStringLiteral("Open ROM"), QString(), QStringLiteral("GB ROMs (*.gb)|*.gb"),
                          callerFlags);

    QVERIFY(result.isEmpty());
    QCOMPARE(callerFlags, flags);
    QCOMPARE(user.seen.size(), 1);
    const Seen& s = user.last();
    QCOMPARE(s.kind, DialogKind::Open);
    QCOMPARE(s.lStructSize, 76u);
    QCOMPARE(s.hwndOwner, hwnd);
    QVERIFY(s.hInstance != 0);
    QCOMPARE(s.hInstance, platform::ProgramInstance);
    // The text "<null>" makes a null pointer fail as an ordinary mismatch that can be read in the
    // test output.
    QCOMPARE(s.filter.value_or("<null>"), expectedFilter);
    QCOMPARE(s.nFilterIndex, 0u);
    // Room for any path and any file name the system can name.
    QCOMPARE(s.nMaxFile, std::uint32_t(PATH_MAX));
    // The open buffer is handed over full of spaces with a NUL in the last byte. nMaxFile counts
    // that NUL, so with a PATH_MAX of 4096 there are 4095 spaces.
    QCOMPARE(s.file.value_or("<null>"), QByteArray(PATH_MAX - 1, ' ') + '\0');
    // One more than NAME_MAX leaves room for the closing NUL behind the longest name.
    QCOMPARE(s.nMaxFileTitle, std::uint32_t(NAME_MAX + 1));
    QCOMPARE(s.fileTitle.value_or("<null>"), QByteArray(NAME_MAX, ' ') + '\0');
    QCOMPARE(initialText(s), QByteArray());
    QCOMPARE(s.title.value_or("<null>"), QByteArray("Open ROM"));
    QCOMPARE(s.flags, expectedFlags);
    // A new object has no default extension for opening. Once a save dialog has been shown this
    // changes, as saveAndOpenShareOneRecord checks.
    QVERIFY(!s.defExt);
}

void TestCommonDialog::saveRecordOnNewObject_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("initDir");
    QTest::addColumn<QByteArray>("expectedFile");

    // The save buffer is 128 bytes, and what the name leaves free is filled with NULs, not with
    // spaces as for opening. "party.gpl" takes 9 bytes, which leaves 119.
    QTest::newRow("no name, no folder") << QString() << QString() << QByteArray(128, '\0');
    QTest::newRow("short name") << QStringLiteral("party.gpl") << QStringLiteral("/saves")
                                << QByteArray("party.gpl") + QByteArray(119, '\0');
    QTest::newRow("127 characters") << QString(127, u'n') << QStringLiteral("/saves")
                                    << QByteArray(127, 'n') + '\0';
    // The longest name accepted: it fills the buffer and leaves no byte for a NUL. With 129
    // characters ShowSave throws, as saveRejectsOverlongNameBeforeAnythingChanges checks.
    QTest::newRow("128 characters") << QString(128, u'n') << QStringLiteral("/saves") << QByteArray(128, 'n');
}

void TestCommonDialog::saveRecordOnNewObject()
{
    QFETCH(QString, fileName);
    QFETCH(QString, initDir);
    QFETCH(QByteArray, expectedFile);

    User user;
    clsCommonDialog dialog;
    const QString callerInitDir = initDir;
    const std::int32_t callerFlags = 0x1802;
    // The first call leaves out filter and flags and the second gives both. The loop below expects
    // the same record from each, which makes 0x1802 the default for saving.
    QVERIFY(dialog.ShowSave(0x20004, QStringLiteral("Save party"), fileName, callerInitDir).isEmpty());
    QVERIFY(dialog.ShowSave(0x20004, QStringLiteral("Save party"), fileName, callerInitDir,
                            QStringLiteral("Parties (*.gpl)|*.gpl|"), callerFlags).isEmpty());

    QCOMPARE(callerInitDir, initDir);
    QCOMPARE(callerFlags, 0x1802);
    QCOMPARE(user.seen.size(), 2);
    for (const Seen& s : user.seen) {
        QCOMPARE(s.kind, DialogKind::Save);
        QCOMPARE(s.lStructSize, 76u);
        QCOMPARE(s.hwndOwner, 0x20004);
        QCOMPARE(s.hInstance, platform::ProgramInstance);
        QCOMPARE(s.nMaxFile, 128u);
        QCOMPARE(s.file.value_or("<null>"), expectedFile);
        QCOMPARE(initialText(s), initDir.toUtf8());
        QCOMPARE(s.title.value_or("<null>"), QByteArray("Save party"));
        QCOMPARE(s.flags, 0x1802u);
        QCOMPARE(s.defExt.value_or("<null>"), QByteArray(".gpl"));
        // Saving on a new object asks for no file title. After an open dialog the record does
        // carry that buffer.
        QCOMPARE(s.nMaxFileTitle, 0u);
        QVERIFY(!s.fileTitle);
    }
    // The filter is the one field that differs between the two calls, so it is compared outside
    // the loop.
    QCOMPARE(user.seen[0].filter.value_or("<null>"), bytes("\0\0"));
    QCOMPARE(user.seen[1].filter.value_or("<null>"), bytes("Parties (*.gpl)\0*.gpl\0\0"));
}

void TestCommonDialog::saveRejectsOverlongNameBeforeAnythingChanges()
{
    User user;
    clsCommonDialog dialog;
    // Gives the object a remembered path and filter index 2, so that a later change to either
    // would show.
    user.answer = DialogAnswer::choose(QStringLiteral("/roms/red.gb"), 2);
    QCOMPARE(dialog.ShowOpen(0, QStringLiteral("Open")), QStringLiteral("/roms/red.gb"));
    QCOMPARE(user.seen.size(), 1);

    // If the save dialog were reached in spite of the long name, this answer would turn the index
    // into 3.
    user.answer = DialogAnswer::choose(QStringLiteral("/saves/other.gpl"), 3);
    // 129 characters are one more than the 128-byte buffer holds.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             (void)dialog.ShowSave(0, QStringLiteral("Save"), QString(129, u'n'),
                                                   QStringLiteral("/saves")));
    // Still one dialog, so the exception came before the user was asked.
    QCOMPARE(user.seen.size(), 1);
    QCOMPARE(dialog.FilterIndex(), 2);

    user.answer = DialogAnswer::cancel();
    dialog.ShowOpen(0, QStringLiteral("Open"));
    QCOMPARE(user.seen.size(), 2);
    QCOMPARE(initialText(user.last()), QByteArray("/roms/red.gb"));
    QCOMPARE(user.last().nFilterIndex, 2u);
    // Saving sets the default extension ".gpl" in the shared record. That it is still null shows
    // that the name was checked before the record was touched.
    QVERIFY(!user.last().defExt);
}

void TestCommonDialog::choiceResultAndRememberedPath_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");

    QTest::newRow("open: short") << false << QStringLiteral("/roms/red.gb") << true;
    QTest::newRow("open: 255 bytes") << false << asciiPath(255) << true;
    QTest::newRow("open: 300 bytes") << false << asciiPath(300) << true;
    // The buffer of PATH_MAX bytes must also hold the closing NUL, so PATH_MAX - 1 is the longest
    // path that fits and the next row is the first that does not.
    QTest::newRow("open: the longest path") << false << asciiPath(PATH_MAX - 1) << true;
    QTest::newRow("open: one byte more") << false << asciiPath(PATH_MAX) << false;
    QTest::newRow("open: non-ASCII") << false << Unicode << true;
    QTest::newRow("save: short") << true << QStringLiteral("/saves/party.gpl") << true;
    // The same limit for saving, with its 128-byte buffer: 127 bytes and the NUL fit, 128 bytes do
    // not.
    QTest::newRow("save: 127 bytes") << true << asciiPath(127) << true;
    QTest::newRow("save: 128 bytes") << true << asciiPath(128) << false;
    QTest::newRow("save: non-ASCII") << true << Unicode << true;
}

void TestCommonDialog::choiceResultAndRememberedPath()
{
    QFETCH(bool, save);
    QFETCH(QString, path);
    QFETCH(bool, fits);

    User user;
    clsCommonDialog dialog;
    // The filter index 2 comes with the path, so a refused path must leave the index at 0 as well.
    user.answer = DialogAnswer::choose(path, 2);
    const QString result = save ? dialog.ShowSave(0, QStringLiteral("Save"), QStringLiteral("party.gpl"))
                                : dialog.ShowOpen(0, QStringLiteral("Open"));

    QCOMPARE(result, fits ? path : QString());
    QCOMPARE(dialog.FilterIndex(), fits ? 2 : 0);
    // A choice that does not fit is never taken for a silent cancel.
    QCOMPARE(user.messages.size(), fits ? 0 : 1);
    if (!fits)
        QVERIFY2(user.messages[0].contains(QStringLiteral("too long")), qPrintable(user.messages[0]));

    // A second, cancelled dialog serves as a probe: its record shows what the object kept from the
    // first.
    user.answer = DialogAnswer::cancel();
    dialog.ShowOpen(0, QStringLiteral("Open"));
    // A path chosen for saving is returned but not used as the start of the next open dialog. The
    // filter index is kept from both kinds, hence the different condition two lines below.
    const bool remembered = fits && !save;
    QCOMPARE(initialText(user.last()), remembered ? path.toUtf8() : QByteArray());
    QCOMPARE(user.last().nFilterIndex, fits ? 2u : 0u);
}

void TestCommonDialog::explicitInitDirAlwaysWins()
{
    User user;
    clsCommonDialog dialog;
    const QString given = QStringLiteral("/elsewhere/blue.gb");

    dialog.ShowOpen(0, QStringLiteral("Open"), given);
    QCOMPARE(initialText(user.last()), given.toUtf8());

    // From here on a path is remembered, and the given folder must still come first.
    user.answer = DialogAnswer::choose(QStringLiteral("/roms/red.gb"));
    dialog.ShowOpen(0, QStringLiteral("Open"), given);
    QCOMPARE(initialText(user.last()), given.toUtf8());

    dialog.ShowOpen(0, QStringLiteral("Open"), QStringLiteral("/roms/dir"));
    QCOMPARE(initialText(user.last()), QByteArray("/roms/dir"));

    user.answer = DialogAnswer::choose(QStringLiteral("/roms/yellow.gb"));
    // The record is filled before the user answers, so this dialog still starts from red.gb, the
    // path chosen last, and not from the folder "/roms/dir" given in the call before. The
    // yellow.gb chosen here shows in the next dialog.
    dialog.ShowOpen(0, QStringLiteral("Open"));
    QCOMPARE(initialText(user.last()), QByteArray("/roms/red.gb"));
    dialog.ShowOpen(0, QStringLiteral("Open"));
    QCOMPARE(initialText(user.last()), QByteArray("/roms/yellow.gb"));

    // A save dialog never starts from the remembered open path.
    dialog.ShowSave(0, QStringLiteral("Save"));
    QCOMPARE(initialText(user.last()), QByteArray());
}

void TestCommonDialog::cancelKeepsEarlierState()
{
    User user;
    clsCommonDialog dialog;

    // With nothing chosen yet, cancelling both dialogs must leave the new object as it was: index
    // 0 and no folder.
    QCOMPARE(dialog.ShowOpen(0, QStringLiteral("Open")), QString());
    QCOMPARE(dialog.ShowSave(0, QStringLiteral("Save")), QString());
    QCOMPARE(dialog.FilterIndex(), 0);
    dialog.ShowOpen(0, QStringLiteral("Open"));
    QCOMPARE(initialText(user.last()), QByteArray());

    user.answer = DialogAnswer::choose(QStringLiteral("/roms/red.gb"), 2);
    QCOMPARE(dialog.ShowOpen(0, QStringLiteral("Open")), QStringLiteral("/roms/red.gb"));

    user.answer = DialogAnswer::cancel();
    QCOMPARE(dialog.ShowOpen(0, QStringLiteral("Open")), QString());
    QCOMPARE(dialog.ShowSave(0, QStringLiteral("Save")), QString());
    // A choice of nothing is a cancel too.
    user.answer = DialogAnswer::choose(QString(), 3);
    // The answer carries index 3 but an empty path, so nothing of it may be kept.
    QCOMPARE(dialog.ShowOpen(0, QStringLiteral("Open")), QString());

    // Still 2, from red.gb, the last real choice.
    QCOMPARE(dialog.FilterIndex(), 2);
    dialog.ShowOpen(0, QStringLiteral("Open"));
    QCOMPARE(initialText(user.last()), QByteArray("/roms/red.gb"));
    QCOMPARE(user.last().nFilterIndex, 2u);
}

void TestCommonDialog::filterIndexCarriesToNextDialog()
{
    User user;
    clsCommonDialog dialog;

    user.answer = DialogAnswer::choose(QStringLiteral("/roms/red.gb"), 2);
    dialog.ShowOpen(0, QStringLiteral("Open"));
    QCOMPARE(dialog.FilterIndex(), 2);

    // The save dialog must start with the 2 chosen for opening, and its own choice of 3 must then
    // reach the next open dialog.
    user.answer = DialogAnswer::choose(QStringLiteral("/saves/party.gpl"), 3);
    dialog.ShowSave(0, QStringLiteral("Save"));
    QCOMPARE(user.last().nFilterIndex, 2u);
    QCOMPARE(dialog.FilterIndex(), 3);

    // Cancelling passes the index on unchanged, through an open and a save dialog in turn.
    user.answer = DialogAnswer::cancel();
    dialog.ShowOpen(0, QStringLiteral("Open"));
    QCOMPARE(user.last().nFilterIndex, 3u);
    dialog.ShowSave(0, QStringLiteral("Save"));
    QCOMPARE(user.last().nFilterIndex, 3u);
    QCOMPARE(dialog.FilterIndex(), 3);

    // A lower index replaces a higher one: the last choice counts, not the largest.
    user.answer = DialogAnswer::choose(QStringLiteral("/roms/blue.gb"), 1);
    dialog.ShowOpen(0, QStringLiteral("Open"));
    QCOMPARE(dialog.FilterIndex(), 1);
}

void TestCommonDialog::saveAndOpenShareOneRecord_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("ASCII") << QStringLiteral("/roms/red.gb") << QByteArray("red.gb");
    // The name has 4 characters but 6 bytes, so a title buffer padded by character count would be
    // two bytes off.
    QTest::newRow("non-ASCII") << QStringLiteral("/roms/\u30dd\u30b1\u30e2\u30f3/\u8d64.gb")
                               << QStringLiteral("\u8d64.gb").toUtf8();
}

void TestCommonDialog::saveAndOpenShareOneRecord()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, name);

    User user;
    clsCommonDialog dialog;
    user.answer = DialogAnswer::choose(path);
    QCOMPARE(dialog.ShowOpen(0, QStringLiteral("Open")), path);

    // Cancelled, so the record shows what the open dialog left in it and not a new choice.
    user.answer = DialogAnswer::cancel();
    dialog.ShowSave(0, QStringLiteral("Save"));
    QCOMPARE(user.last().nMaxFileTitle, std::uint32_t(NAME_MAX + 1));
    // The platform wrote the name and a NUL over the spaces and left the rest alone. For "red.gb"
    // and a NAME_MAX of 255 that is 6 bytes, a NUL, 248 spaces and the last NUL, 256 in all.
    const QByteArray title = name + '\0' + QByteArray(NAME_MAX - name.size() - 1, ' ') + '\0';
    QCOMPARE(user.last().fileTitle.value_or("<null>"), title);

    dialog.ShowOpen(0, QStringLiteral("Open"));
    // The save dialog before this one set the extension, and opening does not clear it.
    QCOMPARE(user.last().defExt.value_or("<null>"), QByteArray(".gpl"));
    // Opening does refill the title buffer with spaces, so the earlier name is gone, and it sets
    // the file size back from 128 to PATH_MAX.
    QCOMPARE(user.last().fileTitle.value_or("<null>"), QByteArray(NAME_MAX, ' ') + '\0');
    QCOMPARE(user.last().nMaxFile, std::uint32_t(PATH_MAX));
}

void TestCommonDialog::platformWritesBack_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("nameOffset");
    QTest::addColumn<int>("extensionOffset");
    QTest::addColumn<QByteArray>("name");

    // Both offsets count bytes from the start of the path: the name begins at 6, and the extension
    // begins behind the dot, at 10.
    QTest::newRow("plain") << QStringLiteral("/roms/red.gb") << 6 << 10 << QByteArray("red.gb");
    // The last dot counts: "gz" begins at 14, not "tar.gz" at 10.
    QTest::newRow("two dots") << QStringLiteral("/roms/red.tar.gz") << 6 << 14 << QByteArray("red.tar.gz");
    // A dot in the folder is no extension. Without one in the name, the offset points to the
    // closing NUL, here at 14.
    QTest::newRow("dot only in folder") << QStringLiteral("/roms.d/README") << 8 << 14 << QByteArray("README");
    QTest::newRow("leading dot") << QStringLiteral("/roms/.gb") << 6 << 7 << QByteArray(".gb");
    const QByteArray unicode = Unicode.toUtf8();
    const int slash = int(unicode.lastIndexOf('/'));
    // In bytes the last slash is at 24, so the name begins at 25 and the extension at 29. Counted
    // in characters the name would begin at 18.
    QTest::newRow("non-ASCII folder") << Unicode << slash + 1 << int(unicode.lastIndexOf('.')) + 1
                                      << QByteArray("red.gb");
    // Each of the two characters takes 3 bytes, so the dot is at 12 and the extension at 13.
    QTest::newRow("non-ASCII name") << QStringLiteral("/roms/\u8d64\u3044.gb") << 6 << 13
                                    << QStringLiteral("\u8d64\u3044.gb").toUtf8();
}

void TestCommonDialog::platformWritesBack()
{
    QFETCH(QString, path);
    QFETCH(int, nameOffset);
    QFETCH(int, extensionOffset);
    QFETCH(QByteArray, name);

    User user;
    user.answer = DialogAnswer::choose(path, 4);
    for (const bool save : {false, true}) {
        // Filled with stars, so that the text and the NUL found later must have been written by
        // the call.
        QByteArray file(255, '*');
        QByteArray fileTitle(64, '*');
        OPENFILENAME record;
        record.lStructSize = platform::OpenFileNameSize;
        record.lpstrFile = file.data();
        record.nMaxFile = 255;
        record.lpstrFileTitle = fileTitle.data();
        record.nMaxFileTitle = 64;
        record.nFilterIndex = 1;

        QCOMPARE(save ? platform::GetSaveFileNameA(&record) : platform::GetOpenFileNameA(&record), 1);
        QCOMPARE(user.last().kind, save ? DialogKind::Save : DialogKind::Open);
        const QByteArray written = path.toUtf8() + '\0';
        QCOMPARE(file.left(written.size()), written);
        QCOMPARE(fileTitle.left(name.size() + 1), name + '\0');
        QCOMPARE(int(record.nFileOffset), nameOffset);
        QCOMPARE(int(record.nFileExtension), extensionOffset);
        // The record went in with 1, so 4 can only come from the answer.
        QCOMPARE(record.nFilterIndex, 4u);
    }
}

void TestCommonDialog::platformRejectsPathThatDoesNotFit()
{
    User user;
    // A null record is refused with 0, and the user is not asked.
    QCOMPARE(platform::GetOpenFileNameA(nullptr), 0);
    QVERIFY(user.seen.isEmpty());

    struct Case {
        qsizetype pathBytes;
        std::uint32_t nMaxFile;
        int expected;
    };
    // nMaxFile includes the closing NUL: 254 bytes fit into 255, but 255 bytes do not. The sizes
    // 127 and 128 repeat this at the save dialog's limit.
    for (const Case c : {Case{300, 255, 0}, Case{255, 255, 0}, Case{254, 255, 1}, Case{128, 128, 0},
                         Case{127, 128, 1}}) {
        user.answer = DialogAnswer::choose(asciiPath(c.pathBytes), 2);
        QByteArray file(qsizetype(c.nMaxFile), '*');
        QByteArray fileTitle(32, '*');
        OPENFILENAME record;
        record.lpstrFile = file.data();
        record.nMaxFile = c.nMaxFile;
        record.lpstrFileTitle = fileTitle.data();
        record.nMaxFileTitle = 32;
        record.nFilterIndex = 1;
        // Marks that a refused call must leave as they are, like the index 1 and the stars in the
        // buffers.
        record.nFileOffset = 7;
        record.nFileExtension = 9;

        const QByteArray label = QByteArray::number(c.pathBytes) + " bytes into " + QByteArray::number(c.nMaxFile);
        // One User serves all cases, so the list is emptied to count the messages of this case
        // alone.
        user.messages.clear();
        QVERIFY2(platform::GetOpenFileNameA(&record) == c.expected, label);
        QVERIFY2(user.messages.size() == (c.expected == 0 ? 1 : 0), label);
        if (c.expected == 0) {
            QVERIFY2(user.messages[0].contains(QStringLiteral("too long")), qPrintable(user.messages[0]));
            // A refused path is not cut short to fit: no byte of either buffer may change.
            QVERIFY2(file == QByteArray(qsizetype(c.nMaxFile), '*'), label);
            QVERIFY2(fileTitle == QByteArray(32, '*'), label);
            QVERIFY2(record.nFilterIndex == 1 && record.nFileOffset == 7 && record.nFileExtension == 9, label);
        } else {
            // The whole buffer can be compared, because in both cases that fit the path and its
            // NUL fill it exactly.
            QVERIFY2(file == asciiPath(c.pathBytes).toUtf8() + '\0', label);
            QVERIFY2(record.nFilterIndex == 2, label);
        }
    }
}

void TestCommonDialog::windowHandles()
{
    QCOMPARE(platform::handleOf(nullptr), 0);
    QCOMPARE(platform::widgetOf(0), nullptr);

    // Held by a pointer so that it can be destroyed in the middle of the test, together with its
    // children.
    auto window = std::make_unique<QWidget>();
    auto* child = new QLineEdit(window.get());
    auto* grandChild = new QWidget(child);
    QWidget other;

    const platform::Hwnd handle = platform::handleOf(window.get());
    QVERIFY(handle != 0);
    QCOMPARE(platform::handleOf(window.get()), handle);
    // A widget inside a window gives the handle of that window, at any depth, and widgetOf() leads
    // back to the window, not to the child.
    QCOMPARE(platform::handleOf(child), handle);
    QCOMPARE(platform::handleOf(grandChild), handle);
    QCOMPARE(platform::widgetOf(handle), window.get());

    const platform::Hwnd otherHandle = platform::handleOf(&other);
    QVERIFY(otherHandle != 0);
    QVERIFY(otherHandle != handle);
    QCOMPARE(platform::widgetOf(otherHandle), &other);

    window.reset();
    // A handle may outlive its window; it must then give null and not a dangling pointer.
    QCOMPARE(platform::widgetOf(handle), nullptr);
    QCOMPARE(platform::widgetOf(otherHandle), &other);
    QWidget later;
    // The new widget may even get the memory of the destroyed one, yet the old number must not be
    // used again, or a stale handle would lead to the wrong window.
    QVERIFY(platform::handleOf(&later) != handle);
    QCOMPARE(platform::widgetOf(handle), nullptr);
}

void TestCommonDialog::realDialogOpensChosenFile()
{
    TempDir dir;
    const QString red = dir.file(QStringLiteral("red.gb"));
    const QString blue = dir.file(QStringLiteral("blue.gb"));
    touch(red);
    touch(blue);

    QWidget owner;
    owner.setObjectName(QStringLiteral("owner"));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    QString title;
    QStringList filters;
    QString directory;
    QStringList preselected;
    QWidget* parent = nullptr;
    clsCommonDialog dialog;
    QString result;
    {
        // The callback mostly just copies what it sees, and the checks follow once ShowOpen has
        // returned. A check that fails in here leaves only the callback, and the dialog then stays
        // open until the driver rejects it.
        DialogDriver driver([&](platform::FileDialogWindow* d) {
            title = d->windowTitle();
            filters = d->nameFilters();
            directory = d->directory().absolutePath();
            preselected = d->selectedFiles();
            parent = d->parentWidget();
            // value(1) gives an empty string if the second filter is missing, so that the size
            // check further down can report it.
            d->selectNameFilter(filters.value(1));
            // selectFile() drops the view's selection but leaves a focused name
            // field alone, so the name is typed too.
            d->selectFile(blue);
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(blue);
            d->accept();
        });
        // The folder argument is the path of a file here, as it is when a remembered path is used.
        // The dialog must open in that file's folder with the file selected.
        result = dialog.ShowOpen(platform::handleOf(&owner), QStringLiteral("Open ROM"), red,
                                 QStringLiteral("All Files (*.*)|*.*|GB ROMs (*.gb)|*.gb|"));
        QVERIFY(driver.acted());
        QVERIFY(!driver.gaveUp());
    }

    QCOMPARE(title, QStringLiteral("Open ROM"));
    QCOMPARE(filters.size(), 2);
    QVERIFY2(filters[1].contains(QStringLiteral("*.gb")), qPrintable(filters.join(u';')));
    QCOMPARE(directory, QFileInfo(red).absolutePath());
    QCOMPARE(preselected, QStringList{QFileInfo(red).absoluteFilePath()});
    // The owner went in as a number, so this shows that the handle was turned back into the
    // widget.
    QCOMPARE(parent, &owner);
    QCOMPARE(result, QFileInfo(blue).absoluteFilePath());
    // The user picked the second filter; the index must say so.
    QCOMPARE(dialog.FilterIndex(), 2);
    owner.close();
}

void TestCommonDialog::realDialogCancel()
{
    TempDir dir;
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    const QString filter = QStringLiteral("All Files (*.*)|*.*|GB ROMs (*.gb)|*.gb|");
    clsCommonDialog dialog;
    {
        // Scripted first, to give the object filter index 2 and a remembered path. The block ends
        // the User and with it the responder, so the next ShowOpen shows the real window.
        User user;
        user.answer = DialogAnswer::choose(QStringLiteral("/roms/red.gb"), 2);
        dialog.ShowOpen(0, QStringLiteral("Open ROM"), QString(), filter);
    }

    QString directory;
    QString selectedFilter;
    QWidget* parent = nullptr;
    // Not empty, so that the empty result checked below must come from ShowOpen.
    QString result = QStringLiteral("unset");
    {
        DialogDriver driver([&](platform::FileDialogWindow* d) {
            directory = d->directory().absolutePath();
            selectedFilter = d->selectedNameFilter();
            parent = d->parentWidget();
            d->reject();
        });
        // The given folder has to win over the remembered "/roms/red.gb" in the real window too.
        result = dialog.ShowOpen(platform::handleOf(&owner), QStringLiteral("Open ROM"), dir.path(), filter);
        QVERIFY(driver.acted());
        QVERIFY(!driver.gaveUp());
    }

    QCOMPARE(result, QString());
    QCOMPARE(dialog.FilterIndex(), 2);
    // The remembered index 2 counts from one and must select the second filter, "GB ROMs".
    QVERIFY2(selectedFilter.startsWith(QStringLiteral("GB ROMs")), qPrintable(selectedFilter));
    QCOMPARE(directory, QFileInfo(dir.path()).absoluteFilePath());
    QCOMPARE(parent, &owner);
    owner.close();

    // Cancelling on a new object leaves no filter index behind.
    clsCommonDialog fresh;
    {
        DialogDriver driver([](platform::FileDialogWindow* d) { d->reject(); });
        QCOMPARE(fresh.ShowOpen(0, QStringLiteral("Open ROM"), dir.path(), filter), QString());
        QVERIFY(driver.acted());
    }
    QCOMPARE(fresh.FilterIndex(), 0);
}

void TestCommonDialog::realDialogTypedNames_data()
{
    QTest::addColumn<bool>("absolute");
    // A folder may be typed with its full path or as a bare "sub", which is looked up in the
    // folder the dialog shows. Both must lead into it.
    QTest::newRow("folder by its path") << true;
    QTest::newRow("folder by its name") << false;
}

void TestCommonDialog::realDialogTypedNames()
{
    QFETCH(bool, absolute);
    TempDir dir;
    const QString folder = dir.file(QStringLiteral("sub"));
    QVERIFY(QDir().mkdir(folder));
    touch(dir.file(QStringLiteral("red.gb")));

    platform::FileDialogWindow* dialog = nullptr;
    QLineEdit* name = nullptr;
    PostedAccept accept;
    QString enteredDir;
    bool openAfterFolder = false, openAfterBox = false;
    QStringList boxes; // the text of each box shown, and what it was shown for
    // Returns true when it closed a box. The calling step then returns false and looks again at a
    // later tick, when the accept that showed the box has returned.
    const auto dismissBox = [&](QWidget* modal, const char* after) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        // A typed name is shown as typed, never as markup.
        const QString format = box->textFormat() == Qt::PlainText ? QStringLiteral("plain") : QStringLiteral("rich");
        boxes << QStringLiteral("%1 (%2): %3").arg(QLatin1String(after), format, box->text());
        // Ends the box's own event loop, which lets the waiting accept() go on.
        box->done(QMessageBox::Ok);
        return true;
    };

    clsCommonDialog common;
    QString result = QStringLiteral("unset");
    {
        // The steps run one after another while ShowOpen blocks: type the folder, check that it
        // was entered and type a missing name, then check that the dialog survived the box and
        // reject it.
        DialogScript script({
            typeIntoDialog(dialog, name, absolute ? folder : QStringLiteral("sub"), accept),
            [&](QWidget* modal) {
                if (dismissBox(modal, "folder"))
                    return false;
                // False while the posted accept has not run yet or is still held up by a box.
                if (!accept.returned)
                    return false;
                enteredDir = dialog->directory().absolutePath();
                // Accepting a folder must move into it and keep the dialog open, not return the
                // folder as the choice.
                openAfterFolder = dialog->isVisible() && modal == dialog;
                // The name holds a tag and two entities. Shown as markup, the tag would vanish and
                // the entities would turn into angle brackets, so the message would no longer
                // contain the typed text.
                name->setText(QStringLiteral("<b>missing &lt;x&gt;.gb"));
                accept.post(dialog);
                return true;
            },
            [&](QWidget* modal) {
                if (dismissBox(modal, "missing file"))
                    return false;
                if (!accept.returned)
                    return false;
                openAfterBox = dialog->isVisible() && modal == dialog;
                // Nothing was chosen, so this makes ShowOpen return an empty string.
                dialog->reject();
                return true;
            },
        });
        result = common.ShowOpen(0, QStringLiteral("Open ROM"), dir.path(), QStringLiteral("GB ROMs (*.gb)|*.gb"),
                                 0x1804);
        // All steps ran to their end; the next check rules out that the time limit closed the
        // dialog.
        QVERIFY(script.finished());
        QVERIFY(!script.gaveUp());
    }

    QCOMPARE(enteredDir, QFileInfo(folder).absoluteFilePath());
    QVERIFY(openAfterFolder);
    // Exactly one box, and its prefix must name the missing file: entering the folder shows none.
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("missing file (plain): ")), qPrintable(boxes.join(u'|')));
    QVERIFY2(boxes[0].contains(QStringLiteral("<b>missing &lt;x&gt;.gb")), qPrintable(boxes[0]));
    QVERIFY(openAfterBox);
    QCOMPARE(result, QString());
}

void TestCommonDialog::realDialogOwnWarningsArePlainText()
{
    // Qt's file dialog asks before replacing a file, naming it in the question.
    TempDir dir;
    const QString name = QStringLiteral("<font color=red size=7>big &lt;x&gt;.gpl");
    // The file must exist already, or the dialog would have nothing to ask about. The name is
    // valid on Linux as it contains no slash.
    touch(dir.file(name));

    platform::FileDialogWindow* dialog = nullptr;
    QLineEdit* edit = nullptr;
    PostedAccept accept;
    QString asked;
    bool plain = false;
    clsCommonDialog common;
    QString result = QStringLiteral("unset");
    {
        DialogScript script({
            typeIntoDialog(dialog, edit, name, accept),
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                // The question appears while the posted accept is still running, so this step
                // waits for a message box to be the active window.
                if (!box)
                    return false;
                asked = box->text();
                plain = box->textFormat() == Qt::PlainText;
                // Refusing the replacement lets accept() return with the file dialog still open,
                // which the next step relies on.
                box->done(QMessageBox::No);
                return true;
            },
            [&](QWidget* modal) {
                // Both are needed: the accept is over, and the file dialog is the active window
                // again.
                if (!accept.returned || modal != dialog)
                    return false;
                dialog->reject();
                return true;
            },
        });
        result = common.ShowSave(0, QStringLiteral("Save party"), QString(), dir.path(),
                                 QStringLiteral("Parties (*.gpl)|*.gpl"), 0x1802);
        QVERIFY(script.finished());
        QVERIFY(!script.gaveUp());
    }
    // The question must hold the name exactly as typed, tag and entities included.
    QVERIFY2(asked.contains(name), qPrintable(asked));
    QVERIFY(plain);
    QCOMPARE(result, QString());
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in a source file and not in a header.
QTEST_MAIN(TestCommonDialog)
#include "tst_common_dialog.moc"
