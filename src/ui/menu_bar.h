#pragma once

class QMainWindow;

namespace ui {

// Gives a top-level window the program's menu bar: File > Quit, Edit > Undo,
// Cut, Copy, Paste, Clear, and the About item.
void installMenuBar(QMainWindow* window);

} // namespace ui
