// The timed actions. Adding one is one entry of the table below: its name, a
// setup (usually openLargeTeam), the real handler as the run, and its floor:
// the queries that read the same rows, the controls whose items the handler
// fills, or the printout whose texts it draws (steps.h).

#include "bench.h"
#include "steps.h"

#include "app/team_mgr_window.h"
#include "stats/positions/stats_window.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>

#include <algorithm>

namespace bench {

namespace {

// A game of the large team for each run, never the one chosen just before.
int gameIndex(const Context& ctx, int count) { return count > 0 ? (ctx.run * 7 + 1) % count : -1; }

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

// ---- Lineup ----------------------------------------------------------------

// The game of this run in the game-date popup `name`, as the query value.
std::function<QVariantList(const Context&)> gameOf(const char* name)
{
    return [name](const Context& ctx) -> QVariantList {
        auto* popup = ctx.window->control<ui::PopupMenu>(name);
        return {popup ? popup->rowTag(gameIndex(ctx, popup->count())) : QVariant()};
    };
}

// The game chosen in the game-date popup `name` (by the setup), as the query value.
std::function<QVariantList(const Context&)> chosenGameOf(const char* name)
{
    return [name](const Context& ctx) -> QVariantList {
        auto* popup = ctx.window->control<ui::PopupMenu>(name);
        return {popup ? popup->tag() : QVariant()};
    };
}

// Chooses the game of this run in popup `name`; the page loads it.
bool chooseGame(Context& ctx, const char* name)
{
    auto* popup = ctx.window->control<ui::PopupMenu>(name);
    if (!popup || popup->count() == 0) {
        ctx.failure = QStringLiteral("%1 offers no game").arg(QString::fromLatin1(name));
        return false;
    }
    popup->setListIndex(gameIndex(ctx, popup->count()));
    return quiet(ctx);
}

// Opens the large team and chooses a game in popup `name` (for a printout).
Step openWithGame(const char* name)
{
    return [name](Context& ctx) { return openLargeTeam(ctx) && chooseGame(ctx, name); };
}

bool rowsShown(Context& ctx, const ui::ListBox* list, int rows, const char* what)
{
    if (list && list->rowCount() == rows)
        return true;
    ctx.failure = QStringLiteral("%1 does not show its %2 rows").arg(QString::fromLatin1(what)).arg(rows);
    return false;
}

bool chooseBattingOrderGame(Context& ctx)
{
    if (!chooseGame(ctx, "PLRGameDatePopupMenu"))
        return false;
    for (int i = 1; i <= MainWindow::kBattingOrderLists; ++i)
        if (!rowsShown(ctx, ctx.window->BOListBox(i), ctx.attending, "an inning list"))
            return false;
    return true;
}

QStringList battingOrderLists()
{
    QStringList names;
    for (int i = 1; i <= MainWindow::kBattingOrderLists; ++i)
        names << QStringLiteral("BOListBox(%1)").arg(i);
    return names;
}

bool choosePositionsGame(Context& ctx)
{
    return chooseGame(ctx, "POSGameDatePopupMenu")
        && rowsShown(ctx, ctx.window->control<ui::ListBox>("PositonsListBox"),
                     std::min(ctx.attending, int(MainWindow::kPositionRows)), "the positions grid");
}

QStringList positionsControls()
{
    QStringList names{QStringLiteral("POSInningPopupMenu"), QStringLiteral("PositonsListBox")};
    for (int i = 0; i < MainWindow::kPositionRows; ++i)
        names << QStringLiteral("PLRPopupMenu(%1)").arg(i);
    return names;
}

// A game's batting order: the game's line of the header, then its rows.
const QString kBattingOrderRows = QStringLiteral(
    "select b.Playerid, p.PlayerName, p.PlayerNumber, b.BO0, b.BO1, b.BO2, b.BO3, b.BO4, b.BO5, b.BO6,"
    " b.BO7, b.BO8 from BattingOrder b left join Player p on p.rowid = b.Playerid"
    " where b.Gameid = ? order by b.rowid");

// A game's playing players with their positions and the team's positions in use.
// A game's playing players with their positions and the team's positions in
// use. The game's rows are taken first, each table scanned once, as the
// tables have no index to join them by.
const QString kGamePositionRows = QStringLiteral(
    "with s as materialized (select * from Position where Gameid = ?)"
    " select a.Playerid, p.PlayerName, s.ING0, s.INGtxt0, s.ING1, s.INGtxt1, s.ING2, s.INGtxt2,"
    " s.ING3, s.INGtxt3, s.ING4, s.INGtxt4, s.ING5, s.INGtxt5, s.ING6, s.INGtxt6, s.ING7, s.INGtxt7,"
    " s.ING8, s.INGtxt8, (select group_concat(AllPosition, char(31)) from PositionSelected"
    " where BeingUsed = 'TRUE' and TeamName = ?) as InUse"
    " from Attendance a left join Player p on p.rowid = a.Playerid"
    " left join s on s.Playerid = a.Playerid where a.Gameid = ? order by a.rowid");

// ---- Statistics --------------------------------------------------------------

// Checks report box `box` (and runs its Action, as a click does).
bool checkReport(Context& ctx, const char* box, void (MainWindow::*action)())
{
    auto* check = ctx.window->control<QCheckBox>(box);
    if (!check) {
        ctx.failure = QStringLiteral("no check box %1").arg(QString::fromLatin1(box));
        return false;
    }
    check->setChecked(true);
    (ctx.window->*action)();
    return quiet(ctx);
}

Step openWithReport(const char* box, void (MainWindow::*action)())
{
    return [box, action](Context& ctx) { return openLargeTeam(ctx) && checkReport(ctx, box, action); };
}

// Presses "Stats" on a statistics page, after choosing this run's game in
// `gamePopup` when it is set; the list shows a row per player of the team
// (season) or per player of the game.
Step statsTable(void (MainWindow::*handler)(), const char* listName, const char* gamePopup)
{
    return [=](Context& ctx) {
        if (gamePopup) {
            auto* popup = ctx.window->control<ui::PopupMenu>(gamePopup);
            if (!popup)
                return false;
            popup->setListIndex(gameIndex(ctx, popup->count()));
        }
        (ctx.window->*handler)();
        return quiet(ctx)
            && rowsShown(ctx, ctx.window->control<ui::ListBox>(listName),
                         gamePopup ? ctx.attending : ctx.players, listName);
    };
}

const QString kSeasonBatting = QStringLiteral(
    "select p.rowid, p.PlayerName, s.* from Player p left join"
    " (select Playerid, count(*) as Games, sum(Outstat), sum(OneBstat), sum(TwoBstat), sum(ThreeBstat),"
    "  sum(HRstat), sum(Rstat), sum(RBIstat), sum(BBstat), sum(HBPstat), sum(SFstat), sum(SOstat),"
    "  sum(SBstat), sum(CSstat) from BattingStats"
    "  where Playerid in (select rowid from Player where TeamName = ?) group by Playerid) s"
    " on s.Playerid = p.rowid where p.TeamName = ? order by p.rowid");

const QString kGameBatting = QStringLiteral(
    "with b as materialized (select * from BattingStats where Gameid = ?)"
    " select a.Playerid, p.PlayerName, b.Outstat, b.OneBstat, b.TwoBstat, b.ThreeBstat, b.HRstat,"
    " b.Rstat, b.RBIstat, b.BBstat, b.HBPstat, b.SFstat, b.SOstat, b.SBstat, b.CSstat"
    " from Attendance a left join Player p on p.rowid = a.Playerid"
    " left join b on b.Playerid = a.Playerid where a.Gameid = ? order by a.rowid");

// Every Position row of the team's players with its inning texts.
const QString kSeasonPositionRows = QStringLiteral(
    "select s.Playerid, p.PlayerName, s.INGtxt0, s.INGtxt1, s.INGtxt2, s.INGtxt3, s.INGtxt4,"
    " s.INGtxt5, s.INGtxt6, s.INGtxt7, s.INGtxt8 from Position s join Player p on p.rowid = s.Playerid"
    " where p.TeamName = ? order by s.rowid");

const QString kGamePositionTexts =
    QStringLiteral("with s as materialized (select * from Position where Gameid = ?)"
                   " select a.Playerid, p.PlayerName, s.INGtxt0, s.INGtxt1, s.INGtxt2, s.INGtxt3, s.INGtxt4,"
                   " s.INGtxt5, s.INGtxt6, s.INGtxt7, s.INGtxt8"
                   " from Attendance a left join Player p on p.rowid = a.Playerid"
                   " left join s on s.Playerid = a.Playerid where a.Gameid = ? order by a.rowid");

const QString kBattingAverages =
    QStringLiteral("select p.rowid, p.PlayerName, s.* from Player p left join"
                   " (select Playerid, count(*), sum(Outstat), sum(OneBstat), sum(TwoBstat), sum(ThreeBstat),"
                   "  sum(HRstat), sum(SOstat) from BattingStats"
                   "  where Playerid in (select rowid from Player where TeamName = ?) group by Playerid) s"
                   " on s.Playerid = p.rowid where p.TeamName = ? order by p.rowid");

// Values `values` gives, each twice in a row: for a statement that names
// its game (or team) twice.
std::function<QVariantList(const Context&)> twice(std::function<QVariantList(const Context&)> values)
{
    return [values](const Context& ctx) {
        QVariantList out;
        for (const QVariant& v : values(ctx))
            out << v << v;
        return out;
    };
}

QVariantList teamTwice(const Context& ctx) { return {ctx.team, ctx.team}; }

// The season summary window with report `index` of its popup chosen.
Step openSummary(int index)
{
    return [index](Context& ctx) {
        if (!openLargeTeam(ctx))
            return false;
        auto* popup = ui::findControl(stats::statsWindow(), QStringLiteral("SelStatsPopupMenu"), -1);
        auto* report = qobject_cast<ui::PopupMenu*>(popup);
        if (!report || report->count() <= index) {
            ctx.failure = QStringLiteral("the summary window offers no report %1").arg(index);
            return false;
        }
        report->setListIndex(index);
        return quiet(ctx);
    };
}

bool runSummary(Context& ctx)
{
    stats::statsWindow()->BOStatsPushButton_Action();
    return quiet(ctx)
        && rowsShown(ctx,
                     qobject_cast<ui::ListBox*>(
                         ui::findControl(stats::statsWindow(), QStringLiteral("StatsDrawerListBox"), -1)),
                     ctx.players, "the summary list");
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
         floor(
             {.queries = {{QStringLiteral("select g.GameDate, g.Opponent, r.OurScore, r.ThemScore, "
                                          "r.WinLoss from Games g left join Results r on r.Gameid = g.rowid "
                                          "where g.TeamName = ? order by g.GameDate, g.rowid"),
                           teamValue}},
              .controls = {},
              .printout = &MainWindow::PrintResultsPushButton_Action})},
        // ---- Lineup ----
        {QStringLiteral("batting order of a game"), openLargeTeam, chooseBattingOrderGame,
         floor({.queries = {{kBattingOrderRows, gameOf("PLRGameDatePopupMenu")}},
                .controls = battingOrderLists()})},

        {QStringLiteral("positions of a game"), openLargeTeam, choosePositionsGame,
         floor({.queries = {{kGamePositionRows,
                             [](const Context& ctx) {
                                 const QVariant game = gameOf("POSGameDatePopupMenu")(ctx).value(0);
                                 return QVariantList{game, ctx.team, game};
                             }}},
                .controls = positionsControls()})},

        {QStringLiteral("batting order printout"), openWithGame("PLRGameDatePopupMenu"),
         printRun(&MainWindow::PrintBOPushButton_Action),
         floor({.queries =
                    {{QStringLiteral(
                          "with b as materialized (select rowid as row, * from BattingOrder where Gameid = ?)"
                          " select g.Location, g.Opponent, g.HomeVisitor, m.NumInnings,"
                          " b.Playerid, p.PlayerName, p.PlayerNumber, b.BO0, b.BO1, b.BO2,"
                          " b.BO3, b.BO4, b.BO5, b.BO6, b.BO7, b.BO8 from Games g"
                          " left join MainSetup m on m.TeamName = g.TeamName"
                          " left join b on b.Gameid = g.rowid"
                          " left join Player p on p.rowid = b.Playerid"
                          " where g.rowid = ? order by b.row"),
                      twice(chosenGameOf("PLRGameDatePopupMenu"))}},
                .controls = {},
                .printout = &MainWindow::PrintBOPushButton_Action})},

        {QStringLiteral("fielding chart printout"), openWithGame("POSGameDatePopupMenu"),
         printRun(&MainWindow::PrintPositionPushButton_Action),
         floor({.queries =
                    {{QStringLiteral(
                          "with a as materialized (select rowid as row, * from Attendance where Gameid = ?),"
                          " s as materialized (select * from Position where Gameid = ?)"
                          " select g.Location, g.Opponent, g.HomeVisitor, m.NumInnings,"
                          " a.Playerid, p.PlayerName, s.INGtxt0, s.INGtxt1, s.INGtxt2,"
                          " s.INGtxt3, s.INGtxt4, s.INGtxt5, s.INGtxt6, s.INGtxt7, s.INGtxt8"
                          " from Games g left join MainSetup m on m.TeamName = g.TeamName"
                          " left join a on a.Gameid = g.rowid"
                          " left join Player p on p.rowid = a.Playerid"
                          " left join s on s.Playerid = a.Playerid"
                          " where g.rowid = ? order by a.row"),
                      [](const Context& ctx) {
                          const QVariant game = chosenGameOf("POSGameDatePopupMenu")(ctx).value(0);
                          return QVariantList{game, game, game};
                      }}},
                .controls = {},
                .printout = &MainWindow::PrintPositionPushButton_Action})},

        // ---- Batting statistics ----
        {QStringLiteral("season batting table"),
         openWithReport("AllGamesCheckBox", &MainWindow::AllGamesCheckBox_Action),
         statsTable(&MainWindow::BTGStatsPushButton_Action, "BTGStatsListBox", nullptr),
         floor({.queries = {{kSeasonBatting, teamTwice}}, .controls = {QStringLiteral("BTGStatsListBox")}})},

        {QStringLiteral("game batting table"),
         openWithReport("SingleGameCheckBox", &MainWindow::SingleGameCheckBox_Action),
         statsTable(&MainWindow::BTGStatsPushButton_Action, "BTGStatsListBox", "STSGameDatePopupMenu"),
         floor({.queries = {{kGameBatting, twice(gameOf("STSGameDatePopupMenu"))}},
                .controls = {QStringLiteral("BTGStatsListBox")}})},

        {QStringLiteral("season batting printout"),
         openWithReport("AllGamesCheckBox", &MainWindow::AllGamesCheckBox_Action),
         printRun(&MainWindow::PrintBatStatsPushButton_Action),
         floor({.queries = {{kSeasonBatting, teamTwice}},
                .controls = {},
                .printout = &MainWindow::PrintBatStatsPushButton_Action})},

        // ---- Position statistics ----
        {QStringLiteral("season position table"),
         openWithReport("PostionsCompleteCheckBox", &MainWindow::PostionsCompleteCheckBox_Action),
         statsTable(&MainWindow::PositionStatsPushButton_Action, "PositionStatListBox", nullptr),
         floor({.queries = {{kSeasonPositionRows, teamValue}},
                .controls = {QStringLiteral("PositionStatListBox")}})},

        {QStringLiteral("game position table"),
         openWithReport("PositonsSingleCheckBox", &MainWindow::PositonsSingleCheckBox_Action),
         statsTable(&MainWindow::PositionStatsPushButton_Action, "PositionStatListBox",
                    "PositionstatDatePopupMenu"),
         floor({.queries = {{kGamePositionTexts, twice(gameOf("PositionstatDatePopupMenu"))}},
                .controls = {QStringLiteral("PositionStatListBox")}})},

        {QStringLiteral("season position printout"),
         openWithReport("PostionsCompleteCheckBox", &MainWindow::PostionsCompleteCheckBox_Action),
         printRun(&MainWindow::PrintPosStatsPushButton_Action),
         floor({.queries = {{kSeasonPositionRows, teamValue}},
                .controls = {},
                .printout = &MainWindow::PrintPosStatsPushButton_Action})},

        {QStringLiteral("summary: batting order"), openSummary(0), runSummary,
         floor({.queries = {{kBattingAverages, teamTwice}},
                .controls = {QStringLiteral("StatsDrawerListBox")}})},

        {QStringLiteral("summary: innings played"), openSummary(1), runSummary,
         floor({.queries = {{kSeasonPositionRows, teamValue}},
                .controls = {QStringLiteral("StatsDrawerListBox")}})},
    };
}

} // namespace bench
