// The "Game Results" page.

#include "ui/main_window/main_window.h"

bool MainWindow::ResultsListBox_CompareRows(ui::ListBox&, const QTreeWidgetItem&, const QTreeWidgetItem&, int, int&)
{
    return false;
}

bool MainWindow::ResultsListBox_CellBackgroundPaint(ui::ListBox&, QPainter&, const QRect&, int, int)
{
    return false;
}

void MainWindow::ResultsLoadPushButton_Action()
{
}

void MainWindow::ResultsSavePushButton_Action()
{
}
