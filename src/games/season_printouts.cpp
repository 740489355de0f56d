/*
 * Gathers a team's season schedule and season results from the database and prints each one as a
 * ruled table. The read functions return plain line structs with the game date already parsed, so
 * the draw functions only format cells. A date that cannot be parsed becomes an invalid QDateTime
 * and prints as blank Date and Time cells. Each draw function returns the page count it gets from
 * drawRuledTable.
 */
#include "games/season_printouts.h"

#include "data/database.h"
#include "data/game_date.h"
#include "data/team_setup.h"
#include "print/printout_titles.h"
#include "print/ruled_table.h"

namespace games {

namespace {

QDateTime gameDate(const data::Row& row)
{
    // A parse failure maps to a default-constructed, invalid QDateTime rather than nullopt;
    // dateCell and timeCell test exactly that validity.
    const std::optional<QDateTime> when = data::parseGameDateText(row.text(QStringLiteral("GameDate")));
    return when ? *when : QDateTime();
}

QString dateCell(const QDateTime& when) { return when.isValid() ? data::shortDate(when.date()) : QString(); }

QString timeCell(const QDateTime& when) { return when.isValid() ? data::shortTime(when.time()) : QString(); }

} // namespace

std::optional<SeasonSchedule> readSeasonSchedule(data::Database& db, const QString& team)
{
    // A failed name lookup fails the whole read before Games is ever queried.
    std::optional<QString> teamName = data::readTeamName(db, team);
    if (!teamName)
        return std::nullopt;
    // The sort is on GameDate as SQLite compares the stored values, not on the parsed QDateTime;
    // rowid only breaks ties.
    const std::optional<data::Rows> rows =
        db.select(QStringLiteral("select GameDate, Location, HomeVisitor, Opponent from Games"
                                 " where TeamName = ? order by GameDate, rowid"),
                  {team});
    if (!rows)
        return std::nullopt;

    SeasonSchedule schedule;
    schedule.teamName = std::move(*teamName);
    schedule.games.reserve(rows->size());
    // Each row becomes one ScheduleLine, with its fields in the same order as the select's
    // columns.
    for (const data::Row& row : *rows)
        schedule.games.append({gameDate(row), row.text(QStringLiteral("Location")),
                               row.text(QStringLiteral("HomeVisitor")),
                               row.text(QStringLiteral("Opponent"))});
    return schedule;
}

std::optional<QList<ResultLine>> readSeasonResults(data::Database& db, const QString& team)
{
    // Each game with the first of its results rows (there is one per game).
    // The first row of every game is found in one pass over Results: a
    // look-up per game would read the whole table once for each game.
    const std::optional<data::Rows> rows = db.select(
        QStringLiteral("select g.GameDate as GameDate, g.Opponent as Opponent, r.OurScore as OurScore,"
                       " r.ThemScore as ThemScore, r.WinLoss as WinLoss"
                       " from Games g"
                       " left join (select Gameid, min(rowid) as first from Results group by Gameid) f"
                       " on f.Gameid = g.rowid"
                       " left join Results r on r.rowid = f.first"
                       " where g.TeamName = ? order by g.GameDate, g.rowid"),
        {team});
    // The left joins keep a game that has no Results row; its score and outcome columns then come
    // back NULL.
    if (!rows)
        return std::nullopt;

    QList<ResultLine> results;
    results.reserve(rows->size());
    for (const data::Row& row : *rows)
        results.append({gameDate(row), row.text(QStringLiteral("Opponent")),
                        row.text(QStringLiteral("OurScore")), row.text(QStringLiteral("ThemScore")),
                        row.text(QStringLiteral("WinLoss"))});
    return results;
}

int drawSeasonSchedule(print::PageCanvas& page, const SeasonSchedule& schedule)
{
    print::RuledTable table;
    table.team = schedule.teamName;
    table.suffix = print::titles::SeasonSchedule;
    // Body text is size 12, and each row's cells must follow the same five-column order as these
    // headings.
    table.bodySize = 12;
    table.headings = {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Location"),
                      QStringLiteral("Home/Visitor"), QStringLiteral("Opponent")};
    table.rows.reserve(schedule.games.size());
    // Date and time are two cells split from the same parsed QDateTime, and both stay blank
    // together for an unreadable date.
    for (const ScheduleLine& game : schedule.games)
        table.rows.append(
            {dateCell(game.when), timeCell(game.when), game.location, game.homeVisitor, game.opponent});
    return print::drawRuledTable(page, table);
}

int drawSeasonResults(print::PageCanvas& page, const QString& team, const QList<ResultLine>& results)
{
    print::RuledTable table;
    // The title uses the team string passed in, unlike the schedule, which takes the name read
    // through readTeamName.
    table.team = team;
    table.suffix = print::titles::SeasonResults;
    table.bodySize = 12;
    table.headings = {QStringLiteral("Date"), QStringLiteral("Opponent"), QStringLiteral("Our Score"),
                      QStringLiteral("Their Score"), QStringLiteral("Results")};
    table.rows.reserve(results.size());
    // The results table prints only the date; unlike the schedule, it has no time column.
    for (const ResultLine& game : results)
        table.rows.append({dateCell(game.when), game.opponent, game.ourScore, game.themScore, game.winLoss});
    return print::drawRuledTable(page, table);
}

} // namespace games
