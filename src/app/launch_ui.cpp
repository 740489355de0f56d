#include "app/launch.h"

#include "app/module1.h"
#include "data/paths.h"
#include "ui/main_window/main_window.h"

#include <QDir>

namespace app {

void launch()
{
    Module1::Checkbit = 0;
    mainWindow();
}

void Event_Open()
{
    QDir().mkpath(data::Paths::dataFolder());
}

} // namespace app
