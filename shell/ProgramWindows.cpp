/*
 * Maps each target to the pointer that owns its form, and builds the form when that pointer is
 * still empty.
 */
#include "ProgramWindows.h"

#include "EditorDesigns.h"

namespace {

// The arguments count only on the call that constructs the object; later calls ignore them.
template <typename T, typename... Args> T& made(std::unique_ptr<T>& reference, Args&&... args)
{
    if (!reference)
        reference = std::make_unique<T>(std::forward<Args>(args)...);
    return *reference;
}

} // namespace

platform::FormInstance& ProgramWindows::instance(Target target)
{
    switch (target) {
    case Target::Form3:
        return made(Form3_, EditorDesigns::GymLeaders1to4());
    case Target::Form2:
        return made(Form2_, EditorDesigns::GymLeaders5to8());
    case Target::Form4:
        return made(Form4_, EditorDesigns::Elite4());
    case Target::Form5:
        break;
    }
    // Form5 is returned after the switch so that every path yields a form.
    return made(Form5_);
}
