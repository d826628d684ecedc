#pragma once

#include "FormWindow.h"

#include <QPointer>

namespace platform {

// The instance of a form. It outlives its window: Unload destroys the
// window and its controls, and the next Show loads them afresh from the
// design, while the instance keeps its members.
class FormInstance {
public:
    FormInstance() = default;
    FormInstance(const FormInstance&) = delete;
    FormInstance& operator=(const FormInstance&) = delete;
    virtual ~FormInstance();

    // Modeless and without an owner. Loads the window when it is not
    // loaded; an open window is only raised and activated.
    void Show();
    void Unload();

    bool IsLoaded() const { return !window_.isNull(); }
    FormWindow* window() const { return window_.data(); }

protected:
    // Builds the window and its controls in their designed state.
    virtual FormWindow* Load() = 0;
    // What the close box does; a form whose close command does more overrides it.
    virtual void CloseBox() { Unload(); }

private:
    QPointer<FormWindow> window_;
};

} // namespace platform
