#pragma once

#include "ui/form_window.h"

namespace stats {

// "Batting Stats": a small floating window that defines each statistic of
// the "Batting Stats" page, the counts the coach enters in blue and the
// figures the program calculates in green. Static texts and "Close" only.
class BSWindow : public ui::FormWindow {
    Q_OBJECT
public:
    explicit BSWindow(QWidget* parent = nullptr);

    // "Close": hides the window; it stays for the next showing.
    virtual void PushButton1_Action();
};

// The one definitions window, created (and shown) on first use; its close
// box destroys it, and the next use makes a new one.
BSWindow* bsWindow();

} // namespace stats
