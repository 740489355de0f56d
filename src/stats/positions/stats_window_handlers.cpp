// The two "View" buttons of the lineup pages: both show and hide the one
// season summary window.

#include "ui/main_window/main_window.h"

#include "stats/positions/stats_window.h"

void MainWindow::ViewPushButton_Action() { stats::toggleStatsWindow(this); }

void MainWindow::ViewPushButton2_Action() { stats::toggleStatsWindow(this); }
