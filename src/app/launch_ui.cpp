#include "app/launch.h"

#include "app/data_folder.h"
#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "app/team_model.h"
#include "data/connection.h"
#include "ui/main_window/main_window.h"

namespace app {

void launch()
{
    Module1::resetDb();
    Module1::Checkbit = 0;
    Module1::setCurrentTeam(QString());
    // The main window is built now, hidden; "Open" shows it.
    mainWindow();
}

void Event_Open()
{
    prepareDataFolder();
    moveOlderDatabaseFile();

    Module1::resetDb();
    TeamMgrWindow* manager = teamMgrWindow();
    // A missing or unreadable file is no error here: the list stays empty and
    // "Add New Team" makes the file. The connection is left open.
    data::Connection connection(Module1::db());
    if (connection) {
        manager->fillTeams(listTeams(connection.db()).value_or(QStringList()));
        connection.leaveOpen();
    }
    manager->show();
    manager->raise();
    manager->activateWindow();
}

} // namespace app
