#pragma once

class QApplication;

namespace Program {

// What the toolkit knows of the program before its first window: name,
// version, icon, and that it ends when its last form is unloaded.
void setUp(QApplication& app);

} // namespace Program
