// The "Batting Stats" page.

#include "ui/main_window/main_window.h"
#include "ui/list_box.h"

bool MainWindow::BTGStatsListBox_CompareRows(ui::ListBox&, const QTreeWidgetItem&, const QTreeWidgetItem&, int, int&)
{
    return false;
}

bool MainWindow::BTGStatsListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row, int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::BTGStatsPushButton_Action()
{
}

void MainWindow::BTGGameDatePopupMenu_Change()
{
}

void MainWindow::BTGSubmitPushButton_Action()
{
}

void MainWindow::PrintBatStatsPushButton_Action()
{
}

void MainWindow::BTGLoadPushButton_Action()
{
}

void MainWindow::BSDefPushButton_Action()
{
}
