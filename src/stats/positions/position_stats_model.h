#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace data {
class Database;
}

// Innings played at each fielding position: the counting rule, and the
// season and single-game tables read from a team's Position rows.
namespace stats {

// One player's counts over a set of his Position rows.
struct PositionCounts {
    int games = 0;         // the rows counted
    QList<int> atPosition; // innings at each position in use, in the order given
    int inningsPlayed = 0; // innings at any position but "Out"; blanks not counted

    // The on-screen "#Ings": the sum of the position columns, so innings at
    // "Out" count in it when "Out" is in use (and twice for a code in use twice).
    int positionTotal() const;
};

// The counting rule. `rows` holds the inning texts of each Position row
// (INGtxt0, INGtxt1, ...; a missing or NULL entry reads ""). Only innings
// 0 .. innings-1 are looked at (innings is brought into 0..9). A text counts
// at every position in use whose code equals it, whole text against whole
// text; an empty text counts nowhere; inningsPlayed takes every text but ""
// and "Out", whatever the positions in use.
PositionCounts countPositions(const QList<QStringList>& rows, const QStringList& positions, int innings);

// ---- The position statistics table (PositionStatListBox) ------------------
// Columns: name, games, the innings total, then one per position in use.
enum PositionTableColumn {
    PositionNameColumn = 0,
    PositionGamesColumn = 1,
    PositionTotalColumn = 2,
    FirstPositionColumn = 3,
};
// "Player Name", "Games", "#Ings", then the codes in use.
QStringList positionTableHeadings(const QStringList& positions);
// "110, 60, 60" and ", 30" per position in use.
QString positionTableWidths(int positions);
// Whether a column sorts by its numbers (all but the name).
bool positionColumnSortsByValue(int column);

// What a team's counting depends on.
struct PositionSetup {
    QString teamName;      // TeamName of the team's first MainSetup row ("" without one)
    QStringList positions; // PositionsInUse: AllPosition of the 'TRUE' rows, in table order
    int innings = 0;       // data::numInnings() of that MainSetup row's NumInnings
};

// One row of the table: the player (by rowid) and his counts.
struct PositionLine {
    qint64 playerId = 0;
    QString name; // "" when his Player row is gone
    PositionCounts counts;
};

struct PositionTable {
    PositionSetup setup;
    QList<PositionLine> lines;
};

// The texts of a table row, in column order.
QStringList positionTableCells(const PositionLine& line);

// The team's set-up. nullopt when the database failed. Expects `db` connected.
std::optional<PositionSetup> readPositionSetup(data::Database& db, const QString& team);

// Every Player row of `team`, in table order, counted over all his Position
// rows (every game he was entered in). Reads the players and the rows with
// two statements, whatever the number of players, games and innings.
std::optional<QList<PositionLine>> readSeasonPositionLines(data::Database& db, const QString& team,
                                                           const PositionSetup& setup);

// Every Attendance row of game `gameId`, in table order, with the player's
// name (found by rowid alone) and its own Position rows of that game, as
// games::pairRows pairs them with the game's listings: a player listed
// twice has each listing's rows on its line, every row counted once, so
// that a player's lines of the season's games add up to his season line. A
// listing whose Playerid is no whole number names nobody: a line without a
// name or player, holding the rows of that same stored id. The rows of a
// player the game does not list (an older file keeps some) follow, one line
// per player, so that each stored row of a player counts once. Two queries.
std::optional<QList<PositionLine>> readGamePositionLines(data::Database& db, qint64 gameId,
                                                         const PositionSetup& setup);

// The set-up and the lines of the season, or of one game. A game that was not
// found (nullopt id) gives the set-up with no lines. nullopt when the database
// failed.
std::optional<PositionTable> readSeasonPositionTable(data::Database& db, const QString& team);
std::optional<PositionTable> readGamePositionTable(data::Database& db, const QString& team,
                                                   std::optional<qint64> gameId);

} // namespace stats
