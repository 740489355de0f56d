// The report check boxes of the statistics pages, the two View buttons and the About item.

#include "ui/main_window/main_window.h"

void MainWindow::SingleGameCheckBox_Action()
{
}

void MainWindow::AllGamesCheckBox_Action()
{
}

void MainWindow::PostionsCompleteCheckBox_Action()
{
}

void MainWindow::PositonsSingleCheckBox_Action()
{
}

void MainWindow::ViewPushButton_Action()
{
}

void MainWindow::ViewPushButton2_Action()
{
}

bool MainWindow::_AppleAboutDiamondly_Action()
{
    return false;
}
