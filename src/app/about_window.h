#pragma once

#include "ui/form_window.h"

namespace app {

// The About box: the program's name, version, maker and web address.
// Neither Return nor Escape presses "Close".
class AboutWindow : public ui::FormWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    virtual void ClosePushButton_Action();
};

// The one About window, created (and shown) on first use; its close box
// destroys it, and the next use makes a new one.
AboutWindow* aboutWindow();

} // namespace app
