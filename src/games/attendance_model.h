#pragma once

#include "data/database.h"
#include "data/result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace games {

struct GameRef;

// A player as the attendance lists show him: name, and rowid kept beside it,
// and for a player of the game, which of its Attendance rows lists him (a
// player listed twice in an older file has two listings, each its own).
struct PlayerEntry {
    qint64 id = 0;
    QString name;       // "" when the player no longer exists
    qint64 listing = 0; // the Attendance rowid of his listing as read; 0: none
    bool operator==(const PlayerEntry&) const = default;
};

// The two attendance lists of the Game Setup page, "PLRMasterListBox" (not
// playing) and "PLRSelectionListBox" (playing): one row per player, the name
// shown, the player's rowid and his listing in hidden columns.
namespace attendanceList {
inline constexpr int kName = 0;
inline constexpr int kPlayerId = 1; // hidden: the Player rowid, "" when the listing names none
inline constexpr int kListing = 2;  // hidden: the listing's Attendance rowid, "" when none
inline constexpr int kColumnCount = 3;
} // namespace attendanceList

// A list row's entry, read back from its cells (attendanceListRow); nullopt
// when the row names neither a player nor a listing.
std::optional<PlayerEntry> attendanceListEntry(const QStringList& cells);

// One Attendance row of a game as it was read: what a save of the game's
// players checks is still stored so. Its Playerid is kept as stored (NULL, a
// fraction or a text an older program wrote included), and compares as read.
struct Listing {
    qint64 row = 0;      // the Attendance rowid
    QVariant playerId;   // Playerid as stored, invalid for NULL
    bool ofTeam = false; // a player of the game's team had that rowid
    QString name;        // that player's name ("" for NULL), "" when none
    bool operator==(const Listing& other) const;
};

// A player's row in either attendance list, columns as attendanceList.
QStringList attendanceListRow(const PlayerEntry& player);

struct GameAttendance {
    QList<PlayerEntry> playing;    // in the order of the last save
    QList<PlayerEntry> notPlaying; // the team's other players, in table order
    QList<Listing> listings;       // the game's Attendance rows, in table order
};

// The players of game `gameId` and the other players of `team`. Players are
// told apart by their rowids, so equal names and any number of players work.
// Each Attendance row of the game is one playing entry, with its rowid as
// its listing: a row whose Playerid names no player of `team` (his player
// gone, another team's, or no whole number at all) shows with an empty name
// and, when it is no whole number, without a player id, never as another
// player's row. "Not playing" lists every player of the team no row names.
std::optional<GameAttendance> loadAttendance(data::Database& db, const QString& team, qint64 gameId);

// Whether `now` (a game's listings as read after this window added or deleted
// a player) is `loaded` but for that change: the listings of the player
// deleted (`deletedPlayer`, 0 for none) gone, and a listing that named no
// player of the team perhaps naming the player added (`addedPlayer`: an
// older file may list his rowid already). Any other difference, a player
// another program added under such a listing included, is another
// program's change.
bool listingsFollow(const QList<Listing>& loaded, const QList<Listing>& now, qint64 deletedPlayer,
                    qint64 addedPlayer = 0);

// The lists `shown` (as the page shows them, perhaps rearranged and not yet
// saved) brought up to `stored` (as loadAttendance reads them now), keeping
// the user's arrangement: an entry the page shows stays in its list and
// place while `stored` still has it (the same rowid, name and listing); the
// page's other entries go (a player deleted or renamed since); an entry of
// `stored` that the page does not show comes last in the list `stored` puts
// it in, in `stored`'s order. `stored`'s listings are kept.
GameAttendance keepArrangement(const GameAttendance& stored, const GameAttendance& shown);

// The rows of a game that an attendance save replaced, as they were stored
// just before it, read in its transaction: of BattingOrder, Position and
// BattingStats, each row with RowId, its columns and its player's
// PlayerName, in table order. The pages that loaded the game's rows compare
// them with what they loaded, to tell this window's save from a change made
// by another program before it.
// Where each row the save kept with its own listing now stands: its rowid
// before the save -> its rowid after. The save leaves a row where it is
// unless the change needs it moved (then it maps to itself), and writes the
// others anew, after every row of the table, with new rowids
// (games/row_plan.h). A row taken out with its listing, or given to another
// listing of its player (its own taken out), has no entry; nor has a row of
// no listing, left as it was. Pages follow a listing, and the rows they
// loaded, by these.
struct KeptRows {
    QHash<qint64, qint64> listings; // Attendance
    QHash<qint64, qint64> battingOrder;
    QHash<qint64, qint64> positions;
    QHash<qint64, qint64> battingStats;
};

struct ReplacedRows {
    data::Rows battingOrder;
    data::Rows positions;
    data::Rows battingStats;
    KeptRows kept; // where each row kept now stands
};

// A change of who plays that this window stored: the attendance of one game
// saved, or a player added or deleted (which may touch every game). The
// pages that show a game's players follow it (MainWindow::showStoredPlayers).
struct RosterChange {
    qint64 gameId = 0;        // the game whose attendance was saved; 0: a player added or deleted
    qint64 deletedPlayer = 0; // the player deleted, with his rows of every game; 0: none
    ReplacedRows replaced;    // the attendance save's replaced rows
    QList<qint64> playing;    // the attendance save: the players of the game now
    // The attendance save: the game's listings as it found them stored (it
    // checks they are those the lists were loaded with) before it wrote.
    QList<Listing> listingsBefore;
};

// Stores `playing` (in list order, each entry as the lists showed it) as the
// game's players, in Attendance, BattingOrder, Position and BattingStats, in
// one transaction. Only the listings the user took out lose their rows, and
// only the players he added get new ones; every other row of the game stays
// as stored, whoever it names. An entry with a listing is that Attendance
// row; one without takes the first listing of its player not shown, if any
// (so a list built from player ids alone keeps each player's rows), and is
// otherwise added: a player of the team gets one new row in each table, or
// the rows of the game that name him and no listing. The game's rows belong
// to its listings as pairRows (games/listing_pairing.h) pairs them. A
// listing kept keeps its own row of each table wherever it now stands, and
// the rows past a player's last listing go with his last listing in the
// list, after that listing's own row, while the listing they were past
// stays. A listing taken out takes with it every row the pairing gives it
// (for a player's last listing, those past it too), except those his
// remaining listings lack: a player who stays listed keeps a row for each
// listing left, as far as he had rows. A listing without a row that stands
// before one of its player's with a row gets an empty row, so that the
// pairing still gives each listing its own. Rows that name no
// listed player (an older "Delete" left some) stay. Where each row goes is
// planned first (planListings and planRows, games/row_plan.h), and only the
// plan is written: Attendance keeps the longest first part of the list whose
// listings stand in increasing rowid and writes the other listings anew
// after it; in each other table a player's rows stay where they are while,
// taken in the order of his places (each place's own row first), they stand
// in increasing rowid, and from the first that does not (or a new row)
// every later row of his is written anew, in that order. So a save that
// changes nothing writes nothing, whatever order the rows stand in. In a
// game whose listings have one row of each table each (as this program
// leaves them), a save that takes a listing out and puts in a player who
// has no row in the game deletes one row and adds one in each of
// BattingOrder, Position and BattingStats wherever he goes in the list, and
// in Attendance too when he goes at the end of the list (put in before
// other listings, Attendance writes those after him anew). Other games are
// not touched.
// Refused, with nothing written, when the game is no longer the one the
// lists were loaded for (requireGame), when the team's MainSetup row is gone
// (data::teamGoneMessage()), or with playerChangedMessage() when another
// program changed the game's players: with `loaded` (the listings the lists
// were loaded with), when the game's Attendance rows are no longer exactly
// those, each with its Playerid and player as read; without it, when a
// listing shown no longer names the player shown; and when a player added is
// no longer that player of the team. A listing whose Playerid names no
// player of the team never makes it refuse while it stays so. The game's
// rows are found with one pass per table; every write goes by rowid. When
// done, `stored` (when given) receives the game's attendance as
// loadAttendance would now read it, without reading it again, and `replaced`
// (when given) the game's rows of the other tables as they were before, with
// where each row kept now stands.
data::Result saveAttendance(data::Database& db, const GameRef& game, const QList<PlayerEntry>& playing,
                            GameAttendance* stored = nullptr, ReplacedRows* replaced = nullptr,
                            const QList<Listing>* loaded = nullptr);

} // namespace games
