#include "app/default_picture.h"
#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "data/connection.h"
#include "ui/image_well.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/messages.h"

namespace app {

// "Open": loads the selected team into the main window and shows it. The
// team becomes the one every later handler works on, until another team is
// opened or this one is deleted.
void TeamMgrWindow::OpenTeamPushButton_Action()
{
    Module1::resetDb();
    if (teamsListBox()->listIndex() < 0) {
        ui::Beep();
        ui::MsgBox(QStringLiteral("Select Team to Open!"));
        return;
    }
    MainWindow* window = mainWindow();
    // Read everything before anything changes: a file that cannot be read
    // leaves both windows, and the opened team, as they were.
    bool loaded = false;
    {
        data::Connection connection(Module1::db());
        loaded = connection && window->loadTeam(teamsListBox()->text());
    }
    if (!loaded) {
        ui::MsgBox(QStringLiteral("Could not connect to Baseball file"));
        return;
    }
    Module1::Checkbit = 1;

    if (auto* well = window->control<ui::ImageWell>("PLRImageWell"))
        well->setImage(DRDP());
    window->tabPanel()->setVisible(true);
    window->show();
    window->raise();
    window->update();
}

} // namespace app
