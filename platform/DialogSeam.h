#pragma once

#include "OpenFileName.h"

#include <QString>
#include <cstdint>
#include <functional>

// The seam through which a test stands in for the user at the file dialogs:
// while a responder is set, no window is shown; the responder sees the very
// record the dialog receives and scripts the user's answer.
namespace platform {

enum class DialogKind { Open, Save };

struct DialogAnswer {
    bool chosen = false;
    QString path;
    std::uint32_t filterIndex = 1;

    static DialogAnswer cancel() { return {}; }
    static DialogAnswer choose(const QString& path, std::uint32_t filterIndex = 1)
    {
        return {.chosen = true, .path = path, .filterIndex = filterIndex};
    }
};

using DialogResponder = std::function<DialogAnswer(DialogKind, const OPENFILENAME&)>;

// An empty responder brings back the real dialog.
void setDialogResponder(DialogResponder responder);

} // namespace platform
