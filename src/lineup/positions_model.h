#pragma once

#include "data/result.h"
#include "lineup/batting_order_model.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace data {
class Database;
class Row;
using Rows = QList<Row>;
} // namespace data
namespace games {
struct GameRef;
}

// The fielding positions of a game: for inning k + 1 (k = 0..8) each
// player's Position row holds INGk, the number of the chosen entry among the
// team's positions in use counted from 1 (0 or NULL: none), and INGtxtk, the
// chosen PositionCode ("" or NULL: none). Displays, printouts and statistics
// read the code; the number only sets a popup's selection back.
namespace lineup {

inline constexpr int kPositionRows = 20; // player rows of the Positions page

// One inning of one player.
struct InningPosition {
    int entry = 0; // 1-based entry among the positions in use, 0 for none
    QString code;  // "" for none
    bool operator==(const InningPosition&) const = default;
};
using InningPositions = std::array<InningPosition, kInnings>;

// A Position row of a game as a page read it, every field its save checks
// is still stored so before it writes the row.
struct StoredPositionRow {
    qint64 rowId = 0;
    qint64 playerId = 0;                    // the player it names (games::wholePlayerId), 0: nobody
    QString name;                           // the PlayerName of his Player row, "" when none
    std::array<QVariant, kInnings> entries; // ING0..ING8 as stored, invalid for NULL
    std::array<QVariant, kInnings> codes;   // INGtxt0..INGtxt8 as stored, invalid for NULL
    InningPositions innings;                // the same, as the page shows them
    RowPlayer player;                       // his id and name as stored
    bool operator==(const StoredPositionRow&) const = default;
};
using StoredPositions = QList<StoredPositionRow>; // a game's rows, in table order

// The rows of a query giving RowId, Playerid, PlayerRow, PlayerName,
// ING0..ING8 and INGtxt0..INGtxt8.
StoredPositions storedPositionRows(const data::Rows& rows);

// The Position rows of game `gameId` with their players' names, in one
// query; nullopt when it failed.
std::optional<StoredPositions> readPositionRows(data::Database& db, qint64 gameId);

// A listing of a game (one of its Attendance rows) with its stored positions.
struct PlayerPositions {
    qint64 playerId = 0;     // the player it names (games::wholePlayerId), 0: nobody
    QString name;            // "" when it names nobody or his Player row is gone
    InningPositions innings; // those of its first row, all "" / 0 when it has none
    QList<qint64> rowIds;    // the rowids of its Position rows of the game (below)
    qint64 listing = 0;      // the rowid of its Attendance row
};

// Everything the Positions page shows of a game.
struct GamePositions {
    int innings = 0;                // NumInnings of the team, 0..9
    QStringList positionsInUse;     // the team's codes marked used, in table order
    QList<PlayerPositions> players; // every attendance row of the game, in table order
    StoredPositions rows;           // the game's Position rows as read
    PageListings listings;          // the game's listings as read, before its rows
};

// The game's listings in attendance (rowid) order, each with its player's
// name found by rowid, its Position rows of the game as games::pairRows
// pairs them (a player listed n times: his k-th row the k-th time, the rows
// left over the last time, none a time past his rows) and the positions of
// the first of them. A Playerid that is no whole number names nobody: the
// listing shows no name and no player, and has the rows of that same stored
// id. Two queries. nullopt when a query failed. Expects `db` connected.
// When `rows` is given it receives the game's Position rows as read, and
// `listings` the game's listings, read before them.
std::optional<QList<PlayerPositions>> readPlayerPositions(data::Database& db, qint64 gameId,
                                                          StoredPositions* rows = nullptr,
                                                          PageListings* listings = nullptr);

// The team's innings, its positions in use and the game's players with their
// positions: four queries in all. nullopt when one failed.
std::optional<GamePositions> loadPositions(data::Database& db, const QString& team, qint64 gameId);

// The selection (0-based, -1 for none) of a position popup holding
// `positionsInUse` that shows the stored pair `stored`: entry n as item n - 1;
// without a number among the items, the item that the stored code names; none
// when neither names an item.
int popupIndexFor(const InningPosition& stored, const QStringList& positionsInUse);

// One page row at saving: the player and what his popup shows.
struct PositionChoice {
    qint64 playerId = 0;      // 0 for a row that names no player: never written
    int entry = 0;            // popup index + 1, 0 for no selection
    QString code;             // the popup's text, "" for none
    QList<qint64> rowIds;     // his Position rows of the game as loaded
    bool leftAsShown = false; // the popup shows what it was shown with: nothing to write
    qint64 listing = 0;       // the Attendance rowid of the listing the row shows
};

// Each listing's Position rows of a game, as games::pairRows pairs `rows`
// with `listings` (both in table order), by the listing's Attendance rowid.
QHash<qint64, QList<qint64>> rowsOfListings(const PageListings& listings, const StoredPositions& rows);

// The game's rows as a Positions save left them, read in its transaction.
struct SavedInning {
    StoredPositions rows;  // the game's Position rows as now stored, those written and made included
    PageListings listings; // the game's listings as now stored
};

// Stores inning `inning` (0..8: columns INGk and INGtxtk) for `game` as the
// page's `rows` say, in one transaction, all or nothing. Which rows it
// writes is decided in one place, on the game's Position rows and listings
// as stored at the save, before anything is written:
//  - a changed popup's entry and text (0 and "" for none) go into every
//    Position row its listing holds (for a last listing, those past it
//    too); a popup left as shown writes nothing;
//  - every row a listing holds, written or not, must still hold each field
//    as `loaded` read it (game, player and his name, every inning; NULL and
//    a missing player included); a row gone from the game is left out only
//    when it went with its deleted player (gone_rows.h);
//  - a shown player holding a row the page did not read as his refuses, so
//    that no save leaves a listing at two positions;
//  - a listing without Position rows (an older file) whose popup was set to
//    a position gets a row made for it, and each earlier listing of his
//    without one an empty row, so the rows pair with the listings
//    (games::pairRows) as shown; none when the game no longer lists him or
//    his Player row is gone;
//  - a row without a player is skipped.
//
// Refuses (nothing written) an inning outside 0..8; with
// games::gameChangedMessage() when the game no longer is `game`; with
// msg::rowsChanged() when, given `listings` (the game's listings read with
// `loaded`), the game's listings changed since (listingsChanged), or when
// the rules above refuse (for a row to be made also when its listing is
// gone or names another player while the game lists him, when it has a row
// now, or when `rows` lack a row of his that `loaded` holds). Failed when a
// statement failed. When done, `saved` (when given) holds the game's rows
// and listings as now stored, for the page to show them
// (showStoredPositionRows) and check them at its next save.
data::Result savePositions(data::Database& db, const games::GameRef& game, int inning,
                           const StoredPositions& loaded, const QList<PositionChoice>& rows,
                           const PageListings* listings = nullptr, SavedInning* saved = nullptr);

// What the Positions page reads to show another inning of its game.
struct InningRead {
    // Whether a save of the page's rows would be refused for the game's
    // listings (listingsChanged) or for which rows there are and whose they
    // are (as savePositions decides, whatever positions they hold).
    bool changed = false;
    PageListings listings; // the game's listings as stored now
    StoredPositions rows;  // its Position rows as stored now; empty when `changed` by the listings
};

// Reads game `gameId`'s listings, then its Position rows, and tells whether
// a save of `rows` (read as `loaded` with `listings`) would be refused for
// them, by the save's own rule, looking up the shown players deleted.
// nullopt when a query failed. Expects `db` connected.
std::optional<InningRead> readInningAnew(data::Database& db, qint64 gameId, const StoredPositions& loaded,
                                         const PageListings& listings, const QList<PositionChoice>& rows);

// The duplicate check of a saved inning: the code of the lowest row whose
// entry another row also holds, rows on "Out", on no entry or without a
// player never counting;
// nullopt when no position other than "Out" is held twice.
std::optional<QString> duplicatePosition(const QList<PositionChoice>& rows);

} // namespace lineup
