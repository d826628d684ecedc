#pragma once

#include "FormInstance.h"

// The About box: the program's name, version and purpose over its picture,
// and an OK button that closes it.
class Form5 : public platform::FormInstance {
public:
    void Command1_Click() { Unload(); }

protected:
    platform::FormWindow* Load() override;
};
