#include "ui/menu_bar.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace ui {

void installMenuBar(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MenuBar1"));
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction* quit = file->addAction(QStringLiteral("Quit"), qApp, &QApplication::quit);
    quit->setObjectName(QStringLiteral("FileQuit"));
}

} // namespace ui
