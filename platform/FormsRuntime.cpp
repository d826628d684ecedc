/*
 * Signals the end once removing a form that was in the set empties it.
 */
#include "FormsRuntime.h"

namespace platform {

FormsRuntime& FormsRuntime::instance()
{
    static FormsRuntime runtime;
    return runtime;
}

void FormsRuntime::unloaded(FormInstance* form)
{
    if (loaded_.remove(form) && loaded_.isEmpty())
        emit lastFormUnloaded();
}

} // namespace platform
