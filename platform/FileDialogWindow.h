#pragma once

#include "DialogSeam.h"

#include <QFileDialog>

namespace platform {

// The real dialog behind the record: a Qt file dialog that enforces the
// record's must-exist and overwrite flags.
class FileDialogWindow : public QFileDialog {
    Q_OBJECT
public:
    FileDialogWindow(DialogKind kind, const OPENFILENAME& record, QWidget* owner);

    // Runs the dialog modally and returns the user's answer.
    DialogAnswer run();

    void accept() override;

private:
    qsizetype selectedFilterIndex() const;

    bool fileMustExist_ = false;
    bool pathMustExist_ = false;
};

} // namespace platform
