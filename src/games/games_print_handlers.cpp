// The season schedule and season results printouts.

#include "ui/main_window/main_window.h"

void MainWindow::PrintSeasonPushButton_Action()
{
}

void MainWindow::PrintResultsPushButton_Action()
{
}
