#pragma once

#include <QString>

#include <functional>

namespace ui {

// Shows a modal message box with the given text, its title bar naming the
// program, "Team Manager" (the one way the program talks to the user).
void MsgBox(const QString& text);
// The system beep.
void Beep();

// Tests replace both with recorders; an empty function restores the real one.
using MessageHook = std::function<void(const QString&)>;
using BeepHook = std::function<void()>;
void setMessageHook(MessageHook hook);
void setBeepHook(BeepHook hook);

} // namespace ui
