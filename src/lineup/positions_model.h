#pragma once

#include "data/result.h"
#include "lineup/batting_order_model.h"

#include <QHash>
#include <QList>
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

// Whether a save keeps the stored pair of a row rather than write what its
// popup shows: the user left the popup as it was shown for `stored`
// (`shownIndex` == `index`), and storing the popup's entry and text (`index`
// + 1, `text`) would not store that pair again (a code stored without its
// number, a number past the positions in use, a code not the entry's). A
// popup without a selection stands for no entry and empty text.
bool keepsStoredPair(const InningPosition& stored, int shownIndex, int index, const QString& text);

// One page row at saving: the player and what his popup shows.
struct PositionChoice {
    qint64 playerId = 0;     // 0 for a row that names no player: never written
    int entry = 0;           // popup index + 1, 0 for no selection
    QString code;            // the popup's text, "" for none; the stored code when kept
    QList<qint64> rowIds;    // his Position rows of the game as loaded
    bool keepStored = false; // his stored pair stays as it is (keepsStoredPair)
    qint64 listing = 0;      // the Attendance rowid of the listing the row shows
};

// Stores inning `inning` (0..8: columns INGk and INGtxtk) of every row in
// `rows` for `game`, in one transaction: all rows or none. Each row's
// Position rows are written by their rowids, and only while each still holds
// what `loaded` says it held when the page read it (its game, its player
// with his name, the entry and the code of every inning, each as read, NULL
// and a missing player included): another program may have changed it, or
// deleted it and given its rowid to another row. A row without a player,
// and the pair of a row that keeps it, are not written; nor is a row whose
// Position rows are gone together with every row of its player in the game
// (another program deleted the player). A row without Position rows (its
// listing, `listing`, has none: its player listed more often than he has
// rows, in an older file) that has an entry to write gets a row made for
// it (insert, then the inning written by its rowid), and so does each
// earlier listing of its player without one, holding nothing, so that the
// game's rows pair with its listings (games::pairRows, over the listings and
// rows read in the save's transaction) as the page showed them; none is
// made when the game no longer lists the player. `stored`, when given,
// receives one flag per row: whether a Position row of his was written or
// made. Refuses (nothing written) an inning outside 0..8; with
// games::gameChangedMessage() when the game no longer is `game`; and with
// msg::rowsChanged() when, with `listings` (the game's listings the page
// read with `loaded`), the game's listings changed (listingsChanged); when a
// row was changed since it was read, is gone while its player has rows in
// the game, when a player holds rows of the
// game that were not read (nor made by this save), when rowids were loaded
// and none of them is still a row of the game, and, for rows to be made,
// when their listing is gone (or names another player) while the game
// still lists their player, when it has a row now, or when `rows` do not
// hold every row of his that `loaded` holds. Failed when a
// statement failed (nothing written). When done, `renewed` (when given)
// receives `loaded` as the rows are now stored, the rows made appended in
// the order of `rows`, for the next save to check (and madeRowIds): the
// rows found gone with their player are not in it. And `listings` then
// holds the game's listings as stored now, without those of a player
// deleted: the page holds what the save stored (showSavedInning).
// (listingsChanged and positionRowsChanged tell the same refusals, the
// positions apart, from a new read.)
data::Result savePositions(data::Database& db, const games::GameRef& game, int inning,
                           const StoredPositions& loaded, const QList<PositionChoice>& rows,
                           QList<bool>* stored = nullptr, StoredPositions* renewed = nullptr,
                           PageListings* listings = nullptr);

// After savePositions stored `rows` (`stored` and `renewed` as it gave
// them): for each row, the rowid of the Position row the save made for it,
// 0 when it made none. A row stored without rowids holds its player's first
// row in `renewed` that no row of `rows` holds; from then on it is that
// row's, for the next save and inning shown.
QList<qint64> madeRowIds(const QList<PositionChoice>& rows, const QList<bool>& stored,
                         const StoredPositions& renewed);

// Whether a save of `rows` would be refused because the game's Position
// rows themselves changed between the read of `loaded` and the read of
// `now`, whatever positions they hold: the refusals of savePositions apart
// from a changed position (a row of a shown player replaced, named for
// another player or renamed; gone while its player keeps rows; a row given
// to a player since; none of the rows shown left).
bool positionRowsChanged(const StoredPositions& loaded, const StoredPositions& now,
                         const QList<PositionChoice>& rows);

// The duplicate check of a saved inning: the code of the lowest row whose
// entry another row also holds, rows on "Out", on no entry or without a
// player never counting;
// nullopt when no position other than "Out" is held twice.
std::optional<QString> duplicatePosition(const QList<PositionChoice>& rows);

} // namespace lineup
