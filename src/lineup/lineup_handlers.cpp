// The "Batting Order" and "Positions" pages.

#include "ui/main_window/main_window.h"
#include "ui/list_box.h"

void MainWindow::POSGameDatePopupMenu_Change()
{
}

void MainWindow::PLRGameDatePopupMenu_Change()
{
}

bool MainWindow::BOListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row, int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::PLRSavePushButton_Action()
{
}

void MainWindow::MultiInningCheckBox_Action()
{
}

bool MainWindow::PositonsListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row, int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::POSInningPopupMenu_Change()
{
}

void MainWindow::POSSavePushButton_Action()
{
}

void MainWindow::PrintBOPushButton_Action()
{
}

void MainWindow::PrintPositionPushButton_Action()
{
}

void MainWindow::PositionGameLoadPopupMenu_Change()
{
}
