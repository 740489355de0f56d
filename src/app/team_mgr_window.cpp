/*
 * Builds the "Team Manager" form from its control table, keeps a pointer to its list box and binds
 * the row painting and three button handlers. fillTeams replaces every row and leaves none
 * selected. "Add New Team" prepares the database file before it shows the setup window. "Delete"
 * only opens the confirmation window, which then acts on the list's current selection. Closing
 * this window quits the application.
 */
#include "app/team_mgr_window.h"

#include "app/delete_team_window.h"
#include "app/module1.h"
#include "app/team_model.h"
#include "app/team_setup_window.h"
#include "data/database.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

namespace app {

namespace {

using ui::Kind;
namespace F = ui::F;

// clang-format off
const ui::ControlSpec kControls[] = {
    {.name = "TeamsListBox", .kind = Kind::ListBox, .x = 20, .y = 14, .w = 260, .h = 171,
     .flags = F::ScrollV | F::GridH, .columns = 1},
    {.name = "AddTeamPushButton", .kind = Kind::PushButton, .x = 90, .y = 267, .w = 120, .h = 20,
     .text = "Add New Team"},
    {.name = "DeleteTeamPushButton", .kind = Kind::PushButton, .x = 176, .y = 210, .w = 80, .h = 20,
     .text = "Delete"},
    {.name = "OpenTeamPushButton", .kind = Kind::PushButton, .x = 44, .y = 210, .w = 80, .h = 20,
     .text = "Open"},
    {.name = "StaticText1", .kind = Kind::Label, .x = 59, .y = 189, .w = 212, .h = 20,
     .textSize = 12, .flags = F::Bold, .text = "Select Team to Open or Delete"},
    {.name = "StaticText2", .kind = Kind::Label, .x = 80, .y = 243, .w = 171, .h = 20,
     .textSize = 12, .flags = F::Bold, .text = "Click to add new Team"},
};
// clang-format on

using B = ui::Binding<TeamMgrWindow>;
// clang-format off
const B kBindings[] = {
    {.control = "TeamsListBox", .event = ui::Event::CellBackgroundPaint,
     .paint = &TeamMgrWindow::TeamsListBox_CellBackgroundPaint},
    {.control = "AddTeamPushButton", .event = ui::Event::Action,
     .handler = &TeamMgrWindow::AddTeamPushButton_Action},
    {.control = "DeleteTeamPushButton", .event = ui::Event::Action,
     .handler = &TeamMgrWindow::DeleteTeamPushButton_Action},
    {.control = "OpenTeamPushButton", .event = ui::Event::Action,
     .handler = &TeamMgrWindow::OpenTeamPushButton_Action},
};
// clang-format on

} // namespace

TeamMgrWindow::TeamMgrWindow(QWidget* parent)
    : ui::FormWindow(QStringLiteral("TeamMgrWindow"), QStringLiteral("Team Manager"), QSize(300, 307), parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    ui::buildForm({.window = content(), .pages = {}, .pageOrigin = {}}, kControls);
    // Looked up only after buildForm has made the control; fillTeams and teamsListBox() rely on
    // it.
    m_teams = ui::control<ui::ListBox>(content(), QStringLiteral("TeamsListBox"));
    ui::bindForm<TeamMgrWindow>(this, kBindings);
    setResizable(false);
}

void TeamMgrWindow::fillTeams(const QStringList& teams)
{
    m_teams->deleteAllRows();
    QList<QStringList> rows;
    rows.reserve(teams.size());
    for (const QString& team : teams)
        rows.append({team});
    m_teams->addRows(rows);
    // With no row selected, "Open" and "Delete" refuse until the coach picks a team from the
    // refreshed list.
    m_teams->setListIndex(-1);
}

bool TeamMgrWindow::TeamsListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row,
                                                     int)
{
    // Row parity decides the shade, so neighbouring teams are easy to tell apart.
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void TeamMgrWindow::AddTeamPushButton_Action()
{
    // Drops the shared object; the next db() call makes a fresh one at the current file path.
    Module1::resetDb();
    const data::Result prepared = prepareDatabaseFile(Module1::db());
    // Only an existing but unreadable file stops here. When the file or its tables could not be
    // made, the message is shown and the setup window still opens.
    if (prepared.kind() == data::Result::Kind::Refused) {
        // Nothing could be stored in a file that cannot be read.
        ui::MsgBox(prepared.message());
        return;
    }
    if (!prepared)
        ui::MsgBox(QStringLiteral("Could not create File!"));
    TeamSetupWindow* setup = teamSetupWindow();
    setup->resetToDesignState();
    setup->show();
    setup->raise();
    setup->activateWindow();
}

void TeamMgrWindow::DeleteTeamPushButton_Action()
{
    // The confirmation window deletes whatever is selected, so it is not shown without a
    // selection; with none it would only hide itself.
    if (m_teams->listIndex() < 0) {
        ui::Beep();
        ui::MsgBox(QStringLiteral("Select Team to Delete"));
        return;
    }
    DeleteTeamWindow* confirm = deleteTeamWindow();
    confirm->show();
    confirm->raise();
    confirm->activateWindow();
}

void TeamMgrWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Quits the whole application, even while other windows, such as the hidden main window, still
    // exist.
    QApplication::quit();
}

TeamMgrWindow* teamMgrWindow()
{
    // No WA_DeleteOnClose here: closing this window ends the program, so the pointer is only null
    // before the first call.
    static QPointer<TeamMgrWindow> window;
    if (!window) {
        window = new TeamMgrWindow;
        window->show();
    }
    return window;
}

} // namespace app
