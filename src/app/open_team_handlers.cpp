#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "ui/list_box.h"
#include "ui/messages.h"

namespace app {

// "Open": makes the selected team the one every later handler works on.
void TeamMgrWindow::OpenTeamPushButton_Action()
{
    if (teamsListBox()->listIndex() < 0) {
        ui::Beep();
        ui::MsgBox(QStringLiteral("Select Team to Open!"));
        return;
    }
    Module1::setCurrentTeam(teamsListBox()->text());
}

} // namespace app
