// The "Position Stats" page.

#include "ui/main_window/main_window.h"
#include "ui/list_box.h"

void MainWindow::PositionStatsPushButton_Action()
{
}

bool MainWindow::PositionStatListBox_CompareRows(ui::ListBox&, const QTreeWidgetItem&, const QTreeWidgetItem&, int, int&)
{
    return false;
}

bool MainWindow::PositionStatListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row, int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::PrintPosStatsPushButton_Action()
{
}
