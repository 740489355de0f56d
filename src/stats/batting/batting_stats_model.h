#pragma once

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

// One game: the players of its attendance, in the order it was saved, each
// with his own BattingStats row of the game: the k-th time the attendance
// lists a player (in rowid order), his k-th row (in rowid order), so that a
// player an older file lists twice shows each of his lines once. "Games" is
// "1"; a count never submitted (or a missing row) is an empty cell. One
// query. nullopt when the database failed.
std::optional<QList<BattingRow>> readGameBatting(data::Database& db, qint64 gameId);

// ---- Entering a batting line -------------------------------------------------

// The thirteen counts as the entry fields hold them (in BattingCount order).
using BattingCountTexts = std::array<QString, kBattingCounts>;

// A player of the game as the player popup lists him: the name shown, the
// player's rowid kept beside it, so two players of one name stay apart,
// whether that rowid named no player of the game's team when it was read (a
// file kept for seasons holds lines of players deleted since), and which of
// his listings it is: a player an older file lists twice in a game has a
// line of his own for each listing, his k-th BattingStats row of the game
// (in rowid order) for his k-th listing.
struct GamePlayer {
    qint64 playerId = 0;
    QString name;         // "" when the player no longer exists
    bool missing = false; // no Player row of the game's team had that rowid
    int listing = 0;      // 0 for his first listing in the game, 1 for his second, ...
    bool operator==(const GamePlayer&) const = default;
};

// The players with a BattingStats row in the game, in the order of the rows
// (the order of the attendance save), a player with two rows twice, as his
// first and his second listing. A row whose Playerid names no player of the
// game's team gives a missing player without a name; a row whose Playerid
// is no whole number (or NULL) names nobody and is not listed. nullopt when
// the database failed.
std::optional<QList<GamePlayer>> readGamePlayers(data::Database& db, qint64 gameId);

// A player's line of a game as "Load" read it: the BattingStats row of the
// listing chosen and its thirteen counts, what "Submit" checks is still
// stored so.
struct StoredLine {
    qint64 rowId = 0;                              // 0: the listing had no row in the game
    std::array<QVariant, kBattingCounts> values{}; // the counts as stored, invalid for NULL
    BattingCountTexts counts;                      // the same as text, "" for NULL
    bool operator==(const StoredLine&) const = default;
};

// The line in a row giving RowId and the thirteen count columns.
StoredLine storedLineFrom(const data::Row& row);

// The stored line of a player's listing in a game (GamePlayer::listing: his
// row of that number in rowid order, 0 for his first), with the row it was
// read from: each count as text, "" when never submitted; all thirteen ""
// (and rowid 0) when the listing has no row in the game (he has none, or
// fewer rows than that). nullopt when the database failed.
std::optional<StoredLine> loadStoredLine(data::Database& db, qint64 gameId, qint64 playerId, int listing = 0);

// The line the count fields show after "Load": whose it is (the player's
// listing), and what was stored. `checked` while "Submit" for that game and
// listing checks that the line is still stored so; choosing a game again
// ends that.
struct LoadedLine {
    games::GameRef game;
    GamePlayer player;
    StoredLine stored;
    bool checked = true;
};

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

// Stores the counts in the BattingStats row of the player's listing in the
// game (his row of that number, in rowid order: his only row in normal use;
// an older file that lists him twice keeps a line for each listing, and
// only the listing's own is written), in one transaction that first checks
// the game is still the one the page found (games::requireGame: refused
// with its message, nothing stored, when not) and the player still the one
// the player popup lists: a player of the game's team of that name, or,
// listed as missing, still no player of the team (refused with
// games::playerChangedMessage() when not; a NULL name and an empty one are
// the same name). A count given as nullopt keeps the row's stored value.
// notFound when the listing has no row in the game (nothing changes),
// failed when a statement failed. With `loaded` (the line "Load" showed for
// this game and listing) the line is stored only while the row read then is
// still the listing's row of the game with every count as read (and while
// the listing still has no row, when it had none): refused with
// msg::lineChanged() when another program changed it.
data::Result submitBattingLine(data::Database& db, const games::GameRef& game, const GamePlayer& player,
                               const BattingCountsToStore& counts, const StoredLine* loaded = nullptr);

} // namespace stats
