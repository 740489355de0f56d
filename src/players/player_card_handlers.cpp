// The player card of the "Player Information" page.

#include "ui/main_window/main_window.h"

void MainWindow::CNTPopupMenu_Change()
{
}

void MainWindow::CNTSavePushButton_Action()
{
}

void MainWindow::AddPlayerPushButton_Action()
{
}

void MainWindow::PLRDeletePushButton_Action()
{
}

void MainWindow::PLRImageWell_Open()
{
}

void MainWindow::PLRImageWell_DropObject(QWidget&, const QMimeData&, Qt::DropAction)
{
}
