/*
 * Builds the modal confirmation form for deleting a team from its control table and binds its two
 * buttons. "Delete" reads the name selected in the "Team Manager" list, deletes that team and
 * rereads the team list inside one connection scope, then refills the manager's list once that
 * scope has ended and forgets the team if it was the one opened. "Cancel" only hides the form.
 * deleteTeamWindow() makes the window on first use and again after its close box has destroyed it.
 */
#include "app/delete_team_window.h"

#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "app/team_model.h"
#include "data/connection.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/messages.h"

#include <QPointer>

namespace app {

namespace {

using ui::Kind;
namespace F = ui::F;

// clang-format off
const ui::ControlSpec kControls[] = {
    {.name = "StaticText1", .kind = Kind::Label, .x = 20, .y = 12, .w = 330, .h = 70, .textSize = 18,
     .flags = F::Bold | F::AlignCenter | F::Multiline,
     .text = "Deleting a Team will Permanently remove all Information about the Team!", .color = 0xffff0000},
    {.name = "PushButton1", .kind = Kind::PushButton, .x = 253, .y = 82, .w = 69, .h = 20, .textSize = 12,
     .flags = F::Default, .text = "Cancel"},
    {.name = "PushButton2", .kind = Kind::PushButton, .x = 87, .y = 82, .w = 69, .h = 20, .textSize = 12,
     .text = "Delete"},
};
// clang-format on

using B = ui::Binding<DeleteTeamWindow>;
// clang-format off
const B kBindings[] = {
    {.control = "PushButton1", .event = ui::Event::Action, .handler = &DeleteTeamWindow::PushButton1_Action},
    {.control = "PushButton2", .event = ui::Event::Action, .handler = &DeleteTeamWindow::PushButton2_Action},
};
// clang-format on

} // namespace

DeleteTeamWindow::DeleteTeamWindow(QWidget* parent)
    : ui::FormWindow(QStringLiteral("DeleteTeamWindow"), QStringLiteral("Untitled"), QSize(370, 122), parent)
{
    // Application-modal, so the selection in the "Team Manager" list cannot change while the
    // confirmation is up.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    ui::buildForm({.window = content(), .pages = {}, .pageOrigin = {}}, kControls);
    ui::bindForm<DeleteTeamWindow>(this, kBindings);
    setResizable(false);
}

void DeleteTeamWindow::PushButton1_Action() { hide(); }

void DeleteTeamWindow::PushButton2_Action()
{
    TeamMgrWindow* manager = teamMgrWindow();
    // The name is taken before anything else because fillTeams below clears the list's selection,
    // and forgetDeletedTeam still needs the name afterwards.
    const QString team = manager->teamsListBox()->text();
    bool deleted = false;
    std::optional<QStringList> teams;
    {
        data::Connection connection(Module1::db());
        if (!connection) {
            ui::MsgBox(QStringLiteral("Could not connet to Baseball file"));
            hide();
            return;
        }
        // The empty-selection check comes after connecting, so a failed connection is reported
        // even when no row is selected; with no row the form simply hides.
        if (manager->teamsListBox()->listIndex() < 0) {
            hide();
            return;
        }
        deleted = deleteTeam(connection.db(), team).ok();
        // A failed reread leaves teams empty, so the list is emptied rather than left showing the
        // deleted team.
        if (deleted)
            teams = listTeams(connection.db());
    }
    if (!deleted) {
        // On failure the form stays shown, so the coach can try again or cancel.
        ui::MsgBox(msg::TeamNotDeleted);
        return;
    }
    manager->fillTeams(teams.value_or(QStringList()));
    forgetDeletedTeam(team);
    hide();
}

void forgetDeletedTeam(const QString& team)
{
    // An exact comparison: a name differing only in surrounding blanks leaves the opened team as
    // it is.
    if (team != Module1::currentTeam())
        return;
    Module1::setCurrentTeam(QString());
    mainWindow()->hide();
}

DeleteTeamWindow* deleteTeamWindow()
{
    static QPointer<DeleteTeamWindow> window;
    if (!window) {
        window = new DeleteTeamWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Shown only when it is first made; a caller reusing an existing window shows and raises
        // it itself.
        window->show();
    }
    return window;
}

} // namespace app
