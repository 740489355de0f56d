// The timed actions. Adding one is one entry of the table below: its name, a
// setup (usually openLargeTeam), the real handler as the run, and its floor:
// the queries that read the same rows, the controls whose items the handler
// fills, or the printout whose texts it draws (steps.h).

#include "bench.h"
#include "steps.h"

#include "app/team_mgr_window.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

namespace bench {

namespace {

// A game of the large team for each run, never the one chosen just before.
int gameIndex(const Context& ctx, int count)
{
    return count > 0 ? (ctx.run * 7 + 1) % count : -1;
}

// ---- Opening the team ------------------------------------------------------

bool openTeam(Context& ctx)
{
    ctx.manager->OpenTeamPushButton_Action();
    if (!quiet(ctx))
        return false;
    auto* games = ctx.window->control<ui::ListBox>("GamesListBox");
    auto* players = ctx.window->control<ui::PopupMenu>("CNTPopupMenu");
    if (!games || games->rowCount() != ctx.games || !players || players->count() != ctx.players) {
        ctx.failure = QStringLiteral("the opened team does not show all its games and players");
        return false;
    }
    return true;
}

QStringList openedControls()
{
    QStringList names{QStringLiteral("GamesListBox"), QStringLiteral("CNTPopupMenu")};
    for (const char* popup : MainWindow::gameDatePopupNames())
        names << QString::fromLatin1(popup);
    return names;
}

// ---- Results list ----------------------------------------------------------

bool loadResults(Context& ctx)
{
    ctx.window->ResultsLoadPushButton_Action();
    auto* list = ctx.window->control<ui::ListBox>("ResultsListBox");
    if (!quiet(ctx))
        return false;
    if (!list || list->rowCount() != ctx.games) {
        ctx.failure = QStringLiteral("the results list does not show every game");
        return false;
    }
    return true;
}

// ---- Attendance ------------------------------------------------------------

bool chooseAttendanceGame(Context& ctx)
{
    auto* popup = ctx.window->control<ui::PopupMenu>("PLRGameSelectionPopupMenu");
    if (!popup)
        return false;
    popup->setListIndex(gameIndex(ctx, popup->count()));
    auto* playing = ctx.window->control<ui::ListBox>("PLRSelectionListBox");
    auto* notPlaying = ctx.window->control<ui::ListBox>("PLRMasterListBox");
    if (!quiet(ctx))
        return false;
    if (!playing || playing->rowCount() != ctx.attending
        || notPlaying->rowCount() != ctx.players - ctx.attending) {
        ctx.failure = QStringLiteral("the attendance lists do not show the game's players");
        return false;
    }
    return true;
}

QVariantList attendanceGame(const Context& ctx)
{
    auto* popup = ctx.window->control<ui::PopupMenu>("PLRGameSelectionPopupMenu");
    return {popup->rowTag(gameIndex(ctx, popup->count())), ctx.team};
}

} // namespace

QList<Action> actions()
{
    return {
        {QStringLiteral("open team"), [](Context& ctx) { return openLargeTeam(ctx); }, openTeam,
         floor({.queries = {{QStringLiteral("select GameDate, rowid, HomeVisitor, Opponent, Location "
                                            "from Games where TeamName = ? order by GameDate, rowid"),
                             teamValue},
                            {QStringLiteral("select PlayerName, rowid from Player where TeamName = ? "
                                            "order by rowid"),
                             teamValue}},
                .controls = openedControls()})},

        {QStringLiteral("results list"), openLargeTeam, loadResults,
         floor({.queries = {{QStringLiteral("select g.GameDate, g.Opponent, r.OurScore, r.ThemScore, "
                                            "r.WinLoss from Results r join Games g on g.rowid = r.Gameid "
                                            "where r.TeamName = ? order by r.rowid"),
                             teamValue}},
                .controls = {QStringLiteral("ResultsListBox")}})},

        {QStringLiteral("attendance of a game"), openLargeTeam, chooseAttendanceGame,
         floor({.queries = {{QStringLiteral("select p.rowid, p.PlayerName, a.rowid from Player p "
                                            "left join (select rowid, Playerid from Attendance "
                                            "where Gameid = ?) a on a.Playerid = p.rowid "
                                            "where p.TeamName = ? order by a.rowid, p.rowid"),
                             attendanceGame}},
                .controls = {QStringLiteral("PLRSelectionListBox"), QStringLiteral("PLRMasterListBox")}})},

        {QStringLiteral("season schedule printout"), openLargeTeam,
         printRun(&MainWindow::PrintSeasonPushButton_Action),
         floor({.queries = {{QStringLiteral("select GameDate, Location, HomeVisitor, Opponent from Games "
                                            "where TeamName = ? order by GameDate, rowid"),
                             teamValue}},
                .controls = {},
                .printout = &MainWindow::PrintSeasonPushButton_Action})},

        {QStringLiteral("season results printout"), openLargeTeam,
         printRun(&MainWindow::PrintResultsPushButton_Action),
         floor({.queries = {{QStringLiteral("select g.GameDate, g.Opponent, r.OurScore, r.ThemScore, "
                                            "r.WinLoss from Games g left join Results r on r.Gameid = g.rowid "
                                            "where g.TeamName = ? order by g.GameDate, g.rowid"),
                             teamValue}},
                .controls = {},
                .printout = &MainWindow::PrintResultsPushButton_Action})},
    };
}

} // namespace bench
