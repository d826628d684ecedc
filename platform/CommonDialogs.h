#pragma once

#include "OpenFileName.h"

// The open-file and save-file dialogs. Each shows a modal file dialog owned
// by the window that hwndOwner names and returns nonzero when the user chose
// a file; the chosen path, its file name, the filter index and the offsets
// of name and extension are then written back into the record.
namespace platform {

int GetOpenFileNameA(OPENFILENAME* record);
int GetSaveFileNameA(OPENFILENAME* record);

} // namespace platform
