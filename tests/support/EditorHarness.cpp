/*
 * Drives editor windows the way a user would, by triggering their actions, while responders stand
 * in for the file dialog and message box. The responders record each request in seen and shown,
 * and the dialog one replies with answer_, which open and cancelOpen set beforehand. Call init
 * before anything else and cleanup after each test.
 */
#include "EditorHarness.h"

#include "EditorDesigns.h"
#include "FormWindow.h"
#include "FormsRuntime.h"
#include "MessageBox.h"
#include "RomImage.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

// Any other name, not just Form3, gets the design for leaders 1 to 4.
const EditorDesign& designOf(const QString& form)
{
    if (form == u"Form2")
        return EditorDesigns::GymLeaders5to8();
    if (form == u"Form4")
        return EditorDesigns::Elite4();
    return EditorDesigns::GymLeaders1to4();
}

QByteArray bytesOf(const QString& path) { return RomImage::read(path); }

// Offsets past the shorter array count as different: "AB" against "AXC" gives 1 and 2. The length
// tests come first so that neither array is read beyond its end.
QList<qsizetype> differences(const QByteArray& a, const QByteArray& b)
{
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            offsets << i;
    }
    return offsets;
}

// An entry is null if the window is not loaded or has no combo box of that name; indexes() needs
// them all present.
QList<QComboBox*> combos(const PartyEditorForm& form)
{
    QList<QComboBox*> all;
    for (const SlotEntry& entry : form.slotTable())
        all << combo(form, entry.combo);
    return all;
}

QList<int> indexes(const PartyEditorForm& form)
{
    QList<int> all;
    for (const QComboBox* c : combos(form))
        all << c->currentIndex();
    return all;
}

// onlyMessage() expects this same name as the message title.
void EditorHarness::initTestCase() { QApplication::setApplicationName(QStringLiteral("Quillmere")); }

void EditorHarness::init()
{
    dir_ = std::make_unique<TempDir>();
    shown.clear();
    seen.clear();
    platform::setMessageResponder([this](const QString& title, const QString& text) { shown.append({title, text}); });
    platform::setDialogResponder([this](platform::DialogKind kind, const platform::OPENFILENAME& record) {
        Seen s;
        s.kind = kind;
        s.owner = record.hwndOwner;
        s.title = record.lpstrTitle ? QString::fromUtf8(record.lpstrTitle) : QString();
        // The filter is a list of NUL-terminated strings closed by an extra NUL, so copying runs
        // until two NULs in a row, both kept. "All\0*.*\0\0" yields 9 bytes; a null filter yields
        // none.
        for (qsizetype i = 0; record.lpstrFilter && !s.filter.endsWith(QByteArray(2, '\0')); ++i)
            s.filter.append(record.lpstrFilter[i]);
        s.flags = record.Flags;
        s.initialDir = record.lpstrInitialDir ? QByteArray(record.lpstrInitialDir) : QByteArray();
        seen.append(s);
        return answer_;
    });
}

void EditorHarness::cleanup()
{
    // The responders capture this, so they are removed before the harness can go away.
    platform::setDialogResponder({});
    platform::setMessageResponder({});
    for (const auto& form : forms_)
        form->Unload();
    forms_.clear();
    // Carries out pending deleteLater calls now; otherwise windows awaiting deletion would still
    // be found by the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dir_.reset();
    // A failed QCOMPARE returns at once, so it stands after the clearing up.
    QCOMPARE(platform::FormsRuntime::instance().loadedCount(), 0);
    for (const QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<const platform::FormWindow*>(w), qPrintable(w->objectName()));
}

PartyEditorForm& EditorHarness::show(const QString& form)
{
    // Held by pointer, so the returned reference survives growth of the vector and stays valid
    // until cleanup.
    forms_.push_back(std::make_unique<PartyEditorForm>(designOf(form)));
    forms_.back()->Show();
    return *forms_.back();
}

void EditorHarness::open(PartyEditorForm& form, const QString& path)
{
    // Set before the trigger, which runs the command synchronously. The form must be shown, or
    // there is no action to find.
    answer_ = platform::DialogAnswer::choose(path);
    action(form, "cmdOpen")->trigger();
}

void EditorHarness::cancelOpen(PartyEditorForm& form)
{
    answer_ = platform::DialogAnswer::cancel();
    action(form, "cmdOpen")->trigger();
}

void EditorHarness::save(PartyEditorForm& form) { action(form, "cmdSave")->trigger(); }

QString EditorHarness::put(const QString& name, const RomImage& image)
{
    const QString path = dir_->file(name);
    // A failed write marks the test as failed but does not stop it; the path is still returned.
    if (!image.writeTo(path))
        QTest::qFail(qPrintable(QStringLiteral("cannot write ") + path), __FILE__, __LINE__);
    return path;
}

QString EditorHarness::onlyMessage() const
{
    // The description makes a comparison fail readably: with nothing shown it is <0 messages,
    // first titled "">.
    if (shown.size() != 1 || shown[0].title != QStringLiteral("Quillmere"))
        return QStringLiteral("<%1 messages, first titled \"%2\">")
            .arg(shown.size())
            .arg(shown.isEmpty() ? QString() : shown[0].title);
    return shown[0].text;
}
