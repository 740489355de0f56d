// The "Game Setup" page: adding, listing, editing and deleting games, and attendance.

#include "ui/main_window/main_window.h"

void MainWindow::GamePushButton_Action()
{
}

bool MainWindow::PLRMasterListBox_CellBackgroundPaint(ui::ListBox&, QPainter&, const QRect&, int, int)
{
    return false;
}

bool MainWindow::PLRSelectionListBox_CellBackgroundPaint(ui::ListBox&, QPainter&, const QRect&, int, int)
{
    return false;
}

void MainWindow::PLRSelectionListBox_DropObject(QWidget&, const QMimeData&, Qt::DropAction)
{
}

void MainWindow::PLRSelectionListBox_Open()
{
}

void MainWindow::PLRAddPushButton_Action()
{
}

void MainWindow::PLRGameSelectionPopupMenu_Change()
{
}

void MainWindow::PLRRemovePushButton_Action()
{
}

void MainWindow::PLRSelectionPushButton_Action()
{
}

bool MainWindow::GamesListBox_CompareRows(ui::ListBox&, const QTreeWidgetItem&, const QTreeWidgetItem&, int, int&)
{
    return false;
}

bool MainWindow::GamesListBox_CellBackgroundPaint(ui::ListBox&, QPainter&, const QRect&, int, int)
{
    return false;
}

void MainWindow::DeleteGamePushButton_Action()
{
}

void MainWindow::EditPushButton_Action()
{
}
