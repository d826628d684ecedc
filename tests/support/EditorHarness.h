#pragma once

#include "DialogSeam.h"
#include "EditorDesign.h"
#include "PartyEditorForm.h"
#include "TempDir.h"

#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class RomImage;

// The editor window a test names: Form3, Form2 or Form4.
const EditorDesign& designOf(const QString& form);

QByteArray bytesOf(const QString& path);
// The offsets where two byte strings differ, a length difference included.
QList<qsizetype> differences(const QByteArray& a, const QByteArray& b);

template <typename T = QWidget> T* child(const PartyEditorForm& form, const QString& name)
{
    return form.window() ? form.window()->findChild<T*>(name) : nullptr;
}

inline QAction* action(const PartyEditorForm& form, const char* name)
{
    return child<QAction>(form, QLatin1String(name));
}

inline QComboBox* combo(const PartyEditorForm& form, const QString& name) { return child<QComboBox>(form, name); }

// The slot combo boxes and their current indexes, in slot table order.
QList<QComboBox*> combos(const PartyEditorForm& form);
QList<int> indexes(const PartyEditorForm& form);

// Editor windows in a temporary folder, with the user at the file dialog and
// the message box played by the seams. A test class calls init and cleanup
// from its own; cleanup fails when a window is left loaded.
class EditorHarness {
public:
    struct Shown {
        QString title, text;
    };
    struct Seen {
        platform::DialogKind kind = platform::DialogKind::Save;
        platform::Hwnd owner = 0;
        QString title;
        QByteArray filter;
        std::uint32_t flags = 0;
        QByteArray initialDir;
    };

    // The messages shown and the file dialogs asked for, since init.
    QList<Shown> shown;
    QList<Seen> seen;

    static void initTestCase();
    void init();
    void cleanup();

    const TempDir& dir() const { return *dir_; }

    PartyEditorForm& show(const QString& form);
    void open(PartyEditorForm& form, const QString& path);
    void cancelOpen(PartyEditorForm& form);
    void save(PartyEditorForm& form);
    // Writes image under name in the folder and returns its path.
    QString put(const QString& name, const RomImage& image);
    // The text of exactly one message titled with the program's name, or a
    // description of what was shown instead.
    QString onlyMessage() const;

private:
    std::unique_ptr<TempDir> dir_;
    std::vector<std::unique_ptr<PartyEditorForm>> forms_;
    platform::DialogAnswer answer_;
};
