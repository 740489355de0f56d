#pragma once

#include "data/owed_read.h"
#include "data/result.h"
#include "games/games_model.h"
#include "stats/batting/batting_line.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace data {
class Database;
class Row;
} // namespace data
namespace stats {

// ---- The statistics table (BTGStatsListBox) --------------------------------
// "Player Name", then the 21 cells of a batting line: 22 columns, no hidden
// one. Columns "Games" to "SLG" are centred; "Player Name" and "OPS" keep
// the list's left alignment. "Player Name" sorts by text, every other column
// by value.
inline constexpr int kBattingTableColumns = 22;
enum BattingTableColumn {
    PlayerNameColumn = 0,
    GamesColumn = 1,
    SlgColumn = 20,
    OpsColumn = 21,
};
const QStringList& battingTableHeadings();
bool isCentredBattingColumn(int column);
bool sortsBattingColumnByValue(int column);

// One row of the table and of the printout: a player and his batting line
// for one game or for the season.
struct BattingRow {
    qint64 playerId = 0;
    QString name;     // "" when the player no longer exists
    BattingLine line; // its texts are the cells after "Player Name"

    QStringList cells() const { return QStringList{name} + line.texts; }
};

// The season of `team`: every player of the team in the order they were
// added (rowid order), also those who never played. "Games" is the number
// of the player's BattingStats rows (a game whose line was never submitted
// counts, and adds 0 to every count); the counts are the sums over those
// rows. One query. nullopt when the database failed.
// With SeasonCounts::BattingAverage only the six counts of the batting
// average are summed (OUT, 1B, 2B, 3B, HR, SO); the others stay empty, so
// AB, H, TB, BA and SLG are as with all of them.
enum class SeasonCounts { All, BattingAverage };
std::optional<QList<BattingRow>> readSeasonBatting(data::Database& db, const QString& team,
                                                   SeasonCounts counts = SeasonCounts::All);

// One game: its BattingStats rows paired with its listings by
// games::pairRows, each row shown once. First, in attendance order, each
// listing with its own rows, a line each ("Games" "1"); a listing without a
// row has one line, "Games" "0" and every count empty. Then, in row order,
// the rows that no listing names whose Playerid is a whole number (a player
// deleted since, say). So every row the player popup offers
// (readGamePlayers) is shown, and a player's lines summed over the season
// give his season line, "Games" included. A Playerid that is no whole
// number names nobody: a listing of one shows without a name and with
// playerId 0, and so do its rows; such a row no listing names is not shown.
// A name is shown for a player of the game's team only. A count never
// submitted is an empty cell. Two queries. nullopt when the database failed.
std::optional<QList<BattingRow>> readGameBatting(data::Database& db, qint64 gameId);

// ---- Entering a batting line -------------------------------------------------

// The thirteen counts as the entry fields hold them (in BattingCount order).
using BattingCountTexts = std::array<QString, kBattingCounts>;

// A batting line of the game as the player popup lists it: the BattingStats
// row it was read from, and its player: the name shown, the player's rowid
// kept beside it (so two players of one name stay apart), and whether that
// rowid named no player of the game's team when it was read (a file kept
// for seasons holds lines of players deleted since). "Load" reads that row,
// "Submit" writes it; a player an older file lists twice, or who has more
// than one row in the game, is an entry per row.
struct GamePlayer {
    qint64 playerId = 0;
    QString name;         // "" when the player no longer exists
    bool missing = false; // no Player row of the game's team had that rowid
    qint64 row = 0;       // the BattingStats rowid of the entry
    bool operator==(const GamePlayer&) const = default;
};

// The game's BattingStats rows whose Playerid is a whole number (in any
// form, games::wholePlayerId: 5, 5.0, '5'), in row order (the order of the
// attendance save), each with its player. A row whose Playerid names no
// player of the game's team gives a missing player without a name; a row
// whose Playerid is no whole number (or NULL) names nobody and is not
// listed. nullopt when the database failed.
std::optional<QList<GamePlayer>> readGamePlayers(data::Database& db, qint64 gameId);

// A player's line of a game as "Load" read it: the BattingStats row it was
// read from and its thirteen counts, what "Submit" checks is still stored
// so.
struct StoredLine {
    qint64 rowId = 0;                              // 0: the entry's row was no longer his row of the game
    std::array<QVariant, kBattingCounts> values{}; // the counts as stored, invalid for NULL
    BattingCountTexts counts;                      // the same as text, "" for NULL
    bool operator==(const StoredLine&) const = default;
};

// The line in a row giving RowId and the thirteen count columns.
StoredLine storedLineFrom(const data::Row& row);

// The stored line of an entry of the player popup: its row (player.row),
// while that row is still the player's row of the game, each count as text,
// "" when never submitted; all thirteen "" (and rowid 0) when it no longer
// is. nullopt when the database failed.
std::optional<StoredLine> loadStoredLine(data::Database& db, qint64 gameId, const GamePlayer& player);

// The line the count fields show after "Load": whose it is (the game and the
// entry, whose row follows this window's attendance saves), and what was
// stored. "Submit" of that entry stores only while the line is still stored
// so.
struct LoadedLine {
    games::GameRef game;
    GamePlayer player;
    StoredLine stored;
};

// Whether the line "Load" read still stands: its game still a game of its
// team (at whatever date: another program may have moved it) and its row
// still the entry's row of that game. False once another program deleted
// the game, or the line's row; the count fields then stand for nothing that
// is stored. nullopt when the database failed.
std::optional<bool> loadedLineStands(data::Database& db, const LoadedLine& line);

// What happened on the batting-line entry, as far as its remedy goes.
enum class EntryEvent {
    Stored,          // "Submit" stored the line
    GameRefused,     // "Submit" refused for the game or the player, or found a typed line's row gone
    LineRefused,     // "Submit" refused: the loaded line was changed (msg::lineChanged())
    LineGone,        // the loaded line's row is gone ("Submit"), or "Load" found no line for
                     // the entry chosen: the game's lines are to be read anew
    ReadFailed,      // the game's players (or the line read with them) could not be read
    GameRead,        // the game chosen was read anew, and its refused line with it
    PlayersFollowed, // the game's players read anew after this window's change
    LineRead,        // the loaded line read anew ("Load", or following this window's change)
};

// The read the entry owes after `event`, when it owed `owed`: Nothing (the
// page holds what is stored: the game chosen again keeps what was typed),
// Game (the game's players: choosing the game again reads them anew) or Line
// (the loaded line, which another program changed: choosing the game again
// reads the game and that line anew, as a "Load" of it does). Only the read
// that reads anew what was refused ends a remedy (a "Load" repairs a changed
// line, never a refused game or player, nor a line whose row is gone); a
// failed read leaves the game to read.
data::OwedRead repairAfter(data::OwedRead owed, EntryEvent event);

// A typed count as a whole number: the number it begins with, so "" is 0
// and "007" is 7.
int countFromText(const QString& text);

// The digits a count field holds (its entry mask "###").
inline constexpr int kCountFieldDigits = 3;

// Per count field, whether it stands for the stored count of the line
// Submit writes rather than for its text: a field "Load" left empty because
// it cannot show the stored count whole, until the user types into it.
using KeptCounts = std::array<bool, kBattingCounts>;

// A stored line as "Load" puts it into the count fields. A count the field
// shows whole (none stored, or one to three digits) is shown as stored; any
// other (more digits, a sign, a fraction, a text) cannot be: its field is
// left empty and marked hidden, so that "Submit" never stores it shortened.
struct LoadedBattingLine {
    BattingCountTexts shown; // what each field was given
    KeptCounts hidden{};     // the counts not shown
};
LoadedBattingLine showBattingLine(const BattingCountTexts& stored);

// The headings ("OUT" .. "CS", the fields' captions) of the counts a loaded
// line hides, in count order.
QStringList hiddenCountHeadings(const LoadedBattingLine& line);

// Each count as "Submit" stores it: a whole number, or nullopt to keep the
// stored count.
using BattingCountsToStore = std::array<std::optional<int>, kBattingCounts>;

// The typed counts as whole numbers (countFromText), except those whose
// fields are `kept`: they keep what the line holds.
BattingCountsToStore countsToStore(const BattingCountTexts& typed, const KeptCounts& kept);

// Stores the counts in the entry's BattingStats row (player.row), in one
// transaction that first checks the game is still the one the page found
// (games::requireGame: refused with its message, nothing stored, when not)
// and the player still the one the player popup lists: a player of the
// game's team of that name, or, listed as missing, still no player of the
// team (refused with games::playerChangedMessage() when not; a NULL name and
// an empty one are the same name). A count given as nullopt keeps the row's
// stored value. When the row is no longer the player's row of the game,
// nothing changes: notFound when the player has no line in the game at all,
// refused with msg::lineGone() when he still has one (another program
// deleted the row and wrote his line anew, say). failed when a statement
// failed. With `loaded` (the line "Load" read for this entry) the line is
// stored only while that row is still the entry's, with every count as read
// (and while the entry's row is still not his, when Load found none):
// refused with msg::lineChanged() when another program changed it, the row
// still there, so that "Load" reads it as it is now.
data::Result submitBattingLine(data::Database& db, const games::GameRef& game, const GamePlayer& player,
                               const BattingCountsToStore& counts, const StoredLine* loaded = nullptr);

} // namespace stats
