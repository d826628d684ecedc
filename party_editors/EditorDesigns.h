#pragma once

#include "EditorDesign.h"

// The three configurations of the editor window.
namespace EditorDesigns {

const EditorDesign& GymLeaders1to4(); // Form3
const EditorDesign& GymLeaders5to8(); // Form2
const EditorDesign& Elite4();         // Form4

} // namespace EditorDesigns
