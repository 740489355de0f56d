// The About item of the main window's menu bar.

#include "ui/main_window/main_window.h"

#include "app/about_window.h"

// "About Diamondly": shows the one About window (made on first use). The
// command is not marked as handled.
bool MainWindow::_AppleAboutDiamondly_Action()
{
    app::AboutWindow* about = app::aboutWindow();
    about->setVisible(true);
    about->raise();
    about->activateWindow();
    return false;
}
