#pragma once

#include "ui/form_window.h"

#include <QStringList>

class QPainter;

namespace ui {
class ListBox;
}

namespace app {

// The "Team Manager" window: the list of every team and the buttons that
// open, delete and add a team. It stays open for the whole run; closing it
// ends the program.
class TeamMgrWindow : public ui::FormWindow {
    Q_OBJECT
public:
    explicit TeamMgrWindow(QWidget* parent = nullptr);

    ui::ListBox* teamsListBox() const { return m_teams; }

    // Replaces the rows of the list by these team names; no row is selected.
    void fillTeams(const QStringList& teams);

    virtual bool TeamsListBox_CellBackgroundPaint(ui::ListBox& sender, QPainter& g, const QRect& cell,
                                                  int row, int column);
    virtual void AddTeamPushButton_Action();
    virtual void DeleteTeamPushButton_Action();
    virtual void OpenTeamPushButton_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ui::ListBox* m_teams = nullptr;
};

// The one "Team Manager" window, created (and shown) on first use.
TeamMgrWindow* teamMgrWindow();

} // namespace app
