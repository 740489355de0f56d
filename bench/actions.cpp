// The timed actions. Adding one is one entry of the table below: its name, a
// setup (usually openLargeTeam), the real handler as the run, and its floor:
// the queries that read the same rows, the controls whose items the handler
// fills, or the printout whose texts it draws (steps.h). A save also has the
// user's change to the page, made before each run, and a check that the run
// stored it; its floor writes what an optimal save of that change writes.

#include "bench.h"
#include "steps.h"

#include "app/team_mgr_window.h"
#include "stats/positions/stats_window.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTreeWidgetItem>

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

// Chooses the game of this run in popup `name`; the page loads it. What the
// page says is left in ctx.messages.
bool pickGame(Context& ctx, const char* name)
{
    auto* popup = ctx.window->control<ui::PopupMenu>(name);
    if (!popup || popup->count() == 0) {
        ctx.failure = QStringLiteral("%1 offers no game").arg(QString::fromLatin1(name));
        return false;
    }
    popup->setListIndex(gameIndex(ctx, popup->count()));
    return true;
}

// The same, when the page must say nothing.
bool chooseGame(Context& ctx, const char* name) { return pickGame(ctx, name) && quiet(ctx); }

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
    if (!pickGame(ctx, "POSGameDatePopupMenu"))
        return false;
    // A game with more players than the page has rows is named once by the
    // page's notice of who is left out; anything else it says is a failure.
    if (ctx.attending > lineup::kPositionRows && ctx.messages.size() == 1
        && ctx.messages.first().startsWith(QStringLiteral("This page shows ")))
        ctx.messages.clear();
    return quiet(ctx)
        && rowsShown(ctx, ctx.window->control<ui::ListBox>("PositonsListBox"),
                     std::min(ctx.attending, int(lineup::kPositionRows)), "the positions grid");
}

QStringList positionsControls()
{
    QStringList names{QStringLiteral("POSInningPopupMenu"), QStringLiteral("PositonsListBox")};
    for (int i = 0; i < lineup::kPositionRows; ++i)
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

// Each player's innings in the field over the season (innings 1 .. 9 of the
// generated team), counted by one grouped statement.
const QString kInningsPlayed = [] {
    QStringList played;
    for (int k = 0; k < 9; ++k)
        played << QStringLiteral("(coalesce(INGtxt%1, '') not in ('', 'Out'))").arg(k);
    return QStringLiteral(
               "select p.rowid, p.PlayerName, coalesce(s.Innings, 0) from Player p left join"
               " (select Playerid, sum(%1) as Innings from Position"
               "  where Playerid in (select rowid from Player where TeamName = ?) group by Playerid) s"
               " on s.Playerid = p.rowid where p.TeamName = ? order by p.rowid")
        .arg(played.join(QStringLiteral(" + ")));
}();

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

// ---- Saves ------------------------------------------------------------------
// Each save is timed on one game of the large team, the one its setup chose;
// its floor writes the same kind of change to the next game of the popup, so
// that the two never undo or repeat each other's change. Every run changes
// what it stores: the engine writes nothing for a row that stays the same.

// The game the floor of a save writes to: the one after the save's own game
// in popup `name`, with the values that find it in the games table.
struct FloorGame {
    QVariant id;
    QVariantList check; // rowid, team and date text, as a save re-checks its game
};

std::optional<FloorGame> floorGame(const Context& ctx, const char* name)
{
    auto* popup = ctx.window->control<ui::PopupMenu>(name);
    if (!popup || popup->count() < 2)
        return std::nullopt;
    const int index = (gameIndex(ctx, popup->count()) + 1) % popup->count();
    const QVariant id = popup->rowTag(index);
    return FloorGame{id, {id, ctx.team, popup->itemText(index)}};
}

// The re-check a sound save makes of its game in its transaction.
Write gameCheck(const FloorGame& game)
{
    return {QStringLiteral("select rowid from Games where rowid = ? and TeamName = ? and GameDate = ?"),
            {game.check}};
}

// The game's listings, read whole: a lineup save must see a player another
// program put into the game or took out of it, and Attendance has no index,
// so an optimal save reads them in one pass over the table.
Write listingsCheck(const FloorGame& game)
{
    return {QStringLiteral("select rowid, Playerid from Attendance where Gameid = ?"), {{game.id}}};
}

// The game's Position rows, read whole: a Positions save decides on the
// game's rows as stored at the save (a row another program gave a shown
// player beside the one the page read), and Position has no index, so an
// optimal save reads them in one pass over the table.
Write positionRowsCheck(const FloorGame& game)
{
    return {QStringLiteral("select rowid, Playerid from Position where Gameid = ?"), {{game.id}}};
}

// A floor that finds its game and looks up what it keeps (the callback
// `lookUp`) at the warm-up run, then each run writes what `write` gives.
template <class State>
Step saveFloorOf(const char* popup,
                 std::function<bool(QSqlDatabase&, Context&, const FloorGame&, State&)> lookUp,
                 std::function<QList<Write>(const Context&, const FloorGame&, const State&)> write)
{
    struct Kept {
        FloorGame game;
        State state;
    };
    auto kept = std::make_shared<Kept>();
    return saveFloor([=](QSqlDatabase& db, Context& ctx) -> std::optional<QList<Write>> {
        if (ctx.run == 0) {
            const auto game = floorGame(ctx, popup);
            if (!game) {
                ctx.failure = QStringLiteral("%1 offers no second game").arg(QString::fromLatin1(popup));
                return std::nullopt;
            }
            *kept = Kept{*game, State()};
            if (!lookUp(db, ctx, kept->game, kept->state))
                return std::nullopt;
        }
        QList<Write> writes{gameCheck(kept->game)};
        writes << write(ctx, kept->game, kept->state);
        return writes;
    });
}

// Row ids of the floor game's rows of a table, as the page that loaded them
// could keep them; false (with the failure) when the query failed or found
// no row.
bool lookUpRowIds(QSqlDatabase& db, Context& ctx, const QString& sql, const FloorGame& game,
                  QVariantList& ids)
{
    const auto found = column(db, sql, {game.id}, ctx);
    if (!found)
        return false;
    if (found->isEmpty()) {
        ctx.failure = QStringLiteral("the floor's game has no rows");
        return false;
    }
    ids = *found;
    return true;
}

// Fails unless `sql` with the game chosen in popup `name` gives, in its first
// column, the texts `expected`.
bool stored(Context& ctx, const char* name, const QString& sql, const QStringList& expected,
            const QVariantList& more = {})
{
    auto* popup = ctx.window->control<ui::PopupMenu>(name);
    if (!popup)
        return false;
    const auto found = column(ctx, sql, QVariantList{popup->tag()} + more);
    if (!found)
        return false;
    QStringList texts;
    for (const QVariant& v : *found)
        texts << v.toString();
    if (texts == expected)
        return true;
    ctx.failure = QStringLiteral("the save did not store what the page shows: %1 instead of %2")
                      .arg(texts.join(QLatin1Char(',')), expected.join(QLatin1Char(',')));
    return false;
}

// The first cells of a list's rows.
QStringList names(const ui::ListBox* list)
{
    QStringList out;
    for (int row = 0; list && row < list->rowCount(); ++row)
        out << list->cell(row, 0);
    return out;
}

// -- Batting Order: every inning list reversed, then "Save".

// Whole rows are moved, as a drag moves them: with their hidden columns and
// the data the page keeps on each row.
bool reverseBattingOrder(Context& ctx)
{
    for (int i = 1; i <= MainWindow::kBattingOrderLists; ++i) {
        ui::ListBox* list = ctx.window->BOListBox(i);
        if (!list)
            return false;
        QList<QTreeWidgetItem*> rows;
        while (list->topLevelItemCount() > 0)
            rows.prepend(list->takeTopLevelItem(0));
        list->addTopLevelItems(rows);
    }
    return quiet(ctx);
}

bool saveBattingOrder(Context& ctx)
{
    ctx.window->PLRSavePushButton_Action();
    return quiet(ctx);
}

// The players' names (distinct in the generated team) in the stored order
// of inning 1.
bool battingOrderStored(Context& ctx)
{
    return stored(
        ctx, "PLRGameDatePopupMenu",
        QStringLiteral("select p.PlayerName from BattingOrder b join Player p on p.rowid = b.Playerid"
                       " where b.Gameid = ? order by b.BO0, b.rowid"),
        names(ctx.window->BOListBox(1)));
}

// An optimal save: one update by row id of each of the game's rows, all nine
// places at once, in the order of the run (forward, then backward).
Step battingOrderFloor()
{
    return saveFloorOf<QVariantList>(
        "PLRGameDatePopupMenu",
        [](QSqlDatabase& db, Context& ctx, const FloorGame& game, QVariantList& ids) {
            return lookUpRowIds(
                db, ctx, QStringLiteral("select rowid from BattingOrder where Gameid = ? order by rowid"),
                game, ids);
        },
        [](const Context& ctx, const FloorGame& game, const QVariantList& ids) {
            Write update{QStringLiteral("update BattingOrder set BO0 = ?, BO1 = ?, BO2 = ?, BO3 = ?, BO4 = ?,"
                                        " BO5 = ?, BO6 = ?, BO7 = ?, BO8 = ? where rowid = ?"),
                         {}};
            const int n = int(ids.size());
            for (int i = 0; i < n; ++i) {
                const int place = ctx.run % 2 ? n - 1 - i : i;
                QVariantList values(9, place);
                values << ids.at(i);
                update.rows.append(values);
            }
            return QList<Write>{listingsCheck(game), update};
        });
}

// -- Positions: inning 1 of the shown rows given other positions, then "Save".

// The positions of the rows of run `run`: row i takes the (i + run)-th of
// the field codes (every code in use but "Out"), rows beyond them "Out";
// no code twice, so the save's duplicate check stays quiet. Entries count
// from 1 among `codes`; 0 for none.
QList<int> positionEntries(const QStringList& codes, int rows, int run)
{
    QList<int> field;
    int out = 0;
    for (int e = 0; e < codes.size(); ++e) {
        if (codes.at(e) == QLatin1String("Out"))
            out = e + 1;
        else
            field << e + 1;
    }
    QList<int> entries;
    for (int i = 0; i < rows; ++i)
        entries << (i < field.size() ? field.at((i + run) % field.size()) : out);
    return entries;
}

bool choosePositions(Context& ctx)
{
    const int rows = std::min(ctx.attending, int(lineup::kPositionRows));
    ui::PopupMenu* first = ctx.window->PLRPopupMenu(0);
    if (!first)
        return false;
    QStringList codes;
    for (int e = 0; e < first->count(); ++e)
        codes << first->itemText(e);
    const QList<int> entries = positionEntries(codes, rows, ctx.run);
    for (int i = 0; i < rows; ++i)
        if (ui::PopupMenu* popup = ctx.window->PLRPopupMenu(i))
            popup->setListIndex(entries.at(i) - 1);
    return quiet(ctx);
}

bool savePositions(Context& ctx)
{
    ctx.window->POSSavePushButton_Action();
    return quiet(ctx);
}

// Each shown player's stored inning 1 is what his popup shows.
bool positionsStored(Context& ctx)
{
    const int rows = std::min(ctx.attending, int(lineup::kPositionRows));
    for (int i = 0; i < rows; ++i) {
        if (!stored(ctx, "POSGameDatePopupMenu",
                    QStringLiteral("select s.INGtxt0 from Position s join Player p on p.rowid = s.Playerid"
                                   " where s.Gameid = ? and p.PlayerName = ?"),
                    {ctx.window->PLRPopupMenu(i)->text()}, {QVariant(ctx.window->PLRStaticText(i)->text())}))
            return false;
    }
    return true;
}

struct PositionRows {
    QVariantList ids;  // the Position rows the page shows, by row id
    QStringList codes; // the positions in use
};

// An optimal save: the game's listings and Position rows read, then one
// update by row id of each shown row's inning 1.
Step positionsFloor()
{
    return saveFloorOf<PositionRows>(
        "POSGameDatePopupMenu",
        [](QSqlDatabase& db, Context& ctx, const FloorGame& game, PositionRows& rows) {
            if (!lookUpRowIds(db, ctx,
                              QStringLiteral("select rowid from Position where Gameid = ? order by rowid"),
                              game, rows.ids))
                return false;
            rows.ids = rows.ids.mid(0, std::min(ctx.attending, int(lineup::kPositionRows)));
            const auto codes = column(db,
                                      QStringLiteral("select AllPosition from PositionSelected where"
                                                     " BeingUsed = 'TRUE' and TeamName = ? order by rowid"),
                                      {ctx.team}, ctx);
            if (!codes)
                return false;
            for (const QVariant& code : *codes)
                rows.codes << code.toString();
            return true;
        },
        [](const Context& ctx, const FloorGame& game, const PositionRows& rows) {
            Write update{QStringLiteral("update Position set ING0 = ?, INGtxt0 = ? where rowid = ?"), {}};
            const QList<int> entries = positionEntries(rows.codes, int(rows.ids.size()), ctx.run);
            for (int i = 0; i < rows.ids.size(); ++i) {
                const int entry = entries.at(i);
                update.rows.append({entry, entry > 0 ? rows.codes.at(entry - 1) : QString(), rows.ids.at(i)});
            }
            return QList<Write>{listingsCheck(game), positionRowsCheck(game), update};
        });
}

// -- Batting line: the first player of the game, his line loaded, every count
// typed anew, "Submit".

bool chooseLineGame(Context& ctx) { return chooseGame(ctx, "BTGGameDatePopupMenu"); }

// The count of every field in run `run`: 1 and 2 alternately.
int lineCount(int run) { return run % 2 + 1; }

bool typeBattingLine(Context& ctx)
{
    auto* player = ctx.window->control<ui::PopupMenu>("BTGPlayerPopupMenu");
    if (!player || player->count() == 0) {
        ctx.failure = QStringLiteral("the batting line offers no player");
        return false;
    }
    // As the user edits a line: choose the player, load his line, type.
    player->setListIndex(0);
    ctx.window->BTGLoadPushButton_Action();
    int fields = 0;
    for (QLineEdit* field : ctx.window->page(5)->findChildren<QLineEdit*>())
        if (field->objectName().endsWith(QLatin1String("EditField"))) {
            field->setText(QString::number(lineCount(ctx.run)));
            ++fields;
        }
    if (fields == 0) {
        ctx.failure = QStringLiteral("the batting line has no count fields");
        return false;
    }
    return quiet(ctx);
}

bool submitBattingLine(Context& ctx)
{
    ctx.window->BTGSubmitPushButton_Action();
    return quiet(ctx);
}

// The first player's stored line holds this run's counts.
bool battingLineStored(Context& ctx)
{
    auto* player = ctx.window->control<ui::PopupMenu>("BTGPlayerPopupMenu");
    return player
        && stored(ctx, "BTGGameDatePopupMenu",
                  QStringLiteral("select b.Outstat || '/' || b.CSstat from BattingStats b join Player p"
                                 " on p.rowid = b.Playerid where b.Gameid = ? and p.PlayerName = ?"),
                  {QStringLiteral("%1/%1").arg(lineCount(ctx.run))}, {QVariant(player->itemText(0))});
}

// A sound submit: the one update of the player's lines of the game (the row
// id is not known without a read; every stored line of his is written).
Step battingLineFloor()
{
    return saveFloorOf<QVariant>(
        "BTGGameDatePopupMenu",
        [](QSqlDatabase& db, Context& ctx, const FloorGame& game, QVariant& player) {
            QVariantList players;
            if (!lookUpRowIds(
                    db, ctx,
                    QStringLiteral("select Playerid from Attendance where Gameid = ? order by rowid"), game,
                    players))
                return false;
            player = players.first();
            return true;
        },
        [](const Context& ctx, const FloorGame& game, const QVariant& player) {
            QVariantList values(13, lineCount(ctx.run));
            values << game.id << player;
            return QList<Write>{
                {QStringLiteral(
                     "update BattingStats set Outstat = ?, OneBstat = ?, TwoBstat = ?,"
                     " ThreeBstat = ?, HRstat = ?, Rstat = ?, RBIstat = ?, BBstat = ?, HBPstat = ?,"
                     " SFstat = ?, SOstat = ?, SBstat = ?, CSstat = ? where Gameid = ? and Playerid = ?"),
                 {values}}};
        });
}

// -- Attendance: one player put back on the game (the one taken off in the
// run before), and the last playing one taken off, then "Save".

bool swapPlayer(Context& ctx)
{
    auto* playing = ctx.window->control<ui::ListBox>("PLRSelectionListBox");
    auto* notPlaying = ctx.window->control<ui::ListBox>("PLRMasterListBox");
    if (!playing || !notPlaying || playing->rowCount() == 0)
        return false;
    const int last = playing->rowCount() - 1;
    if (notPlaying->rowCount() > 0) {
        notPlaying->setListIndex(notPlaying->rowCount() - 1);
        ctx.window->PLRAddPushButton_Action();
    }
    playing->setListIndex(last);
    ctx.window->PLRRemovePushButton_Action();
    return quiet(ctx);
}

bool saveAttendance(Context& ctx)
{
    ctx.window->PLRSelectionPushButton_Action();
    return quiet(ctx);
}

// The stored players of the game, in order, are the "Playing" list.
bool attendanceStored(Context& ctx)
{
    return stored(ctx, "PLRGameSelectionPopupMenu",
                  QStringLiteral("select p.PlayerName from Attendance a join Player p on p.rowid = a.Playerid"
                                 " where a.Gameid = ? order by a.rowid"),
                  names(ctx.window->control<ui::ListBox>("PLRSelectionListBox")));
}

// The game's per-player tables.
constexpr const char* kRosterTables[] = {"Attendance", "BattingOrder", "Position", "BattingStats"};

// An optimal save of the same change: the player taken off in the run
// before gets a new, empty row in each of the four tables, and another one
// loses his (one set-based delete per table: his row ids are not known
// without a read). The last two players of the game take turns.
Step attendanceFloor()
{
    return saveFloorOf<QVariantList>(
        "PLRGameSelectionPopupMenu",
        [](QSqlDatabase& db, Context& ctx, const FloorGame& game, QVariantList& players) {
            if (!lookUpRowIds(
                    db, ctx,
                    QStringLiteral("select Playerid from Attendance where Gameid = ? order by rowid"), game,
                    players))
                return false;
            if (players.size() < 2) {
                ctx.failure = QStringLiteral("the floor's game has fewer than two players");
                return false;
            }
            players = players.mid(players.size() - 2);
            return true;
        },
        [](const Context& ctx, const FloorGame& game, const QVariantList& players) {
            // Run r takes off players[r % 2] and, after the warm-up, puts back the other.
            const QVariant off = players.at(ctx.run % 2);
            const QVariant back = players.at(1 - ctx.run % 2);
            QList<Write> writes;
            for (const char* table : kRosterTables) {
                if (ctx.run > 0)
                    writes.append({QStringLiteral("insert into %1(Gameid, Playerid) values(?, ?)")
                                       .arg(QLatin1String(table)),
                                   {{game.id, back}}});
                writes.append({QStringLiteral("delete from %1 where Gameid = ? and Playerid = ?")
                                   .arg(QLatin1String(table)),
                               {{game.id, off}}});
            }
            return writes;
        });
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

        {.name = QStringLiteral("summary: innings played"),
         .setup = openSummary(1),
         .run = runSummary,
         .floor = floor(
             {.queries = {{QStringLiteral("select NumInnings from MainSetup where TeamName = ?"), teamValue},
                          {kInningsPlayed, teamTwice}},
              .controls = {QStringLiteral("StatsDrawerListBox")}}),
         .wideFile = true},

        // ---- Saves (last: they change the file) ----
        {.name = QStringLiteral("save batting order"),
         .setup = [](Context& ctx) { return openLargeTeam(ctx) && chooseBattingOrderGame(ctx); },
         .run = saveBattingOrder,
         .floor = battingOrderFloor(),
         .prepare = reverseBattingOrder,
         .check = battingOrderStored,
         .wideFile = true},

        {.name = QStringLiteral("save positions"),
         .setup = [](Context& ctx) { return openLargeTeam(ctx) && choosePositionsGame(ctx); },
         .run = savePositions,
         .floor = positionsFloor(),
         .prepare = choosePositions,
         .check = positionsStored,
         .wideFile = true},

        {.name = QStringLiteral("submit batting line"),
         .setup = [](Context& ctx) { return openLargeTeam(ctx) && chooseLineGame(ctx); },
         .run = submitBattingLine,
         .floor = battingLineFloor(),
         .prepare = typeBattingLine,
         .check = battingLineStored,
         .wideFile = true},

        // After the other saves: it changes who plays the game.
        {.name = QStringLiteral("save attendance"),
         .setup = [](Context& ctx) { return openLargeTeam(ctx) && chooseAttendanceGame(ctx); },
         .run = saveAttendance,
         .floor = attendanceFloor(),
         .prepare = swapPlayer,
         .check = attendanceStored,
         .wideFile = true},
    };
}

} // namespace bench
