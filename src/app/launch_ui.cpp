#include "app/launch.h"

#include "app/data_folder.h"
#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "app/team_model.h"
#include "data/connection.h"
#include "data/database.h"
#include "data/schema.h"
#include "ui/light_palette.h"
#include "ui/main_window/main_window.h"
#include "ui/messages.h"
#include "ui/when_shown.h"

#include <QFileInfo>

namespace app {

void launch()
{
    // The windows' fixed colours need a light window, whatever the desktop's theme.
    ui::keepPaletteLight();
    Module1::resetDb();
    Module1::Checkbit = 0;
    Module1::setCurrentTeam(QString());
}

void Event_Open()
{
    prepareDataFolder();
    moveOlderDatabaseFile();

    Module1::resetDb();
    TeamMgrWindow* manager = teamMgrWindow();
    // A missing file is no error here: the list stays empty and "Add New
    // Team" makes the file. A file that is there but cannot be read is said
    // to be so, and is left as it is. The connection is left open. A file of
    // an older installation gets the tables it lacks before anything reads it.
    std::optional<QStringList> teams = QStringList();
    if (QFileInfo::exists(Module1::db().file())) {
        teams = std::nullopt;
        data::Connection connection(Module1::db());
        if (connection) {
            data::createMissingTables(connection.db());
            teams = listTeams(connection.db());
            connection.leaveOpen();
        }
    }
    manager->fillTeams(teams.value_or(QStringList()));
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
    if (!teams)
        ui::MsgBox(msg::FileUnreadable);
}

} // namespace app
