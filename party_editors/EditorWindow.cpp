/*
 * Builds the controls of an editor window from a design and gives access to them by name. The
 * constructor creates the info frame, the trainer frames with their combo boxes and the menu, then
 * links the tab order. Each control passes through add(), which enters it in controls_, the table
 * that control(), combo() and headr() read. Frames and the save action start disabled and stay so
 * until a caller enables them.
 */
#include "EditorWindow.h"

#include "Frame.h"
#include "LevelList.h"
#include "ListCombo.h"
#include "PartyBlocks.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using platform::TwipsRect;

EditorWindow::EditorWindow(const EditorDesign& design)
    : FormWindow(design.formName, design.caption, platform::pixelSize(design.clientWidth, design.clientHeight))
{
    addInfoFrame(design);
    addTrainerFrames(design);
    addMenu(design);
    // Has to come after both frame builders, since it finds the controls through the names they
    // registered.
    applyTabOrder(design.tabOrder);
}

// The hash merely points at the control; the Qt parent given at construction owns it. Names must
// be unique, because a second insert under the same name replaces the first entry.
template <typename T> T* EditorWindow::add(T* control, const QString& name)
{
    control->setObjectName(name);
    controls_.insert(name, control);
    return control;
}

// Gives null for an unknown name and also for a control that is not a ListCombo, such as a frame.
platform::ListCombo* EditorWindow::combo(const QString& name) const
{
    return qobject_cast<platform::ListCombo*>(control(name));
}

QLabel* EditorWindow::headr() const
{
    return qobject_cast<QLabel*>(control(QStringLiteral("headr")));
}

void EditorWindow::addInfoFrame(const EditorDesign& design)
{
    using namespace EditorLayout;
    auto* frame = add(new platform::Frame(QStringLiteral("Rom Information"), platform::FormColor::rgb(0, 0, 255), client()),
                      design.infoFrameName);
    frame->setGeometry(InfoFrame.toPixels());
    frame->setEnabled(false);

    auto* label1 = add(new QLabel(design.label1Caption, frame), QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setGeometry(TwipsRect{LabelLeft, LabelTop, design.label1Width, LabelHeight}.toPixels());
    // Disabled in its own right, so enabling the frame does not enable this label. The headr label
    // below has no such flag and follows its frame.
    label1->setEnabled(false);

    auto* headr = add(new QLabel(frame), QStringLiteral("headr"));
    headr->setTextFormat(Qt::PlainText);
    headr->setGeometry(TwipsRect{HeadrLeft, LabelTop, design.headrWidth, LabelHeight}.toPixels());
}

void EditorWindow::addTrainerFrames(const EditorDesign& design)
{
    using namespace EditorLayout;
    // Both lists are made once and passed to each combo box; a variant box gets a list of its own.
    const QStringList levels = LevelList::items();
    const QStringList species = SpeciesList::items();
    // Runs on across frames instead of restarting: after a first frame with four rows, the second
    // begins at pkmn5.
    int number = 0;
    for (const TrainerFrameDesign& trainer : design.trainerFrames) {
        // One row per party slot: the design and the block table must agree.
        Q_ASSERT(int(trainer.rowTops.size()) == PartyBlocks::of(trainer.trainer).slotCount);
        auto* frame = add(new platform::Frame(trainer.caption, trainer.captionColor, client()), trainer.name);
        frame->setGeometry(trainer.geometry.toPixels());
        frame->setEnabled(false);

        for (const int top : trainer.rowTops) {
            ++number;
            const bool variant = design.speciesVariant && design.speciesVariant->comboNumber == number;
            auto* pkmn = add(new platform::ListCombo(variant ? SpeciesList::items(design.speciesVariant->variant) : species, frame),
                             QStringLiteral("pkmn%1").arg(number));
            pkmn->setGeometry(TwipsRect{SpeciesLeft, top, trainer.speciesWidth, ComboHeight}.toPixels());
            auto* level = add(new platform::ListCombo(levels, frame), QStringLiteral("level%1").arg(number));
            level->setGeometry(TwipsRect{design.levelLeft, top, LevelWidth, ComboHeight}.toPixels());
            // A disabled frame already blocks its children. With their own flag cleared too, the
            // boxes stay disabled after the frame is enabled, until each is enabled itself.
            if (design.combosDisabledAtLoad) {
                pkmn->setEnabled(false);
                level->setEnabled(false);
            }
        }
    }
}

void EditorWindow::addMenu(const EditorDesign& design)
{
    QMenu* file = menuBar()->addMenu(design.fileMenuCaption);
    file->setObjectName(QStringLiteral("cmdFile"));
    file->menuAction()->setObjectName(QStringLiteral("cmdFile"));

    cmdOpen_ = file->addAction(design.openCaption);
    cmdOpen_->setObjectName(QStringLiteral("cmdOpen"));
    cmdSave_ = file->addAction(QStringLiteral("Save ROM"));
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    // Nothing can be saved before a ROM is open.
    cmdSave_->setEnabled(false);
    file->addSeparator()->setObjectName(QStringLiteral("cmdBreak"));
    cmdExit_ = file->addAction(QStringLiteral("Close"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
}

void EditorWindow::applyTabOrder(const QStringList& order)
{
    QWidget* previous = nullptr;
    for (const QString& name : order) {
        QWidget* widget = control(name);
        // Frames and labels never take the focus, so only combo boxes chain.
        if (!widget || widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        // Moves on for focusable widgets alone, so a skipped frame leaves no gap: pkmn2, Frame5,
        // level1 would link pkmn2 straight to level1.
        previous = widget;
    }
}
