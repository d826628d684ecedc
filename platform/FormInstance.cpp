#include "FormInstance.h"

#include "FormLook.h"
#include "FormsRuntime.h"

namespace platform {

FormInstance::~FormInstance()
{
    if (window_)
        delete window_.data();
    FormsRuntime::instance().loaded_.remove(this);
}

void FormInstance::Show()
{
    if (!window_) {
        window_ = Load();
        applyFormLook(window_);
        // A close queued for a window unloaded since must not unload its successor.
        window_->onCloseBox = [this, loaded = window_.data()] {
            if (window_ == loaded)
                CloseBox();
        };
        FormsRuntime::instance().loaded(this);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void FormInstance::Unload()
{
    if (!window_)
        return;
    FormWindow* closing = window_.data();
    window_.clear();
    closing->hide();
    // The window may be unloading from inside one of its own handlers.
    closing->deleteLater();
    FormsRuntime::instance().unloaded(this);
}

} // namespace platform
