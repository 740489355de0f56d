#pragma once

#include "data/result.h"
#include "data/team_setup.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace data {
class Database;
class Row;
using Rows = QList<Row>;
} // namespace data
namespace games {
struct GameRef;
struct Listing;
} // namespace games

// The batting order of a game: BO0..BO8 of its BattingOrder rows, the place
// (counted from 0) of each player in the order of innings 1..9. BO0 is also
// the order of the whole game. The page and the printout only order rows by
// these numbers.
namespace lineup {

using data::kInnings;       // innings 1..9, columns BO0..BO8 and ING0..ING8
using data::readNumInnings; // the team's innings per game, one rule everywhere

// One player of a game's lineup, as the lists show him.
struct LineupPlayer {
    qint64 playerId = 0; // the player his row names (games::wholePlayerId), 0: nobody
    QString name;        // "" when his Player row is gone
    QString number;      // jersey number as stored, "" when none
    qint64 rowId = 0;    // the rowid of his BattingOrder row, which a save writes
    bool operator==(const LineupPlayer&) const = default;
};

// The player of a game's row (BattingOrder, Position) exactly as a page read
// it, for a save to check that the row still names him. A file kept for
// seasons holds rows whose Player row is gone, players without a name and
// ids that are no whole number: each is compared as read, NULL with NULL,
// the id with its type ('5' and 5 name one player, yet differ as read).
struct RowPlayer {
    QVariant id;        // Playerid as stored, invalid for NULL
    bool known = false; // a Player row had the rowid it names (games::wholePlayerId)
    QVariant name;      // his PlayerName as stored, invalid for NULL or no Player row
    bool operator==(const RowPlayer& other) const;

    // From a row giving Playerid, PlayerRow (the Player row's rowid, NULL
    // when there is none) and PlayerName.
    static RowPlayer from(const data::Row& row);
};

// The condition that a row of `table` (BattingOrder or Position, a constant)
// still names the player as read: four placeholders, bound by bindRowPlayer
// in this order.
QString rowPlayerCondition(const char* table);
void bindRowPlayer(QVariantList& values, const RowPlayer& player);

// A listing of a game (one of its Attendance rows) as a lineup page read it.
// The page shows the rows of the game's listings, and its save checks that
// the game still has those listings: another program may have put a player
// into the game (whose place the page never showed) or taken one out.
struct PageListing {
    qint64 row = 0;      // the Attendance rowid
    qint64 playerId = 0; // the player it names (games::wholePlayerId), 0: nobody
    QVariant stored;     // its Playerid as stored, invalid for NULL
    QString name;        // his PlayerName as read, "" when it names nobody or his Player row is gone
    // The same row holding the same stored Playerid, value and type
    // (games::storedIdKey: 5, '5' and 5.0 are three stored values).
    bool operator==(const PageListing& other) const;
};
using PageListings = QList<PageListing>; // a game's listings, in table order

// The listings of game `gameId` with their players' names, in one query;
// nullopt when it failed. Expects `db` connected.
std::optional<PageListings> readPageListings(data::Database& db, qint64 gameId);
// The rows of a query giving RowId, Playerid and PlayerName of Attendance
// rows.
PageListings pageListings(const data::Rows& rows);
// A game's listings as the attendance save and Game Setup hold them.
PageListings pageListings(const QList<games::Listing>& listings);

// Whether a save of the rows a page read together with the game's listings
// `loaded` is refused because the game's listings are now `now`: a listing
// the page did not read (another program put a player into the game), or
// one read that is gone or names another player. Only the listings of a
// player another program deleted (`deletedPlayers`: those whose Player row
// is gone, as "Delete Player" leaves them with his rows) are left out when
// gone, as his rows are (gone_rows.h), and the rest is saved; a player taken
// out of the game while he still exists is a change.
bool listingsChanged(const PageListings& loaded, const PageListings& now, const QSet<qint64>& deletedPlayers);

// listingsChanged for the game's listings as stored now, read in the
// caller's transaction (with the Player rows of the players whose listings
// are gone); `now`, when given, receives them. nullopt when a query failed.
std::optional<bool> listingsChangedSince(data::Database& db, qint64 gameId, const PageListings& loaded,
                                         PageListings* now = nullptr);

// A lineup save's check, in its transaction, that the game still has the
// listings its page read: done when it has, refused with msg::rowsChanged()
// when listingsChangedSince says they changed, failed when a query failed.
// `now`, when given, receives the listings as stored now.
data::Result requireListings(data::Database& db, qint64 gameId, const PageListings& listings,
                             PageListings* now = nullptr);

// A BattingOrder row of a game as a page read it, every field its save
// checks is still stored so before it writes the row.
struct StoredOrderRow {
    qint64 rowId = 0;
    qint64 playerId = 0;                   // the player it names (games::wholePlayerId), 0: nobody
    QString name;                          // the PlayerName of his Player row, "" when none
    std::array<QVariant, kInnings> places; // BO0..BO8 as stored, invalid for NULL
    RowPlayer player;                      // his id and name as stored
    bool operator==(const StoredOrderRow&) const = default;
};
using StoredOrder = QList<StoredOrderRow>; // a game's rows, in table order

// The rows of a query giving RowId, Playerid, PlayerRow, PlayerName and
// BO0..BO8.
StoredOrder storedOrderRows(const data::Rows& rows);

// The game's players in the batting order of each inning: innings[k] is the
// order of inning k + 1 (column BOk). Every inning lists every BattingOrder
// row of the game: by its stored place, rows without one (NULL: never saved,
// or added by a later attendance save) after all stored places, and rows of
// equal place in table order.
struct GameBattingOrder {
    std::array<QList<LineupPlayer>, kInnings> innings;
    StoredOrder rows; // the rows as read, what a save of them checks
};

// Reads the batting order of game `gameId` in one query (BattingOrder joined
// to Player by rowid). nullopt when the query failed. A game without rows
// gives nine empty lists. Expects `db` connected.
std::optional<GameBattingOrder> loadBattingOrder(data::Database& db, qint64 gameId);

// One row of an inning list at saving: the BattingOrder row it was loaded
// from and that row's player.
struct ListedRow {
    qint64 rowId = 0;
    qint64 playerId = 0;
    bool operator==(const ListedRow&) const = default;
};
using ListedOrder = std::array<QList<ListedRow>, kInnings>; // the rows of each inning, in order

// The rows of each inning of `order`, in its order.
ListedOrder listedRows(const GameBattingOrder& order);

// The game's order as read now (`stored`), with what the user arranged on
// the page and has not saved: an inning whose list the user reordered
// (`shown[k]` differs from `filled[k]`, the stored order the list was filled
// with) keeps the shown order for the rows still in the game, each matched
// by its rowid; the rows of `stored` it does not show follow, in `stored`'s
// order, so a player added to the game comes last. An inning left as it was
// filled takes `stored`'s order. `moved`, when given, says where each shown
// row now stands (an attendance save writes the rows it keeps anew,
// games::KeptRows), and `listedBefore` are the game's listings before that
// save (those the page read): a row `moved` does not hold stays where it
// was when `stored` still has it and no listing named its player before the
// save. Such a row belonged to no listing (a row that names nobody among
// them, or a player the game did not list), and the save leaves it as it
// is, also when it lists his player and the row becomes his listing's own.
// Otherwise it was taken out with its listing, or given to another.
GameBattingOrder keepArrangedOrder(const GameBattingOrder& stored, const ListedOrder& filled,
                                   const ListedOrder& shown, const QHash<qint64, qint64>* moved = nullptr,
                                   const PageListings& listedBefore = {});

// Stores the lists of the page for `game`: lists[k] holds the rows of inning
// k + 1 from top to bottom, and each row gets its index there in BOk. Each
// row is written by its rowid, all its columns in one update (a column whose
// list does not hold the row keeps its value), and only while it still holds
// what `loaded` says it held when the page read it (its game, its player
// with his name, all nine places, each as read, NULL and a missing player
// included): another program may have changed it, or deleted it and given
// its rowid to another row. A row that names no player (its Playerid no
// whole number) is written as any other, so the order stored is the order
// shown. A row gone from the game is left out only when its player was
// deleted (gone_rows.h): the others are written, and nothing when every row
// went so. One transaction, all or nothing, which first checks that the
// game still is `game`: refused with games::gameChangedMessage() when it is
// not, and with msg::rowsChanged() when a listed row was changed, when it is
// gone while its player still exists (or it named no player), or, with
// `listings` (the game's listings the page read with `loaded`), when the
// game's listings changed (listingsChanged): nothing stored in either case.
// Failed when a statement failed. When done, `stored` (when given) receives
// `loaded` as the rows are now stored, for the next save to check: the rows
// found gone with their player are not in it. And `listings` then holds the
// game's listings as stored now, without those of a player deleted: the
// page holds what the save stored (showSavedBattingOrder).
data::Result saveBattingOrder(data::Database& db, const games::GameRef& game, const StoredOrder& loaded,
                              const ListedOrder& lists, StoredOrder* stored = nullptr,
                              PageListings* listings = nullptr);

// Whether rows a page read (`loaded`) are still those of `stored`, apart from
// the rows of `deletedPlayer` (0: none), which a change made in this window
// deleted: the same rows in the same order, every field alike. `Row` has a
// playerId and operator==.
template <class Row>
bool rowsStillAsLoaded(const QList<Row>& loaded, const QList<Row>& stored, qint64 deletedPlayer = 0)
{
    qsizetype j = 0;
    for (const Row& row : loaded) {
        if (deletedPlayer > 0 && row.playerId == deletedPlayer)
            continue;
        if (j >= stored.size() || !(stored.at(j) == row))
            return false;
        ++j;
    }
    return j == stored.size();
}

} // namespace lineup
