#pragma once

#include "ui/form_window.h"

namespace app {

// The confirmation of deleting the team selected in the "Team Manager"
// window. Return presses "Cancel"; Escape does nothing.
class DeleteTeamWindow : public ui::FormWindow {
    Q_OBJECT
public:
    explicit DeleteTeamWindow(QWidget* parent = nullptr);

    virtual void PushButton1_Action(); // "Cancel"
    virtual void PushButton2_Action(); // "Delete"
};

// The one confirmation window, created (and shown) on first use; its close
// box destroys it, and the next use makes a new one.
DeleteTeamWindow* deleteTeamWindow();

// Called once a team is deleted: when it is the team that "Open" loaded, that
// team is forgotten and the window showing it is hidden.
void forgetDeletedTeam(const QString& team);

} // namespace app
