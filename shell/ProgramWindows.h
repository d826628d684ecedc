#pragma once

#include "Form5.h"
#include "PartyEditorForm.h"

#include <memory>

// The program-wide references to the windows the main window opens: each
// filled on first use and never emptied, so one window has one instance
// for the whole run, whichever command shows it.
class ProgramWindows {
public:
    enum class Target { Form3, Form2, Form4, Form5 };

    // The target's instance, made on first use.
    platform::FormInstance& instance(Target target);

    // The instance if it was made, for callers that only look.
    PartyEditorForm* Form3() const { return Form3_.get(); }
    PartyEditorForm* Form2() const { return Form2_.get(); }
    PartyEditorForm* Form4() const { return Form4_.get(); }
    ::Form5* Form5() const { return Form5_.get(); }

private:
    std::unique_ptr<PartyEditorForm> Form3_;
    std::unique_ptr<PartyEditorForm> Form2_;
    std::unique_ptr<PartyEditorForm> Form4_;
    std::unique_ptr<::Form5> Form5_;
};
