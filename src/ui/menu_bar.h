#pragma once

#include <QString>

#include <functional>

class QAction;
class QMainWindow;

namespace ui {

// Gives a top-level window the program's menu bar "MenuBar1": File > Quit,
// Edit > Undo, Cut, Copy, Paste, Clear (working on the focused field) and the
// About item "About Diamondly", last in the Edit menu since Linux has no
// application menu. The About item shows the About window.
void installMenuBar(QMainWindow* window);

// The window's menu item of that name (FileQuit, EditUndo, EditCut, EditCopy,
// EditPaste, EditClear, AppleAboutDiamondly ...), or nullptr.
QAction* menuItem(QMainWindow* window, const QString& name);

// Makes `handler` the one action of the window's menu item of that name (a
// window's own menu handler, such as the main window's About handler).
void setMenuHandler(QMainWindow* window, const QString& name, std::function<void()> handler);

// The Edit commands on whatever field has the keyboard focus.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear };
void runEditCommand(EditCommand command);
bool editCommandAvailable(EditCommand command);

} // namespace ui
