#include "app/launch.h"

#include "app/data_folder.h"
#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "app/team_model.h"
#include "data/database.h"
#include "ui/main_window/main_window.h"
#include "ui/when_shown.h"

namespace app {

void launch()
{
    Module1::resetDb();
    Module1::Checkbit = 0;
    Module1::setCurrentTeam(QString());
}

void Event_Open()
{
    prepareDataFolder();
    moveOlderDatabaseFile();

    Module1::resetDb();
    data::Database& db = Module1::db();
    TeamMgrWindow* manager = teamMgrWindow();
    // A missing or unreadable file is no error here: the list stays empty and
    // "Add New Team" makes the file. The connection is left open.
    if (db.connect())
        manager->fillTeams(listTeams(db).value_or(QStringList()));
    manager->show();
    manager->raise();
    manager->activateWindow();
    // The main window, hidden until "Open" shows it, is built as soon as the
    // "Team Manager" window is on screen, so the coach sees that window
    // without waiting for it. Whatever needs it before then builds it
    // (mainWindow() makes it on first use).
    ui::whenShown(manager, [] { mainWindow(); });
    if (ui::quitWhenShownRequested())
        ui::quitWhenShown(manager);
}

} // namespace app
