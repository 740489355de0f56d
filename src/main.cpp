/*
 * Starts Qt, launches the app, and queues Event_Open to run once the event loop starts.
 */
#include "app/launch.h"

#include <QApplication>
#include <QMetaObject>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::launch();
    QMetaObject::invokeMethod(&application, &app::Event_Open, Qt::QueuedConnection);
    return application.exec();
}
