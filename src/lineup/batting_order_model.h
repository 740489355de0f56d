#pragma once

#include "data/result.h"
#include "data/team_setup.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace data {
class Database;
}
namespace games {
struct GameRef;
}

// The batting order of a game: BO0..BO8 of its BattingOrder rows, the place
// (counted from 0) of each player in the order of innings 1..9. BO0 is also
// the order of the whole game. The page and the printout only order rows by
// these numbers.
namespace lineup {

using data::kInnings;       // innings 1..9, columns BO0..BO8 and ING0..ING8
using data::readNumInnings; // the team's innings per game, one rule everywhere

// One player of a game's lineup, as the lists show him.
struct LineupPlayer {
    qint64 playerId = 0; // the Playerid of his row; rows are matched by it
    QString name;        // "" when his Player row is gone
    QString number;      // jersey number as stored, "" when none
    qint64 rowId = 0;    // the rowid of his BattingOrder row, which a save writes
    bool operator==(const LineupPlayer&) const = default;
};

// The game's players in the batting order of each inning: innings[k] is the
// order of inning k + 1 (column BOk). Every inning lists every BattingOrder
// row of the game: by its stored place, rows without one (NULL: never saved,
// or added by a later attendance save) after all stored places, and rows of
// equal place in table order.
struct GameBattingOrder {
    std::array<QList<LineupPlayer>, kInnings> innings;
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
// by its rowid or else by its player (an attendance save gives every row a
// new rowid); the rows of `stored` it does not show follow, in `stored`'s
// order, so a player added to the game comes last. An inning left as it was
// filled takes `stored`'s order.
GameBattingOrder keepArrangedOrder(const GameBattingOrder& stored, const ListedOrder& filled,
                                   const ListedOrder& shown);

// Stores the lists of the page for `game`: lists[k] holds the rows of inning
// k + 1 from top to bottom, and each row gets its index there in BOk. Each
// row is written by its rowid, all its columns in one update (a column whose
// list does not hold the row keeps its value); a row no longer there is
// written by its game and player, and a player without a row in the game
// changes nothing. Rows without a player id are skipped. One transaction, all
// or nothing, which first checks that the game still is `game`: refused with
// games::gameChangedMessage() when it is not, and with msg::rowsChanged()
// when rowids were listed and none of them is still a row of the game (its
// rows were all replaced since the lists were loaded, as when the game was
// deleted and added again); failed when a statement failed (nothing stored
// either way).
data::Result saveBattingOrder(data::Database& db, const games::GameRef& game, const ListedOrder& lists);

} // namespace lineup
