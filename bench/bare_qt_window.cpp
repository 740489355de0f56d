// The yardstick of start-up: a bare Qt Widgets program with one window and
// one list, shown the way the "Team Manager" window is, and timed by the same
// probe.

#include "ui/when_shown.h"

#include <QApplication>
#include <QListWidget>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt"));
    window.resize(300, 307);
    QListWidget list(&window);
    list.setGeometry(20, 14, 260, 171);
    for (int i = 1; i <= 31; ++i)
        list.addItem(QStringLiteral("Team %1").arg(i));
    window.show();
    if (ui::quitWhenShownRequested())
        ui::quitWhenShown(&window);
    return application.exec();
}
