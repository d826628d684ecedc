#pragma once

#include "DialogSeam.h"

#include <QFileDialog>

namespace platform {

// The real dialog behind the record: a Qt file dialog that enforces the
// record's must-exist and overwrite flags. Every warning it shows, Qt's own
// included, shows its text as plain text, so a file name is never markup.
class FileDialogWindow : public QFileDialog {
    Q_OBJECT
public:
    FileDialogWindow(DialogKind kind, const OPENFILENAME& record, QWidget* owner);

    // Runs the dialog modally and returns the user's answer.
    DialogAnswer run();

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qsizetype selectedFilterIndex() const;

    bool fileMustExist_ = false;
    bool pathMustExist_ = false;
};

} // namespace platform
