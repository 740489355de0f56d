#pragma once

#include "data/database.h"
#include "data/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace games {

struct GameRef;

// A player as the attendance lists show him: name, and rowid kept beside it.
struct PlayerEntry {
    qint64 id = 0;
    QString name; // "" when the player no longer exists
    bool operator==(const PlayerEntry&) const = default;
};

// The two attendance lists of the Game Setup page, "PLRMasterListBox" (not
// playing) and "PLRSelectionListBox" (playing): one row per player, the name
// shown and the player's rowid in a hidden column.
namespace attendanceList {
inline constexpr int kName = 0;
inline constexpr int kPlayerId = 1; // hidden: the Player rowid
inline constexpr int kColumnCount = 2;
} // namespace attendanceList

// A player's row in either attendance list, columns as attendanceList.
QStringList attendanceListRow(const PlayerEntry& player);

// The roster of game `gameId`: its Attendance rows in table order (the order
// of the last attendance save), each with its player's name found by rowid.
// nullopt when the query failed. Expects `db` connected.
std::optional<QList<PlayerEntry>> readRoster(data::Database& db, qint64 gameId);

struct GameAttendance {
    QList<PlayerEntry> playing;    // in the order of the last save
    QList<PlayerEntry> notPlaying; // the team's other players, in table order
};

// The players of game `gameId` and the other players of `team`. Players are
// told apart by their rowids, so equal names and any number of players work.
// A roster row whose player is no longer a player of `team` shows with an
// empty name, as one whose player is gone.
std::optional<GameAttendance> loadAttendance(data::Database& db, const QString& team, qint64 gameId);

// The lists `shown` (as the page shows them, perhaps rearranged and not yet
// saved) brought up to `stored` (as loadAttendance reads them now), keeping
// the user's arrangement: an entry the page shows stays in its list and
// place while `stored` still has it (the same rowid with the same name, once
// for each time it is stored); the page's other entries go (a player deleted
// or renamed since); an entry of `stored` that the page does not show comes
// last in the list `stored` puts it in, in `stored`'s order.
GameAttendance keepArrangement(const GameAttendance& stored, const GameAttendance& shown);

// The rows of a game that an attendance save replaced, as they were stored
// just before it, read in its transaction: of BattingOrder, Position and
// BattingStats, each row with RowId, its columns and its player's
// PlayerName, in table order. The pages that loaded the game's rows compare
// them with what they loaded, to tell this window's save from a change made
// by another program before it.
struct ReplacedRows {
    data::Rows battingOrder;
    data::Rows positions;
    data::Rows battingStats;
};

// A change of who plays that this window stored: the attendance of one game
// saved, or a player added or deleted (which may touch every game). The
// pages that show a game's players follow it (MainWindow::showStoredPlayers).
struct RosterChange {
    qint64 gameId = 0;        // the game whose attendance was saved; 0: a player added or deleted
    qint64 deletedPlayer = 0; // the player deleted, with his rows of every game; 0: none
    ReplacedRows replaced;    // the attendance save's replaced rows
    QList<qint64> playing;    // the attendance save: the players of the game now
};

// Stores `playing` (in list order, each player as the lists showed him) as
// the game's roster rows in Attendance, BattingOrder, Position and
// BattingStats, in one transaction. A player who was already playing keeps
// his batting order, positions and batting line (every row of his, when an
// older file holds two: the k-th time the list names him takes his k-th
// row); a player taken off loses his rows; a player added gets new, empty
// ones; an entry shown without a name (no player of the team when the lists
// were loaded) gets none, unless it is a player of the team whose name is
// empty. Each table ends with the game's rows in list order. Other games are
// not touched. Refused, with nothing written, when the game is no longer the
// one the lists were loaded for (requireGame), when an entry is no longer as
// the lists show him (a named entry no longer that player of the game's
// team: another copy of the program deleted or renamed him, perhaps giving
// his rowid to another player; an entry without a name whose rowid is now a
// named player of the team; playerChangedMessage()), or when the team's
// MainSetup row is gone (data::teamGoneMessage()). The game's rows are found
// with one pass per table; every write goes by rowid. When done, `stored`
// (when given) receives the game's attendance as loadAttendance would now
// read it, without reading it again, and `replaced` (when given) the rows
// the save replaced.
data::Result saveAttendance(data::Database& db, const GameRef& game, const QList<PlayerEntry>& playing,
                            GameAttendance* stored = nullptr, ReplacedRows* replaced = nullptr);

} // namespace games
