#pragma once

#include "EditorDesign.h"
#include "FormWindow.h"

#include <QHash>

class QAction;
class QLabel;

namespace platform {
class ListCombo;
}

// The editor window built from one configuration: the trainer frames with
// their combo boxes, the "Rom Information" frame and the File menu, each
// control named as in the design, all in their state before any ROM.
class EditorWindow : public platform::FormWindow {
    Q_OBJECT
public:
    explicit EditorWindow(const EditorDesign& design);

    QWidget* control(const QString& name) const { return controls_.value(name); }
    platform::ListCombo* combo(const QString& name) const;
    QLabel* headr() const;

    QAction* cmdOpen() const { return cmdOpen_; }
    QAction* cmdSave() const { return cmdSave_; }
    QAction* cmdExit() const { return cmdExit_; }

private:
    void addInfoFrame(const EditorDesign& design);
    void addTrainerFrames(const EditorDesign& design);
    void addMenu(const EditorDesign& design);
    void applyTabOrder(const QStringList& order);
    template <typename T> T* add(T* control, const QString& name);

    QHash<QString, QWidget*> controls_;
    QAction* cmdOpen_ = nullptr;
    QAction* cmdSave_ = nullptr;
    QAction* cmdExit_ = nullptr;
};
